#include "guitest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace numerilo;

// The Arabic to Roman numerals page as a user drives it: a whole number in
// the upper box, "Вычислить", the numeral in the lower box. What every page
// does is checked in tst_pages, what a run converts in tst_calculations.
class RomanPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void numeralBoxIsInTheLightColour();
    void entryTakesDigitsOnly();

private:
    WindowFixture m_window;
    QLineEdit *m_number = nullptr;
    QLineEdit *m_numeral = nullptr;
    QPushButton *m_button = nullptr;
};

void RomanPageTest::init()
{
    m_window.open();
    m_window.form->PageControl1->setCurrentWidget(m_window.control(QStringLiteral("TabSheet8")));
    QWidget *page = m_window.control(QStringLiteral("TabSheet8"));
    REQUIRE_CHILD(number, QLineEdit, page, "Edit17");
    REQUIRE_CHILD(numeral, QLineEdit, page, "Edit18");
    REQUIRE_CHILD(button, QPushButton, page, "SpeedButton14");
    m_number = number;
    m_numeral = numeral;
    m_button = button;
    QVERIFY(m_button->isVisible());
}

void RomanPageTest::cleanup()
{
    m_window.close();
}

void RomanPageTest::numeralBoxIsInTheLightColour()
{
    const QColor numeralGround = m_numeral->palette().color(QPalette::Base);
    QCOMPARE(numeralGround, m_numeral->palette().color(QPalette::Midlight));
    QVERIFY(numeralGround != m_number->palette().color(QPalette::Base));
}

void RomanPageTest::entryTakesDigitsOnly()
{
    m_number->setFocus();
    QTest::keyClicks(m_number, QStringLiteral("12a-3"));
    QCOMPARE(m_number->text(), QStringLiteral("123"));
    QTest::mouseClick(m_button, Qt::LeftButton);
    QCOMPARE(m_numeral->text(), QStringLiteral("CXXIII"));
}

NUMERILO_GUI_TEST_MAIN(RomanPageTest)
#include "tst_romannumeralspage.moc"

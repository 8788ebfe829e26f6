#include "guitest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace numerilo;

namespace {
const QString kTooLarge = QStringLiteral(
    "Слишком большое число: римскими цифрами записываются числа не больше 30000000");
} // namespace

// The Arabic to Roman numerals page as a user drives it: a whole number in
// the upper box, "Вычислить", the numeral in the lower box. What every page
// does is checked in tst_pages.
class RomanPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void numeralBoxIsInTheLightColour();
    void entryTakesDigitsOnly();
    void convertsNumbers_data();
    void convertsNumbers();
    void refusalKeepsThePreviousNumeral_data();
    void refusalKeepsThePreviousNumeral();
    void largestAcceptedNumberIsShownWhole();

private:
    void convert(const QString &number);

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

// Pastes the number, as typing could not give a sign or a comma.
void RomanPageTest::convert(const QString &number)
{
    m_number->setText(number);
    QTest::mouseClick(m_button, Qt::LeftButton);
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

void RomanPageTest::convertsNumbers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("numeral");

    QTest::newRow("1") << "1" << "I";
    QTest::newRow("4") << "4" << "IV";
    QTest::newRow("9") << "9" << "IX";
    QTest::newRow("14") << "14" << "XIV";
    QTest::newRow("40") << "40" << "XL";
    QTest::newRow("90") << "90" << "XC";
    QTest::newRow("400") << "400" << "CD";
    QTest::newRow("944") << "944" << "CMXLIV";
    QTest::newRow("1994") << "1994" << "MCMXCIV";
    QTest::newRow("3999") << "3999" << "MMMCMXCIX";
    QTest::newRow("4000, one M a thousand") << "4000" << "MMMM";
    QTest::newRow("4999") << "4999" << "MMMMCMXCIX";
    QTest::newRow("leading zeros") << "007" << "VII";
    // No numeral for these: the previous one is wiped, not kept.
    QTest::newRow("0") << "0" << "";
    QTest::newRow("pasted -5") << "-5" << "";
}

void RomanPageTest::convertsNumbers()
{
    QFETCH(QString, number);
    QFETCH(QString, numeral);
    convert(QStringLiteral("2"));
    QCOMPARE(m_numeral->text(), QStringLiteral("II"));
    convert(number);
    QCOMPARE(m_numeral->text(), numeral);
    QCOMPARE(m_number->text(), number);
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void RomanPageTest::refusalKeepsThePreviousNumeral_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty") << "" << "Не введено значение" << "";
    QTest::newRow("beyond 32 bits") << "3000000000" << ""
                                    << "'3000000000' is not a valid integer value.";
    QTest::newRow("just above the limit") << "30000001" << kTooLarge << "";
    QTest::newRow("largest 32-bit number") << "2147483647" << kTooLarge << "";
}

void RomanPageTest::refusalKeepsThePreviousNumeral()
{
    QFETCH(QString, number);
    QFETCH(QString, plain);
    QFETCH(QString, error);
    convert(QStringLiteral("12"));
    QCOMPARE(m_numeral->text(), QStringLiteral("XII"));
    convert(number);
    auto listed = [](const QString &text) {
        return text.isEmpty() ? QStringList() : QStringList{text};
    };
    QCOMPARE(m_window.recorder->texts(MessageKind::Plain), listed(plain));
    QCOMPARE(m_window.recorder->texts(MessageKind::Error), listed(error));
    QCOMPARE(m_numeral->text(), QStringLiteral("XII"));
}

// How long it takes to show is measured in the bench.
void RomanPageTest::largestAcceptedNumberIsShownWhole()
{
    convert(QStringLiteral("30000000"));
    // A line edit cuts its text at 32767 by default; these 30000 must all be there.
    QCOMPARE(m_numeral->text().size(), 30000);
    QCOMPARE(m_numeral->text().count(u'M'), 30000);
    QVERIFY(m_window.recorder->messages.isEmpty());
}

NUMERILO_GUI_TEST_MAIN(RomanPageTest)
#include "tst_romannumeralspage.moc"

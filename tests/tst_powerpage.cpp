#include "errortexts.h"
#include "guitest.h"

#include "pages/powerpage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace numerilo;

// The power page as a user drives it: tick the arming box, type A and n,
// click "Вычислить", read the result box. What every page does is checked in
// tst_pages.
class PowerPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void raisesTheExponentLettersOverTheBase();
    void armingLeavesTheResultRowAlone();
    void resultBoxIsAPlainBoxInTheLightColour();
    void enterInEitherBoxRaises_data();
    void enterInEitherBoxRaises();
    void raisesTypedNumbers_data();
    void raisesTypedNumbers();
    void showsEveryDigitOfALongProduct();
    void failureKeepsThePreviousResult_data();
    void failureKeepsThePreviousResult();
    void firstRunShowsTheResultRowEvenWhenItFails();
    void refreshKeepsTheResultRow();

private:
    void arm();
    void raise(const QString &base, const QString &exponent);
    QList<QWidget *> resultRow() const;

    WindowFixture m_window;
    PowerPage *m_page = nullptr;
};

void PowerPageTest::init()
{
    m_window.open();
    m_window.form->PageControl1->setCurrentWidget(m_window.control(QStringLiteral("TabSheet2")));
    m_page = m_window.control<PowerPage>(QStringLiteral("TabSheet2"));
}

void PowerPageTest::cleanup()
{
    m_window.close();
}

void PowerPageTest::arm()
{
    QTest::mouseClick(m_page->CheckBox3, Qt::LeftButton);
    QVERIFY(m_page->CheckBox3->isChecked());
}

// Types both numbers through the entry filter, then clicks the button.
void PowerPageTest::raise(const QString &base, const QString &exponent)
{
    for (const auto &[box, keys] :
         {std::pair{m_page->Edit19, base}, std::pair{m_page->Edit20, exponent}}) {
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, keys);
        QCOMPARE(box->text(), keys);
    }
    QTest::mouseClick(m_page->SpeedButton3, Qt::LeftButton);
}

QList<QWidget *> PowerPageTest::resultRow() const
{
    return {m_page->Edit21, m_page->Label33, m_page->Label122};
}

void PowerPageTest::raisesTheExponentLettersOverTheBase()
{
    // Each raised n is drawn whole, above the label it overlaps.
    const QObjectList stacking = m_window.control(QStringLiteral("TabSheet2"))->children();
    QVERIFY(stacking.indexOf(m_page->Label32) > stacking.indexOf(m_page->Label31));
    QVERIFY(stacking.indexOf(m_page->Label122) > stacking.indexOf(m_page->Label33));
    QVERIFY(m_page->Label32->geometry().intersects(m_page->Label31->geometry()));
    QCOMPARE(m_page->Label31->y() - m_page->Label32->y(), 8);
    QCOMPARE(m_page->Label33->y() - m_page->Label122->y(), 8);
}

void PowerPageTest::armingLeavesTheResultRowAlone()
{
    arm();
    for (QWidget *control : resultRow())
        QVERIFY(!control->isVisible());
    raise(QStringLiteral("2"), QStringLiteral("10"));
    QTest::mouseClick(m_page->CheckBox3, Qt::LeftButton);
    for (QWidget *control : resultRow())
        QVERIFY(control->isVisible());
    QCOMPARE(m_page->Edit21->text(), QStringLiteral("1024"));
}

void PowerPageTest::resultBoxIsAPlainBoxInTheLightColour()
{
    QLineEdit *result = m_page->Edit21;
    QCOMPARE(result->palette().color(QPalette::Base), result->palette().color(QPalette::Midlight));
    QVERIFY(result->palette().color(QPalette::Base) != m_page->Edit19->palette().color(QPalette::Base));
    QVERIFY(!result->isReadOnly());
}

void PowerPageTest::enterInEitherBoxRaises_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return in A") << "Edit19" << Qt::Key_Return;
    QTest::newRow("Enter in n") << "Edit20" << Qt::Key_Enter;
}

void PowerPageTest::enterInEitherBoxRaises()
{
    QFETCH(QString, box);
    QFETCH(Qt::Key, key);
    arm();
    m_window.enter(m_page->Edit19, QStringLiteral("2"));
    m_window.enter(m_page->Edit20, QStringLiteral("10"));
    auto *edit = m_window.control<QLineEdit>(box);
    edit->setFocus();
    QTest::keyClick(edit, key);
    for (QWidget *control : resultRow())
        QVERIFY(control->isVisible());
    QCOMPARE(m_page->Edit21->text(), QStringLiteral("1024"));
}

void PowerPageTest::raisesTypedNumbers_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("exponent");
    QTest::addColumn<QString>("result");

    QTest::newRow("2^-1") << "2" << "-1" << "0,5";
    QTest::newRow("-2^3") << "-2" << "3" << "-8";
    QTest::newRow("-2^2") << "-2" << "2" << "4";
    QTest::newRow("0^0") << "0" << "0" << "1";
    QTest::newRow("5^0") << "5" << "0" << "1";
    QTest::newRow("0^5") << "0" << "5" << "0";
    QTest::newRow("10^-400, too small to show") << "10" << "-400" << "0";
    QTest::newRow("1^123,5") << "1" << "123,5" << "1";
    QTest::newRow("1^-7") << "1" << "-7" << "1";
    QTest::newRow("2^0,5") << "2" << "0,5" << "1,4142135623731";
    QTest::newRow("1,5^2") << "1,5" << "2" << "2,25";
    QTest::newRow("10^20") << "10" << "20" << "1E20";
}

void PowerPageTest::raisesTypedNumbers()
{
    QFETCH(QString, base);
    QFETCH(QString, exponent);
    QFETCH(QString, result);
    arm();
    raise(base, exponent);
    QCOMPARE(m_page->Edit21->text(), result);
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void PowerPageTest::showsEveryDigitOfALongProduct()
{
    arm();
    // Pasted, past the filter's decimal places. Squaring in extended precision
    // would show 7,22590235279479E86.
    m_page->Edit19->setText(QStringLiteral("1,0000001"));
    m_page->Edit20->setText(QStringLiteral("2000000000"));
    QTest::mouseClick(m_page->SpeedButton3, Qt::LeftButton);
    QCOMPARE(m_page->Edit21->text(), QStringLiteral("7,22590235254749E86"));
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void PowerPageTest::failureKeepsThePreviousResult_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("exponent");
    QTest::addColumn<QString>("error");

    QTest::newRow("0^-1") << "0" << "-1" << reported::kDivision;
    QTest::newRow("0^-0,5") << "0" << "-0,5" << reported::kDivision;
    QTest::newRow("-8^0,5") << "-8" << "0,5" << reported::kInvalid;
    QTest::newRow("10^309") << "10" << "309" << reported::kOverflow;
    // The power with 20000 underflows, but 2^20000 is what overflows.
    QTest::newRow("0,5^-20000") << "0,5" << "-20000" << reported::kOverflow;
    QTest::newRow("A read before n") << "" << "" << reported::kEmptyText;
    QTest::newRow("empty n") << "2" << "" << reported::kEmptyText;
}

void PowerPageTest::failureKeepsThePreviousResult()
{
    QFETCH(QString, base);
    QFETCH(QString, exponent);
    QFETCH(QString, error);
    arm();
    raise(QStringLiteral("2"), QStringLiteral("-1"));
    raise(base, exponent);
    QCOMPARE(m_window.recorder->texts(MessageKind::Error), QStringList{error});
    QCOMPARE(m_page->Edit21->text(), QStringLiteral("0,5"));
}

void PowerPageTest::firstRunShowsTheResultRowEvenWhenItFails()
{
    arm();
    m_page->Edit19->setText(QStringLiteral("x"));
    m_page->Edit20->setText(QStringLiteral("y"));
    QTest::mouseClick(m_page->SpeedButton3, Qt::LeftButton);
    QCOMPARE(m_window.recorder->texts(MessageKind::Error),
             QStringList{reported::notANumber(QStringLiteral("x"))});
    for (QWidget *control : resultRow())
        QVERIFY(control->isVisible());
    QCOMPARE(m_page->Edit21->text(), QString());
}

void PowerPageTest::refreshKeepsTheResultRow()
{
    arm();
    raise(QStringLiteral("2"), QStringLiteral("10"));
    m_window.form->N3->trigger();
    for (QWidget *control : resultRow())
        QVERIFY(control->isVisible());
}

NUMERILO_GUI_TEST_MAIN(PowerPageTest)
#include "tst_powerpage.moc"

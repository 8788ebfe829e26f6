#include "errortexts.h"
#include "guitest.h"

#include "widgets/radiogroup.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace numerilo;

namespace {
const QStringList kFunctions = {"Sin", "Cos", "Tg", "Ctg"};
const QString kNoAngle = QStringLiteral("Введите число в верхнее окно!");
} // namespace

// The sine, cosine, tangent and cotangent page as a user drives it: type an
// angle in degrees, click a function, click "Вычислить", read the result.
// What every page does is checked in tst_pages.
class TrigPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void startsWithNoFunctionInTwoColumns();
    void tabsFromTheAngleToTheFunctionsToTheResult();
    void computesWithFourDecimals_data();
    void computesWithFourDecimals();
    void failureKeepsThePreviousResult_data();
    void failureKeepsThePreviousResult();
    void withoutAFunctionOnlyAnEmptyAngleIsAnswered_data();
    void withoutAFunctionOnlyAnEmptyAngleIsAnswered();
    void enterWithoutAFunctionOrAngleAsksForTheAngle();
    void resultUsesAFullStopInEitherLocale_data();
    void resultUsesAFullStopInEitherLocale();
    void choiceOutlivesRunsAndTheRefresh();

private:
    QRadioButton *item(const QString &function) const;
    void choose(const QString &function);
    void compute(const QString &angle);

    WindowFixture m_window;
    QLineEdit *m_angle = nullptr;
    QLineEdit *m_result = nullptr;
    RadioGroup *m_functions = nullptr;
    QPushButton *m_button = nullptr;
};

void TrigPageTest::init()
{
    m_window.open();
    m_window.form->PageControl1->setCurrentWidget(m_window.control(QStringLiteral("TabSheet3")));
    m_window.form->PageControl2->setCurrentWidget(m_window.control(QStringLiteral("TabSheet7")));
    QWidget *page = m_window.control(QStringLiteral("TabSheet7"));
    REQUIRE_CHILD(angle, QLineEdit, page, "Edit15");
    REQUIRE_CHILD(result, QLineEdit, page, "Edit16");
    REQUIRE_CHILD(functions, RadioGroup, page, "RadioGroup1");
    REQUIRE_CHILD(button, QPushButton, page, "SpeedButton13");
    m_angle = angle;
    m_result = result;
    m_functions = functions;
    m_button = button;
    QVERIFY(m_button->isVisible());
}

void TrigPageTest::cleanup()
{
    m_window.close();
    pinLocale(QLocale::Russian, QLocale::Russia);
}

QRadioButton *TrigPageTest::item(const QString &function) const
{
    for (QRadioButton *button : m_functions->findChildren<QRadioButton *>()) {
        if (button->text() == function)
            return button;
    }
    return nullptr;
}

void TrigPageTest::choose(const QString &function)
{
    QRadioButton *button = item(function);
    QVERIFY2(button, qPrintable(function));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    QCOMPARE(m_functions->itemIndex(), kFunctions.indexOf(function));
}

void TrigPageTest::compute(const QString &angle)
{
    m_angle->setText(angle);
    QTest::mouseClick(m_button, Qt::LeftButton);
}

void TrigPageTest::startsWithNoFunctionInTwoColumns()
{
    QCOMPARE(m_functions->itemIndex(), -1);
    QList<QRadioButton *> items;
    for (const QString &function : kFunctions) {
        QRadioButton *button = item(function);
        QVERIFY2(button, qPrintable(function));
        QVERIFY(!button->isChecked());
        QVERIFY(button->isVisible());
        QVERIFY(button->isEnabled());
        items << button;
    }
    QCOMPARE(m_functions->findChildren<QRadioButton *>().size(), 4);
    const QRect sin = items[0]->geometry(), cos = items[1]->geometry();
    const QRect tg = items[2]->geometry(), ctg = items[3]->geometry();
    QCOMPARE(cos.x(), sin.x());
    QVERIFY(cos.top() >= sin.bottom());
    QCOMPARE(ctg.x(), tg.x());
    QCOMPARE(tg.y(), sin.y());
    QCOMPARE(ctg.y(), cos.y());
    QVERIFY(tg.left() > sin.right());
    QVERIFY(m_functions->rect().contains(ctg));
}

// Real Tab presses: Qt lets only one radio button of the group take the
// focus by Tab, which the focus chain alone does not tell.
void TrigPageTest::tabsFromTheAngleToTheFunctionsToTheResult()
{
    m_window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.form.get()));
    m_angle->setFocus();
    QCOMPARE(QApplication::focusWidget(), m_angle);

    QTest::keyClick(m_angle, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    QVERIFY(next);
    QVERIFY2(qobject_cast<QRadioButton *>(next) && next->parentWidget() == m_functions,
             qPrintable(QStringLiteral("Tab went to ") + next->objectName()));

    QTest::keyClick(next, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_result);
}

void TrigPageTest::computesWithFourDecimals_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("result");

    QTest::newRow("sin 30") << "Sin" << "30" << "0.5000";
    QTest::newRow("sin -30") << "Sin" << "-30" << "-0.5000";
    QTest::newRow("sin 390, a turn further") << "Sin" << "390" << "0.5000";
    QTest::newRow("sin 45") << "Sin" << "45" << "0.7071";
    QTest::newRow("sin 90") << "Sin" << "90" << "1.0000";
    // Whole multiples of 90 degrees are exact, never -0.0000.
    QTest::newRow("sin 180 is an exact zero") << "Sin" << "180" << "0.0000";
    QTest::newRow("cos 90 is an exact zero") << "Cos" << "90" << "0.0000";
    QTest::newRow("cos 180") << "Cos" << "180" << "-1.0000";
    QTest::newRow("ctg 90") << "Ctg" << "90" << "0.0000";
    QTest::newRow("cos 60") << "Cos" << "60" << "0.5000";
    QTest::newRow("cos 0") << "Cos" << "0" << "1.0000";
    QTest::newRow("tg 0") << "Tg" << "0" << "0.0000";
    QTest::newRow("tg 45") << "Tg" << "45" << "1.0000";
    QTest::newRow("tg 60 rounds up") << "Tg" << "60" << "1.7321";
    QTest::newRow("ctg 45") << "Ctg" << "45" << "1.0000";
}

void TrigPageTest::computesWithFourDecimals()
{
    QFETCH(QString, function);
    QFETCH(QString, angle);
    QFETCH(QString, result);
    choose(function);
    compute(angle);
    QCOMPARE(m_result->text(), result);
    QCOMPARE(m_angle->text(), angle);
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void TrigPageTest::failureKeepsThePreviousResult_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("keys"); // typed into the emptied angle box
    QTest::addColumn<QString>("error");

    QTest::newRow("ctg 0") << "Ctg" << "0" << reported::kDivision;
    // The poles are poles, not the huge values of a rounded angle.
    QTest::newRow("tg 90") << "Tg" << "90" << reported::kDivision;
    QTest::newRow("tg -270") << "Tg" << "-270" << reported::kDivision;
    QTest::newRow("ctg 180") << "Ctg" << "180" << reported::kDivision;
    // With a function chosen the empty angle fails before its hint is written.
    QTest::newRow("empty angle") << "Sin" << "" << "'' is not a valid integer value.";
    QTest::newRow("the filter lets a comma through") << "Cos" << "1,5"
                                                     << "'1,5' is not a valid integer value.";
}

void TrigPageTest::failureKeepsThePreviousResult()
{
    QFETCH(QString, function);
    QFETCH(QString, keys);
    QFETCH(QString, error);
    choose(QStringLiteral("Sin"));
    compute(QStringLiteral("30"));
    QCOMPARE(m_result->text(), QStringLiteral("0.5000"));

    choose(function);
    m_angle->clear();
    m_angle->setFocus();
    QTest::keyClicks(m_angle, keys);
    QCOMPARE(m_angle->text(), keys);
    QTest::mouseClick(m_button, Qt::LeftButton);
    QCOMPARE(m_window.recorder->texts(MessageKind::Error), QStringList{error});
    QVERIFY(m_window.recorder->texts(MessageKind::Plain).isEmpty());
    QCOMPARE(m_result->text(), QStringLiteral("0.5000"));
}

void TrigPageTest::withoutAFunctionOnlyAnEmptyAngleIsAnswered_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("result");

    QTest::newRow("empty angle") << "" << kNoAngle;
    QTest::newRow("an angle") << "30" << "left over";
}

void TrigPageTest::withoutAFunctionOnlyAnEmptyAngleIsAnswered()
{
    QFETCH(QString, angle);
    QFETCH(QString, result);
    m_result->setText(QStringLiteral("left over"));
    compute(angle);
    QCOMPARE(m_result->text(), result);
    QCOMPARE(m_functions->itemIndex(), -1);
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void TrigPageTest::enterWithoutAFunctionOrAngleAsksForTheAngle()
{
    m_window.enter(m_angle, QString());
    QTest::keyClick(m_angle, Qt::Key_Return);
    QCOMPARE(m_result->text(), kNoAngle);
    QCOMPARE(QApplication::focusWidget(), m_angle);
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void TrigPageTest::resultUsesAFullStopInEitherLocale_data()
{
    QTest::addColumn<QString>("locale");

    QTest::newRow("comma locale") << "ru_RU";
    QTest::newRow("full stop locale") << "en_US";
}

void TrigPageTest::resultUsesAFullStopInEitherLocale()
{
    QFETCH(QString, locale);
    if (locale == u"en_US")
        pinLocale(QLocale::English, QLocale::UnitedStates);
    choose(QStringLiteral("Cos"));
    compute(QStringLiteral("-60"));
    QCOMPARE(m_result->text(), QStringLiteral("0.5000"));
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void TrigPageTest::choiceOutlivesRunsAndTheRefresh()
{
    choose(QStringLiteral("Tg"));
    compute(QStringLiteral("45"));
    QCOMPARE(m_result->text(), QStringLiteral("1.0000"));
    compute(QStringLiteral("60"));
    QCOMPARE(m_result->text(), QStringLiteral("1.7321"));
    QVERIFY(item(QStringLiteral("Tg"))->isChecked());

    m_window.form->N3->trigger();
    QCOMPARE(m_angle->text(), QString());
    QCOMPARE(m_result->text(), QString());
    QCOMPARE(m_functions->itemIndex(), 2);

    compute(QStringLiteral("0"));
    QCOMPARE(m_result->text(), QStringLiteral("0.0000"));
    QVERIFY(m_window.recorder->messages.isEmpty());
}

NUMERILO_GUI_TEST_MAIN(TrigPageTest)
#include "tst_trigonometrypage.moc"

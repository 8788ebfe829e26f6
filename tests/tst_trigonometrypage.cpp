/*
 * The tests select TabSheet3 in PageControl1 and TabSheet7 in PageControl2, then look up the angle
 * box, result box, function group and button by object name and keep them in members that every
 * helper uses. choose finds a radio button by its caption and checks that the group's itemIndex
 * equals that caption's position in kFunctions. compute sets the angle text directly and clicks,
 * while the focus and fraction tests send real key events. Messages the page raises are read back
 * from the fixture's recorder.
 */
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
// The order must follow the group's items, because choose and choiceOutlivesRunsAndTheRefresh
// compare itemIndex against positions here; for example, Tg is index 2.
const QStringList kFunctions = {"Sin", "Cos", "Tg", "Ctg"};
// This text is written into the result box, not shown as a message.
const QString kNoAngle = QStringLiteral("Введите число в верхнее окно!");
} // namespace

// The sine, cosine, tangent and cotangent page as a user drives it: type an
// angle in degrees, click a function, click "Вычислить", read the result.
// What every page does is checked in tst_pages, what a run computes in
// tst_calculations.
class TrigPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void startsWithNoFunctionInTwoColumns();
    void tabsFromTheAngleToTheFunctionsToTheResult();
    void aFractionTypedAsTheAngleIsReported();
    void enterWithoutAFunctionOrAngleAsksForTheAngle();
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
    // Both tab widgets are switched so that the page holding these controls is the one shown.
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
    // A widget is visible only when all its ancestors are shown, so this fails if either tab
    // switch did not take effect.
    QVERIFY(m_button->isVisible());
}

void TrigPageTest::cleanup() { m_window.close(); }

QRadioButton *TrigPageTest::item(const QString &function) const
{
    // The match is on the caption, so a changed caption yields null, and choose then fails, naming
    // the function.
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
    // The whole angle text is replaced, so each run starts from the given value alone.
    m_angle->setText(angle);
    QTest::mouseClick(m_button, Qt::LeftButton);
}

void TrigPageTest::startsWithNoFunctionInTwoColumns()
{
    // -1 means no function is checked when the page opens.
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
    // Exactly four buttons means the group holds no extra items beyond the four checked above.
    QCOMPARE(m_functions->findChildren<QRadioButton *>().size(), 4);
    const QRect sin = items[0]->geometry(), cos = items[1]->geometry();
    const QRect tg = items[2]->geometry(), ctg = items[3]->geometry();
    // Sin sits above Cos in one column, and Tg above Ctg in a second column to the right with the
    // rows aligned; the group's rect must contain Ctg, the last item.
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
    // Key presses move the focus only in an active window, so the test waits for activation before
    // pressing Tab.
    QVERIFY(QTest::qWaitForWindowActive(m_window.form.get()));
    m_angle->setFocus();
    QCOMPARE(QApplication::focusWidget(), m_angle);

    QTest::keyClick(m_angle, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    QVERIFY(next);
    QVERIFY2(qobject_cast<QRadioButton *>(next) && next->parentWidget() == m_functions,
             qPrintable(QStringLiteral("Tab went to ") + next->objectName()));

    // A second Tab must leave the group entirely, skipping its other three buttons, and land on
    // the result box.
    QTest::keyClick(next, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_result);
}

// The angle box takes the decimal keys, so a fraction reaches the run.
void TrigPageTest::aFractionTypedAsTheAngleIsReported()
{
    choose(QStringLiteral("Cos"));
    m_angle->setFocus();
    // The keys are typed one at a time, so the box must accept the comma; the compare right after
    // shows it did.
    QTest::keyClicks(m_angle, QStringLiteral("1,5"));
    QCOMPARE(m_angle->text(), QStringLiteral("1,5"));
    QTest::mouseClick(m_button, Qt::LeftButton);
    // The fraction is refused with exactly one error naming the typed text, and no plain message
    // is raised.
    QCOMPARE(m_window.recorder->texts(MessageKind::Error),
             QStringList {reported::notAnInteger(QStringLiteral("1,5"))});
    QVERIFY(m_window.recorder->texts(MessageKind::Plain).isEmpty());
}

void TrigPageTest::enterWithoutAFunctionOrAngleAsksForTheAngle()
{
    m_window.enter(m_angle, QString());
    // With an empty angle and no function chosen, the answer goes into the result box, and the
    // focus returns to the angle box.
    QTest::keyClick(m_angle, Qt::Key_Return);
    QCOMPARE(m_result->text(), kNoAngle);
    QCOMPARE(QApplication::focusWidget(), m_angle);
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void TrigPageTest::choiceOutlivesRunsAndTheRefresh()
{
    choose(QStringLiteral("Tg"));
    compute(QStringLiteral("45"));
    // tan 45° prints as 1.0000 and tan 60° as 1.7321, four decimals with a full stop, even under
    // the Russian locale.
    QCOMPARE(m_result->text(), QStringLiteral("1.0000"));
    compute(QStringLiteral("60"));
    QCOMPARE(m_result->text(), QStringLiteral("1.7321"));
    QVERIFY(item(QStringLiteral("Tg"))->isChecked());

    // The N3 action empties both boxes but keeps the choice at index 2 (Tg), so the next run with
    // 0 gives 0.0000 without choosing again.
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

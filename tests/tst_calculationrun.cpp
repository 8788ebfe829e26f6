/*
 * Drives whole calculation runs on a test window: a RunPage with two input boxes, a result label
 * and two buttons, bound to the right-triangle area and to a calculation whose steps each test
 * sets through otherSteps. RunWindow adds the progress bar the runner animates, an action per
 * calculation wired to the page's handlers, and a close that waits on runner.mayClose.
 * PauseStandIn replaces the indicator's pauses and can run code at a chosen pause, so a test can
 * type, close or start another run in the middle of one. MessageRecorder collects the message
 * boxes, and cleanup fails any test that showed one unexpectedly.
 */
#include "errortexts.h"
#include "guitestmain.h"
#include "messagerecorder.h"
#include "pausestandin.h"

#include "core/calcerror.h"
#include "core/extended.h"
#include "exact/exact.h"
#include "widgets/calculationrun.h"
#include "widgets/entryfilter.h"
#include "widgets/page.h"
#include "widgets/pagecontrols.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <new>

using namespace numerilo;

namespace {
// Records, in order, which of the watched controls changed state or colour.
class ChangeLog : public QObject
{
public:
    // Installs itself as the event filter of each control. The names it records are the controls'
    // object names, so the watched controls must be named.
    explicit ChangeLog(const QList<QWidget *> &controls)
    {
        for (QWidget *control : controls)
            control->installEventFilter(this);
    }
    // Returns false so every event still reaches its control. Only enable and palette changes are
    // logged, which lets a test compare the order of enabling and colouring.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
            changes << watched->objectName();
        return false;
    }
    QStringList changes;
};

// The product is taken in extended and only the halved result is narrowed to double. So 1E300 by
// 1E300 gets through the multiplication and fails as an overflow in holdAsDouble.
double halfProduct(double a, double b) { return holdAsDouble((Extended(a) * b / 2).value()); }

// The right-triangle area, declared the way the pages declare theirs.
const Calculation kArea = {
    .action = "area",
    .category = "",
    .button = "areaButton",
    .name = "Площадь",
    .inputs = {{"first", "a"}, {"second", "b"}},
    .results = {{"result", "S", "Площадь", "S = (%1*%2)/2 = %r", decimalOn<halfProduct>,
                 exactOn<exact::RightTriangleArea>}},
    .formulas = {},
};

// A calculation whose steps each test sets itself.
std::function<void(CalculationRun &)> otherSteps;
// Its steps only forward to otherSteps, so each test supplies its own body through that global,
// and cleanup empties it again. It has no inputs for the runner to read.
const Calculation kOther = {
    .action = "other",
    .category = "",
    .button = "otherButton",
    .name = "Другое",
    .inputs = {},
    .results = {{"result", "S", "Площадь"}},
    .formulas = {},
    .steps = [](CalculationRun &run) { otherSteps(run); },
};

// Binding finds the controls named by each calculation on the page, which is why RunPage names its
// controls. A name without a control throws std::logic_error, as
// aCalculationNamingAMissingControlIsRefusedAtBinding shows.
const PageDeclaration kRunPage = {"runPage", "", "", {&kArea, &kOther}};

// A page with two input boxes, a result label and the buttons of its two
// calculations.
class RunPage : public Page
{
public:
    // The members below are built before this body runs, so their names can be set here, before
    // RunWindow binds the page to its runner.
    explicit RunPage(QWidget *parent) : Page(parent, kRunPage)
    {
        first->setObjectName(QStringLiteral("first"));
        second->setObjectName(QStringLiteral("second"));
        result->setObjectName(QStringLiteral("result"));
        areaButton->setObjectName(QStringLiteral("areaButton"));
        otherButton->setObjectName(QStringLiteral("otherButton"));
        first->move(0, 30);
        second->move(0, 60);
        result->move(0, 90);
    }
    // RunWindow connects its actions by position, area first and other second, so this order must
    // stay.
    QList<PageAction> actions() override
    {
        return {{"area", [this] { run("area"); }}, {"other", [this] { run("other"); }}};
    }

    QLineEdit *first = new QLineEdit(this);
    QLineEdit *second = new QLineEdit(this);
    QLabel *result = addResultLabel(this, "result", {0, 90});
    QPushButton *areaButton = new QPushButton(this);
    QPushButton *otherButton = new QPushButton(this);
};

// A window of its own holding the page and a bar, whose close waits for its
// runs the way the main window's does, with an action for each calculation.
class RunWindow : public QWidget
{
public:
    RunWindow() : bar(new QProgressBar(this)), runner(this, bar)
    {
        // Each run replaces this range of 0 to 1000 with one of 0 to 40, as
        // busyIndicatorFillsTheBarInFiveSteps shows.
        bar->setRange(0, 1000);
        page->resize(300, 200);
        page->move(0, 20);
        page->bind(&runner);
        area->setObjectName(QStringLiteral("area"));
        other->setObjectName(QStringLiteral("other"));
        const QList<PageAction> actions = page->actions();
        // The page is the context object, so these connections are dropped if the page is
        // destroyed first.
        connect(area, &QAction::triggered, page, actions[0].handler);
        connect(other, &QAction::triggered, page, actions[1].handler);
    }

    // Members are built in declaration order. first, second and result read page, so page must
    // stay above them, and runner must stay below bar so it receives a built bar.
    QProgressBar *bar;
    RunPage *page = new RunPage(this);
    QLineEdit *first = page->first;
    QLineEdit *second = page->second;
    QLabel *result = page->result;
    QAction *area = new QAction(this);
    QAction *other = new QAction(this);
    CalculationRunner runner;

protected:
    // While a run is in progress mayClose refuses and the close is ignored here.
    // closeDuringARunTakesEffectAfterItOnce shows that the window then closes when the run ends.
    void closeEvent(QCloseEvent *event) override
    {
        if (!runner.mayClose())
            event->ignore();
    }
};
} // namespace

// The calculation run on a window of its own: indicator, reading, formatting,
// the error report, nesting, and a close request during a run.
class CalculationRunTest : public QObject
{
    Q_OBJECT
private slots:
    // The Russian locale makes the comma the decimal separator. cleanup sets it again because one
    // test changes the default.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void init();
    void cleanup();

    void busyIndicatorFillsTheBarInFiveSteps();
    void busyIndicatorPausesAMillisecondBeforeEachPassOfEvents();
    void runWritesAnExpressionTextWithTheInputsAsTyped();
    void failureShowsTheErrorReportAndKeepsEarlierTexts_data();
    void failureShowsTheErrorReportAndKeepsEarlierTexts();
    void fractionsAreTypedReadAndWrittenInEitherLocale_data();
    void fractionsAreTypedReadAndWrittenInEitherLocale();
    void secondRunDuringTheIndicatorRunsInsideTheFirst();
    void textTypedDuringTheIndicatorIsRead();
    void closeDuringARunTakesEffectAfterItOnce();
    void anyExceptionIsReportedAndTheWindowStillCloses();
    void aCalculationNamingAMissingControlIsRefusedAtBinding();
    void armingEnablesAndColoursInOrder();
    void buttonsRunTheirActions();
    void errorBoxIsTitledAndHasOneButton();

private:
    std::unique_ptr<MessageRecorder> m_recorder;
    std::unique_ptr<RunWindow> m_window;
    // Every test but the first runs without waiting.
    std::unique_ptr<PauseStandIn> m_pauses;
};

void CalculationRunTest::init()
{
    m_recorder = std::make_unique<MessageRecorder>();
    m_pauses = std::make_unique<PauseStandIn>();
    m_window = std::make_unique<RunWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The recorder is read before anything is torn down. The check comes last because a failing
// QVERIFY returns at once and would otherwise skip the resets of otherSteps and the locale.
void CalculationRunTest::cleanup()
{
    const bool noBoxShown = m_recorder->unexpectedBoxes.isEmpty();
    m_window.reset();
    otherSteps = {};
    m_recorder.reset();
    m_pauses.reset();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QVERIFY2(noBoxShown, "a message box was shown");
}

void CalculationRunTest::busyIndicatorFillsTheBarInFiveSteps()
{
    m_pauses.reset(); // real pauses
    QProgressBar *bar = m_window->bar;
    m_window->first->setText(QStringLiteral("3"));
    m_window->second->setText(QStringLiteral("4"));
    m_window->area->trigger();
    QCOMPARE(bar->maximum(), 40);
    QCOMPARE(bar->value(), 40);

    QList<int> positions;
    connect(bar, &QProgressBar::valueChanged, this, [&positions](int value) { positions << value; });
    m_window->area->trigger();
    QCOMPARE(positions, (QList<int>{0, 8, 16, 24, 32, 40}));
    QCOMPARE(bar->maximum(), 40);
    QCOMPARE(bar->minimum(), 0);
}

void CalculationRunTest::busyIndicatorPausesAMillisecondBeforeEachPassOfEvents()
{
    m_window->first->setText(QStringLiteral("3"));
    m_window->second->setText(QStringLiteral("4"));
    // What the window shows when events are processed after each pause.
    QList<int> seen;
    // Code is registered for each of the 40 one-millisecond pauses. The bar rises by 8 per pass,
    // so pause 3 sees 24 and every pause from 5 on sees 40.
    for (int pause = 1; pause <= 40; ++pause)
        m_pauses->during(pause, [this, &seen] { seen << m_window->bar->value(); });
    m_window->area->trigger();
    QCOMPARE(m_pauses->lengths, QList<int>(40, 1));
    QList<int> expected;
    for (int pause = 1; pause <= 40; ++pause)
        expected << qMin(8 * pause, 40);
    QCOMPARE(seen, expected);
    QCOMPARE(m_window->result->text(), QStringLiteral("S = (3*4)/2 = 6"));
}

void CalculationRunTest::runWritesAnExpressionTextWithTheInputsAsTyped()
{
    m_window->first->setText(QStringLiteral("-4"));
    // The trailing comma is read as 3 but kept in the expression exactly as typed. A negative side
    // is not refused, giving -6.
    m_window->second->setText(QStringLiteral("3,"));
    m_window->area->trigger();
    QCOMPARE(m_window->result->text(), QStringLiteral("S = (-4*3,)/2 = -6"));
    QVERIFY(m_recorder->messages.isEmpty());
}

void CalculationRunTest::failureShowsTheErrorReportAndKeepsEarlierTexts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty input") << "3" << "" << reported::kEmptyText;
    QTest::newRow("minus alone") << "-" << "4" << reported::notANumber(QStringLiteral("-"));
    QTest::newRow("spaces kept in the message") << " 1 2" << "4"
                                                << reported::notANumber(QStringLiteral(" 1 2"));
    // 1E400 is reported as overflow, whereas 1E5000 is reported as not a number. The last row
    // fails only on the result, through halfProduct.
    QTest::newRow("input beyond the double range") << "1E400" << "4" << reported::kOverflow;
    QTest::newRow("1E5000 is not a number") << "1E5000" << "4"
                                            << reported::notANumber(QStringLiteral("1E5000"));
    QTest::newRow("result beyond the double range") << "1E300" << "1E300"
                                                    << reported::kOverflow;
}

void CalculationRunTest::failureShowsTheErrorReportAndKeepsEarlierTexts()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, error);
    m_window->first->setText(QStringLiteral("3"));
    m_window->second->setText(QStringLiteral("4"));
    // A good run first writes a text, so the test can show that the failing run leaves that text,
    // the full bar and the window as they were.
    m_window->area->trigger();
    QCOMPARE(m_window->result->text(), QStringLiteral("S = (3*4)/2 = 6"));

    m_window->first->setText(a);
    m_window->second->setText(b);
    m_window->area->trigger();
    QCOMPARE(m_recorder->texts(MessageKind::Error), QStringList{error});
    QCOMPARE(m_window->result->text(), QStringLiteral("S = (3*4)/2 = 6"));
    QCOMPARE(m_window->bar->value(), 40);
    QVERIFY(m_window->isVisible());
}

void CalculationRunTest::fractionsAreTypedReadAndWrittenInEitherLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("line");

    QTest::newRow("comma locale, comma key") << "ru_RU" << "2,5" << "S = (2,5*3)/2 = 3,75";
    QTest::newRow("comma locale, full stop key") << "ru_RU" << "2.5" << "S = (2,5*3)/2 = 3,75";
    QTest::newRow("full stop locale, comma key") << "en_US" << "2,5" << "S = (2.5*3)/2 = 3.75";
    QTest::newRow("full stop locale, full stop key") << "en_US" << "-0.5"
                                                     << "S = (-0.5*3)/2 = -0.75";
}

void CalculationRunTest::fractionsAreTypedReadAndWrittenInEitherLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, keys);
    QFETCH(QString, line);
    // The filters are made while the Russian default holds and the locale changes afterwards. The
    // separator therefore follows the locale current when the keys arrive: in ru_RU a typed full
    // stop appears as a comma, and in en_US a comma appears as a full stop.
    for (QLineEdit *box : {m_window->first, m_window->second})
        new NumericEntryFilter(box, EntryVariant::Decimal, 15);
    QLocale::setDefault(QLocale(locale));
    m_window->first->setFocus();
    QTest::keyClicks(m_window->first, keys);
    m_window->second->setFocus();
    QTest::keyClicks(m_window->second, QStringLiteral("3"));
    m_window->area->trigger();
    QCOMPARE(m_window->result->text(), line);
    QVERIFY(m_recorder->messages.isEmpty());
}

void CalculationRunTest::secondRunDuringTheIndicatorRunsInsideTheFirst()
{
    QStringList events;
    m_window->first->setText(QStringLiteral("3"));
    m_window->second->setText(QStringLiteral("4"));
    otherSteps = [&events](CalculationRun &run) {
        events << QStringLiteral("outer computes");
        run.show(0, {.decimal = {QStringLiteral("outer"), {}}, .text = QStringLiteral("outer")});
    };
    // At the outer run's tenth pause the area run starts and finishes entirely, indicator and
    // result both, before the outer steps compute. The outer text is written last, so it is the
    // one left.
    m_pauses->during(10, [this, &events] {
        m_window->area->trigger();
        events << QStringLiteral("inner done: ") + m_window->result->text();
    });
    m_window->other->trigger();
    QCOMPARE(events, (QStringList{"inner done: S = (3*4)/2 = 6", "outer computes"}));
    QCOMPARE(m_window->result->text(), QStringLiteral("outer"));
    QCOMPARE(m_window->bar->value(), 40);
}

void CalculationRunTest::textTypedDuringTheIndicatorIsRead()
{
    m_window->first->setText(QStringLiteral("3"));
    m_window->second->setText(QStringLiteral("4"));
    m_window->second->setEnabled(false); // a disabled box is read like an enabled one
    // The inputs are read after the indicator, so the 30 set at the tenth pause is the value used.
    m_pauses->during(10, [this] { m_window->first->setText(QStringLiteral("30")); });
    m_window->area->trigger();
    QCOMPARE(m_window->result->text(), QStringLiteral("S = (30*4)/2 = 60"));
}

void CalculationRunTest::closeDuringARunTakesEffectAfterItOnce()
{
    bool stillOpenWhenComputing = false;
    otherSteps = [this, &stillOpenWhenComputing](CalculationRun &run) {
        stillOpenWhenComputing = m_window->isVisible();
        run.show(0, {.decimal = {QStringLiteral("written"), {}}, .text = QStringLiteral("written")});
    };
    // The close at the tenth pause is refused while the run is going. The steps still see the
    // window open and write their text, and only then is the close carried out.
    m_pauses->during(10, [this] { m_window->close(); });
    m_window->other->trigger();
    QVERIFY(stillOpenWhenComputing);
    QCOMPARE(m_window->result->text(), QStringLiteral("written"));
    QVERIFY(!m_window->isVisible());

    // The request was made good: shown again, the window stays after a run.
    m_window->show();
    m_window->other->trigger();
    QVERIFY(m_window->isVisible());
}

void CalculationRunTest::anyExceptionIsReportedAndTheWindowStillCloses()
{
    // A std::bad_alloc, not only a CalcError, is turned into an error report, and the run ends so
    // that mayClose no longer refuses.
    otherSteps = [](CalculationRun &) { throw std::bad_alloc(); };
    m_window->other->trigger();
    QCOMPARE(m_recorder->texts(MessageKind::Error), QStringList{"Out of memory."});
    QVERIFY(m_window->close());
    QVERIFY(!m_window->isVisible());
}

void CalculationRunTest::aCalculationNamingAMissingControlIsRefusedAtBinding()
{
    Calculation misnamed = kArea;
    misnamed.inputs = {{"first", "a"}, {"third", "b"}};
    // The refused binding leaves the page's own area calculation working.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, bindCalculation(m_window->page, misnamed));
    m_window->first->setText(QStringLiteral("3"));
    m_window->second->setText(QStringLiteral("4"));
    m_window->area->trigger();
    QCOMPARE(m_window->result->text(), QStringLiteral("S = (3*4)/2 = 6"));
}

void CalculationRunTest::armingEnablesAndColoursInOrder()
{
    auto *box = new QCheckBox(m_window.get());
    auto *button = new QPushButton(m_window.get());
    auto *caption = new QLabel(QStringLiteral("a ="), m_window.get());
    auto *input = new QLineEdit(QStringLiteral("1,5"), m_window.get());
    button->setObjectName(QStringLiteral("button"));
    caption->setObjectName(QStringLiteral("caption"));
    input->setObjectName(QStringLiteral("input"));
    button->setEnabled(false);
    input->setEnabled(false);
    connect(box, &QCheckBox::clicked, this, [=](bool checked) {
        // applyArming takes the buttons, captions and inputs as separate lists. The log shows it
        // changes them in that order both when arming and disarming: captions turn red when armed
        // and black otherwise, and the input keeps its text.
        applyArming(checked, {button}, {caption}, {input});
    });
    ChangeLog log({button, caption, input});

    box->click();
    QVERIFY(button->isEnabled());
    QVERIFY(input->isEnabled());
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(log.changes, (QStringList{"button", "caption", "input"}));

    log.changes.clear();
    box->click();
    QVERIFY(!button->isEnabled());
    QVERIFY(!input->isEnabled());
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(input->text(), QStringLiteral("1,5"));
    QCOMPARE(log.changes, (QStringList{"button", "caption", "input"}));
}

void CalculationRunTest::buttonsRunTheirActions()
{
    auto *own = new QPushButton(QStringLiteral("Вычислить"), m_window.get());
    auto *bare = new QPushButton(m_window.get());
    m_window->other->setText(QStringLiteral("V"));
    // bindButton gives a button the action's text only when the button has none of its own. A
    // click then triggers the action.
    bindButton(own, m_window->area);
    bindButton(bare, m_window->other);
    QCOMPARE(own->text(), QStringLiteral("Вычислить"));
    QCOMPARE(bare->text(), QStringLiteral("V"));

    m_window->first->setText(QStringLiteral("3"));
    m_window->second->setText(QStringLiteral("4"));
    own->click();
    QCOMPARE(m_window->result->text(), QStringLiteral("S = (3*4)/2 = 6"));
}

void CalculationRunTest::errorBoxIsTitledAndHasOneButton()
{
    QApplication::setApplicationDisplayName(QStringLiteral("Numerilo"));
    // The title comes from the application display name. An error box has the critical icon and a
    // plain box has none, and each has just an Ok button.
    std::unique_ptr<QMessageBox> error(buildMessageBox(
        MessageKind::Error, reported::kOverflow, m_window.get()));
    QCOMPARE(error->windowTitle(), QStringLiteral("Numerilo"));
    QCOMPARE(error->icon(), QMessageBox::Critical);
    QCOMPARE(error->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(error->text(), reported::kOverflow);

    std::unique_ptr<QMessageBox> plain(buildMessageBox(
        MessageKind::Plain, QStringLiteral("Не введено значение"), m_window.get()));
    QCOMPARE(plain->windowTitle(), QStringLiteral("Numerilo"));
    QCOMPARE(plain->icon(), QMessageBox::NoIcon);
    QCOMPARE(plain->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
}

NUMERILO_GUI_TEST_MAIN(CalculationRunTest)
#include "tst_calculationrun.moc"

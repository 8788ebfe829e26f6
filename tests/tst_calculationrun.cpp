#include "guitest.h"

#include "calculationrun.h"
#include "entryfilter.h"
#include "extended.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace numerilo;

namespace {
// Records, in order, which of the watched controls changed state or colour.
class ChangeLog : public QObject
{
public:
    explicit ChangeLog(const QList<QWidget *> &controls)
    {
        for (QWidget *control : controls)
            control->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
            changes << watched->objectName();
        return false;
    }
    QStringList changes;
};
} // namespace

// Drives calculations through the real window: a stand-in page of two input
// boxes and a result label, and actions bound to handlers written the way the
// pages write theirs.
class CalculationRunTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void busyIndicatorFillsTheBarInFiveSteps();
    void runWritesAnExpressionTextWithTheInputsAsTyped();
    void failureShowsTheErrorReportAndKeepsEarlierTexts_data();
    void failureShowsTheErrorReportAndKeepsEarlierTexts();
    void fractionsAreTypedReadAndWrittenInEitherLocale_data();
    void fractionsAreTypedReadAndWrittenInEitherLocale();
    void secondRunDuringTheIndicatorRunsInsideTheFirst();
    void refreshDuringTheIndicatorEmptiesTheInputsBeforeReading();
    void textTypedDuringTheIndicatorIsRead();
    void closeDuringARunTakesEffectAfterIt();
    void armingEnablesAndColoursInOrder();
    void buttonsRunTheirActions();
    void errorBoxIsTitledAndHasOneButton();

private:
    void bindRightTriangleArea(QAction *action);

    std::unique_ptr<MessageRecorder> m_recorder;
    std::unique_ptr<TForm1> m_form;
    QLineEdit *m_a = nullptr;
    QLineEdit *m_b = nullptr;
    QLabel *m_result = nullptr;
};

void CalculationRunTest::init()
{
    openWindow(m_form, m_recorder);
    m_a = new QLineEdit(m_form->TabSheet6);
    m_a->setObjectName(QStringLiteral("Edit4"));
    m_b = new QLineEdit(m_form->TabSheet6);
    m_b->setObjectName(QStringLiteral("Edit5"));
    m_result = new QLabel(m_form->TabSheet6);
    m_result->setObjectName(QStringLiteral("Label38"));
    m_a->show();
    m_b->show();
    bindRightTriangleArea(m_form->SpryamougAct);
}

void CalculationRunTest::cleanup()
{
    closeWindow(m_form, m_recorder);
    pinLocale(QLocale::Russian, QLocale::Russia);
}

void CalculationRunTest::bindRightTriangleArea(QAction *action)
{
    m_form->bindAction(action, [this] {
        const double a = numberFrom(m_a);
        const double b = numberFrom(m_b);
        const double area = holdAsDouble(Extended(a) * b / 2);
        m_result->setText(expressionText({"S = (", m_a, "*", m_b, ")/2 = ", formatted(area)}));
    });
}

void CalculationRunTest::busyIndicatorFillsTheBarInFiveSteps()
{
    QProgressBar *bar = m_form->ProgressBar1;
    m_a->setText(QStringLiteral("3"));
    m_b->setText(QStringLiteral("4"));
    m_form->SpryamougAct->trigger();
    QCOMPARE(bar->maximum(), 40);
    QCOMPARE(bar->value(), 40);

    QList<int> positions;
    connect(bar, &QProgressBar::valueChanged, this, [&positions](int value) { positions << value; });
    QElapsedTimer clock;
    clock.start();
    m_form->SpryamougAct->trigger();
    QVERIFY(clock.elapsed() >= 40); // forty pauses of at least a millisecond
    QCOMPARE(positions, (QList<int>{0, 8, 16, 24, 32, 40}));
    QCOMPARE(bar->maximum(), 40);
    QCOMPARE(bar->minimum(), 0);
}

void CalculationRunTest::runWritesAnExpressionTextWithTheInputsAsTyped()
{
    m_a->setText(QStringLiteral("-4"));
    m_b->setText(QStringLiteral("3,"));
    m_form->SpryamougAct->trigger();
    QCOMPARE(m_result->text(), QStringLiteral("S = (-4*3,)/2 = -6"));
    QVERIFY(m_recorder->messages.isEmpty());
}

void CalculationRunTest::failureShowsTheErrorReportAndKeepsEarlierTexts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty input") << "3" << "" << "'' is not a valid floating point value.";
    QTest::newRow("minus alone") << "-" << "4" << "'-' is not a valid floating point value.";
    QTest::newRow("spaces kept in the message") << " 1 2" << "4"
                                                << "' 1 2' is not a valid floating point value.";
    QTest::newRow("input beyond the double range") << "1E400" << "4" << "Floating point overflow.";
    QTest::newRow("1E5000 is not a number") << "1E5000" << "4"
                                            << "'1E5000' is not a valid floating point value.";
    QTest::newRow("result beyond the double range") << "1E300" << "1E300"
                                                    << "Floating point overflow.";
}

void CalculationRunTest::failureShowsTheErrorReportAndKeepsEarlierTexts()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, error);
    m_a->setText(QStringLiteral("3"));
    m_b->setText(QStringLiteral("4"));
    m_form->SpryamougAct->trigger();
    QCOMPARE(m_result->text(), QStringLiteral("S = (3*4)/2 = 6"));

    m_a->setText(a);
    m_b->setText(b);
    m_form->SpryamougAct->trigger();
    QCOMPARE(m_recorder->texts(MessageKind::Error), QStringList{error});
    QCOMPARE(m_result->text(), QStringLiteral("S = (3*4)/2 = 6"));
    QCOMPARE(m_form->ProgressBar1->value(), 40);
    QVERIFY(m_form->isVisible());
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
    installEntryFilters(m_form.get()); // the stand-in boxes came after the window
    QLocale::setDefault(QLocale(locale));
    m_a->setFocus();
    QTest::keyClicks(m_a, keys);
    m_b->setFocus();
    QTest::keyClicks(m_b, QStringLiteral("3"));
    m_form->SpryamougAct->trigger();
    QCOMPARE(m_result->text(), line);
    QVERIFY(m_recorder->messages.isEmpty());
}

void CalculationRunTest::secondRunDuringTheIndicatorRunsInsideTheFirst()
{
    QStringList events;
    m_form->bindAction(m_form->UravnenAct, [&events] { events << QStringLiteral("inner done"); });
    m_form->bindAction(m_form->TrapeciaAct, [this, &events] {
        events << QStringLiteral("outer computes");
        m_result->setText(QStringLiteral("outer"));
    });
    QTimer::singleShot(10, m_form->UravnenAct, &QAction::trigger);
    m_form->TrapeciaAct->trigger();
    QCOMPARE(events, (QStringList{"inner done", "outer computes"}));
    QCOMPARE(m_result->text(), QStringLiteral("outer"));
    QCOMPARE(m_form->ProgressBar1->value(), 40);
}

void CalculationRunTest::refreshDuringTheIndicatorEmptiesTheInputsBeforeReading()
{
    m_a->setText(QStringLiteral("3"));
    m_b->setText(QStringLiteral("4"));
    QTimer::singleShot(10, m_form->N3, &QAction::trigger);
    m_form->SpryamougAct->trigger();
    QCOMPARE(m_recorder->texts(MessageKind::Error),
             QStringList{QStringLiteral("'' is not a valid floating point value.")});
    QCOMPARE(m_result->text(), QString());
}

void CalculationRunTest::textTypedDuringTheIndicatorIsRead()
{
    m_a->setText(QStringLiteral("3"));
    m_b->setText(QStringLiteral("4"));
    m_b->setEnabled(false); // a disabled box is read like an enabled one
    QTimer::singleShot(10, m_a, [this] { m_a->setText(QStringLiteral("30")); });
    m_form->SpryamougAct->trigger();
    QCOMPARE(m_result->text(), QStringLiteral("S = (30*4)/2 = 60"));
}

void CalculationRunTest::closeDuringARunTakesEffectAfterIt()
{
    bool stillOpenWhenComputing = false;
    m_form->bindAction(m_form->KonusVAct, [this, &stillOpenWhenComputing] {
        stillOpenWhenComputing = m_form->isVisible();
        m_result->setText(QStringLiteral("written"));
    });
    QTimer::singleShot(10, m_form->N4, &QAction::trigger);
    m_form->KonusVAct->trigger();
    QVERIFY(stillOpenWhenComputing);
    QCOMPARE(m_result->text(), QStringLiteral("written"));
    QVERIFY(!m_form->isVisible());
}

void CalculationRunTest::armingEnablesAndColoursInOrder()
{
    auto *box = new QCheckBox(m_form->TabSheet1);
    auto *button = new QPushButton(m_form->TabSheet1);
    auto *caption = new QLabel(QStringLiteral("a ="), m_form->TabSheet1);
    auto *input = new QLineEdit(QStringLiteral("1,5"), m_form->TabSheet1);
    button->setObjectName(QStringLiteral("button"));
    caption->setObjectName(QStringLiteral("caption"));
    input->setObjectName(QStringLiteral("input"));
    button->setEnabled(false);
    input->setEnabled(false);
    connect(box, &QCheckBox::clicked, this, [=](bool checked) {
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
    auto *own = new QPushButton(QStringLiteral("Вычислить"), m_form->TabSheet10);
    auto *bare = new QPushButton(m_form->TabSheet10);
    TForm1::bindButton(own, m_form->SpryamougAct);
    TForm1::bindButton(bare, m_form->KonusSrezVAct);
    QCOMPARE(own->text(), QStringLiteral("Вычислить"));
    QCOMPARE(bare->text(), QStringLiteral("V"));

    m_a->setText(QStringLiteral("3"));
    m_b->setText(QStringLiteral("4"));
    own->click();
    QCOMPARE(m_result->text(), QStringLiteral("S = (3*4)/2 = 6"));
}

void CalculationRunTest::errorBoxIsTitledAndHasOneButton()
{
    std::unique_ptr<QMessageBox> error(
        buildMessageBox(MessageKind::Error, QStringLiteral("Floating point overflow."), m_form.get()));
    QCOMPARE(error->windowTitle(), QStringLiteral("Numerilo"));
    QCOMPARE(error->icon(), QMessageBox::Critical);
    QCOMPARE(error->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(error->text(), QStringLiteral("Floating point overflow."));

    std::unique_ptr<QMessageBox> plain(
        buildMessageBox(MessageKind::Plain, QStringLiteral("Не введено значение"), m_form.get()));
    QCOMPARE(plain->windowTitle(), QStringLiteral("Numerilo"));
    QCOMPARE(plain->icon(), QMessageBox::NoIcon);
    QCOMPARE(plain->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
}

QTEST_MAIN(CalculationRunTest)
#include "tst_calculationrun.moc"

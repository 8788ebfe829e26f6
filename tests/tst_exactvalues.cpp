/*
 * Qt Test GUI checks for the exact-value status label, its accessible description and the exact
 * form that each result control carries, read through exactFormOf. Each slot gets a window opened
 * in init and closed in cleanup, and the Russian locale is pinned once beforehand. compute is the
 * shared driver: it shows a page, ticks arming boxes, types "name=value" inputs, picks a function
 * radio and clicks a run button. The data-driven slots take their rows from their _data twins.
 * Each slot then compares the recorder's messages, the status label and the forms with the
 * expected texts.
 */
#include "errortexts.h"
#include "guitest.h"

#include "widgets/radiogroup.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

using namespace numerilo;

namespace {
// Expected when D < 0. It is used both as the whole status line and appended on a new line after
// the discriminant's own form in Label5.
const QString kNoRealRoots
    = QStringLiteral("D < 0: действительных корней нет, парабола не пересекает ось x");
} // namespace

// The exact value beside the decimal, as a pupil checks it against the
// textbook: the status line of the run, and each result's tooltip and
// accessible description.
class ExactValuesTest : public QObject
{
    Q_OBJECT
private slots:
    // Inputs such as "2,5" and expected echoes such as "2,5^-2" use the decimal comma, so the
    // Russian locale is fixed for the whole class before any window opens.
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    // Every slot works on a window opened here and closed in cleanup, so the lines and forms it
    // checks come from its own runs.
    void init() { m_window.open(); }
    void cleanup() { m_window.close(); }

    void statusLineSitsRightOfTheBarAndIsNamed();
    // QtTest calls runShowsTheTextbookForms once for each row that this data function adds, with
    // the row's columns fetched by name. The same pairing holds for the other two _data slots.
    void runShowsTheTextbookForms_data();
    void runShowsTheTextbookForms();
    void failedRunEmptiesTheLine_data();
    void failedRunEmptiesTheLine();
    void numbersThatMakeNoFigureAreSaid_data();
    void numbersThatMakeNoFigureAreSaid();
    void formGoesWhenItsResultIsEmptiedOrReplaced();
    void refreshEmptiesTheLineAndTheBoxesForms();
    void eachPageShowsItsOwnLastLine();
    void nestedRunsKeepTheirOwnForms();

private:
    // Looks the label up by object name on every call, so each check reads the current control.
    QLabel *exactLabel() const { return m_window.control<QLabel>(QStringLiteral("ExactLabel")); }
    // Brings the page to the front, ticks its arming boxes, fills the boxes
    // ("Edit1=2"), chooses a trigonometric function if one is named, and
    // clicks the button if one is named.
    void compute(const QString &page, const QStringList &armingBoxes, const QStringList &inputs,
                 const QString &function, const QString &button);

    WindowFixture m_window;
};

void ExactValuesTest::compute(const QString &page, const QStringList &armingBoxes,
                              const QStringList &inputs, const QString &function,
                              const QString &button)
{
    m_window.showPage(page);
    for (const QString &name : armingBoxes) {
        auto *box = m_window.control<QCheckBox>(name);
        // A click toggles the box, so it is clicked only when unchecked. Clicking a box that is
        // already ticked would disarm the calculation instead.
        if (!box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
    }
    for (const QString &input : inputs)
        m_window.enter(input.section(u'=', 0, 0), input.section(u'=', 1));
    if (!function.isEmpty()) {
        // Radio items are matched by their visible text, so "Sin" clicks only an item whose text
        // is exactly "Sin". If nothing matches, nothing is clicked.
        for (QAbstractButton *item : m_window.control<RadioGroup>("RadioGroup1")->items()) {
            if (item->text() == function)
                QTest::mouseClick(item, Qt::LeftButton);
        }
    }
    // An empty button leaves the run unclicked. nestedRunsKeepTheirOwnForms uses this to fill the
    // boxes and click later.
    if (!button.isEmpty())
        m_window.click(button);
}


void ExactValuesTest::statusLineSitsRightOfTheBarAndIsNamed()
{
    QLabel *line = exactLabel();
    // The status line must be a child of the status bar and lie to the right of the progress bar,
    // whose right edge is expected at x = 99. It must also end inside the bar's width, be visible,
    // start empty and carry its accessible name.
    QCOMPARE(line->parentWidget(), m_window.form->StatusBar1);
    const QRect bar = m_window.form->ProgressBar1->geometry();
    QCOMPARE(bar.right(), 99);
    QVERIFY(line->geometry().left() > bar.right());
    QVERIFY(line->geometry().right() < m_window.form->StatusBar1->width());
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), QString());
    QCOMPARE(line->accessibleName(), QStringLiteral("Точное значение"));
}

void ExactValuesTest::runShowsTheTextbookForms_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("armingBoxes");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("line");
    // result names a control by object name, and form is the text exactFormOf must return for it
    // after the run.
    QTest::addColumn<QString>("result"); // a result control, and its form
    QTest::addColumn<QString>("form");

    // Every calculation's run on typical inputs is checked in tst_pages; these
    // are forms of other kinds.
    const QStringList quadratic = {QStringLiteral("CheckBox2")};
    // x² − 3x + 2 gives D = 9 − 8 = 1, and the roots (3 ± 1)/2 are 2 and 1. Label21 is expected to
    // carry 1.
    QTest::newRow("quadratic, whole roots")
        << "TabSheet1" << quadratic << QStringList {"Edit1=1", "Edit2=-3", "Edit3=2"} << ""
        << "SpeedButton2" << "Точно: D = 1; x1 = 2; x2 = 1" << "Label21" << "Точно: 1";
    // What the numbers say takes the place of the line, and stands under the form.
    QTest::newRow("quadratic, D below zero: no roots")
        << "TabSheet1" << quadratic << QStringList {"Edit1=1", "Edit2=1", "Edit3=1"} << ""
        << "SpeedButton2" << kNoRealRoots << "Label5" << "Точно: −3\n" + kNoRealRoots;
    // 0,1, 0,6, 0,9 are no doubles: the decimal D is -5,55E-17, the true D 0.
    QTest::newRow("quadratic, typed fractions exactly")
        << "TabSheet1" << quadratic << QStringList {"Edit1=0,1", "Edit2=0,6", "Edit3=0,9"} << ""
        << "SpeedButton2" << "Точно: D = 0" << "Label5" << "Точно: 0";

    const QStringList power = {QStringLiteral("CheckBox3")};
    // 2,5^-2 = (5/2)^-2 = 4/25. Forms use the minus sign "−" while the echoed input keeps the
    // typed "-".
    QTest::newRow("power, fraction")
        << "TabSheet2" << power << QStringList {"Edit19=2,5", "Edit20=-2"} << ""
        << "SpeedButton3" << "Точно: 2,5^-2 = 4/25" << "Edit21" << "Точно: 4/25";
    QTest::newRow("power, half") << "TabSheet2" << power << QStringList {"Edit19=2", "Edit20=0,5"}
                                 << "" << "SpeedButton3" << "Точно: 2^0,5 = √2" << "Edit21"
                                 << "Точно: √2";
    // 3^1,5 = 3·3^0,5, written as 3√3.
    QTest::newRow("power, three halves")
        << "TabSheet2" << power << QStringList {"Edit19=3", "Edit20=1,5"} << ""
        << "SpeedButton3" << "Точно: 3^1,5 = 3√3" << "Edit21" << "Точно: 3√3";
    // The negative base is echoed in brackets, and the result uses the minus sign: (−2)³ = −8.
    QTest::newRow("power, negative base")
        << "TabSheet2" << power << QStringList {"Edit19=-2", "Edit20=3"} << ""
        << "SpeedButton3" << "Точно: (-2)^3 = −8" << "Edit21" << "Точно: −8";
    // 1,5E-3^2 would read as 1,5·10 to the power -3²: the base is bracketed.
    QTest::newRow("power, base with an exponent")
        << "TabSheet2" << power << QStringList {"Edit19=1,5E-3", "Edit20=2"} << ""
        << "SpeedButton3" << "Точно: (1,5E-3)^2 = 9/4000000" << "Edit21"
        << "Точно: 9/4000000";
    // The trigonometric page needs no arming box, and the function is picked through RadioGroup1
    // by its item text.
    QTest::newRow("sin 18") << "TabSheet7" << QStringList() << QStringList {"Edit15=18"} << "Sin"
                            << "SpeedButton13" << "Точно: sin 18° = (√5 − 1)/4" << "Edit16"
                            << "Точно: (√5 − 1)/4";
    QTest::newRow("cos 36") << "TabSheet7" << QStringList() << QStringList {"Edit15=36"} << "Cos"
                            << "SpeedButton13" << "Точно: cos 36° = (1 + √5)/4" << "Edit16"
                            << "Точно: (1 + √5)/4";
    QTest::newRow("tg 75") << "TabSheet7" << QStringList() << QStringList {"Edit15=75"} << "Tg"
                           << "SpeedButton13" << "Точно: tg 75° = 2 + √3" << "Edit16"
                           << "Точно: 2 + √3";
    QTest::newRow("ctg 30") << "TabSheet7" << QStringList() << QStringList {"Edit15=30"} << "Ctg"
                            << "SpeedButton13" << "Точно: ctg 30° = √3" << "Edit16"
                            << "Точно: √3";

    // Sides 2, 3, 4 give p = 9/2, so S² = 9/2 · 5/2 · 3/2 · 1/2 = 135/16 and S = √135/4 = 3√15/4.
    QTest::newRow("Heron's area, irrational") << "TabSheet6" << QStringList {"CheckBox6"}
                        << QStringList {"Edit10=2", "Edit11=3", "Edit12=4"} << ""
                        << "SpeedButton11" << "Точно: S3 = 3√15/4" << "Label114"
                        << "Точно: 3√15/4";
    // (2 + 3 + 4)/2 = 9/2. CheckBox9 arms this run instead of CheckBox6.
    QTest::newRow("half perimeter, a fraction") << "TabSheet6" << QStringList {"CheckBox9"}
                       << QStringList {"Edit10=2", "Edit11=3", "Edit12=4"} << ""
                       << "SpeedButton12" << "Точно: p = 9/2" << "Label7" << "Точно: 9/2";
    // An angle with no exact value.
    QTest::newRow("sin 1: none") << "TabSheet7" << QStringList() << QStringList {"Edit15=1"}
                                 << "Sin" << "SpeedButton13" << "" << "Edit16" << "";
}

void ExactValuesTest::runShowsTheTextbookForms()
{
    QFETCH(QString, page);
    QFETCH(QStringList, armingBoxes);
    QFETCH(QStringList, inputs);
    QFETCH(QString, function);
    QFETCH(QString, button);
    QFETCH(QString, line);
    QFETCH(QString, result);
    QFETCH(QString, form);
    compute(page, armingBoxes, inputs, function, button);
    // A successful row records no message of any kind, so a stray warning also fails it.
    QCOMPARE(m_window.recorder->messages.size(), 0);
    // The line is checked twice: as the label's visible text and as its accessible description.
    QCOMPARE(exactLabel()->text(), line);
    QCOMPARE(exactLabel()->accessibleDescription(), line);
    QCOMPARE(exactFormOf(m_window.control(result)), form);
}

void ExactValuesTest::failedRunEmptiesTheLine_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("discriminantForm"); // of what Label5 shows then
    QTest::addColumn<QString>("sentence");

    // An empty c stops the run with kEmptyText. Label5 keeps the form 1 left by the earlier
    // successful run, and the line is emptied.
    QTest::newRow("unreadable coefficient")
        << QStringList {"Edit1=1", "Edit2=-3", "Edit3="} << reported::kEmptyText
        << "Точно: 1" << "";
    // D is written (4), then the roots divide by 2a = 0.
    const QString notQuadratic = QStringLiteral("a = 0: уравнение не квадратное");
    // With a = 0, b = −2 and c = 1, D = 4 − 0 = 4 is written to Label5 before the roots fail.
    // Label5's form is then 4 with the sentence, and the line is the sentence alone.
    QTest::newRow("a = 0: D written, the roots fail")
        << QStringList {"Edit1=0", "Edit2=-2", "Edit3=1"} << reported::kDivision
        << "Точно: 4\n" + notQuadratic << notQuadratic;
}

void ExactValuesTest::failedRunEmptiesTheLine()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, error);
    QFETCH(QString, discriminantForm);
    QFETCH(QString, sentence);
    // A successful run first puts a line and forms in place, so the failing run below has
    // something to remove. CheckBox2 stays ticked, so the second compute passes no arming boxes.
    compute("TabSheet1", {"CheckBox2"}, {"Edit1=1", "Edit2=-3", "Edit3=2"}, "", "SpeedButton2");
    QCOMPARE(exactLabel()->text(), QStringLiteral("Точно: D = 1; x1 = 2; x2 = 1"));

    // The line goes; what the numbers say, where they say anything, stays.
    compute("TabSheet1", {}, inputs, "", "SpeedButton2");
    // Exactly one error is expected, the row's own.
    QCOMPARE(m_window.recorder->texts(MessageKind::Error), QStringList {error});
    QCOMPARE(exactLabel()->text(), sentence);
    QCOMPARE(exactLabel()->accessibleDescription(), sentence);
    QCOMPARE(exactFormOf(m_window.control("Label5")), discriminantForm);
}

void ExactValuesTest::numbersThatMakeNoFigureAreSaid_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("armingBoxes");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("button");
    // An empty error means the run reports no error at all, only the sentence.
    QTest::addColumn<QString>("error"); // the run's own, which stays as it is
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("result"); // a result of the run, and its description
    QTest::addColumn<QString>("description");

    const QStringList rightTriangle = {QStringLiteral("CheckBox4")};
    // The result still shows a computed value, so its description is that value's form followed by
    // the sentence.
    QTest::newRow("a negative leg")
        << "TabSheet4" << rightTriangle << QStringList {"Edit4=-3", "Edit5=4"} << ""
        << "SpeedButton4" << "" << "Длина должна быть больше нуля: a = -3" << "Label38"
        << "Точно: −6\nДлина должна быть больше нуля: a = -3";
    QTest::newRow("a height of 0") << "TabSheet5" << QStringList {"CheckBox1"}
                                   << QStringList {"Edit7=3", "Edit8=5", "Edit9=0"} << ""
                                   << "SpeedButton8" << "" << "Длина должна быть больше нуля: h = 0"
                                   << "Label83" << "Точно: 0\nДлина должна быть больше нуля: h = 0";
    const QStringList heron = {QStringLiteral("CheckBox6")};
    // 1 + 2 < 5, so no triangle exists. The run reports kInvalid, and Label114's description is
    // the sentence with no value before it.
    QTest::newRow("no such triangle: the run's error and why")
        << "TabSheet6" << heron << QStringList {"Edit10=1", "Edit11=2", "Edit12=5"} << ""
        << "SpeedButton11" << reported::kInvalid
        << "Треугольника со сторонами 1, 2 и 5 не существует: 1 + 2 < 5" << "Label114"
        << "Треугольника со сторонами 1, 2 и 5 не существует: 1 + 2 < 5";
    // Here the sides also break the triangle inequality, but only the negative-length sentence is
    // expected.
    QTest::newRow("a length comes before the triangle")
        << "TabSheet6" << heron << QStringList {"Edit10=-1", "Edit11=2", "Edit12=5"} << ""
        << "SpeedButton11" << reported::kInvalid << "Длина должна быть больше нуля: a = -1"
        << "Label114" << "Длина должна быть больше нуля: a = -1";
    // 1 + 2 = 3 is degenerate without an error. The half perimeter (1 + 2 + 3)/2 = 3 still carries
    // its form before the sentence.
    QTest::newRow("a degenerate triangle")
        << "TabSheet6" << QStringList {"CheckBox9"}
        << QStringList {"Edit10=1", "Edit11=2", "Edit12=3"} << "" << "SpeedButton12" << ""
        << "Треугольник со сторонами 1, 2 и 3 вырожден: 1 + 2 = 3" << "Label7"
        << "Точно: 3\nТреугольник со сторонами 1, 2 и 3 вырожден: 1 + 2 = 3";
    QTest::newRow("an angle of 200°")
        << "TabSheet6" << QStringList {"CheckBox7"}
        << QStringList {"Edit10=3", "Edit11=4", "Edit14=200"} << "" << "SpeedButton10" << ""
        << "Угол треугольника должен быть больше 0° и меньше 180°: C = 200°" << "Label115"
        << "Угол треугольника должен быть больше 0° и меньше 180°: C = 200°";
    // For a 3-4-5 right triangle R is half the hypotenuse, 5/2 = 2,5, which contradicts the typed
    // 3.
    QTest::newRow("a circumradius the sides contradict")
        << "TabSheet6" << heron << QStringList {"Edit10=3", "Edit11=4", "Edit12=5", "Edit22=3"}
        << "" << "SpeedButton15" << "" << "Стороны 3, 4 и 5 дают R = 2,5, а введено R = 3"
        << "Label127" << "Точно: 5\nСтороны 3, 4 и 5 дают R = 2,5, а введено R = 3";
    // For 3-4-5 the inradius is (3 + 4 − 5)/2 = 1, which contradicts the typed 2.
    QTest::newRow("an inradius the sides contradict")
        << "TabSheet6" << heron << QStringList {"Edit10=3", "Edit11=4", "Edit12=5", "Edit23=2"}
        << "" << "SpeedButton16" << "" << "Стороны 3, 4 и 5 дают r = 1, а введено r = 2"
        << "Label130" << "Точно: 12\nСтороны 3, 4 и 5 дают r = 1, а введено r = 2";
    QTest::newRow("a base area below 0")
        << "TabSheet10" << QStringList() << QStringList {"Edit27=-2", "Edit28=3"} << ""
        << "SpeedButton19" << "" << "Площадь основания должна быть больше нуля: S = -2"
        << "Label167" << "Точно: −2\nПлощадь основания должна быть больше нуля: S = -2";
    // With R = 3 and r = 5 the ring gives π(9 − 25) = −16π. The value stays in the form and the
    // sentence says why.
    QTest::newRow("an inner radius past the outer")
        << "TabSheet9" << QStringList() << QStringList {"Edit25=3", "Edit26=5"} << ""
        << "SpeedButton18" << "" << "Внутренний радиус больше внешнего: r = 5, R = 3"
        << "Label156" << "Точно: −16π\nВнутренний радиус больше внешнего: r = 5, R = 3";
    QTest::newRow("a ring of no width")
        << "TabSheet9" << QStringList() << QStringList {"Edit25=3", "Edit26=3"} << ""
        << "SpeedButton18" << "" << "Кольцо вырождено: r = R = 3" << "Label156"
        << "Точно: 0\nКольцо вырождено: r = R = 3";
    // The radii 1 and 3 differ by 2, more than the slant of 1.
    QTest::newRow("a slant too short")
        << "TabSheet10" << QStringList() << QStringList {"Edit34=1", "Edit31=1", "Edit32=3"}
        << "" << "SpeedButton22" << "" << "Образующая короче разности радиусов: a = 1, R − r = 2"
        << "Label190" << "Точно: 4π\nОбразующая короче разности радиусов: a = 1, R − r = 2";
    // At a pole the run fails; its result box keeps what it showed and says why.
    const auto pole = [](const char *function, const char *angle, const char *sentence) {
        // The row name is built from both arguments, such as "Tg 90". The angle is appended to
        // "Edit15=", and each pole row expects kDivision with the sentence as both the line and
        // Edit16's description.
        QTest::addRow("%s %s", function, angle)
            << "TabSheet7" << QStringList() << QStringList {QStringLiteral("Edit15=") + angle}
            << function << "SpeedButton13" << reported::kDivision << sentence << "Edit16"
            << sentence;
    };
    // Tangent fails where cos = 0 (90°, 270°, −90°), and cotangent where sin = 0 (0°, 180°, 360°).
    pole("Tg", "90", "tg 90° не существует: cos 90° = 0");
    pole("Tg", "270", "tg 270° не существует: cos 270° = 0");
    pole("Tg", "-90", "tg -90° не существует: cos -90° = 0");
    pole("Ctg", "0", "ctg 0° не существует: sin 0° = 0");
    pole("Ctg", "180", "ctg 180° не существует: sin 180° = 0");
    pole("Ctg", "360", "ctg 360° не существует: sin 360° = 0");
}

// The status line says what the numbers say in place of the exact line, and
// each result of the run carries it in its description, also when the run
// fails and the result keeps what it showed. The results and
// the run's own errors stay as they are.
void ExactValuesTest::numbersThatMakeNoFigureAreSaid()
{
    QFETCH(QString, page);
    QFETCH(QStringList, armingBoxes);
    QFETCH(QStringList, inputs);
    QFETCH(QString, function);
    QFETCH(QString, button);
    QFETCH(QString, error);
    QFETCH(QString, sentence);
    QFETCH(QString, result);
    QFETCH(QString, description);
    compute(page, armingBoxes, inputs, function, button);
    QCOMPARE(m_window.recorder->texts(MessageKind::Error),
             error.isEmpty() ? QStringList() : QStringList {error});
    QCOMPARE(exactLabel()->text(), sentence);
    QCOMPARE(exactLabel()->accessibleDescription(), sentence);
    // An empty result column skips the form check.
    if (!result.isEmpty())
        QCOMPARE(exactFormOf(m_window.control(result)), description);
}

void ExactValuesTest::formGoesWhenItsResultIsEmptiedOrReplaced()
{
    // A negative D empties the root lines, and their forms go with them.
    compute("TabSheet1", {"CheckBox2"}, {"Edit1=2", "Edit2=-3", "Edit3=-1"}, "", "SpeedButton2");
    // 2x² − 3x − 1 gives D = 9 + 8 = 17 and roots (3 ± √17)/4.
    QCOMPARE(exactFormOf(m_window.control("Label21")), QStringLiteral("Точно: (3 − √17)/4"));
    // CheckBox2 is still ticked, so no arming box is passed. The inputs are the same D = −3 case
    // as the no-roots row.
    compute("TabSheet1", {}, {"Edit1=1", "Edit2=1", "Edit3=1"}, "", "SpeedButton2");
    for (const char *root : {"Label20", "Label21"}) {
        QCOMPARE(m_window.text(root), QString());
        QCOMPARE(exactFormOf(m_window.control(root)), QString());
    }
    // Label5 still shows D, so its form survives with the no-roots sentence.
    QCOMPARE(exactFormOf(m_window.control("Label5")), "Точно: −3\n" + kNoRealRoots);

    // A result without a form replaces one with a form.
    compute("TabSheet7", {}, {"Edit15=30"}, "Ctg", "SpeedButton13");
    QCOMPARE(exactFormOf(m_window.control("Edit16")), QStringLiteral("Точно: √3"));
    // ctg 1° has no exact form, so Edit16's earlier √3 form and the status line must both be
    // cleared.
    compute("TabSheet7", {}, {"Edit15=1"}, "Ctg", "SpeedButton13");
    QCOMPARE(exactFormOf(m_window.control("Edit16")), QString());
    QCOMPARE(exactLabel()->text(), QString());

    // The result box is open to typing: what the user types has no form.
    compute("TabSheet7", {}, {"Edit15=30"}, "Ctg", "SpeedButton13");
    auto *result = m_window.control<QLineEdit>("Edit16");
    result->setFocus();
    // One Backspace changes the edit's text by hand, and that must drop the form the run attached.
    QTest::keyClick(result, Qt::Key_Backspace);
    QCOMPARE(exactFormOf(result), QString());
}

void ExactValuesTest::refreshEmptiesTheLineAndTheBoxesForms()
{
    // The quadratic runs first so that Label5 holds a form for the refresh to leave alone.
    compute("TabSheet1", {"CheckBox2"}, {"Edit1=1", "Edit2=-3", "Edit3=2"}, "", "SpeedButton2");
    compute("TabSheet2", {"CheckBox3"}, {"Edit19=2", "Edit20=10"}, "", "SpeedButton3");
    QCOMPARE(exactLabel()->text(), QStringLiteral("Точно: 2^10 = 1024"));

    // Triggering N3 empties the status line and the power's box Edit21 together with its form.
    m_window.form->N3->trigger();
    QCOMPARE(exactLabel()->text(), QString());
    QCOMPARE(m_window.text("Edit21"), QString());
    QCOMPARE(exactFormOf(m_window.control("Edit21")), QString());
    // The lines are forgotten; the result labels keep their texts, and so
    // their forms.
    m_window.showPage("TabSheet1");
    QCOMPARE(exactLabel()->text(), QString());
    QCOMPARE(exactFormOf(m_window.control("Label5")), QStringLiteral("Точно: 1"));
}

void ExactValuesTest::eachPageShowsItsOwnLastLine()
{
    compute("TabSheet1", {"CheckBox2"}, {"Edit1=1", "Edit2=-3", "Edit3=2"}, "", "SpeedButton2");
    // A circle of radius 2,5 gives S = 6,25π = 25π/4 and L = 2π·2,5 = 5π.
    compute("TabSheet9", {}, {"Edit24=2,5"}, "", "SpeedButton17");
    QCOMPARE(exactLabel()->text(), QStringLiteral("Точно: S = 25π/4; L = 5π"));
    // The ring with R = 3 and r = 2 gives π(9 − 4) = 5π. It replaces the circle's line, so each
    // page keeps only its last line.
    compute("TabSheet9", {}, {"Edit25=3", "Edit26=2"}, "", "SpeedButton18");
    QCOMPARE(exactLabel()->text(), QStringLiteral("Точно: S = 5π"));

    // Pages without a run show an empty line, and coming back to a page brings its stored line
    // back.
    const std::pair<const char *, QString> visits[] = {
        {"TabSheet1", QStringLiteral("Точно: D = 1; x1 = 2; x2 = 1")},
        {"TabSheet2", QString()},
        {"TabSheet9", QStringLiteral("Точно: S = 5π")},
        {"TabSheet10", QString()},
        {"TabSheet1", QStringLiteral("Точно: D = 1; x1 = 2; x2 = 1")},
        // The planimetry tab brings its sub-page in front back with it.
        {"TabSheet9", QStringLiteral("Точно: S = 5π")},
        {"TabSheet8", QString()},
        {"TabSheet3", QStringLiteral("Точно: S = 5π")},
    };
    for (const auto &[page, line] : visits) {
        // TabSheet3 is reached by switching PageControl1 directly rather than through showPage,
        // and it is expected to show the ring's line from TabSheet9.
        if (QString::fromLatin1(page) == QLatin1String("TabSheet3"))
            m_window.form->PageControl1->setCurrentWidget(m_window.control(QStringLiteral("TabSheet3")));
        else
            m_window.showPage(page);
        // The page name is the failure message, so a failing visit says which one.
        QVERIFY2(exactLabel()->text() == line, page);
    }
}

void ExactValuesTest::nestedRunsKeepTheirOwnForms()
{
    compute("TabSheet2", {"CheckBox3"}, {"Edit19=2", "Edit20=10"}, "", "SpeedButton3");
    // The equation's boxes are filled without a click. The line stays empty because TabSheet1 has
    // no run yet.
    compute("TabSheet1", {"CheckBox2"}, {"Edit1=2", "Edit2=-3", "Edit3=-1"}, "", "");
    QCOMPARE(exactLabel()->text(), QString());
    // The power is computed again while the equation's indicator runs, before
    // the equation's handler has written anything.
    QStringList discriminantDuringThePower;
    // A zero-delay timer fires only once the event loop runs, here during the SpeedButton2 click.
    // The lambda then reruns the power and records what Label5 shows at that moment.
    QTimer::singleShot(0, m_window.form.get(), [this, &discriminantDuringThePower] {
        m_window.control<QAction>(QStringLiteral("StepenAct"))->trigger();
        discriminantDuringThePower << m_window.text("Label5");
    });
    m_window.click("SpeedButton2");
    // Label5 was still empty when the power ran, so the equation had written nothing yet.
    QCOMPARE(discriminantDuringThePower, QStringList {QString()});
    // 2x² − 3x − 1 gives D = 17. The equation's line is the one shown afterwards, and the power
    // page still shows its own 2^10 line.
    QCOMPARE(exactLabel()->text(),
             QStringLiteral("Точно: D = 17; x1 = (3 + √17)/4; x2 = (3 − √17)/4"));
    m_window.showPage("TabSheet2");
    QCOMPARE(exactLabel()->text(), QStringLiteral("Точно: 2^10 = 1024"));
}

NUMERILO_GUI_TEST_MAIN(ExactValuesTest)
#include "tst_exactvalues.moc"

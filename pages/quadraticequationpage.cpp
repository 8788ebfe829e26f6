#include "pages/quadraticequationpage.h"

#include "exact/exact.h"
#include "formulas/quadratic.h"
#include "widgets/numberboxes.h"
#include "widgets/pagecontrols.h"
#include "widgets/pagepictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

namespace {

const FormulaPicture kEquationPicture = {"quadratic-equation", {115, 24}, {115, 24},
                                         "Уравнение: a икс квадрат плюс b икс плюс c равно нулю",
                                         "a x^2 + b x + c = 0"};
const FormulaPicture kDiscriminantPicture = {"quadratic-discriminant", {93, 24}, {93, 24},
                                             "Дискриминант: D равно b квадрат минус 4 a c"};
const FormulaPicture kRoot1Picture = {
    "quadratic-root1", {105, 45}, {105, 45},
    "Первый корень: x1 равно минус b плюс корень из D, делённое на 2 a",
    R"(x_1 = \frac{-b + \sqrt{D}}{2a})"};
const FormulaPicture kRoot2Picture = {
    "quadratic-root2", {108, 47}, {108, 47},
    "Второй корень: x2 равно минус b минус корень из D, делённое на 2 a",
    R"(x_2 = \frac{-b - \sqrt{D}}{2a})"};

void solve(CalculationRun &run)
{
    const double a = run.number(0);
    const double b = run.number(1);
    const double c = run.number(2);
    const double d = Discriminant(a, b, c);
    const exact::Exact exactD = exact::Discriminant(run.exact(0), run.exact(1), run.exact(2));
    // D keeps its form when the roots then fail (a = 0): D stays written.
    if (d < 0.0) {
        run.show(0, {.value = formatted(d), .exact = exactD, .number = d,
                     .text = QStringLiteral("D = ") + formatted(d)
                         + QStringLiteral("       Меньше ноля"),
                     .note = QStringLiteral("Меньше ноля")});
    } else {
        run.show(0, {.value = formatted(d), .exact = exactD, .number = d});
    }
    // Roots left from an earlier equation would pass for roots of this D when
    // it is negative or its roots fail.
    run.empty(1);
    run.empty(2);
    if (d < 0.0)
        return;
    const QuadraticRoots roots = RealRoots(a, b, c, d);
    const exact::QuadraticRoots exactRoots
        = exact::RealRoots(run.exact(0), run.exact(1), run.exact(2), exactD);
    const QStringList typedWithRoot = {run.typed(0), run.typed(1), formatted(roots.rootOfD)};
    run.show(1, {.value = formatted(roots.x1), .exact = exactRoots.x1, .number = roots.x1,
                 .text = filledIn(QStringLiteral("x1=(-%2+%3)/2*%1=%r"), typedWithRoot,
                                  formatted(roots.x1))});
    run.show(2, {.value = formatted(roots.x2), .exact = exactRoots.x2, .number = roots.x2,
                 .text = filledIn(QStringLiteral("x2=(-%2-%3)/2*%1=%r"), typedWithRoot,
                                  formatted(roots.x2))});
}

// The parabola over its roots as the run gave them; none where D < 0.
figure::Sketch sketchParabola(const QList<figure::Number> &inputs, const RunRecord &record,
                              QChar decimalSeparator)
{
    const auto root = [&record](int result) -> std::optional<double> {
        const RunRecord::Result &shown = record.results.at(result);
        return shown.counted ? std::optional(shown.number) : std::nullopt;
    };
    return unlessFailed(
        figure::parabola(inputs[0], inputs[1], inputs[2], root(1), root(2), decimalSeparator),
        record);
}

const Calculation kEquation = {
    .action = "UravnenAct",
    .category = "Uravneniye",
    .button = "SpeedButton2",
    .name = "Корни квадратного уравнения",
    .inputs = {{"Edit1", "a"}, {"Edit2", "b"}, {"Edit3", "c"}},
    .results = {{"Label5", "D", "Дискриминант", "D=%2*%2-4*%1*%3=%r"},
                {"Label20", "x_1", "Первый корень"},
                {"Label21", "x_2", "Второй корень"}},
    .formulas = {{"D = b^2 - 4ac", R"(D = %2^2 - 4 \cdot %1 \cdot %3)", {0},
                  {&kEquationPicture, &kDiscriminantPicture}},
                 {R"(x = \frac{-b \pm \sqrt{D}}{2a})", R"(x = \frac{-%2 \pm \sqrt{D}}{2 \cdot %1})",
                  {1, 2}, {&kRoot1Picture, &kRoot2Picture}}},
    .steps = solve,
    .sketch = sketchParabola,
};

} // namespace

QuadraticEquationPage::QuadraticEquationPage(QWidget *parent) : Page(parent)
{
    QWidget *page = this;
    CheckBox2 = addCheckBox(page, "CheckBox2", {24, 32, 17, 17},
                            QStringLiteral("Включить ввод: квадратное уравнение"));
    Image13 = addPicture(page, "Image13", kEquationPicture, {40, 32, 115, 24});
    Label1 = addLabel(page, "Label1", QString(), {240, 8}, LabelColour::Blue);
    QFont headingFont = Label1->font();
    headingFont.setPixelSize(13);
    Label1->setFont(headingFont);
    setCaption(Label1, QStringLiteral("Квадратное уравнение"));
    Label123 = addLabel(page, "Label123", QStringLiteral("a ="), {208, 40});
    Edit1 = addEditBox(page, "Edit1", {232, 37, 33, 21}, QStringLiteral("Коэффициент a"));
    Label124 = addLabel(page, "Label124", QStringLiteral("b = "), {304, 40});
    Edit2 = addEditBox(page, "Edit2", {328, 37, 33, 21}, QStringLiteral("Коэффициент b"));
    Label125 = addLabel(page, "Label125", QStringLiteral("c = "), {392, 40});
    Edit3 = addEditBox(page, "Edit3", {416, 37, 33, 21}, QStringLiteral("Коэффициент c"));
    Label22
        = addLabel(page, "Label22", QStringLiteral("Дискриминант"), {264, 64}, LabelColour::Blue);
    Image14 = addPicture(page, "Image14", kDiscriminantPicture, {16, 72, 93, 24});
    Label5 = addResultLabel(page, "Label5", {22, 104});
    Label2 = addLabel(page, "Label2", QStringLiteral("Корни уравнения"), {256, 128},
                      LabelColour::Blue);
    Image15 = addPicture(page, "Image15", kRoot1Picture, {8, 152, 105, 45});
    Label20 = addResultLabel(page, "Label20", {142, 168});
    Image16 = addPicture(page, "Image16", kRoot2Picture, {8, 208, 108, 47});
    Label21 = addResultLabel(page, "Label21", {128, 224});
    SpeedButton2 = addButton(page, "SpeedButton2", QStringLiteral("Вычислить"), {264, 312, 105, 33},
                             QStringLiteral("Решить квадратное уравнение"));

    for (QLineEdit *box : {Edit1, Edit2, Edit3})
        box->setEnabled(false);
    SpeedButton2->setEnabled(false);
    // From c back to a, then the check box.
    setTabOrderChain({Edit3, Edit2, Edit1, CheckBox2});

    computeOnEnter({Edit1, Edit2, Edit3}, {&kEquation});

    connect(CheckBox2, &QCheckBox::toggled, this, &QuadraticEquationPage::CheckBox2Click);
}

PageWiring QuadraticEquationPage::wiring()
{
    return {
        .actions = {
            {&kEquation, std::bind_front(&QuadraticEquationPage::UravnenActExecute, this)},
        },
        .inputs = {
            {Edit1, EntryVariant::Decimal},
            {Edit2, EntryVariant::Decimal},
            {Edit3, EntryVariant::Decimal},
        },
        .refreshed = {Edit1, Edit2, Edit3},
    };
}

void QuadraticEquationPage::CheckBox2Click()
{
    applyArming(CheckBox2->isChecked(), {SpeedButton2}, {Label123, Label124, Label125},
                {Edit1, Edit2, Edit3});
}

void QuadraticEquationPage::UravnenActExecute() { run(kEquation); }

} // namespace numerilo

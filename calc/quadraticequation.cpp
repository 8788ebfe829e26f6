/*
 * Solves a x^2 + b x + c = 0 for the quadratic-equation page. solve() always shows the
 * discriminant as result 0. It then clears the two root results and fills them only when D is not
 * negative. Each shown value carries its decimal and its exact form, computed side by side. The
 * parabola sketch reads D and the roots back from the run's record, so it sees what solve() left
 * shown.
 */
#include "calc/catalogue.h"

#include "exact/exact.h"
#include "formulas/quadratic.h"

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
    const ShownDecimal shownD = run.format(d);
    // D keeps its form when the roots then fail (a = 0): D stays written.
    if (d < 0.0) {
        // For D < 0 the shown text and the note both add Меньше ноля, while D keeps its exact
        // form.
        run.show(0, {.decimal = shownD, .exact = exactD, .number = d,
                     .text = QStringLiteral("D = ") + shownD.text
                         + QStringLiteral("       Меньше ноля"),
                     .note = QStringLiteral("Меньше ноля")});
    } else {
        run.show(0, {.decimal = shownD, .exact = exactD, .number = d});
    }
    // Roots left from an earlier equation would pass for roots of this D when
    // it is negative or its roots fail.
    run.empty(1);
    run.empty(2);
    // Leaving the roots empty also keeps the root formula and its pictures out of a finished run's
    // written solution. A formula is listed there only when one of its results is non-empty.
    if (d < 0.0)
        return;
    const QuadraticRoots roots = RealRoots(a, b, c, d);
    const exact::QuadraticRoots exactRoots
        = exact::RealRoots(run.exact(0), run.exact(1), run.exact(2), exactD);
    const ShownDecimal x1 = run.format(roots.x1);
    const ShownDecimal x2 = run.format(roots.x2);
    // %1 and %2 are a and b as typed, and %3 is the shown root of D. Typed a = 1, b = 3, c = 2
    // give D = 1, and the first text begins x1=(-3+1)/2*1=.
    const QStringList typedWithRoot = {run.typed(0), run.typed(1), run.format(roots.rootOfD).text};
    run.show(1, {.decimal = x1, .exact = exactRoots.x1, .number = roots.x1,
                 .text = filledIn(QStringLiteral("x1=(-%2+%3)/2*%1=%r"), typedWithRoot, x1.text)});
    run.show(2, {.decimal = x2, .exact = exactRoots.x2, .number = roots.x2,
                 .text = filledIn(QStringLiteral("x2=(-%2-%3)/2*%1=%r"), typedWithRoot, x2.text)});
}

// The parabola over D and its roots as the run gave them.
figure::Sketch sketchParabola(const RunRecord &record)
{
    // Result 0 is D, present even when the roots are empty. The roots reach the figure through
    // decimalResult along with the record's separator.
    const RunRecord::Result &d = record.results.at(0);
    return unlessFailed(figure::parabola(record.number(0), record.number(1), record.number(2),
                                         {d.value, d.number, d.exact}, decimalResult(record, 1),
                                         decimalResult(record, 2), record.separator),
                        record);
}

// In the D pattern, %1, %2 and %3 are a, b and c as typed: 1, 3, 2 give D=3*3-4*1*2=1. The {1, 2}
// of the root formula ties it to both roots, so it counts as run when either root is shown.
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

const PageDeclaration &quadraticEquationPage()
{
    static const PageDeclaration page = {"TabSheet1", "Квадратное уравнение",
                                         "Квадратное уравнение", {&kEquation}};
    return page;
}

} // namespace numerilo

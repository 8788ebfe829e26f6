#include "calc/catalogue.h"
#include "calc/schoolnotation.h"

#include "exact/exact.h"
#include "formulas/power.h"

namespace numerilo {

namespace {
// The power as typed, "2^10"; a signed base or one with an exponent in
// parentheses, "(-2)^3", "(1,5E-3)^2", as -2^3 would be read as the
// negative of 2^3.
QString powerName(const QString &base, const QString &exponent)
{
    const QString typedBase = base.trimmed();
    const QString shownBase = bracketedAsOperand(typedBase) ? u'(' + typedBase + u')' : typedBase;
    return shownBase + u'^' + exponent.trimmed();
}

void raise(CalculationRun &run)
{
    const double base = run.number(0);
    const double exponent = run.number(1);
    const double power = PowerOf(base, exponent);
    run.show(0, {.decimal = run.format(power), .exact = exact::PowerOf(run.exact(0), run.exact(1)),
                 .number = power, .exactName = powerName(run.typed(0), run.typed(1))});
}

// The power's name in the solution shows the typed numbers.
const Calculation kPower = {
    .action = "StepenAct",
    .category = "Stepen",
    .button = "SpeedButton3",
    .name = "Степень числа",
    .inputs = {{"Edit19", "A"}, {"Edit20", "n"}},
    .results = {{"Edit21", "%1^{%2}", "A в степени n"}},
    .formulas = {{"A^n", nullptr, {0}, {}}},
    .steps = raise,
    // The result row appears for good, even when the run then fails.
    .revealed = {"Label33", "Label122", "Edit21"},
};

} // namespace

const PageDeclaration &powerPage()
{
    static const PageDeclaration page = {"TabSheet2", "Возведение в степень",
                                         "Возведение числа в степень", {&kPower}};
    return page;
}

} // namespace numerilo

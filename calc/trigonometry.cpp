#include "calc/catalogue.h"

#include "exact/exact.h"
#include "formulas/trigonometry.h"

namespace numerilo {

namespace {
// As a textbook names the value: "sin 15°", "tg 75°".
QString trigName(TrigFunction function, std::int32_t degrees)
{
    constexpr const char *kNames[] = {"sin", "cos", "tg", "ctg"};
    return QString::fromLatin1(kNames[int(function)]) + u' ' + QString::number(degrees) + u'°';
}

void evaluate(CalculationRun &run)
{
    const int chosen = run.choice(0);
    if (chosen >= 0 && chosen <= int(TrigFunction::Cotangent)) {
        const auto function = TrigFunction(chosen);
        const std::int32_t degrees = run.wholeNumber(1);
        const long double value = TrigValue(function, degrees);
        run.show(0, {.decimal = shownFixed4(value), .exact = exact::TrigValue(function, degrees),
                     .number = double(value), .exactName = trigName(function, degrees)});
    }
    // Reached with an empty angle only when no function is chosen: with one,
    // reading the angle has already failed.
    if (run.typed(1).isEmpty())
        run.message(0, QStringLiteral("Введите число в верхнее окно!"));
}

// The angle on the unit circle, for the function chosen, with the value as
// the run gave it; at a pole, where the run fails, without it.
figure::Sketch sketchUnitCircle(const RunRecord &record)
{
    return figure::unitCircle(TrigFunction(int(record.inputs[0].value)),
                              std::int32_t(record.inputs[1].value), decimalResult(record, 0));
}

// The value's name in the solution shows the function and the angle.
const Calculation kValue = {
    .action = "SinCosTgCtgAct",
    .category = "SCTCt",
    .button = "SpeedButton13",
    .name = "Значение тригонометрической функции",
    .inputs = {{"RadioGroup1", "f", Reading::Choice, {"Sin", "Cos", "Tg", "Ctg"}},
               {"Edit15", R"(\alpha)", Reading::WholeNumber, {}, true}},
    .results = {{"Edit16", R"(%1\,%2^\circ)", "Значение функции угла"}},
    .formulas = {{nullptr, nullptr, {0}, {}}},
    .steps = evaluate,
    .sketch = sketchUnitCircle,
};

} // namespace

const PageDeclaration &trigonometryPage()
{
    static const PageDeclaration page = {"TabSheet7", "Cos, Sin,...",
                                         "Планиметрия/Вычисление cos, sin, tg, ctg", {&kValue}};
    return page;
}

} // namespace numerilo

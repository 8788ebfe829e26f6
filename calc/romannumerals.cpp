#include "calc/catalogue.h"

#include "formulas/roman.h"

namespace numerilo {

namespace {
// Beyond this the numeral, one "M" per thousand, grows past 30000 characters:
// a line edit slows to a crawl on millions of them and by default cuts its
// text at 32767, so larger numbers are refused rather than shown cut or slow.
constexpr std::int32_t kLargestConvertible = 30'000'000;

void convert(CalculationRun &run)
{
    if (run.typed(0).isEmpty())
        return run.refuse(QStringLiteral("Не введено значение"));
    const std::int32_t number = run.wholeNumber(0);
    if (number > kLargestConvertible) {
        return run.refuse(QStringLiteral("Слишком большое число: римскими цифрами записываются "
                                         "числа не больше %1")
                              .arg(kLargestConvertible));
    }
    // A numeral has no exact form, but it is the run's result.
    run.show(0, {.decimal = {ArabToRoman(number), {}}});
}

// The numeral's name in the solution is the number typed.
const Calculation kNumeral = {
    .action = "ArabVRimAct",
    .category = "Arab",
    .button = "SpeedButton14",
    .name = "Число римскими цифрами",
    .inputs = {{"Edit17", "N", Reading::WholeNumber}},
    .results = {{"Edit18", "%1", "Число римскими цифрами"}},
    .formulas = {{nullptr, nullptr, {0}, {}}},
    .steps = convert,
};

} // namespace

const PageDeclaration &romanNumeralsPage()
{
    static const PageDeclaration page = {"TabSheet8", "Преобразование",
                                         "Преобразование арабских цифр в римские", {&kNumeral}};
    return page;
}

} // namespace numerilo

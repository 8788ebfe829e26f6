#include "pages/romannumeralspage.h"

#include "formulas/roman.h"
#include "widgets/pagecontrols.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    run.show(0, {.value = ArabToRoman(number)});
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

RomanNumeralsPage::RomanNumeralsPage(QWidget *parent) : Page(parent)
{
    QWidget *page = this;
    Label119 = addLabel(page, "Label119", QStringLiteral("Арабские в римские цифры"), {240, 72},
                        LabelColour::Blue);
    Edit17 = addEditBox(page, "Edit17", {240, 128, 161, 21},
                        QStringLiteral("Число арабскими цифрами"));
    Edit18 = addResultBox(page, "Edit18", {240, 160, 161, 21});
    setBoxColour(Edit18, QPalette::Midlight);
    SpeedButton14
        = addButton(page, "SpeedButton14", QStringLiteral("Вычислить"), {240, 192, 161, 25},
                    QStringLiteral("Перевести число в римские цифры"));
    setTabOrderChain({Edit17, Edit18});
    computeOnEnter({Edit17}, {&kNumeral});
}

PageWiring RomanNumeralsPage::wiring()
{
    return {
        .actions = {
            {&kNumeral, std::bind_front(&RomanNumeralsPage::ArabVRimActExecute, this)},
        },
        .inputs = {{Edit17, EntryVariant::WholeNumber}},
        .refreshed = {Edit17, Edit18},
    };
}

void RomanNumeralsPage::ArabVRimActExecute() { run(kNumeral); }

} // namespace numerilo

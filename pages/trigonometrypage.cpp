#include "pages/trigonometrypage.h"

#include "core/resultformatting.h"
#include "exact/exact.h"
#include "formulas/trigonometry.h"
#include "widgets/pagecontrols.h"
#include "widgets/radiogroup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
        run.show(0, {.value = formatFixed4(value), .exact = exact::TrigValue(function, degrees),
                     .number = double(value), .exactName = trigName(function, degrees)});
    }
    // Reached with an empty angle only when no function is chosen: with one,
    // reading the angle has already failed.
    if (run.typed(1).isEmpty())
        run.message(0, QStringLiteral("Введите число в верхнее окно!"));
}

// The angle on the unit circle, for the function chosen; at a pole, where
// the run fails, without the point on the line of tangents.
figure::Sketch sketchUnitCircle(const QList<figure::Number> &inputs, const RunRecord &,
                                QChar decimalSeparator)
{
    return figure::unitCircle(TrigFunction(int(inputs[0].value)), std::int32_t(inputs[1].value),
                              decimalSeparator);
}

// The value's name in the solution shows the function and the angle.
const Calculation kValue = {
    .action = "SinCosTgCtgAct",
    .category = "SCTCt",
    .button = "SpeedButton13",
    .name = "Значение тригонометрической функции",
    .inputs = {{"RadioGroup1", "f", Reading::Choice}, {"Edit15", R"(\alpha)", Reading::WholeNumber}},
    .results = {{"Edit16", R"(%1\,%2^\circ)", "Значение функции угла"}},
    .formulas = {{nullptr, nullptr, {0}, {}}},
    .steps = evaluate,
    .sketch = sketchUnitCircle,
};

} // namespace

TrigonometryPage::TrigonometryPage(QWidget *parent) : Page(parent)
{
    QWidget *page = this;
    Label117 = addLabel(page, "Label117", QStringLiteral("Введите угол в градусах"), {144, 56});
    Edit15 = addEditBox(page, "Edit15", {144, 72, 129, 21}, QStringLiteral("Угол в градусах"));
    Label118 = addLabel(page, "Label118", QStringLiteral("Результат:"), {80, 112});
    Edit16 = addResultBox(page, "Edit16", {144, 104, 177, 21});
    // The scroll-bar grey of the desktop; Qt's palette names it Mid.
    setBoxColour(Edit16, QPalette::Mid);
    RadioGroup1 = new RadioGroup(
        QStringLiteral("Выбирите необходимое"),
        {QStringLiteral("Sin"), QStringLiteral("Cos"), QStringLiteral("Tg"), QStringLiteral("Ctg")},
        2, page);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(384, 40, 129, 73);
    SpeedButton13
        = addButton(page, "SpeedButton13", QStringLiteral("Вычислить"), {264, 216, 129, 33},
                    QStringLiteral("Вычислить значение выбранной функции угла"));
    // The group itself takes no focus; its items do, one Tab stop among them.
    QList<QWidget *> tabOrder = {Edit15};
    for (QAbstractButton *item : RadioGroup1->items())
        tabOrder << item;
    setTabOrderChain(tabOrder << Edit16);
    computeOnEnter({Edit15}, {&kValue});
}

PageWiring TrigonometryPage::wiring()
{
    return {
        .actions = {
            {&kValue, std::bind_front(&TrigonometryPage::SinCosTgCtgActExecute, this)},
        },
        .inputs = {{Edit15, EntryVariant::Decimal}},
        .refreshed = {Edit15, Edit16},
    };
}

void TrigonometryPage::SinCosTgCtgActExecute() { run(kValue); }

} // namespace numerilo

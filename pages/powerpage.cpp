#include "pages/powerpage.h"

#include "exact/exact.h"
#include "formulas/power.h"
#include "widgets/numberboxes.h"
#include "widgets/pagecontrols.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

namespace {
// The power as typed, "2^10"; a negative base in parentheses, "(-2)^3", as
// -2^3 would be read as the negative of 2^3.
QString powerName(const QString &base, const QString &exponent)
{
    const QString typedBase = base.trimmed();
    const QString shownBase = typedBase.startsWith(u'-') ? u'(' + typedBase + u')' : typedBase;
    return shownBase + u'^' + exponent.trimmed();
}

void raise(CalculationRun &run)
{
    const double base = run.number(0);
    const double exponent = run.number(1);
    const double power = PowerOf(base, exponent);
    run.show(0, {.value = formatted(power), .exact = exact::PowerOf(run.exact(0), run.exact(1)),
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

PowerPage::PowerPage(QWidget *parent) : Page(parent)
{
    QWidget *page = this;
    CheckBox3 = addCheckBox(page, "CheckBox3", {8, 24, 17, 17},
                            QStringLiteral("Включить ввод: возведение в степень"));
    // A raised n over the base letter reads as A to the n-th.
    Label31 = addLabel(page, "Label31", QStringLiteral("A  "), {32, 24});
    Label32 = addLabel(page, "Label32", QStringLiteral("n"), {40, 16});
    Label120 = addLabel(page, "Label120", QStringLiteral("A = "), {32, 56});
    Edit19 = addEditBox(page, "Edit19", {56, 48, 49, 21}, QStringLiteral("Основание A"));
    Label121 = addLabel(page, "Label121", QStringLiteral("n = "), {32, 80});
    Edit20 = addEditBox(page, "Edit20", {56, 72, 49, 21}, QStringLiteral("Показатель степени n"));
    SpeedButton3 = addButton(page, "SpeedButton3", QStringLiteral("Вычислить"), {112, 64, 97, 33},
                             QStringLiteral("Возвести A в степень n"));
    Label33 = addLabel(page, "Label33", QStringLiteral("A = "), {32, 136});
    Label122 = addLabel(page, "Label122", QStringLiteral("n"), {40, 128});
    Edit21 = addResultBox(page, "Edit21", {56, 128, 121, 21});
    setBoxColour(Edit21, QPalette::Midlight);

    for (QWidget *control : std::initializer_list<QWidget *> {Edit19, Edit20, SpeedButton3})
        control->setEnabled(false);
    for (QWidget *control : std::initializer_list<QWidget *> {Label33, Label122, Edit21})
        control->hide();
    setTabOrderChain({Edit19, Edit20, Edit21, CheckBox3});

    computeOnEnter({Edit19, Edit20}, {&kPower});

    connect(CheckBox3, &QCheckBox::toggled, this, &PowerPage::CheckBox3Click);
}

PageWiring PowerPage::wiring()
{
    return {
        .actions = {
            {&kPower, std::bind_front(&PowerPage::StepenActExecute, this)},
        },
        .inputs = {{Edit19, EntryVariant::Decimal}, {Edit20, EntryVariant::Decimal}},
        .refreshed = {Edit19, Edit20, Edit21},
    };
}

void PowerPage::CheckBox3Click()
{
    applyArming(CheckBox3->isChecked(), {SpeedButton3}, {Label120, Label121}, {Edit19, Edit20});
}

void PowerPage::StepenActExecute() { run(kPower); }

} // namespace numerilo

#include "trigpage.h"

#include "calculationrun.h"
#include "extended.h"
#include "mainunit.h"
#include "pagecontrols.h"
#include "radiogroup.h"
#include "resultformatting.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace numerilo;

namespace {
enum Function { Sine, Cosine, Tangent, Cotangent };

// pi/180, rounded once to extended precision.
constexpr long double kRadiansPerDegree = 0.017453292519943295769236907684886127134428718885417L;

Extended valueAt(Function function, Extended radians)
{
    switch (function) {
    case Sine:
        return sin(radians);
    case Cosine:
        return cos(radians);
    case Tangent:
        return tan(radians);
    case Cotangent:
        return Extended(1.0L) / tan(radians);
    }
    Q_UNREACHABLE();
}
} // namespace

TrigonometryPage::TrigonometryPage(TForm1 &form) : QObject(form.TabSheet7)
{
    QWidget *page = form.TabSheet7;
    Label117 = addLabel(page, "Label117", QStringLiteral("Введите угол в градусах"), {144, 56});
    Edit15 = addEditBox(page, "Edit15", {144, 72, 129, 21});
    Label118 = addLabel(page, "Label118", QStringLiteral("Результат:"), {80, 112});
    Edit16 = addEditBox(page, "Edit16", {144, 104, 177, 21});
    // The scroll-bar grey of the desktop; Qt's palette names it Mid.
    setBoxColour(Edit16, QPalette::Mid);
    RadioGroup1 = new RadioGroup(
        QStringLiteral("Выбирите необходимое"),
        {QStringLiteral("Sin"), QStringLiteral("Cos"), QStringLiteral("Tg"), QStringLiteral("Ctg")},
        2, page);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(384, 40, 129, 73);
    SpeedButton13 = addButton(page, "SpeedButton13", QStringLiteral("Вычислить"),
                              {264, 216, 129, 33}, form.SinCosTgCtgAct);
    // The group itself takes no focus; its items do, one Tab stop among them.
    QList<QWidget *> tabOrder = {Edit15};
    for (QAbstractButton *item : RadioGroup1->items())
        tabOrder << item;
    setTabOrderChain(tabOrder << Edit16);

    form.bindAction(form.SinCosTgCtgAct, [this] { SinCosTgCtgActExecute(); });
}

void TrigonometryPage::SinCosTgCtgActExecute()
{
    const int chosen = RadioGroup1->itemIndex();
    if (chosen >= Sine && chosen <= Cotangent) {
        const std::int32_t degrees = wholeNumberFrom(Edit15);
        const Extended radians = Extended(degrees) * kRadiansPerDegree;
        Edit16->setText(formatFixed4(valueAt(Function(chosen), radians).value()));
    }
    // Reached with an empty angle only when no function is chosen: with one,
    // reading the angle has already failed.
    if (Edit15->text().isEmpty())
        Edit16->setText(QStringLiteral("Введите число в верхнее окно!"));
}

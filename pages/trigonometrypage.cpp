#include "pages/trigonometrypage.h"

#include "core/resultformatting.h"
#include "formulas/trigonometry.h"
#include "widgets/calculationrun.h"
#include "widgets/pagecontrols.h"
#include "widgets/radiogroup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

TrigonometryPage::TrigonometryPage(QWidget *parent) : QWidget(parent)
{
    QWidget *page = this;
    Label117 = addLabel(page, "Label117", QStringLiteral("Введите угол в градусах"), {144, 56});
    Edit15 = addEditBox(page, "Edit15", {144, 72, 129, 21}, QStringLiteral("Угол в градусах"));
    Label118 = addLabel(page, "Label118", QStringLiteral("Результат:"), {80, 112});
    Edit16 = addResultBox(page, "Edit16", {144, 104, 177, 21},
                          QStringLiteral("Значение функции угла"));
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
    computeOnEnter({Edit15}, {SpeedButton13});
}

void TrigonometryPage::SinCosTgCtgActExecute()
{
    const int chosen = RadioGroup1->itemIndex();
    if (chosen >= 0 && chosen <= int(TrigFunction::Cotangent)) {
        const std::int32_t degrees = wholeNumberFrom(Edit15);
        Edit16->setText(formatFixed4(TrigValue(TrigFunction(chosen), degrees)));
    }
    // Reached with an empty angle only when no function is chosen: with one,
    // reading the angle has already failed.
    if (Edit15->text().isEmpty())
        Edit16->setText(QStringLiteral("Введите число в верхнее окно!"));
}

} // namespace numerilo

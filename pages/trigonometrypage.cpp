#include "pages/trigonometrypage.h"

#include "core/resultformatting.h"
#include "exact/exact.h"
#include "formulas/trigonometry.h"
#include "widgets/exactform.h"
#include "widgets/numberboxes.h"
#include "widgets/pagecontrols.h"
#include "widgets/radiogroup.h"
#include "widgets/solutionsteps.h"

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
} // namespace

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

    // The worked solution: the value's name shows the function and the angle.
    declareSolution(this,
                    {{SpeedButton13,
                      "Значение тригонометрической функции",
                      {{RadioGroup1, "f"}, {Edit15, R"(\alpha)"}},
                      {{QString(), QString(), {{Edit16, R"(%1\,%2^\circ)"}}}}}});
}

void TrigonometryPage::SinCosTgCtgActExecute()
{
    const int chosen = RadioGroup1->itemIndex();
    if (chosen >= 0 && chosen <= int(TrigFunction::Cotangent)) {
        const auto function = TrigFunction(chosen);
        const std::int32_t degrees = wholeNumberFrom(Edit15);
        Edit16->setText(formatFixed4(TrigValue(function, degrees)));
        showExactForm(Edit16, trigName(function, degrees), exact::TrigValue(function, degrees));
    }
    // Reached with an empty angle only when no function is chosen: with one,
    // reading the angle has already failed.
    if (Edit15->text().isEmpty())
        Edit16->setText(QStringLiteral("Введите число в верхнее окно!"));
}

} // namespace numerilo

/*
 * Builds a page that takes an angle in degrees and shows the chosen function's value. The
 * constructor lays out a prompt and edit box for the angle, a result box tinted grey, and a radio
 * group whose item texts come from the page declaration, followed by a compute button. The page's
 * one action forwards its name to run(), which carries out the declared calculation.
 */
#include "pages/trigonometrypage.h"

#include "widgets/pagecontrols.h"
#include "widgets/radiogroup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

TrigonometryPage::TrigonometryPage(QWidget *parent) : Page(parent, trigonometryPage())
{
    QWidget *page = this;
    // The points are fixed pixel positions from the top-left of the page, like the other controls'
    // rectangles.
    Label117 = addLabel(page, "Label117", QStringLiteral("Введите угол в градусах"), {144, 56});
    Edit15 = addEditBox(page, "Edit15", {144, 72, 129, 21}, QStringLiteral("Угол в градусах"));
    Label118 = addLabel(page, "Label118", QStringLiteral("Результат:"), {80, 112});
    Edit16 = addResultBox(page, "Edit16", {144, 104, 177, 21});
    // The scroll-bar grey of the desktop; Qt's palette names it Mid.
    setBoxColour(Edit16, QPalette::Mid);
    QStringList functions;
    // The function names are the items of the first input of the declaration's first calculation,
    // so both lists must be non-empty. Their order is the order of the radio items.
    for (const char *item : declaration().calculations.front()->inputs.front().items)
        functions << QString::fromUtf8(item);
    RadioGroup1 = new RadioGroup(QStringLiteral("Выбирите необходимое"), functions, 2, page);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(384, 40, 129, 73);
    SpeedButton13
        = addButton(page, "SpeedButton13", QStringLiteral("Вычислить"), {264, 216, 129, 33},
                    QStringLiteral("Вычислить значение выбранной функции угла"));
    // The group itself takes no focus; its items do, one Tab stop among them.
    QList<QWidget *> tabOrder = {Edit15};
    // Tab moves from the angle box through each radio item to the result box. The compute button
    // is left out of the chain.
    for (QAbstractButton *item : RadioGroup1->items())
        tabOrder << item;
    setTabOrderChain(tabOrder << Edit16);
}

QList<PageAction> TrigonometryPage::actions()
{
    // The action name is the same string that SinCosTgCtgActExecute passes to run().
    return {
        {"SinCosTgCtgAct", std::bind_front(&TrigonometryPage::SinCosTgCtgActExecute, this)},
    };
}

void TrigonometryPage::SinCosTgCtgActExecute() { run("SinCosTgCtgAct"); }

} // namespace numerilo

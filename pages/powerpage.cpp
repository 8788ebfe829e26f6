/*
 * Builds the power page: a check box, captions and input boxes for the base A and the exponent n,
 * a compute button, and a result row, all at fixed pixel positions. The constructor disables the
 * two boxes and the button and hides the result row. It then connects the check box to
 * CheckBox3Click, which passes the tick state to applyArming together with the button, the two
 * captions and the two boxes. actions() publishes one name, StepenAct, and StepenActExecute only
 * forwards that name to run.
 */
#include "pages/powerpage.h"

#include "widgets/pagecontrols.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

PowerPage::PowerPage(QWidget *parent) : Page(parent, powerPage())
{
    QWidget *page = this;
    CheckBox3 = addCheckBox(page, "CheckBox3", {8, 24, 17, 17},
                            QStringLiteral("Включить ввод: возведение в степень"));
    // A raised n over the base letter reads as A to the n-th.
    Label31 = addLabel(page, "Label31", QStringLiteral("A  "), {32, 24});
    // Label31 is at (32, 24) and Label32 at (40, 16), so the n sits 8 px to the right of the A and
    // 8 px higher.
    Label32 = addLabel(page, "Label32", QStringLiteral("n"), {40, 16});
    Label120 = addLabel(page, "Label120", QStringLiteral("A = "), {32, 56});
    Edit19 = addEditBox(page, "Edit19", {56, 48, 49, 21}, QStringLiteral("Основание A"));
    Label121 = addLabel(page, "Label121", QStringLiteral("n = "), {32, 80});
    Edit20 = addEditBox(page, "Edit20", {56, 72, 49, 21}, QStringLiteral("Показатель степени n"));
    SpeedButton3 = addButton(page, "SpeedButton3", QStringLiteral("Вычислить"), {112, 64, 97, 33},
                             QStringLiteral("Возвести A в степень n"));
    // The result row repeats the exponent layout: Label33 is at (32, 136) and Label122 at (40,
    // 128), the same 8 px offset as the heading pair.
    Label33 = addLabel(page, "Label33", QStringLiteral("A = "), {32, 136});
    Label122 = addLabel(page, "Label122", QStringLiteral("n"), {40, 128});
    Edit21 = addResultBox(page, "Edit21", {56, 128, 121, 21});
    setBoxColour(Edit21, QPalette::Midlight);

    // These three widgets are the button and boxes that CheckBox3Click hands to applyArming, so at
    // start they match an unticked check box.
    for (QWidget *control : std::initializer_list<QWidget *> {Edit19, Edit20, SpeedButton3})
        control->setEnabled(false);
    // The result caption, its exponent letter and the result box start hidden.
    for (QWidget *control : std::initializer_list<QWidget *> {Label33, Label122, Edit21})
        control->hide();
    // The chain passed here runs from A to n, then to the result box, and ends on the check box.
    // The button is not in it.
    setTabOrderChain({Edit19, Edit20, Edit21, CheckBox3});


    // The connection is made after the initial state is set, so nothing during construction calls
    // CheckBox3Click.
    connect(CheckBox3, &QCheckBox::toggled, this, &PowerPage::CheckBox3Click);
}

// std::bind_front stores the this pointer, so the returned callable must not outlive the page.
QList<PageAction> PowerPage::actions()
{
    return {
        {"StepenAct", std::bind_front(&PowerPage::StepenActExecute, this)},
    };
}

void PowerPage::CheckBox3Click()
{
    // Only the A and n captions (Label120, Label121) are passed. The exponent letters Label31,
    // Label32 and Label122 and the result row are left out.
    applyArming(CheckBox3->isChecked(), {SpeedButton3}, {Label120, Label121}, {Edit19, Edit20});
}

// The string must be the same name that actions() registers.
void PowerPage::StepenActExecute() { run("StepenAct"); }

} // namespace numerilo

/*
 * Builds the Roman-numeral page: a heading, one box for the number in Arabic digits, a result box
 * shaded Midlight, and a compute button. Unlike the other pages it has no check box and disables
 * nothing, so the input and the button are usable from the start. actions() publishes ArabVRimAct,
 * which ArabVRimActExecute forwards to run.
 */
#include "pages/romannumeralspage.h"

#include "widgets/pagecontrols.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

RomanNumeralsPage::RomanNumeralsPage(QWidget *parent) : Page(parent, romanNumeralsPage())
{
    QWidget *page = this;
    Label119 = addLabel(page, "Label119", QStringLiteral("Арабские в римские цифры"), {240, 72},
                        LabelColour::Blue);
    Edit17 = addEditBox(page, "Edit17", {240, 128, 161, 21},
                        QStringLiteral("Число арабскими цифрами"));
    Edit18 = addResultBox(page, "Edit18", {240, 160, 161, 21});
    // The result box gets the same Midlight shading as the power page's result box.
    setBoxColour(Edit18, QPalette::Midlight);
    SpeedButton14
        = addButton(page, "SpeedButton14", QStringLiteral("Вычислить"), {240, 192, 161, 25},
                    QStringLiteral("Перевести число в римские цифры"));
    // The chain has only the input and result boxes. The button is not in it.
    setTabOrderChain({Edit17, Edit18});
}

// One action. std::bind_front stores this, so the callable must not outlive the page.
QList<PageAction> RomanNumeralsPage::actions()
{
    return {
        {"ArabVRimAct", std::bind_front(&RomanNumeralsPage::ArabVRimActExecute, this)},
    };
}

// Forwards the same name that actions() registers.
void RomanNumeralsPage::ArabVRimActExecute() { run("ArabVRimAct"); }

} // namespace numerilo

/*
 * Builds the quadratic-equation page: the equation picture, a heading, three coefficient boxes
 * with captions, a discriminant section with its formula picture and result label, and two root
 * formula pictures, each with a result label. A compute button sits below them. The coefficient
 * boxes and the button start disabled. CheckBox2's toggled signal reaches CheckBox2Click, which
 * passes the tick state, the button, the three captions and the three boxes to applyArming.
 * actions() publishes UravnenAct, which UravnenActExecute forwards to run.
 */
#include "pages/quadraticequationpage.h"

#include "widgets/pagecontrols.h"
#include "widgets/pagepictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

QuadraticEquationPage::QuadraticEquationPage(QWidget *parent) : Page(parent, quadraticEquationPage())
{
    QWidget *page = this;
    CheckBox2 = addCheckBox(page, "CheckBox2", {24, 32, 17, 17},
                            QStringLiteral("Включить ввод: квадратное уравнение"));
    Image13 = addPicture(page, "Image13", catalogue::formulaPicture("quadratic-equation"), {40, 32, 115, 24});
    Label1 = addLabel(page, "Label1", QString(), {240, 8}, LabelColour::Blue);
    // The label's current font is copied, so that only its pixel size changes, set to 13, before
    // it is assigned back.
    QFont headingFont = Label1->font();
    headingFont.setPixelSize(13);
    Label1->setFont(headingFont);
    // The label is created with an empty string, and its text is given through setCaption only
    // after the font change.
    setCaption(Label1, QStringLiteral("Квадратное уравнение"));
    Label123 = addLabel(page, "Label123", QStringLiteral("a ="), {208, 40});
    Edit1 = addEditBox(page, "Edit1", {232, 37, 33, 21}, QStringLiteral("Коэффициент a"));
    Label124 = addLabel(page, "Label124", QStringLiteral("b = "), {304, 40});
    Edit2 = addEditBox(page, "Edit2", {328, 37, 33, 21}, QStringLiteral("Коэффициент b"));
    Label125 = addLabel(page, "Label125", QStringLiteral("c = "), {392, 40});
    Edit3 = addEditBox(page, "Edit3", {416, 37, 33, 21}, QStringLiteral("Коэффициент c"));
    Label22
        = addLabel(page, "Label22", QStringLiteral("Дискриминант"), {264, 64}, LabelColour::Blue);
    // The discriminant has its own formula picture at (16, 72) and its result label, Label5, just
    // below it at y 104.
    Image14 = addPicture(page, "Image14", catalogue::formulaPicture("quadratic-discriminant"), {16, 72, 93, 24});
    Label5 = addResultLabel(page, "Label5", {22, 104});
    Label2 = addLabel(page, "Label2", QStringLiteral("Корни уравнения"), {256, 128},
                      LabelColour::Blue);
    // Each root has a formula picture at x 8 with its result label beside it: Label20 for the
    // first root and Label21 for the second.
    Image15 = addPicture(page, "Image15", catalogue::formulaPicture("quadratic-root1"), {8, 152, 105, 45});
    Label20 = addResultLabel(page, "Label20", {142, 168});
    Image16 = addPicture(page, "Image16", catalogue::formulaPicture("quadratic-root2"), {8, 208, 108, 47});
    Label21 = addResultLabel(page, "Label21", {128, 224});
    SpeedButton2 = addButton(page, "SpeedButton2", QStringLiteral("Вычислить"), {264, 312, 105, 33},
                             QStringLiteral("Решить квадратное уравнение"));

    // The three coefficient boxes and the button are exactly the widgets CheckBox2Click passes, so
    // the page starts in the unticked state.
    for (QLineEdit *box : {Edit1, Edit2, Edit3})
        box->setEnabled(false);
    SpeedButton2->setEnabled(false);
    // From c back to a, then the check box.
    setTabOrderChain({Edit3, Edit2, Edit1, CheckBox2});


    // The connection is made last, so setting up the disabled state does not go through
    // CheckBox2Click.
    connect(CheckBox2, &QCheckBox::toggled, this, &QuadraticEquationPage::CheckBox2Click);
}

// One action, bound to this page through std::bind_front. Its callable is only valid while the
// page exists.
QList<PageAction> QuadraticEquationPage::actions()
{
    return {
        {"UravnenAct", std::bind_front(&QuadraticEquationPage::UravnenActExecute, this)},
    };
}

void QuadraticEquationPage::CheckBox2Click()
{
    // Only the a, b and c captions are passed. The headings Label1, Label22 and Label2 and the
    // result labels Label5, Label20 and Label21 are left out of arming.
    applyArming(CheckBox2->isChecked(), {SpeedButton2}, {Label123, Label124, Label125},
                {Edit1, Edit2, Edit3});
}

// Forwards the same name that actions() registers.
void QuadraticEquationPage::UravnenActExecute() { run("UravnenAct"); }

} // namespace numerilo

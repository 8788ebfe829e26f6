/*
 * Builds a triangle page in two groups split by a bevel line at x 320. On the left, the
 * right-triangle group has two leg boxes feeding an area calculation and a Pythagorean hypotenuse
 * calculation. On the right, the equilateral group has one side box feeding an area calculation
 * and a height calculation. Each group has one check box whose handler passes both of its buttons,
 * its captions or letters, and its boxes to applyArming. The constructor starts all boxes and
 * buttons disabled. actions() publishes four names, each forwarded to run by its execute method.
 */
#include "pages/trianglepage.h"

#include "widgets/pagecontrols.h"
#include "widgets/pagepictures.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

TrianglePage::TrianglePage(QWidget *parent) : Page(parent, trianglePage())
{
    QWidget *page = this;
    // Only the bevel's left edge shows: the line between the two groups.
    Bevel1 = addBevelLine(page, "Bevel1", 320);

    // Right triangle. The figure comes before the letters that lie on it.
    Image2 = addPicture(page, "Image2", QStringLiteral(":/figures/triangle-equilateral"),
                        {160, 192, 154, 139}, QStringLiteral("Треугольник"));
    // This heading is not passed to CheckBox4Click, so it is never disarmed.
    Label34 = addLabel(page, "Label34", QStringLiteral("Прямоугольный"), {16, 8});
    Image1 = addPicture(page, "Image1", catalogue::formulaPicture("triangle-right-area"), {16, 24, 81, 41});
    // The a and b leg boxes are the only inputs of the left group. Both left buttons are armed
    // together with them.
    Label44 = addLabel(page, "Label44", QStringLiteral("a ="), {112, 32});
    Edit4 = addEditBox(page, "Edit4", {136, 24, 49, 21}, QStringLiteral("Катет a"));
    Label45 = addLabel(page, "Label45", QStringLiteral("b ="), {112, 56});
    Edit5 = addEditBox(page, "Edit5", {136, 48, 49, 21}, QStringLiteral("Катет b"));
    // Label38 shows the area result, and Label53, lower down, the hypotenuse result. Neither is
    // passed to CheckBox4Click.
    Label38 = addResultLabel(page, "Label38", {16, 72});
    SpeedButton4 = addButton(page, "SpeedButton4", QStringLiteral("Вычислить"), {8, 96, 97, 25},
                             QStringLiteral("Вычислить площадь прямоугольного треугольника"));
    // The Pythagorean section has no boxes of its own. SpeedButton5 is armed alongside Edit4 and
    // Edit5.
    Label39 = addLabel(page, "Label39", QStringLiteral("Теорема Пифагора"), {8, 128});
    Image9 = addPicture(page, "Image9", catalogue::formulaPicture("triangle-right-hypotenuse"), {8, 144, 99, 36});
    Label53 = addResultLabel(page, "Label53", {16, 192});
    SpeedButton5 = addButton(page, "SpeedButton5", QStringLiteral("Вычислить"), {8, 240, 97, 25},
                             QStringLiteral("Вычислить гипотенузу по теореме Пифагора"));

    // Equilateral triangle.
    Image3 = addPicture(page, "Image3", QStringLiteral(":/figures/triangle-equilateral"),
                        {488, 208, 153, 129},
                        QStringLiteral("Равносторонний треугольник со сторонами a и высотой h"));
    // At x 344 this heading is right of the bevel at x 320. It is in no arming list.
    Label54 = addLabel(page, "Label54", QStringLiteral("Равносторонний"), {344, 8});
    Label67 = addLabel(page, "Label67", QStringLiteral("a = "), {360, 32});
    // This single side box is the only input of the equilateral group, shared by the area and the
    // height buttons.
    Edit6 = addEditBox(page, "Edit6", {384, 24, 41, 21},
                       QStringLiteral("Сторона a равностороннего треугольника"));
    Image10 = addPicture(page, "Image10", catalogue::formulaPicture("triangle-equilateral-area"), {496, 8, 79, 47});
    // Both equilateral results line up at x 339, one below each formula picture.
    Label68 = addResultLabel(page, "Label68", {339, 72});
    SpeedButton6 = addButton(page, "SpeedButton6", QStringLiteral("Вычислить"), {336, 104, 81, 25},
                             QStringLiteral("Вычислить площадь равностороннего треугольника"));
    Label61 = addLabel(page, "Label61", QStringLiteral("Высота"), {440, 168});
    Image11 = addPicture(page, "Image11", catalogue::formulaPicture("triangle-equilateral-height"), {496, 144, 71, 50});
    Label69 = addResultLabel(page, "Label69", {339, 208});
    SpeedButton7 = addButton(page, "SpeedButton7", QStringLiteral("Вычислить"), {336, 240, 89, 25},
                             QStringLiteral("Вычислить высоту равностороннего треугольника"));
    // Image3 spans x 488 to 641 and y 208 to 337. The three a letters mark its sides and Label8
    // marks the height. All three a's go to CheckBox5Click.
    Label4 = addLabel(page, "Label4", QStringLiteral("a"), {520, 240});
    Label8 = addLabel(page, "Label8", QStringLiteral("h"), {568, 272});
    Label9 = addLabel(page, "Label9", QStringLiteral("a"), {568, 312});
    Label10 = addLabel(page, "Label10", QStringLiteral("a"), {600, 248});

    // CheckBox4 is at y 32, level with the a caption and box of the legs. CheckBox5, 25 px tall at
    // x 336, sits just left of the side caption at x 360.
    CheckBox4 = addCheckBox(page, "CheckBox4", {0, 32, 17, 17},
                            QStringLiteral("Включить ввод: прямоугольный треугольник"));
    CheckBox5 = addCheckBox(page, "CheckBox5", {336, 24, 17, 25},
                            QStringLiteral("Включить ввод: равносторонний треугольник"));

    // These seven widgets are exactly the union of the two handlers' buttons and boxes, so both
    // groups start in the unticked state.
    for (QWidget *control : std::initializer_list<QWidget *> {
             Edit4, Edit5, Edit6, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7})
        control->setEnabled(false);
    // The chain passed here holds the three boxes and then both check boxes. No button is in it.
    setTabOrderChain({Edit4, Edit5, Edit6, CheckBox4, CheckBox5});

    // Each group's check box has its own handler, so the two groups arm independently.
    connect(CheckBox4, &QCheckBox::toggled, this, &TrianglePage::CheckBox4Click);
    connect(CheckBox5, &QCheckBox::toggled, this, &TrianglePage::CheckBox5Click);
}

// Four names, two per group. Each callable stores this through std::bind_front.
QList<PageAction> TrianglePage::actions()
{
    return {
        {"SpryamougAct", std::bind_front(&TrianglePage::SpryamougActExecute, this)},
        {"TeorPifagoraAct", std::bind_front(&TrianglePage::TeorPifagoraActExecute, this)},
        {"SravnostAct", std::bind_front(&TrianglePage::SravnostActExecute, this)},
        {"HravnostorAct", std::bind_front(&TrianglePage::HravnostorActExecute, this)},
    };
}

void TrianglePage::CheckBox4Click()
{
    // A single tick arms both the area button and the hypotenuse button. Their result labels are
    // not passed.
    applyArming(CheckBox4->isChecked(), {SpeedButton4, SpeedButton5}, {Label44, Label45},
                {Edit4, Edit5});
}

// Both equilateral buttons are armed together with the single side box.
void TrianglePage::CheckBox5Click()
{
    // The letter h of the figure keeps its colour.
    applyArming(CheckBox5->isChecked(), {SpeedButton6, SpeedButton7},
                {Label67, Label4, Label9, Label10}, {Edit6});
}

// Forwards the name registered first in actions().
void TrianglePage::SpryamougActExecute() { run("SpryamougAct"); }

// Forwards the Pythagorean action's name.
void TrianglePage::TeorPifagoraActExecute() { run("TeorPifagoraAct"); }

// Forwards the name registered third in actions().
void TrianglePage::SravnostActExecute() { run("SravnostAct"); }

// Forwards the name registered last in actions().
void TrianglePage::HravnostorActExecute() { run("HravnostorAct"); }

} // namespace numerilo

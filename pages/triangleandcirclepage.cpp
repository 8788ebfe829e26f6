/*
 * Builds a triangle page in two groups. On the left, boxes for sides a, b and c, height h and
 * angle C are shared by four calculations. Each calculation has its own check box, button and
 * result row. Ticking a check box hands applyArming its button, the captions, figure letters and
 * result caption it uses, and its input boxes. A bevel line at x 311 separates the right group,
 * where two circle figures each have a radius box, a result label and a button that the
 * constructor never disables. actions() publishes six names, and each execute method forwards one
 * of them to run.
 */
#include "pages/triangleandcirclepage.h"

#include "widgets/pagecontrols.h"
#include "widgets/pagepictures.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

TriangleAndCirclePage::TriangleAndCirclePage(QWidget *parent) : Page(parent, triangleAndCirclePage())
{
    QWidget *page = this;

    // The triangle. Its bitmap's blank top rows lie above the page; the
    // letters come after it, so they lie on it.
    Image6 = addPicture(page, "Image6", QStringLiteral(":/figures/triangle-height-angle"),
                        {152, -32, 153, 129},
                        QStringLiteral("Треугольник ABC со сторонами a, b, c, высотой h на "
                                       "сторону a и углом C между сторонами a и b"));
    // Image6 spans y −32 to 97 (−32 + 129), so every letter here, from A at y 0 down to C and B at
    // y 88, falls on its visible part.
    Label84 = addLabel(page, "Label84", QStringLiteral("h"), {232, 48});
    // The side letter a goes to all four check-box handlers, as does Edit10, because each of the
    // four lists includes side a.
    Label85 = addLabel(page, "Label85", QStringLiteral("a"), {224, 88}, LabelColour::Black);
    Label86 = addLabel(page, "Label86", QStringLiteral("b"), {200, 32});
    Label87 = addLabel(page, "Label87", QStringLiteral("c"), {272, 40});
    // The vertex letters A (Label88) and B (Label90) are in no arming list. C (Label89) is in
    // CheckBox7's list only, beside the angle box.
    Label88 = addLabel(page, "Label88", QStringLiteral("A"), {236, 0});
    Label89 = addLabel(page, "Label89", QStringLiteral("C"), {152, 88});
    Label90 = addLabel(page, "Label90", QStringLiteral("B"), {296, 88});

    // Each formula picture lines up with its check box at x 0: Heron at y 0 with CheckBox6 at y
    // 16, angle at y 32 with CheckBox7 at y 48, height at y 80 with CheckBox8 at y 96, and half
    // perimeter at y 120 with CheckBox9 at y 128.
    Image19 = addPicture(page, "Image19", catalogue::formulaPicture("triangle-area-heron"), {24, 0, 202, 32});
    Image18 = addPicture(page, "Image18", catalogue::formulaPicture("triangle-area-angle"), {24, 32, 121, 44});
    Image17 = addPicture(page, "Image17", catalogue::formulaPicture("triangle-area-height"), {24, 80, 66, 44});
    Image20 = addPicture(page, "Image20", catalogue::formulaPicture("triangle-half-perimeter"), {16, 120, 108, 41});

    // The boxes form two columns: a and b at x 168, c and h at x 248, and the angle box below a
    // and b.
    Label103 = addLabel(page, "Label103", QStringLiteral("a = "), {152, 112});
    Edit10 = addEditBox(page, "Edit10", {168, 104, 57, 21}, QStringLiteral("Сторона a"));
    Label104 = addLabel(page, "Label104", QStringLiteral("b ="), {152, 136});
    Edit11 = addEditBox(page, "Edit11", {168, 128, 57, 21}, QStringLiteral("Сторона b"));
    Label105 = addLabel(page, "Label105", QStringLiteral("c = "), {232, 112});
    Edit12 = addEditBox(page, "Edit12", {248, 104, 57, 21}, QStringLiteral("Сторона c"));
    Label106 = addLabel(page, "Label106", QStringLiteral("h ="), {232, 136});
    Edit13 = addEditBox(page, "Edit13", {248, 128, 57, 21},
                        QStringLiteral("Высота h, проведённая к стороне a"));
    // The underscore under the slash draws the angle sign before the C.
    Label107 = addLabel(page, "Label107", QStringLiteral("/ C = "), {141, 160});
    // Label108 is one pixel to the right of Label107 on the same row, and both are passed only by
    // CheckBox7Click.
    Label108 = addLabel(page, "Label108", QStringLiteral("_"), {142, 160});
    Edit14 = addEditBox(page, "Edit14", {168, 152, 57, 21},
                        QStringLiteral("Угол C между сторонами a и b, в градусах"));

    // The result labels do not follow their numbers: S1 is Label113, S2 is Label115 and S3 is
    // Label114.
    Label109 = addLabel(page, "Label109", QStringLiteral("S1 = "), {16, 192});
    Label113 = addResultLabel(page, "Label113", {40, 192});
    // S2's caption, Label110, is armed by CheckBox7, and S1's caption, Label109, by CheckBox8.
    Label110 = addLabel(page, "Label110", QStringLiteral("S2 = "), {16, 216});
    Label115 = addResultLabel(page, "Label115", {40, 216});
    // S3's caption, Label111, is armed by CheckBox6, and p's caption, Label112, by CheckBox9.
    Label111 = addLabel(page, "Label111", QStringLiteral("S3 = "), {16, 240});
    Label114 = addResultLabel(page, "Label114", {40, 240});
    Label112 = addLabel(page, "Label112", QStringLiteral("p = "), {22, 264});
    Label7 = addResultLabel(page, "Label7", {40, 264});

    // The buttons run in the reverse of the check-box order for the first three: S1 (SpeedButton9)
    // belongs to CheckBox8, S2 (SpeedButton10) to CheckBox7, S3 (SpeedButton11) to CheckBox6, and
    // p (SpeedButton12) to CheckBox9.
    SpeedButton9 = addButton(page, "SpeedButton9", QStringLiteral("S1"), {8, 296, 65, 25},
                             QStringLiteral("Вычислить площадь S1 по стороне и высоте"));
    SpeedButton10
        = addButton(page, "SpeedButton10", QStringLiteral("S2"), {80, 296, 73, 25},
                    QStringLiteral("Вычислить площадь S2 по двум сторонам и углу между ними"));
    SpeedButton11 = addButton(page, "SpeedButton11", QStringLiteral("S3"), {160, 296, 73, 25},
                              QStringLiteral("Вычислить площадь S3 по формуле Герона"));
    SpeedButton12 = addButton(page, "SpeedButton12", QStringLiteral("p"), {240, 296, 65, 25},
                              QStringLiteral("Вычислить полупериметр p"));

    // All four check boxes sit at x 0, left of the formula pictures they belong to.
    CheckBox6 = addCheckBox(page, "CheckBox6", {0, 16, 17, 17},
                            QStringLiteral("Включить ввод: площадь по формуле Герона"));
    CheckBox7 = addCheckBox(page, "CheckBox7", {0, 48, 17, 17},
                            QStringLiteral("Включить ввод: площадь по двум сторонам и углу"));
    CheckBox8 = addCheckBox(page, "CheckBox8", {0, 96, 17, 17},
                            QStringLiteral("Включить ввод: площадь по стороне и высоте"));
    CheckBox9 = addCheckBox(page, "CheckBox9", {0, 128, 17, 17},
                            QStringLiteral("Включить ввод: полупериметр"));

    // Only the bevel's left edge shows: the line between the two groups.
    Bevel2 = addBevelLine(page, "Bevel2", 311);

    // The circumscribed circle.
    Image7 = addPicture(page, "Image7", QStringLiteral(":/figures/triangle-circumcircle"),
                        {536, 0, 153, 129},
                        QStringLiteral("Треугольник ABC, вписанный в окружность с центром O "
                                       "и радиусом R"));
    // Image7 spans x 536 to 689 and y 0 to 129. The vertex letters, the centre O and the radius
    // letter R all fall inside it.
    Label141 = addLabel(page, "Label141", QStringLiteral("A"), {636, 8});
    Label137 = addLabel(page, "Label137", QStringLiteral("C"), {560, 96});
    Label139 = addLabel(page, "Label139", QStringLiteral("B"), {656, 96});
    Label143 = addLabel(page, "Label143", QStringLiteral("O"), {608, 56});
    Label144 = addLabel(page, "Label144", QStringLiteral("R"), {576, 48});
    // The right group has no check box. Its formula, radius box, result and button stay in the
    // state they are created in.
    Image21 = addPicture(page, "Image21", catalogue::formulaPicture("triangle-area-circumcircle"), {320, 8, 73, 41});
    Label126 = addLabel(page, "Label126", QStringLiteral("R = "), {438, 16});
    Edit22 = addEditBox(page, "Edit22", {456, 8, 57, 21},
                        QStringLiteral("Радиус R описанной окружности"));
    // Here the "S = " caption is passed to addResultLabel itself, rather than placed as a separate
    // label as in the left group.
    Label127 = addResultLabel(page, "Label127", {320, 56}, QStringLiteral("S = "));
    SpeedButton15 = addButton(
        page, "SpeedButton15", QStringLiteral("Вычислить"), {320, 96, 73, 25},
        QStringLiteral("Вычислить площадь треугольника через радиус описанной окружности"));

    // The inscribed circle.
    Image8 = addPicture(page, "Image8", QStringLiteral(":/figures/triangle-incircle"),
                        {512, 168, 161, 113},
                        QStringLiteral("Треугольник ABC с вписанной окружностью радиуса r"));
    // Image8 starts at y 168, so the A at y 160 is 8 px above it, while C and B at y 272 lie near
    // its bottom edge at 281.
    Label142 = addLabel(page, "Label142", QStringLiteral("A"), {580, 160});
    Label138 = addLabel(page, "Label138", QStringLiteral("C"), {512, 272});
    Label140 = addLabel(page, "Label140", QStringLiteral("B"), {664, 272});
    Label145 = addLabel(page, "Label145", QStringLiteral("r"), {592, 216});
    // This block is laid out the same way as the circumscribed-circle block: a formula picture, a
    // radius caption and box, a result with its own "S =" caption, and a button.
    Image22 = addPicture(page, "Image22", catalogue::formulaPicture("triangle-area-incircle"), {328, 152, 58, 27});
    Label131 = addLabel(page, "Label131", QStringLiteral("r ="), {432, 168});
    Edit23 = addEditBox(page, "Edit23", {448, 160, 49, 21},
                        QStringLiteral("Радиус r вписанной окружности"));
    Label130 = addResultLabel(page, "Label130", {328, 200}, QStringLiteral("S ="));
    SpeedButton16 = addButton(
        page, "SpeedButton16", QStringLiteral("Вычислить"), {320, 240, 73, 25},
        QStringLiteral("Вычислить площадь треугольника через радиус вписанной окружности"));

    // Only the left group's five boxes and four buttons are disabled. Edit22, Edit23,
    // SpeedButton15 and SpeedButton16 are left out, so the right group works without arming.
    for (QWidget *control :
         std::initializer_list<QWidget *> {Edit10, Edit11, Edit12, Edit13, Edit14, SpeedButton9,
                                           SpeedButton10, SpeedButton11, SpeedButton12})
        control->setEnabled(false);
    // The chain passed here covers the five left boxes, then the two radius boxes, then the four
    // check boxes. No button is in it.
    setTabOrderChain({Edit10, Edit11, Edit12, Edit13, Edit14, Edit22, Edit23, CheckBox6, CheckBox7,
                      CheckBox8, CheckBox9});
    // Enter runs the armed calculations of the left group that read the box;
    // the right group's, always enabled, only from their radius boxes.

    connect(CheckBox6, &QCheckBox::toggled, this, &TriangleAndCirclePage::CheckBox6Click);
    // Each check box gets its own handler, so toggling one only reaches its own applyArming call.
    connect(CheckBox7, &QCheckBox::toggled, this, &TriangleAndCirclePage::CheckBox7Click);
    connect(CheckBox8, &QCheckBox::toggled, this, &TriangleAndCirclePage::CheckBox8Click);
    connect(CheckBox9, &QCheckBox::toggled, this, &TriangleAndCirclePage::CheckBox9Click);
}

// The six names are listed in the same order as the execute methods. Each callable stores this
// through std::bind_front.
QList<PageAction> TriangleAndCirclePage::actions()
{
    return {
        {"Triug1Act", std::bind_front(&TriangleAndCirclePage::Triug1ActExecute, this)},
        {"Triug2Act", std::bind_front(&TriangleAndCirclePage::Triug2ActExecute, this)},
        {"Triug3Act", std::bind_front(&TriangleAndCirclePage::Triug3ActExecute, this)},
        {"PoluperimetrAct", std::bind_front(&TriangleAndCirclePage::PoluperimetrActExecute, this)},
        {"TriugVkruguAct", std::bind_front(&TriangleAndCirclePage::TriugVkruguActExecute, this)},
        {"TriugVokrugKrugaAct", std::bind_front(&TriangleAndCirclePage::TriugVokrugKrugaActExecute, this)},
    };
}

// Each box sets exactly its own list, whatever the others' state: unticking
// one disables a shared box even while another ticked box reads it.
void TriangleAndCirclePage::CheckBox6Click()
{
    // The Heron calculation uses all three sides. Its list has the a, b and c captions, the
    // letters a, c and b, and the S3 caption.
    applyArming(CheckBox6->isChecked(), {SpeedButton11},
                {Label103, Label104, Label105, Label85, Label87, Label86, Label111},
                {Edit10, Edit11, Edit12});
}

void TriangleAndCirclePage::CheckBox7Click()
{
    // The angle version takes sides a and b plus Edit14. The two labels that draw the angle sign
    // and the figure letter C go with them.
    applyArming(CheckBox7->isChecked(), {SpeedButton10},
                {Label103, Label104, Label107, Label108, Label110, Label85, Label86, Label89},
                {Edit10, Edit11, Edit14});
}

void TriangleAndCirclePage::CheckBox8Click()
{
    // The shortest list: side a and the height box, their captions, the letters a and h, and the
    // S1 caption.
    applyArming(CheckBox8->isChecked(), {SpeedButton9},
                {Label103, Label106, Label85, Label84, Label109}, {Edit10, Edit13});
}

void TriangleAndCirclePage::CheckBox9Click()
{
    // This passes the same three boxes as CheckBox6Click. For example, with both ticked, unticking
    // CheckBox9 sends false for Edit10, Edit11 and Edit12 while S3 still uses them.
    applyArming(CheckBox9->isChecked(), {SpeedButton12},
                {Label103, Label104, Label105, Label85, Label86, Label87, Label112},
                {Edit10, Edit11, Edit12});
}

// Forwards the name registered first in actions().
void TriangleAndCirclePage::Triug1ActExecute() { run("Triug1Act"); }

// Forwards the name registered second in actions().
void TriangleAndCirclePage::Triug2ActExecute() { run("Triug2Act"); }

// Forwards the name registered third in actions().
void TriangleAndCirclePage::Triug3ActExecute() { run("Triug3Act"); }

// Forwards the half-perimeter action's name.
void TriangleAndCirclePage::PoluperimetrActExecute() { run("PoluperimetrAct"); }

// Forwards the name registered fifth in actions().
void TriangleAndCirclePage::TriugVkruguActExecute() { run("TriugVkruguAct"); }

// Forwards the name registered last in actions().
void TriangleAndCirclePage::TriugVokrugKrugaActExecute() { run("TriugVokrugKrugaAct"); }

} // namespace numerilo

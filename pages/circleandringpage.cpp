/*
 * Builds the circle-and-ring page. The constructor places each label, formula picture, edit box,
 * result label and button at fixed coordinates, with the circle's on the left and the ring's on
 * the right, then chains tab order through the three edit boxes. actions() gives the caller the
 * page's two action names, each paired with a handler bound to this page, and each handler passes
 * that same name on to run.
 */
#include "pages/circleandringpage.h"

#include "widgets/pagecontrols.h"
#include "widgets/pagepictures.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

CircleAndRingPage::CircleAndRingPage(QWidget *parent) : Page(parent, circleAndRingPage())
{
    QWidget *page = this;
    // Only the bevel's left edge shows: the line between the halves.
    Bevel3 = addBevelLine(page, "Bevel3", 320);

    // Blue marks the two section headings, one per half.
    Label149 = addLabel(page, "Label149", QStringLiteral("Круг"), {120, 8}, LabelColour::Blue);
    Label133 = addLabel(page, "Label133", QStringLiteral("Площадь"), {8, 24});
    Image23 = addPicture(page, "Image23", catalogue::formulaPicture("circle-area"), {56, 16, 61, 29});
    Label146 = addLabel(page, "Label146", QStringLiteral("R = "), {24, 64});
    Edit24 = addEditBox(page, "Edit24", {48, 56, 57, 21}, QStringLiteral("Радиус круга R"));
    Label147 = addResultLabel(page, "Label147", {27, 96}, QStringLiteral("S = "));
    Label134 = addLabel(page, "Label134", QStringLiteral("Длина круга "), {8, 176});
    Image24 = addPicture(page, "Image24", catalogue::formulaPicture("circle-length"), {80, 168, 68, 29});
    Label148 = addResultLabel(page, "Label148", {16, 200}, QStringLiteral("L ="));
    SpeedButton17
        = addButton(page, "SpeedButton17", QStringLiteral("Вычислить"), {16, 272, 105, 25},
                    QStringLiteral("Вычислить площадь и длину круга"));

    Label150 = addLabel(page, "Label150", QStringLiteral("Кольцо"), {488, 8}, LabelColour::Blue);
    Label151 = addLabel(page, "Label151", QStringLiteral("Площадь"), {344, 32});
    Image25 = addPicture(page, "Image25", catalogue::formulaPicture("circle-ring-area"), {400, 16, 105, 31});
    Label154 = addLabel(page, "Label154", QStringLiteral("R = "), {368, 72});
    Edit25
        = addEditBox(page, "Edit25", {392, 64, 81, 21}, QStringLiteral("Внешний радиус кольца R"));
    Label155 = addLabel(page, "Label155", QStringLiteral("r = "), {368, 96});
    Edit26 = addEditBox(page, "Edit26", {392, 88, 81, 21},
                        QStringLiteral("Внутренний радиус кольца r"));
    SpeedButton18 = addButton(page, "SpeedButton18", QStringLiteral("Вычислить"),
                              {336, 120, 81, 25}, QStringLiteral("Вычислить площадь кольца"));
    Label156 = addResultLabel(page, "Label156", {336, 160}, QStringLiteral("S = "));

    // Tab runs from the circle's radius to the ring's outer and then inner radius, the order they
    // stand in on screen.
    setTabOrderChain({Edit24, Edit25, Edit26});
}

QList<PageAction> CircleAndRingPage::actions()
{
    // Each handler is bound to this page, so the callables are valid only while the page lives;
    // each name here must stay the one its handler passes to run.
    return {
        {"CrugSAct", std::bind_front(&CircleAndRingPage::CrugSActExecute, this)},
        {"KoltsoSAct", std::bind_front(&CircleAndRingPage::KoltsoSActExecute, this)},
    };
}

// Passes exactly the name it is listed under in actions().
void CircleAndRingPage::CrugSActExecute() { run("CrugSAct"); }

void CircleAndRingPage::KoltsoSActExecute() { run("KoltsoSAct"); }

} // namespace numerilo

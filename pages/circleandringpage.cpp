#include "pages/circleandringpage.h"

#include "exact/exact.h"
#include "formulas/circle.h"
#include "widgets/exactform.h"
#include "widgets/numberboxes.h"
#include "widgets/pagecontrols.h"
#include "widgets/pagepictures.h"
#include "widgets/solutionsteps.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

CircleAndRingPage::CircleAndRingPage(QWidget *parent) : QWidget(parent)
{
    QWidget *page = this;
    // Only the bevel's left edge shows: the line between the halves.
    Bevel3 = addBevelLine(page, "Bevel3", 320);

    Label149 = addLabel(page, "Label149", QStringLiteral("Круг"), {120, 8}, LabelColour::Blue);
    Label133 = addLabel(page, "Label133", QStringLiteral("Площадь"), {8, 24});
    Image23
        = addPicture(page, "Image23", QStringLiteral(":/formulas/circle-area"), {56, 16, 61, 29},
                     QStringLiteral("Площадь круга: S равно пи умножить на R в квадрате"));
    Label146 = addLabel(page, "Label146", QStringLiteral("R = "), {24, 64});
    Edit24 = addEditBox(page, "Edit24", {48, 56, 57, 21}, QStringLiteral("Радиус круга R"));
    Label147 = addResultLabel(page, "Label147", {27, 96}, QStringLiteral("Площадь круга"),
                              QStringLiteral("S = "));
    Label134 = addLabel(page, "Label134", QStringLiteral("Длина круга "), {8, 176});
    Image24
        = addPicture(page, "Image24", QStringLiteral(":/formulas/circle-length"), {80, 168, 68, 29},
                     QStringLiteral("Длина круга: L равно 2 умножить на пи умножить на R"));
    Label148 = addResultLabel(page, "Label148", {16, 200}, QStringLiteral("Длина круга"),
                              QStringLiteral("L ="));
    SpeedButton17
        = addButton(page, "SpeedButton17", QStringLiteral("Вычислить"), {16, 272, 105, 25},
                    QStringLiteral("Вычислить площадь и длину круга"));

    Label150 = addLabel(page, "Label150", QStringLiteral("Кольцо"), {488, 8}, LabelColour::Blue);
    Label151 = addLabel(page, "Label151", QStringLiteral("Площадь"), {344, 32});
    Image25 = addPicture(page, "Image25", QStringLiteral(":/formulas/circle-ring-area"),
                         {400, 16, 105, 31},
                         QStringLiteral("Площадь кольца: S равно пи умножить на разность R в "
                                        "квадрате и r в квадрате"));
    Label154 = addLabel(page, "Label154", QStringLiteral("R = "), {368, 72});
    Edit25
        = addEditBox(page, "Edit25", {392, 64, 81, 21}, QStringLiteral("Внешний радиус кольца R"));
    Label155 = addLabel(page, "Label155", QStringLiteral("r = "), {368, 96});
    Edit26 = addEditBox(page, "Edit26", {392, 88, 81, 21},
                        QStringLiteral("Внутренний радиус кольца r"));
    SpeedButton18 = addButton(page, "SpeedButton18", QStringLiteral("Вычислить"),
                              {336, 120, 81, 25}, QStringLiteral("Вычислить площадь кольца"));
    Label156 = addResultLabel(page, "Label156", {336, 160}, QStringLiteral("Площадь кольца"),
                              QStringLiteral("S = "));

    setTabOrderChain({Edit24, Edit25, Edit26});
    computeOnEnter({Edit24}, {SpeedButton17});
    computeOnEnter({Edit25, Edit26}, {SpeedButton18});

    // The worked solution: name, inputs, formulas, substitutions, results.
    declareSolution(this,
                    {{SpeedButton17,
                      "Площадь и длина круга",
                      {{Edit24, "R"}},
                      {{R"(S = \pi R^2)", R"(S = \pi \cdot %1^2)", {{Label147, "S"}}},
                       {R"(L = 2\pi R)", R"(L = 2\pi \cdot %1)", {{Label148, "L"}}}}},
                     {SpeedButton18,
                      "Площадь кольца",
                      {{Edit25, "R"}, {Edit26, "r"}},
                      {{R"(S = \pi(R^2 - r^2))", R"(S = \pi(%1^2 - %2^2))", {{Label156, "S"}}}}}});
}

void CircleAndRingPage::CrugSActExecute()
{
    const double radius = numberFrom(Edit24);
    const double length = CircleLength(radius);
    const double area = CircleArea(radius);
    setCaption(Label147, QStringLiteral("S = ") + formatted(area));
    setCaption(Label148, QStringLiteral("L = ") + formatted(length));
    const exact::Exact exactRadius = exactFrom(Edit24);
    showExactForm(Label147, QStringLiteral("S"), exact::CircleArea(exactRadius));
    showExactForm(Label148, QStringLiteral("L"), exact::CircleLength(exactRadius));
}

void CircleAndRingPage::KoltsoSActExecute()
{
    const double outerRadius = numberFrom(Edit25);
    const double innerRadius = numberFrom(Edit26);
    setCaption(Label156, QStringLiteral("S = ") + formatted(RingArea(outerRadius, innerRadius)));
    showExactForm(Label156, QStringLiteral("S"),
                  exact::RingArea(exactFrom(Edit25), exactFrom(Edit26)));
}

} // namespace numerilo

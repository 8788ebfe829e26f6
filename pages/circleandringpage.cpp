#include "pages/circleandringpage.h"

#include "exact/exact.h"
#include "formulas/circle.h"
#include "widgets/pagecontrols.h"
#include "widgets/pagepictures.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace numerilo {

namespace {

const FormulaPicture kAreaPicture = {"circle-area", {61, 29}, {61, 29},
                                     "Площадь круга: S равно пи умножить на R в квадрате"};
const FormulaPicture kLengthPicture = {"circle-length", {68, 29}, {68, 29},
                                       "Длина круга: L равно 2 умножить на пи умножить на R"};
const FormulaPicture kRingPicture = {
    "circle-ring-area", {105, 31}, {105, 31},
    "Площадь кольца: S равно пи умножить на разность R в квадрате и r в квадрате"};

const Calculation kCircle = {
    .action = "CrugSAct",
    .category = "Crug",
    .button = "SpeedButton17",
    .name = "Площадь и длина круга",
    .inputs = {{"Edit24", "R"}},
    .results = {{"Label147", "S", "Площадь круга", "S = %r", decimalOn<CircleArea>,
                 exactOn<exact::CircleArea>},
                {"Label148", "L", "Длина круга", "L = %r", decimalOn<CircleLength>,
                 exactOn<exact::CircleLength>}},
    .formulas = {{R"(S = \pi R^2)", R"(S = \pi \cdot %1^2)", {0}, {&kAreaPicture}},
                 {R"(L = 2\pi R)", R"(L = 2\pi \cdot %1)", {1}, {&kLengthPicture}}},
    .sketch = sketchOn<figure::circle>,
};

const Calculation kRing = {
    .action = "KoltsoSAct",
    .category = "Crug",
    .button = "SpeedButton18",
    .name = "Площадь кольца",
    .inputs = {{"Edit25", "R"}, {"Edit26", "r"}},
    .results = {{"Label156", "S", "Площадь кольца", "S = %r", decimalOn<RingArea>,
                 exactOn<exact::RingArea>}},
    .formulas = {{R"(S = \pi(R^2 - r^2))", R"(S = \pi(%1^2 - %2^2))", {0}, {&kRingPicture}}},
    .sketch = sketchOn<figure::ring>,
};

} // namespace

CircleAndRingPage::CircleAndRingPage(QWidget *parent) : Page(parent)
{
    QWidget *page = this;
    // Only the bevel's left edge shows: the line between the halves.
    Bevel3 = addBevelLine(page, "Bevel3", 320);

    Label149 = addLabel(page, "Label149", QStringLiteral("Круг"), {120, 8}, LabelColour::Blue);
    Label133 = addLabel(page, "Label133", QStringLiteral("Площадь"), {8, 24});
    Image23 = addPicture(page, "Image23", kAreaPicture, {56, 16, 61, 29});
    Label146 = addLabel(page, "Label146", QStringLiteral("R = "), {24, 64});
    Edit24 = addEditBox(page, "Edit24", {48, 56, 57, 21}, QStringLiteral("Радиус круга R"));
    Label147 = addResultLabel(page, "Label147", {27, 96}, QStringLiteral("S = "));
    Label134 = addLabel(page, "Label134", QStringLiteral("Длина круга "), {8, 176});
    Image24 = addPicture(page, "Image24", kLengthPicture, {80, 168, 68, 29});
    Label148 = addResultLabel(page, "Label148", {16, 200}, QStringLiteral("L ="));
    SpeedButton17
        = addButton(page, "SpeedButton17", QStringLiteral("Вычислить"), {16, 272, 105, 25},
                    QStringLiteral("Вычислить площадь и длину круга"));

    Label150 = addLabel(page, "Label150", QStringLiteral("Кольцо"), {488, 8}, LabelColour::Blue);
    Label151 = addLabel(page, "Label151", QStringLiteral("Площадь"), {344, 32});
    Image25 = addPicture(page, "Image25", kRingPicture, {400, 16, 105, 31});
    Label154 = addLabel(page, "Label154", QStringLiteral("R = "), {368, 72});
    Edit25
        = addEditBox(page, "Edit25", {392, 64, 81, 21}, QStringLiteral("Внешний радиус кольца R"));
    Label155 = addLabel(page, "Label155", QStringLiteral("r = "), {368, 96});
    Edit26 = addEditBox(page, "Edit26", {392, 88, 81, 21},
                        QStringLiteral("Внутренний радиус кольца r"));
    SpeedButton18 = addButton(page, "SpeedButton18", QStringLiteral("Вычислить"),
                              {336, 120, 81, 25}, QStringLiteral("Вычислить площадь кольца"));
    Label156 = addResultLabel(page, "Label156", {336, 160}, QStringLiteral("S = "));

    setTabOrderChain({Edit24, Edit25, Edit26});
    computeOnEnter({Edit24}, {&kCircle});
    computeOnEnter({Edit25, Edit26}, {&kRing});
}

PageWiring CircleAndRingPage::wiring()
{
    return {
        .actions = {
            {&kCircle, std::bind_front(&CircleAndRingPage::CrugSActExecute, this)},
            {&kRing, std::bind_front(&CircleAndRingPage::KoltsoSActExecute, this)},
        },
        .inputs = {
            {Edit24, EntryVariant::Decimal},
            {Edit25, EntryVariant::Decimal},
            {Edit26, EntryVariant::Decimal},
        },
        .refreshed = {Edit24, Edit25, Edit26},
    };
}

void CircleAndRingPage::CrugSActExecute() { run(kCircle); }

void CircleAndRingPage::KoltsoSActExecute() { run(kRing); }

} // namespace numerilo

/*
 * Declares the circle and ring calculators of the Круг и кольцо page as data. Each one names its
 * input boxes and letters, pairs each result label with a decimal and an exact routine, ties each
 * formula to the result indices it yields and the pictures shown with it, and names its sketch.
 */
#include "calc/catalogue.h"

#include "exact/exact.h"
#include "formulas/circle.h"

namespace numerilo {

namespace {

const FormulaPicture kAreaPicture = {"circle-area", {61, 29}, {61, 29},
                                     "Площадь круга: S равно пи умножить на R в квадрате"};
const FormulaPicture kLengthPicture = {"circle-length", {68, 29}, {68, 29},
                                       "Длина круга: L равно 2 умножить на пи умножить на R"};
const FormulaPicture kRingPicture = {
    "circle-ring-area", {105, 31}, {105, 31},
    "Площадь кольца: S равно пи умножить на разность R в квадрате и r в квадрате"};

// The {0} and {1} in .formulas index .results, so the area formula goes with Label147 and the
// length formula with Label148. %1 in a substitution is the first input, R: R = 3 gives S = \pi
// \cdot 3^2.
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

// %1 and %2 follow the input order R, r: R = 5, r = 3 give S = \pi(5^2 - 3^2).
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

const PageDeclaration &circleAndRingPage()
{
    static const PageDeclaration page = {"TabSheet9", "Круг и кольцо",
                                         "Планиметрия/Круг и кольцо", {&kCircle, &kRing}};
    return page;
}

} // namespace numerilo

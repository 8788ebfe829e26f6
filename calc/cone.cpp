/*
 * Declares the four cone calculators of the Конус page as data, each with input boxes, result
 * labels paired with decimal and exact routines, formulas tied to result indices and pictures, and
 * a sketch. Three sketches come straight from figure functions of the inputs. The right cone's
 * sketch is built here, because its figure also needs the slant derived from radius and height.
 * The two truncated-cone calculators read the same boxes, Edit31 and Edit32, so r and R typed for
 * one stay in place for the other.
 */
#include "calc/catalogue.h"

#include "exact/exact.h"
#include "formulas/cone.h"
#include "formulas/triangle.h"

namespace numerilo {

namespace {

const FormulaPicture kVolumePicture = {"cone-volume", {66, 43}, {66, 43},
                                       "Объём конуса: V равно S умножить на h, делённое на 3"};
const FormulaPicture kRightVolumePicture = {
    "cone-right-volume", {76, 45}, {76, 45},
    "Объём прямого кругового конуса: V равно пи умножить на r в квадрате умножить на h, "
    "делённое на 3"};
const FormulaPicture kRightLateralPicture = {
    "cone-right-lateral-area", {114, 31}, {114, 31},
    "Площадь боковой поверхности прямого кругового конуса: S равно пи умножить на r умножить "
    "на корень из суммы r в квадрате и h в квадрате"};
const FormulaPicture kTruncatedVolumePicture = {
    "cone-truncated-volume", {154, 52}, {154, 52},
    "Объём срезанного конуса: V равно пи умножить на сумму r в квадрате, r умножить на R и R в "
    "квадрате, умножить на h, делённое на 3",
    R"(V = \frac{\pi(r^2 + rR + R^2)h}{3})"};
const FormulaPicture kTruncatedLateralPicture = {
    "cone-truncated-lateral-area", {98, 27}, {98, 27},
    "Площадь боковой поверхности срезанного конуса: S равно пи умножить на a умножить на сумму "
    "R и r"};

// The section with its slant, the hypotenuse of the radius and the height.
figure::Sketch sketchRightCone(const RunRecord &record)
{
    // byRoutine<Hypotenuse, exact::Hypotenuse, 0, 1> works from inputs 0 and 1, r and h: r = 3, h
    // = 4 give a slant of 5.
    return unlessFailed(figure::rightCone(record.number(0), record.number(1),
                                          byRoutine<Hypotenuse, exact::Hypotenuse, 0, 1>(record)),
                        record);
}

const Calculation kVolume = {
    .action = "KonusVAct",
    .category = "Konus",
    .button = "SpeedButton19",
    .name = "Объём конуса",
    .inputs = {{"Edit27", "S"}, {"Edit28", "h"}},
    .results = {{"Label167", "V", "Объём конуса", "V= %r", decimalOn<ConeVolume>,
                 exactOn<exact::ConeVolume>}},
    .formulas = {{R"(V = \frac{Sh}{3})", R"(V = \frac{%1 \cdot %2}{3})", {0}, {&kVolumePicture}}},
    .sketch = sketchOn<figure::coneByBaseArea>,
};

// %1 is r and %2 is h. The lateral substitution uses %1 twice: r = 3, h = 4 give S = \pi \cdot 3
// \cdot \sqrt{3^2 + 4^2}.
const Calculation kRightCone = {
    .action = "KonusPrymojVSAct",
    .category = "Konus",
    .button = "SpeedButton20",
    .name = "Объём и боковая поверхность прямого кругового конуса",
    .inputs = {{"Edit29", "r"}, {"Edit30", "h"}},
    .results = {{"Label180", "V", "Объём прямого кругового конуса", "V = %r",
                 decimalOn<RightConeVolume>, exactOn<exact::RightConeVolume>},
                {"Label181", "S", "Площадь боковой поверхности прямого кругового конуса", "S = %r",
                 decimalOn<RightConeLateralArea>, exactOn<exact::RightConeLateralArea>}},
    .formulas = {{R"(V = \frac{\pi r^2h}{3})", R"(V = \frac{\pi \cdot %1^2 \cdot %2}{3})", {0},
                  {&kRightVolumePicture}},
                 {R"(S = \pi r\sqrt{r^2 + h^2})", R"(S = \pi \cdot %1 \cdot \sqrt{%1^2 + %2^2})",
                  {1}, {&kRightLateralPicture}}},
    .sketch = sketchRightCone,
};

// %1, %2 and %3 follow the input order r, R, h: r = 1, R = 2, h = 3 give V = \frac{\pi \cdot 3
// \cdot (1^2 + 1 \cdot 2 + 2^2)}{3}.
const Calculation kTruncatedVolume = {
    .action = "KonusSrezVAct",
    .category = "Konus",
    .button = "SpeedButton21",
    .name = "Объём срезанного конуса",
    .inputs = {{"Edit31", "r"}, {"Edit32", "R"}, {"Edit33", "h"}},
    .results = {{"Label189", "V", "Объём срезанного конуса", "V = %r",
                 decimalOn<TruncatedConeVolume>, exactOn<exact::TruncatedConeVolume>}},
    .formulas = {{R"(V = \frac{\pi h(r^2 + rR + R^2)}{3})",
                  R"(V = \frac{\pi \cdot %3 \cdot (%1^2 + %1 \cdot %2 + %2^2)}{3})", {0},
                  {&kTruncatedVolumePicture}}},
    .caption = "V",
    .sketch = sketchOn<figure::truncatedCone>,
};

// Edit31 and Edit32 are also the truncated-volume calculator's r and R, but here they come after
// the slant a. So %2 is r and %3 is R: a = 5, r = 1, R = 2 give S = \pi \cdot 5 \cdot (2 + 1).
const Calculation kTruncatedLateral = {
    .action = "KonusSrezSAct",
    .category = "Konus",
    .button = "SpeedButton22",
    .name = "Площадь боковой поверхности срезанного конуса",
    .inputs = {{"Edit34", "a"}, {"Edit31", "r"}, {"Edit32", "R"}},
    .results = {{"Label190", "S", "Площадь боковой поверхности срезанного конуса", "S = %r",
                 decimalOn<TruncatedConeLateralArea>, exactOn<exact::TruncatedConeLateralArea>}},
    .formulas = {{R"(S = \pi a(R + r))", R"(S = \pi \cdot %1 \cdot (%3 + %2))", {0},
                  {&kTruncatedLateralPicture}}},
    .caption = "S",
    .sketch = sketchOn<figure::truncatedConeBySlant>,
};

} // namespace

const PageDeclaration &conePage()
{
    static const PageDeclaration page = {
        "TabSheet10", "Конус", "Планиметрия/Конус",
        {&kVolume, &kRightCone, &kTruncatedVolume, &kTruncatedLateral}};
    return page;
}

} // namespace numerilo

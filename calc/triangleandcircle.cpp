/*
 * Declares the page of triangle areas and of the circles about and in a triangle: area by side and
 * height, by two sides and the angle in degrees, by Heron's formula, the half perimeter, and the
 * area through the circumradius R or the inradius r. The side inputs a, b and c are shared
 * objects, so every calculation that uses them reads the same boxes. Heron's area and the inradius
 * area show the half perimeter as a formula step before their own, reusing one formula object.
 */
#include "calc/catalogue.h"

#include "exact/exact.h"
#include "formulas/trianglecircle.h"

namespace numerilo {

namespace {

const FormulaPicture kHeronPicture = {
    "triangle-area-heron", {202, 32}, {202, 32},
    "Площадь S3 по формуле Герона: S3 равно корню из произведения p, p минус a, p минус b и p "
    "минус c"};
const FormulaPicture kByAnglePicture = {
    "triangle-area-angle", {121, 44}, {121, 44},
    "Площадь S2: S2 равно половине произведения a, b и синуса угла C",
    R"(S_2 = \frac{1}{2} ab \sin(C))"};
const FormulaPicture kByHeightPicture = {
    "triangle-area-height", {66, 44}, {66, 44},
    "Площадь S1: S1 равно a, умноженное на h, делённое на 2"};
const FormulaPicture kHalfPerimeterPicture = {
    "triangle-half-perimeter", {108, 41}, {108, 41},
    "Полупериметр: p равно сумме a, b и c, делённой на 2"};
const FormulaPicture kCircumcirclePicture = {
    "triangle-area-circumcircle", {70, 47}, {70, 41},
    "Площадь треугольника через радиус описанной окружности: S равно a, умноженное на b и на "
    "c, делённое на 4 R"};
const FormulaPicture kIncirclePicture = {
    "triangle-area-incircle", {58, 27}, {58, 27},
    "Площадь треугольника через радиус вписанной окружности: S равно p, умноженное на r"};

const CalculationInput kA = {"Edit10", "a"};
const CalculationInput kB = {"Edit11", "b"};
const CalculationInput kC = {"Edit12", "c"};
// The half perimeter as its own line, and as a step of Heron's area and of pr.
const CalculationFormula kHalfPerimeterStep
    = {R"(p = \frac{a + b + c}{2})", R"(p = \frac{%1 + %2 + %3}{2})", {}, {}};

// The triangle of the sides with the circle of the radius they give.
figure::Sketch sketchInCircle(const RunRecord &record)
{
    // Input 3 is the typed R, passed beside the circumradius that the sides themselves give; for
    // sides 3, 4 and 5 that radius is 2,5.
    return unlessFailed(figure::triangleInCircle(
                            record.number(0), record.number(1), record.number(2), record.number(3),
                            byRoutine<Circumradius, exact::Circumradius, 0, 1, 2>(record)),
                        record);
}
figure::Sketch sketchAroundCircle(const RunRecord &record)
{
    // Likewise with the typed r and the inradius of the sides; sides 3, 4 and 5 give an inradius
    // of 1.
    return unlessFailed(figure::triangleAroundCircle(
                            record.number(0), record.number(1), record.number(2), record.number(3),
                            byRoutine<Inradius, exact::Inradius, 0, 1, 2>(record)),
                        record);
}

// Its display line is the bare result; a = 6 and h = 4 give S1 = 6·4/2 = 12.
const Calculation kByHeight = {
    .action = "Triug1Act",
    .category = "TriugIKrug",
    .button = "SpeedButton9",
    .name = "Площадь треугольника по стороне и высоте",
    .inputs = {kA, {"Edit13", "h"}},
    .results = {{"Label113", "S_1", "Площадь S1 по стороне и высоте", "%r",
                 decimalOn<TriangleAreaByHeight>, exactOn<exact::TriangleAreaByHeight>}},
    .formulas = {{R"(S_1 = \frac{ah}{2})", R"(S_1 = \frac{%1 \cdot %2}{2})", {0},
                  {&kByHeightPicture}}},
    .sketch = sketchOn<figure::triangleByHeight>,
};

// The angle stays in degrees: reduced there exactly, any angle keeps its sine.
const Calculation kByAngle = {
    .action = "Triug2Act",
    .category = "TriugIKrug",
    .button = "SpeedButton10",
    .name = "Площадь треугольника по двум сторонам и углу между ними",
    .inputs = {kA, kB, {"Edit14", "C"}},
    .results = {{"Label115", "S_2", "Площадь S2 по двум сторонам и углу между ними", "%r",
                 decimalOn<TriangleAreaByAngle>, exactOn<exact::TriangleAreaByAngle>}},
    .formulas = {{R"(S_2 = \frac{ab \cdot \sin C}{2})",
                  R"(S_2 = \frac{%1 \cdot %2 \cdot \sin %3^\circ}{2})", {0}, {&kByAnglePicture}}},
    .sketch = sketchOn<figure::triangleByAngle>,
};

// The half-perimeter step comes first, then Heron's formula tied to result 0; sides 3, 4 and 5
// give p = 6 and S3 = √(6·3·2·1) = 6. The substitution fills in only a, b and c, so p stays a
// letter.
const Calculation kHeron = {
    .action = "Triug3Act",
    .category = "TriugIKrug",
    .button = "SpeedButton11",
    .name = "Площадь треугольника по формуле Герона",
    .inputs = {kA, kB, kC},
    .results = {{"Label114", "S_3", "Площадь S3 по формуле Герона", "%r", decimalOn<HeronArea>,
                 exactOn<exact::HeronArea>}},
    .formulas = {kHalfPerimeterStep,
                 {R"(S_3 = \sqrt{p(p - a)(p - b)(p - c)})",
                  R"(S_3 = \sqrt{p(p - %1)(p - %2)(p - %3)})", {0}, {&kHeronPicture}}},
    .sketch = sketchOn<figure::triangleBySides>,
};

// Copies the step's two formula texts so that the line reads the same here as inside Heron's area
// and pr, but adds result 0 and the picture, which the shared step leaves empty; sides 3, 4 and 5
// give p = 6.
const Calculation kHalfPerimeter = {
    .action = "PoluperimetrAct",
    .category = "TriugIKrug",
    .button = "SpeedButton12",
    .name = "Полупериметр треугольника",
    .inputs = {kA, kB, kC},
    .results = {{"Label7", "p", "Полупериметр p", "%r", decimalOn<HalfPerimeter>,
                 exactOn<exact::HalfPerimeter>}},
    .formulas = {{kHalfPerimeterStep.latex, kHalfPerimeterStep.substitution, {0},
                  {&kHalfPerimeterPicture}}},
    .sketch = sketchOn<figure::triangleBySides>,
};

// %4 in the substitution is the typed R; sides 3, 4 and 5 with R = 2,5 give S = 60/10 = 6.
const Calculation kByCircumradius = {
    .action = "TriugVkruguAct",
    .category = "TriugIKrug",
    .button = "SpeedButton15",
    .name = "Площадь треугольника через радиус описанной окружности",
    .inputs = {kA, kB, kC, {"Edit22", "R"}},
    .results = {{"Label127", "S", "Площадь треугольника через радиус описанной окружности",
                 "S = %r", decimalOn<InscribedTriangleArea>,
                 exactOn<exact::InscribedTriangleArea>}},
    .formulas = {{R"(S = \frac{abc}{4R})", R"(S = \frac{%1 \cdot %2 \cdot %3}{4 \cdot %4})", {0},
                  {&kCircumcirclePicture}}},
    .sketch = sketchInCircle,
    // Its own radius's box runs it; the sides' boxes run the sides' group.
    .enteredFrom = {"Edit22"},
};

// Its second formula substitutes only %4, the typed r, and leaves p as a letter, since the
// half-perimeter step just before it shows p's value; sides 3, 4 and 5 with r = 1 give p = 6 and S
// = 6.
const Calculation kByInradius = {
    .action = "TriugVokrugKrugaAct",
    .category = "TriugIKrug",
    .button = "SpeedButton16",
    .name = "Площадь треугольника через радиус вписанной окружности",
    .inputs = {kA, kB, kC, {"Edit23", "r"}},
    .results = {{"Label130", "S", "Площадь треугольника через радиус вписанной окружности",
                 "S = %r", decimalOn<CircumscribedTriangleArea>,
                 exactOn<exact::CircumscribedTriangleArea>}},
    .formulas = {kHalfPerimeterStep, {"S = pr", R"(S = p \cdot %4)", {0}, {&kIncirclePicture}}},
    .sketch = sketchAroundCircle,
    .enteredFrom = {"Edit23"},
};

} // namespace

const PageDeclaration &triangleAndCirclePage()
{
    // Built once on first call; the six calculations are listed in this order.
    static const PageDeclaration page = {
        "TabSheet6", "Треугольник и круг", "Планиметрия/Треугольник и круг",
        {&kByHeight, &kByAngle, &kHeron, &kHalfPerimeter, &kByCircumradius, &kByInradius}};
    return page;
}

} // namespace numerilo

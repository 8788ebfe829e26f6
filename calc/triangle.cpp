/*
 * Declares the triangle page: right-triangle area and hypotenuse from legs a and b, and
 * equilateral area and height from side a. Each calculation pairs decimal and exact routines for
 * its result with a LaTeX formula, its substitution and a picture. Each also has a sketch function
 * that draws the figure from the run's record. The page is built once, on first call, and lists
 * the four calculations in this order.
 */
#include "calc/catalogue.h"

#include "exact/exact.h"
#include "formulas/triangle.h"

namespace numerilo {

namespace {

const FormulaPicture kRightAreaPicture = {
    "triangle-right-area", {70, 43}, {70, 41},
    "Площадь прямоугольного треугольника: S равно a умножить на b, делённое на 2"};
const FormulaPicture kHypotenusePicture = {
    "triangle-right-hypotenuse", {99, 36}, {99, 36},
    "Теорема Пифагора: c в квадрате равно a в квадрате плюс b в квадрате", "c^2 = a^2 + b^2"};
const FormulaPicture kEquilateralAreaPicture = {
    "triangle-equilateral-area", {79, 47}, {79, 47},
    "Площадь равностороннего треугольника: S равно a в квадрате, умноженное на корень из 3, "
    "делённое на 4"};
const FormulaPicture kEquilateralHeightPicture = {
    "triangle-equilateral-height", {71, 50}, {71, 50},
    "Высота равностороннего треугольника: h равно a, умноженное на корень из 3, делённое на 2"};

// The right triangle with its hypotenuse: the run's where it computed it.
figure::Sketch sketchRightTriangleOfArea(const RunRecord &record)
{
    // The area run leaves no hypotenuse, so byRoutine works it out with the hypotenuse routines
    // from inputs 0 and 1; legs 3 and 4 draw a triangle with hypotenuse 5 beside an area of 3·4/2
    // = 6.
    return unlessFailed(figure::rightTriangle(record.number(0), record.number(1),
                                              byRoutine<Hypotenuse, exact::Hypotenuse, 0, 1>(record)),
                        record);
}
figure::Sketch sketchRightTriangleOfHypotenuse(const RunRecord &record)
{
    // Here the run itself produced c as result 0, so laterResult takes it from the record instead
    // of computing it again.
    return unlessFailed(
        figure::rightTriangle(record.number(0), record.number(1), laterResult(record, 0)), record);
}

// The equilateral triangle with its height: the run's where it computed it.
figure::Sketch sketchEquilateralOfArea(const RunRecord &record)
{
    // The area run has no height, so it is computed from input 0 by the height routines; a side of
    // 2 gives a height of √3, about 1,732.
    return unlessFailed(
        figure::equilateralTriangle(record.number(0),
                                    byRoutine<EquilateralHeight, exact::EquilateralHeight, 0>(record)),
        record);
}
figure::Sketch sketchEquilateralOfHeight(const RunRecord &record)
{
    // The height run's own result 0 is the height drawn.
    return unlessFailed(figure::equilateralTriangle(record.number(0), laterResult(record, 0)),
                        record);
}

// Both right-triangle calculations read their legs from the same two boxes, and both equilateral
// ones read their side from one.
const QList<CalculationInput> kLegs = {{"Edit4", "a"}, {"Edit5", "b"}};
const QList<CalculationInput> kSide = {{"Edit6", "a"}};

const Calculation kRightTriangleArea = {
    .action = "SpryamougAct",
    .category = "Triugolnik",
    .button = "SpeedButton4",
    .name = "Площадь прямоугольного треугольника",
    .inputs = kLegs,
    .results = {{"Label38", "S", "Площадь прямоугольного треугольника", "S = (%1*%2)/2 = %r",
                 decimalOn<RightTriangleArea>, exactOn<exact::RightTriangleArea>}},
    .formulas = {{R"(S = \frac{ab}{2})", R"(S = \frac{%1 \cdot %2}{2})", {0}, {&kRightAreaPicture}}},
    .sketch = sketchRightTriangleOfArea,
};

const Calculation kHypotenuse = {
    .action = "TeorPifagoraAct",
    .category = "Triugolnik",
    .button = "SpeedButton5",
    .name = "Гипотенуза прямоугольного треугольника",
    .inputs = kLegs,
    .results = {{"Label53", "c", "Гипотенуза прямоугольного треугольника",
                 "c = Корень(%1*%1+%2*%2)= %r", decimalOn<Hypotenuse>,
                 exactOn<exact::Hypotenuse>}},
    .formulas = {{R"(c = \sqrt{a^2 + b^2})", R"(c = \sqrt{%1^2 + %2^2})", {0},
                  {&kHypotenusePicture}}},
    .sketch = sketchRightTriangleOfHypotenuse,
};

// 1,732 only stands for the root of 3 on show; the routines use the full root.
const Calculation kEquilateralArea = {
    .action = "SravnostAct",
    .category = "Triugolnik",
    .button = "SpeedButton6",
    .name = "Площадь равностороннего треугольника",
    .inputs = kSide,
    .results = {{"Label68", "S", "Площадь равностороннего треугольника",
                 "S = (%1*%1*1,732)/4 = %r", decimalOn<EquilateralArea>,
                 exactOn<exact::EquilateralArea>}},
    .formulas = {{R"(S = \frac{a^2\sqrt{3}}{4})", R"(S = \frac{%1^2\sqrt{3}}{4})", {0},
                  {&kEquilateralAreaPicture}}},
    .sketch = sketchEquilateralOfArea,
};

// The result's letter is h, while its display line writes H and its trailing field holds H; a side
// of 2 gives h = 2√3/2 = √3.
const Calculation kEquilateralHeight = {
    .action = "HravnostorAct",
    .category = "Triugolnik",
    .button = "SpeedButton7",
    .name = "Высота равностороннего треугольника",
    .inputs = kSide,
    .results = {{"Label69", "h", "Высота равностороннего треугольника", "H = (%1*1,732)/2 = %r",
                 decimalOn<EquilateralHeight>, exactOn<exact::EquilateralHeight>, "H"}},
    .formulas = {{R"(h = \frac{a\sqrt{3}}{2})", R"(h = \frac{%1\sqrt{3}}{2})", {0},
                  {&kEquilateralHeightPicture}}},
    .sketch = sketchEquilateralOfHeight,
};

} // namespace

const PageDeclaration &trianglePage()
{
    static const PageDeclaration page = {
        "TabSheet4", "Треугольник", "Планиметрия/Треугольник",
        {&kRightTriangleArea, &kHypotenuse, &kEquilateralArea, &kEquilateralHeight}};
    return page;
}

} // namespace numerilo

/*
 * Declares the trapezoid page: one calculation, the area from bases a and b and height h, with
 * decimal and exact routines, a LaTeX formula with its substitution and picture, and a
 * right-trapezoid sketch. The page is built once, on first call.
 */
#include "calc/catalogue.h"

#include "exact/exact.h"
#include "formulas/trapezoid.h"

namespace numerilo {

namespace {

const FormulaPicture kAreaPicture = {
    "trapezoid-area", {90, 45}, {90, 45},
    "Площадь трапеции: S равно сумме a и b, делённой на 2, умноженной на h"};

const Calculation kArea = {
    .action = "TrapeciaAct",
    .category = "Trapecia",
    .button = "SpeedButton8",
    .name = "Площадь трапеции",
    .inputs = {{"Edit7", "a"}, {"Edit8", "b"}, {"Edit9", "h"}},
    .results = {{"Label83", "S", "Площадь трапеции", "S = ((%1+%2)/2)*%3=%r",
                 decimalOn<TrapezoidArea>, exactOn<exact::TrapezoidArea>}},
    .formulas = {{R"(S = \frac{a + b}{2} \cdot h)", R"(S = \frac{%1 + %2}{2} \cdot %3)", {0},
                  {&kAreaPicture}}},
    .sketch = sketchOn<figure::rightTrapezoid>,
};

} // namespace

const PageDeclaration &trapezoidPage()
{
    static const PageDeclaration page = {"TabSheet5", "Трапеция", "Планиметрия/Трапеция",
                                         {&kArea}};
    return page;
}

} // namespace numerilo

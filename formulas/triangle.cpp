#include "formulas/triangle.h"

#include "core/binary128.h"

#include <quadmath.h>

namespace numerilo {

namespace {

// Taken at run time, to binary128's precision.
Quad rootOfThree() { return sqrtq(Quad(3)); }

} // namespace

double RightTriangleArea(double a, double b) { return holdAsDouble(Quad(a) * b / 2); }

double Hypotenuse(double a, double b)
{
    // Both squares are exact; only their sum and its root round, far below a
    // double's last digit.
    return holdAsDouble(sqrtq(Quad(a) * a + Quad(b) * b));
}

double EquilateralArea(double a) { return holdAsDouble(Quad(a) * a * rootOfThree() / 4); }

double EquilateralHeight(double a) { return holdAsDouble(rootOfThree() * a / 2); }

} // namespace numerilo

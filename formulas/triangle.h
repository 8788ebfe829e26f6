#pragma once

namespace numerilo {

// The right triangle from its legs a and b, and the equilateral triangle from
// its side a. Each is worked out in binary128, where products of doubles are
// exact, and rounded once to a double, so the result is right to its last
// digit. The only fault is a result beyond the double range, which throws
// the overflow error; no length is checked for sign or size.

// a*b/2
double RightTriangleArea(double a, double b);
// The square root of a*a + b*b.
double Hypotenuse(double a, double b);
// a*a*sqrt(3)/4
double EquilateralArea(double a);
// sqrt(3)*a/2
double EquilateralHeight(double a);

} // namespace numerilo

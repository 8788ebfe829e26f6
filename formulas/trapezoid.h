#pragma once

namespace numerilo {

// (a + b)/2*h, the area of a trapezoid from its bases a and b and its height
// h: the exact value rounded once to a double (worked out in binary128 as
// (a*h + b*h)/2 rounded to odd), so that a sum that nearly cancels keeps its
// digits. A result beyond the double range throws the overflow error; the sum
// itself may exceed it. No length is checked.
double TrapezoidArea(double a, double b, double h);

} // namespace numerilo

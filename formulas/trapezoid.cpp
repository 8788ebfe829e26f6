#include "formulas/trapezoid.h"

#include "core/binary128.h"

namespace numerilo {

double TrapezoidArea(double a, double b, double h)
{
    // a*h and b*h are exact in binary128, so their sum rounded to odd is the
    // only rounding before the double's.
    return holdAsDouble(sumRoundedToOdd(Quad(a) * h, Quad(b) * h) / 2);
}

} // namespace numerilo

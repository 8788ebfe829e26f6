#include "formulas/quadratic.h"

#include "core/extended.h"

namespace numerilo {

double Discriminant(double a, double b, double c)
{
    return holdAsDouble(Extended(b) * b - (Extended(4.0L) * a) * c);
}

QuadraticRoots RealRoots(double a, double b, double d)
{
    // The root of D stays in extended precision, also where it is shown.
    const Extended root = sqrt(Extended(d));
    const Extended divisor = Extended(2.0L) * a;
    const double x1 = holdAsDouble((-Extended(b) + root) / divisor);
    const double x2 = holdAsDouble((-Extended(b) - root) / divisor);
    return {root.value(), x1, x2};
}

} // namespace numerilo

#include "formulas/quadratic.h"

#include "core/binary128.h"
#include "core/calcerror.h"
#include "core/extended.h"

#include <cstring>

#include <quadmath.h>

namespace numerilo {

namespace {

// b*b - 4ac: the products of doubles are exact in binary128, only the
// difference rounds (to odd).
Quad discriminantRoundedToOdd(double a, double b, double c)
{
    return sumRoundedToOdd(Quad(b) * b, -((Quad(4) * a) * c));
}

} // namespace

double Discriminant(double a, double b, double c)
{
    return holdAsDouble(discriminantRoundedToOdd(a, b, c));
}

QuadraticRoots RealRoots(double a, double b, double c, double d)
{
    // The root of D on show: the extended root of the D held as a double.
    const Extended root = sqrt(Extended(d));
    if (a == 0.0) {
        // x1 = (-b + sqrt D) / 2a divides by zero.
        throwArithmeticError((-Extended(b) + root).value() == 0.0L
                                 ? ArithmeticFault::InvalidOperation
                                 : ArithmeticFault::DivisionByZero);
    }
    // The roots come from D as the coefficients give it, not as held, and
    // without cancellation: -b and the root with the same sign make the
    // larger root q / a, the other follows from x1 * x2 = c / a. A D that
    // rounded to -0 counts as 0, as it does on show.
    const Quad exactD = discriminantRoundedToOdd(a, b, c);
    const Quad exactRoot = exactD > 0 ? sqrtq(exactD) : Quad(0);
    if (b == 0.0) {
        const Quad x1 = exactRoot / (Quad(2) * a);
        return {root.value(), holdAsDouble(x1), holdAsDouble(-x1)};
    }
    const Quad q = -(b + (b > 0.0 ? exactRoot : -exactRoot)) / 2;
    const double larger = holdAsDouble(q / a);
    const double smaller = holdAsDouble(c / q);
    return b > 0.0 ? QuadraticRoots {root.value(), smaller, larger}
                   : QuadraticRoots {root.value(), larger, smaller};
}

} // namespace numerilo

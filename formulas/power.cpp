#include "formulas/power.h"

#include "core/calcerror.h"
#include "formulas/binary128.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include <quadmath.h>

namespace numerilo {

namespace {
constexpr double kLargestWholeExponent = 2147483647.0;

// |exponent| factors x in binary128: the bits of the exponent from the lowest,
// the running power squared only while higher bits remain. Each step rounds
// at 2^-113, so even 2^31 factors stay far inside a double's last digit.
Quad wholePower(Quad x, std::uint32_t exponent)
{
    Quad product = 1;
    Quad power = x;
    while (exponent != 0) {
        if (exponent & 1U)
            product *= power;
        exponent >>= 1;
        if (exponent != 0)
            power *= power;
    }
    return product;
}

} // namespace

double PowerOf(double x, double y)
{
    if (y == 0.0)
        return 1.0;
    if (x == 0.0 && y > 0.0)
        return 0.0;
    if (std::trunc(y) == y && std::fabs(y) <= kLargestWholeExponent) {
        const Quad product = wholePower(x, static_cast<std::uint32_t>(std::fabs(y)));
        // The power with |y| lives in the extended range, as it would there.
        if (fabsq(product) > Quad(LDBL_MAX))
            throwArithmeticError(ArithmeticFault::Overflow);
        if (y > 0.0)
            return holdAsDouble(product);
        if (product == 0 && x == 0.0)
            throwArithmeticError(ArithmeticFault::DivisionByZero);
        // A power of a non-zero x that vanished stands for a quotient far
        // beyond any range.
        if (product == 0)
            throwArithmeticError(ArithmeticFault::Overflow);
        return holdAsDouble(1 / product);
    }
    // The faults of ln x, formed first.
    if (x < 0.0)
        throwArithmeticError(ArithmeticFault::InvalidOperation);
    if (x == 0.0)
        throwArithmeticError(ArithmeticFault::DivisionByZero);
    // e^ turns the absolute error of y ln x into a relative one; binary128
    // keeps it far below a double's last digit.
    return holdAsDouble(expq(Quad(y) * logq(Quad(x))));
}

} // namespace numerilo

#include "formulas/power.h"

#include "core/extended.h"

#include <cmath>
#include <cstdint>

namespace numerilo {

namespace {
constexpr double kLargestWholeExponent = 2147483647.0;

// |exponent| factors x: the bits of the exponent from the lowest, the running
// power squared only while higher bits remain, so that no square beyond the
// last one needed can overflow.
Extended wholePower(Extended x, std::uint32_t exponent)
{
    Extended product = 1.0L;
    Extended power = x;
    while (exponent != 0) {
        if (exponent & 1U)
            product = product * power;
        exponent >>= 1;
        if (exponent != 0)
            power = power * power;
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
        const Extended product = wholePower(x, static_cast<std::uint32_t>(std::fabs(y)));
        return holdAsDouble(y < 0.0 ? Extended(1.0L) / product : product);
    }
    return holdAsDouble(exp(Extended(y) * ln(Extended(x))));
}

} // namespace numerilo

#pragma once

#include "core/calcerror.h"

#include <cmath>

namespace numerilo {

// GCC's binary128: a 113-bit significand over the extended exponent range, so
// the product of two doubles is exact and long chains of steps keep their
// error far below a double's last digit.
using Quad = __float128;

// Rounds once to a double; beyond the double range that is an overflow.
inline double holdAsDouble(Quad value)
{
    const auto result = static_cast<double>(value);
    if (std::isinf(result))
        throwArithmeticError(ArithmeticFault::Overflow);
    return result;
}

} // namespace numerilo

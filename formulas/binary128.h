#pragma once

#include "core/calcerror.h"

#include <cmath>
#include <cstring>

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

// Rounds x + y to odd in binary128: the exact sum when it fits, otherwise the
// neighbour whose last bit is set. Rounding that once more to a double is the
// same as rounding the exact sum to a double directly.
inline Quad sumRoundedToOdd(Quad x, Quad y)
{
    const Quad sum = x + y;
    // The rounding error of the sum, exactly (Knuth's two-sum).
    const Quad yPart = sum - x;
    const Quad error = (x - (sum - yPart)) + (y - yPart);
    unsigned __int128 bits;
    std::memcpy(&bits, &sum, sizeof bits);
    if (error == 0 || (bits & 1U) != 0)
        return sum;
    // Step from the even neighbour towards the exact sum.
    const bool awayFromZero = (error > 0) == (sum > 0);
    bits = awayFromZero ? bits + 1 : bits - 1;
    Quad odd;
    std::memcpy(&odd, &bits, sizeof odd);
    return odd;
}

} // namespace numerilo

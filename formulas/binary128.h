#pragma once

#include "core/calcerror.h"

#include <cmath>
#include <cstring>

#include <quadmath.h>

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

// `rounded`, an exact value rounded to nearest, made odd where it is inexact
// (`error`, the exact value less `rounded`, not 0): of the two neighbours of
// the exact value, the one whose last bit is set. Rounding such a
// value once more to a double is the same as rounding the exact value to a
// double directly, since binary128 has more than two bits beyond a double's.
inline Quad oddUnlessExact(Quad rounded, Quad error)
{
    unsigned __int128 bits;
    std::memcpy(&bits, &rounded, sizeof bits);
    if (error == 0 || (bits & 1U) != 0)
        return rounded;
    // Step from the even neighbour towards the exact value.
    const bool awayFromZero = (error > 0) == (rounded > 0);
    bits = awayFromZero ? bits + 1 : bits - 1;
    Quad odd;
    std::memcpy(&odd, &bits, sizeof odd);
    return odd;
}

// x + y rounded to odd in binary128: the exact sum when it fits, otherwise
// the neighbour whose last bit is set.
inline Quad sumRoundedToOdd(Quad x, Quad y)
{
    const Quad sum = x + y;
    // The rounding error of the sum, exactly (Knuth's two-sum).
    const Quad yPart = sum - x;
    return oddUnlessExact(sum, (x - (sum - yPart)) + (y - yPart));
}

// x * y rounded to odd; the product's rounding error is exact by fma.
inline Quad productRoundedToOdd(Quad x, Quad y)
{
    const Quad product = x * y;
    return oddUnlessExact(product, fmaq(x, y, -product));
}

// x / y rounded to odd; the remainder x - quotient * y is exact by fma.
inline Quad quotientRoundedToOdd(Quad x, Quad y)
{
    const Quad quotient = x / y;
    const Quad remainder = fmaq(-quotient, y, x);
    return oddUnlessExact(quotient, y > 0 ? remainder : -remainder);
}

} // namespace numerilo

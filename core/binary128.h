#pragma once

#include <cstring>

#include <quadmath.h>

namespace numerilo {

// GCC's binary128: a 113-bit significand over the extended exponent range, so
// the product of two doubles is exact and long chains of steps keep their
// error far below a double's last digit.
using Quad = __float128;

// A raw binary128 or extended result taken into a formula, each checked by
// one rule: NaN is an invalid operation, infinity an overflow.
Quad checked(Quad result);
long double checked(long double result);

// Rounds once to double precision, the precision of every value held between
// steps, whether worked out in binary128 or in Extended (whose values it takes
// exactly). Beyond the double range this is an overflow; underflow passes
// silently.
double holdAsDouble(Quad value);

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
    const Quad sum = checked(x + y);
    // The rounding error of the sum, exactly (Knuth's two-sum).
    const Quad yPart = sum - x;
    return oddUnlessExact(sum, (x - (sum - yPart)) + (y - yPart));
}

// x * y rounded to odd; the product's rounding error is exact by fma.
inline Quad productRoundedToOdd(Quad x, Quad y)
{
    const Quad product = checked(x * y);
    return oddUnlessExact(product, fmaq(x, y, -product));
}

// x / y rounded to odd; the remainder x - quotient * y is exact by fma. A zero
// divisor is the error Extended's division reports.
Quad quotientRoundedToOdd(Quad x, Quad y);

} // namespace numerilo

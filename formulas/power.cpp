#include "formulas/power.h"

#include "core/binary128.h"
#include "core/calcerror.h"
#include "core/roundonce.h"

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
        if (product == 0 && y < 0.0) {
            if (x == 0.0)
                throwArithmeticError(ArithmeticFault::DivisionByZero);
            // A power of a non-zero x that vanished stands for a quotient far
            // beyond any range.
            throwArithmeticError(ArithmeticFault::Overflow);
        }
        // Each squaring doubles the relative error so far, each step adds at
        // most 2^-113: about |y| 2^-113 in all.
        const auto exponent = static_cast<long>(y);
        return roundOnce(y > 0.0 ? product : 1 / product, (std::fabs(y) + 64) * 0x1p-105,
                         [&](mpfr_ptr power) {
                             mpfr_set_d(power, x, MPFR_RNDN); // 128 bits hold it
                             return mpfr_pow_si(power, power, exponent, MPFR_RNDN);
                         });
    }
    // The faults of ln x, formed first.
    if (x < 0.0)
        throwArithmeticError(ArithmeticFault::InvalidOperation);
    if (x == 0.0)
        throwArithmeticError(ArithmeticFault::DivisionByZero);
    // e^ turns the absolute error of y ln x, within |y ln x| 2^-111, into a
    // relative one, to which its own adds 2^-111.
    const Quad exponent = Quad(y) * logq(Quad(x));
    return roundOnce(expq(exponent), (fabsq(exponent) + 1) * Quad(0x1p-100), [&](mpfr_ptr power) {
        mpfr_t base, real;
        mpfr_init2(base, 53);
        mpfr_init2(real, 53);
        mpfr_set_d(base, x, MPFR_RNDN);
        mpfr_set_d(real, y, MPFR_RNDN);
        const int ternary = mpfr_pow(power, base, real, MPFR_RNDN);
        mpfr_clears(base, real, static_cast<mpfr_ptr>(nullptr));
        return ternary;
    });
}

} // namespace numerilo

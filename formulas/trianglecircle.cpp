#include "formulas/trianglecircle.h"

#include "core/binary128.h"
#include "core/calcerror.h"
#include "core/roundonce.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <quadmath.h>

namespace numerilo {

namespace {

// (a + b + c)/2, rounded to odd in binary128. Summed left to right in extended
// precision, 1E20 + 1 - 1E20 would lose the 1.
Quad halfSumRoundedToOdd(double a, double b, double c)
{
    std::array<double, 3> terms = {a, b, c};
    std::sort(terms.begin(), terms.end(),
              [](double x, double y) { return std::fabs(x) > std::fabs(y); });
    const auto [largest, middle, smallest] = terms;
    const Quad pair = Quad(largest) + middle;
    // The two larger terms fit one binary128 together, or the middle one lies
    // more than 60 bits below the largest: then nothing cancels, and the two
    // smaller terms are summed first so that their digits stay as a sticky
    // last bit.
    if (middle - (pair - largest) == 0)
        return sumRoundedToOdd(pair, smallest) / 2;
    return sumRoundedToOdd(largest, sumRoundedToOdd(middle, smallest)) / 2;
}

// sqrt(p(p - a)(p - b)(p - c)) from the exact product
// (a + b + c)(-a + b + c)(a - b + c)(a + b - c) / 16: every sum of three
// doubles is exact in 2200 bits, the product of four such in 8800.
int exactHeronArea(mpfr_ptr area, double a, double b, double c)
{
    constexpr mpfr_prec_t kSumBits = 2200;
    const double signs[4][3] = {{1, 1, 1}, {-1, 1, 1}, {1, -1, 1}, {1, 1, -1}};
    mpfr_t product, factor;
    mpfr_init2(product, 4 * kSumBits);
    mpfr_init2(factor, kSumBits);
    mpfr_set_ui(product, 1, MPFR_RNDN);
    for (const auto &sign : signs) {
        mpfr_set_d(factor, sign[0] * a, MPFR_RNDN);
        mpfr_add_d(factor, factor, sign[1] * b, MPFR_RNDN);
        mpfr_add_d(factor, factor, sign[2] * c, MPFR_RNDN);
        mpfr_mul(product, product, factor, MPFR_RNDN);
    }
    const int ternary = mpfr_sqrt(area, product, MPFR_RNDN);
    mpfr_div_2ui(area, area, 2, MPFR_RNDN);
    mpfr_clears(product, factor, static_cast<mpfr_ptr>(nullptr));
    return ternary;
}

// pi/180 to binary128 precision.
const Quad kRadiansPerDegree = acosq(-1) / 180;

// The sine of an angle in degrees. The remainder by 90 degrees is exact for
// every double, so a huge angle keeps its place in the turn; what is left,
// at most 45 degrees, goes to radians without losing its digits.
Quad sineOfDegrees(double degrees)
{
    int quarterTurns = 0;
    const double rest = std::remquo(degrees, 90.0, &quarterTurns);
    const bool negated = (quarterTurns & 2) != 0;
    Quad value;
    if ((quarterTurns & 1) != 0)
        value = cosq(Quad(rest) * kRadiansPerDegree);
    else if (std::fabs(rest) == 30.0)
        value = std::copysign(0.5, rest); // exactly, so a tie rounds as it should
    else
        value = sinq(Quad(rest) * kRadiansPerDegree);
    return negated ? -value : value;
}

} // namespace

double TriangleAreaByHeight(double a, double h) { return holdAsDouble(Quad(a) * h / 2); }

double TriangleAreaByAngle(double a, double b, double degrees)
{
    return holdAsDouble(sineOfDegrees(degrees) * (Quad(a) * b) / 2);
}

double HalfPerimeter(double a, double b, double c)
{
    return holdAsDouble(halfSumRoundedToOdd(a, b, c));
}

double HeronArea(double a, double b, double c)
{
    // p is held as a double first: beyond its range that is the overflow,
    // even where the area itself would fit.
    holdAsDouble(halfSumRoundedToOdd(a, b, c));
    // 16 p(p - a)(p - b)(p - c) = (x + y + z)(z - (x - y))(z + (x - y))(x + (y - z))
    // with x >= y >= z the sides' magnitudes: the product depends on the
    // squares of the sides alone. In this order only the second factor can
    // be negative, exactly when z < x - y, and x - y is exact whenever it is
    // not (Kahan).
    std::array<double, 3> sides = {std::fabs(a), std::fabs(b), std::fabs(c)};
    std::sort(sides.begin(), sides.end(), std::greater<>());
    const Quad x = sides[0];
    const Quad y = sides[1];
    const Quad z = sides[2];
    const Quad product = (x + (y + z)) * (z - (x - y)) * (z + (x - y)) * (x + (y - z));
    if (product < 0)
        throwArithmeticError(ArithmeticFault::InvalidOperation);
    // Six sums and three products, each factor without cancellation, then
    // the root: a relative error below 2^-109. Nearer than 2^-100 to a
    // boundary between doubles, the exact product decides.
    return roundOnce(sqrtq(product) / 4, Quad(0x1p-100),
                     [&](mpfr_ptr area) { return exactHeronArea(area, a, b, c); });
}

double InscribedTriangleArea(double a, double b, double c, double R)
{
    // a*b and 4*R are exact; the product and the quotient rounded to odd
    // leave one rounding, to the double (every boundary between doubles times
    // 4R has at most 107 bits, so the odd product keeps its side of it).
    return holdAsDouble(quotientRoundedToOdd(productRoundedToOdd(Quad(a) * b, c), Quad(4) * R));
}

double CircumscribedTriangleArea(double a, double b, double c, double r)
{
    const Quad p = halfSumRoundedToOdd(a, b, c);
    // p is held as a double first: beyond its range that is the overflow.
    holdAsDouble(p);
    return holdAsDouble(p * r);
}

} // namespace numerilo

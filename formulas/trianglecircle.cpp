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

// 16 S^2 = (a + b + c)(-a + b + c)(a - b + c)(a + b - c) exactly: every sum
// of three doubles is exact in 2200 bits, the product of four such in 8800.
constexpr mpfr_prec_t kSumBits = 2200;
void exactSixteenSquaredArea(mpfr_ptr product, double a, double b, double c)
{
    const double signs[4][3] = {{1, 1, 1}, {-1, 1, 1}, {1, -1, 1}, {1, 1, -1}};
    mpfr_t factor;
    mpfr_init2(factor, kSumBits);
    mpfr_set_ui(product, 1, MPFR_RNDN);
    for (const auto &sign : signs) {
        mpfr_set_d(factor, sign[0] * a, MPFR_RNDN);
        mpfr_add_d(factor, factor, sign[1] * b, MPFR_RNDN);
        mpfr_add_d(factor, factor, sign[2] * c, MPFR_RNDN);
        mpfr_mul(product, product, factor, MPFR_RNDN);
    }
    mpfr_clear(factor);
}

// sqrt(p(p - a)(p - b)(p - c)) = sqrt(16 S^2)/4.
int exactHeronArea(mpfr_ptr area, double a, double b, double c)
{
    mpfr_t product;
    mpfr_init2(product, 4 * kSumBits);
    exactSixteenSquaredArea(product, a, b, c);
    const int ternary = mpfr_sqrt(area, product, MPFR_RNDN);
    mpfr_div_2ui(area, area, 2, MPFR_RNDN);
    mpfr_clear(product);
    return ternary;
}

// numerator / sqrt(16 S^2): the root taken to the product's own precision,
// then one division. Where the root is not exact, neither is the quotient; a
// quotient that came out exact from an inexact root lies on the far side of
// the root's rounding.
int exactOverRoot(mpfr_ptr result, mpfr_srcptr numerator, double a, double b, double c)
{
    mpfr_t product, root;
    mpfr_inits2(4 * kSumBits, product, root, static_cast<mpfr_ptr>(nullptr));
    exactSixteenSquaredArea(product, a, b, c);
    const int rootTernary = mpfr_sqrt(root, product, MPFR_RNDN);
    const int ternary = mpfr_div(result, numerator, root, MPFR_RNDN);
    mpfr_clears(product, root, static_cast<mpfr_ptr>(nullptr));
    return ternary != 0 ? ternary : -rootTernary;
}

// 16 S^2 from the sides' magnitudes x >= y >= z as
// (x + (y + z))(z - (x - y))(z + (x - y))(x + (y - z)): the product depends on
// the squares of the sides alone. In this order only the second factor can
// be negative, exactly when z < x - y, and x - y is exact whenever it is not
// (Kahan). Six sums and three products, each factor without cancellation: a
// relative error below 2^-110. Sides that make no triangle are the
// invalid operation.
Quad sixteenSquaredArea(double a, double b, double c)
{
    std::array<double, 3> sides = {std::fabs(a), std::fabs(b), std::fabs(c)};
    std::sort(sides.begin(), sides.end(), std::greater<>());
    const Quad x = sides[0];
    const Quad y = sides[1];
    const Quad z = sides[2];
    const Quad product = (x + (y + z)) * (z - (x - y)) * (z + (x - y)) * (x + (y - z));
    if (product < 0)
        throwArithmeticError(ArithmeticFault::InvalidOperation);
    return product;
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
    // The root then: nearer than 2^-100 to a boundary between doubles, the
    // exact product decides.
    return roundOnce(sqrtq(sixteenSquaredArea(a, b, c)) / 4, Quad(0x1p-100),
                     [&](mpfr_ptr area) { return exactHeronArea(area, a, b, c); });
}

double Circumradius(double a, double b, double c)
{
    const Quad product = sixteenSquaredArea(a, b, c);
    const Quad sides = productRoundedToOdd(Quad(std::fabs(a)) * std::fabs(b), std::fabs(c));
    if (product == 0)
        throwArithmeticError(sides == 0 ? ArithmeticFault::InvalidOperation
                                        : ArithmeticFault::DivisionByZero);
    return roundOnce(sides / sqrtq(product), Quad(0x1p-100), [&](mpfr_ptr radius) {
        mpfr_t numerator;
        mpfr_init2(numerator, 3 * 53);
        mpfr_set_d(numerator, std::fabs(a), MPFR_RNDN);
        mpfr_mul_d(numerator, numerator, std::fabs(b), MPFR_RNDN);
        mpfr_mul_d(numerator, numerator, std::fabs(c), MPFR_RNDN);
        const int ternary = exactOverRoot(radius, numerator, a, b, c);
        mpfr_clear(numerator);
        return ternary;
    });
}

double Inradius(double a, double b, double c)
{
    const Quad product = sixteenSquaredArea(a, b, c);
    const Quad halfSum = halfSumRoundedToOdd(std::fabs(a), std::fabs(b), std::fabs(c));
    if (halfSum == 0)
        throwArithmeticError(ArithmeticFault::InvalidOperation);
    // sqrt(16 S^2)/(2(a + b + c)) = 4S/(4p) = S/p; a sum never overflows here.
    return roundOnce(sqrtq(product) / (4 * halfSum), Quad(0x1p-100), [&](mpfr_ptr radius) {
        mpfr_t sum;
        mpfr_init2(sum, kSumBits + 2);
        mpfr_set_d(sum, std::fabs(a), MPFR_RNDN);
        mpfr_add_d(sum, sum, std::fabs(b), MPFR_RNDN);
        mpfr_add_d(sum, sum, std::fabs(c), MPFR_RNDN);
        mpfr_mul_2ui(sum, sum, 1, MPFR_RNDN);
        mpfr_t root, product16;
        mpfr_inits2(4 * kSumBits, root, product16, static_cast<mpfr_ptr>(nullptr));
        exactSixteenSquaredArea(product16, a, b, c);
        const int rootTernary = mpfr_sqrt(root, product16, MPFR_RNDN);
        const int ternary = mpfr_div(radius, root, sum, MPFR_RNDN);
        mpfr_clears(sum, root, product16, static_cast<mpfr_ptr>(nullptr));
        return ternary != 0 ? ternary : rootTernary;
    });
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

/*
 * Checks the triangle and circle formula routines against exact MPFR values. Each check helper
 * builds the exact result at high precision and decides which error the exact value calls for:
 * overflow where the nearest double is infinite, and invalid or division where the sides or the
 * radius say so. It then hands the routine, the exact value and the expected error to
 * checkOutcome, which records the outcome in a Tally. showsTheBorders pairs each helper with the
 * routine's shown text for hand-picked inputs. The AgainstReference tests feed the same helpers
 * many random inputs, with randomSides supplying sides near the edge of the triangle inequality.
 */
#include "core/calcerror.h"
#include "core/resultformatting.h"
#include "formulas/trianglecircle.h"

#include "errortexts.h"
#include "literals.h"
#include "mpfrreference.h"
#include "randominputs.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>

using namespace numerilo;
using namespace numerilo::reference;

namespace {
using raised::kDivision;
using raised::kInvalid;
using raised::kOverflow;

// Each random test draws this many inputs and prints the Tally summary before judging it.
constexpr int kRandomInputs = 100000;
// Enough bits for the exact sum of any three doubles (2^-1074 to 2^1024).
constexpr mpfr_prec_t kExactSumBits = 2200;

// Seventeen significant digits read back as the same double, so a failure message names the exact
// input.
QString literal(double value) { return QString::asprintf("%.17g", value); }

// The text a run shows: the formatted value, or the error's message.
QString outcomeText(const std::function<double()> &routine)
{
    try {
        // Values are shown with a comma separator, and an error is shown as its message, so both
        // kinds of outcome compare as a single text.
        return formatResult(routine(), u',');
    } catch (const CalcError &error) {
        return error.message();
    }
}

// Checks one routine's outcome: the expected error (empty: a value is due,
// and then any error is a failure), or the value against `exact`.
void checkOutcome(Tally &tally, const std::function<double()> &routine, mpfr_srcptr exact,
                  QString expectedError, const std::function<QString()> &describe)
{
    // An exact result whose nearest double is infinite calls for the overflow error even where the
    // caller expects a value. The && short circuit leaves exact unread whenever an error is
    // already given.
    if (expectedError.isEmpty() && std::isinf(nearestDouble(exact)))
        expectedError = kOverflow;
    try {
        const double value = routine();
        if (expectedError.isEmpty())
            tally.check(value, exact, describe);
        else
            tally.checkError(QString(), expectedError, describe);
    } catch (const CalcError &error) {
        tally.checkError(error.message(), expectedError, describe);
    }
}

void exactHalfSum(mpfr_ptr halfSum, double a, double b, double c)
{
    // At kExactSumBits the two additions round nothing, and halving by a power of two is exact, so
    // only halfSum's own precision rounds. For example, 1e20 + 1 - 1e20 keeps its 1 and gives 0,5.
    Real sum(0.0, kExactSumBits);
    mpfr_add(sum, Real(a, kExactSumBits), Real(b, kExactSumBits), MPFR_RNDN);
    mpfr_add(sum, sum, Real(c, kExactSumBits), MPFR_RNDN);
    mpfr_div_2ui(halfSum, sum, 1, MPFR_RNDN);
}

void checkAreaByHeight(Tally &tally, double a, double h)
{
    Real exact;
    mpfr_mul(exact, Real(a), Real(h), MPFR_RNDN);
    mpfr_div_2ui(exact, exact, 1, MPFR_RNDN);
    // The expected error is left empty, so the only error expected here is an overflow, which
    // checkOutcome adds.
    checkOutcome(tally, [&] { return TriangleAreaByHeight(a, h); }, exact, QString(),
                 [&] { return QStringLiteral("S1 of %1, %2").arg(literal(a), literal(h)); });
}

void checkAreaByAngle(Tally &tally, double a, double b, double degrees)
{
    Real exact;
    // mpfr_sinu with 360 takes the sine of degrees as a fraction of a whole turn, so no conversion
    // to radians rounds. 30 or 150 degrees give exactly 0.5, and 3 * 4 * 0.5 / 2 = 3.
    mpfr_sinu(exact, Real(degrees), 360, MPFR_RNDN);
    mpfr_mul(exact, exact, Real(a), MPFR_RNDN);
    mpfr_mul(exact, exact, Real(b), MPFR_RNDN);
    mpfr_div_2ui(exact, exact, 1, MPFR_RNDN);
    checkOutcome(tally, [&] { return TriangleAreaByAngle(a, b, degrees); }, exact, QString(), [&] {
        return QStringLiteral("S2 of %1, %2, %3").arg(literal(a), literal(b), literal(degrees));
    });
}

void checkHalfPerimeter(Tally &tally, double a, double b, double c)
{
    Real exact(0.0, kExactSumBits);
    exactHalfSum(exact, a, b, c);
    checkOutcome(tally, [&] { return HalfPerimeter(a, b, c); }, exact, QString(), [&] {
        return QStringLiteral("p of %1, %2, %3").arg(literal(a), literal(b), literal(c));
    });
}

// Heron's area, or false where the sides make no triangle.
bool exactHeronArea(mpfr_ptr exact, double a, double b, double c)
{
    // 16 S^2 = (a + b + c)(-a + b + c)(a - b + c)(a + b - c), each factor exact.
    const double signs[4][3] = {{1, 1, 1}, {-1, 1, 1}, {1, -1, 1}, {1, 1, -1}};
    Real product(1.0);
    for (const auto &sign : signs) {
        Real factor(0.0, kExactSumBits);
        mpfr_add(factor, Real(sign[0] * a, kExactSumBits), Real(sign[1] * b, kExactSumBits),
                 MPFR_RNDN);
        mpfr_add(factor, factor, Real(sign[2] * c, kExactSumBits), MPFR_RNDN);
        mpfr_mul(product, product, factor, MPFR_RNDN);
    }
    // A negative product means the sides make no triangle: 1, 2, 10 give the factors 13, 11, 9 and
    // -7. A zero factor, like the 0 from 1, 2, 3, gives a degenerate area of 0.
    if (mpfr_sgn(static_cast<mpfr_srcptr>(product)) < 0)
        return false;
    // The square root of 16 S^2 is 4 S, so a shift by two bits leaves S. For 3, 4, 5 the product
    // is 12 * 6 * 4 * 2 = 576 and S = 24 / 4 = 6. Signed sides work the same way: -3, 4, 5 give
    // the factors 6, 12, -2 and -4, again 576.
    mpfr_sqrt(exact, product, MPFR_RNDN);
    mpfr_div_2ui(exact, exact, 2, MPFR_RNDN);
    return true;
}

// S = abc/(4R), for example 3 * 4 * 5 / (4 * 2,5) = 60 / 10 = 6. R must be nonzero, which
// checkInscribed ensures before calling.
void exactInscribedArea(mpfr_ptr exact, double a, double b, double c, double R)
{
    mpfr_mul(exact, Real(a), Real(b), MPFR_RNDN);
    mpfr_mul(exact, exact, Real(c), MPFR_RNDN);
    mpfr_div(exact, exact, Real(R), MPFR_RNDN);
    mpfr_div_2ui(exact, exact, 2, MPFR_RNDN);
}

void checkHeron(Tally &tally, double a, double b, double c)
{
    Real exact;
    const bool invalid = !exactHeronArea(exact, a, b, c);
    // p is held as a double before the product is formed.
    Real halfSum(0.0, kExactSumBits);
    exactHalfSum(halfSum, a, b, c);
    // Overflow of p is expected ahead of the invalid case, so 1.79e308, 1.79e308, 1e307 expect an
    // overflow although their area is finite.
    const QString expectedError = std::isinf(nearestDouble(halfSum)) ? kOverflow
                                  : invalid                          ? kInvalid
                                                                     : QString();
    checkOutcome(tally, [&] { return HeronArea(a, b, c); }, exact, expectedError, [&] {
                     return QStringLiteral("S3 of %1, %2, %3")
                         .arg(literal(a), literal(b), literal(c));
                 });
}

void checkInscribed(Tally &tally, double a, double b, double c, double R)
{
    Real exact;
    QString expectedError;
    // A zero R of either sign (-0.0 == 0.0) gives a division error, unless a side is also zero,
    // which gives the invalid one. exact stays unset then, since checkOutcome reads it only where
    // a value is due.
    if (R == 0.0) {
        expectedError = a == 0.0 || b == 0.0 || c == 0.0 ? kInvalid : kDivision;
    } else {
        exactInscribedArea(exact, a, b, c, R);
    }
    checkOutcome(tally, [&] { return InscribedTriangleArea(a, b, c, R); }, exact, expectedError,
                 [&] {
                     return QStringLiteral("S of %1, %2, %3 and R = %4")
                         .arg(literal(a), literal(b), literal(c), literal(R));
                 });
}

void checkCircumscribed(Tally &tally, double a, double b, double c, double r)
{
    // Exact: a tiny side far below the others may decide a tie.
    Real halfSum(0.0, kExactSumBits);
    // kExactSumBits + 53 bits hold the product of the exact half sum and a 53-bit r without
    // rounding, so the reference is p r itself.
    Real exact(0.0, kExactSumBits + 53);
    exactHalfSum(halfSum, a, b, c);
    mpfr_mul(exact, halfSum, Real(r), MPFR_RNDN);
    checkOutcome(tally, [&] { return CircumscribedTriangleArea(a, b, c, r); }, exact,
                 std::isinf(nearestDouble(halfSum)) ? kOverflow : QString(), [&] {
                     return QStringLiteral("S of %1, %2, %3 and r = %4")
                         .arg(literal(a), literal(b), literal(c), literal(r));
                 });
}

// The radii of the circles of the sides' triangle: abc/(4S) and S/p, where
// the sides make one; the error the exact value decides where they do not.
void checkRadius(Tally &tally, bool circumscribed, double a, double b, double c)
{
    // The radii depend only on the lengths, so the reference uses absolute values while the
    // routine gets the signed sides.
    const double x = std::fabs(a), y = std::fabs(b), z = std::fabs(c);
    Real area;
    const bool triangle = exactHeronArea(area, x, y, z);
    Real exact;
    QString expectedError;
    if (!triangle) {
        expectedError = kInvalid;
    } else if (circumscribed) {
        // A zero area with every side nonzero, as for 1, 2, 3, divides by zero. A zero side, as in
        // 0, 0, 0, is invalid instead.
        if (mpfr_zero_p(static_cast<mpfr_srcptr>(area)))
            expectedError = x == 0.0 || y == 0.0 || z == 0.0 ? kInvalid : kDivision;
        else {
            // 3 * 53 bits hold the product of three doubles exactly. For 3, 4, 5 this gives R = 60
            // / (4 * 6) = 2,5.
            Real sides(0.0, 3 * 53);
            mpfr_mul(sides, Real(x), Real(y), MPFR_RNDN);
            mpfr_mul(sides, sides, Real(z), MPFR_RNDN);
            mpfr_div(exact, sides, area, MPFR_RNDN);
            mpfr_div_2ui(exact, exact, 2, MPFR_RNDN);
        }
    } else {
        Real halfSum(0.0, kExactSumBits);
        exactHalfSum(halfSum, x, y, z);
        // The half sum of absolute values is zero only for 0, 0, 0, which expects the invalid
        // error. For 3, 4, 5, r = 6 / 6 = 1.
        if (mpfr_zero_p(static_cast<mpfr_srcptr>(halfSum)))
            expectedError = kInvalid;
        else
            mpfr_div(exact, area, halfSum, MPFR_RNDN);
    }
    checkOutcome(
        tally, [&] { return circumscribed ? Circumradius(a, b, c) : Inradius(a, b, c); }, exact,
        expectedError, [&] {
            return QStringLiteral("%1 of %2, %3, %4")
                .arg(circumscribed ? "R" : "r", literal(a), literal(b), literal(c));
        });
}

// Three sides of a triangle of about the size 2^exponent (at most 2^1020, so
// that no side is infinite): valid, thin, degenerate or just beyond, each
// side's sign at random.
std::array<double, 3> randomSides(RandomInputs &random, int exponent)
{
    exponent = std::min(exponent, 1020);
    const double x = random.positive(exponent, exponent);
    // y's lower exponent bound falls up to 60 below x's, so one side may be far shorter than the
    // other.
    const double y = random.positive(exponent - int(random.whole(0, 60)), exponent);
    const double larger = std::fmax(x, y);
    const double smaller = std::fmin(x, y);
    double z;
    switch (random.whole(0, 3)) {
    case 0: // any triangle
        // Any z between larger - smaller and larger + smaller meets the triangle inequality with
        // the other two sides.
        z = random.uniform(larger - smaller, larger + smaller);
        break;
    case 1: // thin: z just above larger - smaller
        z = (larger - smaller) + std::ldexp(random.positive(0, 0), std::ilogb(larger) - int(random.whole(1, 100)));
        break;
    case 2: // degenerate or just beyond
        // For a positive larger - smaller, a target of -larger or 0 steps one double below it and
        // breaks the inequality. A target of +larger steps one double above it, giving an almost
        // flat triangle.
        z = std::nextafter(larger - smaller, double(random.whole(-1, 1)) * larger);
        break;
    default: // any three lengths
        // Exponents run from 5 below to 3 above, so z may be too long, too short or neither.
        z = random.positive(exponent - 5, exponent + 3);
        break;
    }
    // Each sign is drawn on its own, so the routines also see negative sides.
    return {random.sign() * larger, random.sign() * smaller, random.sign() * z};
}

} // namespace

// The triangle and circle routines: the page's examples and the borders of
// each routine as shown texts, then each routine against MPFR on its borders
// and on random inputs over the whole range: every value within one ulp of
// the double nearest the exact one, its text that double's text for at least
// 99.9 % of the inputs, every error the one the exact value decides.
class TriangleCircleFormulasTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { widenExponentRange(); }
    void showsTheBorders_data();
    void showsTheBorders();
    void areaByHeightAgainstReference();
    void areaByAngleAgainstReference();
    void halfPerimeterAgainstReference();
    void heronAgainstReference();
    void inscribedAgainstReference();
    void circumscribedAgainstReference();
    void radiiOfTheSidesAgainstReference_data();
    void radiiOfTheSidesAgainstReference();
    void nearAMidpointRoundsOnce_data();
    void nearAMidpointRoundsOnce();
};

void TriangleCircleFormulasTest::showsTheBorders_data()
{
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown");

    const auto row = [](const char *name, const char *routine, QStringList arguments,
                        const QString &shown) {
        QTest::newRow(name) << QString::fromLatin1(routine) << arguments << shown;
    };
    row("S1 of 4 and 3", "height", {"4", "3"}, "6");
    row("S1 of a negative side", "height", {"-4", "3"}, "-6");
    row("S1 of zero", "height", {"0", "3"}, "0");
    row("S1 beyond 1e154 squared", "height", {"1e200", "1e200"}, kOverflow);
    // a h is twice the largest double, yet a h / 2 is the largest double itself and shows without
    // overflow.
    row("S1 at the top of the range", "height", {"1.7976931348623157e308", "2"},
        "1,79769313486232E308");
    // The exact 5e-401 lies far below the smallest subnormal, so the nearest double is 0.
    row("S1 underflows", "height", {"1e-200", "1e-200"}, "0");

    row("S2 of 3, 4 at 90 degrees", "angle", {"3", "4", "90"}, "6");
    row("S2 at 30 degrees", "angle", {"3", "4", "30"}, "3");
    row("S2 at 150 degrees", "angle", {"3", "4", "150"}, "3");
    row("S2 at -30 degrees", "angle", {"3", "4", "-30"}, "-3");
    row("S2 at 210 degrees", "angle", {"3", "4", "210"}, "-3");
    row("S2 at 45 degrees", "angle", {"3", "4", "45"}, "4,24264068711928");
    row("S2 at 180 degrees is an exact zero", "angle", {"3", "4", "180"}, "0");
    row("S2 at 360 degrees", "angle", {"3", "4", "360"}, "0");
    row("S2 at -270 degrees", "angle", {"3", "4", "-270"}, "6");
    // 1e10 = 27777777 * 360 + 280, and 6 * sin 280° = 6 * (-0,98481) = -5,9088.
    row("S2 at 1e10 degrees, a whole number of turns and 280", "angle", {"3", "4", "1e10"},
        "-5,90884651807325");
    row("S2 at 2^63 radians in degrees", "angle", {"3", "4", "528460276054374103040"},
        "3,52671151375484");
    // 10^k leaves 280 modulo 360 for each k from 3 on, and 1e21 is an exact double, so it shows
    // the same text as 1e10.
    row("S2 at 1e21 degrees", "angle", {"3", "4", "1e21"}, "-5,90884651807325");
    row("S2 at the largest double in degrees", "angle", {"3", "4", "1.7976931348623157e308"},
        "4,72806452164033");
    row("S2 beyond the range", "angle", {"1e200", "1e200", "90"}, kOverflow);
    // The sine of a tiny angle is the angle in radians: 6 * 1e-300 * π / 180 ≈ 1,0472E-301.
    row("S2 of a tiny angle", "angle", {"3", "4", "1e-300"}, "1,0471975511966E-301");

    row("p of 3, 4, 5", "half", {"3", "4", "5"}, "6");
    row("p of 1, 2, 10", "half", {"1", "2", "10"}, "6,5");
    row("p keeps the 1 of 1E20 + 1 - 1E20", "half", {"1e20", "1", "-1e20"}, "0,5");
    row("p keeps a tiny side beside cancelling ones", "half", {"1", "1e-30", "-1"}, "5E-31");
    // Adding the two 1.7e308 as doubles would overflow, but the exact sum is 1.7e308, which halves
    // to 8,5E307.
    row("p of sides whose sum passes the double range", "half",
        {"1.7e308", "1.7e308", "-1.7e308"}, "8,5E307");
    // 3 * 1.5e308 / 2 = 2.25e308, which lies past the largest double of about 1.8e308.
    row("p beyond the range", "half", {"1.5e308", "1.5e308", "1.5e308"}, kOverflow);

    row("S3 of 3, 4, 5", "heron", {"3", "4", "5"}, "6");
    row("S3 of a degenerate triangle", "heron", {"1", "2", "3"}, "0");
    row("S3 of 1, 2, 10", "heron", {"1", "2", "10"}, kInvalid);
    // 1 + 2 falls short of the double just above 3, so the sides make no triangle.
    row("S3 just beyond degenerate", "heron", {"1", "2", "3.0000000000000004"}, kInvalid);
    row("S3 of a thin triangle", "heron", {"100000000", "100000000", "0.00000001"}, "0,5");
    // A base of 1 and a height of about 1e20 give 1 * 1e20 / 2 = 5E19.
    row("S3 of a long thin triangle", "heron", {"1e20", "1e20", "1"}, "5E19");
    row("S3 of negative sides", "heron", {"-3", "-4", "-5"}, "6");
    row("S3 of one negative side", "heron", {"-3", "4", "5"}, "6");
    row("S3 of zero sides", "heron", {"0", "0", "0"}, "0");
    row("S3 beyond the range", "heron", {"1e200", "1e200", "1e200"}, kOverflow);
    row("S3 underflows", "heron", {"1e-200", "1e-200", "1e-200"}, "0");
    // p = (2 * 1.79e308 + 1e307) / 2 ≈ 1.84e308, which passes the range.
    row("S3 whose p passes the double range, its area not", "heron",
        {"1.79e308", "1.79e308", "1e307"}, kOverflow);
    row("S3 of negative sides whose p passes the double range", "heron",
        {"-1.79e308", "-1.79e308", "-1e307"}, kOverflow);
    row("S3 of sides at the top of the range", "heron",
        {"1.7976931348623157e308", "1.7976931348623157e308", "1e-300"}, "89884656,7431158");

    row("S by R of 3, 4, 5 and 2,5", "inscribed", {"3", "4", "5", "2.5"}, "6");
    row("S by R = 0", "inscribed", {"3", "4", "5", "0"}, kDivision);
    // -0.0 compares equal to zero, so it also takes the division branch.
    row("S by R = -0", "inscribed", {"3", "4", "5", "-0.0"}, kDivision);
    row("S by R = 0 of a zero side", "inscribed", {"0", "4", "5", "0"}, kInvalid);
    // 1e600 / (4 * 1e300) = 2,5E299, although the product 1e600 itself passes the range.
    row("S by R, product beyond double, result not", "inscribed",
        {"1e200", "1e200", "1e200", "1e300"}, "2,5E299");
    row("S by R beyond the range", "inscribed", {"1e200", "1e200", "1e200", "1"}, kOverflow);
    row("S by R underflows", "inscribed", {"1e-200", "1e-200", "1e-200", "1e300"}, "0");

    row("R of 3, 4, 5", "R", {"3", "4", "5"}, "2,5");
    // For unit sides, R = 1 / sqrt 3 = 0,57735.
    row("R of an equilateral triangle", "R", {"1", "1", "1"}, "0,577350269189626");
    row("R of a degenerate triangle", "R", {"1", "2", "3"}, kDivision);
    row("R of 1, 2, 10", "R", {"1", "2", "10"}, kInvalid);
    row("R of zero sides", "R", {"0", "0", "0"}, kInvalid);
    // R = abc / (4 S) = 1e8 * 1e8 * 1e-8 / (4 * 0,5) = 5E7.
    row("R of a thin triangle", "R", {"100000000", "100000000", "0.00000001"}, "50000000");
    row("R of an almost flat triangle beyond the range", "R",
        {"8.98846567431158e307", "8.98846567431158e307", "1.7976931348623157e308"}, kOverflow);
    row("R of negative sides", "R", {"-3", "-4", "-5"}, "2,5");
    row("r of 3, 4, 5", "r", {"3", "4", "5"}, "1");
    row("r of a degenerate triangle", "r", {"1", "2", "3"}, "0");
    row("r of 1, 2, 10", "r", {"1", "2", "10"}, kInvalid);
    row("r of zero sides", "r", {"0", "0", "0"}, kInvalid);
    // For an equilateral triangle, r = a / (2 sqrt 3) = 1.7977e308 * 0,288675 ≈ 5,1895E307.
    row("r of sides at the top of the range", "r",
        {"1.7976931348623157e308", "1.7976931348623157e308", "1.7976931348623157e308"},
        "5,1894930766655E307");

    row("S by r of 3, 4, 5 and 1", "circumscribed", {"3", "4", "5", "1"}, "6");
    // p = 0,5 exactly, and times r = 2 it gives 1.
    row("S by r keeps the 1 of 1E20 + 1 - 1E20", "circumscribed", {"1e20", "1", "-1e20", "2"},
        "1");
    row("S by r of r = 0", "circumscribed", {"3", "4", "5", "0"}, "0");
    row("S by r, p beyond the range and r = 0", "circumscribed",
        {"1.5e308", "1.5e308", "1.5e308", "0"}, kOverflow);
    row("S by r beyond the range", "circumscribed", {"1e308", "1e308", "1e308", "2"}, kOverflow);
}

void TriangleCircleFormulasTest::showsTheBorders()
{
    QFETCH(QString, routine);
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    std::vector<double> x;
    for (const QString &argument : arguments)
        x.push_back(double(exactly(argument)));
    Tally tally;
    std::function<double()> run;
    // Each branch sets the routine whose text is shown and runs the matching check on the same
    // doubles, so one row tests both the text and the value or error.
    if (routine == u"height") {
        run = [&] { return TriangleAreaByHeight(x[0], x[1]); };
        checkAreaByHeight(tally, x[0], x[1]);
    } else if (routine == u"angle") {
        run = [&] { return TriangleAreaByAngle(x[0], x[1], x[2]); };
        checkAreaByAngle(tally, x[0], x[1], x[2]);
    } else if (routine == u"half") {
        run = [&] { return HalfPerimeter(x[0], x[1], x[2]); };
        checkHalfPerimeter(tally, x[0], x[1], x[2]);
    } else if (routine == u"heron") {
        run = [&] { return HeronArea(x[0], x[1], x[2]); };
        checkHeron(tally, x[0], x[1], x[2]);
    } else if (routine == u"inscribed") {
        run = [&] { return InscribedTriangleArea(x[0], x[1], x[2], x[3]); };
        checkInscribed(tally, x[0], x[1], x[2], x[3]);
    } else if (routine == u"R" || routine == u"r") {
        const bool circumscribed = routine == u"R";
        run = [&] {
            return circumscribed ? Circumradius(x[0], x[1], x[2]) : Inradius(x[0], x[1], x[2]);
        };
        checkRadius(tally, circumscribed, x[0], x[1], x[2]);
    } else {
        run = [&] { return CircumscribedTriangleArea(x[0], x[1], x[2], x[3]); };
        checkCircumscribed(tally, x[0], x[1], x[2], x[3]);
    }
    QCOMPARE(outcomeText(run), shown);
    // A border row must pass and must also show exactly the nearest double's text.
    QVERIFY2(tally.passes() && tally.textDiffers() == 0, qPrintable(tally.summary()));
}

void TriangleCircleFormulasTest::areaByHeightAgainstReference()
{
    RandomInputs random;
    Tally tally;
    for (int i = 0; i < kRandomInputs; ++i) {
        // Even runs span every exponent from subnormals to the top, while odd runs stay within
        // 2^±60.
        const int range = i % 2 == 0 ? 1074 : 60;
        checkAreaByHeight(tally, random.anyDouble(-range, std::min(range, 1023)),
                          random.anyDouble(-range, std::min(range, 1023)));
    }
    qInfo().noquote() << tally.summary();
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
}

void TriangleCircleFormulasTest::areaByAngleAgainstReference()
{
    RandomInputs random;
    Tally tally;
    for (int i = 0; i < kRandomInputs; ++i) {
        // a b stays within 2^±580, far from overflow and underflow, so the angle decides the
        // outcome.
        const double a = random.anyDouble(-520, 520);
        const double b = random.anyDouble(-60, 60);
        double degrees;
        switch (i % 4) {
        case 0: // within a few turns
            degrees = random.uniform(-1080, 1080);
            break;
        case 1: // any size, huge and tiny
            degrees = random.anyDouble(-1074, 1023);
            break;
        case 2: // near the exact values, whole multiples of 30 degrees
            // Steps one double off a multiple of 30 toward -1e300, 0 or 1e300, and stays put only
            // when the multiple is 0 and the target is 0.
            degrees = std::nextafter(30.0 * double(random.whole(-1000, 1000)),
                                     double(random.whole(-1, 1)) * 1e300);
            break;
        default: // whole degrees up to 2^53
            // Every whole number up to 2^53 is a double, so each draw is an exact whole count of
            // degrees.
            degrees = double(random.whole(-(std::int64_t(1) << 53), std::int64_t(1) << 53));
            break;
        }
        checkAreaByAngle(tally, a, b, degrees);
    }
    qInfo().noquote() << tally.summary();
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
}

void TriangleCircleFormulasTest::halfPerimeterAgainstReference()
{
    RandomInputs random;
    Tally tally;
    for (int i = 0; i < kRandomInputs; ++i) {
        double a = random.anyDouble(-1074, 1023);
        double b = random.anyDouble(-1074, 1023);
        double c = random.anyDouble(-1074, 1023);
        switch (i % 3) {
        case 0: // sides of any size
            break;
        case 1: // two sides cancel, the third is far smaller
            // b is -a off by at most 4 ulps, so a + b is a few ulps of a or zero, and the shrunken
            // c is what a rounded sum would drop.
            b = -a * (1.0 + double(random.whole(-4, 4)) * 0x1p-52);
            c = std::ldexp(c, -int(random.whole(0, 200)));
            break;
        default: // sizes close together
            b = std::ldexp(random.positive(0, 0), std::ilogb(a) - int(random.whole(0, 120)))
                * random.sign();
            // c cancels a + b to within 2 ulps, so the half sum is tiny beside each side.
            c = -(a + b) * (1.0 + double(random.whole(-2, 2)) * 0x1p-52);
            break;
        }
        checkHalfPerimeter(tally, a, b, c);
    }
    qInfo().noquote() << tally.summary();
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
}

void TriangleCircleFormulasTest::heronAgainstReference()
{
    RandomInputs random;
    Tally tally;
    for (int i = 0; i < kRandomInputs; ++i) {
        // Even runs span nearly the whole range, while odd runs stay near 1.
        const int exponent = int(i % 2 == 0 ? random.whole(-1000, 1020) : random.whole(-30, 30));
        const auto [a, b, c] = randomSides(random, exponent);
        checkHeron(tally, a, b, c);
    }
    qInfo().noquote() << tally.summary();
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
    QCOMPARE(tally.notNearest(), 0); // rounded once
}

void TriangleCircleFormulasTest::inscribedAgainstReference()
{
    RandomInputs random;
    Tally tally;
    for (int i = 0; i < kRandomInputs; ++i) {
        const int range = i % 2 == 0 ? 1074 : 60;
        const int top = std::min(range, 1023);
        // A multiple of 2000 zeroes both R and c, which is the invalid case. Other multiples of
        // 1000 zero only R, which is the division case.
        const double R = i % 1000 == 0 ? 0.0 : random.anyDouble(-range, top);
        checkInscribed(tally, random.anyDouble(-range, top), random.anyDouble(-range, top),
                       i % 2000 == 0 ? 0.0 : random.anyDouble(-range, top), R);
    }
    qInfo().noquote() << tally.summary();
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
    QCOMPARE(tally.notNearest(), 0); // rounded once
}

void TriangleCircleFormulasTest::circumscribedAgainstReference()
{
    RandomInputs random;
    Tally tally;
    for (int i = 0; i < kRandomInputs; ++i) {
        // Exponents up to 1023 are capped at 1020 inside randomSides, while r alone may span the
        // whole range.
        const int exponent = int(i % 2 == 0 ? random.whole(-1000, 1023) : random.whole(-30, 30));
        const auto [a, b, c] = randomSides(random, exponent);
        checkCircumscribed(tally, a, b, c, random.anyDouble(-1074, 1023));
    }
    qInfo().noquote() << tally.summary();
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
}

void TriangleCircleFormulasTest::radiiOfTheSidesAgainstReference_data()
{
    QTest::addColumn<bool>("circumscribed");
    QTest::newRow("R") << true;
    QTest::newRow("r") << false;
}

void TriangleCircleFormulasTest::radiiOfTheSidesAgainstReference()
{
    QFETCH(bool, circumscribed);
    RandomInputs random;
    Tally tally;
    for (int i = 0; i < kRandomInputs; ++i) {
        const int exponent = int(i % 2 == 0 ? random.whole(-1000, 1020) : random.whole(-30, 30));
        const auto [a, b, c] = randomSides(random, exponent);
        checkRadius(tally, circumscribed, a, b, c);
    }
    qInfo().noquote() << tally.summary();
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
    QCOMPARE(tally.notNearest(), 0); // rounded once
}

// Exact values just off the midpoint of two doubles, on the side that a
// binary128 value rounded and rounded again would miss.
void TriangleCircleFormulasTest::nearAMidpointRoundsOnce_data()
{
    QTest::addColumn<bool>("heron");
    QTest::addColumn<QList<double>>("x");
    QTest::addColumn<double>("nearest");
    // a*c/2, a midpoint, less about 2^-204 of itself.
    QTest::newRow("Heron, two equal sides and a short one")
        << true << QList<double> {-0xd.0d0d0d4p-398, -0xd.0d0d0d4p-398, 0xc.f00cfp-500}
        << 0xa.8d981b444db68p-895;
    // 2^1021 (1 + 3 2^-53 - 2^-157).
    QTest::newRow("S by R, a product just below a midpoint")
        << false
        << QList<double> {0xf.ffffffffffff8p+507, 0x8.0000000000008p+509, 0x8.0000000000008p+509,
                          0x8p+509}
        << 0x8.0000000000008p+1018;
}

void TriangleCircleFormulasTest::nearAMidpointRoundsOnce()
{
    QFETCH(bool, heron);
    QFETCH(QList<double>, x);
    QFETCH(double, nearest);
    Real exact;
    if (heron)
        QVERIFY(exactHeronArea(exact, x[0], x[1], x[2]));
    else
        exactInscribedArea(exact, x[0], x[1], x[2], x[3]);
    // The exact value must round to the listed double, which confirms the row, and the routine
    // must return that same double.
    QCOMPARE(nearestDouble(exact), nearest);
    QCOMPARE(heron ? HeronArea(x[0], x[1], x[2]) : InscribedTriangleArea(x[0], x[1], x[2], x[3]),
             nearest);
}

QTEST_GUILESS_MAIN(TriangleCircleFormulasTest)
#include "tst_trianglecircleformulas.moc"

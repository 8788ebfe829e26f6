/*
 * Checks the triangle and trapezoid routines two ways: fixed border cases compared as the text a
 * user would see, and many random inputs compared against a true value computed with MPFR. Both
 * ways go through the Routine enum. evaluate calls the routine under test, exactValue computes the
 * true value for the same lengths, and check hands both, or the error message, to a Tally that
 * counts misses. An exact value that rounds to infinity as a double must come back as the overflow
 * message, not as a number. One more case pins a trapezoid input whose correct rounding hinges on
 * a very small term.
 */
#include "core/calcerror.h"
#include "core/resultformatting.h"
#include "formulas/trapezoid.h"
#include "formulas/triangle.h"

#include "errortexts.h"
#include "mpfrreference.h"
#include "randominputs.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <functional>
#include <random>

using namespace numerilo;
using namespace numerilo::reference;

namespace {
using raised::kOverflow;

// Number of random length triples drawn for each routine in matchesTheReference.
constexpr int kRandomInputs = 100000;

// The routines of the triangle and trapezoid pages, each on three lengths
// (the ones a routine does not take are left out).
enum class Routine { RightArea, Hypotenuse, EquilateralArea, EquilateralHeight, Trapezoid };

// Dispatches to the routine under test; each routine reads only the lengths it takes and ignores
// the rest, so callers may pass 0 for those.
double evaluate(Routine routine, double a, double b, double h)
{
    switch (routine) {
    case Routine::RightArea:
        return RightTriangleArea(a, b);
    case Routine::Hypotenuse:
        return Hypotenuse(a, b);
    case Routine::EquilateralArea:
        return EquilateralArea(a);
    case Routine::EquilateralHeight:
        return EquilateralHeight(a);
    case Routine::Trapezoid:
        return TrapezoidArea(a, b, h);
    }
    // Every enumerator returns above, so control reaching here means a Routine value outside the
    // enum.
    Q_UNREACHABLE();
}

// The shown text of the routine's result, or the message it ended with.
QString outcome(Routine routine, double a, double b, double h)
{
    try {
        // The comma decimal separator matches the expected strings, which show at most 15
        // significant digits with trailing zeros dropped: √2 gives 1,4142135623731.
        return formatResult(evaluate(routine, a, b, h), u',');
    } catch (const CalcError &error) {
        return error.message();
    }
}

// A 2200-bit sum times a 53-bit double h has at most 2253 significant bits, so the product is
// exact, and halving it only shifts the exponent.
constexpr mpfr_prec_t kExactTrapezoidBits = 2200 + 53;

// The true value, at the reference precision.
void exactValue(mpfr_ptr exact, Routine routine, double a, double b, double h)
{
    Real root3;
    // √3 is computed on every call, rounded to nearest; only the two equilateral cases use it.
    mpfr_sqrt_ui(root3, 3, MPFR_RNDN);
    switch (routine) {
    case Routine::RightArea:
        mpfr_mul(exact, Real(a), Real(b), MPFR_RNDN);
        // Dividing by 2^1 moves the exponent, so the halving adds no rounding of its own.
        mpfr_div_2ui(exact, exact, 1, MPFR_RNDN);
        return;
    case Routine::Hypotenuse:
        mpfr_hypot(exact, Real(a), Real(b), MPFR_RNDN);
        return;
    case Routine::EquilateralArea:
        mpfr_sqr(exact, Real(a), MPFR_RNDN);
        mpfr_mul(exact, exact, root3, MPFR_RNDN);
        // Dividing by 2^2 gives √3·a²/4, again without a further rounding.
        mpfr_div_2ui(exact, exact, 2, MPFR_RNDN);
        return;
    case Routine::EquilateralHeight:
        mpfr_mul(exact, root3, Real(a), MPFR_RNDN);
        mpfr_div_2ui(exact, exact, 1, MPFR_RNDN);
        return;
    case Routine::Trapezoid: {
        // Any two doubles add up exactly in 2200 bits; the area is exact in
        // `exact` of kExactTrapezoidBits. With fewer, a far smaller base may
        // be lost where the larger one's area is a midpoint of two doubles.
        Real sum(0.0, 2200);
        mpfr_add(sum, Real(a), Real(b), MPFR_RNDN);
        mpfr_mul(exact, sum, Real(h), MPFR_RNDN);
        mpfr_div_2ui(exact, exact, 1, MPFR_RNDN);
        return;
    }
    }
}

QString describe(Routine routine, double a, double b, double h)
{
    // %.17g prints enough digits to rebuild any double exactly; the routine shows as its enum
    // index, so Trapezoid prints as 4.
    return QString::asprintf("routine %d of %.17g, %.17g, %.17g", int(routine), a, b, h);
}

void check(Tally &tally, Routine routine, double a, double b, double h)
{
    // Only the trapezoid needs the wider precision, to keep its product exact; the other routines
    // use kReferenceBits.
    Real exact(0.0, routine == Routine::Trapezoid ? kExactTrapezoidBits : kReferenceBits);
    exactValue(exact, routine, a, b, h);
    // Captured by reference, so the description is built only if the tally calls it.
    const auto describeInput = [&] { return describe(routine, a, b, h); };
    // Overflow is judged on the true value: 2E154·2E154/2 = 2E308 is past DBL_MAX (about
    // 1,797E308), so it rounds to infinity.
    const bool overflows = std::isinf(nearestDouble(exact));
    try {
        const double result = evaluate(routine, a, b, h);
        // A finite result where the true value overflows is scored as an empty message against the
        // expected overflow text.
        if (overflows)
            tally.checkError(QString(), kOverflow, describeInput);
        else
            tally.check(result, exact, describeInput);
    } catch (const CalcError &error) {
        // A throw passes when the true value overflows and the message is the overflow text; on an
        // in-range value the expected text is empty.
        tally.checkError(error.message(), overflows ? kOverflow : QString(), describeInput);
    }
}

} // namespace

// Registers Routine with Qt's meta-type system so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Routine)

// The triangle and trapezoid routines: their borders as the pages show them,
// and every result against the true value.
class PlaneFormulasTest : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this once, before the first test slot, so every reference value below is computed
    // after widenExponentRange.
    void initTestCase() { widenExponentRange(); }

    void showsBorders_data();
    void showsBorders();
    void matchesTheReference_data();
    void matchesTheReference();
    void trapezoidNearAMidpointRoundsOnce();
};

void PlaneFormulasTest::showsBorders_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("h");
    QTest::addColumn<QString>("shown");

    // Rows for routines with fewer lengths put 0 in the unused ones.
    const auto right = Routine::RightArea;
    QTest::newRow("S of 3, 4") << right << 3.0 << 4.0 << 0.0 << "6";
    QTest::newRow("S of -3, 4") << right << -3.0 << 4.0 << 0.0 << "-6";
    QTest::newRow("S of 2,5, 4") << right << 2.5 << 4.0 << 0.0 << "5";
    // -0·4/2 is -0, and the shown text drops the sign of a zero.
    QTest::newRow("S of -0, 4 shows 0") << right << -0.0 << 4.0 << 0.0 << "0";
    QTest::newRow("S of 0, max") << right << 0.0 << DBL_MAX << 0.0 << "0";
    // DBL_MAX·2 overflows as a double, yet the area, DBL_MAX, does not, so the routine must not
    // form a·b first.
    QTest::newRow("S of max, 2: a*b beyond a double")
        << right << DBL_MAX << 2.0 << 0.0 << "1,79769313486232E308";
    QTest::newRow("S of 2E154, 2E154 overflows") << right << 2e154 << 2e154 << 0.0 << kOverflow;
    QTest::newRow("S of -2E154, 2E154 overflows") << right << -2e154 << 2e154 << 0.0 << kOverflow;
    // 1E-160·1E-160/2 = 5E-321 is subnormal, so the double keeps fewer digits and shows
    // 4,99994433591342E-321.
    QTest::newRow("S of 1E-160, 1E-160 is subnormal")
        << right << 1e-160 << 1e-160 << 0.0 << "4,99994433591342E-321";
    // 5E-401 lies below half the smallest subnormal, 2^-1074 ≈ 4,94E-324, so it rounds to 0.
    QTest::newRow("S of 1E-200, 1E-200 underflows to 0")
        << right << 1e-200 << 1e-200 << 0.0 << "0";
    // 2^-1074·1/2 = 2^-1075 lies exactly halfway between 0 and 2^-1074; round-to-nearest-even
    // picks 0.
    QTest::newRow("S of smallest, 1") << right << 0x1p-1074 << 1.0 << 0.0 << "0";

    const auto hypotenuse = Routine::Hypotenuse;
    QTest::newRow("c of 3, 4") << hypotenuse << 3.0 << 4.0 << 0.0 << "5";
    QTest::newRow("c of -3, 4") << hypotenuse << -3.0 << 4.0 << 0.0 << "5";
    QTest::newRow("c of 1, 1") << hypotenuse << 1.0 << 1.0 << 0.0 << "1,4142135623731";
    QTest::newRow("c of 0, 0") << hypotenuse << 0.0 << 0.0 << 0.0 << "0";
    QTest::newRow("c of 0, -7") << hypotenuse << 0.0 << -7.0 << 0.0 << "7";
    // 1E200 squared overflows, but the hypotenuse is 1E200, so the routine must not square the
    // legs directly.
    QTest::newRow("c of 1E200, 1") << hypotenuse << 1e200 << 1.0 << 0.0 << "1E200";
    QTest::newRow("c of 1E154, 1E154: squares beyond a double")
        << hypotenuse << 1e154 << 1e154 << 0.0 << "1,4142135623731E154";
    QTest::newRow("c of 1E308, 1E308") << hypotenuse << 1e308 << 1e308 << 0.0
                                       << "1,4142135623731E308";
    QTest::newRow("c of max, max overflows") << hypotenuse << DBL_MAX << DBL_MAX << 0.0
                                             << kOverflow;
    QTest::newRow("c of 1E-300, 1E-300: squares below a double")
        << hypotenuse << 1e-300 << 1e-300 << 0.0 << "1,4142135623731E-300";
    // √2·2^-1074 ≈ 6,99E-324 lies below the midpoint 7,41E-324 between one and two smallest steps,
    // so it rounds to 2^-1074.
    QTest::newRow("c of smallest, smallest")
        << hypotenuse << 0x1p-1074 << 0x1p-1074 << 0.0 << "4,94065645841247E-324";
    // √(99999999²+1) exceeds 99999999 by about 5E-9, under half a double's spacing there, so
    // nothing shows.
    QTest::newRow("c of 99999999, 1: thin")
        << hypotenuse << 99999999.0 << 1.0 << 0.0 << "99999999";

    const auto area = Routine::EquilateralArea;
    QTest::newRow("S of side 2") << area << 2.0 << 0.0 << 0.0 << "1,73205080756888";
    QTest::newRow("S of side 1") << area << 1.0 << 0.0 << 0.0 << "0,433012701892219";
    QTest::newRow("S of side -2") << area << -2.0 << 0.0 << 0.0 << "1,73205080756888";
    QTest::newRow("S of side 0") << area << 0.0 << 0.0 << 0.0 << "0";
    QTest::newRow("S of side 2E154: a*a beyond a double")
        << area << 2e154 << 0.0 << 0.0 << "1,73205080756888E308";
    // 2,1E154² = 4,41E308, times √3/4 gives about 1,91E308, past DBL_MAX.
    QTest::newRow("S of side 2,1E154 overflows") << area << 2.1e154 << 0.0 << 0.0 << kOverflow;
    QTest::newRow("S of side 1E-160 is subnormal")
        << area << 1e-160 << 0.0 << 0.0 << "4,32801505756932E-321";

    const auto height = Routine::EquilateralHeight;
    QTest::newRow("h of side 2") << height << 2.0 << 0.0 << 0.0 << "1,73205080756888";
    QTest::newRow("h of side 1") << height << 1.0 << 0.0 << 0.0 << "0,866025403784439";
    QTest::newRow("h of side -2") << height << -2.0 << 0.0 << 0.0 << "-1,73205080756888";
    QTest::newRow("h of side -0") << height << -0.0 << 0.0 << 0.0 << "0";
    QTest::newRow("h of side max") << height << DBL_MAX << 0.0 << 0.0 << "1,55684792299965E308";
    // √3/2 ≈ 0,866 of 2^-1074 is more than half a step, so it rounds up to 2^-1074.
    QTest::newRow("h of side smallest")
        << height << 0x1p-1074 << 0.0 << 0.0 << "4,94065645841247E-324";

    const auto trapezoid = Routine::Trapezoid;
    QTest::newRow("S of 3, 5, 2") << trapezoid << 3.0 << 5.0 << 2.0 << "8";
    QTest::newRow("S of 2,5, 3,5, 4") << trapezoid << 2.5 << 3.5 << 4.0 << "12";
    QTest::newRow("S of 1, 2, 1") << trapezoid << 1.0 << 2.0 << 1.0 << "1,5";
    QTest::newRow("S of 4, 4, 0") << trapezoid << 4.0 << 4.0 << 0.0 << "0";
    QTest::newRow("S of -3, 1, 2") << trapezoid << -3.0 << 1.0 << 2.0 << "-2";
    QTest::newRow("S of 4, -4, -1 shows 0") << trapezoid << 4.0 << -4.0 << -1.0 << "0";
    // DBL_MAX+DBL_MAX overflows as a double, yet halving with h = 1 brings the area back to
    // DBL_MAX.
    QTest::newRow("S of max, max, 1: a+b beyond a double")
        << trapezoid << DBL_MAX << DBL_MAX << 1.0 << "1,79769313486232E308";
    QTest::newRow("S of max, max, 2 overflows") << trapezoid << DBL_MAX << DBL_MAX << 2.0
                                                << kOverflow;
    QTest::newRow("S of 1E200, 1, 1E200 overflows") << trapezoid << 1e200 << 1.0 << 1e200
                                                    << kOverflow;
    QTest::newRow("S of 1E20, 1, 2: the 1 lies beyond the 15th digit")
        << trapezoid << 1e20 << 1.0 << 2.0 << "1E20";
    // 1E20 is exact as a double and the spacing there is 2^14 = 16384, so a+b is exactly 16384 and
    // the area is 8192.
    QTest::newRow("S of 1E20+16384, -1E20, 1: a+b cancels")
        << trapezoid << 1e20 + 16384 << -1e20 << 1.0 << "8192";
    // 2E-300·1E-300/2 = 1E-600, far below the smallest subnormal, so the area is 0.
    QTest::newRow("S of 1E-300, 1E-300, 1E-300 underflows to 0")
        << trapezoid << 1e-300 << 1e-300 << 1e-300 << "0";
    QTest::newRow("S of smallest, smallest, 1") << trapezoid << 0x1p-1074 << 0x1p-1074 << 1.0
                                                << "4,94065645841247E-324";
}

void PlaneFormulasTest::showsBorders()
{
    QFETCH(Routine, routine);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, h);
    QFETCH(QString, shown);
    // Overflow rows compare the error message, since outcome returns it in place of a number.
    QCOMPARE(outcome(routine, a, b, h), shown);
}

void PlaneFormulasTest::matchesTheReference_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::newRow("RightTriangleArea") << Routine::RightArea;
    QTest::newRow("Hypotenuse") << Routine::Hypotenuse;
    QTest::newRow("EquilateralArea") << Routine::EquilateralArea;
    QTest::newRow("EquilateralHeight") << Routine::EquilateralHeight;
    QTest::newRow("TrapezoidArea") << Routine::Trapezoid;
}

// Random lengths over the whole range, tiny and huge, overflowing and
// subnormal results included; for the hypotenuse also legs far apart in
// size, for the trapezoid also bases that nearly cancel.
void PlaneFormulasTest::matchesTheReference()
{
    QFETCH(Routine, routine);
    RandomInputs random;
    Tally tally;
    for (int i = 0; i < kRandomInputs; ++i) {
        // The bounds are the binary exponents of the smallest subnormal, 2^-1074, and of the
        // largest finite double, 2^1023.
        const double a = random.anyDouble(-1074, 1023);
        double b = random.anyDouble(-1074, 1023);
        const double h = random.anyDouble(-1074, 1023);
        if (random.coin()) {
            // Lengths of like size, where the results stay in range more often.
            b = std::ldexp(random.anyDouble(0, 0), std::ilogb(a) + (i % 64) - 32);
            if (routine == Routine::Trapezoid)
                b = random.nearlyOpposite(a);
        }
        check(tally, routine, a, b, h);
    }
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
    if (routine == Routine::Trapezoid)
        QCOMPARE(tally.notNearest(), 0); // rounded once
    // Printed even on success, so each run logs its error counts.
    qInfo().noquote() << tally.summary();
}

// b*h/2 is the midpoint of two doubles, and a*h/2, some 2^-1010 of it,
// decides the side: the sum rounded and then the product would lose it.
void PlaneFormulasTest::trapezoidNearAMidpointRoundsOnce()
{
    const double a = 0xb.ep+3, b = 0x8.20580020586p+1018, h = 0xf.ep-1071;
    const double nearest = 0x8.1017502017af8p-50;
    Real exact(0.0, kExactTrapezoidBits);
    exactValue(exact, Routine::Trapezoid, a, b, h);
    // The expected constant is checked against the reference first, so a wrong constant fails
    // here, before the routine is judged.
    QCOMPARE(nearestDouble(exact), nearest);
    QCOMPARE(TrapezoidArea(a, b, h), nearest);
}

QTEST_GUILESS_MAIN(PlaneFormulasTest)
#include "tst_planeformulas.moc"

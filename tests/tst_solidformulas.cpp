/*
 * Checks the circle, ring and cone formula routines against an MPFR reference: first at
 * hand-picked borders as the pages show them, then on random inputs across the whole double range.
 * Each Routine value is passed to traits, evaluate and exactValue: traits gives its input count,
 * degree and cancelling pair, evaluate calls the double routine, and exactValue builds the true
 * value. check compares the two through a Tally, and it expects the overflow error exactly when
 * the true value's nearest double is infinite. randomInputs draws the random inputs, picking one
 * of four kinds by the loop index modulo 4. initTestCase calls widenExponentRange before any row
 * runs.
 */
#include "core/calcerror.h"
#include "core/resultformatting.h"
#include "formulas/circle.h"
#include "formulas/cone.h"

#include "errortexts.h"
#include "literals.h"
#include "mpfrreference.h"
#include "randominputs.h"

#include <QTest>

#include <cmath>
#include <random>
#include <vector>

using namespace numerilo;
using namespace numerilo::reference;

namespace {
using raised::kOverflow;

// Per routine row; with i % 4 choosing the kind, each of the four kinds in randomInputs gets 25000
// of them.
constexpr int kRandomInputs = 100000;

// The routines of the circle and ring page and of the cone page, in the
// order of their inputs on the pages.
enum class Routine {
    // The enumerator's int value is what describe prints, so a failing message names the routine
    // by its position here (CircleArea is 0).
    CircleArea,
    CircleLength,
    RingArea,
    ConeVolume,
    RightConeVolume,
    RightConeLateralArea,
    TruncatedConeVolume,
    TruncatedConeLateralArea,
};

// One per Routine, returned by traits; randomInputs reads it to size the input vector, place the
// border sizes and choose which pair to bring close.
struct RoutineTraits
{
    // Length of the Inputs vector; evaluate and exactValue index x[0] up to x[inputCount - 1]
    // without checking the size.
    int inputCount;
    // The power of the inputs' size the result grows with, which places the
    // overflow and underflow borders.
    int degree;
    // The first of two neighbouring inputs whose sum or difference may cancel
    // (R and r of the ring; r and R of the truncated cone), or -1.
    int cancellingPair;
};

// For example TruncatedConeLateralArea gives {3, 2, 1}: three inputs, a result that grows with the
// square of their size, and x[1], x[2] as the pair that may cancel, which is the sum exactValue
// forms for that routine.
RoutineTraits traits(Routine routine)
{
    switch (routine) {
    case Routine::CircleArea:
        return {1, 2, -1};
    case Routine::CircleLength:
        return {1, 1, -1};
    case Routine::RingArea:
        return {2, 2, 0};
    case Routine::ConeVolume:
        return {2, 2, -1};
    case Routine::RightConeVolume:
        return {2, 3, -1};
    case Routine::RightConeLateralArea:
        return {2, 2, -1};
    case Routine::TruncatedConeVolume:
        return {3, 3, 0};
    case Routine::TruncatedConeLateralArea:
        return {3, 2, 1};
    }
    // Reached only for an int cast into Routine that names none of the enumerators.
    Q_UNREACHABLE();
}

using Inputs = std::vector<double>;

// Calls the double routine under test with the inputs in page order; it may throw CalcError, which
// check and bordersShowTheirTrueValues catch.
double evaluate(Routine routine, const Inputs &x)
{
    switch (routine) {
    case Routine::CircleArea:
        return CircleArea(x[0]);
    case Routine::CircleLength:
        return CircleLength(x[0]);
    case Routine::RingArea:
        return RingArea(x[0], x[1]);
    case Routine::ConeVolume:
        return ConeVolume(x[0], x[1]);
    case Routine::RightConeVolume:
        return RightConeVolume(x[0], x[1]);
    case Routine::RightConeLateralArea:
        return RightConeLateralArea(x[0], x[1]);
    case Routine::TruncatedConeVolume:
        return TruncatedConeVolume(x[0], x[1], x[2]);
    case Routine::TruncatedConeLateralArea:
        return TruncatedConeLateralArea(x[0], x[1], x[2]);
    }
    Q_UNREACHABLE();
}

// The true value, at the reference precision: squares and products of two
// doubles are exact there, and every sum is rounded once, far below a double.
void exactValue(mpfr_ptr exact, Routine routine, const Inputs &x)
{
    // pi is rounded once, to the reference precision; term holds a second partial result for the
    // ring and the truncated cone.
    Real pi, term;
    mpfr_const_pi(pi, MPFR_RNDN);
    switch (routine) {
    case Routine::CircleArea:
        mpfr_sqr(exact, Real(x[0]), MPFR_RNDN);
        mpfr_mul(exact, exact, pi, MPFR_RNDN);
        return;
    case Routine::CircleLength:
        mpfr_mul(exact, pi, Real(x[0]), MPFR_RNDN);
        // Doubling by a power of two is exact, so 2·pi·R carries only the rounding of the one
        // product.
        mpfr_mul_2ui(exact, exact, 1, MPFR_RNDN);
        return;
    case Routine::RingArea:
        mpfr_sqr(term, Real(x[1]), MPFR_RNDN);
        mpfr_sqr(exact, Real(x[0]), MPFR_RNDN);
        mpfr_sub(exact, exact, term, MPFR_RNDN);
        mpfr_mul(exact, exact, pi, MPFR_RNDN);
        return;
    case Routine::ConeVolume:
        mpfr_mul(exact, Real(x[0]), Real(x[1]), MPFR_RNDN);
        // No pi here: the cone volume is S·h/3, so S = 3, h = 2 gives exactly 2, as the border row
        // expects.
        mpfr_div_ui(exact, exact, 3, MPFR_RNDN);
        return;
    case Routine::RightConeVolume:
        mpfr_sqr(exact, Real(x[0]), MPFR_RNDN);
        mpfr_mul(exact, exact, Real(x[1]), MPFR_RNDN);
        mpfr_mul(exact, exact, pi, MPFR_RNDN);
        mpfr_div_ui(exact, exact, 3, MPFR_RNDN);
        return;
    case Routine::RightConeLateralArea:
        // hypot forms sqrt(r² + h²) at the reference precision, so an h of 1e300, whose square a
        // double cannot hold, still gives a finite slant.
        mpfr_hypot(exact, Real(x[0]), Real(x[1]), MPFR_RNDN);
        mpfr_mul(exact, exact, Real(x[0]), MPFR_RNDN);
        mpfr_mul(exact, exact, pi, MPFR_RNDN);
        return;
    case Routine::TruncatedConeVolume:
        mpfr_sqr(exact, Real(x[0]), MPFR_RNDN);
        mpfr_mul(term, Real(x[0]), Real(x[1]), MPFR_RNDN);
        mpfr_add(exact, exact, term, MPFR_RNDN);
        mpfr_sqr(term, Real(x[1]), MPFR_RNDN);
        mpfr_add(exact, exact, term, MPFR_RNDN);
        mpfr_mul(exact, exact, Real(x[2]), MPFR_RNDN);
        mpfr_mul(exact, exact, pi, MPFR_RNDN);
        mpfr_div_ui(exact, exact, 3, MPFR_RNDN);
        return;
    case Routine::TruncatedConeLateralArea:
        // (x[2] + x[1])·x[0]·pi: for inputs 2, 1, 2 this is (2 + 1)·2·pi = 6·pi ≈ 18.85, and for
        // 2, 1, -1 the sum is 0.
        mpfr_add(exact, Real(x[2]), Real(x[1]), MPFR_RNDN);
        mpfr_mul(exact, exact, Real(x[0]), MPFR_RNDN);
        mpfr_mul(exact, exact, pi, MPFR_RNDN);
        return;
    }
}

// Prints the routine as its enum index and each input with %.17g, enough digits for a double to
// read back as the same value, so a failing case can be run again from its message.
QString describe(Routine routine, const Inputs &x)
{
    QStringList values;
    for (double value : x)
        values << QString::asprintf("%.17g", value);
    return QStringLiteral("routine %1 of %2").arg(int(routine)).arg(values.join(u", "));
}

// The value within one ulp of the true one's nearest double, or the overflow
// error exactly when that nearest double is beyond the range.
void check(Tally &tally, Routine routine, const Inputs &x)
{
    // Real is a reference-precision number; exactValue fills it before the result and the
    // expectation are derived.
    Real exact;
    exactValue(exact, routine, x);
    const auto describeInput = [&] { return describe(routine, x); };
    // Whether the true value rounds beyond the double range alone decides the expected outcome;
    // the routine's own result plays no part in it.
    const bool overflows = std::isinf(nearestDouble(exact));
    try {
        const double result = evaluate(routine, x);
        // A value returned where the overflow error was due is recorded as an empty message
        // against the expected overflow message.
        if (overflows)
            tally.checkError(QString(), kOverflow, describeInput);
        else
            tally.check(result, exact, describeInput);
    } catch (const CalcError &error) {
        // An error is right only for an overflowing true value; any other error is recorded
        // against an expected empty message.
        tally.checkError(error.message(), overflows ? kOverflow : QString(), describeInput);
    }
}

// kind runs 0 to 3 from the caller's index modulo 4; kinds 1 and 2 draw alike, and only kind 2
// then brings the cancelling pair together.
Inputs randomInputs(RandomInputs &random, Routine routine, int kind)
{
    // top and bottom divide the range's exponents by the degree: for degree 2, 1024 / 2 = 512 and
    // -1074 / 2 = -537, so sizes near 2^512 square to near the overflow border. Integer division
    // truncates, so for degree 3, -1074 / 3 = -358.
    const RoutineTraits routineTraits = traits(routine);
    Inputs x(routineTraits.inputCount);
    // Sizes whose result lies near the top or the bottom of the double range.
    const int top = 1024 / routineTraits.degree;
    const int bottom = -1074 / routineTraits.degree;
    // Every input is drawn by the same kind, so for kind 0 a product of three inputs overflows or
    // underflows far more often than it lands in range.
    for (double &value : x) {
        switch (kind) {
        case 0: // anywhere: overflow and underflow included
            value = random.anyDouble(-1074, 1023);
            break;
        case 1: // everyday sizes
        case 2:
            value = random.anyDouble(-40, 40);
            break;
        default: // near the borders of the range
            // A coin picks one border; each window spans 16 sizes, 12 of them on the side where
            // the result stays in range and 4 beyond it.
            value = random.coin() ? random.anyDouble(top - 12, top + 4)
                                  : random.anyDouble(bottom - 4, bottom + 12);
            break;
        }
    }
    // Only for kind 2, and only for routines with a pair: the second of the pair is overwritten to
    // lie close in size to the first, so R − r or R + r can lose most of its bits.
    if (kind == 2 && routineTraits.cancellingPair >= 0) {
        const int first = routineTraits.cancellingPair;
        x[first + 1] = random.nearlyEqualInSize(x[first]);
    }
    return x;
}

} // namespace

// Lets Routine be a QTest column type and a QFETCH target.
Q_DECLARE_METATYPE(Routine)

// The circle, ring and cone routines: their borders as the pages show them,
// and every routine against MPFR on random inputs over the whole range.
class SolidFormulasTest : public QObject
{
    Q_OBJECT
private slots:
    // Called once before any row runs, so every exactValue below sees the widened range.
    void initTestCase() { widenExponentRange(); }
    void bordersShowTheirTrueValues_data();
    void bordersShowTheirTrueValues();
    void randomInputsAgainstReference_data();
    void randomInputsAgainstReference();
};

// The inputs column holds text that exactly turns into doubles, so rows can name hexadecimal
// values such as 0x1p-1074.
void SolidFormulasTest::bordersShowTheirTrueValues_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<QStringList>("inputs");
    // The shown text, or the error's message; empty: whatever the reference says.
    QTest::addColumn<QString>("shown");

    using R = Routine;
    // shown defaults to empty, and such a row checks only against the reference.
    auto row = [](const char *name, Routine routine, const QStringList &inputs,
                  const QString &shown = QString()) {
        QTest::newRow(name) << routine << inputs << shown;
    };
    // The shown texts use the decimal comma, matching the u',' that bordersShowTheirTrueValues
    // passes to formatResult.
    row("circle area, R = 1", R::CircleArea, {"1"}, "3,14159265358979");
    row("circle area, R = 2", R::CircleArea, {"2"}, "12,5663706143592");
    row("circle area, R = 0", R::CircleArea, {"0"}, "0");
    row("circle area, R = -0", R::CircleArea, {"-0"}, "0");
    row("circle area, R = -1", R::CircleArea, {"-1"}, "3,14159265358979");
    row("circle area, R = 0.5", R::CircleArea, {"0.5"}, "0,785398163397448");
    // 7.56e153 squared is 5.715e307, times pi 1.7955e308, just under the largest double,
    // 1.7977e308.
    row("circle area, largest R", R::CircleArea, {"7.56e153"});
    // 7.57e153 squared times pi is 1.8003e308, beyond the largest double, so the overflow message
    // is expected.
    row("circle area beyond the range", R::CircleArea, {"7.57e153"}, kOverflow);
    row("circle area of the largest double", R::CircleArea, {"1.7976931348623157e308"}, kOverflow);
    row("circle area, subnormal", R::CircleArea, {"1e-160"});
    // 1e-170 squared is 1e-340, below the least subnormal of about 4.9e-324, so the area rounds to
    // 0; 1e-160 in the row above gives 3.14e-320, a subnormal.
    row("circle area underflows to 0", R::CircleArea, {"1e-170"}, "0");
    row("circle length, R = 1", R::CircleLength, {"1"}, "6,28318530717959");
    row("circle length, R = 2", R::CircleLength, {"2"}, "12,5663706143592");
    row("circle length, R = 0", R::CircleLength, {"0"}, "0");
    row("circle length, R = -0", R::CircleLength, {"-0"}, "0");
    row("circle length, R = -1", R::CircleLength, {"-1"}, "-6,28318530717959");
    row("circle length, R = 0.5", R::CircleLength, {"0.5"}, "3,14159265358979");
    // 2.86e307 · 2·pi is 1.79699e308, under the largest double; 2.87e307 gives 1.80327e308, beyond
    // it.
    row("circle length, largest R", R::CircleLength, {"2.86e307"});
    row("circle length beyond the range", R::CircleLength, {"2.87e307"}, kOverflow);
    row("circle length, least subnormal", R::CircleLength, {"0x1p-1074"});

    row("ring 2, 1", R::RingArea, {"2", "1"}, "9,42477796076938");
    // The routine does not order its radii: an inner radius larger than the outer gives a negative
    // area.
    row("ring 1, 2", R::RingArea, {"1", "2"}, "-9,42477796076938");
    row("ring R = r", R::RingArea, {"2", "2"}, "0");
    row("ring R = -r", R::RingArea, {"2", "-2"}, "0");
    // Each square rounded first would lose the last bits of the difference.
    row("ring r one ulp below R", R::RingArea, {"1", "0x1.fffffffffffffp-1"});
    // For R = 2^500 and r one ulp below, R² − r² is about 2^-52 of R², near 2^948, which rounding
    // each square first would lose.
    row("ring r one ulp below a huge R", R::RingArea,
        {"0x1p+500", "0x1.fffffffffffffp+499"});
    row("ring r a little below R", R::RingArea, {"100000000.00000001", "100000000"});
    // R² alone, 1e400, is beyond the double range, yet the row expects 0 and not the overflow
    // error.
    row("ring of equal huge radii", R::RingArea, {"1e200", "1e200"}, "0");
    // 1e155 squared times pi is about 3.14e310, beyond the range.
    row("ring beyond the range", R::RingArea, {"1e155", "0"}, kOverflow);
    // R² − r² = 1e310·(1 − 0.998001) ≈ 2e307, times pi about 6.28e307: in range, though each
    // square alone is not.
    row("ring of two huge radii within the range", R::RingArea, {"1e155", "9.99e154"});
    // 9e-324 − 1e-324 = 8e-324, times pi about 2.5e-323: a subnormal result, compared within one
    // ulp of the true one.
    row("ring of tiny radii", R::RingArea, {"3e-162", "1e-162"});

    row("cone S = 3, h = 2", R::ConeVolume, {"3", "2"}, "2");
    row("cone S = 1, h = 1", R::ConeVolume, {"1", "1"}, "0,333333333333333");
    row("cone S = -3, h = 2", R::ConeVolume, {"-3", "2"}, "-2");
    row("cone h = 0", R::ConeVolume, {"5", "0"}, "0");
    // 1e200·1e200/3 is about 3.3e399, beyond the range.
    row("cone beyond the range", R::ConeVolume, {"1e200", "1e200"}, kOverflow);
    // S·h alone, about 5.2e308, is beyond the range, but divided by 3 it is about 1.738e308,
    // within it.
    row("cone near the top of the range", R::ConeVolume, {"1.7976931348623157e308", "2.9"});
    // 1e-400/3 is below the least subnormal, so the volume shows 0.
    row("cone underflows", R::ConeVolume, {"1e-200", "1e-200"}, "0");

    // pi·3²·4/3 = 12·pi ≈ 37.699; r enters squared, so the row with r = -3 gives the same volume.
    row("right cone volume 3, 4", R::RightConeVolume, {"3", "4"}, "37,6991118430775");
    row("right cone volume -3, 4", R::RightConeVolume, {"-3", "4"}, "37,6991118430775");
    row("right cone volume r = 0", R::RightConeVolume, {"0", "5"}, "0");
    // r²·h = 1e309, times pi/3 about 1.047e309, beyond the range.
    row("right cone volume beyond the range", R::RightConeVolume, {"1e103", "1e103"}, kOverflow);
    // r² = 1e400 is beyond the double range; times h = 1e-100 and pi/3 it is about 1.047e300,
    // within it.
    row("right cone volume, r*r beyond the double range", R::RightConeVolume,
        {"1e200", "1e-100"});
    // hypot(3, 4) = 5, times r = 3 and pi is 15·pi ≈ 47.12; r enters unsquared, so r = -3 gives
    // the negative of it.
    row("right cone surface 3, 4", R::RightConeLateralArea, {"3", "4"}, "47,1238898038469");
    row("right cone surface -3, 4", R::RightConeLateralArea, {"-3", "4"}, "-47,1238898038469");
    row("right cone surface r = 0", R::RightConeLateralArea, {"0", "7"}, "0");
    // With h = 0 the slant is r itself: 2·2·pi = 4·pi ≈ 12.566.
    row("right cone surface h = 0", R::RightConeLateralArea, {"2", "0"}, "12,5663706143592");
    // h*h lies beyond the double range, but not beyond the extended one.
    row("right cone surface, huge h", R::RightConeLateralArea, {"1e-300", "1e300"},
        "3,14159265358979");
    // The slant is about 1e200, times r = 1e200 about 1e400, beyond the range.
    row("right cone surface beyond the range", R::RightConeLateralArea, {"1e200", "1e-200"},
        kOverflow);

    // (1 + 2 + 4)·3·pi/3 = 7·pi ≈ 21.99; the cylinder row gives (4 + 4 + 4)·3·pi/3 = 12·pi.
    row("truncated cone volume 1, 2, 3", R::TruncatedConeVolume, {"1", "2", "3"},
        "21,9911485751286");
    row("truncated cone volume, cylinder", R::TruncatedConeVolume, {"2", "2", "3"},
        "37,6991118430775");
    // With r = -R the middle term cancels one square: (1 − 1 + 1)·3·pi/3 = pi.
    row("truncated cone volume, r = -R", R::TruncatedConeVolume, {"-1", "1", "3"},
        "3,14159265358979");
    row("truncated cone volume, h = 0", R::TruncatedConeVolume, {"1", "2", "0"}, "0");
    row("truncated cone volume, point", R::TruncatedConeVolume, {"0", "0", "5"}, "0");
    // R² + Rr + r² = 3e206, times h = 1e103 and pi/3 it is about 3.14e309, beyond the range.
    row("truncated cone volume beyond the range", R::TruncatedConeVolume,
        {"1e103", "1e103", "1e103"}, kOverflow);
    // 1e600 − 1e600 + 1e600 = 1e600, times 1e-300 and pi/3 about 1.047e300: in range, though every
    // square is beyond the double range.
    row("truncated cone volume, huge radii, tiny h", R::TruncatedConeVolume,
        {"1e300", "-1e300", "1e-300"});
    // (2 + 1)·2·pi = 6·pi ≈ 18.85; the row after has r = -R, so the sum, and the area, is 0.
    row("truncated cone surface 2, 1, 2", R::TruncatedConeLateralArea, {"2", "1", "2"},
        "18,8495559215388");
    row("truncated cone surface, r = -R", R::TruncatedConeLateralArea, {"2", "1", "-1"}, "0");
    // The two doubles differ only in their last bits, so their sum is about 5.55e-17, a result
    // whose leading bits come entirely from the cancellation.
    row("truncated cone surface, R + r cancels", R::TruncatedConeLateralArea,
        {"1", "0.30000000000000004", "-0.3"});
    // 1e308 + 1e308 = 2e308, times 1 and pi, is beyond the range.
    row("truncated cone surface beyond the range", R::TruncatedConeLateralArea,
        {"1", "1e308", "1e308"}, kOverflow);
    // The sum, 3e308, is beyond the double range; times 0.25 and pi it is about 2.36e308, still
    // beyond the largest double, so with shown empty the reference decides on the overflow error.
    row("truncated cone surface, R + r beyond the double range", R::TruncatedConeLateralArea,
        {"0.25", "1.5e308", "1.5e308"});
}

// Runs the reference check first, then, where a shown text is given, evaluates again and compares
// the page's text or the error's message.
void SolidFormulasTest::bordersShowTheirTrueValues()
{
    QFETCH(Routine, routine);
    QFETCH(QStringList, inputs);
    QFETCH(QString, shown);
    // Each input text is turned into its double before anything runs, so the routine and the
    // reference both see the same inputs.
    Inputs x;
    for (const QString &input : inputs)
        x.push_back(double(exactly(input)));
    Tally tally;
    // A fresh Tally per row, so its summary names only this row's case.
    check(tally, routine, x);
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
    // An empty shown means the reference comparison above is the whole check.
    if (shown.isEmpty())
        return;
    try {
        // formatResult shows 15 significant digits with the given comma, so pi shows as
        // 3,14159265358979; an overflow row throws here and its message is compared instead.
        QCOMPARE(formatResult(evaluate(routine, x), u','), shown);
    } catch (const CalcError &error) {
        QCOMPARE(error.message(), shown);
    }
}

// One row per routine, in enum order.
void SolidFormulasTest::randomInputsAgainstReference_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::newRow("circle area") << Routine::CircleArea;
    QTest::newRow("circle length") << Routine::CircleLength;
    QTest::newRow("ring area") << Routine::RingArea;
    QTest::newRow("cone volume") << Routine::ConeVolume;
    QTest::newRow("right cone volume") << Routine::RightConeVolume;
    QTest::newRow("right cone lateral area") << Routine::RightConeLateralArea;
    QTest::newRow("truncated cone volume") << Routine::TruncatedConeVolume;
    QTest::newRow("truncated cone lateral area") << Routine::TruncatedConeLateralArea;
}

// One RandomInputs per row, so each routine's draws start anew; the summary is printed even when
// every case passes.
void SolidFormulasTest::randomInputsAgainstReference()
{
    QFETCH(Routine, routine);
    // The tally counts every one of the kRandomInputs cases, cycling the kinds 0, 1, 2, 3 by
    // index.
    RandomInputs random;
    Tally tally;
    for (int i = 0; i < kRandomInputs; ++i)
        check(tally, routine, randomInputs(random, routine, i % 4));
    qInfo().noquote() << tally.summary();
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
}

// Runs without a window, since nothing here shows one.
QTEST_GUILESS_MAIN(SolidFormulasTest)
#include "tst_solidformulas.moc"

#include "core/calcerror.h"
#include "core/resultformatting.h"
#include "formulas/power.h"
#include "formulas/quadratic.h"
#include "formulas/trigonometry.h"

#include "errortexts.h"
#include "literals.h"
#include "mpfrreference.h"
#include "randominputs.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

using namespace numerilo;
using namespace numerilo::reference;

namespace {
using raised::kDivision;
using raised::kInvalid;
using raised::kOverflow;

constexpr int kRandomInputs = 100000;

// Powers and trigonometric functions cost MPFR most; 128 bits still leave 75
// beyond a double's.
constexpr mpfr_prec_t kQuickReferenceBits = 128;

QString literal(double value) { return QString::asprintf("%.17g", value); }

// The routine's value, or the message of the error it ended with.
template<typename Routine>
auto outcomeOf(const Routine &routine) -> std::pair<decltype(routine()), QString>
{
    try {
        return {routine(), QString()};
    } catch (const CalcError &error) {
        return {{}, error.message()};
    }
}

// ---- Quadratic equation --------------------------------------------------

// b*b - 4ac, exactly: the products at the reference precision, the
// difference with bits enough for any two products of doubles.
void exactDiscriminant(mpfr_ptr d, double a, double b, double c)
{
    Real fourAC;
    mpfr_mul(fourAC, Real(a), Real(c), MPFR_RNDN);
    mpfr_mul_2ui(fourAC, fourAC, 2, MPFR_RNDN);
    mpfr_fms(d, Real(b), Real(b), fourAC, MPFR_RNDN);
}

constexpr mpfr_prec_t kExactDiscriminantBits = 4400;

void checkDiscriminant(Tally &tally, double a, double b, double c)
{
    Real exact(0.0, kExactDiscriminantBits);
    exactDiscriminant(exact, a, b, c);
    const auto describe = [&] {
        return QStringLiteral("D of %1, %2, %3").arg(literal(a), literal(b), literal(c));
    };
    const auto [d, message] = outcomeOf([&] { return Discriminant(a, b, c); });
    const QString expected = std::isinf(nearestDouble(exact)) ? kOverflow : QString();
    if (!message.isEmpty() || !expected.isEmpty())
        tally.checkError(message, expected, describe);
    else
        tally.check(d, exact, describe);
}

// The roots of coefficients whose D is not negative.
void checkRoots(Tally &tally, double a, double b, double c)
{
    const double d = Discriminant(a, b, c);
    Real exactD(0.0, kExactDiscriminantBits);
    Real rootOfD, x1, x2;
    exactDiscriminant(exactD, a, b, c);
    // A negative D that rounds to -0 is held, shown and solved as 0.
    if (mpfr_sgn(static_cast<mpfr_srcptr>(exactD)) < 0)
        mpfr_set_zero(exactD, 1);
    mpfr_sqrt(rootOfD, exactD, MPFR_RNDN);
    if (b == 0.0) {
        mpfr_div(x1, rootOfD, Real(a), MPFR_RNDN);
        mpfr_div_2ui(x1, x1, 1, MPFR_RNDN);
        mpfr_neg(x2, x1, MPFR_RNDN);
    } else {
        // q = -(b + sign(b) sqrt D) / 2; the roots are q / a and c / q.
        Real q;
        mpfr_add(q, Real(std::fabs(b)), rootOfD, MPFR_RNDN);
        mpfr_mul_d(q, q, b > 0.0 ? -0.5 : 0.5, MPFR_RNDN);
        mpfr_div(b > 0.0 ? x2 : x1, q, Real(a), MPFR_RNDN);
        mpfr_div(b > 0.0 ? x1 : x2, Real(c), q, MPFR_RNDN);
    }
    const auto describe = [&] {
        return QStringLiteral("roots of %1, %2, %3").arg(literal(a), literal(b), literal(c));
    };
    const auto [roots, message] = outcomeOf([&] { return RealRoots(a, b, c, d); });
    const QString expected
        = std::isinf(nearestDouble(x1)) || std::isinf(nearestDouble(x2)) ? kOverflow : QString();
    if (!message.isEmpty() || !expected.isEmpty()) {
        tally.checkError(message, expected, describe);
    } else {
        tally.check(roots.x1, x1, describe);
        tally.check(roots.x2, x2, describe);
    }
}

// ---- Power ---------------------------------------------------------------

void checkPower(Tally &tally, double x, double y)
{
    Real exact(0.0, kQuickReferenceBits);
    mpfr_pow(exact, Real(x), Real(y), MPFR_RNDN);
    QString expected;
    if (std::trunc(y) == y && std::fabs(y) <= 2147483647.0) {
        // The power with |y| is formed first and must stay in the extended range.
        Real positivePower(0.0, kQuickReferenceBits);
        mpfr_pow(positivePower, Real(std::fabs(x)), Real(std::fabs(y)), MPFR_RNDN);
        if (mpfr_cmp_ld(positivePower, LDBL_MAX) > 0)
            expected = kOverflow;
        else if (x == 0.0 && y < 0.0)
            expected = kDivision;
    } else if (x < 0.0) {
        expected = kInvalid;
    } else if (x == 0.0 && y < 0.0) {
        expected = kDivision;
    }
    if (expected.isEmpty() && std::isinf(nearestDouble(exact)))
        expected = kOverflow;
    const auto describe = [&] { return QStringLiteral("%1^%2").arg(literal(x), literal(y)); };
    const auto [power, message] = outcomeOf([&] { return PowerOf(x, y); });
    if (!message.isEmpty() || !expected.isEmpty())
        tally.checkError(message, expected, describe);
    else
        tally.check(power, exact, describe);
}

// ---- Trigonometry ----------------------------------------------------------

// The fixed four-decimal texts are compared, like result formatting's, with
// the nearest value's text; the values themselves within a bound far below
// the fourth decimal, since the angle in radians is rounded once as it is.
struct TrigTally
{
    int count = 0;
    int textDiffers = 0;
    QStringList failures;
};

void checkTrig(TrigTally &tally, TrigFunction function, std::int32_t degrees)
{
    ++tally.count;
    const auto describe = [&] {
        return QStringLiteral("function %1 of %2 degrees").arg(int(function)).arg(degrees);
    };
    const auto [value, message] = outcomeOf([&] { return TrigValue(function, degrees); });
    const bool pole = degrees % 90 == 0
        && (degrees / 90 % 2 != 0 ? function == TrigFunction::Tangent
                                  : function == TrigFunction::Cotangent);
    if (pole || !message.isEmpty()) {
        if (message != (pole ? kDivision : QString()))
            tally.failures << describe() + QStringLiteral(": ") + message;
        return;
    }
    Real exact(0.0, kQuickReferenceBits);
    const Real angle{double(degrees)};
    trigValueOf(exact, function, angle);
    const long double nearest = mpfr_get_ld(exact, MPFR_RNDN);
    // The angle in radians rounds at 2^-64 of its size; the slope of the
    // function is at most 1 + v^2.
    const long double bound
        = (std::fabs(static_cast<long double>(degrees)) * 0x1p-67L + 0x1p-62L) * (1.0L + nearest * nearest);
    if (degrees % 90 == 0 ? value != nearest || formatFixed4(value).startsWith(u'-') != (nearest < 0)
                          : std::fabs(value - nearest) > bound) {
        tally.failures << describe() + QString::asprintf(": %.21Lg against %.21Lg", value, nearest);
        return;
    }
    if (value == nearest)
        return; // the nearest value shows its own text
    const QString shown = formatFixed4(value);
    const QString shownNearest = formatFixed4(nearest);
    if (shown != shownNearest) {
        ++tally.textDiffers;
        const double unitsApart
            = std::fabs(shown.toDouble() - shownNearest.toDouble()) * 1e4;
        if (unitsApart > 1.5)
            tally.failures << describe() + QStringLiteral(": ") + shown + QStringLiteral(" against ")
                    + shownNearest;
    }
}

} // namespace

// The formula routines against MPFR, on their borders and on random inputs
// over the whole range: every value within one ulp of the double nearest the
// exact one, its text that double's text (or one unit in the 15th digit from
// it, for at most 0.1 % of the inputs), every error the one the rules decide.
class ReferenceTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { widenExponentRange(); }
    void discriminantBorders_data();
    void discriminantBorders();
    void discriminantAgainstReference();
    void rootsBorders_data();
    void rootsBorders();
    void rootsAgainstReference();
    void powerBorders_data();
    void powerBorders();
    void wholePowersAgainstReference();
    void realPowersAgainstReference();
    void powerNearAMidpointRoundsOnce();
    void trigonometryAgainstReference();
};

namespace {
void addCoefficientColumns()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
}

void addCoefficientRows()
{
    QTest::newRow("2 and 1") << "1" << "-3" << "2";
    QTest::newRow("double root") << "1" << "2" << "1";
    QTest::newRow("b = 0") << "2" << "0" << "-8";
    QTest::newRow("c = 0") << "1" << "2" << "0";
    QTest::newRow("c = 0, b < 0") << "-3" << "-2" << "0";
    QTest::newRow("small root cancels") << "1" << "10000" << "0.0001";
    QTest::newRow("small root cancels fully") << "1" << "1e8" << "1";
    QTest::newRow("b*b hides 4ac") << "1" << "99999999999999999999" << "2";
    QTest::newRow("negative b, small root") << "1" << "-1e8" << "1";
    QTest::newRow("negative a, small root") << "-1" << "1e8" << "1";
    QTest::newRow("near a double root")
        << "1" << "-20.406" << "104.10120899999895898791";
    QTest::newRow("near a double root, scaled")
        << "1e-100" << "-20.406e-100" << "104.10120899999895898791e-100";
    QTest::newRow("4ac overflows the double range, D does not")
        << "1e200" << "1e155" << "2.49e109";
    QTest::newRow("huge b") << "1" << "1e154" << "1";
    QTest::newRow("D at the top of the range") << "0.25" << "0" << "-1.7976931348623157e308";
    QTest::newRow("a root beyond the range") << "1e-300" << "-1e10" << "1";
    QTest::newRow("roots of opposite sign") << "3" << "5" << "-7";
    QTest::newRow("tiny a") << "1e-320" << "1" << "-1";
}
} // namespace

void ReferenceTest::discriminantBorders_data()
{
    addCoefficientColumns();
    addCoefficientRows();
    QTest::newRow("a = 0") << "0" << "-2" << "1";
    QTest::newRow("D beyond the range") << "1" << "1.5e154" << "-1e308";
    QTest::newRow("D underflows") << "1" << "1e-200" << "-1e-200";
    QTest::newRow("D cancels to zero") << "0.1" << "0.2" << "0.1";
}

void ReferenceTest::discriminantBorders()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    Tally tally;
    checkDiscriminant(tally, double(exactly(a)), double(exactly(b)), double(exactly(c)));
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
}

void ReferenceTest::discriminantAgainstReference()
{
    RandomInputs random;
    Tally tally;
    for (int i = 0; i < kRandomInputs; ++i) {
        double a, b, c;
        switch (i % 4) {
        case 0: // anywhere, overflow and underflow included
            a = random.anyDouble(-1074, 1023);
            b = random.anyDouble(-1074, 1023);
            c = random.anyDouble(-1074, 1023);
            break;
        case 1: // everyday sizes
            a = random.anyDouble(-60, 60);
            b = random.anyDouble(-60, 60);
            c = random.anyDouble(-60, 60);
            break;
        case 2: // b*b and 4ac nearly cancel
            a = random.anyDouble(-200, 200);
            b = random.anyDouble(-200, 200);
            c = b * b / (4.0 * a) * (1.0 + double(random.whole(-64, 64)) * 0x1p-52);
            break;
        default: // near the borders of the double range
            a = random.anyDouble(-540, -480) * (random.sign() > 0 ? 1.0 : 0x1p1020);
            b = random.anyDouble(-540, -480) * (random.sign() > 0 ? 1.0 : 0x1p1020);
            c = random.anyDouble(-540, -480) * (random.sign() > 0 ? 1.0 : 0x1p1020);
            break;
        }
        checkDiscriminant(tally, a, b, c);
    }
    qInfo().noquote() << tally.summary();
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
}

void ReferenceTest::rootsBorders_data()
{
    addCoefficientColumns();
    addCoefficientRows();
}

void ReferenceTest::rootsBorders()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    Tally tally;
    checkRoots(tally, double(exactly(a)), double(exactly(b)), double(exactly(c)));
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
}

void ReferenceTest::rootsAgainstReference()
{
    RandomInputs random;
    Tally tally;
    for (int inputs = 0; inputs < kRandomInputs;) {
        double a, b, c;
        switch (inputs % 4) {
        case 0: // anywhere within reach of a normal D
            a = random.anyDouble(-500, 500);
            b = random.anyDouble(-500, 500);
            c = random.anyDouble(-500, 500);
            break;
        case 1: // one root far smaller than the other: -b + sqrt D cancels
            b = random.anyDouble(-150, 150);
            a = random.anyDouble(-150, 150);
            c = b * b / a * std::ldexp(random.uniform(-1.0, 1.0), -int(random.whole(8, 400)));
            break;
        case 2: // near a double root: b*b and 4ac cancel
            a = random.anyDouble(-150, 150);
            b = random.anyDouble(-150, 150);
            c = b * b / (4.0 * a) * (1.0 - std::ldexp(random.uniform(0.0, 1.0), -int(random.whole(1, 60))));
            break;
        default: // roots near the ends of the double range, b = 0 too
            a = random.anyDouble(-1074, 1023);
            b = random.whole(0, 7) == 0 ? 0.0 : random.anyDouble(-520, 520);
            c = random.anyDouble(-520, 520);
            break;
        }
        if (a == 0.0 || !std::isfinite(c))
            continue;
        const auto [d, message] = outcomeOf([&] { return Discriminant(a, b, c); });
        if (!message.isEmpty() || d < 0.0)
            continue;
        checkRoots(tally, a, b, c);
        ++inputs;
    }
    qInfo().noquote() << tally.summary();
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
}

void ReferenceTest::powerBorders_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    QTest::newRow("long product above 1") << "1.0000001" << "2000000000";
    QTest::newRow("long product below 1") << "0.999999999" << "2147483647";
    QTest::newRow("largest whole exponent") << "1.0000000001" << "2147483647";
    QTest::newRow("least whole exponent") << "1.0000000001" << "-2147483647";
    QTest::newRow("negative base, odd exponent") << "-1.0000000001" << "2147483647";
    QTest::newRow("negative base, even exponent") << "-0.9999999999" << "2147483646";
    QTest::newRow("true value overflows, power underflows") << "0.5" << "-20000";
    QTest::newRow("the power leaves the extended range") << "1e300" << "-17";
    QTest::newRow("the power stays in the extended range") << "1e300" << "-16";
    QTest::newRow("least subnormal") << "2" << "-1074";
    QTest::newRow("below the least subnormal") << "2" << "-1076";
    QTest::newRow("largest double") << "1.9999999999999998" << "1";
    QTest::newRow("0^-1") << "0" << "-1";
    QTest::newRow("0^-0.5") << "0" << "-0.5";
    QTest::newRow("-8^0.5") << "-8" << "0.5";
    QTest::newRow("square root") << "2" << "0.5";
    QTest::newRow("large real exponent") << "1.0000001" << "7000000000.5";
    QTest::newRow("whole beyond 2^31") << "1.000000000001" << "300000000000";
    QTest::newRow("real exponent near overflow") << "10" << "308.25";
    QTest::newRow("real exponent near underflow") << "10" << "-323.5";
    QTest::newRow("e^-745") << "0.5" << "1074.5";
    QTest::newRow("tiny base") << "4.9406564584124654e-324" << "0.25";
}

void ReferenceTest::powerBorders()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    Tally tally;
    checkPower(tally, double(exactly(x)), double(exactly(y)));
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
    QCOMPARE(tally.notNearest(), 0); // rounded once
}

void ReferenceTest::wholePowersAgainstReference()
{
    RandomInputs random;
    Tally tally;
    for (int i = 0; i < kRandomInputs; ++i) {
        const double y = double(random.sign() * double(random.wholeOfAnySize(31)));
        double x;
        switch (i % 3) {
        case 0: // near +1 or -1, the power within reach: every bit of y counts
            x = random.sign() * (1.0 + random.uniform(-745.0, 709.0) / y);
            break;
        case 1: // any base, small exponents
            x = random.anyDouble(-1074, 1023);
            break;
        default: // any base, any exponent: mostly overflow and underflow
            x = random.anyDouble(-1074, 1023);
            break;
        }
        checkPower(tally, x, i % 3 == 1 ? std::fmod(y, 2048.0) : y);
    }
    qInfo().noquote() << tally.summary();
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
    QCOMPARE(tally.notNearest(), 0); // rounded once
}

void ReferenceTest::realPowersAgainstReference()
{
    RandomInputs random;
    Tally tally;
    for (int i = 0; tally.count() < kRandomInputs; ++i) {
        double x, y;
        switch (i % 3) {
        case 0: // any base, the result across the double range and beyond
            x = random.positive(-1074, 1023);
            y = random.uniform(-760.0, 730.0) / std::log(x);
            break;
        case 1: // near 1, a large exponent, whole beyond 2^31 or not
            y = random.sign() * std::ldexp(random.uniform(1.0, 2.0), int(random.whole(31, 60)));
            if (random.sign() > 0)
                y = std::trunc(y);
            x = std::exp(random.uniform(-745.0, 709.0) / y);
            break;
        default: // any base, everyday exponents
            x = random.positive(-1074, 1023);
            y = random.uniform(-50.0, 50.0);
            break;
        }
        if (x == 1.0 || !std::isfinite(y))
            continue;
        checkPower(tally, x, y);
    }
    qInfo().noquote() << tally.summary();
    QVERIFY2(tally.passes(), qPrintable(tally.summary()));
    QCOMPARE(tally.notNearest(), 0); // rounded once
}

// The square root of the largest double lies 2^-110 of itself below the
// midpoint of two doubles: rounded twice, it would be 2^512.
void ReferenceTest::powerNearAMidpointRoundsOnce()
{
    const double nearest = 0x1.fffffffffffffp+511;
    Real exact(0.0, kQuickReferenceBits);
    mpfr_pow(exact, Real(DBL_MAX), Real(0.5), MPFR_RNDN);
    QCOMPARE(nearestDouble(exact), nearest);
    QCOMPARE(PowerOf(DBL_MAX, 0.5), nearest);
}

void ReferenceTest::trigonometryAgainstReference()
{
    RandomInputs random;
    TrigTally tally;
    constexpr std::int64_t kLeast = INT32_MIN;
    constexpr std::int64_t kLargest = INT32_MAX;
    for (int i = 0; i < kRandomInputs; ++i) {
        std::int64_t degrees;
        switch (i / 4 % 4) {
        case 0: // any angle
            degrees = random.whole(kLeast, kLargest);
            break;
        case 1: // the first few turns
            degrees = random.whole(-1000, 1000);
            break;
        case 2: // next to the zeros and poles
            degrees = random.whole(kLeast / 90, kLargest / 90) * 90 + random.whole(-3, 3);
            break;
        default: // on them
            degrees = random.whole(kLeast / 90, kLargest / 90) * 90;
            break;
        }
        if (degrees < kLeast || degrees > kLargest)
            continue;
        checkTrig(tally, TrigFunction(i % 4), std::int32_t(degrees));
    }
    const QString summary = QStringLiteral("%1 inputs, %2 failures, %3 texts differ\n")
                                .arg(tally.count)
                                .arg(tally.failures.size())
                                .arg(tally.textDiffers)
        + tally.failures.mid(0, 10).join(u'\n');
    qInfo().noquote() << summary;
    QVERIFY2(tally.failures.isEmpty() && tally.textDiffers * 1000 <= tally.count,
             qPrintable(summary));
}

QTEST_GUILESS_MAIN(ReferenceTest)
#include "tst_reference.moc"

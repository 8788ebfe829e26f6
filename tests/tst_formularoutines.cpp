/*
 * Data-driven Qt tests that call the formula routines directly, with no window: power, quadratic
 * roots, trigonometry at whole degrees and Roman numerals. Each `_data` method lays out rows, and
 * its twin fetches one row, turns the text into doubles through `exactly`, calls the routine and
 * compares text. A thrown `CalcError` is caught and turned into its message, so an error row and a
 * value row share one expected column. Powers are printed with 17 significant digits, so each
 * comparison is exact to the last bit. The Roman test also parses every numeral up to 3999 back
 * against `RomanDigits` and `RomanValues`.
 */
#include "core/calcerror.h"
#include "core/resultformatting.h"
#include "formulas/power.h"
#include "formulas/quadratic.h"
#include "formulas/roman.h"
#include "formulas/trigonometry.h"

#include "errortexts.h"
#include "literals.h"

#include <QTest>

#include <functional>
#include <limits>

using namespace numerilo;

namespace {
using raised::kDivision;
using raised::kInvalid;
using raised::kOverflow;

// The result as an exact literal, or the message of the error it ended with.
QString outcomeOf(const std::function<double()> &routine)
{
    try {
        // Seventeen significant digits tell any two doubles apart, so the text stands for the
        // exact bits; 2^-1, for example, prints as "0.5".
        return QString::asprintf("%.17g", routine());
    } catch (const CalcError &error) {
        // The message is compared with `kDivision`, `kInvalid` or `kOverflow` in the same column
        // where a number would be.
        return error.message();
    }
}
} // namespace

// The formula routines alone, without a window.
class FormulaRoutinesTest : public QObject
{
    Q_OBJECT
private slots:
    void powerFollowsItsRulesInOrder_data();
    void powerFollowsItsRulesInOrder();
    void quadraticShowsEveryDigit_data();
    void quadraticShowsEveryDigit();
    void trigonometryIsExactAtQuarterTurns_data();
    void trigonometryIsExactAtQuarterTurns();
    void romanNumeralsWalkTheTableGreedily_data();
    void romanNumeralsWalkTheTableGreedily();
    // This slot has no `_data` twin: it runs once, over one very large number and a loop from 1 to
    // 3999.
    void romanNumeralsGrowByOneMPerThousand();
};

void FormulaRoutinesTest::powerFollowsItsRulesInOrder_data()
{
    // Operands are text so that rows can spell "-0" and "1e300" exactly; the test converts them
    // through `exactly`.
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("outcome");

    // y = 0 first, then x = 0 with y > 0.
    QTest::newRow("0^0") << "0" << "0" << "1";
    // A zero exponent gives 1 whatever the base, because the y = 0 rule is checked first.
    QTest::newRow("5^0") << "5" << "0" << "1";
    // Signed zeros change nothing: the zero exponent still wins and gives 1.
    QTest::newRow("-0^-0") << "-0" << "-0" << "1";
    QTest::newRow("0^5") << "0" << "5" << "0";
    QTest::newRow("0^0.5") << "0" << "0.5" << "0";
    // A zero base with any positive exponent, whole or not, gives 0 before the exponent's size
    // matters.
    QTest::newRow("0^1e300") << "0" << "1e300" << "0";

    // Whole exponents: repeated squaring, negative bases signed.
    QTest::newRow("2^10") << "2" << "10" << "1024";
    QTest::newRow("2^-1") << "2" << "-1" << "0.5";
    QTest::newRow("-2^3") << "-2" << "3" << "-8";
    QTest::newRow("-2^2") << "-2" << "2" << "4";
    QTest::newRow("-1.5^7") << "-1.5" << "7" << "-17.0859375";
    // 2147483647 is odd and is the largest 32-bit int, so it is still treated as a whole exponent,
    // and the sign survives.
    QTest::newRow("-1^2147483647") << "-1" << "2147483647" << "-1";
    QTest::newRow("-1^-2147483647") << "-1" << "-2147483647" << "-1";
    // 2^1023 is the largest power of two a double holds.
    QTest::newRow("2^1023") << "2" << "1023" << "8.9884656743115795e+307";
    // 2^-1074 is the smallest positive subnormal double, reached without flushing to zero.
    QTest::newRow("2^-1074, least subnormal") << "2" << "-1074" << "4.9406564584124654e-324";
    // The product is formed in extended precision and rounded once.
    QTest::newRow("3^40") << "3" << "40" << "1.2157665459056929e+19";
    // The double nearest 1.1 is not exactly 1.1, so the tenth power prints as 2.5937424601000023,
    // not 2.5937424601.
    QTest::newRow("1.1^10") << "1.1" << "10" << "2.5937424601000023";
    QTest::newRow("0.7^-13") << "0.7" << "-13" << "103.21087972715564";
    QTest::newRow("1.01^100") << "1.01" << "100" << "2.7048138294215285";
    QTest::newRow("2.9^23") << "2.9" << "23" << "43167207177.494125";
    QTest::newRow("1^-2147483647") << "1" << "-2147483647" << "1";
    // Long products keep every digit: binary128, not one bit lost per squaring.
    QTest::newRow("1.0000001^2000000000") << "1.0000001" << "2000000000"
                                          << "7.2259023525474902e+86";
    QTest::newRow("0.999999999^2147483647") << "0.999999999" << "2147483647"
                                            << "0.11677764910072466";
    // A zero base with a negative whole exponent raises the division error, not an infinity.
    QTest::newRow("0^-1") << "0" << "-1" << kDivision;
    QTest::newRow("0^-2147483647") << "0" << "-2147483647" << kDivision;
    // 1e309 is past the largest double, about 1.8e308.
    QTest::newRow("10^309") << "10" << "309" << kOverflow;
    QTest::newRow("2^1024") << "2" << "1024" << kOverflow;
    // Underflow below the smallest subnormal gives 0, not an error.
    QTest::newRow("10^-400, too small for a double") << "10" << "-400" << "0";
    // The power with |y| is formed before it is inverted: within the extended
    // range all is well, beyond it the intermediate overflows.
    QTest::newRow("1e300^-16") << "1e300" << "-16" << "0";
    QTest::newRow("1e300^-17") << "1e300" << "-17" << kOverflow;
    QTest::newRow("10^-5000") << "10" << "-5000" << kOverflow;
    // The power with |y| underflows, but the true result overflows.
    QTest::newRow("0.5^-20000") << "0.5" << "-20000" << kOverflow;
    // 2^16446 is past binary128's limit near 2^16384, so the power with |y| overflows.
    QTest::newRow("2^-16446") << "2" << "-16446" << kOverflow;

    // Everything else through the logarithm.
    QTest::newRow("2^0.5") << "2" << "0.5" << "1.4142135623730951";
    QTest::newRow("10^-0.5") << "10" << "-0.5" << "0.31622776601683794";
    // With a base of 1 the result is exactly 1 for any exponent, even 1e300.
    QTest::newRow("1^1e300") << "1" << "1e300" << "1";
    QTest::newRow("1^-3.5") << "1" << "-3.5" << "1";
    // 2147483648 is one past the 32-bit range, so this row goes through the logarithm rather than
    // repeated squaring.
    QTest::newRow("2^2147483648, beyond the whole range") << "2" << "2147483648" << kOverflow;
    QTest::newRow("0.5^2147483648") << "0.5" << "2147483648" << "0";
    QTest::newRow("0^-0.5") << "0" << "-0.5" << kDivision;
    QTest::newRow("0^-2147483648") << "0" << "-2147483648" << kDivision;
    QTest::newRow("-8^0.5") << "-8" << "0.5" << kInvalid;
    // Although 2147483648 is even, it lies outside the whole-exponent range, so a negative base
    // gives the invalid error.
    QTest::newRow("-1^2147483648") << "-1" << "2147483648" << kInvalid;
    // A negative base with an exponent beyond that range is rejected on the same grounds.
    QTest::newRow("-2^-3e9") << "-2" << "-3e9" << kInvalid;
    QTest::newRow("10^1e300") << "10" << "1e300" << kOverflow;
    QTest::newRow("10^-1e300") << "10" << "-1e300" << "0";
}

void FormulaRoutinesTest::powerFollowsItsRulesInOrder()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, outcome);
    const double base = double(exactly(x));
    const double exponent = double(exactly(y));
    // The lambda captures `base` and `exponent` by reference and runs only inside `outcomeOf`,
    // while both are still alive.
    QCOMPARE(outcomeOf([&] { return PowerOf(base, exponent); }), outcome);
}

void FormulaRoutinesTest::quadraticShowsEveryDigit_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    // The discriminant is formatted with a comma as the decimal sign, so the expected texts use
    // commas too.
    QTest::addColumn<QString>("discriminant"); // shown with a comma
    QTest::addColumn<QString>("roots"); // "x1; x2", or the error they end with

    QTest::newRow("2 and 1") << "1" << "-3" << "2" << "1" << "2; 1";
    QTest::newRow("double root") << "1" << "2" << "1" << "0" << "-1; -1";
    // With b = 0 the roots are ±sqrt(64) / (2·2) = ±2.
    QTest::newRow("b = 0, divided by 2a") << "2" << "0" << "-8" << "64" << "2; -2";
    QTest::newRow("c = 0") << "1" << "2" << "0" << "4" << "0; -2";
    // -b + sqrt D cancels; the small root comes from x1 * x2 = c/a.
    QTest::newRow("b = 10000, c = 0.0001") << "1" << "10000" << "0.0001" << "99999999,9996"
                                           << "-1,000000000001E-8; -9999,99999999";
    // D = 1e16 − 4 rounds to 1E16. The large root is −1e8, and the small one is c / (a · x2) = 1 /
    // −1e8 = −1E-8.
    QTest::newRow("b = 1E8, c = 1") << "1" << "1e8" << "1" << "1E16" << "-1E-8; -100000000";
    QTest::newRow("b = -1E8, c = 1") << "1" << "-1e8" << "1" << "1E16" << "100000000; 1E-8";
    // Here b*b = 1e40 swallows 4ac = 8. The small root is 2 / −1e20 = −2E-20, not the 0 that
    // cancellation would give.
    QTest::newRow("b*b hides 4ac") << "1" << "99999999999999999999" << "2" << "1E40"
                                   << "-2E-20; -1E20";
    // b*b and 4ac nearly cancel: D exact before it is rounded.
    QTest::newRow("near a double root")
        << "1" << "-20.406" << "104.10120899999895898791" << "4,11198038818839E-12"
        << "10,2030010139009; 10,2029989860991";
    // a = 0: x1's division decides between the two errors.
    QTest::newRow("a = 0, b = 0") << "0" << "0" << "5" << "0" << kInvalid;
    QTest::newRow("a = 0, b a positive whole number") << "0" << "3" << "1" << "9" << kInvalid;
    QTest::newRow("a = 0, b = -2") << "0" << "-2" << "1" << "4" << kDivision;
    QTest::newRow("a = 0, b = 0.1") << "0" << "0.1" << "1" << "0,01" << kDivision;
    // A root near b/a = 1e10 / 1e-300 = 1e310 is past the largest double.
    QTest::newRow("a root beyond the double range")
        << "1e-300" << "-1e10" << "1" << "1E20" << kOverflow;
}

void FormulaRoutinesTest::quadraticShowsEveryDigit()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, discriminant);
    QFETCH(QString, roots);
    const double a_ = double(exactly(a));
    const double b_ = double(exactly(b));
    const double c_ = double(exactly(c));
    // The discriminant is computed and checked on its own, then passed into `RealRoots` rather
    // than recomputed there.
    const double d = Discriminant(a_, b_, c_);
    QCOMPARE(formatResult(d, u','), discriminant);
    QString shownRoots;
    try {
        const QuadraticRoots x = RealRoots(a_, b_, c_, d);
        shownRoots = formatResult(x.x1, u',') + QStringLiteral("; ") + formatResult(x.x2, u',');
    } catch (const CalcError &error) {
        shownRoots = error.message();
    }
    QCOMPARE(shownRoots, roots);
}

void FormulaRoutinesTest::trigonometryIsExactAtQuarterTurns_data()
{
    QTest::addColumn<TrigFunction>("function");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<QString>("outcome"); // the fixed text, or the error

    const auto sine = TrigFunction::Sine;
    const auto cosine = TrigFunction::Cosine;
    const auto tangent = TrigFunction::Tangent;
    const auto cotangent = TrigFunction::Cotangent;
    // At multiples of 90 degrees the expected values are exact: ±1.0000, and a zero without a
    // minus sign.
    QTest::newRow("sin 90") << sine << 90 << "1.0000";
    QTest::newRow("sin 180, not -0") << sine << 180 << "0.0000";
    QTest::newRow("sin 270") << sine << 270 << "-1.0000";
    QTest::newRow("sin -180") << sine << -180 << "0.0000";
    QTest::newRow("sin -90") << sine << -90 << "-1.0000";
    QTest::newRow("cos 90, not -0") << cosine << 90 << "0.0000";
    QTest::newRow("cos 180") << cosine << 180 << "-1.0000";
    // 2147483610 = 90 · 23860929, an odd multiple of 90 near the top of int, so the cosine is 0
    // and the tangent has no value.
    QTest::newRow("cos 2147483610") << cosine << 2147483610 << "0.0000";
    QTest::newRow("tg 90") << tangent << 90 << kDivision;
    QTest::newRow("tg -90") << tangent << -90 << kDivision;
    QTest::newRow("tg 270") << tangent << 270 << kDivision;
    QTest::newRow("tg 2147483610") << tangent << 2147483610 << kDivision;
    QTest::newRow("tg 180, not -0") << tangent << 180 << "0.0000";
    QTest::newRow("tg -360") << tangent << -360 << "0.0000";
    // The cotangent has no value at multiples of 180, where the sine is 0.
    QTest::newRow("ctg 0") << cotangent << 0 << kDivision;
    QTest::newRow("ctg 180") << cotangent << 180 << kDivision;
    QTest::newRow("ctg -180") << cotangent << -180 << kDivision;
    QTest::newRow("ctg 90") << cotangent << 90 << "0.0000";
    QTest::newRow("ctg 270, not -0") << cotangent << 270 << "0.0000";
    // Other angles keep their computation.
    QTest::newRow("sin 30") << sine << 30 << "0.5000";
    QTest::newRow("tg 60") << tangent << 60 << "1.7321";
    // tg 89 is about 57.28996, which rounds to 57.2900 at four places.
    QTest::newRow("tg 89") << tangent << 89 << "57.2900";
    QTest::newRow("ctg 179") << cotangent << 179 << "-57.2900";
}

void FormulaRoutinesTest::trigonometryIsExactAtQuarterTurns()
{
    QFETCH(TrigFunction, function);
    QFETCH(int, degrees);
    QFETCH(QString, outcome);
    QString shown;
    try {
        // `formatFixed4` shows exactly four decimals, so the rows hold texts such as "1.0000".
        shown = formatFixed4(TrigValue(function, degrees));
    } catch (const CalcError &error) {
        shown = error.message();
    }
    QCOMPARE(shown, outcome);
}

void FormulaRoutinesTest::romanNumeralsWalkTheTableGreedily_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("numeral");

    QTest::newRow("1") << 1 << "I";
    QTest::newRow("3") << 3 << "III";
    QTest::newRow("4") << 4 << "IV";
    QTest::newRow("9") << 9 << "IX";
    QTest::newRow("14") << 14 << "XIV";
    QTest::newRow("40") << 40 << "XL";
    QTest::newRow("90") << 90 << "XC";
    QTest::newRow("400") << 400 << "CD";
    QTest::newRow("944") << 944 << "CMXLIV";
    QTest::newRow("1994") << 1994 << "MCMXCIV";
    QTest::newRow("2024") << 2024 << "MMXXIV";
    QTest::newRow("3888") << 3888 << "MMMDCCCLXXXVIII";
    QTest::newRow("3999") << 3999 << "MMMCMXCIX";
    // Nothing caps the numerals at 3999: 4000 becomes four M, one M for each thousand.
    QTest::newRow("4000") << 4000 << "MMMM";
    QTest::newRow("4999") << 4999 << "MMMMCMXCIX";
    // Zero and negative numbers give an empty string rather than an error.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("-5") << -5 << "";
    // The smallest int, whose negation does not fit in an int, is also expected to give an empty
    // string.
    QTest::newRow("least 32-bit number") << std::numeric_limits<std::int32_t>::min() << "";
}

void FormulaRoutinesTest::romanNumeralsWalkTheTableGreedily()
{
    QFETCH(int, number);
    QFETCH(QString, numeral);
    QCOMPARE(ArabToRoman(number), numeral);
}

void FormulaRoutinesTest::romanNumeralsGrowByOneMPerThousand()
{
    // 2147483647 = 2147483 · 1000 + 647, so the numeral is 2147483 M followed by DCXLVII, which
    // has 7 letters.
    const QString largest = ArabToRoman(std::numeric_limits<std::int32_t>::max());
    QCOMPARE(largest.size(), 2147483 + 7);
    QVERIFY(largest.startsWith(QString(2147483, u'M')));
    // The tail includes the last of the thousands' M, followed by the numeral for 647.
    QVERIFY(largest.endsWith(QStringLiteral("MDCXLVII")));

    // Every numeral from 1 to 3999 is the usual one: each symbol value counted
    // once, the symbols in descending order, no symbol repeated beyond the rules.
    for (int number = 1; number <= 3999; ++number) {
        const QString numeral = ArabToRoman(number);
        int value = 0;
        int previous = std::numeric_limits<int>::max();
        qsizetype at = 0;
        while (at < numeral.size()) {
            // The loop searches `RomanDigits` from its last entry downward for the first entry
            // that the rest of the numeral starts with.
            int index = int(RomanDigits.size()) - 1;
            while (!QStringView(numeral).mid(at).startsWith(QLatin1String(RomanDigits[index])))
                --index;
            // Values that never rise prove the symbols come in descending order; the name of a
            // failing numeral is printed.
            QVERIFY2(RomanValues[index] <= previous, qPrintable(numeral));
            previous = RomanValues[index];
            value += previous;
            // The position moves past the whole matched entry, whatever its length.
            at += qstrlen(RomanDigits[index]);
        }
        // The symbols add back to the number, e.g. MMMCMXCIX = 3000 + 900 + 90 + 9 = 3999.
        QCOMPARE(value, number);
    }
}

// The test needs no widgets, so it runs under a core application only.
QTEST_GUILESS_MAIN(FormulaRoutinesTest)
#include "tst_formularoutines.moc"

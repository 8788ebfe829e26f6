#include "core/calcerror.h"
#include "formulas/power.h"
#include "formulas/roman.h"

#include "literals.h"

#include <QTest>

#include <functional>
#include <limits>

using namespace numerilo;

namespace {
const QString kInvalid = QStringLiteral("Invalid floating point operation");
const QString kDivision = QStringLiteral("Floating point division by zero");
const QString kOverflow = QStringLiteral("Floating point overflow");

// The result as an exact literal, or the message of the error it ended with.
QString outcomeOf(const std::function<double()> &routine)
{
    try {
        return QString::asprintf("%.17g", routine());
    } catch (const CalcError &error) {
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
    void romanNumeralsWalkTheTableGreedily_data();
    void romanNumeralsWalkTheTableGreedily();
    void romanNumeralsGrowByOneMPerThousand();
};

void FormulaRoutinesTest::powerFollowsItsRulesInOrder_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("outcome");

    // y = 0 first, then x = 0 with y > 0.
    QTest::newRow("0^0") << "0" << "0" << "1";
    QTest::newRow("5^0") << "5" << "0" << "1";
    QTest::newRow("-0^-0") << "-0" << "-0" << "1";
    QTest::newRow("0^5") << "0" << "5" << "0";
    QTest::newRow("0^0.5") << "0" << "0.5" << "0";
    QTest::newRow("0^1e300") << "0" << "1e300" << "0";

    // Whole exponents: repeated squaring, negative bases signed.
    QTest::newRow("2^10") << "2" << "10" << "1024";
    QTest::newRow("2^-1") << "2" << "-1" << "0.5";
    QTest::newRow("-2^3") << "-2" << "3" << "-8";
    QTest::newRow("-2^2") << "-2" << "2" << "4";
    QTest::newRow("-1.5^7") << "-1.5" << "7" << "-17.0859375";
    QTest::newRow("-1^2147483647") << "-1" << "2147483647" << "-1";
    QTest::newRow("-1^-2147483647") << "-1" << "-2147483647" << "-1";
    QTest::newRow("2^1023") << "2" << "1023" << "8.9884656743115795e+307";
    QTest::newRow("2^-1074, least subnormal") << "2" << "-1074" << "4.9406564584124654e-324";
    // The product is formed in extended precision and rounded once.
    QTest::newRow("3^40") << "3" << "40" << "1.2157665459056929e+19";
    QTest::newRow("1.1^10") << "1.1" << "10" << "2.5937424601000023";
    QTest::newRow("0.7^-13") << "0.7" << "-13" << "103.21087972715564";
    QTest::newRow("1.01^100") << "1.01" << "100" << "2.7048138294215285";
    QTest::newRow("2.9^23") << "2.9" << "23" << "43167207177.494125";
    QTest::newRow("1^-2147483647") << "1" << "-2147483647" << "1";
    QTest::newRow("0^-1") << "0" << "-1" << kDivision;
    QTest::newRow("0^-2147483647") << "0" << "-2147483647" << kDivision;
    QTest::newRow("10^309") << "10" << "309" << kOverflow;
    QTest::newRow("2^1024") << "2" << "1024" << kOverflow;
    QTest::newRow("10^-400, too small for a double") << "10" << "-400" << "0";
    // The power with |y| is formed before it is inverted: within the extended
    // range all is well, beyond it the intermediate overflows.
    QTest::newRow("1e300^-16") << "1e300" << "-16" << "0";
    QTest::newRow("1e300^-17") << "1e300" << "-17" << kOverflow;
    QTest::newRow("10^-5000") << "10" << "-5000" << kOverflow;

    // Everything else through the logarithm.
    QTest::newRow("2^0.5") << "2" << "0.5" << "1.4142135623730951";
    QTest::newRow("10^-0.5") << "10" << "-0.5" << "0.31622776601683794";
    QTest::newRow("1^1e300") << "1" << "1e300" << "1";
    QTest::newRow("1^-3.5") << "1" << "-3.5" << "1";
    QTest::newRow("2^2147483648, beyond the whole range") << "2" << "2147483648" << kOverflow;
    QTest::newRow("0.5^2147483648") << "0.5" << "2147483648" << "0";
    QTest::newRow("0^-0.5") << "0" << "-0.5" << kDivision;
    QTest::newRow("0^-2147483648") << "0" << "-2147483648" << kDivision;
    QTest::newRow("-8^0.5") << "-8" << "0.5" << kInvalid;
    QTest::newRow("-1^2147483648") << "-1" << "2147483648" << kInvalid;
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
    QCOMPARE(outcomeOf([&] { return PowerOf(base, exponent); }), outcome);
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
    QTest::newRow("4000") << 4000 << "MMMM";
    QTest::newRow("4999") << 4999 << "MMMMCMXCIX";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("-5") << -5 << "";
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
    const QString largest = ArabToRoman(std::numeric_limits<std::int32_t>::max());
    QCOMPARE(largest.size(), 2147483 + 7);
    QVERIFY(largest.startsWith(QString(2147483, u'M')));
    QVERIFY(largest.endsWith(QStringLiteral("MDCXLVII")));

    // Every numeral from 1 to 3999 is the usual one: each symbol value counted
    // once, the symbols in descending order, no symbol repeated beyond the rules.
    for (int number = 1; number <= 3999; ++number) {
        const QString numeral = ArabToRoman(number);
        int value = 0;
        int previous = std::numeric_limits<int>::max();
        qsizetype at = 0;
        while (at < numeral.size()) {
            int index = int(RomanDigits.size()) - 1;
            while (!QStringView(numeral).mid(at).startsWith(QLatin1String(RomanDigits[index])))
                --index;
            QVERIFY2(RomanValues[index] <= previous, qPrintable(numeral));
            previous = RomanValues[index];
            value += previous;
            at += qstrlen(RomanDigits[index]);
        }
        QCOMPARE(value, number);
    }
}

QTEST_GUILESS_MAIN(FormulaRoutinesTest)
#include "tst_formularoutines.moc"

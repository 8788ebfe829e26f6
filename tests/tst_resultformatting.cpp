#include "core/calcerror.h"
#include "core/resultformatting.h"

#include "literals.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace numerilo;

namespace {
// A double's exact value as a literal.
QString exactDouble(double value)
{
    char literal[40];
    std::snprintf(literal, sizeof literal, "%a", value);
    return QString::fromLatin1(literal);
}
} // namespace

class ResultFormattingTest : public QObject
{
    Q_OBJECT
private slots:
    void formatsResults_data();
    void formatsResults();
    void refusesNonFiniteValues();
    void formatsFixedFourDecimals_data();
    void formatsFixedFourDecimals();
};

void ResultFormattingTest::formatsResults_data()
{
    QTest::addColumn<QString>("value"); // a C literal, read by strtold
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");

    const QChar comma = u',';
    // The table of examples.
    QTest::newRow("2.5") << "2.5" << comma << "2,5";
    QTest::newRow("100") << "100" << comma << "100";
    QTest::newRow("-7.5") << "-7.5" << comma << "-7,5";
    QTest::newRow("1/3 as a double") << exactDouble(1.0 / 3.0) << comma
                                     << "0,333333333333333";
    QTest::newRow("0.0001 fixed") << "0.0001" << comma << "0,0001";
    QTest::newRow("0.00001 exponent") << "0.00001" << comma << "1E-5";
    QTest::newRow("0.0000123") << "0.0000123" << comma << "1,23E-5";
    QTest::newRow("10^15 - 1") << "999999999999999" << comma << "999999999999999";
    QTest::newRow("10^15") << "1e15" << comma << "1E15";
    QTest::newRow("16 digits") << "1234567890123456" << comma << "1,23456789012346E15";
    QTest::newRow("2e20") << "2e20" << comma << "2E20";
    // Borders and roundings.
    QTest::newRow("zero") << "0" << comma << "0";
    QTest::newRow("negative zero") << "-0" << comma << "0";
    QTest::newRow("negative fixed fraction") << "-0.0001" << comma << "-0,0001";
    QTest::newRow("negative exponent form") << "-0.00001" << comma << "-1E-5";
    QTest::newRow("rounds up into 10^15") << "999999999999999.5" << comma << "1E15";
    QTest::newRow("carry drops trailing zeros") << "0.19999999999999999" << comma << "0,2";
    QTest::newRow("0.1 + 0.2 as doubles") << exactDouble(0.1 + 0.2) << comma
                                          << "0,3";
    QTest::newRow("extended root of 2") << "1.41421356237309504880" << comma
                                        << "1,4142135623731";
    QTest::newRow("largest double") << exactDouble(DBL_MAX) << comma
                                    << "1,79769313486232E308";
    QTest::newRow("smallest denormal") << exactDouble(std::numeric_limits<double>::denorm_min()) << comma
                                       << "4,94065645841247E-324";
    QTest::newRow("beyond the double range") << "1e400" << comma << "1E400";
    // 18 digits first (ties to even), then 15 with a 5 rounding up.
    QTest::newRow("18-digit tie to even, up") << "1000000000000004995" << comma
                                              << "1,00000000000001E18";
    QTest::newRow("18-digit tie to even, down") << "1000000000000004985" << comma << "1E18";
    QTest::newRow("digit 19 carries into digit 16") << "1000000000000004999" << comma
                                                    << "1,00000000000001E18";
    QTest::newRow("full stop locale") << "-2.5" << QChar(u'.') << "-2.5";
    QTest::newRow("full stop locale, exponent") << "0.0000123" << QChar(u'.') << "1.23E-5";
}

void ResultFormattingTest::formatsResults()
{
    QFETCH(QString, value);
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QCOMPARE(formatResult(exactly(value), separator), text);
}

void ResultFormattingTest::refusesNonFiniteValues()
{
    const auto messageFor = [](long double value) {
        try {
            formatResult(value, u',');
        } catch (const CalcError &error) {
            return error.message();
        }
        return QString();
    };
    QCOMPARE(messageFor(std::numeric_limits<long double>::infinity()),
             QStringLiteral("Floating point overflow"));
    QCOMPARE(messageFor(std::numeric_limits<long double>::quiet_NaN()),
             QStringLiteral("Invalid floating point operation"));
}

void ResultFormattingTest::formatsFixedFourDecimals_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("half") << "0.5" << "0.5000";
    QTest::newRow("negative half") << "-0.5" << "-0.5000";
    QTest::newRow("one") << "1" << "1.0000";
    QTest::newRow("zero") << "0" << "0.0000";
    QTest::newRow("tiny negative") << "-1e-20" << "-0.0000";
    QTest::newRow("tiny positive") << "1e-20" << "0.0000";
    QTest::newRow("root of 3") << "1.73205080756887729353" << "1.7321";
    QTest::newRow("half root of 2") << "0.70710678118654752440" << "0.7071";
    QTest::newRow("5 in the fifth decimal rounds up") << "0.00005" << "0.0001";
    QTest::newRow("just below") << "0.0000499999" << "0.0000";
    QTest::newRow("negative rounds up in magnitude") << "-0.00005" << "-0.0001";
    QTest::newRow("carry into a new digit") << "9.99995" << "10.0000";
    QTest::newRow("carry to one") << "0.99996" << "1.0000";
    QTest::newRow("zeros beyond 18 digits") << "12345678901234567890123" << "12345678901234567900000.0000";
    QTest::newRow("tangent near 90 degrees") << "-1.5e19" << "-15000000000000000000.0000";
}

void ResultFormattingTest::formatsFixedFourDecimals()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(formatFixed4(exactly(value)), text);
}

QTEST_GUILESS_MAIN(ResultFormattingTest)
#include "tst_resultformatting.moc"

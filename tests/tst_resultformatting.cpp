/*
 * Tests result formatting: formatResult's text for long doubles and a given decimal separator, its
 * errors on non-finite values, its independence from the C library's numeric locale, and
 * formatFixed4's four-decimal text. exactDouble lets table rows carry a double's exact value as a
 * hexadecimal literal. fifteenDigitValue works out the rounding rule on its own, and valueOfText
 * reads a formatted text back, so that random doubles can be checked against formatResult by value
 * rather than by text. useArabicSeparatorLocale switches LC_NUMERIC to a two-byte separator; the
 * locale test formats while it is in force and restores the old locale before comparing.
 */
#include "core/calcerror.h"
#include "core/resultformatting.h"

#include "literals.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace numerilo;

namespace {
// A double's exact value as a literal.
QString exactDouble(double value)
{
    char literal[40];
    // %a prints the binary digits in hexadecimal, so the literal is exact, unlike any decimal one
    // of 17 digits; 40 bytes hold the longest such text of a double.
    std::snprintf(literal, sizeof literal, "%a", value);
    return QString::fromLatin1(literal);
}

// The value a text of result formatting stands for, read back exactly enough
// to tell any two texts of 15 digits apart.
long double valueOfText(const QString &text)
{
    std::string plain = text.toStdString();
    // Only the comma separator is used with this reader, so turning it into a full stop is all
    // from_chars needs; the exponent's E is accepted as it stands.
    for (char &c : plain)
        c = c == ',' ? '.' : c;
    long double value = 0;
    // The long double target keeps two texts of 15 digits that differ in the last digit apart,
    // even next to the ends of the double range.
    std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return value;
}

// The rule spelt out plainly: all 18 digits, then 15 with a 5 rounding up.
long double fifteenDigitValue(double value)
{
    char digits[40];
    // Precision 17 in scientific form gives 18 significant digits, rounded by to_chars from the
    // exact value, laid out as d.ddddddddddddddddde±x: digit 1 at index 0, the point at index 1,
    // digits 2 to 18 from index 2.
    const char *end = std::to_chars(digits, digits + sizeof digits, std::fabs(value),
                                    std::chars_format::scientific, 17)
                          .ptr;
    std::uint64_t kept = digits[0] - '0';
    // Indexes 2 to 15 add digits 2 to 15, so kept holds the first 15 digits; index 16 is the 16th
    // digit, and any value from 5 up rounds up.
    for (int i = 2; i < 16; ++i)
        kept = kept * 10 + std::uint64_t(digits[i] - '0');
    kept += digits[16] >= '5' ? 1 : 0;
    int exponent = 0;
    const char *exponentStart = std::strchr(digits, 'e') + 1;
    std::from_chars(exponentStart + (*exponentStart == '+' ? 1 : 0), end, exponent);
    // kept stands for d.dddd… times 10^exponent with 14 digits after the point, hence exponent -
    // 14; e.g. 2.5 gives kept 250000000000000 and 250000000000000e-14. A carry that makes kept
    // 10^15 still gives the right value.
    const std::string literal = std::to_string(kept) + 'e' + std::to_string(exponent - 14);
    long double result = 0;
    std::from_chars(literal.data(), literal.data() + literal.size(), result);
    return std::signbit(value) ? -result : result;
}

// The Arabic decimal separator: one UTF-16 unit, two bytes in UTF-8.
const QChar kArabicSeparator(0x066B);

// Makes a locale whose decimal separator is the Arabic one the C library's
// numeric locale: ps_AF.UTF-8 when the system has it, otherwise one with
// nothing but that separator, compiled into `directory` (the charmaps of
// Debian's locales package suffice).
bool useArabicSeparatorLocale(const QString &directory)
{
    // A locale the system already has spares running localedef.
    if (std::setlocale(LC_NUMERIC, "ps_AF.UTF-8"))
        return true;
    QFile definition(directory + QStringLiteral("/arabic-separator"));
    if (!definition.open(QIODevice::WriteOnly))
        return false;
    // Only LC_NUMERIC is defined; the empty thousands separator and grouping -1 leave the decimal
    // point as the one thing that differs.
    definition.write("LC_NUMERIC\ndecimal_point \"<U066B>\"\nthousands_sep \"\"\n"
                     "grouping -1\nEND LC_NUMERIC\n");
    definition.close();
    // -c: the other categories are missing on purpose, and warned about.
    QProcess localedef;
    localedef.setStandardOutputFile(QProcess::nullDevice());
    localedef.setStandardErrorFile(QProcess::nullDevice());
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-c"), QStringLiteral("-i"), definition.fileName(),
                     QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     directory + QStringLiteral("/xx_SEPARATOR.UTF-8")});
    // The outcome of localedef is not read here; the setlocale call below decides whether the
    // locale exists.
    localedef.waitForFinished();
    // LOCPATH makes the C library look for locales in the temporary directory, where localedef
    // wrote xx_SEPARATOR.UTF-8.
    qputenv("LOCPATH", directory.toLocal8Bit());
    return std::setlocale(LC_NUMERIC, "xx_SEPARATOR.UTF-8") != nullptr;
}
} // namespace

// Checks formatResult and formatFixed4 on tables of values, on a locale with a two-byte separator,
// and on 200000 random doubles against the plainly spelt-out rounding rule.
class ResultFormattingTest : public QObject
{
    Q_OBJECT
private slots:
    void formatsResults_data();
    void formatsResults();
    void refusesNonFiniteValues();
    void ignoresTheCLibraryLocale();
    void shortDigitsAgreeWithTheRule();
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
    // The sign of negative zero is dropped, unlike formatFixed4's tiny negatives, which keep it.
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
    // Rounded to 18 digits, …4995 is a tie whose kept digit 9 is odd, so it becomes …5000 and the
    // 16th digit 5 rounds up; …4985 is a tie on an even 8, stays …498, and the 16th digit 4 rounds
    // down to 1E18.
    QTest::newRow("18-digit tie to even, down") << "1000000000000004985" << comma << "1E18";
    QTest::newRow("digit 19 carries into digit 16") << "1000000000000004999" << comma
                                                    << "1,00000000000001E18";
    QTest::newRow("full stop locale") << "-2.5" << QChar(u'.') << "-2.5";
    QTest::newRow("full stop locale, exponent") << "0.0000123" << QChar(u'.') << "1.23E-5";
    // U+066B is one QChar but two bytes in UTF-8, so the rows show whether the separator is put in
    // as a whole character.
    QTest::newRow("two-byte separator") << "2.5" << kArabicSeparator << "2\u066B5";
    QTest::newRow("two-byte separator, whole") << "100" << kArabicSeparator << "100";
    QTest::newRow("two-byte separator, exponent")
        << "-0.0000123" << kArabicSeparator << "-1\u066B23E-5";
    QTest::newRow("two-byte separator, fraction")
        << "0.0001" << kArabicSeparator << "0\u066B0001";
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
    // No exception yields an empty message, so a value formatted without error fails the
    // comparison.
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

void ResultFormattingTest::ignoresTheCLibraryLocale()
{
    QTemporaryDir directory;
    // Copied, since the string setlocale returns may change with the next setlocale call.
    const QByteArray before = std::setlocale(LC_NUMERIC, nullptr);
    if (!useArabicSeparatorLocale(directory.path()))
        QSKIP("no locale with the Arabic separator, and localedef cannot make one");
    // Confirms the C library really uses the new separator, so the results below show that
    // formatting does not follow it.
    QCOMPARE(QString::fromUtf8(std::localeconv()->decimal_point), QString(kArabicSeparator));
    const QString general = formatResult(2.5L, kArabicSeparator);
    const QString whole = formatResult(100.0L, kArabicSeparator);
    const QString sixteenDigits = formatResult(1234567890123456.0L, kArabicSeparator);
    const QString root = formatResult(1.41421356237309504880L, u',');
    const QString fixed = formatFixed4(2.5L);
    // The old locale is restored before any QCOMPARE, since a failing comparison returns from the
    // test and would leave the locale switched for the tests after it.
    std::setlocale(LC_NUMERIC, before.constData());
    QCOMPARE(general, QStringLiteral("2\u066B5"));
    QCOMPARE(whole, QStringLiteral("100"));
    QCOMPARE(sixteenDigits, QStringLiteral("1\u066B23456789012346E15"));
    QCOMPARE(root, QStringLiteral("1,4142135623731"));
    // formatFixed4 takes no separator and always shows a full stop in these tests, whatever the C
    // locale says.
    QCOMPARE(fixed, QStringLiteral("2.5000"));
}

// Whole numbers and doubles whose shortest digits are few take quicker ways
// to their text; they must end where the 18-digit rounding ends, also next to
// a rounding boundary of 15 digits and for subnormal numbers.
void ResultFormattingTest::shortDigitsAgreeWithTheRule()
{
    // A fixed seed makes a failing value come back on every run.
    std::mt19937_64 engine(20261217);
    std::uniform_int_distribution<int> digitCount(1, 17);
    std::uniform_int_distribution<int> exponent(-330, 310);
    for (int i = 0; i < 200000; ++i) {
        double value;
        if (i % 2 == 0) {
            // A decimal of 1 to 17 digits, many of them on a boundary (…5).
            std::string literal = std::to_string(engine() % 9 + 1);
            // Random digits often end in 5, which puts a 16th digit of 5 right at the boundary of
            // 15-digit rounding.
            for (int d = digitCount(engine); d > 1; --d)
                literal += char('0' + engine() % 10);
            literal += 'e' + std::to_string(exponent(engine));
            std::from_chars(literal.data(), literal.data() + literal.size(), value);
        } else if (i % 4 == 1) {
            // A whole number, up to 2^53 and a little beyond.
            value = double(engine() >> (10 + engine() % 54));
        } else {
            // Clearing the sign bit leaves any positive bit pattern, subnormals, infinity and NaN
            // included; the check below drops the last two and zero.
            const std::uint64_t bits = engine() & ~(std::uint64_t(1) << 63);
            std::memcpy(&value, &bits, sizeof value);
        }
        if (!std::isfinite(value) || value == 0.0)
            continue;
        const QString text = formatResult(value, u',');
        // Compared as values, so texts that differ only in form, such as fixed and exponent
        // notation, still agree.
        if (valueOfText(text) != fifteenDigitValue(value))
            QFAIL(qPrintable(QString::asprintf("%.17g: ", value) + text));
    }
}

void ResultFormattingTest::formatsFixedFourDecimals_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("half") << "0.5" << "0.5000";
    QTest::newRow("negative half") << "-0.5" << "-0.5000";
    QTest::newRow("one") << "1" << "1.0000";
    QTest::newRow("zero") << "0" << "0.0000";
    // A value that rounds to zero keeps its minus sign here.
    QTest::newRow("tiny negative") << "-1e-20" << "-0.0000";
    QTest::newRow("tiny positive") << "1e-20" << "0.0000";
    QTest::newRow("root of 3") << "1.73205080756887729353" << "1.7321";
    QTest::newRow("half root of 2") << "0.70710678118654752440" << "0.7071";
    QTest::newRow("5 in the fifth decimal rounds up") << "0.00005" << "0.0001";
    QTest::newRow("just below") << "0.0000499999" << "0.0000";
    QTest::newRow("negative rounds up in magnitude") << "-0.00005" << "-0.0001";
    QTest::newRow("carry into a new digit") << "9.99995" << "10.0000";
    QTest::newRow("carry to one") << "0.99996" << "1.0000";
    // The digits past the 18th come out as zeros, as the 18-digit rounding leaves them.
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

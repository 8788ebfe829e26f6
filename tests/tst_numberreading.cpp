/*
 * Checks readNumber, readInput and readWholeNumber with Qt Test data-driven tests. Each _data
 * function builds a table of named rows, and its paired slot fetches the row's columns and checks
 * either the value read or the CalcError raised. readNumber results are compared as long doubles
 * against exactly(), so values beyond the double range and extended denormals must match exactly,
 * and the sign of zero is compared on its own. readInput rows tell overflow errors apart from
 * silent underflow, and readWholeNumber rows cover decimal and hex-prefixed 32-bit texts. Every
 * refusal must carry the exact message built by raised for the text given.
 */
#include "core/calcerror.h"
#include "core/numberreading.h"

#include "errortexts.h"
#include "literals.h"

#include <QTest>

#include <cfloat>
#include <cmath>

using namespace numerilo;

namespace {
using raised::kOverflow;

} // namespace

// Each pair of slots is a data function that fills a table and a test run once per row. Qt Test
// finds the slots through the moc, which is why the file ends by including its generated .moc.
class NumberReadingTest : public QObject
{
    Q_OBJECT
private slots:
    void readsNumbersOfTheGrammar_data();
    void readsNumbersOfTheGrammar();
    void refusesTextsOutsideTheGrammar_data();
    void refusesTextsOutsideTheGrammar();
    void holdsInputsAsDoubles_data();
    void holdsInputsAsDoubles();
    void readsWholeNumbers_data();
    void readsWholeNumbers();
    void refusesWholeNumberTexts_data();
    void refusesWholeNumberTexts();
};

// Each row gives a text and a decimal separator, together with the value the text must read to,
// written as a C literal so that exactly() rounds it once to long double. For example, "2,5" with
// a comma must equal 2.5, and "-," must give a negative zero.
void NumberReadingTest::readsNumbersOfTheGrammar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected"); // a C literal, read by strtold

    // Most rows use the comma; the last row uses a full stop, and the refusal rows show that each
    // separator rejects the other.
    const QChar comma = u',';
    QTest::newRow("fraction") << "2,5" << comma << "2.5";
    QTest::newRow("spaces around and sign") << "   -7,5   " << comma << "-7.5";
    QTest::newRow("plus sign") << "+3" << comma << "3";
    // A lone separator, or one with digits on only one side, still reads as a number, unlike a
    // lone sign, which the refusals reject.
    QTest::newRow("separator alone") << "," << comma << "0";
    QTest::newRow("trailing separator") << "5," << comma << "5";
    QTest::newRow("leading separator") << ",25" << comma << "0.25";
    QTest::newRow("minus separator") << "-," << comma << "-0";
    QTest::newRow("exponent") << "1,5E2" << comma << "150";
    QTest::newRow("lower-case negative exponent") << "25e-3" << comma << "0.025";
    // An exponent marker with no digits after it, or with only a sign, is dropped and the mantissa
    // stands alone, so "7E" reads as 7. Trailing blanks after it are allowed, as the next row
    // shows.
    QTest::newRow("exponent without digits") << "7E" << comma << "7";
    QTest::newRow("exponent sign without digits") << "7e+ " << comma << "7";
    QTest::newRow("separator then exponent") << "5,E3" << comma << "5000";
    // These rows need the extended range: 1E400 overflows a double but not long double, 1E4932
    // still fits, 1E-4940 survives only as a denormal, and 1E-4999 reads as zero without an error.
    QTest::newRow("beyond double, within extended") << "1E400" << comma << "1e400";
    QTest::newRow("largest extended decade") << "1E4932" << comma << "1e4932";
    QTest::newRow("extended denormal") << "1E-4940" << comma << "1e-4940";
    QTest::newRow("below every denormal") << "1E-4999" << comma << "0";
    // 0,1 must equal the single rounding of the literal 0.1 to long double. The many-digits row
    // checks the same for a long mantissa.
    QTest::newRow("one tenth, rounded once") << "0,1" << comma << "0.1";
    QTest::newRow("many digits") << "0,333333333333333333333333333333" << comma
                                 << "0.333333333333333333333333333333";
    QTest::newRow("full stop locale") << "2.5" << QChar(u'.') << "2.5";
}

// The sign bits are compared after the values because -0 and 0 compare equal; the "minus
// separator" row depends on this second check.
void NumberReadingTest::readsNumbersOfTheGrammar()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    const long double value = readNumber(text, separator);
    const long double wanted = exactly(expected);
    QCOMPARE(value, wanted);
    QCOMPARE(std::signbit(value), std::signbit(wanted));
}

// Every row must raise a CalcError whose message is raised::notAFloat of the very text given. Per
// these rows, 1E5000 is refused because a fifth exponent digit is left unread, while 1E4999 and
// 2E4932 are read whole and refused as beyond the range.
void NumberReadingTest::refusesTextsOutsideTheGrammar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");

    const QChar comma = u',';
    QTest::newRow("empty") << "" << comma;
    QTest::newRow("spaces only") << "   " << comma;
    QTest::newRow("minus alone") << "-" << comma;
    QTest::newRow("plus alone") << "+" << comma;
    QTest::newRow("exponent alone") << "E5" << comma;
    QTest::newRow("double sign") << "--1" << comma;
    QTest::newRow("space after sign") << "- 1" << comma;
    QTest::newRow("thousands blank") << "1 000" << comma;
    QTest::newRow("two separators") << "1,2,3" << comma;
    QTest::newRow("full stop in comma locale") << "2.5" << comma;
    QTest::newRow("comma in full-stop locale") << "2,5" << QChar(u'.');
    // Only the space character counts as a blank, so a tab before the digits refuses the text.
    QTest::newRow("tab is not a space") << "\t1" << comma;
    QTest::newRow("trailing letter") << "12a" << comma;
    QTest::newRow("hexadecimal") << "0x10" << comma;
    QTest::newRow("fifth exponent digit left unread") << "1E5000" << comma;
    QTest::newRow("negative exponent, digit left unread") << "1E-5000" << comma;
    QTest::newRow("beyond the extended range") << "2E4932" << comma;
    QTest::newRow("exponent 4999 is read whole, beyond range") << "1E4999" << comma;
    QTest::newRow("infinity word") << "INF" << comma;
    QTest::newRow("non-ASCII digit") << "\u0661" << comma;
}

void NumberReadingTest::refusesTextsOutsideTheGrammar()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    // If readNumber returns at all, the row fails. Only a CalcError is caught, so any other
    // exception escapes this handler.
    try {
        readNumber(text, separator);
        QFAIL("read as a number");
    } catch (const CalcError &error) {
        QCOMPARE(error.message(), raised::notAFloat(text));
    }
}

// Each row gives a text read with a comma, the double it must give, and the expected error
// message, which is empty when no error is expected. Going past DBL_MAX raises kOverflow whether
// or not the text fits a long double. Results below the double range become zero or a denormal
// without an error, but an exponent too long to read raises notAFloat instead.
void NumberReadingTest::holdsInputsAsDoubles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("error");

    QTest::newRow("ordinary") << "2,5" << 2.5 << "";
    QTest::newRow("negative zero") << "-0" << -0.0 << "";
    QTest::newRow("largest double") << "1,7976931348623157E308" << DBL_MAX << "";
    QTest::newRow("just beyond the double range") << "1,7976931348623159E308" << 0.0
                                                  << kOverflow;
    QTest::newRow("1E400 overflows as a double") << "1E400" << 0.0 << kOverflow;
    QTest::newRow("negative overflow") << "-1E309" << 0.0 << kOverflow;
    QTest::newRow("denormal, silently") << "1E-320" << 1e-320 << "";
    QTest::newRow("underflow to zero, silently") << "1E-400" << 0.0 << "";
    QTest::newRow("1E5000 is a conversion error") << "1E5000" << 0.0 << raised::notAFloat("1E5000");
}

// The value is checked only when no error is expected. If an error was expected and none is
// raised, QVERIFY2 fails. If an error is raised that was not expected, or a different one, its
// message fails to match. The sign-bit check keeps -0 apart from 0.
void NumberReadingTest::holdsInputsAsDoubles()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(QString, error);
    try {
        const double value = readInput(text, u',');
        QVERIFY2(error.isEmpty(), "no error was raised");
        QCOMPARE(value, expected);
        QCOMPARE(std::signbit(value), std::signbit(expected));
    } catch (const CalcError &raised) {
        QCOMPARE(raised.message(), error);
    }
}

// Decimal text must lie within INT32_MIN..INT32_MAX. A hex text prefixed by $, x, X, 0x or 0X is
// read as a 32-bit pattern, so $FFFFFFFF gives -1 and 0X80000000 gives INT32_MIN. A leading minus
// negates the pattern with wrap-around: -$FFFFFFFF is 1, and -$80000000 stays INT32_MIN.
void NumberReadingTest::readsWholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("expected");

    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("leading spaces") << "   42" << 42;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("leading zeros") << "-007" << -7;
    QTest::newRow("largest") << "2147483647" << INT32_MAX;
    QTest::newRow("smallest") << "-2147483648" << INT32_MIN;
    QTest::newRow("dollar hex") << "$FF" << 255;
    QTest::newRow("lower-case hex digits") << "$ff" << 255;
    QTest::newRow("x hex") << "x1A" << 26;
    QTest::newRow("X hex") << "X1a" << 26;
    QTest::newRow("0x largest") << "0x7FFFFFFF" << INT32_MAX;
    QTest::newRow("0X top bit set") << "0X80000000" << INT32_MIN;
    QTest::newRow("all bits set") << "$FFFFFFFF" << -1;
    // The limit is on the value, not on the digit count: nine hex digits are accepted when the
    // first is zero, while $100000000 among the refusals is one bit too wide.
    QTest::newRow("nine digits with a leading zero") << "$0FFFFFFFF" << -1;
    QTest::newRow("negated pattern") << "-$1" << -1;
    QTest::newRow("negated all bits") << "-$FFFFFFFF" << 1;
    QTest::newRow("negated top bit wraps") << "-$80000000" << INT32_MIN;
    QTest::newRow("spaces before hex") << "  $10" << 16;
}

void NumberReadingTest::readsWholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(qint32, expected);
    QCOMPARE(readWholeNumber(text), expected);
}

// Unlike readNumber, readWholeNumber must refuse several kinds of text: a trailing blank,
// separators and exponents, values one past either end of the range, bare or doubled prefixes,
// non-hex digits, and a sign placed after the prefix. Each refusal must raise notAnInteger of the
// text.
void NumberReadingTest::refusesWholeNumberTexts_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("trailing space") << "42 ";
    QTest::newRow("space after sign") << "- 1";
    QTest::newRow("comma") << "1,0";
    QTest::newRow("full stop") << "1.0";
    QTest::newRow("exponent") << "1E3";
    QTest::newRow("one above the largest") << "2147483648";
    QTest::newRow("one below the smallest") << "-2147483649";
    QTest::newRow("far too long") << "99999999999999999999";
    QTest::newRow("dollar alone") << "$";
    QTest::newRow("0x alone") << "0x";
    QTest::newRow("hex beyond 32 bits") << "$100000000";
    QTest::newRow("double prefix") << "0x0x1";
    QTest::newRow("bad hex digit") << "$1G";
    QTest::newRow("sign after prefix") << "$-1";
}

// As in the number refusals, a return fails the row, and only the message of a CalcError is
// compared.
void NumberReadingTest::refusesWholeNumberTexts()
{
    QFETCH(QString, text);
    try {
        readWholeNumber(text);
        QFAIL("read as a whole number");
    } catch (const CalcError &error) {
        QCOMPARE(error.message(), raised::notAnInteger(text));
    }
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The .moc include supplies the
// meta-object code for a Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(NumberReadingTest)
#include "tst_numberreading.moc"

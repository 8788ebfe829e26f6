/*
 * Checks, row by row, that each arithmetic step on Extended values and each binary128 step rounded
 * to odd either gives an exact expected value with its sign or throws a CalcError with the
 * expected message. It also checks that withFullStop ends error reports as the window shows them.
 * A row names an operation, two operands and a result as text: exactly parses the literals,
 * evaluate dispatches on the operation name, and checksEveryOperation tells an expected error from
 * a value by the result's first character. Any value where an error was expected fails the row,
 * and so does any error where a value was expected.
 */
#include "core/binary128.h"
#include "core/calcerror.h"
#include "core/extended.h"

#include "errortexts.h"
#include "literals.h"

#include <QTest>

#include <cmath>

using namespace numerilo;

namespace {
using raised::kDivision;
using raised::kInvalid;
using raised::kOverflow;


// Operands arrive at run time, as the inputs of a calculation do, so the
// checks are exercised in optimised code rather than folded away.
long double evaluate(const QString &operation, Extended a, Extended b)
{
    // Operation names are compared in turn. A name that matches none reaches qFatal at the end, so
    // a misspelt row aborts the run instead of passing.
    if (operation == u"+")
        return (a + b).value();
    if (operation == u"-")
        return (a - b).value();
    if (operation == u"*")
        return (a * b).value();
    if (operation == u"/")
        return (a / b).value();
    if (operation == u"sqrt")
        return sqrt(a).value();
    if (operation == u"exp") // a library result taken in, as sin, cos and tan are
        return Extended::checked(std::exp(a.value())).value();
    if (operation == u"tan")
        return tan(a).value();
    // hold narrows the extended value to double. The rows show that it throws kOverflow beyond the
    // double range in either sign, and gives a denormal or zero below the normals.
    if (operation == u"hold")
        return holdAsDouble(a.value());
    // binary128: the steps rounded to odd, and raw results held as doubles.
    const Quad x = a.value();
    // The remaining operations work on binary128 copies of both operands. Every result is narrowed
    // through holdAsDouble, so a raw NaN or infinity is reported there, as the held rows show.
    const Quad y = b.value();
    if (operation == u"+ odd")
        return holdAsDouble(sumRoundedToOdd(x, y));
    if (operation == u"* odd")
        return holdAsDouble(productRoundedToOdd(x, y));
    if (operation == u"/ odd")
        return holdAsDouble(quotientRoundedToOdd(x, y));
    if (operation == u"hold /")
        return holdAsDouble(x / y);
    if (operation == u"hold *")
        return holdAsDouble(x * y);
    qFatal("unknown operation");
}
} // namespace

class ArithmeticTest : public QObject
{
    Q_OBJECT
private slots:
    void checksEveryOperation_data();
    void checksEveryOperation();
    void appendsTheErrorReportFullStop_data();
    void appendsTheErrorReportFullStop();
};

void ArithmeticTest::checksEveryOperation_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result"); // a literal, or the error's message

    // largest is the largest finite extended value and smallestNormal the smallest normal one.
    // Both also lie inside binary128's exponent range.
    const QString largest = QStringLiteral("0x1.fffffffffffffffep+16383");
    const QString smallestNormal = QStringLiteral("0x1p-16382");
    QTest::newRow("division by zero") << "/" << "1" << "0" << kDivision;
    QTest::newRow("negative by negative zero") << "/" << "-1" << "-0" << kDivision;
    QTest::newRow("zero by zero") << "/" << "0" << "0" << kInvalid;
    // A double would stop at 53 significant bits, so only a quotient kept to the 64 bits of
    // extended matches this literal.
    QTest::newRow("extended keeps 64 bits") << "/" << "1" << "3"
                                            << "0x1.5555555555555556p-2";
    QTest::newRow("square root of negative") << "sqrt" << "-1" << "0" << kInvalid;
    // The square root of negative zero is negative zero, not an error. Only the sign check after
    // the value comparison tells it from plain zero.
    QTest::newRow("square root of negative zero") << "sqrt" << "-0" << "0" << "-0";
    QTest::newRow("product beyond extended") << "*" << largest << "2" << kOverflow;
    QTest::newRow("sum beyond extended") << "+" << largest << largest << kOverflow;
    QTest::newRow("difference beyond extended") << "-" << "-" + largest << largest << kOverflow;
    QTest::newRow("quotient beyond extended") << "/" << largest << "0.5" << kOverflow;
    QTest::newRow("exponential beyond extended") << "exp" << "12000" << "0" << kOverflow;
    QTest::newRow("beyond double is fine in extended") << "*" << "1e308" << "10" << "1e309";
    // The exact product is 2^-32764, below even the smallest extended denormal, 2^-16445, so it
    // becomes zero and raises nothing.
    QTest::newRow("underflow passes") << "*" << smallestNormal << smallestNormal << "0";
    QTest::newRow("exponential underflow passes") << "exp" << "-12000" << "0" << "0";
    QTest::newRow("tangent near the pole is finite") << "tan" << "1.57079632679489661923"
                                                     << "0" << "1e19";
    QTest::newRow("held beyond the double range") << "hold" << "1e309" << "0" << kOverflow;
    QTest::newRow("held negative beyond the range") << "hold" << "-1e309" << "0" << kOverflow;
    QTest::newRow("held as a denormal") << "hold" << "1e-320" << "0"
                                        << "0x0.00000000007e8p-1022";
    QTest::newRow("held below the denormals") << "hold" << "1e-400" << "0" << "0";

    // binary128 is checked as extended is, and never hands on NaN or infinity.
    QTest::newRow("binary128 division by zero") << "/ odd" << "1" << "0" << kDivision;
    QTest::newRow("binary128 negative by negative zero") << "/ odd" << "-1" << "-0" << kDivision;
    QTest::newRow("binary128 zero by zero") << "/ odd" << "0" << "0" << kInvalid;
    QTest::newRow("binary128 quotient beyond its range") << "/ odd" << largest << "0x1p-16000"
                                                         << kOverflow;
    QTest::newRow("binary128 sum beyond its range") << "+ odd" << largest << largest << kOverflow;
    QTest::newRow("binary128 product beyond its range") << "* odd" << largest << "2" << kOverflow;
    // 1e616 fits binary128 but not double, so the error comes from holding the result, not from
    // the product.
    QTest::newRow("binary128 product held beyond double") << "* odd" << "1e308" << "1e308"
                                                          << kOverflow;
    // 1 + 2^-53 + 2^-150 rounded to nearest would be a tie between doubles,
    // rounded to even: the odd last bit keeps it above the tie.
    QTest::newRow("binary128 sum keeps what lies beyond it")
        << "+ odd" << "0x1.00000000000008p+0" << "0x1p-150" << "0x1.0000000000001p+0";
    QTest::newRow("held NaN") << "hold /" << "0" << "0" << kInvalid;
    QTest::newRow("held infinity") << "hold /" << "1" << "0" << kOverflow;
    QTest::newRow("held negative infinity") << "hold *" << "-" + largest << largest << kOverflow;
    QTest::newRow("binary128 held as a denormal") << "hold *" << "1e-160" << "1e-160"
                                                  << "0x0.00000000007e8p-1022";
}

void ArithmeticTest::checksEveryOperation()
{
    QFETCH(QString, operation);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, result);
    // Error messages begin with a letter, and every literal here begins with a digit or a minus
    // sign, so the first character decides. The result column must therefore never be empty.
    const bool expectsError = result.front().isLetter();
    try {
        const long double value = evaluate(operation, exactly(a), exactly(b));
        // An expected error that did not come fails here, and the message prints the value that
        // was returned instead.
        QVERIFY2(!expectsError, qPrintable(QStringLiteral("no error, value ") + QString::number(double(value))));
        if (operation == u"tan") { // the digits near a pole depend on the library, the order not
            QVERIFY(std::fabs(value) > 1e18L);
            return;
        }
        // QCOMPARE counts 0 and -0 as equal, so the sign is compared on its own on the next line.
        QCOMPARE(value, exactly(result));
        QCOMPARE(std::signbit(value), std::signbit(exactly(result)));
    } catch (const CalcError &error) {
        // A row expecting a literal also lands here if an error is thrown, and it fails because
        // the message never equals the literal.
        QCOMPARE(error.message(), result);
    }
}

void ArithmeticTest::appendsTheErrorReportFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    // The rows show the rule. A report whose last character has a code of 46 (the full stop's) or
    // below keeps its text, as with '!' and '-'. A report ending in '/' (code 47), a Latin letter
    // or a Cyrillic letter gets a full stop. An empty report stays empty.
    QTest::newRow("letter") << kOverflow << kOverflow + u'.';
    QTest::newRow("conversion error") << "'' is not a valid floating point value"
                                      << "'' is not a valid floating point value.";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("full stop already") << "Done." << "Done.";
    QTest::newRow("below the full stop") << "Stop!" << "Stop!";
    QTest::newRow("minus sign, code 45") << "a-" << "a-";
    QTest::newRow("slash, code 47") << "a/" << "a/.";
    QTest::newRow("Cyrillic") << "Не введено значение" << "Не введено значение.";
}

void ArithmeticTest::appendsTheErrorReportFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(withFullStop(message), shown);
}

QTEST_GUILESS_MAIN(ArithmeticTest)
#include "tst_arithmetic.moc"

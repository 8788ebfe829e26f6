/*
 * Parses edit-box text into numbers. Decimal text becomes its digit and exponent parts plus an
 * extended-precision value; readNumber and readInput only take that value, the latter rounding it
 * to a double. Whole-number text becomes a signed 32-bit value from decimal or hexadecimal digits.
 * Every rejected text ends in the conversion error quoting it.
 */
#include "core/numberreading.h"

#include "core/calcerror.h"
#include "core/extended.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace numerilo {

namespace {

bool isDecimalDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int hexDigitValue(QChar c)
{
    if (isDecimalDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

int skipSpaces(const QString &text, int pos)
{
    // Only U+0020 counts as a space; a tab or other whitespace stops the skip, and the text then
    // fails.
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    return pos;
}

// Exponent digits are taken only while the exponent read so far is below 500:
// that keeps the exponent small and leaves the rest of a longer one unread.
constexpr int kExponentDigitLimit = 500;

} // namespace

DecimalNumber readDecimal(const QString &text, QChar decimalSeparator)
{
    DecimalNumber number;
    int pos = skipSpaces(text, 0);
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
        number.negative = text[pos++] == u'-';

    const int numberStart = pos;
    while (pos < text.size() && isDecimalDigit(text[pos]))
        number.digits += char(text[pos++].unicode());
    if (pos < text.size() && text[pos] == decimalSeparator) {
        ++pos;
        while (pos < text.size() && isDecimalDigit(text[pos])) {
            number.digits += char(text[pos++].unicode());
            ++number.fractionDigits;
        }
    }
    // No digit and no separator means no number; a lone separator passes here with no digits and
    // reads as zero through the trailing 0 added below.
    if (pos == numberStart)
        throwConversionError(text);

    if (pos < text.size() && (text[pos] == u'E' || text[pos] == u'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
            negativeExponent = text[pos++] == u'-';
        // An E without digits leaves the exponent 0. Reading stops once the exponent reaches 500,
        // so "1e4999" still takes its last digit (499 is below 500), while "1e5000" leaves a 0
        // unread and fails the end test.
        while (pos < text.size() && isDecimalDigit(text[pos])
               && number.exponent < kExponentDigitLimit)
            number.exponent = number.exponent * 10 + (text[pos++].unicode() - u'0');
        if (negativeExponent)
            number.exponent = -number.exponent;
    }

    if (skipSpaces(text, pos) != text.size())
        throwConversionError(text);

    // strtold rounds the exact decimal value once, to nearest extended.
    std::string literal = number.negative ? "-" : "+";
    literal += number.digits;
    literal += "0e"; // a trailing zero digit keeps an empty mantissa a number
    // "1.23" gives digits "123", fractionDigits 2 and exponent 0, so the literal is "+1230e-3".
    // The literal has no decimal point, so strtold's locale-dependent separator never matters.
    literal += std::to_string(qint64(number.exponent) - number.fractionDigits - 1);
    number.value = std::strtold(literal.c_str(), nullptr);
    // Only overflow is refused; a value too small for extended precision comes back as zero or a
    // subnormal and is accepted.
    if (std::isinf(number.value))
        throwConversionError(text);
    return number;
}

long double readNumber(const QString &text, QChar decimalSeparator)
{
    return readDecimal(text, decimalSeparator).value;
}

double readInput(const QString &text, QChar decimalSeparator)
{
    return holdAsDouble(readNumber(text, decimalSeparator));
}

std::int32_t readWholeNumber(const QString &text)
{
    int pos = skipSpaces(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
        negative = text[pos++] == u'-';

    const QStringView rest = QStringView(text).mid(pos);
    int prefix = 0;
    if (rest.startsWith(u"0x", Qt::CaseInsensitive))
        prefix = 2;
    else if (rest.startsWith(u'$') || rest.startsWith(u'x', Qt::CaseInsensitive))
        prefix = 1;

    if (prefix > 0) {
        const QStringView digits = rest.mid(prefix);
        if (digits.isEmpty())
            throwIntegerConversionError(text);
        std::uint32_t pattern = 0;
        for (QChar c : digits) {
            const int digit = hexDigitValue(c);
            // Above 0x0FFFFFFF the pattern already has eight significant digits, so a ninth is
            // refused; leading zeros are free. "$FFFFFFFF" gives -1, and so does "-$1".
            if (digit < 0 || pattern > 0x0FFFFFFFu)
                throwIntegerConversionError(text);
            pattern = pattern << 4 | std::uint32_t(digit);
        }
        // The digits are a 32-bit two's-complement pattern; a sign negates it
        // with the same 32-bit wrap-around.
        return std::int32_t(negative ? 0u - pattern : pattern);
    }

    if (rest.isEmpty())
        throwIntegerConversionError(text);
    // A negative number may reach 2147483648, a positive one 2147483647; testing after each digit
    // keeps the magnitude small. Spaces after the digits are not skipped, so "12 " fails.
    const std::int64_t limit = negative ? std::int64_t(1) << 31 : (std::int64_t(1) << 31) - 1;
    std::int64_t magnitude = 0;
    for (QChar c : rest) {
        if (!isDecimalDigit(c))
            throwIntegerConversionError(text);
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > limit)
            throwIntegerConversionError(text);
    }
    return std::int32_t(negative ? -magnitude : magnitude);
}

} // namespace numerilo

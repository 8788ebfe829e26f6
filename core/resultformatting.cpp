#include "core/resultformatting.h"

#include "core/extended.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace numerilo {

namespace {

// Decimal digits of a magnitude and the decimal exponent of the first one.
// std::to_chars never looks at the C library's locale; the separator is ours
// to insert.
struct DecimalDigits
{
    char digits[20];
    int count;
    int exponent;
};

// Reads to_chars' scientific form "d.ddde±x" (or "de±x").
DecimalDigits fromScientific(const char *text, const char *end)
{
    DecimalDigits result {{}, 0, 0};
    const char *p = text;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            result.digits[result.count++] = *p;
    }
    ++p;
    if (*p == '+')
        ++p;
    std::from_chars(p, end, result.exponent);
    return result;
}

// The magnitude as 18 significant digits, correctly rounded to nearest with
// ties to even.
template<typename Real> DecimalDigits eighteenDigits(Real magnitude)
{
    char buffer[48];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, 17)
                          .ptr;
    return fromScientific(buffer, end);
}

// Keeps the first `kept` digits, rounding half up on the first dropped digit;
// a carry out of the first digit makes a new leading 1 and raises the exponent.
void roundHalfUp(DecimalDigits &number, int kept)
{
    if (kept >= number.count)
        return;
    const bool up = number.digits[kept] >= '5';
    number.count = std::max(kept, 0);
    if (!up)
        return;
    for (int i = number.count - 1; i >= 0; --i) {
        if (number.digits[i] != '9') {
            ++number.digits[i];
            return;
        }
        number.digits[i] = '0';
    }
    // Every kept digit was a 9 (or none was kept): the number becomes 10^k.
    number.digits[0] = '1';
    number.count = std::max(number.count, 1);
    ++number.exponent;
}

// The 18 digits rounded to 15 with a 5 rounding up, trailing zeros dropped.
DecimalDigits roundedToFifteen(DecimalDigits number)
{
    roundHalfUp(number, 15);
    while (number.count > 1 && number.digits[number.count - 1] == '0')
        --number.count;
    return number;
}

DecimalDigits fifteenDigits(long double magnitude)
{
    return roundedToFifteen(eighteenDigits(magnitude));
}

// The same for a double, by quicker ways where they give the same digits.
DecimalDigits fifteenDigits(double magnitude)
{
    constexpr int kShown = 15;
    DecimalDigits number;
    if (magnitude < 0x1p53 && magnitude == std::trunc(magnitude)) {
        // A whole number of at most 16 digits: they are all exact.
        const char *end = std::to_chars(number.digits, number.digits + sizeof number.digits,
                                        static_cast<std::uint64_t>(magnitude))
                              .ptr;
        number.count = int(end - number.digits);
        number.exponent = number.count - 1;
        return roundedToFifteen(number);
    }
    if (magnitude < DBL_MIN)
        return roundedToFifteen(eighteenDigits(magnitude));
    // A normal double lies within half an ulp, 2^-53 of itself, of its
    // shortest round-trip digits: within 0.12 units of the 15th digit. Where
    // those digits (17 at most) end clear of a rounding boundary of 15 digits,
    // they round as the 18 digits would.
    char buffer[32];
    const char *end
        = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific)
              .ptr;
    number = fromScientific(buffer, end);
    if (number.count <= kShown)
        return number;
    const int tail = (number.digits[kShown] - '0') * 10
        + (number.count > kShown + 1 ? number.digits[kShown + 1] - '0' : 0);
    return roundedToFifteen(tail >= 38 && tail <= 62 ? eighteenDigits(magnitude) : number);
}

// The decimal the digits show: the last at ten to the power exponent.
DecimalNumber shownDigits(bool negative, const DecimalDigits &number)
{
    DecimalNumber shown;
    shown.negative = negative;
    shown.digits.assign(number.digits, std::size_t(number.count));
    shown.exponent = number.exponent - (number.count - 1);
    return shown;
}

template<typename Real> DecimalDigits resultDigits(Real value)
{
    if (!std::isfinite(value))
        Extended::checked(value); // NaN or infinity never becomes text: its error
    return value == 0 ? DecimalDigits {{'0'}, 1, 0} : fifteenDigits(std::fabs(value));
}

QString resultText(bool negative, const DecimalDigits &number, QChar decimalSeparator)
{
    if (number.count == 1 && number.digits[0] == '0')
        return QStringLiteral("0");
    const int k = number.exponent + 1; // value = 0.d1d2... * 10^k
    const auto digit = [&](int i) {
        return QChar(i < number.count ? number.digits[i] : '0');
    };

    QChar text[32];
    int length = 0;
    if (negative)
        text[length++] = u'-';
    if (k > 15 || k < -3) {
        text[length++] = digit(0);
        if (number.count > 1) {
            text[length++] = decimalSeparator;
            for (int i = 1; i < number.count; ++i)
                text[length++] = digit(i);
        }
        text[length++] = u'E';
        if (k - 1 < 0)
            text[length++] = u'-';
        char exponent[8];
        const char *end = std::to_chars(exponent, exponent + sizeof exponent, std::abs(k - 1)).ptr;
        for (const char *p = exponent; p != end; ++p)
            text[length++] = QChar(*p);
    } else if (k <= 0) {
        text[length++] = u'0';
        text[length++] = decimalSeparator;
        for (int i = 0; i < -k; ++i)
            text[length++] = u'0';
        for (int i = 0; i < number.count; ++i)
            text[length++] = digit(i);
    } else {
        for (int i = 0; i < k; ++i)
            text[length++] = digit(i);
        if (number.count > k) {
            text[length++] = decimalSeparator;
            for (int i = k; i < number.count; ++i)
                text[length++] = digit(i);
        }
    }
    return QString(text, length);
}

// Nearly every result is a double, whose digits come much faster.
DecimalDigits resultDigits(long double value, bool &negative)
{
    negative = std::signbit(value) && value != 0;
    const auto asDouble = static_cast<double>(value);
    return asDouble == value ? resultDigits(asDouble) : resultDigits(value);
}

} // namespace

QString formatResult(double value, QChar decimalSeparator)
{
    return resultText(std::signbit(value) && value != 0, resultDigits(value), decimalSeparator);
}

QString formatResult(long double value, QChar decimalSeparator)
{
    bool negative = false;
    const DecimalDigits number = resultDigits(value, negative);
    return resultText(negative, number, decimalSeparator);
}

ShownDecimal shownResult(long double value, QChar decimalSeparator)
{
    bool negative = false;
    const DecimalDigits number = resultDigits(value, negative);
    return {resultText(negative, number, decimalSeparator), shownDigits(negative, number)};
}

namespace {

// The digits up to the fourth decimal, and the text.
ShownDecimal fixed4(long double value)
{
    constexpr int kDecimals = 4;
    Extended::checked(value);
    if (value == 0.0L)
        return {QStringLiteral("0.0000"), {}};

    const long double magnitude = std::fabs(value);
    const auto asDouble = static_cast<double>(magnitude);
    DecimalDigits number
        = asDouble == magnitude ? eighteenDigits(asDouble) : eighteenDigits(magnitude);
    const int kept = number.exponent + 1 + kDecimals; // digits up to the fourth decimal
    if (kept < 0)
        number.count = 0;
    else
        roundHalfUp(number, kept);
    const int k = number.exponent + 1; // digits before the point
    const auto digit = [&](int i) {
        return i >= 0 && i < number.count ? QLatin1Char(number.digits[i]) : QLatin1Char('0');
    };

    ShownDecimal shown;
    shown.digits.negative = value < 0.0L;
    QString &text = shown.text;
    text = shown.digits.negative ? QStringLiteral("-") : QString();
    if (k <= 0) {
        text += u'0';
    } else {
        for (int i = 0; i < k; ++i)
            text += digit(i);
    }
    text += u'.';
    for (int i = k; i < k + kDecimals; ++i)
        text += digit(i);
    for (QChar c : std::as_const(text)) {
        if (c.isDigit())
            shown.digits.digits += char(c.unicode());
    }
    shown.digits.fractionDigits = kDecimals;
    return shown;
}

} // namespace

QString formatFixed4(long double value) { return fixed4(value).text; }

ShownDecimal shownFixed4(long double value) { return fixed4(value); }

} // namespace numerilo

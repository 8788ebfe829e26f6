#include "core/resultformatting.h"

#include "core/extended.h"

#include <charconv>
#include <cmath>

namespace numerilo {

namespace {

// The magnitude as 18 significant digits, correctly rounded to nearest with
// ties to even, and the decimal exponent of the first digit. std::to_chars
// never looks at the C library's locale; the separator is ours to insert.
struct DecimalDigits
{
    QString digits;
    int exponent;
};

DecimalDigits eighteenDigits(long double magnitude)
{
    constexpr int kDigitsAfterFirst = 17;
    char buffer[64];
    // Nearly every result is a double, whose digits come much faster.
    const auto asDouble = static_cast<double>(magnitude);
    const std::to_chars_result written = asDouble == magnitude
        ? std::to_chars(buffer, buffer + sizeof buffer, asDouble, std::chars_format::scientific,
                        kDigitsAfterFirst)
        : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                        kDigitsAfterFirst);
    // buffer holds "d.ddddddddddddddddde±x".
    const char *exponentMark = buffer + 2 + kDigitsAfterFirst;
    DecimalDigits result;
    result.digits.resize(1 + kDigitsAfterFirst);
    QChar *digit = result.digits.data();
    *digit++ = QLatin1Char(buffer[0]);
    for (const char *p = buffer + 2; p != exponentMark; ++p)
        *digit++ = QLatin1Char(*p);
    const char *exponentStart = exponentMark + 1;
    if (*exponentStart == '+')
        ++exponentStart;
    std::from_chars(exponentStart, written.ptr, result.exponent);
    return result;
}

// Keeps the first `kept` digits, rounding half up on the first dropped digit.
// Returns true when the rounding carried into a new leading digit.
bool roundHalfUp(QString &digits, int kept)
{
    if (kept >= digits.size())
        return false;
    const bool up = digits[kept] >= u'5';
    digits.truncate(kept);
    if (!up)
        return false;
    for (int i = kept - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
        digits[i] = u'0';
    }
    digits.prepend(u'1');
    return true;
}

QChar digitAt(const QString &digits, int index)
{
    return index >= 0 && index < digits.size() ? digits[index] : u'0';
}

} // namespace

QString formatResult(long double value, QChar decimalSeparator)
{
    Extended::checked(value); // NaN or infinity never becomes text
    if (value == 0.0L)
        return QStringLiteral("0");

    auto [digits, exponent] = eighteenDigits(std::fabs(value));
    if (roundHalfUp(digits, 15)) {
        digits.truncate(15);
        ++exponent;
    }
    while (digits.endsWith(u'0'))
        digits.chop(1);

    const int k = exponent + 1; // value = 0.d1d2... * 10^k
    QString text;
    text.reserve(24);
    if (std::signbit(value))
        text += u'-';
    if (k > 15 || k < -3) {
        text += digits[0];
        if (digits.size() > 1) {
            text += decimalSeparator;
            text += QStringView(digits).mid(1);
        }
        text += u'E';
        if (k - 1 < 0)
            text += u'-';
        text += QString::number(std::abs(k - 1));
    } else if (k <= 0) {
        text += u'0';
        text += decimalSeparator;
        text += QString(-k, u'0');
        text += digits;
    } else {
        for (int i = 0; i < k; ++i)
            text += digitAt(digits, i);
        if (digits.size() > k) {
            text += decimalSeparator;
            text += QStringView(digits).mid(k);
        }
    }
    return text;
}

QString formatFixed4(long double value)
{
    constexpr int kDecimals = 4;
    Extended::checked(value);
    QString text = value < 0.0L ? QStringLiteral("-") : QString();
    if (value == 0.0L)
        return QStringLiteral("0.0000");

    auto [digits, exponent] = eighteenDigits(std::fabs(value));
    int k = exponent + 1; // digits before the point
    if (k + kDecimals < 0) {
        digits.clear();
    } else if (roundHalfUp(digits, k + kDecimals)) {
        ++k;
    }

    if (k <= 0) {
        text += u'0';
    } else {
        for (int i = 0; i < k; ++i)
            text += digitAt(digits, i);
    }
    text += u'.';
    for (int i = k; i < k + kDecimals; ++i)
        text += digitAt(digits, i);
    return text;
}

} // namespace numerilo

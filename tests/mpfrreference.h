#pragma once

// Exact references for the formula routines, from MPFR (used by tests only).
// A reference is computed with kReferenceBits bits, far beyond a double, so
// that rounding it once more to a double is rounding the true value.

#include "core/resultformatting.h"
#include "formulas/trigonometry.h"

#include <QString>
#include <QStringList>

#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string>

namespace numerilo::reference {

inline constexpr mpfr_prec_t kReferenceBits = 256;

// An MPFR number of kReferenceBits bits, freed with its scope.
class Real
{
public:
    Real() { mpfr_init2(m_value, kReferenceBits); }
    // Any double is exact at the reference precision; more bits serve values
    // that must stay exact, such as a sum of products far apart in size.
    explicit Real(double value, mpfr_prec_t bits = kReferenceBits)
    {
        mpfr_init2(m_value, bits);
        mpfr_set_d(m_value, value, MPFR_RNDN);
    }
    ~Real() { mpfr_clear(m_value); }
    Real(const Real &) = delete;
    Real &operator=(const Real &) = delete;

    operator mpfr_ptr() { return m_value; }
    operator mpfr_srcptr() const { return m_value; }

private:
    mpfr_t m_value;
};

// Lets references reach any exponent: x^2147483647 of a large x is far
// beyond MPFR's default range. Call once before computing references.
inline void widenExponentRange()
{
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
}

// The double nearest to value, ties to even, subnormals included; infinity
// beyond the double range.
// The function's value at `degrees`, rounded to the precision of `value`.
inline void trigValueOf(mpfr_ptr value, TrigFunction function, mpfr_srcptr degrees)
{
    switch (function) {
    case TrigFunction::Sine:
        mpfr_sinu(value, degrees, 360, MPFR_RNDN);
        break;
    case TrigFunction::Cosine:
        mpfr_cosu(value, degrees, 360, MPFR_RNDN);
        break;
    case TrigFunction::Tangent:
        mpfr_tanu(value, degrees, 360, MPFR_RNDN);
        break;
    case TrigFunction::Cotangent:
        mpfr_tanu(value, degrees, 360, MPFR_RNDN);
        mpfr_ui_div(value, 1, value, MPFR_RNDN);
        break;
    }
}

inline double nearestDouble(mpfr_srcptr value) { return mpfr_get_d(value, MPFR_RNDN); }

// How many doubles lie from a to b (0 when equal, +0 and -0 equal). Both finite.
inline std::uint64_t ulpDistance(double a, double b)
{
    // Doubles map to integers in their order: negatives mirrored below zero.
    const auto ordinal = [](double x) {
        const auto bits = std::bit_cast<std::int64_t>(x);
        return bits < 0 ? -(bits & INT64_MAX) : bits;
    };
    const std::int64_t from = ordinal(a);
    const std::int64_t to = ordinal(b);
    return from < to ? std::uint64_t(to) - std::uint64_t(from)
                     : std::uint64_t(from) - std::uint64_t(to);
}

// A text of result formatting as significand * 10^exponent, the significand
// holding exactly 15 digits (zero for "0").
struct ShownDecimal
{
    std::int64_t significand = 0;
    int exponent = 0;
};

inline ShownDecimal shownDecimal(const QString &text)
{
    std::string digits;
    int fractionDigits = 0;
    int exponent = 0;
    bool negative = false;
    bool inFraction = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'-') {
            negative = true;
        } else if (c >= u'0' && c <= u'9') {
            digits += char(c.unicode());
            fractionDigits += inFraction ? 1 : 0;
        } else if (c == u'E') {
            const std::string rest = text.mid(i + 1).toStdString();
            std::from_chars(rest.data(), rest.data() + rest.size(), exponent);
            break;
        } else {
            inFraction = true; // the separator
        }
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty())
        return {};
    exponent -= fractionDigits;
    exponent -= int(15 - digits.size());
    digits.resize(15, '0');
    ShownDecimal shown;
    std::from_chars(digits.data(), digits.data() + digits.size(), shown.significand);
    shown.significand = negative ? -shown.significand : shown.significand;
    shown.exponent = exponent;
    return shown;
}

// True when two texts of result formatting differ by at most one unit in the
// 15th significant digit (of the larger one, where a carry moved the point).
inline bool withinOneUnitOf15thDigit(const QString &text, const QString &otherText)
{
    ShownDecimal low = shownDecimal(text);
    ShownDecimal high = shownDecimal(otherText);
    if (low.significand == 0 || high.significand == 0)
        return low.significand == high.significand;
    if (low.exponent > high.exponent)
        std::swap(low, high);
    if (high.exponent - low.exponent > 1)
        return false;
    const std::int64_t scale = high.exponent == low.exponent ? 1 : 10;
    const std::int64_t difference = high.significand * scale - low.significand;
    return std::abs(difference) <= scale;
}

// A routine's double results checked against their exact values: each within
// one ulp of the double nearest the exact value, and its text (result
// formatting, comma separator) the text of that nearest double for at least
// 99.9 % of the inputs and one unit in the 15th digit from it for the rest.
class Tally
{
public:
    // describeInput() is called only for a failure, to name its input.
    template<typename Describe>
    void check(double result, mpfr_srcptr exact, const Describe &describeInput)
    {
        const double nearest = nearestDouble(exact);
        QString problem;
        if (!std::isfinite(nearest)) {
            problem = QStringLiteral("exact value beyond the double range");
        } else if (ulpDistance(result, nearest) > 1) {
            problem = QStringLiteral("%1 ulp").arg(ulpDistance(result, nearest));
        } else if (result != nearest) {
            // The nearest double itself shows its own text: only another
            // value needs formatting.
            ++m_notNearest;
            const QString shown = formatResult(result, u',');
            const QString shownNearest = formatResult(nearest, u',');
            if (shown != shownNearest) {
                ++m_textDiffers;
                if (!withinOneUnitOf15thDigit(shown, shownNearest))
                    problem = QStringLiteral("text %1 against %2").arg(shown, shownNearest);
            }
        }
        if (problem.isEmpty())
            ++m_count;
        else
            fail(describeInput() + QStringLiteral(": ") + problem
                 + QString::asprintf(" (result %.17g, nearest %.17g)", result, nearest));
    }

    // An input whose routine ended with an error, expected or not (an empty
    // expectedMessage means a value was due).
    template<typename Describe>
    void checkError(const QString &message, const QString &expectedMessage,
                    const Describe &describeInput)
    {
        if (message != expectedMessage)
            fail(describeInput() + QStringLiteral(": ") + message + QStringLiteral(" against ")
                 + (expectedMessage.isEmpty() ? QStringLiteral("a value") : expectedMessage));
        else
            ++m_count;
    }

    // An input that failed in a way the caller found, such as a value where an
    // error was due.
    void fail(const QString &failure)
    {
        ++m_count;
        ++m_failureCount;
        if (m_failures.size() < kFailuresKept)
            m_failures << failure;
    }

    int count() const { return m_count; }
    int failureCount() const { return m_failureCount; }
    int textDiffers() const { return m_textDiffers; }
    // Values one ulp from the nearest double: none where one rounding is promised.
    int notNearest() const { return m_notNearest; }

    bool passes() const { return m_failureCount == 0 && m_textDiffers * 1000 <= m_count; }

    // The counts and the first failures, for the test log.
    QString summary() const
    {
        return QStringLiteral("%1 inputs, %2 failures, %3 values and %4 texts differ from the "
                              "nearest double's\n")
                   .arg(m_count)
                   .arg(m_failureCount)
                   .arg(m_notNearest)
                   .arg(m_textDiffers)
            + m_failures.join(u'\n');
    }

private:
    static constexpr int kFailuresKept = 10;
    int m_count = 0;
    int m_failureCount = 0;
    int m_textDiffers = 0;
    int m_notNearest = 0;
    QStringList m_failures;
};

} // namespace numerilo::reference

#include "exact/arithmetic.h"
#include "exact/exact.h"

#include "core/calcerror.h"

#include <string_view>

namespace numerilo::exact {

Exact fromDecimal(const DecimalNumber &number)
{
    // The digits without the zeros that only place them: digits × 10^scale.
    std::string_view digits = number.digits;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return Number();
    digits.remove_prefix(first);
    const auto last = digits.find_last_not_of('0');
    long long scale = static_cast<long long>(digits.size() - 1 - last) + number.exponent
        - number.fractionDigits;
    digits.remove_suffix(digits.size() - 1 - last);
    const auto length = static_cast<long long>(digits.size());

    // Decided from the lengths before any power of ten is formed, so that a
    // box full of digits costs no more than a short number. A whole number
    // has length + scale digits. A fraction of 10^k below: its digits end in
    // neither 0 nor a multiple of 10, so reducing divides 10^k by a power of 2
    // or of 5 alone, leaving a denominator of at least 2^k, and a numerator of
    // more than length - 1 - k digits.
    if (scale >= 0 ? length + scale > kMaxDigits
                   : -scale >= kDenominatorTwos || length - 1 + scale >= kMaxDigits)
        return std::nullopt;
    const mpz_class mantissa(std::string(digits), 10);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
    mpq_class value = scale < 0 ? mpq_class(mantissa, power) : mpq_class(mantissa * power);
    value.canonicalize();
    return withinBounds(Number(number.negative ? mpq_class(-value) : value));
}

bool shows(const DecimalNumber &decimal, const Exact &value)
{
    if (!value || !value->isRational())
        return false;
    const Exact shown = fromDecimal(decimal);
    return shown && shown->rational() == value->rational();
}

Exact read(const QString &typed, QChar decimalSeparator)
{
    try {
        return fromDecimal(readDecimal(typed, decimalSeparator));
    } catch (const CalcError &) {
        return std::nullopt;
    }
}

} // namespace numerilo::exact

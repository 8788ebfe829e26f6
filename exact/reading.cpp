#include "exact/arithmetic.h"
#include "exact/exact.h"

#include "core/calcerror.h"
#include "core/numberreading.h"

#include <string>

namespace numerilo::exact {

Exact read(const QString &typed, QChar decimalSeparator)
{
    // Number reading decides what is a number, so that both readings accept
    // the same texts.
    try {
        readNumber(typed, decimalSeparator);
    } catch (const CalcError &) {
        return std::nullopt;
    }
    // What it accepts is spaces, a sign, digits with a separator, an
    // exponent read in full, spaces.
    QStringView number = QStringView(typed).trimmed();
    const bool negative = number.startsWith(u'-');
    if (negative || number.startsWith(u'+'))
        number = number.mid(1);
    long long exponent = 0;
    if (const qsizetype e = number.indexOf(u'E', 0, Qt::CaseInsensitive); e >= 0) {
        exponent = number.mid(e + 1).toLongLong(); // an empty exponent is 0
        number = number.left(e);
    }
    std::string digits = "0";
    for (const QChar c : number) {
        if (c != decimalSeparator)
            digits += char(c.unicode());
    }
    if (const qsizetype separator = number.indexOf(decimalSeparator); separator >= 0)
        exponent -= number.size() - separator - 1;

    const mpz_class mantissa(digits, 10);
    if (mantissa == 0)
        return Number();
    // Whole numbers past 10^40, and denominators past 10^40 whatever the
    // mantissa cancels, are past the bounds: decided before the power of ten
    // is formed.
    const long long mantissaDigits = (long long)mantissa.get_str().size();
    if (exponent > kMaxDigits || -exponent > kMaxDigits + mantissaDigits)
        return std::nullopt;
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, (unsigned long)(exponent < 0 ? -exponent : exponent));
    mpq_class value = exponent < 0 ? mpq_class(mantissa, power) : mpq_class(mantissa * power);
    value.canonicalize();
    return withinBounds(Number(negative ? mpq_class(-value) : value));
}

} // namespace numerilo::exact

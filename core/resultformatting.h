#pragma once

#include "core/numberreading.h"

#include <QChar>
#include <QString>

namespace numerilo {

// The general result form: up to 15 significant digits, fixed notation for
// decimal-point positions from -3 to 15, exponent form ("1,23E-5") outside.
// A non-finite value never becomes text: it throws its arithmetic error. The
// digits never depend on the C library's locale; the separator, whatever its
// length in bytes, is put in as given.
QString formatResult(long double value, QChar decimalSeparator);
QString formatResult(double value, QChar decimalSeparator);

// The trigonometric page's form: four decimals after a full stop, whatever the
// locale; "-0.0000" for a tiny negative value.
QString formatFixed4(long double value);

// A number as shown, and the decimal the text shows, as its digits: whoever
// holds the exact value can tell whether the text shows it exactly without
// reading the text back.
struct ShownDecimal
{
    QString text;
    DecimalNumber digits; // its value left 0: the decimal is the digits
};
ShownDecimal shownResult(long double value, QChar decimalSeparator);
ShownDecimal shownFixed4(long double value);

} // namespace numerilo

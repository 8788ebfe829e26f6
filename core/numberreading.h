#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <string>

namespace numerilo {

// A text number reading accepts, in its parts, so that the exact reading
// takes the same digits without reading the text again: the value is the
// sign, the digits as one whole number, times ten to the power exponent less
// fractionDigits.
struct DecimalNumber
{
    bool negative = false;
    std::string digits; // every digit before and after the separator, possibly none
    int fractionDigits = 0;
    int exponent = 0; // as read, at most 500 in size
    long double value = 0; // correctly rounded to extended precision
};

// Reads an edit box's text as number reading does (readNumber) and gives its
// parts; the same conversion error for a text that is not a number.
DecimalNumber readDecimal(const QString &text, QChar decimalSeparator);

// Reads an edit box's text as a number: spaces, an optional sign, digits with
// an optional decimal separator, an optional exponent, spaces, nothing else.
// The value is the correctly rounded extended-precision number; a text that is
// not of that form, or whose value lies beyond the extended range, throws the
// floating-point conversion error.
long double readNumber(const QString &text, QChar decimalSeparator);

// readNumber() followed by holding the value as an input: a double, with
// overflow beyond the double range and silent underflow.
double readInput(const QString &text, QChar decimalSeparator);

// Reads a signed 32-bit whole number: spaces, an optional sign, then decimal
// digits or a hexadecimal pattern ("$", "x", "X", "0x", "0X") up to the end.
// Anything else throws the integer conversion error.
std::int32_t readWholeNumber(const QString &text);

} // namespace numerilo

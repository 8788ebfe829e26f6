/*
 * Writes n as a Roman numeral, repeatedly taking the largest table value that still fits.
 */
#include "formulas/roman.h"

namespace numerilo {

QString ArabToRoman(std::int32_t n)
{
    QString numeral;
    if (n > 0)
        numeral.reserve(n / RomanValues.back() + 16);
    // Indices run from the largest value down to index 0.
    for (auto i = RomanValues.size(); i-- > 0;) {
        while (n >= RomanValues[i]) {
            numeral += QLatin1String(RomanDigits[i]);
            n -= RomanValues[i];
        }
    }
    return numeral;
}

} // namespace numerilo

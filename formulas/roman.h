#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace numerilo {

// The Roman symbols and their values, in ascending order of value.
inline constexpr std::array<const char *, 13> RomanDigits
    = {"I", "IV", "V", "IX", "X", "XL", "L", "XC", "C", "CD", "D", "CM", "M"};
inline constexpr std::array<std::int32_t, 13> RomanValues
    = {1, 4, 5, 9, 10, 40, 50, 90, 100, 400, 500, 900, 1000};

// The Roman numeral of n, written greedily from "M" down to "I": the usual
// numerals for 1 to 3999, one "M" per thousand beyond, and the empty text for
// 0 and for negative n.
QString ArabToRoman(std::int32_t n);

} // namespace numerilo

#pragma once

// Arithmetic on exact numbers, for the twins. Every operation gives none for
// none, for a result outside the forms of Number (a root of a sum, pi times
// pi, a sum of a multiple of pi and a number without it) and where the
// operation is undefined. Sizes are not bounded here: withinBounds() does
// that for a result, and the twins bound their inputs' growth themselves.

#include "exact/number.h"

namespace numerilo::exact {

// Builds a number from terms whose radicands are square-free: equal
// radicands merged, zero terms dropped, in ascending order of radicand.
class NumberBuilder
{
public:
    static Number make(std::vector<Number::Term> terms, bool timesPi);
};

// Caps on the written form: numerators and denominators up to 40 digits,
// radicands up to 10^12.
inline constexpr int kMaxDigits = 40;
// The least k with 2^k past 10^kMaxDigits: a denominator that holds 2^k is
// past the cap.
inline constexpr int kDenominatorTwos = 133;
// A double holds it exactly, and GMP compares with a double on every platform.
inline constexpr double kMaxRadicand = 1e12;

inline Exact whole(long n) { return Number(n); }
Exact pi();

Exact operator+(const Exact &x, const Exact &y);
Exact operator-(const Exact &x, const Exact &y);
Exact operator-(const Exact &x);
Exact operator*(const Exact &x, const Exact &y);
// Division by a rational only; by zero none.
Exact operator/(const Exact &x, const Exact &y);

// The square root of a non-negative rational, as k*sqrt(s) with s
// square-free; none where s would pass kMaxRadicand, or where the square
// factors cannot be taken out with primes up to 10^4 (the rest is then a
// large number that is not known to be free of squares).
Exact squareRoot(const Exact &x);

// x raised to the whole power n for a single term x: a rational, or one
// root; none where the result's numerator or denominator would pass
// kMaxDigits, decided before the power is formed. x = 0 with n < 0 is none.
Exact wholePower(const Exact &x, const mpz_class &n);

// x itself when its written form (numerators over the common denominator,
// that denominator, the radicands) keeps to the caps, else none.
Exact withinBounds(const Exact &x);

} // namespace numerilo::exact

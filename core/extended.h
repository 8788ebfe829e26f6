#pragma once

#include "core/binary128.h"

#include <compare>

namespace numerilo {

// A number inside a formula: 80-bit extended precision (64-bit significand)
// with every operation checked. Values held between steps are doubles and go
// through holdAsDouble(value()), the one rounding binary128 values take too.
// Inputs are always finite, so a non-finite result can only come from the
// operation that produced it; testing the result (rather than the FPU flags)
// keeps the checks exact under any optimisation.
class Extended
{
public:
    constexpr Extended(long double value = 0.0L) : m_value(value) { }
    constexpr long double value() const { return m_value; }

    // A raw result taken into a formula: NaN is an invalid operation,
    // infinity an overflow.
    static Extended checked(long double result);

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend Extended operator-(Extended a) { return Extended(-a.m_value); }

    friend bool operator==(Extended a, Extended b) { return a.m_value == b.m_value; }
    friend auto operator<=>(Extended a, Extended b) { return a.m_value <=> b.m_value; }

private:
    long double m_value;
};

Extended sqrt(Extended x);
Extended sin(Extended x);
Extended cos(Extended x);
Extended tan(Extended x);

} // namespace numerilo

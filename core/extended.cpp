/*
 * Implements Extended's operations on long double, passing raw results through the binary128
 * check: NaN becomes an invalid operation, infinity an overflow.
 */
#include "core/extended.h"

#include "core/calcerror.h"

#include <cmath>

namespace numerilo {

Extended Extended::checked(long double result) { return Extended(numerilo::checked(result)); }

Extended operator+(Extended a, Extended b) { return Extended::checked(a.m_value + b.m_value); }
Extended operator-(Extended a, Extended b) { return Extended::checked(a.m_value - b.m_value); }
Extended operator*(Extended a, Extended b) { return Extended::checked(a.m_value * b.m_value); }

Extended operator/(Extended a, Extended b)
{
    // Checked first, so 0/0 reports an invalid operation and x/0 a division by zero, not an
    // overflow.
    checkDivision(a.m_value, b.m_value);
    return Extended::checked(a.m_value / b.m_value);
}

Extended sqrt(Extended x)
{
    // Only a negative operand can fail here, so the root is left unchecked.
    if (x.value() < 0.0L)
        throwArithmeticError(ArithmeticFault::InvalidOperation);
    return Extended(std::sqrt(x.value()));
}

Extended sin(Extended x) { return Extended::checked(std::sin(x.value())); }
Extended cos(Extended x) { return Extended::checked(std::cos(x.value())); }
Extended tan(Extended x) { return Extended::checked(std::tan(x.value())); }

} // namespace numerilo

#include "core/binary128.h"

#include "core/calcerror.h"

#include <cmath>

namespace numerilo {

// The result is tested rather than the FPU flags, which the optimiser may
// reorder around the operation: that is exact at any optimisation.
Quad checked(Quad result)
{
    if (isnanq(result))
        throwArithmeticError(ArithmeticFault::InvalidOperation);
    if (isinfq(result))
        throwArithmeticError(ArithmeticFault::Overflow);
    return result;
}

double holdAsDouble(Quad value)
{
    const auto result = static_cast<double>(checked(value));
    if (std::isinf(result))
        throwArithmeticError(ArithmeticFault::Overflow);
    return result;
}

Quad quotientRoundedToOdd(Quad x, Quad y)
{
    if (y == 0)
        throwArithmeticError(x == 0 ? ArithmeticFault::InvalidOperation
                                    : ArithmeticFault::DivisionByZero);
    const Quad quotient = checked(x / y);
    const Quad remainder = fmaq(-quotient, y, x);
    return oddUnlessExact(quotient, y > 0 ? remainder : -remainder);
}

} // namespace numerilo

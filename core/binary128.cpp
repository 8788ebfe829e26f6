#include "core/binary128.h"

#include "core/calcerror.h"

#include <cmath>

namespace numerilo {

namespace {

// The result is tested rather than the FPU flags, which the optimiser may
// reorder around the operation: that is exact at any optimisation.
template <typename Real> Real checkedResult(Real result, bool notANumber, bool infinite)
{
    if (notANumber)
        throwArithmeticError(ArithmeticFault::InvalidOperation);
    if (infinite)
        throwArithmeticError(ArithmeticFault::Overflow);
    return result;
}

} // namespace

Quad checked(Quad result) { return checkedResult(result, isnanq(result), isinfq(result)); }

// Tested in its own format: widening every Extended result to binary128 for
// the test would cost a software conversion per operation.
long double checked(long double result)
{
    return checkedResult(result, std::isnan(result), std::isinf(result));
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
    checkDivision(x, y);
    const Quad quotient = checked(x / y);
    const Quad remainder = fmaq(-quotient, y, x);
    return oddUnlessExact(quotient, y > 0 ? remainder : -remainder);
}

} // namespace numerilo

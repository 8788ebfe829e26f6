/*
 * Turns reading and arithmetic failures into CalcError exceptions carrying the fixed texts the
 * error report shows, and applies that report's full-stop rule.
 */
#include "core/calcerror.h"

namespace numerilo {

void throwConversionError(const QString &text)
{
    throw CalcError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

void throwIntegerConversionError(const QString &text)
{
    throw CalcError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

void throwArithmeticError(ArithmeticFault fault)
{
    switch (fault) {
    case ArithmeticFault::InvalidOperation:
        throw CalcError(QStringLiteral("Invalid floating point operation"));
    case ArithmeticFault::DivisionByZero:
        throw CalcError(QStringLiteral("Floating point division by zero"));
    case ArithmeticFault::Overflow:
        // Overflow falls out of the switch to the final throw.
        break;
    }
    throw CalcError(QStringLiteral("Floating point overflow"));
}

QString withFullStop(const QString &message)
{
    // "Overflow" gains a full stop; "(x)" keeps none, as ')' lies below '.'; a message already
    // ending in "." is unchanged.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

} // namespace numerilo

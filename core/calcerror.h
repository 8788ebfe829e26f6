#pragma once

#include <QString>

namespace numerilo {

// The one failure a calculation can end with. It carries the exact text the
// error report shows; nothing else in the program decides these texts.
class CalcError
{
public:
    explicit CalcError(QString message) : m_message(std::move(message)) { }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

enum class ArithmeticFault { InvalidOperation, DivisionByZero, Overflow };

[[noreturn]] void throwConversionError(const QString &text);
[[noreturn]] void throwIntegerConversionError(const QString &text);
[[noreturn]] void throwArithmeticError(ArithmeticFault fault);

// The one rule for a division, in whatever precision: a zero divisor is a
// division by zero, or an invalid operation when the dividend is zero too.
template<typename Real> void checkDivision(Real dividend, Real divisor)
{
    if (divisor == 0)
        throwArithmeticError(dividend == 0 ? ArithmeticFault::InvalidOperation
                                           : ArithmeticFault::DivisionByZero);
}

// The error report's rule: a full stop is appended when the message is not
// empty and its last character's code lies above that of ".".
QString withFullStop(const QString &message);

} // namespace numerilo

#pragma once

#include <QString>

namespace numerilo {

// The school notation of a formula written in the calculations' LaTeX:
// \frac{a + b}{2} as (a + b)/2, \sqrt{D} as √D, \pi as π, ^2 as ², - as −.
QString plainFromLatex(const QString &latex);

// Whether a typed number stands in parentheses as an operand: with a sign
// ("(-3)²", after an operator) or an exponent ("(1,5E-3)²", whose power
// would read as the exponent's), it is one base only so.
bool bracketedAsOperand(const QString &typed);

} // namespace numerilo

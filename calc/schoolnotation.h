#pragma once

#include <QString>

namespace numerilo {

// The school notation of a formula written in the calculations' LaTeX:
// \frac{a + b}{2} as (a + b)/2, \sqrt{D} as √D, \pi as π, ^2 as ², - as −.
QString plainFromLatex(const QString &latex);

} // namespace numerilo

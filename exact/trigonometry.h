#pragma once

#include "exact/number.h"
#include "formulas/trigonometry.h"

namespace numerilo::exact {

// The function's exact value at a whole number of degrees, or none.
Exact trigValue(TrigFunction function, const mpz_class &degrees);

} // namespace numerilo::exact

#pragma once

#include <cstdint>

namespace numerilo {

enum class TrigFunction { Sine, Cosine, Tangent, Cotangent };

// The function's value at a whole number of degrees, in extended precision.
// Faults (the cotangent of 0) throw their arithmetic error.
long double TrigValue(TrigFunction function, std::int32_t degrees);

} // namespace numerilo

#pragma once

#include "core/binary128.h"

#include <mpfr.h>

#include <functional>

namespace numerilo {

// The double nearest a true value, given a binary128 approximation of it
// whose relative error is at most `relativeError`, a small bound. Where no
// boundary between two doubles lies that close, the approximation decides;
// otherwise, and that is rare, `exactValue` does: it sets its argument, of 128
// bits, to the true value rounded any way, and returns MPFR's ternary value
// (0 when exact). Beyond the double range that is the overflow error.
double roundOnce(Quad approximation, Quad relativeError,
                 const std::function<int(mpfr_ptr)> &exactValue);

} // namespace numerilo

#pragma once

namespace numerilo {

// x raised to the power y, held as a double. In order: y = 0 gives 1 (also for
// x = 0); x = 0 with y > 0 gives 0; a whole y with |y| <= 2147483647
// multiplies out |y| factors x by repeated squaring (negative x allowed) and
// inverts the product for negative y; anything else is e^(y ln x). Both ways
// work in binary128 and give the true power rounded once to a double: where
// the binary128 value is too near a boundary between doubles to decide, MPFR
// computes the power exactly rounded. Faults throw
// their arithmetic error: the power with |y| beyond the extended range
// overflows even for negative y, and so does a negative y whose true result
// overflows.
double PowerOf(double x, double y);

} // namespace numerilo

#pragma once

namespace numerilo {

// x raised to the power y, evaluated in extended precision and held as a
// double. In order: y = 0 gives 1 (also for x = 0); x = 0 with y > 0 gives 0;
// a whole y with |y| <= 2147483647 multiplies out |y| factors x by repeated
// squaring (negative x allowed) and inverts the product for negative y;
// anything else is e^(y ln x). Faults throw their arithmetic error.
double PowerOf(double x, double y);

} // namespace numerilo

#include "formulas/trapezoid.h"

#include "formulas/binary128.h"

namespace numerilo {

double TrapezoidArea(double a, double b, double h) { return holdAsDouble((Quad(a) + b) / 2 * h); }

} // namespace numerilo

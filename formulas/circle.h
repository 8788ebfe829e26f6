#pragma once

namespace numerilo {

// The circle and ring formulas. Beyond the double range a result throws the
// overflow error; a negative radius is computed like any other.

// S = pi*R*R, evaluated as (pi*R)*R.
double CircleArea(double radius);
// L = 2*pi*R.
double CircleLength(double radius);
// S = (R*R - r*r)*pi, an inner radius larger than the outer one giving a
// negative area.
double RingArea(double outerRadius, double innerRadius);

} // namespace numerilo

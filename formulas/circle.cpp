#include "formulas/circle.h"

#include "core/extended.h"

#include <numbers>

namespace numerilo {

namespace {
constexpr Extended kPi = std::numbers::pi_v<long double>;
}

double CircleArea(double radius) { return holdAsDouble(((kPi * radius) * radius).value()); }

double CircleLength(double radius) { return holdAsDouble(((Extended(2) * kPi) * radius).value()); }

double RingArea(double outerRadius, double innerRadius)
{
    // R*R - r*r with each square rounded would cancel when r is close to R;
    // R - r is then exact, and R + r never cancels the digits it has.
    const Extended outer = outerRadius;
    const Extended inner = innerRadius;
    return holdAsDouble((((outer - inner) * (outer + inner)) * kPi).value());
}

} // namespace numerilo

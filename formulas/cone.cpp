#include "formulas/cone.h"

#include "core/extended.h"

#include <numbers>

namespace numerilo {

namespace {
constexpr Extended kPi = std::numbers::pi_v<long double>;
}

double ConeVolume(double baseArea, double height)
{
    return holdAsDouble(((Extended(baseArea) * height) / 3).value());
}

double RightConeVolume(double radius, double height)
{
    const Extended r = radius;
    return holdAsDouble(((((r * r) * kPi) * height) / 3).value());
}

double RightConeLateralArea(double radius, double height)
{
    const Extended r = radius;
    const Extended h = height;
    // The slant height stays extended: held as a double it would add half an
    // ulp of its own to the area.
    const Extended slantHeight = sqrt(r * r + h * h);
    return holdAsDouble((slantHeight * (kPi * r)).value());
}

double TruncatedConeVolume(double radius, double otherRadius, double height)
{
    const Extended r = radius;
    const Extended R = otherRadius;
    // r*r + r*R + R*R is at least half of r*r + R*R, so the sum keeps its digits.
    return holdAsDouble((((((r * r + r * R) + R * R) * kPi) * height) / 3).value());
}

double TruncatedConeLateralArea(double slantHeight, double radius, double otherRadius)
{
    return holdAsDouble(((kPi * slantHeight) * (Extended(otherRadius) + radius)).value());
}

} // namespace numerilo

#pragma once

namespace numerilo {

// The cone formulas. Beyond the double range a result throws the overflow
// error; negative values and a slant height that does not fit the radii are
// computed like any others.

// V = S*h/3 of a cone with base area S and height h.
double ConeVolume(double baseArea, double height);
// V = ((r*r)*pi)*h/3 of a right circular cone.
double RightConeVolume(double radius, double height);
// S = l*(pi*r) with the slant height l = sqrt(r*r + h*h).
double RightConeLateralArea(double radius, double height);
// V = ((r*r + r*R + R*R)*pi)*h/3 of a truncated cone with base radii r and R.
double TruncatedConeVolume(double radius, double otherRadius, double height);
// S = (pi*a)*(R + r) from the slant height a.
double TruncatedConeLateralArea(double slantHeight, double radius, double otherRadius);

} // namespace numerilo

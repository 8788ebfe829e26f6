#pragma once

namespace numerilo {

// The discriminant b*b - 4*a*c of a x^2 + b x + c = 0: the exact value of the
// coefficients, rounded once to a double. Beyond the double range it throws
// the overflow error.
double Discriminant(double a, double b, double c);

struct QuadraticRoots
{
    long double rootOfD; // the square root of D, shown as it is
    double x1; // (-b + sqrt D) / 2a
    double x2; // (-b - sqrt D) / 2a
};

// The two real roots for the discriminant d >= 0 of the same coefficients.
// Faults throw their arithmetic error: a = 0 divides by zero (an invalid
// operation when -b + sqrt D is zero too), a root beyond the double range
// overflows.
QuadraticRoots RealRoots(double a, double b, double c, double d);

} // namespace numerilo

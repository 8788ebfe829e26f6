#pragma once

namespace numerilo {

// The discriminant b*b - 4*a*c of a x^2 + b x + c = 0, held as a double.
double Discriminant(double a, double b, double c);

struct QuadraticRoots
{
    long double rootOfD; // the square root of D, shown as it is
    double x1; // (-b + sqrt D) / 2a
    double x2; // (-b - sqrt D) / 2a
};

// The two real roots for a discriminant d >= 0. Faults throw their
// arithmetic error.
QuadraticRoots RealRoots(double a, double b, double d);

} // namespace numerilo

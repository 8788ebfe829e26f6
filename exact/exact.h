#pragma once

// The exact twins of the formula routines: each takes the typed numbers
// exactly, as read() gives them, and returns its result in textbook form, or
// none. None in gives none out. A result is none where the formula is
// undefined (a division by zero, the root of a negative number, Heron's area
// of sides that make no triangle), where it lies outside the forms of
// Number, and where a numerator or denominator would pass 40 digits or a
// radicand, its square factors taken out, 10^12. Square factors are sought
// among the primes up to 10^4, which settles every radicand up to 10^12; a
// larger rest that is neither a square nor known to be free of squares
// gives none too. Every twin bounds its work: a few microseconds for school
// numbers, well under a millisecond at the bounds.

#include "core/numberreading.h"
#include "exact/number.h"
#include "formulas/trigonometry.h"

#include <QChar>
#include <QString>

#include <cstdint>

namespace numerilo::exact {

// A number as number reading took it apart, exactly: "2,5" is 5/2, "0,1" is
// 1/10, "-3E-2" is -3/100. Past the bounds is decided from the lengths of its
// digits and exponent before anything is formed, so that any text a box can
// hold reads in microseconds.
Exact fromDecimal(const DecimalNumber &number);
// The same from a typed text; none for a text that number reading refuses.
Exact read(const QString &typed, QChar decimalSeparator);

// Whether a shown decimal, as its formatting gives its digits, is the exact
// value itself: "2,5" shows 5/2, "0,333333333333333" does not show 1/3.
bool shows(const DecimalNumber &decimal, const Exact &value);

// Quadratic equation: b*b - 4ac.
Exact Discriminant(const Exact &a, const Exact &b, const Exact &c);

struct QuadraticRoots
{
    Exact rootOfD; // the square root of D, as the roots' texts show it
    Exact x1; // (-b + sqrt D) / 2a
    Exact x2; // (-b - sqrt D) / 2a
};

// The roots for the discriminant d of the same coefficients; all none for
// a = 0 or a negative d.
QuadraticRoots RealRoots(const Exact &a, const Exact &b, const Exact &c, const Exact &d);

// Power: x^y for a whole y; for y = m/t in lowest terms with t > 1, a
// positive x whose t-th root is rational (16^0,25 = 2), or whose (t/2)-th root
// is (2^0,5 = √2, 3^1,5 = 3√3, 4^0,75 = 2√2). 0^0 is 1; 0 to a negative power
// and a negative x to a power that is not whole are none.
Exact PowerOf(const Exact &x, const Exact &y);

// Trigonometry: the values at whole multiples of 15 degrees, and the sine and
// cosine at the multiples of 18 degrees whose value needs no nested root. At
// a pole (the tangent at 90 degrees, the cotangent at 0) none.
Exact TrigValue(TrigFunction function, std::int32_t degrees);

// Triangle page.
Exact RightTriangleArea(const Exact &a, const Exact &b);
Exact Hypotenuse(const Exact &a, const Exact &b);
Exact EquilateralArea(const Exact &a);
Exact EquilateralHeight(const Exact &a);

// Trapezoid page.
Exact TrapezoidArea(const Exact &a, const Exact &b, const Exact &h);

// Triangle and circle page. The angle of TriangleAreaByAngle is in degrees,
// exact for any whole number of degrees at which TrigValue's sine is.
Exact TriangleAreaByHeight(const Exact &a, const Exact &h);
Exact TriangleAreaByAngle(const Exact &a, const Exact &b, const Exact &degrees);
Exact HalfPerimeter(const Exact &a, const Exact &b, const Exact &c);
Exact HeronArea(const Exact &a, const Exact &b, const Exact &c);
Exact Circumradius(const Exact &a, const Exact &b, const Exact &c);
Exact Inradius(const Exact &a, const Exact &b, const Exact &c);
Exact InscribedTriangleArea(const Exact &a, const Exact &b, const Exact &c, const Exact &R);
Exact CircumscribedTriangleArea(const Exact &a, const Exact &b, const Exact &c, const Exact &r);

// Circle and ring page.
Exact CircleArea(const Exact &radius);
Exact CircleLength(const Exact &radius);
Exact RingArea(const Exact &outerRadius, const Exact &innerRadius);

// Cone page.
Exact ConeVolume(const Exact &baseArea, const Exact &height);
Exact RightConeVolume(const Exact &radius, const Exact &height);
Exact RightConeLateralArea(const Exact &radius, const Exact &height);
Exact TruncatedConeVolume(const Exact &radius, const Exact &otherRadius, const Exact &height);
Exact TruncatedConeLateralArea(const Exact &slantHeight, const Exact &radius,
                               const Exact &otherRadius);

} // namespace numerilo::exact

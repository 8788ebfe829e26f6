#pragma once

namespace numerilo {

// A general triangle with sides a, b and c, and the triangle with its
// circumscribed and inscribed circles. Each routine gives the exact value of
// its formula on the doubles it is given, rounded once to a double (worked
// out in binary128 in orders that lose no digits); a result beyond the double
// range throws the overflow error. No length is checked for sign or size.

// a*h/2: the area from a side and the height on it.
double TriangleAreaByHeight(double a, double h);

// sin(C)*(a*b)/2: the area from two sides and the angle C between them, in
// degrees. The angle is reduced by whole quarter turns exactly, in degrees,
// so that any angle, however large, has its own sine: 0 at whole half turns,
// +-1/2 at 30 degrees from them.
double TriangleAreaByAngle(double a, double b, double degrees);

// (a + b + c)/2.
double HalfPerimeter(double a, double b, double c);

// Heron's area sqrt(p(p - a)(p - b)(p - c)), p the half perimeter, by Kahan's
// ordering of the sides, so that a thin triangle keeps its area. Sides that
// violate the triangle inequality (a negative product under the root) throw
// the invalid-operation error; a side's sign does not change the product.
// A half perimeter beyond the double range overflows first.
double HeronArea(double a, double b, double c);

// The radii of the circumscribed circle, abc/(4S), and of the inscribed
// circle, S/p, of the triangle of the sides' magnitudes, S its area by Heron
// and p its half perimeter. Sides that make no triangle are the invalid
// operation, as for Heron's area; a degenerate triangle has no circumscribed
// circle (a division by zero) and an inscribed one of radius 0; three zero
// sides have neither (an invalid operation).
double Circumradius(double a, double b, double c);
double Inradius(double a, double b, double c);

// (a*b*c)/(4*R): the area from the sides and the radius R of the circumscribed
// circle. R = 0 divides by zero, an invalid operation when a*b*c is 0 too.
double InscribedTriangleArea(double a, double b, double c, double R);

// p*r: the area from the half perimeter p of the sides and the radius r of the
// inscribed circle. p beyond the double range overflows, whatever r is.
double CircumscribedTriangleArea(double a, double b, double c, double r);

} // namespace numerilo

/*
 * Computes exact areas, lengths and volumes by composing the Exact operators, so a none argument
 * or a none intermediate flows through to a none result. Each routine passes its final value to
 * withinBounds, which gives none past the digit or radicand caps; pi enters only through pi() and
 * roots only through squareRoot.
 */
#include "exact/arithmetic.h"
#include "exact/exact.h"
#include "exact/trigonometry.h"

namespace numerilo::exact {

Exact RightTriangleArea(const Exact &a, const Exact &b) { return withinBounds(a * b / whole(2)); }

// Legs 3 and 4 give a sum of squares of 25 and so the hypotenuse 5; legs 1 and 1 give √2.
Exact Hypotenuse(const Exact &a, const Exact &b) { return withinBounds(squareRoot(a * a + b * b)); }

Exact EquilateralArea(const Exact &a)
{
    return withinBounds(a * a * squareRoot(whole(3)) / whole(4));
}

Exact EquilateralHeight(const Exact &a)
{
    return withinBounds(squareRoot(whole(3)) * a / whole(2));
}

Exact TrapezoidArea(const Exact &a, const Exact &b, const Exact &h)
{
    return withinBounds((a + b) / whole(2) * h);
}

Exact TriangleAreaByHeight(const Exact &a, const Exact &h)
{
    return withinBounds(a * h / whole(2));
}

Exact TriangleAreaByAngle(const Exact &a, const Exact &b, const Exact &degrees)
{
    // Only a whole number of degrees reaches the sine table: 22,5 degrees, or an angle with a root
    // or pi, gives none.
    if (!degrees || !degrees->isRational() || degrees->rational().get_den() != 1)
        return std::nullopt;
    const Exact sine = trigValue(TrigFunction::Sine, degrees->rational().get_num());
    return withinBounds(sine * (a * b) / whole(2));
}

Exact HalfPerimeter(const Exact &a, const Exact &b, const Exact &c)
{
    return withinBounds((a + b + c) / whole(2));
}

Exact HeronArea(const Exact &a, const Exact &b, const Exact &c)
{
    const Exact p = (a + b + c) / whole(2);
    // A negative product is no triangle: squareRoot gives none.
    return withinBounds(squareRoot(p * (p - a) * (p - b) * (p - c)));
}

Exact Circumradius(const Exact &a, const Exact &b, const Exact &c)
{
    // abc/4S, divided by S through S², which is rational.
    const Exact area = HeronArea(a, b, c);
    // With sides 3, 4, 5, S = 6, so 60·6/(4·36) = 5/2. An impossible triangle makes the area none,
    // and then the whole quotient is none.
    return withinBounds(a * b * c * area / (whole(4) * area * area));
}

Exact Inradius(const Exact &a, const Exact &b, const Exact &c)
{
    // The divisor is the rational half-perimeter, so an area with a root still divides: sides 3,
    // 4, 5 give 6/6 = 1.
    return withinBounds(HeronArea(a, b, c) / HalfPerimeter(a, b, c));
}

Exact InscribedTriangleArea(const Exact &a, const Exact &b, const Exact &c, const Exact &R)
{
    // Division takes only a rational divisor, so an R with a root or pi, or R = 0, gives none.
    return withinBounds(a * b * c / (whole(4) * R));
}

Exact CircumscribedTriangleArea(const Exact &a, const Exact &b, const Exact &c, const Exact &r)
{
    return withinBounds((a + b + c) / whole(2) * r);
}

// A radius that already carries pi gives none, since pi times pi lies outside the forms of Number.
Exact CircleArea(const Exact &radius) { return withinBounds(pi() * radius * radius); }

Exact CircleLength(const Exact &radius) { return withinBounds(whole(2) * pi() * radius); }

Exact RingArea(const Exact &outerRadius, const Exact &innerRadius)
{
    return withinBounds((outerRadius * outerRadius - innerRadius * innerRadius) * pi());
}

Exact ConeVolume(const Exact &baseArea, const Exact &height)
{
    return withinBounds(baseArea * height / whole(3));
}

Exact RightConeVolume(const Exact &radius, const Exact &height)
{
    return withinBounds(radius * radius * pi() * height / whole(3));
}

Exact RightConeLateralArea(const Exact &radius, const Exact &height)
{
    const Exact slantHeight = squareRoot(radius * radius + height * height);
    return withinBounds(slantHeight * pi() * radius);
}

Exact TruncatedConeVolume(const Exact &radius, const Exact &otherRadius, const Exact &height)
{
    const Exact &r = radius;
    const Exact &R = otherRadius;
    return withinBounds((r * r + r * R + R * R) * pi() * height / whole(3));
}

Exact TruncatedConeLateralArea(const Exact &slantHeight, const Exact &radius,
                               const Exact &otherRadius)
{
    return withinBounds(pi() * slantHeight * (otherRadius + radius));
}

} // namespace numerilo::exact

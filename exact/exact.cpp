/*
 * Defines the exact twins declared in exact/exact.h so that each gives none whatever it is passed.
 * Every body ignores its parameters and returns an empty Exact, which callers treat the same as an
 * undefined formula or a value past the bounds.
 */
#include "exact/exact.h"

// Placeholder: every result is none until the exact arithmetic lands.

namespace numerilo::exact {

// An empty brace initializer of std::optional<Number> is none, so every typed text reads as none
// and the decimal separator goes unused.
Exact read(const QString &, QChar) { return {}; }
Exact Discriminant(const Exact &, const Exact &, const Exact &) { return {}; }
// The default QuadraticRoots is returned, so rootOfD, x1 and x2 are each none, as for a = 0 or a
// negative discriminant.
QuadraticRoots RealRoots(const Exact &, const Exact &, const Exact &, const Exact &) { return {}; }
Exact PowerOf(const Exact &, const Exact &) { return {}; }
Exact TrigValue(TrigFunction, std::int32_t) { return {}; }
Exact RightTriangleArea(const Exact &, const Exact &) { return {}; }
Exact Hypotenuse(const Exact &, const Exact &) { return {}; }
Exact EquilateralArea(const Exact &) { return {}; }
Exact EquilateralHeight(const Exact &) { return {}; }
Exact TrapezoidArea(const Exact &, const Exact &, const Exact &) { return {}; }
Exact TriangleAreaByHeight(const Exact &, const Exact &) { return {}; }
Exact TriangleAreaByAngle(const Exact &, const Exact &, const Exact &) { return {}; }
Exact HalfPerimeter(const Exact &, const Exact &, const Exact &) { return {}; }
Exact HeronArea(const Exact &, const Exact &, const Exact &) { return {}; }
Exact InscribedTriangleArea(const Exact &, const Exact &, const Exact &, const Exact &)
{
    return {};
}
Exact CircumscribedTriangleArea(const Exact &, const Exact &, const Exact &, const Exact &)
{
    return {};
}
Exact CircleArea(const Exact &) { return {}; }
Exact CircleLength(const Exact &) { return {}; }
Exact RingArea(const Exact &, const Exact &) { return {}; }
Exact ConeVolume(const Exact &, const Exact &) { return {}; }
Exact RightConeVolume(const Exact &, const Exact &) { return {}; }
Exact RightConeLateralArea(const Exact &, const Exact &) { return {}; }
Exact TruncatedConeVolume(const Exact &, const Exact &, const Exact &) { return {}; }
Exact TruncatedConeLateralArea(const Exact &, const Exact &, const Exact &) { return {}; }

} // namespace numerilo::exact

#include "formulas/trigonometry.h"

#include "core/extended.h"

namespace numerilo {

namespace {
// pi/180, rounded once to extended precision.
constexpr long double kRadiansPerDegree = 0.017453292519943295769236907684886127134428718885417L;
} // namespace

long double TrigValue(TrigFunction function, std::int32_t degrees)
{
    const Extended radians = Extended(degrees) * kRadiansPerDegree;
    switch (function) {
    case TrigFunction::Sine:
        return sin(radians).value();
    case TrigFunction::Cosine:
        return cos(radians).value();
    case TrigFunction::Tangent:
        return tan(radians).value();
    case TrigFunction::Cotangent:
        return (Extended(1.0L) / tan(radians)).value();
    }
    return 0.0L;
}

} // namespace numerilo

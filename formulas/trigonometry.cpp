#include "formulas/trigonometry.h"

#include "core/extended.h"

namespace numerilo {

namespace {
// pi/180, rounded once to extended precision.
constexpr long double kRadiansPerDegree = 0.017453292519943295769236907684886127134428718885417L;

// At whole multiples of 90 degrees the values are exact, and the poles of the
// tangent and cotangent are poles, not the huge values of a rounded angle.
long double valueAtQuarterTurn(TrigFunction function, int quarterTurns)
{
    constexpr long double kSine[] = {0.0L, 1.0L, 0.0L, -1.0L};
    constexpr long double kCosine[] = {1.0L, 0.0L, -1.0L, 0.0L};
    const long double sine = kSine[quarterTurns];
    const long double cosine = kCosine[quarterTurns];
    switch (function) {
    case TrigFunction::Sine:
        return sine;
    case TrigFunction::Cosine:
        return cosine;
    // A zero quotient gets a plus sign (0 / -1 would show as -0.0000);
    // a zero divisor is the pole's division by zero.
    case TrigFunction::Tangent:
        return (Extended(sine) / cosine).value() + 0.0L;
    case TrigFunction::Cotangent:
        return (Extended(cosine) / sine).value() + 0.0L;
    }
    return 0.0L;
}
} // namespace

long double TrigValue(TrigFunction function, std::int32_t degrees)
{
    if (degrees % 90 == 0)
        return valueAtQuarterTurn(function, (degrees / 90 % 4 + 4) % 4);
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

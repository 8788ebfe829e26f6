#include "exact/trigonometry.h"

#include "exact/arithmetic.h"
#include "exact/exact.h"

namespace numerilo::exact {

namespace {

// a + b*sqrt(r), all over d.
Number sumOverWhole(long a, long b, long r, long d)
{
    return NumberBuilder::make({{mpq_class(a, d), 1}, {mpq_class(b, d), r}}, false);
}

// The sine of 0 to 90 degrees where it needs no nested root: the multiples
// of 15 degrees, and 18 and 54 degrees, (sqrt 5 - 1)/4 and (sqrt 5 + 1)/4.
Exact sineOfFirstQuadrant(long degrees)
{
    switch (degrees) {
    case 0:
        return Number();
    case 15: // (sqrt 6 - sqrt 2)/4
        return NumberBuilder::make({{mpq_class(-1, 4), 2}, {mpq_class(1, 4), 6}}, false);
    case 18:
        return sumOverWhole(-1, 1, 5, 4);
    case 30:
        return Number(mpq_class(1, 2));
    case 45:
        return sumOverWhole(0, 1, 2, 2);
    case 54:
        return sumOverWhole(1, 1, 5, 4);
    case 60:
        return sumOverWhole(0, 1, 3, 2);
    case 75: // (sqrt 6 + sqrt 2)/4
        return NumberBuilder::make({{mpq_class(1, 4), 2}, {mpq_class(1, 4), 6}}, false);
    case 90:
        return Number(1);
    }
    return std::nullopt;
}

// The tangent of 0 to 89 degrees where it needs no nested root.
Exact tangentOfFirstQuadrant(long degrees)
{
    switch (degrees) {
    case 0:
        return Number();
    case 15:
        return sumOverWhole(2, -1, 3, 1);
    case 30:
        return sumOverWhole(0, 1, 3, 3);
    case 45:
        return Number(1);
    case 60:
        return sumOverWhole(0, 1, 3, 1);
    case 75:
        return sumOverWhole(2, 1, 3, 1);
    }
    return std::nullopt;
}

// The angle as 0 to 359 degrees.
long fullTurnRest(const mpz_class &degrees)
{
    mpz_class rest;
    mpz_fdiv_r_ui(rest.get_mpz_t(), degrees.get_mpz_t(), 360);
    return rest.get_si();
}

Exact sine(long degrees) // 0 to 359
{
    if (degrees >= 180)
        return -sine(degrees - 180);
    return sineOfFirstQuadrant(degrees <= 90 ? degrees : 180 - degrees);
}

// The tangent of 0 to 179 degrees; none at the pole.
Exact tangent(long degrees)
{
    if (degrees > 90)
        return -tangentOfFirstQuadrant(180 - degrees);
    return tangentOfFirstQuadrant(degrees);
}

} // namespace

Exact trigValue(TrigFunction function, const mpz_class &degrees)
{
    const long angle = fullTurnRest(degrees);
    switch (function) {
    case TrigFunction::Sine:
        return sine(angle);
    case TrigFunction::Cosine:
        return sine((angle + 90) % 360);
    case TrigFunction::Tangent:
        return tangent(angle % 180);
    case TrigFunction::Cotangent:
        // cot x = tan(90 - x)
        return tangent((270 - angle % 180) % 180);
    }
    return std::nullopt;
}

Exact TrigValue(TrigFunction function, std::int32_t degrees)
{
    return trigValue(function, mpz_class(long(degrees)));
}

} // namespace numerilo::exact

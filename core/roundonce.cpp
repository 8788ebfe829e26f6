#include "core/roundonce.h"

#include <algorithm>

namespace numerilo {

namespace {

// Whether a boundary between two doubles (a midpoint, or the overflow
// threshold) lies within `reach` of `value`.
bool nearABoundary(Quad value, Quad reach)
{
    const Quad magnitude = fabsq(value);
    // The spacing of the doubles at this size, subnormals included.
    const Quad spacing = scalbnq(1, std::max(ilogbq(magnitude), -1022) - 52);
    const Quad midpoint = (floorq(magnitude / spacing) + Quad(0.5)) * spacing;
    return fabsq(magnitude - midpoint) <= reach;
}

} // namespace

double roundOnce(Quad approximation, Quad relativeError,
                 const std::function<int(mpfr_ptr)> &exactValue)
{
    // Far beyond the double range, or zero, nothing is near a boundary.
    if (approximation == 0 || fabsq(approximation) >= Quad(0x1p1023) * 4
        || !nearABoundary(approximation, fabsq(approximation) * relativeError))
        return holdAsDouble(approximation);
    mpfr_t exact;
    mpfr_init2(exact, 128);
    const int ternary = exactValue(exact);
    // Rounded to odd, as in binary128 above: the inexact value moves to its
    // neighbour with the last bit set, so that one more rounding is exact.
    if (ternary != 0 && mpfr_min_prec(exact) < mpfr_get_prec(exact)) {
        if (ternary > 0)
            mpfr_nextbelow(exact);
        else
            mpfr_nextabove(exact);
    }
    const double nearest = mpfr_get_d(exact, MPFR_RNDN);
    mpfr_clear(exact);
    return holdAsDouble(nearest); // beyond the double range, the same overflow
}

} // namespace numerilo

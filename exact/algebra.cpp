#include "exact/arithmetic.h"
#include "exact/exact.h"

namespace numerilo::exact {

namespace {

// The rational t-th root of a positive x, when x is the t-th power of one.
Exact rationalRoot(const mpq_class &x, unsigned long t)
{
    mpz_class numerator, denominator;
    if (mpz_root(numerator.get_mpz_t(), x.get_num_mpz_t(), t) == 0
        || mpz_root(denominator.get_mpz_t(), x.get_den_mpz_t(), t) == 0)
        return std::nullopt;
    return Number(mpq_class(numerator, denominator));
}

// A reduced fraction other than 1 within the bounds (parts below 2^133) is
// the t-th power of a rational only for t up to 133, so its square root
// needs a root order of at most 266.
constexpr unsigned long kMaxRootOrder = 266;

} // namespace

Exact Discriminant(const Exact &a, const Exact &b, const Exact &c)
{
    return withinBounds(b * b - whole(4) * a * c);
}

QuadraticRoots RealRoots(const Exact &a, const Exact &b, const Exact &c, const Exact &d)
{
    if (!a || !b || !c || !d || a->isZero() || !d->isRational() || d->rational() < 0)
        return {};
    const Exact root = squareRoot(d);
    const Exact divisor = whole(2) * a;
    return {withinBounds(root), withinBounds((-b + root) / divisor),
            withinBounds((-b - root) / divisor)};
}

Exact PowerOf(const Exact &x, const Exact &y)
{
    if (!x || !y || !x->isRational() || !y->isRational())
        return std::nullopt;
    const mpq_class base = x->rational();
    const mpq_class exponent = y->rational();
    if (exponent == 0)
        return Number(1);
    if (base == 0)
        return exponent > 0 ? x : std::nullopt;
    if (exponent.get_den() == 1)
        return withinBounds(wholePower(x, exponent.get_num()));
    // A power that is not whole: of a positive base only, as (x^(1/t))^m.
    if (base < 0)
        return std::nullopt;
    if (base == 1)
        return x;
    if (exponent.get_den() > kMaxRootOrder)
        return std::nullopt;
    const unsigned long order = exponent.get_den().get_ui();
    if (const Exact root = rationalRoot(base, order))
        return withinBounds(wholePower(root, exponent.get_num()));
    // x^(m/2t) = (sqrt(x^(1/t)))^m
    if (order % 2 == 0) {
        if (const Exact root = rationalRoot(base, order / 2))
            return withinBounds(wholePower(squareRoot(root), exponent.get_num()));
    }
    return std::nullopt;
}

} // namespace numerilo::exact

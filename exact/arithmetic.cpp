#include "exact/arithmetic.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace numerilo::exact {

namespace {

// The primes up to 10^4, for taking square factors out of a radicand.
constexpr int kSievedUpTo = 10000;

const std::vector<unsigned long> &smallPrimes()
{
    static const std::vector<unsigned long> primes = [] {
        std::vector<bool> composite(kSievedUpTo + 1);
        std::vector<unsigned long> found;
        for (int n = 2; n <= kSievedUpTo; ++n) {
            if (composite[n])
                continue;
            found.push_back(n);
            for (int multiple = n * n; multiple <= kSievedUpTo; multiple += n)
                composite[multiple] = true;
        }
        return found;
    }();
    return primes;
}

struct SquareSplit
{
    mpz_class root; // n = root^2 * rest
    mpz_class rest; // square-free
};

// Splits a positive n into a square and a square-free rest. Trial division by
// the small primes goes on while a prime's cube is at most what is left: past
// that, the rest has at most two prime factors, so it is a square or
// square-free. When the primes run out first, the rest is not known to be
// square-free and there is no split.
std::optional<SquareSplit> splitSquares(mpz_class n)
{
    SquareSplit split {1, 1};
    mpz_class factor;
    for (const unsigned long prime : smallPrimes()) {
        if (n == 1)
            return split;
        const mpz_class cube = mpz_class(prime) * prime * prime;
        if (cube > n)
            break;
        if (!mpz_divisible_ui_p(n.get_mpz_t(), prime))
            continue;
        factor = prime;
        const auto multiplicity = mpz_remove(n.get_mpz_t(), n.get_mpz_t(), factor.get_mpz_t());
        mpz_class power;
        mpz_pow_ui(power.get_mpz_t(), factor.get_mpz_t(), multiplicity / 2);
        split.root *= power;
        if (multiplicity % 2 != 0)
            split.rest *= prime;
    }
    const unsigned long largest = smallPrimes().back();
    if (n > 1 && n >= mpz_class(largest) * largest * largest
        && !mpz_perfect_square_p(n.get_mpz_t()))
        return std::nullopt;
    if (mpz_perfect_square_p(n.get_mpz_t()))
        split.root *= sqrt(n);
    else
        split.rest *= n;
    return split;
}

// c1*sqrt(r1) * c2*sqrt(r2) with square-free radicands: the common factor g
// of r1 and r2 leaves g*sqrt(r1*r2/g^2), again square-free.
Number::Term termProduct(const Number::Term &x, const Number::Term &y)
{
    mpz_class common;
    mpz_gcd(common.get_mpz_t(), x.radicand.get_mpz_t(), y.radicand.get_mpz_t());
    const mpz_class radicand = (x.radicand / common) * (y.radicand / common);
    return {x.coefficient * y.coefficient * common, radicand};
}

// The largest power a number other than 0 and +-1 can be raised to and stay
// within kMaxDigits: a reduced fraction other than +-1 doubles at least one
// of its parts with each further factor.
constexpr unsigned long kMaxExponent = 1000;

} // namespace

Number NumberBuilder::make(std::vector<Number::Term> terms, bool timesPi)
{
    std::sort(terms.begin(), terms.end(),
              [](const Number::Term &x, const Number::Term &y) { return x.radicand < y.radicand; });
    Number result;
    for (auto &term : terms) {
        term.coefficient.canonicalize();
        if (!result.m_terms.empty() && result.m_terms.back().radicand == term.radicand)
            result.m_terms.back().coefficient += term.coefficient;
        else
            result.m_terms.push_back(std::move(term));
        if (result.m_terms.back().coefficient == 0)
            result.m_terms.pop_back();
    }
    result.m_timesPi = timesPi && !result.m_terms.empty();
    return result;
}

Exact rationalNumber(const mpq_class &value) { return Number(value); }

Exact pi() { return NumberBuilder::make({{1, 1}}, true); }

Exact operator+(const Exact &x, const Exact &y)
{
    if (!x || !y)
        return std::nullopt;
    if (x->isZero())
        return y;
    if (y->isZero())
        return x;
    if (x->timesPi() != y->timesPi())
        return std::nullopt;
    std::vector<Number::Term> terms = x->terms();
    terms.insert(terms.end(), y->terms().begin(), y->terms().end());
    return NumberBuilder::make(std::move(terms), x->timesPi());
}

Exact operator-(const Exact &x)
{
    if (!x)
        return std::nullopt;
    std::vector<Number::Term> terms = x->terms();
    for (auto &term : terms)
        term.coefficient = -term.coefficient;
    return NumberBuilder::make(std::move(terms), x->timesPi());
}

Exact operator-(const Exact &x, const Exact &y) { return x + -y; }

Exact operator*(const Exact &x, const Exact &y)
{
    if (!x || !y)
        return std::nullopt;
    if (x->isZero() || y->isZero())
        return Number();
    if (x->timesPi() && y->timesPi())
        return std::nullopt;
    std::vector<Number::Term> terms;
    for (const auto &xTerm : x->terms()) {
        for (const auto &yTerm : y->terms()) {
            terms.push_back(termProduct(xTerm, yTerm));
            if (terms.back().radicand > kMaxRadicand)
                return std::nullopt;
        }
    }
    return NumberBuilder::make(std::move(terms), x->timesPi() || y->timesPi());
}

Exact operator/(const Exact &x, const Exact &y)
{
    if (!x || !y || !y->isRational() || y->isZero())
        return std::nullopt;
    const mpq_class divisor = y->rational();
    std::vector<Number::Term> terms = x->terms();
    for (auto &term : terms)
        term.coefficient /= divisor;
    return NumberBuilder::make(std::move(terms), x->timesPi());
}

Exact squareRoot(const Exact &x)
{
    if (!x || !x->isRational() || x->rational() < 0)
        return std::nullopt;
    if (x->isZero())
        return Number();
    // sqrt(p/q) = sqrt(p*q)/q
    const mpq_class value = x->rational();
    const auto split = splitSquares(value.get_num() * value.get_den());
    if (!split || split->rest > kMaxRadicand)
        return std::nullopt;
    return NumberBuilder::make({{mpq_class(split->root, value.get_den()), split->rest}}, false);
}

Exact wholePower(const Exact &x, const mpz_class &n)
{
    if (!x)
        return std::nullopt;
    if (n == 0)
        return Number(1);
    if (x->isZero())
        return n > 0 ? x : std::nullopt;
    if (n == 1)
        return x;
    if (x->terms().size() != 1 || x->timesPi())
        return std::nullopt;
    const auto &[coefficient, radicand] = x->terms().front();
    if (radicand == 1 && abs(coefficient) == 1)
        return Number(mpz_odd_p(n.get_mpz_t()) ? coefficient : mpq_class(1));
    const mpz_class magnitude = abs(n);
    if (magnitude > kMaxExponent)
        return std::nullopt;
    const unsigned long k = magnitude.get_ui();
    mpz_class numerator, denominator, radicandPower;
    mpz_pow_ui(numerator.get_mpz_t(), coefficient.get_num_mpz_t(), k);
    mpz_pow_ui(denominator.get_mpz_t(), coefficient.get_den_mpz_t(), k);
    mpz_pow_ui(radicandPower.get_mpz_t(), radicand.get_mpz_t(), k / 2);
    mpq_class power(numerator * radicandPower, denominator);
    power.canonicalize();
    const mpz_class rootLeft = k % 2 != 0 ? radicand : mpz_class(1);
    if (n < 0) {
        // 1/(c*sqrt(s)) = sqrt(s)/(c*s): no root in a denominator.
        power = 1 / (power * rootLeft);
    }
    return NumberBuilder::make({{power, rootLeft}}, false);
}

Exact withinBounds(const Exact &x)
{
    if (!x)
        return std::nullopt;
    mpz_class denominator = 1;
    for (const auto &term : x->terms()) {
        mpz_lcm(denominator.get_mpz_t(), denominator.get_mpz_t(), term.coefficient.get_den_mpz_t());
        if (term.radicand > kMaxRadicand)
            return std::nullopt;
    }
    static const mpz_class kLimit = [] {
        mpz_class limit;
        mpz_ui_pow_ui(limit.get_mpz_t(), 10, kMaxDigits);
        return limit;
    }();
    if (denominator >= kLimit)
        return std::nullopt;
    for (const auto &term : x->terms()) {
        if (abs(term.coefficient * denominator) >= kLimit)
            return std::nullopt;
    }
    return x;
}

} // namespace numerilo::exact

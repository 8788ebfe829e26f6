#include "exact/arithmetic.h"

#include <algorithm>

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

// The product of the small primes: its common factor with a number names the
// small primes that divide it, for one gcd.
const mpz_class &smallPrimeProduct()
{
    static const mpz_class product = [] {
        mpz_class result = 1;
        for (const unsigned long prime : smallPrimes())
            result *= prime;
        return result;
    }();
    return product;
}

// Splits a positive n into a square and a square-free rest. Once the small
// primes are divided out, a rest below the cube of the largest of them has
// at most two prime factors: it is a square or free of squares. A larger
// rest is not known to be free of squares, and there is no split.
std::optional<SquareSplit> splitSquares(mpz_class n)
{
    SquareSplit split {1, 1};
    mpz_class divisors, factor;
    mpz_gcd(divisors.get_mpz_t(), n.get_mpz_t(), smallPrimeProduct().get_mpz_t());
    for (const unsigned long prime : smallPrimes()) {
        if (divisors == 1)
            break;
        if (!mpz_divisible_ui_p(divisors.get_mpz_t(), prime))
            continue;
        divisors /= prime;
        factor = prime;
        const auto multiplicity = mpz_remove(n.get_mpz_t(), n.get_mpz_t(), factor.get_mpz_t());
        mpz_class power;
        mpz_pow_ui(power.get_mpz_t(), factor.get_mpz_t(), multiplicity / 2);
        split.root *= power;
        if (multiplicity % 2 != 0)
            split.rest *= prime;
    }
    static const mpz_class kCube = [] {
        const mpz_class largest = smallPrimes().back();
        return mpz_class(largest * largest * largest);
    }();
    if (mpz_perfect_square_p(n.get_mpz_t()))
        split.root *= sqrt(n);
    else if (n < kCube)
        split.rest *= n;
    else
        return std::nullopt;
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

// 10^kMaxDigits < 2^kMaxBits: a whole number of kMaxBits bits is past the
// bounds.
constexpr std::size_t kMaxBits = 133;

// Of the magnitude.
std::size_t bitLength(const mpz_class &n) { return mpz_sizeinbase(n.get_mpz_t(), 2); }

// The bit length of the larger part of a fraction.
std::size_t bitLength(const mpq_class &q)
{
    return std::max(bitLength(q.get_num()), bitLength(q.get_den()));
}

// q^m of a reduced fraction, reduced as it is: no common factor to seek.
mpq_class reducedPower(const mpq_class &q, unsigned long m)
{
    mpq_class power;
    mpz_pow_ui(power.get_num_mpz_t(), q.get_num_mpz_t(), m);
    mpz_pow_ui(power.get_den_mpz_t(), q.get_den_mpz_t(), m);
    return power;
}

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
    // x^k = (x^2)^m for k = 2m, and (x^2)^m * x for k = 2m + 1. The square
    // is a reduced fraction other than 1, so one part of (x^2)^m has at least
    // m bits for each bit but one of its larger part; a factor x cancels no
    // more bits than it has. That decides the bound before any power is
    // formed, and keeps every power formed small.
    const mpq_class square = coefficient * coefficient * radicand;
    const mpz_class magnitude = abs(n);
    const mpz_class m = magnitude / 2;
    const bool odd = mpz_odd_p(magnitude.get_mpz_t());
    const std::size_t cancelled = odd ? bitLength(coefficient) + bitLength(radicand) : 0;
    if (m > kMaxBits + cancelled || (bitLength(square) - 1) * m.get_ui() >= kMaxBits + cancelled)
        return std::nullopt;
    const mpq_class evenPower = reducedPower(square, m.get_ui());
    Number::Term power
        = odd ? Number::Term {evenPower * coefficient, radicand} : Number::Term {evenPower, 1};
    if (n < 0) {
        // 1/(c*sqrt(s)) = sqrt(s)/(c*s): no root in a denominator.
        power.coefficient = 1 / (power.coefficient * power.radicand);
    }
    return NumberBuilder::make({power}, false);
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

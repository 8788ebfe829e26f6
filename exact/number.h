#pragma once

#include <QString>

#include <gmpxx.h>

#include <optional>
#include <vector>

namespace numerilo::exact {

// An exact number of the forms a school textbook prints: a sum of rational
// multiples of square roots of square-free whole numbers, the whole sum
// possibly times pi. A rational is the sum with the single radicand 1.
class Number
{
public:
    struct Term
    {
        mpq_class coefficient; // never zero
        mpz_class radicand; // square-free, at least 1
    };

    Number() = default; // zero
    explicit Number(const mpq_class &rational);

    // The terms in ascending order of radicand, each radicand once.
    const std::vector<Term> &terms() const { return m_terms; }
    // Whether the sum is multiplied by pi; never for zero.
    bool timesPi() const { return m_timesPi; }

    bool isZero() const { return m_terms.empty(); }
    // A rational (no root, no pi); its value is rational().
    bool isRational() const;
    mpq_class rational() const;

private:
    friend class NumberBuilder;
    std::vector<Term> m_terms;
    bool m_timesPi = false;
};

// A number, or none: not of the forms above, undefined, or past the bounds.
using Exact = std::optional<Number>;

// The textbook form, as a pupil finds it in the answers:
// - typographic minus U+2212, blanks around a binary plus or minus;
// - a root as U+221A before its radicand, "/" for a fraction, reduced, over
//   the least common denominator of the terms, a whole number bare;
// - the positive terms first, each group by ascending radicand: (3 + √17)/4,
//   (√6 − √2)/4, (√5 − 1)/4, 2 + √3; a sum whose terms are all negative is
//   written "−(√6 + √2)/4" where it needs parentheses, else "−2 − √3";
// - pi after the numerator's whole factor and before its root, the
//   denominator last: 25π/4, 5π, π/2, 15π√5/2; a sum times pi as
//   (3 + √5)π/2.
// The empty text for none and for a form longer than 60 characters.
QString text(const Exact &number);
// The same form in LaTeX: \frac{3 + \sqrt{17}}{4}, -\frac{\sqrt{6} + \sqrt{2}}{4},
// \frac{25\pi}{4}, \frac{(3 + \sqrt{5})\pi}{2}; empty where text() is.
QString latex(const Exact &number);

// A rational number in extended precision, rounded once to nearest; none for
// a number that is not rational, or for none.
std::optional<long double> nearestLongDouble(const Exact &number);

} // namespace numerilo::exact

#include "exact/number.h"

#include <algorithm>

namespace numerilo::exact {

namespace {

constexpr QChar kMinus(0x2212);
constexpr QChar kRoot(0x221A);
constexpr QChar kPi(0x03C0);
constexpr qsizetype kMaxTextLength = 60;

QString decimal(const mpz_class &value) { return QString::fromStdString(value.get_str()); }

// A term's whole multiple of its root, without sign: "3", "√17", "2√3".
QString termText(const mpz_class &multiple, const mpz_class &radicand, bool timesPi)
{
    QString text;
    if (multiple != 1 || (radicand == 1 && !timesPi))
        text += decimal(multiple);
    if (timesPi)
        text += kPi;
    if (radicand != 1)
        text += kRoot + decimal(radicand);
    return text;
}

} // namespace

Number::Number(const mpq_class &rational)
{
    if (rational != 0)
        m_terms.push_back({rational, 1});
    if (!m_terms.empty())
        m_terms[0].coefficient.canonicalize();
}

bool Number::isRational() const
{
    return !m_timesPi && (m_terms.empty() || (m_terms.size() == 1 && m_terms[0].radicand == 1));
}

mpq_class Number::rational() const
{
    return m_terms.empty() ? mpq_class(0) : m_terms[0].coefficient;
}

QString text(const Exact &number)
{
    if (!number)
        return {};
    if (number->isZero())
        return QStringLiteral("0");

    // The terms as whole multiples over the least common denominator.
    mpz_class denominator = 1;
    for (const auto &term : number->terms())
        mpz_lcm(denominator.get_mpz_t(), denominator.get_mpz_t(), term.coefficient.get_den_mpz_t());
    struct Multiple
    {
        mpz_class multiple;
        mpz_class radicand;
    };
    std::vector<Multiple> multiples;
    for (const auto &term : number->terms())
        multiples.push_back({mpz_class(term.coefficient * denominator), term.radicand});
    // Positive terms first, so that a sum starts without a minus.
    std::stable_partition(multiples.begin(), multiples.end(),
                          [](const Multiple &term) { return term.multiple > 0; });
    const bool timesPi = number->timesPi();

    QString text;
    bool minusInFront = false;
    if (multiples.size() == 1) {
        minusInFront = multiples[0].multiple < 0;
        text = termText(abs(multiples[0].multiple), multiples[0].radicand, timesPi);
    } else {
        const bool parenthesized = denominator != 1 || timesPi;
        // All terms negative: the minus goes before the parentheses.
        minusInFront = parenthesized && multiples.front().multiple < 0;
        for (const auto &[multiple, radicand] : multiples) {
            const bool negative = (multiple < 0) != minusInFront;
            if (!text.isEmpty())
                text += negative ? QString(u' ') + kMinus + u' ' : QStringLiteral(" + ");
            else if (negative)
                text += kMinus;
            text += termText(abs(multiple), radicand, false);
        }
        if (parenthesized)
            text = u'(' + text + u')';
        if (timesPi)
            text += kPi;
    }
    if (denominator != 1)
        text += u'/' + decimal(denominator);
    if (minusInFront)
        text.prepend(kMinus);
    return text.size() <= kMaxTextLength ? text : QString();
}

} // namespace numerilo::exact

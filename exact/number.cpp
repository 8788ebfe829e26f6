#include "exact/number.h"

#include <mpfr.h>

#include <algorithm>

namespace numerilo::exact {

namespace {

constexpr QChar kMinus(0x2212);
constexpr QChar kRoot(0x221A);
constexpr QChar kPi(0x03C0);
constexpr qsizetype kMaxTextLength = 60;

QString decimal(const mpz_class &value) { return QString::fromStdString(value.get_str()); }

// A number as the textbook writes it, before it is put into characters: its
// terms as whole multiples over one denominator, the positive ones first.
struct Form
{
    struct Term
    {
        bool negative; // within the sum, after any minus put in front
        mpz_class multiple; // positive
        mpz_class radicand;
    };
    bool minusInFront = false;
    std::vector<Term> terms;
    bool timesPi = false;
    mpz_class denominator = 1;

    // A sum in parentheses, when a denominator or pi follows it.
    bool parenthesized() const { return terms.size() > 1 && (denominator != 1 || timesPi); }
};

Form formOf(const Number &number)
{
    Form form;
    for (const auto &term : number.terms())
        mpz_lcm(form.denominator.get_mpz_t(), form.denominator.get_mpz_t(),
                term.coefficient.get_den_mpz_t());
    std::vector<std::pair<mpz_class, mpz_class>> multiples;
    for (const auto &term : number.terms())
        multiples.emplace_back(mpz_class(term.coefficient * form.denominator), term.radicand);
    // Positive terms first, so that a sum starts without a minus.
    std::stable_partition(multiples.begin(), multiples.end(),
                          [](const auto &term) { return term.first > 0; });
    form.timesPi = number.timesPi();
    // A single negative term, or a sum in parentheses whose terms are all
    // negative, takes its minus in front.
    form.minusInFront = multiples.front().first < 0
        && (multiples.size() == 1 || form.denominator != 1 || form.timesPi);
    for (const auto &[multiple, radicand] : multiples)
        form.terms.push_back({(multiple < 0) != form.minusInFront, abs(multiple), radicand});
    return form;
}

// The characters of one notation.
struct Notation
{
    QString minus;
    QString pi; // with `piBeforeRoot` after it where a root follows
    QString piBeforeRoot;
    QString (*root)(const QString &radicand);
    QString (*fraction)(const QString &numerator, const QString &denominator, bool sumOnTop);
};

// A term's whole multiple of its root, without sign: "3", "√17", "2√3",
// "5π", "15π√5".
QString termText(const Notation &notation, const Form::Term &term, bool withPi)
{
    QString text;
    if (term.multiple != 1 || (term.radicand == 1 && !withPi))
        text += decimal(term.multiple);
    if (withPi)
        text += term.radicand != 1 ? notation.piBeforeRoot : notation.pi;
    if (term.radicand != 1)
        text += notation.root(decimal(term.radicand));
    return text;
}

QString written(const Notation &notation, const Form &form)
{
    QString numerator;
    if (form.terms.size() == 1) {
        numerator = termText(notation, form.terms.front(), form.timesPi);
    } else {
        for (const Form::Term &term : form.terms) {
            if (!numerator.isEmpty())
                numerator += term.negative ? u' ' + notation.minus + u' ' : QStringLiteral(" + ");
            else if (term.negative)
                numerator += notation.minus;
            numerator += termText(notation, term, false);
        }
        if (form.parenthesized())
            numerator = u'(' + numerator + u')';
        if (form.timesPi)
            numerator += notation.pi;
    }
    QString text = form.denominator == 1
        ? numerator
        : notation.fraction(numerator, decimal(form.denominator),
                            form.parenthesized() && !form.timesPi);
    return form.minusInFront ? notation.minus + text : text;
}

const Notation kTextbook = {
    QString(kMinus), QString(kPi), QString(kPi),
    [](const QString &radicand) { return kRoot + radicand; },
    [](const QString &numerator, const QString &denominator, bool) {
        return numerator + u'/' + denominator;
    }};

const Notation kLatex = {
    QStringLiteral("-"), QStringLiteral("\\pi"), QStringLiteral("\\pi "),
    [](const QString &radicand) { return QStringLiteral("\\sqrt{%1}").arg(radicand); },
    [](const QString &numerator, const QString &denominator, bool sumOnTop) {
        // The bar groups the sum: its parentheses go.
        return QStringLiteral("\\frac{%1}{%2}")
            .arg(sumOnTop ? numerator.mid(1, numerator.size() - 2) : numerator, denominator);
    }};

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
    const QString text = written(kTextbook, formOf(*number));
    return text.size() <= kMaxTextLength ? text : QString();
}

QString latex(const Exact &number)
{
    if (text(number).isEmpty())
        return {};
    return number->isZero() ? QStringLiteral("0") : written(kLatex, formOf(*number));
}

std::optional<long double> nearestLongDouble(const Exact &number)
{
    if (!number || !number->isRational())
        return std::nullopt;
    mpfr_t value;
    mpfr_init2(value, 64);
    mpfr_set_q(value, number->rational().get_mpq_t(), MPFR_RNDN);
    const long double nearest = mpfr_get_ld(value, MPFR_RNDN);
    mpfr_clear(value);
    return nearest;
}

} // namespace numerilo::exact

/*
 * Checks the exact-arithmetic twins of the page formulas: typed numbers read as exact rationals,
 * textbook text and LaTeX of results, trigonometric values, and the bounds past which no form is
 * given. A table maps each result name to its exact twin, the page's double routine and an MPFR
 * routine at 1024 bits. Random school inputs run through all three, and the exact value, the value
 * read back from its textbook text and the MPFR value must agree far below any shown digit.
 * evaluateForm parses textbook text on its own, both computing its value and enforcing the writing
 * rules, and formsRespectTheWritingRules tests that parser itself. Wide wraps one MPFR number so
 * that temporaries clear themselves.
 */
#include "core/calcerror.h"
#include "core/numberreading.h"
#include "core/resultformatting.h"
#include "exact/arithmetic.h"
#include "exact/exact.h"
#include "formulas/circle.h"
#include "formulas/cone.h"
#include "formulas/power.h"
#include "formulas/quadratic.h"
#include "formulas/trapezoid.h"
#include "formulas/triangle.h"
#include "formulas/trianglecircle.h"
#include "formulas/trigonometry.h"

#include "mpfrreference.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>

using namespace numerilo;
using namespace numerilo::reference;

namespace {

// Forms and formulas are compared at this precision, far beyond any form's
// digits, so that a wrong form cannot pass for a right one.
constexpr mpfr_prec_t kWideBits = 1024;

// Owns one mpfr_t at kWideBits, initialised in the constructor and cleared in the destructor.
// Copying is deleted because a copied mpfr_t would share its limbs and be cleared twice. The
// conversions let a Wide be passed straight to mpfr functions as an output or an input.
class Wide
{
public:
    Wide() { mpfr_init2(m_value, kWideBits); }
    // The delegating call sets the precision first; the rational is then rounded to nearest, so a
    // non-dyadic value such as 1/10 is held to 1024 bits rather than exactly.
    explicit Wide(const mpq_class &value) : Wide() { mpfr_set_q(m_value, value.get_mpq_t(), MPFR_RNDN); }
    ~Wide() { mpfr_clear(m_value); }
    Wide(const Wide &) = delete;
    Wide &operator=(const Wide &) = delete;
    operator mpfr_ptr() { return m_value; }
    operator mpfr_srcptr() const { return m_value; }

private:
    mpfr_t m_value;
};

using Inputs = std::vector<mpfr_srcptr>;

// A formula as a page uses it: its exact twin, its decimal routine and its
// value at high precision, on the same inputs.
struct Formula
{
    // How many typed numbers the formula takes; the random test draws this many inputs, and
    // noneInGivesNoneOut builds vectors of this size.
    int arity;
    // Returns an empty Exact when the result has no exact value or passes a bound.
    std::function<exact::Exact(const std::vector<exact::Exact> &)> exactTwin;
    // May throw CalcError where the page writes no result, as decimalRoots does.
    std::function<double(const std::vector<double> &)> decimal;
    // Writes the formula's value into out at the precision of out, from inputs in the same order
    // as the other two routines.
    std::function<void(mpfr_ptr, const Inputs &)> value;
};

// b² − 4ac with x = {a, b, c}; out takes b² first and the 4ac product goes through a temporary.
void discriminant(mpfr_ptr out, const Inputs &x)
{
    Wide product;
    mpfr_sqr(out, x[1], MPFR_RNDN);
    mpfr_mul(product, x[0], x[2], MPFR_RNDN);
    mpfr_mul_ui(product, product, 4, MPFR_RNDN);
    mpfr_sub(out, out, product, MPFR_RNDN);
}

// (-b + sign*sqrt D)/2a
void root(mpfr_ptr out, const Inputs &x, int sign)
{
    // Order of steps: D, its root, the sign, minus b, divide by a, halve. Example {1, −3, 2} with
    // sign +1: D = 1, root 1, then 1 + 3 = 4, /1, /2 gives 2.
    discriminant(out, x);
    mpfr_sqrt(out, out, MPFR_RNDN);
    mpfr_mul_si(out, out, sign, MPFR_RNDN);
    mpfr_sub(out, out, x[1], MPFR_RNDN);
    mpfr_div(out, out, x[0], MPFR_RNDN);
    mpfr_div_2ui(out, out, 1, MPFR_RNDN);
}

// (a + b + c)/2, halved by a shift of the exponent, which is exact.
void halfPerimeter(mpfr_ptr out, const Inputs &x)
{
    mpfr_add(out, x[0], x[1], MPFR_RNDN);
    mpfr_add(out, out, x[2], MPFR_RNDN);
    mpfr_div_2ui(out, out, 1, MPFR_RNDN);
}

// Multiplies out by π in place, at 1024 bits.
void timesPi(mpfr_ptr out)
{
    Wide pi;
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_mul(out, out, pi, MPFR_RNDN);
}

// mpfr_sinu with a period of 360 takes the angle in degrees, so multiples of 30° are handled as
// exact angles rather than through a rounded π.
void sineOfDegrees(mpfr_ptr out, mpfr_srcptr degrees) { mpfr_sinu(out, degrees, 360, MPFR_RNDN); }

// Both roots come from one exact discriminant, as the page computes them.
exact::QuadraticRoots exactRoots(const std::vector<exact::Exact> &x)
{
    return exact::RealRoots(x[0], x[1], x[2], exact::Discriminant(x[0], x[1], x[2]));
}

// The page computes no roots for D < 0.
QuadraticRoots decimalRoots(const std::vector<double> &x)
{
    // The throw makes the random test skip these inputs, because the page writes nothing for them.
    // √D, x1 and x2 therefore never meet the NaN the MPFR routines would give for D < 0.
    const double d = Discriminant(x[0], x[1], x[2]);
    if (d < 0)
        throw CalcError(QStringLiteral("no roots"));
    return RealRoots(x[0], x[1], x[2], d);
}

// Every formula with an exact twin, by the name its result has on its page.
const std::map<QString, Formula> &formulas()
{
    using X = std::vector<exact::Exact>;
    using D = std::vector<double>;
    // Built once on first use; its keys also name the rows of schoolInputsAgreeWithTheFormulas and
    // the formulas walked by noneInGivesNoneOut.
    static const std::map<QString, Formula> table = {
        {"D",
         {3, [](const X &x) { return exact::Discriminant(x[0], x[1], x[2]); },
          [](const D &x) { return Discriminant(x[0], x[1], x[2]); }, discriminant}},
        {"√D",
         {3, [](const X &x) { return exactRoots(x).rootOfD; },
          [](const D &x) { return double(decimalRoots(x).rootOfD); },
          [](mpfr_ptr out, const Inputs &x) {
              discriminant(out, x);
              mpfr_sqrt(out, out, MPFR_RNDN);
          }}},
        {"x1",
         {3, [](const X &x) { return exactRoots(x).x1; }, [](const D &x) { return decimalRoots(x).x1; },
          [](mpfr_ptr out, const Inputs &x) { root(out, x, 1); }}},
        {"x2",
         {3, [](const X &x) { return exactRoots(x).x2; }, [](const D &x) { return decimalRoots(x).x2; },
          [](mpfr_ptr out, const Inputs &x) { root(out, x, -1); }}},
        {"A^n",
         {2, [](const X &x) { return exact::PowerOf(x[0], x[1]); },
          [](const D &x) { return PowerOf(x[0], x[1]); },
          [](mpfr_ptr out, const Inputs &x) { mpfr_pow(out, x[0], x[1], MPFR_RNDN); }}},
        {"RightTriangleArea",
         {2, [](const X &x) { return exact::RightTriangleArea(x[0], x[1]); },
          [](const D &x) { return RightTriangleArea(x[0], x[1]); },
          [](mpfr_ptr out, const Inputs &x) {
              // ab/2, as the MPFR counterpart of RightTriangleArea.
              mpfr_mul(out, x[0], x[1], MPFR_RNDN);
              mpfr_div_2ui(out, out, 1, MPFR_RNDN);
          }}},
        {"Hypotenuse",
         {2, [](const X &x) { return exact::Hypotenuse(x[0], x[1]); },
          [](const D &x) { return Hypotenuse(x[0], x[1]); },
          [](mpfr_ptr out, const Inputs &x) { mpfr_hypot(out, x[0], x[1], MPFR_RNDN); }}},
        {"EquilateralArea",
         {1, [](const X &x) { return exact::EquilateralArea(x[0]); },
          [](const D &x) { return EquilateralArea(x[0]); },
          [](mpfr_ptr out, const Inputs &x) {
              // √3·a²/4; the shift by 2 divides by 4. Example a = 2: 4·√3/4 = √3, as the textbook
              // row expects.
              Wide root3;
              mpfr_sqrt_ui(root3, 3, MPFR_RNDN);
              mpfr_sqr(out, x[0], MPFR_RNDN);
              mpfr_mul(out, out, root3, MPFR_RNDN);
              mpfr_div_2ui(out, out, 2, MPFR_RNDN);
          }}},
        {"EquilateralHeight",
         {1, [](const X &x) { return exact::EquilateralHeight(x[0]); },
          [](const D &x) { return EquilateralHeight(x[0]); },
          [](mpfr_ptr out, const Inputs &x) {
              // √3·a/2; a negative side gives a negative height, as in the row "h of -2".
              mpfr_sqrt_ui(out, 3, MPFR_RNDN);
              mpfr_mul(out, out, x[0], MPFR_RNDN);
              mpfr_div_2ui(out, out, 1, MPFR_RNDN);
          }}},
        {"TrapezoidArea",
         {3, [](const X &x) { return exact::TrapezoidArea(x[0], x[1], x[2]); },
          [](const D &x) { return TrapezoidArea(x[0], x[1], x[2]); },
          [](mpfr_ptr out, const Inputs &x) {
              // (a + b)·h/2; example 3, 7, 3 gives 10·3/2 = 15.
              mpfr_add(out, x[0], x[1], MPFR_RNDN);
              mpfr_mul(out, out, x[2], MPFR_RNDN);
              mpfr_div_2ui(out, out, 1, MPFR_RNDN);
          }}},
        {"TriangleAreaByHeight",
         {2, [](const X &x) { return exact::TriangleAreaByHeight(x[0], x[1]); },
          [](const D &x) { return TriangleAreaByHeight(x[0], x[1]); },
          [](mpfr_ptr out, const Inputs &x) {
              mpfr_mul(out, x[0], x[1], MPFR_RNDN);
              mpfr_div_2ui(out, out, 1, MPFR_RNDN);
          }}},
        {"TriangleAreaByAngle",
         {3, [](const X &x) { return exact::TriangleAreaByAngle(x[0], x[1], x[2]); },
          [](const D &x) { return TriangleAreaByAngle(x[0], x[1], x[2]); },
          [](mpfr_ptr out, const Inputs &x) {
              // ab·sin C/2 with C in degrees; example 3, 4, 30°: 12·½/2 = 3.
              sineOfDegrees(out, x[2]);
              mpfr_mul(out, out, x[0], MPFR_RNDN);
              mpfr_mul(out, out, x[1], MPFR_RNDN);
              mpfr_div_2ui(out, out, 1, MPFR_RNDN);
          }}},
        {"HalfPerimeter",
         {3, [](const X &x) { return exact::HalfPerimeter(x[0], x[1], x[2]); },
          [](const D &x) { return HalfPerimeter(x[0], x[1], x[2]); }, halfPerimeter}},
        {"HeronArea",
         {3, [](const X &x) { return exact::HeronArea(x[0], x[1], x[2]); },
          [](const D &x) { return HeronArea(x[0], x[1], x[2]); },
          [](mpfr_ptr out, const Inputs &x) {
              // p·(p − a)(p − b)(p − c), then its root. Example 3, 4, 5: p = 6 and 6·3·2·1 = 36,
              // giving 6. With −3, 4, 5: p = 3 and 3·6·(−1)·(−2) = 36, giving 6 as well.
              Wide p, factor;
              halfPerimeter(p, x);
              mpfr_set(out, p, MPFR_RNDN);
              for (int i = 0; i < 3; ++i) {
                  mpfr_sub(factor, p, x[i], MPFR_RNDN);
                  mpfr_mul(out, out, factor, MPFR_RNDN);
              }
              mpfr_sqrt(out, out, MPFR_RNDN);
          }}},
        {"InscribedTriangleArea",
         {4, [](const X &x) { return exact::InscribedTriangleArea(x[0], x[1], x[2], x[3]); },
          [](const D &x) { return InscribedTriangleArea(x[0], x[1], x[2], x[3]); },
          [](mpfr_ptr out, const Inputs &x) {
              // abc/(4R), dividing by R before the shift by 2; example 3, 4, 5, 2,5: 60/2,5/4 = 6.
              mpfr_mul(out, x[0], x[1], MPFR_RNDN);
              mpfr_mul(out, out, x[2], MPFR_RNDN);
              mpfr_div(out, out, x[3], MPFR_RNDN);
              mpfr_div_2ui(out, out, 2, MPFR_RNDN);
          }}},
        {"CircumscribedTriangleArea",
         {4, [](const X &x) { return exact::CircumscribedTriangleArea(x[0], x[1], x[2], x[3]); },
          [](const D &x) { return CircumscribedTriangleArea(x[0], x[1], x[2], x[3]); },
          [](mpfr_ptr out, const Inputs &x) {
              // p·r; example 3, 4, 5 with r = 1: p = 6, so 6.
              halfPerimeter(out, x);
              mpfr_mul(out, out, x[3], MPFR_RNDN);
          }}},
        {"CircleArea",
         {1, [](const X &x) { return exact::CircleArea(x[0]); },
          [](const D &x) { return CircleArea(x[0]); },
          [](mpfr_ptr out, const Inputs &x) {
              // πr²; example 2,5 gives 6,25π = 25π/4.
              mpfr_sqr(out, x[0], MPFR_RNDN);
              timesPi(out);
          }}},
        {"CircleLength",
         {1, [](const X &x) { return exact::CircleLength(x[0]); },
          [](const D &x) { return CircleLength(x[0]); },
          [](mpfr_ptr out, const Inputs &x) {
              // 2πr; the doubling is an exact exponent shift.
              mpfr_mul_2ui(out, x[0], 1, MPFR_RNDN);
              timesPi(out);
          }}},
        {"RingArea",
         {2, [](const X &x) { return exact::RingArea(x[0], x[1]); },
          [](const D &x) { return RingArea(x[0], x[1]); },
          [](mpfr_ptr out, const Inputs &x) {
              // π(R² − r²); negative when the second radius is the larger, e.g. 2, 3 gives −5π.
              Wide inner;
              mpfr_sqr(out, x[0], MPFR_RNDN);
              mpfr_sqr(inner, x[1], MPFR_RNDN);
              mpfr_sub(out, out, inner, MPFR_RNDN);
              timesPi(out);
          }}},
        {"ConeVolume",
         {2, [](const X &x) { return exact::ConeVolume(x[0], x[1]); },
          [](const D &x) { return ConeVolume(x[0], x[1]); },
          [](mpfr_ptr out, const Inputs &x) {
              // base·h/3 with no π; example 9, 4 gives 12.
              mpfr_mul(out, x[0], x[1], MPFR_RNDN);
              mpfr_div_ui(out, out, 3, MPFR_RNDN);
          }}},
        {"RightConeVolume",
         {2, [](const X &x) { return exact::RightConeVolume(x[0], x[1]); },
          [](const D &x) { return RightConeVolume(x[0], x[1]); },
          [](mpfr_ptr out, const Inputs &x) {
              // πr²h/3; example 3, 4: 9·4/3 = 12, so 12π.
              mpfr_sqr(out, x[0], MPFR_RNDN);
              mpfr_mul(out, out, x[1], MPFR_RNDN);
              mpfr_div_ui(out, out, 3, MPFR_RNDN);
              timesPi(out);
          }}},
        {"RightConeLateralArea",
         {2, [](const X &x) { return exact::RightConeLateralArea(x[0], x[1]); },
          [](const D &x) { return RightConeLateralArea(x[0], x[1]); },
          [](mpfr_ptr out, const Inputs &x) {
              // πr·l with the slant l = hypot(r, h); example 3, 4: l = 5, so 15π.
              mpfr_hypot(out, x[0], x[1], MPFR_RNDN);
              mpfr_mul(out, out, x[0], MPFR_RNDN);
              timesPi(out);
          }}},
        {"TruncatedConeVolume",
         {3, [](const X &x) { return exact::TruncatedConeVolume(x[0], x[1], x[2]); },
          [](const D &x) { return TruncatedConeVolume(x[0], x[1], x[2]); },
          [](mpfr_ptr out, const Inputs &x) {
              // πh(R² + Rr + r²)/3; example 1, 2, 3: (1 + 2 + 4)·3/3 = 7, so 7π.
              Wide term;
              mpfr_sqr(out, x[0], MPFR_RNDN);
              mpfr_mul(term, x[0], x[1], MPFR_RNDN);
              mpfr_add(out, out, term, MPFR_RNDN);
              mpfr_sqr(term, x[1], MPFR_RNDN);
              mpfr_add(out, out, term, MPFR_RNDN);
              mpfr_mul(out, out, x[2], MPFR_RNDN);
              mpfr_div_ui(out, out, 3, MPFR_RNDN);
              timesPi(out);
          }}},
        {"TruncatedConeLateralArea",
         {3, [](const X &x) { return exact::TruncatedConeLateralArea(x[0], x[1], x[2]); },
          [](const D &x) { return TruncatedConeLateralArea(x[0], x[1], x[2]); },
          [](mpfr_ptr out, const Inputs &x) {
              // π·l·(R + r) with the slant first; example 5, 2, 1: 5·3 = 15, so 15π.
              mpfr_add(out, x[1], x[2], MPFR_RNDN);
              mpfr_mul(out, out, x[0], MPFR_RNDN);
              timesPi(out);
          }}},
    };
    return table;
}

// Reads each text with the comma as separator; a text that cannot be read stays in its slot as an
// empty Exact, so the twin sees it.
std::vector<exact::Exact> readExactly(const QStringList &typed)
{
    std::vector<exact::Exact> inputs;
    for (const QString &text : typed)
        inputs.push_back(exact::read(text, u','));
    return inputs;
}

// at() throws for a name missing from the table, so a misspelt data row fails at once.
QString exactText(const QString &formula, const QStringList &typed)
{
    return exact::text(formulas().at(formula).exactTwin(readExactly(typed)));
}

// Past the cube root of what is left, that rest has at most two prime
// factors: it is free of squares unless it is a square.
bool isSquareFree(unsigned long long n)
{
    // Trial division stops at the cube root of what is left. p² dividing n proves a square factor;
    // otherwise one factor p is removed. Example 30: p = 2 leaves 15, and 3³ > 15 ends the loop;
    // 15 is no square, so true. Example 18: p = 2 leaves 9, the loop ends and 9 = 3², so false.
    for (unsigned long long p = 2; p * p * p <= n; ++p) {
        if (n % (p * p) == 0)
            return false;
        if (n % p == 0)
            n /= p;
    }
    // Testing both root and root + 1 covers a square root that the long double rounded down by
    // one.
    const auto root = static_cast<unsigned long long>(std::sqrt(static_cast<long double>(n)));
    return n == 1 || (root * root != n && (root + 1) * (root + 1) != n);
}

// Whether the sine at a whole number of degrees needs no nested root.
bool sineHasForm(int degrees)
{
    // Reduces any angle, negative ones included, into [0, 180), since sin(x + 180°) = −sin x.
    // Example −30: −30 % 180 = −30, +180 gives 150, and 150 is a multiple of 15, so true.
    const int rest = ((degrees % 180) + 180) % 180;
    return rest % 15 == 0 || rest == 18 || rest == 54 || rest == 126 || rest == 162;
}

// The value of a textbook form, read from its text alone. Returns what breaks
// the rules of writing, or an empty text for a well-written form.
QString evaluateForm(const QString &form, mpfr_ptr value)
{
    // Captures: 1 a leading "−", 2 a sum in parentheses, 3 a π after them, 4 a bare sum with no
    // parentheses or slash, 5 a denominator with no leading zero.
    static const QRegularExpression shape(
        QStringLiteral(R"(^(−)?(?:\(([^()]+)\)(π)?|([^()/]+))(?:/([1-9][0-9]*))?$)"));
    // Captures: 1 a multiple with no leading zero, 2 π, 3 a radicand. Every part is optional, so
    // an empty piece matches and has to be refused separately.
    static const QRegularExpression termShape(QStringLiteral(R"(^([1-9][0-9]*)?(π)?(?:√([1-9][0-9]*))?$)"));
    // Forms longer than 60 characters, or empty, are refused, since no form of that length is
    // meant to be shown.
    if (form.isEmpty() || form.size() > 60)
        return QStringLiteral("length %1").arg(form.size());
    // "0" is the only way to write zero; the term pattern itself never matches a 0.
    if (form == u'0') {
        mpfr_set_ui(value, 0, MPFR_RNDN);
        return {};
    }
    const auto match = shape.match(form);
    if (!match.hasMatch())
        return QStringLiteral("not a form");
    const bool minusInFront = match.capturedLength(1) > 0;
    const bool parenthesized = match.capturedLength(2) > 0;
    const bool piAfterParentheses = match.capturedLength(3) > 0;
    const QStringList pieces = (parenthesized ? match.captured(2) : match.captured(4)).split(u' ');
    // With no "/" the denominator is 1.
    const mpz_class denominator(match.capturedLength(5) > 0 ? match.captured(5).toStdString() : "1");
    // A written "/1" is refused even though its value is right.
    if (denominator == 1 && match.capturedLength(5) > 0)
        return QStringLiteral("denominator 1");
    // Splitting on blanks must alternate term, operator, term, so the count is odd. "2 + √3" gives
    // 3 pieces; "2+√3" gives 1 piece and then fails as a term.
    if (pieces.size() % 2 == 0)
        return QStringLiteral("blanks");

    // One summand: a signed whole multiple, a radicand of 1 when no root is written, and whether
    // it carries π.
    struct Term
    {
        mpz_class multiple;
        mpz_class radicand;
        bool pi;
    };
    std::vector<Term> terms;
    for (qsizetype i = 0; i < pieces.size(); i += 2) {
        const auto termMatch = termShape.match(pieces[i]);
        if (pieces[i].isEmpty() || !termMatch.hasMatch())
            return QStringLiteral("term ") + pieces[i];
        // The first term takes the minus written in front; each later term takes the sign of the
        // operator piece just before it.
        const bool negative = i == 0 ? minusInFront : pieces[i - 1] == QStringLiteral("−");
        // Any operator other than "+" or the minus sign "−", such as a hyphen, is refused.
        if (i > 0 && !negative && pieces[i - 1] != u'+')
            return QStringLiteral("operator ") + pieces[i - 1];
        Term term {mpz_class(termMatch.capturedLength(1) > 0 ? termMatch.captured(1).toStdString() : "1"),
                   mpz_class(termMatch.capturedLength(3) > 0 ? termMatch.captured(3).toStdString() : "1"),
                   termMatch.capturedLength(2) > 0};
        // A written 1 before π or a root is refused ("1√2"), while a bare "1" is kept.
        if (termMatch.captured(1) == u'1' && (term.pi || term.radicand != 1))
            return QStringLiteral("a written 1");
        // A written radicand must be above 1 and free of squares, so "√12" is refused because 4
        // divides it.
        if (termMatch.capturedLength(3) > 0 && (term.radicand == 1 || !isSquareFree(term.radicand.get_ui())))
            return QStringLiteral("radicand ") + termMatch.captured(3);
        // A minus before parentheses negates the whole value at the end, not the first term. "−(1
        // + √3)/2" keeps +1 and +√3 here.
        if (negative && !(parenthesized && i == 0 && minusInFront))
            term.multiple = -term.multiple;
        terms.push_back(term);
    }
    const bool single = terms.size() == 1;
    // A single term is never in parentheses. A sum is in parentheses exactly when a denominator or
    // π follows it. "(2 + √3)" and "(√3)/2" are refused, and so is "1 + √3/2", whose bare sum has
    // a denominator.
    if (single ? parenthesized : parenthesized != (denominator != 1 || piAfterParentheses))
        return QStringLiteral("parentheses");
    // Within a sum π may only stand after the parentheses.
    if (!single && std::any_of(terms.begin(), terms.end(), [](const Term &t) { return t.pi; }))
        return QStringLiteral("pi inside a sum");
    // Positive terms first, each group by ascending radicand, no radicand twice.
    for (std::size_t i = 1; i < terms.size(); ++i) {
        // A negative term may not come before a positive one, and within one sign the radicands
        // must strictly rise, which also forbids a radicand twice. "(√17 + 3)/4" fails because its
        // radicands run 17, then 1.
        const bool signsInOrder = terms[i - 1].multiple > 0 || terms[i].multiple < 0;
        const bool sameSign = (terms[i - 1].multiple > 0) == (terms[i].multiple > 0);
        if (!signsInOrder || (sameSign && terms[i - 1].radicand >= terms[i].radicand))
            return QStringLiteral("order of terms");
    }
    // A sum in parentheses that starts negative is refused. "(−1 + √3)/2" fails here or on order,
    // and "(−1 − √3)/2" must be written "−(1 + √3)/2".
    if (!single && parenthesized && terms.front().multiple < 0)
        return QStringLiteral("a minus inside the parentheses that belongs before them");
    // The leading minus may stand before parentheses only when every term inside is positive, so
    // "−(√6 − √2)/4" is refused.
    if (!single && parenthesized && minusInFront
        && std::any_of(terms.begin(), terms.end(), [](const Term &t) { return t.multiple < 0; }))
        return QStringLiteral("a minus before a sum with a minus");
    // The gcd of the denominator and every multiple must be 1. "6/4" fails with gcd 2, and so does
    // "(2 + 2√3)/4".
    mpz_class common = denominator;
    for (const Term &term : terms)
        mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), term.multiple.get_mpz_t());
    if (common != 1)
        return QStringLiteral("fraction not reduced");

    // The value is the sum of multiple·√radicand, times π if any π was written, divided by the
    // denominator, and negated for a minus before parentheses.
    mpfr_set_ui(value, 0, MPFR_RNDN);
    Wide termValue;
    bool anyPi = piAfterParentheses;
    for (const Term &term : terms) {
        mpfr_sqrt_ui(termValue, term.radicand.get_ui(), MPFR_RNDN);
        mpfr_mul_z(termValue, termValue, term.multiple.get_mpz_t(), MPFR_RNDN);
        mpfr_add(value, value, termValue, MPFR_RNDN);
        anyPi = anyPi || term.pi;
    }
    if (anyPi)
        timesPi(value);
    mpfr_div_z(value, value, denominator.get_mpz_t(), MPFR_RNDN);
    if (parenthesized && minusInFront)
        mpfr_neg(value, value, MPFR_RNDN);
    return {};
}

// The value of a number from its terms.
void evaluateNumber(const exact::Number &number, mpfr_ptr value)
{
    // Computes the value from the number's own terms, each rational times the root of its
    // radicand, without its text. The random test can thus compare the exact value, its text and
    // the MPFR value separately.
    mpfr_set_ui(value, 0, MPFR_RNDN);
    Wide term, coefficient;
    for (const auto &[rational, radicand] : number.terms()) {
        mpfr_sqrt_ui(term, radicand.get_ui(), MPFR_RNDN);
        mpfr_set_q(coefficient, rational.get_mpq_t(), MPFR_RNDN);
        mpfr_mul(term, term, coefficient, MPFR_RNDN);
        mpfr_add(value, value, term, MPFR_RNDN);
    }
    if (number.timesPi())
        timesPi(value);
}

// Whether a form's value is the formula's, up to far below any digit shown.
bool sameValue(mpfr_srcptr form, mpfr_srcptr formula, mpfr_srcptr scale)
{
    // Agreement means |form − formula| ≤ scale·2⁻⁷⁰⁰, far below the 1024-bit working precision.
    // With scale 4 the bound is 2⁻⁶⁹⁸.
    Wide difference, tolerance;
    mpfr_sub(difference, form, formula, MPFR_RNDN);
    mpfr_abs(difference, difference, MPFR_RNDN);
    mpfr_mul_2si(tolerance, scale, -700, MPFR_RNDN);
    return mpfr_lessequal_p(difference, tolerance);
}

// Typed numbers of a school exercise.
class SchoolNumbers
{
public:
    // A whole number from 1 to 100 or one with one or two decimals up to 100;
    // with dyadic, the decimals are those a double holds exactly (halves and
    // quarters).
    QString length(bool dyadic)
    {
        // kind 0 gives a whole number from 1 to 100. With dyadic, kind 1 or 2 gives a quarter from
        // 0,25 to 100. Otherwise kind 1 gives tenths from 0,1 and kind 2 hundredths from 0,01,
        // both up to 100.
        const int kind = pick(0, 2);
        if (kind == 0)
            return QString::number(pick(1, 100));
        if (dyadic)
            return formatResult(pick(1, 400) / 4.0, u',');
        const int scale = kind == 1 ? 10 : 100;
        return formatResult(double(pick(1, 100 * scale)) / scale, u',');
    }

    QString signedNumber(bool dyadic)
    {
        const QString text = length(dyadic);
        // Half the draws get a leading hyphen, the sign as typed into a box.
        return pick(0, 1) == 0 ? text : u'-' + text;
    }

    // Inclusive at both ends, as std::uniform_int_distribution is.
    int pick(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(m_engine); }

private:
    // The fixed seed makes every run draw the same exercises with a given standard library. The
    // distributions' outputs are not fixed across libraries, though the engine's are.
    std::mt19937 m_engine {20261217};
};

// Whether every typed number is a double exactly, so that the page's decimal
// is the rounded value of the same numbers.
bool allDyadic(const std::vector<exact::Exact> &inputs)
{
    // A rational is a double exactly, within range, only when its reduced denominator is a power
    // of two, which has exactly one set bit.
    return std::all_of(inputs.begin(), inputs.end(), [](const exact::Exact &x) {
        const mpz_class denominator = x->rational().get_den();
        return mpz_popcount(denominator.get_mpz_t()) == 1;
    });
}

} // namespace

// Registers TrigFunction so that it can be a column of test data.
Q_DECLARE_METATYPE(numerilo::TrigFunction)

// The exact twins: textbook cases per page, the rules of writing, agreement
// with the formulas at high precision and with the decimals the pages show,
// and the bounds.
class ExactNumbersTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { widenExponentRange(); }

    void readsTypedNumbersExactly_data();
    void readsTypedNumbersExactly();
    void writesLatexFromTheValue_data();
    void writesLatexFromTheValue();
    void writesTextbookForms_data();
    void writesTextbookForms();
    void trigonometricValues_data();
    void trigonometricValues();
    void trigonometricValuesAgreeWithTheDecimals();
    void schoolInputsAgreeWithTheFormulas_data();
    void schoolInputsAgreeWithTheFormulas();
    void formsRespectTheWritingRules_data();
    void formsRespectTheWritingRules();
    void writesSumsTimesPi_data();
    void writesSumsTimesPi();
    void longFormsAreNotShown();
    void noneInGivesNoneOut();
};

void ExactNumbersTest::readsTypedNumbersExactly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("form");

    // Typed numbers use the hyphen and the comma; forms use the minus sign "−" and write a reduced
    // fraction.
    QTest::newRow("2,5") << "2,5" << "5/2";
    QTest::newRow("0,1") << "0,1" << "1/10";
    QTest::newRow("-3E-2") << "-3E-2" << "−3/100";
    QTest::newRow("1,50") << "1,50" << "3/2";
    QTest::newRow("spaces and a plus") << "  +7 " << "7";
    QTest::newRow("comma alone is 0") << "," << "0";
    QTest::newRow("-0") << "-0" << "0";
    QTest::newRow("exponent with zeros") << "25e0000000000000000000001" << "250";
    QTest::newRow("1,25E2") << "1,25E2" << "125";
    QTest::newRow("0,0005e4") << "0,0005e4" << "5";
    QTest::newRow("an empty exponent") << "3E" << "3";
    QTest::newRow("a signed exponent") << "5E+2" << "500";
    // 1E39 has 40 digits and is read, while 1E40 has 41 and is not; the same bound holds for a
    // denominator.
    QTest::newRow("40 digits") << "1E39" << "1" + QString(39, u'0');
    QTest::newRow("a denominator of 40 digits") << "1E-39" << "1/1" + QString(39, u'0');
    QTest::newRow("41 digits: none") << "1E40" << "";
    QTest::newRow("a denominator of 41 digits: none") << "1E-40" << "";
    // 0, then 60 zeros and 1 is 10⁻⁶¹, and E62 scales it to 10. The long run of digits cancels
    // without passing the bound.
    QTest::newRow("many digits cancel") << "0," + QString(60, u'0') + "1E62" << "10";
    QTest::newRow("1E-4000: none, not the 0 a double holds") << "1E-4000" << "";
    QTest::newRow("empty: none") << "" << "";
    QTest::newRow("a full stop: none") << "2.5" << "";
    QTest::newRow("letters: none") << "2a" << "";
    QTest::newRow("past the extended range: none") << "1E5000" << "";
    // As long as a box holds: the bound is reached before anything is formed.
    constexpr int kBoxLength = 32767;
    QString digits;
    // Fixed seed, so the random digits are the same on every run.
    QRandomGenerator random(2026);
    for (int i = 2; i < kBoxLength; ++i)
        digits += QChar(u'0' + random.bounded(10));
    QTest::newRow("0, and a box of random digits: none") << "0," + digits << "";
    QTest::newRow("a box of random digits: none") << "1" + digits << "";
    QTest::newRow("a box of zeros after 0,: 0") << "0," + QString(kBoxLength - 2, u'0') << "0";
    QTest::newRow("a box of zeros before 1: 1") << QString(kBoxLength - 1, u'0') + "1" << "1";
    QTest::newRow("a box of zeros after 1: none") << "1" + QString(kBoxLength - 1, u'0') << "";
    QTest::newRow("a box of zeros before a last 1 after the comma: none")
        << "0," + QString(kBoxLength - 3, u'0') + "1" << "";
    QTest::newRow("a box of zeros and an exponent: none")
        << "0," + QString(kBoxLength - 8, u'0') + "1E500" << "";
    // 0, then 497 zeros and 1 is 10⁻⁴⁹⁸; E500 gives 10², so the zeros cost nothing.
    QTest::newRow("zeros an exponent scales back") << "0," + QString(497, u'0') + "1E500" << "100";
}

void ExactNumbersTest::readsTypedNumbersExactly()
{
    QFETCH(QString, typed);
    QFETCH(QString, form);
    // An unreadable or out-of-bounds text gives an empty Exact, whose text is empty, matching the
    // rows' "".
    QCOMPARE(exact::text(exact::read(typed, u',')), form);
}

void ExactNumbersTest::writesLatexFromTheValue_data()
{
    // The value built is (rational + rootTwo·√2 + rootThree·√3)/denominator, times π when timesPi
    // is set.
    QTest::addColumn<int>("rational"); // over the denominator, with each root
    QTest::addColumn<int>("rootTwo");
    QTest::addColumn<int>("rootThree");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<bool>("timesPi");
    QTest::addColumn<QString>("latex");

    QTest::newRow("0") << 0 << 0 << 0 << 1 << false << "0";
    QTest::newRow("−8") << -8 << 0 << 0 << 1 << false << "-8";
    QTest::newRow("4/25") << 4 << 0 << 0 << 25 << false << "\\frac{4}{25}";
    QTest::newRow("−3/2") << -3 << 0 << 0 << 2 << false << "-\\frac{3}{2}";
    QTest::newRow("2√3") << 0 << 0 << 2 << 1 << false << "2\\sqrt{3}";
    QTest::newRow("−√3/2") << 0 << 0 << -1 << 2 << false << "-\\frac{\\sqrt{3}}{2}";
    QTest::newRow("2 + √3") << 2 << 0 << 1 << 1 << false << "2 + \\sqrt{3}";
    QTest::newRow("−2 − √3") << -2 << 0 << -1 << 1 << false << "-2 - \\sqrt{3}";
    QTest::newRow("(3 − √2)/4") << 3 << -1 << 0 << 4 << false << "\\frac{3 - \\sqrt{2}}{4}";
    QTest::newRow("−(√2 + √3)/4") << 0 << -1 << -1 << 4 << false
                                  << "-\\frac{\\sqrt{2} + \\sqrt{3}}{4}";
    QTest::newRow("25π/4") << 25 << 0 << 0 << 4 << true << "\\frac{25\\pi}{4}";
    QTest::newRow("π/2") << 1 << 0 << 0 << 2 << true << "\\frac{\\pi}{2}";
    QTest::newRow("5π") << 5 << 0 << 0 << 1 << true << "5\\pi";
    QTest::newRow("15π√3/2") << 0 << 0 << 15 << 2 << true << "\\frac{15\\pi \\sqrt{3}}{2}";
    QTest::newRow("(3 + √2)π/2") << 3 << 1 << 0 << 2 << true
                                 << "\\frac{(3 + \\sqrt{2})\\pi}{2}";
    QTest::newRow("−(√2 + √3)π") << 0 << -1 << -1 << 1 << true
                                 << "-(\\sqrt{2} + \\sqrt{3})\\pi";
}

// The LaTeX comes from the value, as its textbook form does.
void ExactNumbersTest::writesLatexFromTheValue()
{
    QFETCH(int, rational);
    QFETCH(int, rootTwo);
    QFETCH(int, rootThree);
    QFETCH(int, denominator);
    QFETCH(bool, timesPi);
    QFETCH(QString, latex);
    using exact::whole;
    // The value is built by exact arithmetic, so the LaTeX has to be derived from the value
    // itself.
    exact::Exact value = (whole(rational) + whole(rootTwo) * exact::squareRoot(whole(2))
                          + whole(rootThree) * exact::squareRoot(whole(3)))
        / whole(denominator);
    if (timesPi)
        value = value * exact::pi();
    QCOMPARE(exact::latex(value), latex);
}

void ExactNumbersTest::writesTextbookForms_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("form");

    // Quadratic equation.
    QTest::newRow("D = 17") << "D" << QStringList {"2", "-3", "-1"} << "17";
    QTest::newRow("x1 = (3 + √17)/4") << "x1" << QStringList {"2", "-3", "-1"} << "(3 + √17)/4";
    QTest::newRow("x2 = (3 − √17)/4") << "x2" << QStringList {"2", "-3", "-1"} << "(3 − √17)/4";
    QTest::newRow("√D = √17") << "√D" << QStringList {"2", "-3", "-1"} << "√17";
    QTest::newRow("0,1 0,6 0,9: D = 0") << "D" << QStringList {"0,1", "0,6", "0,9"} << "0";
    QTest::newRow("0,1 0,6 0,9: x1 = −3") << "x1" << QStringList {"0,1", "0,6", "0,9"} << "−3";
    QTest::newRow("x1 of 1, -3, 2") << "x1" << QStringList {"1", "-3", "2"} << "2";
    // a = 2, b = 2, c = −1: D = 12 and √12 = 2√3. x1 = (−2 + 2√3)/4 reduces to (√3 − 1)/2,
    // positive term first.
    QTest::newRow("√12 is 2√3, the fraction reduced")
        << "x1" << QStringList {"2", "2", "-1"} << "(√3 − 1)/2";
    QTest::newRow("x2 all negative") << "x2" << QStringList {"2", "2", "-1"} << "−(1 + √3)/2";
    QTest::newRow("x1 without denominator") << "x1" << QStringList {"1", "-4", "1"} << "2 + √3";
    QTest::newRow("x2 without denominator, all negative")
        << "x2" << QStringList {"1", "4", "1"} << "−2 − √3";
    QTest::newRow("D < 0 shown as it is") << "D" << QStringList {"1", "1", "1"} << "−3";
    QTest::newRow("D < 0: no roots") << "x1" << QStringList {"1", "1", "1"} << "";
    QTest::newRow("a = 0: no roots") << "x1" << QStringList {"0", "-2", "1"} << "";
    QTest::newRow("a = 0: no √D either") << "√D" << QStringList {"0", "-2", "1"} << "";
    QTest::newRow("decimal coefficients")
        << "x1" << QStringList {"0,5", "1,5", "-0,25"} << "(√11 − 3)/2";

    // Power.
    QTest::newRow("2^10") << "A^n" << QStringList {"2", "10"} << "1024";
    // A negative exponent gives the reciprocal; 0,2^−3 = 5³ = 125 further down.
    QTest::newRow("2^-1") << "A^n" << QStringList {"2", "-1"} << "1/2";
    QTest::newRow("-2^3") << "A^n" << QStringList {"-2", "3"} << "−8";
    QTest::newRow("0,2^-3") << "A^n" << QStringList {"0,2", "-3"} << "125";
    QTest::newRow("1,5^3") << "A^n" << QStringList {"1,5", "3"} << "27/8";
    QTest::newRow("0^0") << "A^n" << QStringList {"0", "0"} << "1";
    QTest::newRow("0^5") << "A^n" << QStringList {"0", "5"} << "0";
    QTest::newRow("0^-1: none") << "A^n" << QStringList {"0", "-1"} << "";
    QTest::newRow("2^0,5 = √2") << "A^n" << QStringList {"2", "0,5"} << "√2";
    QTest::newRow("3^1,5 = 3√3") << "A^n" << QStringList {"3", "1,5"} << "3√3";
    // 2^−0,5 = 1/√2, written √2/2 so that no root stays in a denominator.
    QTest::newRow("2^-0,5: no root in a denominator") << "A^n" << QStringList {"2", "-0,5"} << "√2/2";
    // 27^−1,5 = 1/(27·3√3) = 1/(81√3) = √3/243.
    QTest::newRow("27^-1,5") << "A^n" << QStringList {"27", "-1,5"} << "√3/243";
    QTest::newRow("2,25^0,5") << "A^n" << QStringList {"2,25", "0,5"} << "3/2";
    QTest::newRow("0,5^0,5") << "A^n" << QStringList {"0,5", "0,5"} << "√2/2";
    QTest::newRow("16^0,25 = 2") << "A^n" << QStringList {"16", "0,25"} << "2";
    // 8^0,125 = 2^(3/8) needs an eighth root, which no square-root form holds.
    QTest::newRow("8^0,125 = 2^(3/8): none") << "A^n" << QStringList {"8", "0,125"} << "";
    QTest::newRow("4^0,75 = 2√2") << "A^n" << QStringList {"4", "0,75"} << "2√2";
    // (2¹⁰⁰)^0,005 = 2^0,5 = √2: a large base with a small exponent still gives a form.
    QTest::newRow("2^100 ^ 0,005 = √2")
        << "A^n" << QStringList {"1267650600228229401496703205376", "0,005"} << "√2";
    QTest::newRow("2^128 ^ 0,00390625 = √2")
        << "A^n" << QStringList {"340282366920938463463374607431768211456", "0,00390625"} << "√2";
    QTest::newRow("2^0,1: none") << "A^n" << QStringList {"2", "0,1"} << "";
    QTest::newRow("-8^0,5: none") << "A^n" << QStringList {"-8", "0,5"} << "";
    // An exponent of 2147483647 on −1 gives −1 without forming a large power.
    QTest::newRow("-1^2147483647") << "A^n" << QStringList {"-1", "2147483647"} << "−1";
    QTest::newRow("1^1E30") << "A^n" << QStringList {"1", "1E30"} << "1";

    // Triangle.
    QTest::newRow("S = 6") << "RightTriangleArea" << QStringList {"3", "4"} << "6";
    QTest::newRow("S = 15/2") << "RightTriangleArea" << QStringList {"3", "5"} << "15/2";
    QTest::newRow("c = 5") << "Hypotenuse" << QStringList {"3", "4"} << "5";
    QTest::newRow("c = 5√2") << "Hypotenuse" << QStringList {"5", "5"} << "5√2";
    QTest::newRow("c = √13/10") << "Hypotenuse" << QStringList {"0,2", "0,3"} << "√13/10";
    QTest::newRow("S = 9√3/4") << "EquilateralArea" << QStringList {"3"} << "9√3/4";
    QTest::newRow("S = √3") << "EquilateralArea" << QStringList {"2"} << "√3";
    QTest::newRow("h = 3√3/2") << "EquilateralHeight" << QStringList {"3"} << "3√3/2";
    QTest::newRow("h of -2") << "EquilateralHeight" << QStringList {"-2"} << "−√3";

    // Trapezoid.
    QTest::newRow("S = 15") << "TrapezoidArea" << QStringList {"3", "7", "3"} << "15";
    QTest::newRow("S = 33/8") << "TrapezoidArea" << QStringList {"2,5", "3", "1,5"} << "33/8";

    // Triangle and circle.
    QTest::newRow("S1 = 21/2") << "TriangleAreaByHeight" << QStringList {"7", "3"} << "21/2";
    QTest::newRow("S2 at 30°") << "TriangleAreaByAngle" << QStringList {"3", "4", "30"} << "3";
    QTest::newRow("S2 at 45°") << "TriangleAreaByAngle" << QStringList {"2", "2", "45"} << "√2";
    QTest::newRow("S2 at 60°") << "TriangleAreaByAngle" << QStringList {"3", "3", "60"} << "9√3/4";
    QTest::newRow("S2 at 15°") << "TriangleAreaByAngle" << QStringList {"2", "4", "15"} << "√6 − √2";
    QTest::newRow("S2 at 18°") << "TriangleAreaByAngle" << QStringList {"4", "4", "18"}
                               << "2√5 − 2";
    QTest::newRow("S2 at 180°") << "TriangleAreaByAngle" << QStringList {"3", "4", "180"} << "0";
    // 360000000000000000030 is 30 more than a multiple of 360, so sin C = ½ and ½·3·4·½ = 3.
    QTest::newRow("S2 at 360000000000000000030°")
        << "TriangleAreaByAngle" << QStringList {"3", "4", "360000000000000000030"} << "3";
    QTest::newRow("S2 at 1E21° = 280°: none")
        << "TriangleAreaByAngle" << QStringList {"3", "4", "1E21"} << "";
    QTest::newRow("S2 at 36°: none") << "TriangleAreaByAngle" << QStringList {"3", "4", "36"} << "";
    QTest::newRow("S2 at 30,5°: none") << "TriangleAreaByAngle" << QStringList {"3", "4", "30,5"}
                                       << "";
    QTest::newRow("S3 = 3√15/4") << "HeronArea" << QStringList {"2", "3", "4"} << "3√15/4";
    QTest::newRow("S3 = 6") << "HeronArea" << QStringList {"3", "4", "5"} << "6";
    QTest::newRow("S3 of a flat triangle") << "HeronArea" << QStringList {"1", "2", "3"} << "0";
    QTest::newRow("S3 of no triangle: none") << "HeronArea" << QStringList {"1", "2", "5"} << "";
    // With −3, 4, 5: p = 3 and 3·6·(−1)·(−2) = 36, so the area is 6, the same as for 3, 4, 5.
    QTest::newRow("S3 of a negative side") << "HeronArea" << QStringList {"-3", "4", "5"} << "6";
    QTest::newRow("p = 13/2") << "HalfPerimeter" << QStringList {"3", "4", "6"} << "13/2";
    QTest::newRow("S of the inscribed triangle")
        << "InscribedTriangleArea" << QStringList {"3", "4", "5", "2,5"} << "6";
    QTest::newRow("S of the inscribed triangle, R = 0: none")
        << "InscribedTriangleArea" << QStringList {"3", "4", "5", "0"} << "";
    QTest::newRow("S of the circumscribed triangle")
        << "CircumscribedTriangleArea" << QStringList {"3", "4", "5", "1"} << "6";

    // Circle and ring.
    QTest::newRow("S = 25π/4") << "CircleArea" << QStringList {"2,5"} << "25π/4";
    QTest::newRow("S = π") << "CircleArea" << QStringList {"1"} << "π";
    QTest::newRow("S = π/100") << "CircleArea" << QStringList {"0,1"} << "π/100";
    QTest::newRow("L = 5π") << "CircleLength" << QStringList {"2,5"} << "5π";
    QTest::newRow("L = −2π") << "CircleLength" << QStringList {"-1"} << "−2π";
    QTest::newRow("S of the ring = 5π") << "RingArea" << QStringList {"3", "2"} << "5π";
    QTest::newRow("S of the ring = −5π") << "RingArea" << QStringList {"2", "3"} << "−5π";
    QTest::newRow("S of the ring = 0") << "RingArea" << QStringList {"2", "-2"} << "0";

    // Cone.
    QTest::newRow("V = 12") << "ConeVolume" << QStringList {"9", "4"} << "12";
    QTest::newRow("V = 12π") << "RightConeVolume" << QStringList {"3", "4"} << "12π";
    QTest::newRow("S = 15π") << "RightConeLateralArea" << QStringList {"3", "4"} << "15π";
    QTest::newRow("S = 9π√5") << "RightConeLateralArea" << QStringList {"3", "6"} << "9π√5";
    QTest::newRow("S = 25π√5/4") << "RightConeLateralArea" << QStringList {"2,5", "5"}
                                 << "25π√5/4";
    QTest::newRow("S = π√2/4") << "RightConeLateralArea" << QStringList {"0,5", "0,5"} << "π√2/4";
    QTest::newRow("V = 7π") << "TruncatedConeVolume" << QStringList {"1", "2", "3"} << "7π";
    QTest::newRow("S = 15π") << "TruncatedConeLateralArea" << QStringList {"5", "2", "1"} << "15π";

    // Bounds: none, and decided before any large power is formed.
    QTest::newRow("2^133: 41 digits") << "A^n" << QStringList {"2", "133"} << "";
    QTest::newRow("2^132: 40 digits")
        << "A^n" << QStringList {"2", "132"} << "5444517870735015415413993718908291383296";
    QTest::newRow("10^2147483647") << "A^n" << QStringList {"10", "2147483647"} << "";
    QTest::newRow("0,5^-2147483647") << "A^n" << QStringList {"0,5", "-2147483647"} << "";
    QTest::newRow("1,0000001^1E30") << "A^n" << QStringList {"1,0000001", "1E30"} << "";
    QTest::newRow("2^(1/2^40)") << "A^n" << QStringList {"2", "9,094947017729282379150390625E-13"}
                                << "";
    QTest::newRow("D past 40 digits") << "D" << QStringList {"1", "1E30", "1"} << "";
    QTest::newRow("a radicand past 10^12") << "Hypotenuse" << QStringList {"1E7", "1"} << "";
    QTest::newRow("large square factors taken out")
        << "Hypotenuse" << QStringList {"100160063", "100160063"} << "100160063√2";
    // 10007^2 * 10009 * 10037: the square is not found, so no form rather
    // than a wrong one.
    QTest::newRow("a large rest not known to be free of squares")
        << "√D" << QStringList {"1", "0", "-2515025667294079,25"} << "";
    QTest::newRow("a form past 60 characters")
        << "CircleArea" << QStringList {"0,1234567890123456789"} << "";
}

void ExactNumbersTest::writesTextbookForms()
{
    QFETCH(QString, formula);
    QFETCH(QStringList, typed);
    QFETCH(QString, form);
    // The form is the exact twin's text on the typed inputs; "" in a row means no form.
    QCOMPARE(exactText(formula, typed), form);
}

void ExactNumbersTest::trigonometricValues_data()
{
    // A column of the registered TrigFunction type, with the angle in whole degrees.
    QTest::addColumn<TrigFunction>("function");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<QString>("form");

    const auto sin = TrigFunction::Sine;
    const auto cos = TrigFunction::Cosine;
    const auto tg = TrigFunction::Tangent;
    const auto ctg = TrigFunction::Cotangent;
    // sin 15° and sin 75° carry two roots, written as reduced sums over 4.
    QTest::newRow("sin 15°") << sin << 15 << "(√6 − √2)/4";
    QTest::newRow("sin 18°") << sin << 18 << "(√5 − 1)/4";
    QTest::newRow("sin 30°") << sin << 30 << "1/2";
    QTest::newRow("sin 45°") << sin << 45 << "√2/2";
    QTest::newRow("sin 75°") << sin << 75 << "(√2 + √6)/4";
    QTest::newRow("sin 240°") << sin << 240 << "−√3/2";
    QTest::newRow("sin -30°") << sin << -30 << "−1/2";
    QTest::newRow("sin 390°") << sin << 390 << "1/2";
    // sin 36° needs a nested root, so it has no form even though sin 18° has one.
    QTest::newRow("sin 36°: nested root, none") << sin << 36 << "";
    QTest::newRow("cos 36°") << cos << 36 << "(1 + √5)/4";
    QTest::newRow("cos 72°") << cos << 72 << "(√5 − 1)/4";
    QTest::newRow("cos 165°") << cos << 165 << "−(√2 + √6)/4";
    QTest::newRow("cos 90°") << cos << 90 << "0";
    // −2147483640 is congruent to 240 modulo 360, so the value is cos 240° = −1/2.
    QTest::newRow("cos -2147483640° = cos 240°") << cos << -2147483640 << "−1/2";
    QTest::newRow("tg 75°") << tg << 75 << "2 + √3";
    QTest::newRow("tg 105°") << tg << 105 << "−2 − √3";
    QTest::newRow("tg 15°") << tg << 15 << "2 − √3";
    QTest::newRow("tg 30°") << tg << 30 << "√3/3";
    // A pole gives no form rather than a value.
    QTest::newRow("tg 90°: pole, none") << tg << 90 << "";
    QTest::newRow("tg 18°: nested root, none") << tg << 18 << "";
    QTest::newRow("ctg 30°") << ctg << 30 << "√3";
    QTest::newRow("ctg 45°") << ctg << 45 << "1";
    QTest::newRow("ctg 90°") << ctg << 90 << "0";
    QTest::newRow("ctg 135°") << ctg << 135 << "−1";
    QTest::newRow("ctg 0°: pole, none") << ctg << 0 << "";
    QTest::newRow("ctg -180°: pole, none") << ctg << -180 << "";
    QTest::newRow("sin 1°: none") << sin << 1 << "";
}

void ExactNumbersTest::trigonometricValues()
{
    QFETCH(TrigFunction, function);
    QFETCH(int, degrees);
    QFETCH(QString, form);
    QCOMPARE(exact::text(exact::TrigValue(function, degrees)), form);
}

// Every whole angle over three turns either way: a form exactly where the
// value needs no nested root and is defined, its value the function's, and
// the page's four decimals those of the form.
void ExactNumbersTest::trigonometricValuesAgreeWithTheDecimals()
{
    int forms = 0;
    // 2161 angles, each with all four functions.
    for (int degrees = -1080; degrees <= 1080; ++degrees) {
        for (const auto function : {TrigFunction::Sine, TrigFunction::Cosine, TrigFunction::Tangent,
                                    TrigFunction::Cotangent}) {
            // All four functions repeat with period 180° up to sign, so forms depend only on the
            // angle reduced into [0, 180).
            const int rest = ((degrees % 180) + 180) % 180;
            bool hasForm = false;
            switch (function) {
            case TrigFunction::Sine:
                // Sine and cosine have forms at multiples of 15° and at 18°, 54°, 126° and 162°;
                // cosine uses the same test shifted by 90°.
                hasForm = sineHasForm(degrees);
                break;
            case TrigFunction::Cosine:
                hasForm = sineHasForm(degrees + 90);
                break;
            case TrigFunction::Tangent:
                // Tangent has forms only at multiples of 15°, except at its pole at 90°; angles of
                // the 18° family need nested roots.
                hasForm = rest % 15 == 0 && rest != 90;
                break;
            case TrigFunction::Cotangent:
                // Cotangent is the same with its pole at 0°.
                hasForm = rest % 15 == 0 && rest != 0;
                break;
            }
            const QString form = exact::text(exact::TrigValue(function, degrees));
            const QString where = QStringLiteral("function %1 at %2°: %3").arg(int(function)).arg(degrees).arg(form);
            // A form must appear exactly where the rule above expects one, no more and no less.
            QVERIFY2(form.isEmpty() != hasForm, qPrintable(where));
            if (!hasForm)
                continue;
            ++forms;
            Wide value, expected, angle;
            QVERIFY2(evaluateForm(form, value).isEmpty(), qPrintable(where));
            mpfr_set_si(angle, degrees, MPFR_RNDN);
            trigValueOf(expected, function, angle);
            // The scale passed is 4, so the tolerance is 4·2⁻⁷⁰⁰ = 2⁻⁶⁹⁸.
            Wide one;
            mpfr_set_ui(one, 4, MPFR_RNDN);
            QVERIFY2(sameValue(value, expected, one), qPrintable(where));
            // The page's long double and the form's value, rounded to long double, must print the
            // same four fixed decimals.
            const long double decimal = TrigValue(function, degrees);
            QVERIFY2(formatFixed4(decimal) == formatFixed4(mpfr_get_ld(value, MPFR_RNDN)), qPrintable(where));
        }
    }
    qInfo("%d forms checked", forms);
}

void ExactNumbersTest::schoolInputsAgreeWithTheFormulas_data()
{
    QTest::addColumn<QString>("formula");
    // One row per formula, named by its key.
    for (const auto &[name, formula] : formulas())
        QTest::newRow(qPrintable(name)) << name;
}

// Random exercises: whole numbers up to 100 and numbers with one or two
// decimals. Every result the page writes has a form (Heron's area of decimal
// sides may pass the radicand bound), the form's value is the formula's on
// the typed numbers, and where those are doubles exactly the page's decimal
// is the form's value to its last digit.
void ExactNumbersTest::schoolInputsAgreeWithTheFormulas()
{
    QFETCH(QString, formula);
    const Formula &f = formulas().at(formula);
    SchoolNumbers random;
    Tally decimals;
    int forms = 0;
    int withoutForm = 0;
    int tooLong = 0;
    for (int i = 0; i < 4000; ++i) {
        // Even draws use dyadic inputs, so that the decimal check below has cases to compare.
        const bool dyadic = i % 2 == 0;
        QStringList typed;
        for (int k = 0; k < f.arity; ++k)
            typed << (formula.startsWith(u'x') || formula == "D" || formula == "√D" ? random.signedNumber(dyadic)
                                                                                     : random.length(dyadic));
        if (formula == "A^n") {
            // The exponent is a whole number from −9 to 9 or that number plus one half, e.g. −9
            // gives −8,5.
            const int numerator = random.pick(-9, 9);
            typed[1] = random.pick(0, 1) == 0 ? QString::number(numerator)
                                              : formatResult(numerator + 0.5, u',');
        } else if (formula == "TriangleAreaByAngle") {
            // The angle is a multiple of 15° or of 18°, up to 24 steps either way, so up to ±432°.
            typed[2] = QString::number(random.pick(-24, 24) * (random.pick(0, 1) == 0 ? 15 : 18));
        }
        const auto inputs = readExactly(typed);
        std::vector<double> doubles;
        for (const QString &text : typed)
            doubles.push_back(readInput(text, u','));
        double decimal;
        try {
            decimal = f.decimal(doubles);
        } catch (const CalcError &) {
            continue; // the page writes no result: nothing asks for its form
        }
        const auto where = [&] { return formula + u' ' + typed.join(u' '); };
        const exact::Exact result = f.exactTwin(inputs);
        // Only two cases may lack a form. One is Heron's area of non-dyadic sides, which may pass
        // the radicand bound. The other is an angle of the 18° family without a sine form, such as
        // 36°.
        const bool mayFail = (formula == "HeronArea" && !allDyadic(inputs))
            || (formula == "TriangleAreaByAngle" && !sineHasForm(typed[2].toInt()));
        if (!result) {
            QVERIFY2(mayFail, qPrintable(where() + QStringLiteral(": no form")));
            ++withoutForm;
            continue;
        }
        ++forms;
        // scale = max(1, |input|)¹²; the tolerance grows with the size of the inputs.
        Wide value, expected, scale;
        evaluateNumber(*result, value);
        std::vector<std::unique_ptr<Wide>> wide;
        Inputs values;
        mpfr_set_ui(scale, 1, MPFR_RNDN);
        for (const auto &input : inputs) {
            // Each input is rounded once to 1024 bits. unique_ptr keeps every Wide at a fixed
            // address while the vector grows, since values holds raw pointers into them.
            wide.push_back(std::make_unique<Wide>(input->rational()));
            values.push_back(*wide.back());
            Wide magnitude;
            mpfr_abs(magnitude, *wide.back(), MPFR_RNDN);
            mpfr_max(scale, scale, magnitude, MPFR_RNDN);
        }
        mpfr_pow_ui(scale, scale, 12, MPFR_RNDN);
        f.value(expected, values);
        const QString form = exact::text(result);
        QVERIFY2(sameValue(value, expected, scale), qPrintable(where() + QStringLiteral(": ") + form));
        // A present result with empty text is too long to show; its value is still checked above.
        if (form.isEmpty()) {
            ++tooLong;
        } else {
            Wide written;
            // The shown text must keep the writing rules, and its value read back must match the
            // exact value.
            const QString problem = evaluateForm(form, written);
            QVERIFY2(problem.isEmpty(), qPrintable(where() + QStringLiteral(": ") + form + u' ' + problem));
            QVERIFY2(sameValue(written, value, scale), qPrintable(where() + QStringLiteral(": ") + form));
        }
        // Only with dyadic inputs did the page compute on the very numbers typed, so only then
        // must its decimal agree with the exact value.
        if (allDyadic(inputs)) {
            Real nearest;
            mpfr_set(nearest, value, MPFR_RNDN);
            decimals.check(decimal, nearest, where);
        }
    }
    qInfo("%d forms (%d too long to show), %d results without a form; against the decimals: %s",
          forms, tooLong, withoutForm, qPrintable(decimals.summary()));
    // More than 1000 forms in 4000 draws, so that skipped and formless draws cannot leave the
    // check nearly empty.
    QVERIFY(forms > 1000);
    QVERIFY2(decimals.passes(), qPrintable(decimals.summary()));
}

void ExactNumbersTest::formsRespectTheWritingRules_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("wellWritten");

    // The first five are well written; each other breaks one writing rule enforced in
    // evaluateForm.
    QTest::newRow("(3 + √17)/4") << "(3 + √17)/4" << true;
    QTest::newRow("−(√2 + √6)/4") << "−(√2 + √6)/4" << true;
    QTest::newRow("−2 − √3") << "−2 − √3" << true;
    QTest::newRow("15π√5/2") << "15π√5/2" << true;
    QTest::newRow("(3 + √5)π/2") << "(3 + √5)π/2" << true;
    QTest::newRow("not reduced") << "6/4" << false;
    QTest::newRow("sum not reduced") << "(2 + 2√3)/4" << false;
    QTest::newRow("√12") << "√12" << false;
    QTest::newRow("root in a denominator") << "1/√2" << false;
    QTest::newRow("hyphen for minus") << "-3" << false;
    QTest::newRow("no blanks") << "2+√3" << false;
    QTest::newRow("leading minus term") << "(−1 + √3)/2" << false;
    QTest::newRow("denominator 1") << "3/1" << false;
    QTest::newRow("1√2") << "1√2" << false;
    QTest::newRow("sum with a denominator, bare") << "1 + √3/2" << false;
    QTest::newRow("minus before a mixed sum") << "−(√6 − √2)/4" << false;
    QTest::newRow("parentheses without need") << "(2 + √3)" << false;
    QTest::newRow("a single term in parentheses") << "(√3)/2" << false;
    QTest::newRow("terms out of order") << "(√17 + 3)/4" << false;
}

// The checker of the random test itself tells right forms from wrong ones.
void ExactNumbersTest::formsRespectTheWritingRules()
{
    QFETCH(QString, form);
    QFETCH(bool, wellWritten);
    Wide value;
    // An empty problem text means the form was accepted.
    QCOMPARE(evaluateForm(form, value).isEmpty(), wellWritten);
}

void ExactNumbersTest::writesSumsTimesPi_data()
{
    QTest::addColumn<int>("rational");
    QTest::addColumn<int>("rootFive");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("form");

    // The value built is (rational + rootFive·√5)·π/denominator.
    QTest::newRow("(3 + √5)π/2") << 3 << 1 << 2 << "(3 + √5)π/2";
    QTest::newRow("−(3 + √5)π/2") << -3 << -1 << 2 << "−(3 + √5)π/2";
    QTest::newRow("(√5 − 3)π") << -3 << 1 << 1 << "(√5 − 3)π";
    QTest::newRow("15π√5/2") << 0 << 15 << 2 << "15π√5/2";
    QTest::newRow("−π√5") << 0 << -1 << 1 << "−π√5";
}

// No formula gives a sum times pi today; its form is fixed all the same.
void ExactNumbersTest::writesSumsTimesPi()
{
    QFETCH(int, rational);
    QFETCH(int, rootFive);
    QFETCH(int, denominator);
    QFETCH(QString, form);
    using exact::whole;
    const exact::Exact sum = whole(rational) + whole(rootFive) * exact::squareRoot(whole(5));
    // Sums times π are parenthesized with π after them, while a single root follows π, as in
    // "15π√5/2".
    QCOMPARE(exact::text(sum * exact::pi() / whole(denominator)), form);
    Wide value;
    // The written form must also pass the checker's rules.
    QCOMPARE(evaluateForm(form, value), QString());
}

void ExactNumbersTest::longFormsAreNotShown()
{
    // The radius has 19 decimals, so the exact area exists but its text would pass the length
    // limit.
    const exact::Exact area = exact::CircleArea(exact::read(QStringLiteral("0,1234567890123456789"), u','));
    QVERIFY(area && area->timesPi());
    // Both the text and the LaTeX are empty when the form is too long.
    QCOMPARE(exact::text(area), QString());
    QCOMPARE(exact::latex(area), QString());
}

void ExactNumbersTest::noneInGivesNoneOut()
{
    // A default Exact holds no value.
    const exact::Exact none;
    const exact::Exact two = exact::read(QStringLiteral("2"), u',');
    for (const auto &[name, formula] : formulas()) {
        // Each position in turn gets none while the others stay 2, so every input of every twin is
        // checked.
        for (int k = 0; k < formula.arity; ++k) {
            std::vector<exact::Exact> inputs(formula.arity, two);
            inputs[k] = none;
            QVERIFY2(!formula.exactTwin(inputs), qPrintable(name));
        }
    }
    // The exact routine is also called directly with no angle.
    QVERIFY(!exact::TriangleAreaByAngle(two, two, none));
    // The text of none is empty.
    QCOMPARE(exact::text(none), QString());
}

// Runs without a GUI application, since these checks touch no widgets.
QTEST_GUILESS_MAIN(ExactNumbersTest)
#include "tst_exactnumbers.moc"

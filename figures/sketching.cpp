/*
 * Shared helpers for the figure sketches: checks that turn bad numbers into a refusal sentence,
 * label texts for numbers, lengths scaled against the largest one, the lazily drawn Sketch, and
 * geometry for side labels, radii and right-angle marks. A figure runs the checks first and
 * refuses on the first sentence they return. Otherwise it builds a Sketch whose draw function runs
 * only on the first call to picture(). That function uses a Proportions to scale its lengths, and
 * its toScale() result decides whether drawn() adds the note.
 */
#include "figures/sketching.h"

#include "core/binary128.h"
#include "core/resultformatting.h"
#include "exact/arithmetic.h"
#include "exact/exact.h"

#include <algorithm>
#include <cmath>

namespace numerilo::figure {

namespace {

// Proportions raises a proportion below kSmallest to kVisibleMinimum; for example 0.0005 is drawn
// as 0.04.
constexpr double kSmallest = 1e-3;
constexpr double kVisibleMinimum = 0.04;

// A value only when the number carries an exact rational; otherwise nullopt, and callers fall back
// to the double.
std::optional<mpq_class> rational(const Number &number)
{
    if (number.exact && number.exact->isRational())
        return number.exact->rational();
    return std::nullopt;
}

// Gives -1, 0 or 1; a NaN compares false both ways and gives 0.
template<typename Real> int signOf(Real x) { return (x > 0) - (x < 0); }

} // namespace

QString typed(const Number &number) { return number.typed.trimmed(); }

QString labelled(const Named &named)
{
    return QString::fromLatin1(named.letter) + QStringLiteral(" = ") + typed(named.number);
}

bool allFinite(std::initializer_list<const Number *> numbers)
{
    return std::all_of(numbers.begin(), numbers.end(),
                       [](const Number *number) { return std::isfinite(number->value); });
}

QString notPositive(std::initializer_list<Named> lengths)
{
    for (const Named &length : lengths) {
        // Lengths are checked in the order given, and only the first failing one is reported; zero
        // passes only with mayBeZero.
        const int sign = compareWith(length.number, 0);
        if (sign < 0 || (sign == 0 && !length.mayBeZero))
            return QStringLiteral("Длина должна быть больше нуля: ") + labelled(length);
    }
    return {};
}

// Exact only when every number has a rational value, because compare and compareSum dereference
// rational() of each operand.
Comparison::Comparison(std::initializer_list<const Number *> numbers)
    : m_exact(std::all_of(numbers.begin(), numbers.end(),
                          [](const Number *number) { return rational(*number).has_value(); }))
{ }

int Comparison::compare(const Number &x, const Number &y) const
{
    if (m_exact)
        return sgn(*rational(x) - *rational(y));
    return signOf(x.value - y.value);
}

int Comparison::compareSum(const Number &x, const Number &y, const Number &z) const
{
    if (m_exact)
        return sgn(*rational(x) + *rational(y) - *rational(z));
    // z is widened to binary128 so the difference with the sum, rounded to odd, is taken without a
    // further rounding of the double.
    return signOf(sumRoundedToOdd(x.value, y.value) - Quad(z.value));
}

int compareWith(const Number &x, int n)
{
    if (const auto exactly = rational(x))
        return sgn(*exactly - n);
    return signOf(x.value - n);
}

QString labelledValue(const char *letter, const Worked &value)
{
    const QString name = QString::fromLatin1(letter);
    return value.text.isEmpty() ? name : name + QStringLiteral(" = ") + value.text;
}

// Largest by magnitude: for {3, -5, 4} m_largest is 5.
Proportions::Proportions(std::initializer_list<double> lengths)
    : m_largest(std::abs(*std::max_element(lengths.begin(), lengths.end(), [](double x, double y) {
          return std::abs(x) < std::abs(y);
      })))
{ }

double Proportions::of(double length)
{
    // Zero returns before dividing, so it never trips the visible minimum.
    if (length == 0)
        return 0;
    return atLeastVisible(length / m_largest);
}

double Proportions::atLeastVisible(double proportion)
{
    if (proportion >= kSmallest)
        return proportion;
    // Once cleared, it stays cleared for every later length of this Proportions.
    m_toScale = false;
    return kVisibleMinimum;
}

Worked worked(long double value, const exact::Exact &exactValue, QChar separator)
{
    if (!std::isfinite(value))
        return {value, exact::text(exactValue)};
    const ShownDecimal decimal = shownResult(value, separator);
    // The exact text replaces the decimal only when exact::shows rejects the shown digits and
    // exact::text is not empty.
    const QString form = exact::shows(decimal.digits, exactValue) ? QString() : exact::text(exactValue);
    return {value, form.isEmpty() ? decimal.text : form};
}

// A null draw leaves no Drawn; the shared pointer lets copies of a Sketch share one cached
// picture.
Sketch::Sketch(QString sentence, std::function<Picture()> draw)
    : m_sentence(std::move(sentence)),
      m_drawn(draw ? std::make_shared<Drawn>(Drawn {std::move(draw), std::nullopt}) : nullptr)
{ }

const Picture &Sketch::picture() const
{
    static const Picture kNone;
    if (!m_drawn)
        return kNone;
    if (!m_drawn->picture) {
        // Drawn once; later calls, through any copy, return the cached picture.
        m_drawn->picture = m_drawn->draw();
        m_drawn->draw = {}; // what it held of the numbers is no longer needed
    }
    return *m_drawn->picture;
}

Picture drawn(Drawing drawing, QString description, bool toScale)
{
    if (!toScale) {
        const QString notToScale = QStringLiteral("не в масштабе");
        drawing.addNote(notToScale);
        description += QStringLiteral("; ") + notToScale;
    }
    return {std::move(drawing), std::move(description)};
}

Sketch refused(QString sentence) { return Sketch(std::move(sentence)); }

QPointF outward(QPointF p, QPointF q, QPointF inside)
{
    const QPointF along = q - p;
    const double length = std::hypot(along.x(), along.y());
    if (length == 0)
        return {};
    // The direction is turned a quarter turn and flipped if it points towards inside. For p=(0,0),
    // q=(1,0), inside=(0.5,1) this gives (0,-1): below the side.
    QPointF normal = QPointF(along.y(), -along.x()) / length;
    if (QPointF::dotProduct(normal, inside - (p + q) / 2) > 0)
        normal = -normal;
    return normal;
}

Drawing::Label sideLabel(const QString &text, QPointF p, QPointF q, QPointF inside, Pen pen)
{
    return {.text = text, .anchor = (p + q) / 2, .side = outward(p, q, inside), .pen = pen};
}

void addRadius(Drawing &drawing, QPointF centre, double radius, QPointF direction,
               const QString &text, Pen pen)
{
    const QPointF end = centre + direction * radius;
    const QPointF across(-direction.y(), direction.x());
    drawing.add(Drawing::Segment {.from = centre, .to = end, .pen = pen, .role = "radius"});
    // The side is chosen with y ≥ 0, which is upward once Placement flips y.
    drawing.add(Drawing::Label {.text = text,
                                .anchor = (centre + end) / 2,
                                .side = across.y() < 0 ? -across : across,
                                .pen = pen});
}

Drawing::Polyline rightAngleMark(QPointF vertex, QPointF one, QPointF other, double size)
{
    const auto towards = [&](QPointF point) {
        const QPointF along = point - vertex;
        // Scales the direction to exactly size.
        return along * (size / std::hypot(along.x(), along.y()));
    };
    const QPointF u = towards(one);
    const QPointF v = towards(other);
    return {.points = {vertex + u, vertex + u + v, vertex + v}};
}

// Lengths are proportions of the largest, so 0.07 is a fixed share; a shorter side of 0.1 gives
// 0.035.
double markSize(double shorterSide) { return std::min(0.07, 0.35 * shorterSide); }

} // namespace numerilo::figure

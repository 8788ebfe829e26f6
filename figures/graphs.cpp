#include "figures/sketching.h"

#include "core/resultformatting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace numerilo::figure {

namespace {

struct Root
{
    long double at;
    QString text;
};

// The stretch of x shown and the values of y over it, mapped onto [0, 1]
// each, in extended precision, where no coefficient's square overflows.
class GraphFrame
{
public:
    GraphFrame(long double left, long double right, long double bottom, long double top)
        : m_left(left), m_width(right - left), m_bottom(bottom), m_height(top - bottom)
    { }
    QPointF operator()(long double x, long double y) const
    {
        return {double((x - m_left) / m_width), double((y - m_bottom) / m_height)};
    }
    bool showsX(long double x) const { return x >= m_left && x <= m_left + m_width; }

private:
    long double m_left;
    long double m_width;
    long double m_bottom;
    long double m_height;
};

// y = a(x - vertexX)² + vertexY, in extended precision, where no
// coefficient's square overflows.
struct VertexForm
{
    long double a;
    long double vertexX;
    long double vertexY;

    long double operator()(long double x) const
    {
        return a * (x - vertexX) * (x - vertexX) + vertexY;
    }
};

// The stretch of x shown: room around two roots; else one over which the
// curve rises as far as the vertex lies from the axis (where it touches the
// axis any stretch will do, as the axes scale apart). The y axis joins it
// where it lies near enough not to crowd the rest.
std::pair<long double, long double>
stretchOfX(const VertexForm &curve, const std::array<Root, 2> &roots, bool twoRoots, bool real)
{
    long double halfWidth = std::sqrt(std::abs(curve.vertexY / curve.a));
    long double middle = curve.vertexX;
    if (twoRoots) {
        halfWidth = 0.8L * std::abs(roots[1].at - roots[0].at);
        middle = roots[0].at / 2 + roots[1].at / 2;
    } else if (real) {
        halfWidth = std::abs(curve.vertexX);
    }
    if (!(halfWidth > 0) || !std::isfinite(halfWidth))
        halfWidth = 1;
    long double left = middle - halfWidth;
    long double right = middle + halfWidth;
    if (std::abs(middle) <= 4 * halfWidth) {
        left = std::min(left, -halfWidth / 5);
        right = std::max(right, halfWidth / 5);
    }
    return {left, right};
}

QString functionName(TrigFunction function)
{
    switch (function) {
    case TrigFunction::Sine:
        return QStringLiteral("sin");
    case TrigFunction::Cosine:
        return QStringLiteral("cos");
    case TrigFunction::Tangent:
        return QStringLiteral("tg");
    case TrigFunction::Cotangent:
        return QStringLiteral("ctg");
    }
    return {};
}

// The line of tangents, x = 1 for tg and y = 1 for ctg, reaching this far
// from the axis it crosses.
void addLineOfTangents(Drawing &drawing, bool tangent, double reach)
{
    drawing.add(Drawing::Segment {.from = tangent ? QPointF(1, -reach) : QPointF(-reach, 1),
                                  .to = tangent ? QPointF(1, reach) : QPointF(reach, 1),
                                  .role = "tangent-line"});
}

} // namespace

Sketch parabola(const Number &a, const Number &b, const Number &c, const Number &discriminant,
                std::optional<Worked> x1, std::optional<Worked> x2, QChar separator)
{
    if (!allFinite({&a, &b, &c}))
        return {};
    if (compareWith(a, 0) == 0)
        return refused(QStringLiteral("a = 0: уравнение не квадратное"));

    // Whether the equation as typed has real roots: 0,1, 0,6 and 0,9 have
    // one, although their doubles give a D just below 0. D's sign is exact
    // wherever D has an exact value; the double D is that of the doubles,
    // rounded once.
    const bool rootsAsTyped = compareWith(discriminant, 0) >= 0;
    const QString sentence = rootsAsTyped ? QString()
                                          : QStringLiteral("D < 0: действительных корней нет, "
                                                           "парабола не пересекает ось x");
    // A D the run could not give (beyond the double range) draws nothing.
    if (!allFinite({&discriminant}))
        return refused(sentence);
    return Sketch(
        sentence,
        [a, b, c, x1, x2, separator,
         // The vertex lies at -D/4a: D exactly where the run has it, else
         // its double.
         d = exact::nearestLongDouble(discriminant.exact).value_or(discriminant.value)] {
            const long double A = a.value;
            const VertexForm curve {A, -static_cast<long double>(b.value) / (2 * A), -d / (4 * A)};
            const bool real = d >= 0 && x1 && x2;
            const std::array<Root, 2> roots = real
                ? std::array<Root, 2> {Root {x1->value, x1->text}, Root {x2->value, x2->text}}
                : std::array<Root, 2> {};
            const bool twoRoots = real && roots[0].at != roots[1].at;
            const auto [left, right] = stretchOfX(curve, roots, twoRoots, real);
            const std::array<long double, 4> heights {0, curve.vertexY, curve(left), curve(right)};
            const GraphFrame frame(left, right, *std::min_element(heights.begin(), heights.end()),
                                   *std::max_element(heights.begin(), heights.end()));

            Drawing drawing;
            drawing.setAxesIndependent(true);
            drawing.add(
                Drawing::Segment {.from = frame(left, 0), .to = frame(right, 0), .role = "axis-x"});
            drawing.add(Drawing::Label {
                .text = QStringLiteral("x"), .anchor = frame(right, 0), .side = QPointF(1, 0)});
            if (frame.showsX(0)) {
                const double axis = frame(0, 0).x();
                drawing.add(Drawing::Segment {
                    .from = QPointF(axis, 0), .to = QPointF(axis, 1), .role = "axis-y"});
                drawing.add(Drawing::Label {.text = QStringLiteral("y"),
                                            .anchor = QPointF(axis, 1),
                                            .side = QPointF(1, 0)});
            }
            // Two pieces meeting at the vertex: each is exactly a quadratic Bézier
            // curve, its control point where the tangents at its ends meet.
            for (const long double end : {left, right}) {
                drawing.add(
                    Drawing::Curve {.from = frame(end, curve(end)),
                                    .control = frame((end + curve.vertexX) / 2, curve.vertexY),
                                    .to = frame(curve.vertexX, curve.vertexY),
                                    .role = "parabola"});
            }

            // Labels go where the curve is not: beyond the roots on the side of the
            // axis away from the branches, and under a lowest vertex.
            const double away = A > 0 ? -1 : 1;
            const QString vertex = QStringLiteral("(") + formatResult(curve.vertexX, separator)
                + QStringLiteral("; ") + formatResult(curve.vertexY, separator)
                + QStringLiteral(")");
            const QString coefficients = labelled({"a", a}) + QStringLiteral(", ")
                + labelled({"b", b}) + QStringLiteral(", ") + labelled({"c", c});
            QString description = QStringLiteral("Парабола y = ax² + bx + c при ") + coefficients
                + (A > 0 ? QStringLiteral(", ветви вверх") : QStringLiteral(", ветви вниз"));
            // The vertex first: the roots' labels, placed after it, go further
            // out where a vertex near the axis has its label among them.
            if (twoRoots || !real) {
                drawing.add(
                    Drawing::Dot {.at = frame(curve.vertexX, curve.vertexY), .role = "vertex"});
                drawing.add(Drawing::Label {.text = vertex,
                                            .anchor = frame(curve.vertexX, curve.vertexY),
                                            .side = QPointF(0, away)});
            }
            if (twoRoots) {
                for (int i : {0, 1}) {
                    const Root &root = roots[i];
                    const double outward = root.at < roots[1 - i].at ? -1 : 1;
                    drawing.add(
                        Drawing::Dot {.at = frame(root.at, 0), .pen = Pen::Accent, .role = "root"});
                    drawing.add(Drawing::Label {
                        .text
                        = (i == 0 ? QStringLiteral("x₁ = ") : QStringLiteral("x₂ = ")) + root.text,
                        .anchor = frame(root.at, 0),
                        .side = QPointF(outward, away),
                        .pen = Pen::Accent});
                }
                description += QStringLiteral("; корни x₁ = ") + roots[0].text
                    + QStringLiteral(" и x₂ = ") + roots[1].text;
            } else if (real) {
                const QString text = QStringLiteral("x₁ = x₂ = ") + roots[0].text;
                drawing.add(
                    Drawing::Dot {.at = frame(roots[0].at, 0), .pen = Pen::Accent, .role = "root"});
                drawing.add(Drawing::Label {.text = text,
                                            .anchor = frame(roots[0].at, 0),
                                            .side = QPointF(0, away),
                                            .pen = Pen::Accent});
                description += QStringLiteral("; касается оси x в точке ") + text;
            } else {
                description += QStringLiteral("; корней нет");
            }
            description += QStringLiteral("; вершина ") + vertex;
            return Picture {std::move(drawing), description};
        });
}

Sketch unitCircle(TrigFunction function, std::int32_t degrees, std::optional<Worked> value)
{
    // Whole turns come off exactly, in degrees; the sign stays, so that the
    // arc turns the way the angle does. Quarter turns lie exactly on the axes.
    const int angle = degrees % 360;
    const long double radians = angle * (std::numbers::pi_v<long double> / 180);
    constexpr std::array<double, 4> kCosineAtQuarterTurns {1, 0, -1, 0};
    const int quarterTurns = (angle / 90 % 4 + 4) % 4;
    const QPointF point = angle % 90 == 0
        ? QPointF(kCosineAtQuarterTurns[quarterTurns],
                  kCosineAtQuarterTurns[(quarterTurns + 3) % 4])
        : QPointF(double(std::cos(radians)), double(std::sin(radians)));
    const bool tangent = function == TrigFunction::Tangent;
    const bool cotangent = function == TrigFunction::Cotangent;
    const bool pole = (tangent && point.x() == 0) || (cotangent && point.y() == 0);
    const QString angleText = QString::number(degrees) + QStringLiteral("°");
    const QString name = functionName(function) + QStringLiteral(" ") + angleText;
    const QString sentence = pole ? name + QStringLiteral(" не существует: ")
            + (tangent ? QStringLiteral("cos ") : QStringLiteral("sin ")) + angleText
            + QStringLiteral(" = 0")
                                  : QString();
    return Sketch(
        sentence,
        [function, value, angle, radians, point, tangent, cotangent, pole, angleText, name] {
            Drawing drawing;
            constexpr double kAxis = 1.3;
            drawing.add(Drawing::Segment {
                .from = QPointF(-kAxis, 0), .to = QPointF(kAxis, 0), .role = "axis-x"});
            drawing.add(Drawing::Label {
                .text = QStringLiteral("x"), .anchor = QPointF(kAxis, 0), .side = QPointF(1, 0)});
            drawing.add(Drawing::Segment {
                .from = QPointF(0, -kAxis), .to = QPointF(0, kAxis), .role = "axis-y"});
            drawing.add(Drawing::Label {
                .text = QStringLiteral("y"), .anchor = QPointF(0, kAxis), .side = QPointF(1, 0)});
            drawing.add(Drawing::Circle {.radius = 1, .role = "unit-circle"});
            constexpr double kArc = 0.25;
            const QPointF bisector(std::cos(double(radians) / 2), std::sin(double(radians) / 2));
            drawing.add(Drawing::Arc {.radius = kArc, .spanDegrees = double(angle)});
            drawing.add(
                Drawing::Label {.text = angleText, .anchor = bisector * kArc, .side = bisector});
            drawing.add(Drawing::Segment {.to = point, .pen = Pen::Accent, .role = "ray"});
            drawing.add(Drawing::Segment {.from = point,
                                          .to = QPointF(point.x(), 0),
                                          .stroke = Stroke::Dashed,
                                          .role = "projection"});
            drawing.add(Drawing::Segment {.from = point,
                                          .to = QPointF(0, point.y()),
                                          .stroke = Stroke::Dashed,
                                          .role = "projection"});
            if (function == TrigFunction::Sine)
                drawing.add(Drawing::Segment {
                    .to = QPointF(0, point.y()), .pen = Pen::Accent, .role = "value"});
            if (function == TrigFunction::Cosine)
                drawing.add(Drawing::Segment {
                    .to = QPointF(point.x(), 0), .pen = Pen::Accent, .role = "value"});

            if (pole || !value) {
                addLineOfTangents(drawing, tangent, kAxis);
                drawing.add(Drawing::Dot {.at = point, .pen = Pen::Accent});
                return Picture {std::move(drawing),
                                QStringLiteral("Единичная окружность с углом ") + angleText
                                    + QStringLiteral("; ") + name
                                    + QStringLiteral(" не существует")};
            }
            if (tangent || cotangent) {
                // Where the ray's line meets the line of tangents, when that lies
                // near enough to show; else the line runs to the edge.
                constexpr double kReach = 3;
                const auto along = double(value->value);
                const QPointF meeting = tangent ? QPointF(1, along) : QPointF(along, 1);
                const bool shown = std::abs(along) <= kReach;
                addLineOfTangents(drawing, tangent,
                                  shown ? std::max(kAxis, std::abs(along)) : kAxis);
                drawing.add(
                    Drawing::Segment {.to = shown ? meeting : meeting * (kAxis / std::abs(along)),
                                      .stroke = Stroke::Dashed,
                                      .role = "ray-line"});
                if (shown) {
                    const QPointF foot = tangent ? QPointF(1, 0) : QPointF(0, 1);
                    drawing.add(Drawing::Segment {
                        .from = foot, .to = meeting, .pen = Pen::Accent, .role = "value"});
                    drawing.add(
                        Drawing::Dot {.at = meeting, .pen = Pen::Accent, .role = "tangent-point"});
                }
            }
            drawing.add(Drawing::Dot {.at = point, .pen = Pen::Accent});
            const QString valueText = name + QStringLiteral(" = ") + value->text;
            drawing.addNote(valueText);
            return Picture {std::move(drawing),
                            QStringLiteral("Единичная окружность с углом ") + angleText
                                + QStringLiteral("; ") + valueText};
        });
}

} // namespace numerilo::figure

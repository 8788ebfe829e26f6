#include "figures/sketching.h"

#include "exact/arithmetic.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace numerilo::figure {

namespace {

// A triangle with its base a from C to B along the x axis, b from C to A and
// c from A to B, A above the base.
struct Corners
{
    QPointF A;
    QPointF B;
    QPointF C;

    QPointF centroid() const { return (A + B + C) / 3; }
};

double distance(QPointF p, QPointF q) { return std::hypot(p.x() - q.x(), p.y() - q.y()); }

// The corners of the sides in proportion. The doubles of a thin triangle may
// put A on the base, or, for sides typed beyond a double's digits, past it:
// its height is then raised to the visible minimum.
Corners cornersOfSides(double a, double b, double c, Proportions &proportions)
{
    const double x = (a * a + b * b - c * c) / (2 * a);
    const double height = std::sqrt(std::max(0.0, b * b - x * x));
    return {QPointF(x, proportions.atLeastVisible(height)), QPointF(a, 0), QPointF(0, 0)};
}

void addTriangle(Drawing &drawing, const Corners &corners)
{
    drawing.add(Drawing::Polygon {.corners = {corners.C, corners.B, corners.A}});
}

void addSideLabels(Drawing &drawing, const Corners &corners, const QString &a, const QString &b,
                   const QString &c)
{
    const QPointF inside = corners.centroid();
    drawing.add(sideLabel(a, corners.C, corners.B, inside));
    drawing.add(sideLabel(b, corners.C, corners.A, inside));
    drawing.add(sideLabel(c, corners.A, corners.B, inside));
}

QString listed(const Number &a, const Number &b, const Number &c)
{
    return typed(a) + QStringLiteral(", ") + typed(b) + QStringLiteral(" и ") + typed(c);
}

// The three sides of a triangle of the run, compared exactly.
class Sides
{
public:
    Sides(const Number &a, const Number &b, const Number &c)
        : m_boxes {&a, &b, &c}, m_comparison({&a, &b, &c})
    {
        m_ascending = {0, 1, 2};
        std::stable_sort(m_ascending.begin(), m_ascending.end(), [this](int x, int y) {
            return m_comparison.compare(*m_boxes[x], *m_boxes[y]) < 0;
        });
    }

    // Why the sides make no triangle, empty when they make one.
    QString objection() const
    {
        const Number &shortest = side(0);
        const Number &middle = side(1);
        const Number &longest = side(2);
        const int sum = m_comparison.compareSum(shortest, middle, longest);
        if (sum > 0)
            return {};
        const QString sides = listed(*m_boxes[0], *m_boxes[1], *m_boxes[2]);
        const QString inequality = typed(shortest) + QStringLiteral(" + ") + typed(middle)
            + (sum < 0 ? QStringLiteral(" < ") : QStringLiteral(" = ")) + typed(longest);
        if (sum < 0)
            return QStringLiteral("Треугольника со сторонами ") + sides
                + QStringLiteral(" не существует: ") + inequality;
        return QStringLiteral("Треугольник со сторонами ") + sides + QStringLiteral(" вырожден: ")
            + inequality;
    }

    // The sign of x² + y² − z², z the longest side: 0 for a right angle. On
    // the doubles a right angle is one to 1e-9, so that sides scaled by a
    // power of ten keep their kind.
    int largestAngleAgainstRight() const
    {
        const Number &x = side(0);
        const Number &y = side(1);
        const Number &z = side(2);
        if (x.exact && y.exact && z.exact) {
            const exact::Exact difference
                = x.exact * x.exact + y.exact * y.exact - z.exact * z.exact;
            if (difference && difference->isRational())
                return sgn(difference->rational());
        }
        const long double p = static_cast<long double>(x.value) / z.value;
        const long double q = static_cast<long double>(y.value) / z.value;
        const long double difference = p * p + q * q - 1;
        return std::abs(difference) <= 1e-9L ? 0 : (difference > 0) - (difference < 0);
    }

    QString kind() const
    {
        const int angle = largestAngleAgainstRight();
        return angle == 0 ? QStringLiteral("прямоугольный")
            : angle > 0   ? QStringLiteral("остроугольный")
                          : QStringLiteral("тупоугольный");
    }

    // The box (0 for a, 1 for b, 2 for c) of the longest side.
    int longestBox() const { return m_ascending[2]; }

private:
    const Number &side(int rank) const { return *m_boxes[m_ascending[rank]]; }

    std::array<const Number *, 3> m_boxes;
    Comparison m_comparison;
    std::array<int, 3> m_ascending;
};

// The sentence for a typed radius that differs from the sides' by more than
// 1e-9 of the larger, so that one typed to 15 digits agrees.
QString radiusContradiction(const char *letter, const Number &radius, const Worked &fromSides,
                            const QString &sides)
{
    const long double typedValue = radius.value;
    if (!std::isfinite(fromSides.value)
        || std::abs(typedValue - fromSides.value) <= 1e-9L * std::max(typedValue, fromSides.value))
        return {};
    return QStringLiteral("Стороны ") + sides + QStringLiteral(" дают ")
        + labelledValue(letter, fromSides) + QStringLiteral(", а введено ")
        + labelled({letter, radius});
}

// The direction from a circle's centre to the middle of the widest arc
// between the corners on it: room for the radius.
QPointF clearDirection(QPointF centre, const Corners &corners)
{
    std::array<double, 3> angles;
    const std::array<QPointF, 3> points {corners.A, corners.B, corners.C};
    for (int i = 0; i < 3; ++i)
        angles[i] = std::atan2(points[i].y() - centre.y(), points[i].x() - centre.x());
    std::sort(angles.begin(), angles.end());
    double widest = angles[0] + 2 * std::numbers::pi - angles[2];
    double middle = angles[2] + widest / 2;
    for (int i = 0; i < 2; ++i) {
        if (angles[i + 1] - angles[i] > widest) {
            widest = angles[i + 1] - angles[i];
            middle = angles[i] + widest / 2;
        }
    }
    return {std::cos(middle), std::sin(middle)};
}

// The right-angle mark of a right triangle of sides, at the corner facing
// the longest side.
void addRightAngleMark(Drawing &drawing, const Corners &corners, const Sides &sides)
{
    const std::array<QPointF, 3> facing {corners.A, corners.B, corners.C};
    const int corner = sides.longestBox();
    const QPointF one = facing[(corner + 1) % 3];
    const QPointF other = facing[(corner + 2) % 3];
    const QPointF vertex = facing[corner];
    const double shorter = std::min(distance(vertex, one), distance(vertex, other));
    drawing.add(rightAngleMark(vertex, one, other, markSize(shorter)));
}

// The triangle of sides shared by the three figures of sides.
struct SidesFigure
{
    Drawing drawing;
    Corners corners;
    Proportions proportions;
    QString description;
};

SidesFigure sidesFigure(const Number &a, const Number &b, const Number &c, const Sides &sides)
{
    SidesFigure figure {{}, {}, Proportions({a.value, b.value, c.value}), {}};
    Proportions &proportions = figure.proportions;
    figure.corners = cornersOfSides(proportions.of(a.value), proportions.of(b.value),
                                    proportions.of(c.value), proportions);
    addTriangle(figure.drawing, figure.corners);
    if (sides.largestAngleAgainstRight() == 0)
        addRightAngleMark(figure.drawing, figure.corners, sides);
    addSideLabels(figure.drawing, figure.corners, labelled({"a", a}), labelled({"b", b}),
                  labelled({"c", c}));
    figure.description = QStringLiteral("Треугольник со сторонами ") + listed(a, b, c)
        + QStringLiteral(", ") + sides.kind();
    return figure;
}

// The circle through the corners as drawn, C at the origin and B on the x
// axis, its radius towards the widest gap between them.
void addCircumscribed(Drawing &drawing, const Corners &corners, const QString &radiusText)
{
    const QPointF A = corners.A;
    const QPointF centre(corners.B.x() / 2,
                         (A.x() * A.x() + A.y() * A.y() - corners.B.x() * A.x()) / (2 * A.y()));
    const double radius = std::hypot(centre.x(), centre.y());
    drawing.add(Drawing::Circle {
        .centre = centre, .radius = radius, .pen = Pen::Accent, .role = "circumscribed"});
    const QPointF direction = clearDirection(centre, corners);
    addRadius(drawing, centre, radius, direction, radiusText, Pen::Accent);
    drawing.add(Drawing::Dot {.at = centre, .role = "centre"});
    drawing.add(Drawing::Label {.text = QStringLiteral("O"), .anchor = centre, .side = -direction});
}

// The circle about the incentre of the triangle as drawn, the corners
// weighted by the sides facing them; its radius is its height over the base.
void addInscribed(Drawing &drawing, const Corners &corners, const QString &radiusText)
{
    const double facingA = distance(corners.B, corners.C);
    const double facingB = distance(corners.C, corners.A);
    const double facingC = distance(corners.A, corners.B);
    const QPointF centre = (corners.A * facingA + corners.B * facingB + corners.C * facingC)
        / (facingA + facingB + facingC);
    drawing.add(Drawing::Circle {
        .centre = centre, .radius = centre.y(), .pen = Pen::Accent, .role = "inscribed"});
    addRadius(drawing, centre, centre.y(), QPointF(0, -1), radiusText, Pen::Accent);
    drawing.add(Drawing::Dot {.at = centre, .role = "centre"});
}

// One of the two circles of a triangle: its letter and name, and how it is
// drawn.
struct CircleOfSides
{
    const char *letter;
    const char *name;
    void (*add)(Drawing &, const Corners &, const QString &radiusText);
};

const CircleOfSides kCircumscribed {"R", "описанная", addCircumscribed};
const CircleOfSides kInscribed {"r", "вписанная", addInscribed};

// The triangle of sides with the circle of the radius the sides give; the
// typed radius labels it where the two agree.
Sketch triangleWithCircle(const Number &a, const Number &b, const Number &c,
                          const Number &typedRadius, const Later &radiusOfSides,
                          const CircleOfSides &circle)
{
    if (!allFinite({&a, &b, &c, &typedRadius}))
        return {};
    if (const QString why
        = notPositive({{"a", a}, {"b", b}, {"c", c}, {circle.letter, typedRadius}});
        !why.isEmpty())
        return refused(why);
    const Sides sides(a, b, c);
    if (const QString why = sides.objection(); !why.isEmpty())
        return refused(why);

    const Worked radius = radiusOfSides();
    const QString contradiction
        = radiusContradiction(circle.letter, typedRadius, radius, listed(a, b, c));
    return Sketch(contradiction, [a, b, c, typedRadius, &circle, radius, contradiction] {
        // Made afresh: a Sides points at the numbers it was given.
        SidesFigure figure = sidesFigure(a, b, c, Sides(a, b, c));
        circle.add(figure.drawing, figure.corners,
                   contradiction.isEmpty() ? labelled({circle.letter, typedRadius})
                                           : labelledValue(circle.letter, radius));
        return drawn(std::move(figure.drawing),
                     figure.description + QStringLiteral("; ") + QString::fromUtf8(circle.name)
                         + QStringLiteral(" окружность радиуса ") + radius.text,
                     figure.proportions.toScale());
    });
}

} // namespace

Sketch rightTriangle(const Number &a, const Number &b, Later hypotenuseOfLegs)
{
    if (!allFinite({&a, &b}))
        return {};
    if (const QString why = notPositive({{"a", a}, {"b", b}}); !why.isEmpty())
        return refused(why);

    return Sketch({}, [a, b, hypotenuseOfLegs] {
        Proportions proportions({a.value, b.value});
        const double legA = proportions.of(a.value);
        const double legB = proportions.of(b.value);
        const Corners corners {QPointF(legB, 0), QPointF(0, legA), QPointF(0, 0)};
        const QString hypotenuse = labelledValue("c", hypotenuseOfLegs());
        Drawing drawing;
        addTriangle(drawing, corners);
        drawing.add(Drawing::Segment {
            .from = corners.A, .to = corners.B, .pen = Pen::Accent, .role = "hypotenuse"});
        drawing.add(
            rightAngleMark(corners.C, corners.A, corners.B, markSize(std::min(legA, legB))));
        const QPointF inside = corners.centroid();
        drawing.add(sideLabel(labelled({"a", a}), corners.C, corners.B, inside));
        drawing.add(sideLabel(labelled({"b", b}), corners.C, corners.A, inside));
        drawing.add(sideLabel(hypotenuse, corners.A, corners.B, inside, Pen::Accent));
        return drawn(std::move(drawing),
                     QStringLiteral("Прямоугольный треугольник с катетами ") + labelled({"a", a})
                         + QStringLiteral(" и ") + labelled({"b", b})
                         + QStringLiteral(", гипотенуза ") + hypotenuse,
                     proportions.toScale());
    });
}

Sketch equilateralTriangle(const Number &a, Later heightOfSide)
{
    if (!allFinite({&a}))
        return {};
    if (const QString why = notPositive({{"a", a}}); !why.isEmpty())
        return refused(why);

    return Sketch({}, [a, heightOfSide] {
        // The shape of every equilateral triangle, in proportion to its side.
        const Corners corners {QPointF(0.5, std::sqrt(3.0) / 2), QPointF(1, 0), QPointF(0, 0)};
        const QPointF foot(0.5, 0);
        const QString height = labelledValue("H", heightOfSide());
        Drawing drawing;
        addTriangle(drawing, corners);
        drawing.add(
            Drawing::Segment {.from = corners.A, .to = foot, .pen = Pen::Accent, .role = "height"});
        drawing.add(rightAngleMark(foot, corners.B, corners.A, markSize(0.5)));
        addSideLabels(drawing, corners, labelled({"a", a}), QStringLiteral("a"),
                      QStringLiteral("a"));
        drawing.add(Drawing::Label {.text = height,
                                    .anchor = (corners.A + foot) / 2,
                                    .side = QPointF(1, 0),
                                    .pen = Pen::Accent});
        return drawn(std::move(drawing),
                     QStringLiteral("Равносторонний треугольник со стороной ") + labelled({"a", a})
                         + QStringLiteral(", высота ") + height);
    });
}

Sketch triangleByHeight(const Number &a, const Number &h, QChar)
{
    if (!allFinite({&a, &h}))
        return {};
    if (const QString why = notPositive({{"a", a}, {"h", h}}); !why.isEmpty())
        return refused(why);

    return Sketch({}, [a, h] {
        Proportions proportions({a.value, h.value});
        const double base = proportions.of(a.value);
        const double height = proportions.of(h.value);
        const Corners corners {QPointF(base / 2, height), QPointF(base, 0), QPointF(0, 0)};
        const QPointF foot(base / 2, 0);
        // The apex may slide along the parallel to the base: the area stays.
        const double overhang = std::max(base, height) / 4;
        Drawing drawing;
        addTriangle(drawing, corners);
        drawing.add(Drawing::Segment {.from = QPointF(-overhang, height),
                                      .to = QPointF(base + overhang, height),
                                      .stroke = Stroke::Dashed,
                                      .role = "apex-line"});
        drawing.add(Drawing::Segment {.from = corners.A, .to = foot, .role = "height"});
        drawing.add(
            rightAngleMark(foot, corners.B, corners.A, markSize(std::min(base / 2, height))));
        drawing.add(sideLabel(labelled({"a", a}), corners.C, corners.B, corners.centroid()));
        drawing.add(Drawing::Label {
            .text = labelled({"h", h}), .anchor = (corners.A + foot) / 2, .side = QPointF(1, 0)});
        drawing.addNote(QStringLiteral("Вершина может лежать в любой точке пунктирной прямой"));
        return drawn(
            std::move(drawing),
            QStringLiteral("Треугольник с основанием ") + labelled({"a", a})
                + QStringLiteral(" и высотой ") + labelled({"h", h})
                + QStringLiteral("; вершина над серединой основания, но может лежать в любой "
                                 "точке прямой, параллельной основанию"),
            proportions.toScale());
    });
}

Sketch triangleByAngle(const Number &a, const Number &b, const Number &degreesC, QChar)
{
    if (!allFinite({&a, &b, &degreesC}))
        return {};
    if (const QString why = notPositive({{"a", a}, {"b", b}}); !why.isEmpty())
        return refused(why);
    const QString angle = labelled({"C", degreesC}) + QStringLiteral("°");
    if (compareWith(degreesC, 0) <= 0 || compareWith(degreesC, 180) >= 0)
        return refused(QStringLiteral("Угол треугольника должен быть больше 0° и меньше 180°: ")
                       + angle);

    return Sketch({}, [a, b, degreesC, angle] {
        Proportions proportions({a.value, b.value});
        const double base = proportions.of(a.value);
        const double side = proportions.of(b.value);
        const long double radians = degreesC.value * (std::numbers::pi_v<long double> / 180);
        const double x = side * std::cos(radians);
        const Corners corners {QPointF(x, proportions.atLeastVisible(side * std::sin(radians))),
                               QPointF(base, 0), QPointF(0, 0)};
        Drawing drawing;
        addTriangle(drawing, corners);
        const double mark = markSize(std::min(base, side));
        const bool right = compareWith(degreesC, 90) == 0;
        if (right) {
            drawing.add(rightAngleMark(corners.C, corners.B, corners.A, mark));
        } else {
            const double drawnDegrees = qRadiansToDegrees(std::atan2(corners.A.y(), corners.A.x()));
            drawing.add(Drawing::Arc {.radius = 1.5 * mark, .spanDegrees = drawnDegrees});
        }
        const QPointF inside = corners.centroid();
        drawing.add(sideLabel(labelled({"a", a}), corners.C, corners.B, inside));
        drawing.add(sideLabel(labelled({"b", b}), corners.C, corners.A, inside));
        // Outside the corner, away from both sides.
        const QPointF bisector = corners.A / distance(corners.A, corners.C) + QPointF(1, 0);
        drawing.add(Drawing::Label {.text = angle, .anchor = corners.C, .side = -bisector});
        return drawn(std::move(drawing),
                     QStringLiteral("Треугольник со сторонами ") + labelled({"a", a})
                         + QStringLiteral(" и ") + labelled({"b", b}) + QStringLiteral(" и углом ")
                         + angle + QStringLiteral(" между ними"),
                     proportions.toScale());
    });
}

Sketch triangleBySides(const Number &a, const Number &b, const Number &c, QChar)
{
    if (!allFinite({&a, &b, &c}))
        return {};
    if (const QString why = notPositive({{"a", a}, {"b", b}, {"c", c}}); !why.isEmpty())
        return refused(why);
    const Sides sides(a, b, c);
    if (const QString why = sides.objection(); !why.isEmpty())
        return refused(why);

    return Sketch({}, [a, b, c] {
        // Made afresh: a Sides points at the numbers it was given.
        SidesFigure figure = sidesFigure(a, b, c, Sides(a, b, c));
        return drawn(std::move(figure.drawing), figure.description, figure.proportions.toScale());
    });
}

Sketch triangleInCircle(const Number &a, const Number &b, const Number &c, const Number &R,
                        Later radiusOfSides)
{
    return triangleWithCircle(a, b, c, R, radiusOfSides, kCircumscribed);
}

Sketch triangleAroundCircle(const Number &a, const Number &b, const Number &c, const Number &r,
                            Later radiusOfSides)
{
    return triangleWithCircle(a, b, c, r, radiusOfSides, kInscribed);
}

} // namespace numerilo::figure

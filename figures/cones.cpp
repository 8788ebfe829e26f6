/*
 * Draws axial sections of a cone and of a truncated cone. Each public function checks its numbers,
 * returning an empty sketch or a refusal, and otherwise scales its lengths inside a lambda that
 * runs only when the figure is first asked for. That lambda calls section() first for the outline,
 * axis, right-angle mark and radii. It then adds labels through the helpers, which anchor on the
 * corners section() returns. The axis runs up the y axis from the origin at the base's centre.
 */
#include "figures/sketching.h"

#include "core/resultformatting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace numerilo::figure {

namespace {

// An axial section: the trapezoid of the bottom and top diameters (a
// triangle when the top radius is 0) with its axis and the two radii to the
// right.
struct Section
{
    // Outline, axis, mark and radii; labels are added to it afterwards.
    Drawing drawing;
    // (bottom radius, 0): the base's right end.
    QPointF bottomRight;
    // (top radius, height); it coincides with top when the top radius is 0.
    QPointF topRight;
    // (0, height): the apex, or the centre of the top base.
    QPointF top;
};

Section section(double bottomRadius, double topRadius, double height)
{
    // With bottom radius 1, top radius 0 and height 2, the corners are (-1, 0), (1, 0) and (0, 2):
    // a triangle.
    Section cut {{}, QPointF(bottomRadius, 0), QPointF(topRadius, height), QPointF(0, height)};
    Drawing &drawing = cut.drawing;
    const QPointF bottomLeft(-bottomRadius, 0);
    const QPointF topLeft(-topRadius, height);
    drawing.add(
        Drawing::Polygon {.corners = topRadius > 0
                              ? QList<QPointF> {bottomLeft, cut.bottomRight, cut.topRight, topLeft}
                              : QList<QPointF> {bottomLeft, cut.bottomRight, cut.top}});
    // From the default origin up to top: the axis, dashed.
    drawing.add(Drawing::Segment {.to = cut.top, .stroke = Stroke::Dashed, .role = "height"});
    // The mark at the base's centre sits between the base radius and the axis, and its size
    // follows the shorter of the two.
    drawing.add(rightAngleMark(QPointF(), cut.bottomRight, cut.top,
                               markSize(std::min(bottomRadius, height))));
    drawing.add(Drawing::Segment {.to = cut.bottomRight, .role = "radius"});
    // A top radius is drawn only when there is a top base.
    if (topRadius > 0)
        drawing.add(Drawing::Segment {.from = cut.top, .to = cut.topRight, .role = "radius"});
    return cut;
}

void addHeightLabel(Section &cut, const QString &text)
{
    // Midway up the axis, on its left.
    cut.drawing.add(Drawing::Label {.text = text, .anchor = cut.top / 2, .side = QPointF(-1, 0)});
}

void addBottomLabel(Section &cut, const QString &text)
{
    // Under the middle of the bottom radius.
    cut.drawing.add(
        Drawing::Label {.text = text, .anchor = cut.bottomRight / 2, .side = QPointF(0, -1)});
}

void addTopLabel(Section &cut, const QString &text)
{
    // Above the middle of the top radius.
    cut.drawing.add(Drawing::Label {
        .text = text, .anchor = (cut.top + cut.topRight) / 2, .side = QPointF(0, 1)});
}

void addSlantLabel(Section &cut, const QString &text, Pen pen)
{
    // Along the right lateral side, from bottomRight to topRight.
    cut.drawing.add(sideLabel(text, cut.bottomRight, cut.topRight, QPointF(), pen));
}

} // namespace

Sketch coneByBaseArea(const Number &S, const Number &h, QChar)
{
    if (!allFinite({&S, &h}))
        return {};
    // The area is checked here with its own sentence rather than through notPositive.
    if (compareWith(S, 0) <= 0)
        return refused(QStringLiteral("Площадь основания должна быть больше нуля: ")
                       + labelled({"S", S}));
    if (const QString why = notPositive({{"h", h}}); !why.isEmpty())
        return refused(why);

    return Sketch({}, [S, h] {
        // The base radius follows from S = πr², so S ≈ 12.566 gives 2. The division is in long
        // double.
        const double radius = std::sqrt(S.value / std::numbers::pi_v<long double>);
        Proportions proportions({radius, h.value});
        Section cut = section(proportions.of(radius), 0, proportions.of(h.value));
        addHeightLabel(cut, labelled({"h", h}));
        // The area label hangs below the base's centre at the origin.
        cut.drawing.add(Drawing::Label {.text = labelled({"S", S}), .side = QPointF(0, -1)});
        return drawn(std::move(cut.drawing),
                     QStringLiteral("Осевое сечение конуса высотой ") + labelled({"h", h})
                         + QStringLiteral(" с площадью основания ") + labelled({"S", S}),
                     proportions.toScale());
    });
}

Sketch rightCone(const Number &r, const Number &h, Later slantOfSection)
{
    if (!allFinite({&r, &h}))
        return {};
    if (const QString why = notPositive({{"r", r}, {"h", h}}); !why.isEmpty())
        return refused(why);

    return Sketch({}, [r, h, slantOfSection] {
        Proportions proportions({r.value, h.value});
        Section cut = section(proportions.of(r.value), 0, proportions.of(h.value));
        // The slant is worked out only here, so it is computed only if the figure is drawn.
        const QString slant = labelledValue("l", slantOfSection());
        // An accent segment over the polygon's right edge marks the slant as the computed value.
        cut.drawing.add(Drawing::Segment {
            .from = cut.bottomRight, .to = cut.top, .pen = Pen::Accent, .role = "slant"});
        addHeightLabel(cut, labelled({"h", h}));
        addBottomLabel(cut, labelled({"r", r}));
        // With a top radius of 0, topRight is the apex, so this label runs along the slant from
        // the base to the apex.
        addSlantLabel(cut, slant, Pen::Accent);
        return drawn(std::move(cut.drawing),
                     QStringLiteral("Осевое сечение прямого кругового конуса с радиусом ")
                         + labelled({"r", r}) + QStringLiteral(" и высотой ") + labelled({"h", h})
                         + QStringLiteral(", образующая ") + slant,
                     proportions.toScale());
    });
}

Sketch truncatedCone(const Number &r, const Number &R, const Number &h, QChar)
{
    if (!allFinite({&r, &R, &h}))
        return {};
    // r carries the extra true; if it scales to 0, section() draws a triangle, as it does for a
    // cone.
    if (const QString why = notPositive({{"r", r, true}, {"R", R}, {"h", h}}); !why.isEmpty())
        return refused(why);

    return Sketch({}, [r, R, h] {
        Proportions proportions({r.value, R.value, h.value});
        Section cut
            = section(proportions.of(R.value), proportions.of(r.value), proportions.of(h.value));
        addHeightLabel(cut, labelled({"h", h}));
        addBottomLabel(cut, labelled({"R", R}));
        addTopLabel(cut, labelled({"r", r}));
        return drawn(std::move(cut.drawing),
                     QStringLiteral("Осевое сечение усечённого конуса с радиусами оснований ")
                         + labelled({"r", r}) + QStringLiteral(" и ") + labelled({"R", R})
                         + QStringLiteral(" и высотой ") + labelled({"h", h}),
                     proportions.toScale());
    });
}

Sketch truncatedConeBySlant(const Number &a, const Number &r, const Number &R, QChar separator)
{
    if (!allFinite({&a, &r, &R}))
        return {};
    if (const QString why = notPositive({{"a", a}, {"r", r, true}, {"R", R}}); !why.isEmpty())
        return refused(why);
    const Comparison comparison({&a, &r, &R});
    // The radii are ordered so that either one may be the larger; the figure below still puts r on
    // top.
    const bool innerSmaller = comparison.compare(r, R) <= 0;
    const Number &smaller = innerSmaller ? r : R;
    const Number &larger = innerSmaller ? R : r;
    // The sign of a against larger − smaller, as the two refusals below read it.
    const int slantAgainstDifference = comparison.compareSum(a, smaller, larger);
    if (slantAgainstDifference < 0) {
        // A value the figure works out itself, so it is written with the given separator rather
        // than as typed.
        const long double difference = static_cast<long double>(larger.value) - smaller.value;
        return refused(QStringLiteral("Образующая короче разности радиусов: ") + labelled({"a", a})
                       + QStringLiteral(", R − r = ") + formatResult(difference, separator));
    }
    if (slantAgainstDifference == 0)
        return refused(QStringLiteral("Усечённый конус вырожден: a = R − r = ") + typed(a));

    return Sketch({}, [a, r, R] {
        Proportions proportions({a.value, r.value, R.value});
        const double slant = proportions.of(a.value);
        const double top = proportions.of(r.value);
        const double bottom = proportions.of(R.value);
        // The absolute value lets the top base be the wider one.
        const double difference = std::abs(bottom - top);
        // The height is √(a² − d²), taken as (a − d)(a + d). For a = 5, r = 1, R = 4, each length
        // is scaled by 5 to 1, 0.2 and 0.8: √(0.4 · 1.6) = 0.8, which is 4 before scaling. The max
        // keeps rounding from going below 0.
        const double height = std::sqrt(std::max(0.0, (slant - difference) * (slant + difference)));
        // The height was not among the lengths given to Proportions, so it is passed through
        // atLeastVisible separately.
        Section cut = section(bottom, top, proportions.atLeastVisible(height));
        addBottomLabel(cut, labelled({"R", R}));
        addTopLabel(cut, labelled({"r", r}));
        addSlantLabel(cut, labelled({"a", a}), Pen::Ink);
        return drawn(std::move(cut.drawing),
                     QStringLiteral("Осевое сечение усечённого конуса с образующей ")
                         + labelled({"a", a}) + QStringLiteral(" между радиусами оснований ")
                         + labelled({"r", r}) + QStringLiteral(" и ") + labelled({"R", R}),
                     proportions.toScale());
    });
}

} // namespace numerilo::figure

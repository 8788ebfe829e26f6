/*
 * Sketches a circle and a ring from typed radii. Each function checks the numbers first. It
 * returns an empty sketch when a number is not finite, or a refusal sentence when the numbers make
 * no figure, and otherwise stores the copied numbers in a lambda that draws only when the figure
 * is asked for. The outer radius is always drawn as 1. The ring's inner radius comes from
 * Proportions built over both values.
 */
#include "figures/sketching.h"

#include <cmath>
#include <numbers>

namespace numerilo::figure {

namespace {

// A point on the unit circle at the given angle, measured anticlockwise from the x axis; 20 gives
// about (0.940, 0.342).
QPointF atDegrees(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

Sketch circle(const Number &R, QChar)
{
    if (!allFinite({&R}))
        return {};
    if (const QString why = notPositive({{"R", R}}); !why.isEmpty())
        return refused(why);

    return Sketch({}, [R] {
        Drawing drawing;
        // The circle's only length is R, so it is drawn with radius 1 around the origin.
        drawing.add(Drawing::Circle {.radius = 1, .pen = Pen::Accent, .fill = Fill::Tint});
        addRadius(drawing, QPointF(), 1, atDegrees(20), labelled({"R", R}), Pen::Ink);
        drawing.add(Drawing::Dot {.role = "centre"});
        return drawn(std::move(drawing), QStringLiteral("Круг радиуса ") + labelled({"R", R}));
    });
}

Sketch ring(const Number &R, const Number &r, QChar)
{
    if (!allFinite({&R, &r}))
        return {};
    // Only r carries the extra true; the header says an inner radius of 0 is a disc, which the
    // branch at inner > 0 below handles.
    if (const QString why = notPositive({{"R", R}, {"r", r, true}}); !why.isEmpty())
        return refused(why);
    // Compared exactly through Comparison over both numbers; a positive result means the inner
    // radius exceeds the outer one.
    const int order = Comparison({&R, &r}).compare(r, R);
    if (order > 0)
        return refused(QStringLiteral("Внутренний радиус больше внешнего: ") + labelled({"r", r})
                       + QStringLiteral(", ") + labelled({"R", R}));
    if (order == 0)
        return refused(QStringLiteral("Кольцо вырождено: r = ") + labelled({"R", R}));

    return Sketch({}, [R, r] {
        Proportions proportions({R.value, r.value});
        const double inner = proportions.of(r.value);
        Drawing drawing;
        drawing.add(
            Drawing::Circle {.radius = 1, .pen = Pen::Accent, .fill = Fill::Tint, .role = "outer"});
        // Without a visible inner circle, only the r label is placed, below the centre.
        if (inner > 0) {
            drawing.add(Drawing::Circle {
                .radius = inner, .pen = Pen::Accent, .fill = Fill::Ground, .role = "inner"});
            // The inner radius points to 160° and the outer one to 20°, so the two radii and their
            // labels lie apart.
            addRadius(drawing, QPointF(), inner, atDegrees(160), labelled({"r", r}), Pen::Ink);
        } else {
            drawing.add(Drawing::Label {.text = labelled({"r", r}), .side = QPointF(0, -1)});
        }
        addRadius(drawing, QPointF(), 1, atDegrees(20), labelled({"R", R}), Pen::Ink);
        drawing.add(Drawing::Dot {.role = "centre"});
        return drawn(std::move(drawing),
                     QStringLiteral("Кольцо между окружностями радиусов ") + labelled({"R", R})
                         + QStringLiteral(" и ") + labelled({"r", r}),
                     proportions.toScale());
    });
}

} // namespace numerilo::figure

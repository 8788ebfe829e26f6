/*
 * Sketches a right trapezoid from bases a and b and height h. Non-finite input gives an empty
 * Sketch, and a non-positive length gives a refusal. Otherwise the figure is drawn lazily, on its
 * side: the bases stand upright, the height runs along the bottom, and both lower corners get
 * right-angle marks.
 */
#include "figures/sketching.h"

#include <algorithm>

namespace numerilo::figure {

Sketch rightTrapezoid(const Number &a, const Number &b, const Number &h, QChar)
{
    // Non-finite input gives an empty Sketch with no sentence and no picture.
    if (!allFinite({&a, &b, &h}))
        return {};
    if (const QString why = notPositive({{"a", a}, {"b", b}, {"h", h}}); !why.isEmpty())
        return refused(why);

    // The numbers are captured by value, since the lambda runs only when the picture is first
    // asked for.
    return Sketch({}, [a, b, h] {
        Proportions proportions({a.value, b.value, h.value});
        const double left = proportions.of(a.value);
        const double right = proportions.of(b.value);
        const double bottom = proportions.of(h.value);
        // Lying on its side: the bases upright, the height along the bottom.
        const QPointF lowerLeft(0, 0);
        const QPointF lowerRight(bottom, 0);
        const QPointF upperLeft(0, left);
        const QPointF upperRight(bottom, right);
        // The average of the corners lies inside the convex trapezoid, so each side label is
        // pushed outward.
        const QPointF inside = (lowerLeft + lowerRight + upperLeft + upperRight) / 4;
        Drawing drawing;
        drawing.add(Drawing::Polygon {.corners = {lowerLeft, lowerRight, upperRight, upperLeft}});
        drawing.add(
            rightAngleMark(lowerLeft, lowerRight, upperLeft, markSize(std::min(left, bottom))));
        drawing.add(
            rightAngleMark(lowerRight, upperRight, lowerLeft, markSize(std::min(right, bottom))));
        drawing.add(sideLabel(labelled({"a", a}), lowerLeft, upperLeft, inside));
        drawing.add(sideLabel(labelled({"b", b}), lowerRight, upperRight, inside));
        drawing.add(sideLabel(labelled({"h", h}), lowerLeft, lowerRight, inside));
        return drawn(std::move(drawing),
                     QStringLiteral("Прямоугольная трапеция с основаниями ") + labelled({"a", a})
                         + QStringLiteral(" и ") + labelled({"b", b})
                         + QStringLiteral(" и высотой ") + labelled({"h", h}),
                     proportions.toScale());
    });
}

} // namespace numerilo::figure

/*
 * Decides which elements a Drawing keeps and measures the box they cover. boundingPoints turns
 * each kind of element into points: a segment or curve into its ends, a polygon or polyline into
 * its points, a circle or arc into two corners of its square, a dot into its position and a label
 * into its anchor. add keeps an element only if those points, and any further coordinate or radius
 * it has, pass isDrawable. bounds then spans every point of every kept element.
 */
#include "figures/drawing.h"

#include <algorithm>
#include <cmath>

namespace numerilo::figure {

namespace {

// Opposite corners of the circle's bounding square. Centre (0, 0) with radius 0.25 gives (-0.25,
// -0.25) and (0.25, 0.25).
QList<QPointF> aroundCircle(QPointF centre, double radius)
{
    return {centre - QPointF(radius, radius), centre + QPointF(radius, radius)};
}

// The points that bound an element (a curve by its end points, a label by
// its anchor).
QList<QPointF> boundingPoints(const Drawing::Element &element)
{
    // The final else is reached only by Label, the one alternative not named before it.
    return std::visit(
        [](const auto &shape) -> QList<QPointF> {
            using Shape = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<Shape,
                                         Drawing::Segment> || std::is_same_v<Shape, Drawing::Curve>)
                return {shape.from, shape.to};
            else if constexpr (std::is_same_v<Shape, Drawing::Polygon>)
                return shape.corners;
            else if constexpr (std::is_same_v<Shape, Drawing::Polyline>)
                return shape.points;
            else if constexpr (std::is_same_v<Shape, Drawing::Circle>)
                return aroundCircle(shape.centre, shape.radius);
            else if constexpr (std::is_same_v<Shape, Drawing::Arc>)
                return aroundCircle(shape.centre, shape.radius);
            else if constexpr (std::is_same_v<Shape, Drawing::Dot>)
                return {shape.at};
            else
                return {shape.anchor};
        },
        element);
}

bool isFinite(QPointF point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }

bool isDrawable(const Drawing::Element &element)
{
    const QList<QPointF> points = boundingPoints(element);
    // Rejecting an element with no points lets bounds() take front() of every stored element.
    if (points.isEmpty() || !std::all_of(points.begin(), points.end(), isFinite))
        return false;
    // The control point is not among the bounding points, so it is checked here.
    if (const auto *curve = std::get_if<Drawing::Curve>(&element))
        return isFinite(curve->control);
    if (const auto *circle = std::get_if<Drawing::Circle>(&element))
        return circle->radius >= 0;
    if (const auto *arc = std::get_if<Drawing::Arc>(&element))
        return arc->radius >= 0 && std::isfinite(arc->startDegrees)
            && std::isfinite(arc->spanDegrees);
    if (const auto *label = std::get_if<Drawing::Label>(&element))
        return isFinite(label->side);
    return true;
}

} // namespace

void Drawing::add(Element element)
{
    if (isDrawable(element))
        m_elements.push_back(std::move(element));
}

QRectF Drawing::bounds() const
{
    // With no elements the box is the default QRectF.
    if (m_elements.empty())
        return {};
    // add() keeps only elements with at least one point, so this front() always exists.
    QPointF least = boundingPoints(m_elements.front()).front();
    QPointF most = least;
    for (const Element &element : m_elements) {
        for (const QPointF point : boundingPoints(element)) {
            least = QPointF(std::min(least.x(), point.x()), std::min(least.y(), point.y()));
            most = QPointF(std::max(most.x(), point.x()), std::max(most.y(), point.y()));
        }
    }
    // The corners span every point; a single point gives a box of zero size.
    return QRectF(least, most);
}

} // namespace numerilo::figure

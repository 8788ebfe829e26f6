/*
 * Draws the geometry figures as two transparent layers: an ink layer of black outlines and marks,
 * and a fill layer of coloured areas. drawFigure makes one painter per layer with the same scale
 * and half-pixel shift, so the layers line up, and hands both to a FigureDrawing. Each drawing
 * function places its points in unscaled figure units and builds on the local helpers for angle
 * arcs and sectors, arrows, right-angle marks, tick marks and silver-filled outlines. The fill
 * layer is returned only when the drawing painted something on it.
 */
#include "figures.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <utility>

namespace numerilo {
namespace {

// The colour filledShape paints on the fill layer.
const QColor silver(192, 192, 192);

// The vector must be non-zero; a zero vector divides by zero.
QPointF unit(QPointF vector) { return vector / std::hypot(vector.x(), vector.y()); }

// Turned a quarter to the left on the page (y grows downwards).
QPointF normal(QPointF vector) { return {vector.y(), -vector.x()}; }

// The direction of `to` seen from `from`, in QPainterPath's degrees:
// counter-clockwise on the page from the positive x axis.
qreal degreesTowards(QPointF from, QPointF to)
{
    // The y difference is reversed because page y grows downwards. For example, from (0,0) to
    // (0,-1), straight up on the page, gives atan2(1, 0) = 90 degrees.
    return std::atan2(from.y() - to.y(), to.x() - from.x()) * 180 / M_PI;
}

QRectF square(QPointF centre, qreal radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// The arc of the given radius around `vertex` between the rays towards `one`
// and `other`, the short way round.
QPainterPath angleArc(QPointF vertex, QPointF one, QPointF other, qreal radius)
{
    const qreal start = degreesTowards(vertex, one);
    // remainder by 360 brings the difference into -180..180, so the sweep takes the short way: for
    // a start of 350 and an end of 10, 10 - 350 = -340 becomes 20.
    const qreal sweep = std::remainder(degreesTowards(vertex, other) - start, 360.0);
    QPainterPath arc;
    // arcMoveTo starts the path on the arc, so no line runs from the origin; angleSector instead
    // starts at the vertex and closes into a pie slice.
    arc.arcMoveTo(square(vertex, radius), start);
    arc.arcTo(square(vertex, radius), start, sweep);
    return arc;
}

QPainterPath angleSector(QPointF vertex, QPointF one, QPointF other, qreal radius)
{
    QPainterPath sector(vertex);
    const qreal start = degreesTowards(vertex, one);
    sector.arcTo(square(vertex, radius), start,
                 std::remainder(degreesTowards(vertex, other) - start, 360.0));
    sector.closeSubpath();
    return sector;
}

void arrow(QPainter &ink, QPointF from, QPointF tip)
{
    constexpr qreal headLength = 6;
    constexpr qreal headHalfWidth = 2.5;
    const QPointF direction = unit(tip - from);
    // The shaft stops at the base of the head, so only the filled head reaches the tip.
    const QPointF headBase = tip - headLength * direction;
    ink.drawLine(QLineF(from, headBase));
    // save and restore give the caller back its pen and brush after the head is filled.
    ink.save();
    ink.setPen(Qt::NoPen);
    ink.setBrush(Qt::black);
    ink.drawPolygon(QPolygonF({tip, headBase + headHalfWidth * normal(direction),
                               headBase - headHalfWidth * normal(direction)}));
    ink.restore();
}

// The corner mark of a right angle at `corner`, reaching `size` along both
// directions.
void rightAngleMark(QPainter &ink, QPointF corner, QPointF along, QPointF across, qreal size)
{
    const QPointF a = size * unit(along);
    const QPointF b = size * unit(across);
    // This draws two sides of a small square beside the corner; the corner point itself is not on
    // the mark.
    ink.drawPolyline(QPolygonF({corner + a, corner + a + b, corner + b}));
}

void filledShape(QPainter &ink, QPainter &fill, const QPolygonF &outline)
{
    fill.setBrush(silver);
    fill.drawPolygon(outline);
    ink.drawPolygon(outline);
}

// Equal-length marks: `count` short strokes across the segment at its middle.
void tickMarks(QPainter &ink, QPointF from, QPointF to, int count)
{
    constexpr qreal halfLength = 3;
    constexpr qreal spacing = 2.5;
    const QPointF direction = unit(to - from);
    const QPointF middle = (from + to) / 2;
    for (int i = 0; i < count; ++i) {
        // Offsets are centred on the middle: with count 3 they are -1, 0 and 1 spacings, and with
        // count 2 they are -0.5 and 0.5.
        const QPointF centre = middle + (i - (count - 1) / 2.0) * spacing * direction;
        ink.drawLine(QLineF(centre - halfLength * normal(direction),
                            centre + halfLength * normal(direction)));
    }
}

QPointF circumcentre(QPointF a, QPointF b, QPointF c)
{
    // d is zero when the three points are collinear, so callers must pass a real triangle.
    const qreal d
        = 2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
    const auto squared = [](QPointF p) {
        return p.x() * p.x() + p.y() * p.y();
    };
    return {
        (squared(a) * (b.y() - c.y()) + squared(b) * (c.y() - a.y()) + squared(c) * (a.y() - b.y()))
            / d,
        (squared(a) * (c.x() - b.x()) + squared(b) * (a.x() - c.x()) + squared(c) * (b.x() - a.x()))
            / d};
}

} // namespace

FigureLayers drawFigure(FigureDrawing drawing, QSize size, int scale)
{
    // Both layers are size times scale in pixels: 153 by 128 at scale 2 gives 306 by 256.
    QImage blank(size * scale, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    QImage ink = blank;
    QImage fill = blank;
    {
        // The painters live in this inner block, so they have finished before the images are
        // converted and compared below.
        QPainter inkPainter(&ink);
        QPainter fillPainter(&fill);
        for (QPainter *painter : {&inkPainter, &fillPainter}) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->scale(scale, scale);
            // Because this follows scale, the shift is half a figure unit, which is one device
            // pixel at scale 2.
            painter->translate(0.5, 0.5); // pixel centres
        }
        inkPainter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        fillPainter.setPen(Qt::NoPen);
        drawing(inkPainter, fillPainter);
    }
    // Black premultiplied by coverage is black with that alpha.
    FigureLayers layers {ink.convertToFormat(QImage::Format_ARGB32), {}};
    // An untouched fill layer equals blank pixel for pixel, so layers.fill stays null.
    if (fill != blank)
        layers.fill = fill.convertToFormat(QImage::Format_ARGB32);
    return layers;
}

void equilateralTriangle(QPainter &ink, QPainter &fill)
{
    const QPointF apex(73, 5);
    filledShape(ink, fill, QPolygonF({apex, QPointF(2, 113), QPointF(145, 113)}));
    // A vertical line from the apex down to the base at y 113.
    ink.drawLine(apex, QPointF(apex.x(), 113));
}

void trapezoid(QPainter &ink, QPainter &fill)
{
    filledShape(ink, fill,
                QPolygonF({QPointF(45, 3), QPointF(87, 3), QPointF(138, 99), QPointF(8, 99)}));
    // This dashed copy of the ink pen is set after the outline, so the outline stays solid. Flat
    // caps keep each dash at its set length.
    QPen dashed = ink.pen();
    dashed.setDashPattern({3, 2});
    dashed.setCapStyle(Qt::FlatCap);
    ink.setPen(dashed);
    ink.drawLine(QPointF(87, 3), QPointF(87, 99));
}

void rightTrapezoid(QPainter &ink, QPainter &fill)
{
    const QPointF corner(132, 107);
    filledShape(ink, fill,
                QPolygonF({QPointF(19, 70), QPointF(132, 18), corner, QPointF(19, 107)}));
    // The mark points left and up from the bottom-right corner, so it sits inside the shape.
    rightAngleMark(ink, corner, {-1, 0}, {0, -1}, 8);
}

void triangleWithHeight(QPainter &ink, QPainter &fill)
{
    const QPointF apex(88, 46);
    const QPointF left(10, 120);
    const QPointF right(142, 120);
    // The foot lies straight below the apex, on the base line.
    const QPointF foot(apex.x(), left.y());
    filledShape(ink, fill, QPolygonF({apex, left, right}));
    ink.drawLine(apex, foot);
    rightAngleMark(ink, foot, {1, 0}, {0, -1}, 6);
    // The small dot inside the right-angle mark is drawn with no outline; a 1-wide black pen and
    // no brush are then set for the arc.
    ink.setPen(Qt::NoPen);
    ink.setBrush(Qt::black);
    ink.drawEllipse(foot + QPointF(3, -3), 1, 1);
    ink.setPen(QPen(Qt::black, 1));
    ink.setBrush(Qt::NoBrush);
    // The arc marks the angle at the left vertex, between the base and the side going up to the
    // apex.
    ink.drawPath(angleArc(left, right, apex, 16));
}

// The fill painter goes unused here, so this figure gets no fill layer.
void triangleInCircle(QPainter &ink, QPainter & /*fill*/)
{
    // The bounding box is 112 by 107, so rx is 56, ry is 53.5, and middle is (73, 63.5).
    const QRectF circle(QPointF(17, 10), QPointF(129, 117));
    const QPointF middle = circle.center();
    const qreal rx = circle.width() / 2;
    const qreal ry = circle.height() / 2;
    // The vertices lie on the circle, found from their x.
    const auto onCircle = [&](qreal x, int side) {
        const qreal dx = (x - middle.x()) / rx;
        // side -1 takes the upper half and +1 the lower. For x = 96: dx = 23/56 ≈ 0.41, the square
        // root ≈ 0.91, so y ≈ 63.5 - 48.8 ≈ 14.7.
        return QPointF(x, middle.y() + side * ry * std::sqrt(1 - dx * dx));
    };
    const QPointF a = onCircle(96, -1);
    const QPointF c = onCircle(28.5, 1);
    const QPointF b = onCircle(117.5, 1);
    // The perpendicular bisectors drawn below meet at this point.
    const QPointF centre = circumcentre(a, b, c);

    ink.drawEllipse(circle);
    ink.drawPolygon(QPolygonF({a, c, b}));
    // Each side gets a different number of ticks, 1, 2 or 3, and both halves of a side carry the
    // same number.
    int strokes = 1;
    for (const auto &[from, to] : {std::pair(c, b), std::pair(c, a), std::pair(a, b)}) {
        const QPointF half = (from + to) / 2;
        ink.drawLine(half, centre);
        // The right-angle mark sits where the bisector meets the side, between the side and the
        // bisector.
        rightAngleMark(ink, half, to - from, centre - half, 4);
        tickMarks(ink, from, half, strokes);
        tickMarks(ink, half, to, strokes);
        ++strokes;
    }
    const qreal dy = (centre.y() - middle.y()) / ry;
    // The arrow runs left from the centre to the curve at the centre's own height; the x of that
    // point comes from the ellipse equation at that height.
    arrow(ink, centre, QPointF(middle.x() - rx * std::sqrt(1 - dy * dy), centre.y()));
}

void circleInTriangle(QPainter &ink, QPainter &fill)
{
    const QPointF apex(70, 9);
    const QPointF left(6, 106);
    const QPointF right(152, 106);
    // The incentre weighs each vertex by the length of the side facing it.
    const qreal facingApex = QLineF(left, right).length();
    const qreal facingLeft = QLineF(apex, right).length();
    const qreal facingRight = QLineF(apex, left).length();
    const qreal perimeter = facingApex + facingLeft + facingRight;
    const QPointF centre
        = (facingApex * apex + facingLeft * left + facingRight * right) / perimeter;
    // Half the cross product of two edges gives the area: |(-64)(97) - (82)(97)| / 2 = 7081, so
    // radius = 2 × 7081 / 389.2 ≈ 36.4.
    const qreal area = std::abs((left.x() - apex.x()) * (right.y() - apex.y())
                                - (right.x() - apex.x()) * (left.y() - apex.y()))
        / 2;
    const qreal radius = 2 * area / perimeter;

    // Three sectors of radius 12, each in its own colour on the fill layer, mark the three angles.
    fill.setBrush(QColor(128, 128, 128));
    fill.drawPath(angleSector(apex, left, right, 12));
    fill.setBrush(QColor(0, 128, 255));
    fill.drawPath(angleSector(left, right, apex, 12));
    fill.setBrush(QColor(0, 255, 128));
    fill.drawPath(angleSector(right, apex, left, 12));

    ink.drawPolygon(QPolygonF({apex, left, right}));
    ink.drawEllipse(centre, radius, radius);
    for (const QPointF &vertex : {apex, left, right})
        ink.drawLine(vertex, centre);
    // The arrow points up and to the right at 45 degrees, since negative y is up, and its length
    // is the radius.
    arrow(ink, centre, centre + radius * QPointF(M_SQRT1_2, -M_SQRT1_2));
}

} // namespace numerilo

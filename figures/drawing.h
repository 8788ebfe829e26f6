#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace numerilo::figure {

// The ink draws the figure; the accent marks what the page computes from it.
enum class Pen { Ink, Accent };
enum class Stroke { Solid, Dashed };
// Inside a closed shape: nothing, a light tint of the accent, or the ground
// (the hole of a ring).
enum class Fill { None, Tint, Ground };

// A figure as vector primitives in its own coordinates, y pointing up. Both
// axes share one scale unless they are independent (a graph). Every element
// names its role ("side", "radius", ...), which the SVG writes as its class.
class Drawing
{
public:
    struct Segment
    {
        QPointF from {};
        QPointF to {};
        Pen pen = Pen::Ink;
        Stroke stroke = Stroke::Solid;
        const char *role = "line";
    };
    // Closed.
    struct Polygon
    {
        QList<QPointF> corners {};
        Pen pen = Pen::Ink;
        Fill fill = Fill::Tint;
        const char *role = "figure";
    };
    // Open, as the two strokes of a right-angle mark.
    struct Polyline
    {
        QList<QPointF> points {};
        Pen pen = Pen::Ink;
        const char *role = "mark";
    };
    struct Circle
    {
        QPointF centre {};
        double radius = 0;
        Pen pen = Pen::Ink;
        Stroke stroke = Stroke::Solid;
        Fill fill = Fill::None;
        const char *role = "circle";
    };
    // Degrees anticlockwise from the x axis; a negative span runs clockwise.
    struct Arc
    {
        QPointF centre {};
        double radius = 0;
        double startDegrees = 0;
        double spanDegrees = 0;
        Pen pen = Pen::Ink;
        const char *role = "angle";
    };
    // A quadratic Bézier piece, monotone in both coordinates, so that its end
    // points bound it.
    struct Curve
    {
        QPointF from {};
        QPointF control {};
        QPointF to {};
        Pen pen = Pen::Accent;
        const char *role = "curve";
    };
    // A point, marked by a disc of one size on any output.
    struct Dot
    {
        QPointF at {};
        Pen pen = Pen::Ink;
        const char *role = "point";
    };
    // Text beside `anchor` on the side `side` points to; (0, 0) centres it on
    // the anchor.
    struct Label
    {
        QString text {};
        QPointF anchor {};
        QPointF side {};
        Pen pen = Pen::Ink;
        const char *role = "label";
    };
    using Element = std::variant<Segment, Polygon, Polyline, Circle, Arc, Curve, Dot, Label>;

    // Elements are drawn in the order they are added. One with a coordinate
    // that is not finite, or a negative radius, is left out, so that no output
    // ever receives one.
    void add(Element element);
    const std::vector<Element> &elements() const { return m_elements; }

    // Lines of text under the figure.
    void addNote(const QString &note) { m_notes.append(note); }
    const QStringList &notes() const { return m_notes; }

    // A graph fills the box, each axis with its own scale.
    void setAxesIndependent(bool independent) { m_axesIndependent = independent; }
    bool axesIndependent() const { return m_axesIndependent; }

    // What the geometry covers, labels left out.
    QRectF bounds() const;

private:
    std::vector<Element> m_elements;
    QStringList m_notes;
    bool m_axesIndependent = false;
};

} // namespace numerilo::figure

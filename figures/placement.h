#pragma once

#include "figures/drawing.h"

#include <functional>
#include <vector>

namespace numerilo::figure {

// How text measures on an output: the height of a line and the width of a
// text, in the output's units.
struct TextMetrics
{
    double lineHeight;
    std::function<double(const QString &)> width;
};

// A drawing laid out in a box, the same way for painting and for SVG: the
// geometry fitted into the box less fixed margins for the labels and the
// note lines, so that labels of any length never move the figure; labels
// beside their anchors, kept inside the box, moved off one another.
class Placement
{
public:
    Placement(const Drawing &drawing, const QRectF &box, const TextMetrics &metrics);

    // A point of the drawing in the box, y pointing down.
    QPointF map(QPointF point) const;
    // A radius in the box; circles belong to drawings of one scale.
    double length(double length) const { return length * m_scaleX; }
    // Each label's place, in the drawing's order: beside its anchor, or
    // moved a little where it would cover a label placed before it.
    const std::vector<QRectF> &labelRects() const { return m_labelRects; }

    struct Line
    {
        QString text;
        QRectF rect;
    };
    // The notes, wrapped to the box's width, under the figure.
    const std::vector<Line> &noteLines() const { return m_noteLines; }

    double lineWidth() const { return m_lineHeight / 14; }
    double dotRadius() const { return m_lineHeight / 6; }
    double dashLength() const { return m_lineHeight / 4; }

private:
    QRectF labelRect(const Drawing::Label &label, QPointF shift) const;

    QRectF m_box;
    TextMetrics m_metrics;
    double m_lineHeight;
    double m_scaleX = 1;
    double m_scaleY = 1;
    QPointF m_drawingCentre;
    QPointF m_areaCentre;
    std::vector<Line> m_noteLines;
    std::vector<QRectF> m_labelRects;
};

} // namespace numerilo::figure

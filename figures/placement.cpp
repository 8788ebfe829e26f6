#include "figures/placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace numerilo::figure {

namespace {

// Room kept around the geometry for the labels, in lines of text: a side
// label of a few characters fits beside the figure.
constexpr double kSideMargin = 2.2;
constexpr double kTopAndBottomMargin = 1.2;
// Between a label and its anchor, and around a label's text.
constexpr double kLabelGap = 0.25;
constexpr double kLabelPadding = 0.3;
// How far, in half lines, a label moves to clear another.
constexpr int kLabelSteps = 8;

QStringList wrapped(const QString &text, double width, const TextMetrics &metrics)
{
    QStringList lines;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.width(lines.last() + u' ' + word) <= width)
            lines.last() += u' ' + word;
        else
            lines.append(word);
    }
    return lines;
}

double scaleFor(double available, double extent)
{
    return extent > 0 ? available / extent : std::numeric_limits<double>::infinity();
}

} // namespace

Placement::Placement(const Drawing &drawing, const QRectF &box, const TextMetrics &metrics)
    : m_box(box), m_metrics(metrics), m_lineHeight(metrics.lineHeight)
{
    QStringList lines;
    for (const QString &note : drawing.notes())
        lines += wrapped(note, box.width(), metrics);
    double top = box.bottom() - lines.size() * m_lineHeight;
    for (const QString &line : lines) {
        m_noteLines.push_back({line, QRectF(box.left(), top, box.width(), m_lineHeight)});
        top += m_lineHeight;
    }
    m_box.setBottom(std::max(box.top(), box.bottom() - lines.size() * m_lineHeight));

    const double side = kSideMargin * m_lineHeight;
    const double topAndBottom = kTopAndBottomMargin * m_lineHeight;
    QRectF area = m_box.adjusted(side, topAndBottom, -side, -topAndBottom);
    if (!area.isValid())
        area = m_box;

    const QRectF bounds = drawing.bounds();
    m_scaleX = scaleFor(area.width(), bounds.width());
    m_scaleY = scaleFor(area.height(), bounds.height());
    if (!drawing.axesIndependent())
        m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
    // A drawing without extent along an axis: a point, or a level line.
    if (!std::isfinite(m_scaleX))
        m_scaleX = 1;
    if (!std::isfinite(m_scaleY))
        m_scaleY = 1;
    m_drawingCentre = bounds.center();
    m_areaCentre = area.center();

    // With their padding, so that two texts keep a space between them.
    const auto covers = [this](const QRectF &rect) {
        return std::any_of(m_labelRects.begin(), m_labelRects.end(),
                           [&](const QRectF &placed) { return rect.intersects(placed); });
    };
    for (const Drawing::Element &element : drawing.elements()) {
        const auto *label = std::get_if<Drawing::Label>(&element);
        if (!label)
            continue;
        // Further out along its side, then across it; where nothing is free,
        // where it belongs.
        const QRectF home = labelRect(*label, {});
        QRectF rect = home;
        const QPointF outward(label->side.x(), -label->side.y());
        const double length = std::hypot(outward.x(), outward.y());
        const QPointF along = length > 0 ? outward / length : QPointF(0, 1);
        const QPointF across(-along.y(), along.x());
        for (int step = 1; step <= kLabelSteps && covers(rect); ++step) {
            const double distance = step * m_lineHeight / 2;
            for (const QPointF shift : {along * distance, across * distance, -across * distance}) {
                rect = labelRect(*label, shift);
                if (!covers(rect))
                    break;
            }
        }
        m_labelRects.push_back(covers(rect) ? home : rect);
    }
}

QPointF Placement::map(QPointF point) const
{
    const QPointF fromCentre = point - m_drawingCentre;
    return m_areaCentre + QPointF(fromCentre.x() * m_scaleX, -fromCentre.y() * m_scaleY);
}

QRectF Placement::labelRect(const Drawing::Label &label, QPointF shift) const
{
    const double width = m_metrics.width(label.text) + kLabelPadding * m_lineHeight;
    const double height = m_lineHeight;
    QPointF centre = map(label.anchor);
    const QPointF side(label.side.x(), -label.side.y());
    // The side's larger component puts the text's edge at the anchor, the
    // smaller one slides it along that edge.
    const double reach = std::max(std::abs(side.x()), std::abs(side.y()));
    if (reach > 0) {
        const QPointF direction = side / std::hypot(side.x(), side.y());
        centre += direction * (kLabelGap * m_lineHeight)
            + QPointF(side.x() / reach * width / 2, side.y() / reach * height / 2);
    }
    QRectF rect(centre + shift - QPointF(width / 2, height / 2), QSizeF(width, height));
    rect.moveLeft(
        std::clamp(rect.left(), m_box.left(), std::max(m_box.left(), m_box.right() - width)));
    rect.moveTop(
        std::clamp(rect.top(), m_box.top(), std::max(m_box.top(), m_box.bottom() - height)));
    return rect;
}

} // namespace numerilo::figure

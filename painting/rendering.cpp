/*
 * Turns a Drawing into output in two ways: painted through a QPainter, or written as the text of
 * an SVG document. Each way first builds a Placement from the drawing, the target box and a text
 * measure (a line height and a width function). It then hands every element to a visitor, Painting
 * or SvgWriting, whose overloads map figure points through the Placement. Last it draws the
 * Placement's note lines. Labels carry no position of their own: each visitor counts them, and the
 * n-th label visited takes the n-th rectangle of labelRects().
 */
#include "painting/rendering.h"

#include "figures/placement.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace numerilo::figure {

namespace {

QColor colourOf(Pen pen, const Colours &colours)
{
    // Every pen other than Accent is drawn in ink.
    return pen == Pen::Accent ? colours.accent : colours.ink;
}

QColor tint(const Colours &colours)
{
    // Each channel moves 15% of the way from ground to accent. For a white ground and a pure blue
    // accent, red = 1 + (0 − 1) × 0.15 = 0.85, green = 0.85 and blue = 1, which gives a pale blue.
    constexpr double kAccentShare = 0.15;
    const auto mix = [](double ground, double accent) {
        return ground + (accent - ground) * kAccentShare;
    };
    return QColor::fromRgbF(mix(colours.ground.redF(), colours.accent.redF()),
                            mix(colours.ground.greenF(), colours.accent.greenF()),
                            mix(colours.ground.blueF(), colours.accent.blueF()));
}

// An arc's end at `degrees` on an output whose y points down.
QPointF onArc(QPointF centre, double radius, double degrees)
{
    const double radians = qDegreesToRadians(degrees);
    // The sine is negated because output y grows downwards. At 90° the point is radius units above
    // the centre.
    return centre + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
}

bool isFinite(const QRectF &rect)
{
    // QRectF::isEmpty alone lets NaN and infinite coordinates through, so paint() checks them here
    // first.
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
        && std::isfinite(rect.height());
}

// A std::visit visitor with one overload per Drawing alternative. Each overload sets the pen and
// brush itself, so no state carries over from the element before.
class Painting
{
public:
    Painting(QPainter &painter, const Placement &placement, const Colours &colours)
        : m_painter(painter), m_placement(placement), m_colours(colours)
    { }

    void operator()(const Drawing::Segment &segment)
    {
        stroke(segment.pen, segment.stroke);
        m_painter.drawLine(QLineF(map(segment.from), map(segment.to)));
    }
    void operator()(const Drawing::Polygon &polygon)
    {
        stroke(polygon.pen, Stroke::Solid);
        // stroke() resets the brush to none and fill() then sets it, so this order matters:
        // swapped, every shape would lose its fill.
        fill(polygon.fill);
        QPolygonF corners;
        for (const QPointF corner : polygon.corners)
            corners << map(corner);
        m_painter.drawPolygon(corners);
    }
    void operator()(const Drawing::Polyline &polyline)
    {
        stroke(polyline.pen, Stroke::Solid);
        QPolygonF points;
        for (const QPointF point : polyline.points)
            points << map(point);
        m_painter.drawPolyline(points);
    }
    void operator()(const Drawing::Circle &circle)
    {
        stroke(circle.pen, circle.stroke);
        fill(circle.fill);
        const double radius = m_placement.length(circle.radius);
        m_painter.drawEllipse(map(circle.centre), radius, radius);
    }
    void operator()(const Drawing::Arc &arc)
    {
        stroke(arc.pen, Stroke::Solid);
        const double radius = m_placement.length(arc.radius);
        // QPainterPath's arc calls take the square that bounds the whole circle.
        const QRectF square(map(arc.centre) - QPointF(radius, radius),
                            QSizeF(2 * radius, 2 * radius));
        QPainterPath path;
        // A new path starts at (0,0), and arcTo draws a line from the current point. Moving to the
        // arc's start first prevents that stray line.
        path.arcMoveTo(square, arc.startDegrees);
        path.arcTo(square, arc.startDegrees, arc.spanDegrees);
        m_painter.drawPath(path);
    }
    void operator()(const Drawing::Curve &curve)
    {
        stroke(curve.pen, Stroke::Solid);
        QPainterPath path(map(curve.from));
        path.quadTo(map(curve.control), map(curve.to));
        m_painter.drawPath(path);
    }
    void operator()(const Drawing::Dot &dot)
    {
        // A dot is a filled disc with no outline. Its radius comes from the Placement, not from
        // the element.
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(colourOf(dot.pen, m_colours));
        const double radius = m_placement.dotRadius();
        m_painter.drawEllipse(map(dot.at), radius, radius);
    }
    void operator()(const Drawing::Label &label)
    {
        // The index counts labels across the whole drawing, so labelRects() must hold at least as
        // many rectangles as there are labels.
        const QRectF &rect = m_placement.labelRects()[m_labels++];
        m_painter.setPen(colourOf(label.pen, m_colours));
        m_painter.drawText(rect, Qt::AlignCenter, label.text);
    }

private:
    QPointF map(QPointF point) const { return m_placement.map(point); }

    void stroke(Pen pen, Stroke style)
    {
        QPen line(colourOf(pen, m_colours), m_placement.lineWidth(), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin);
        if (style == Stroke::Dashed) {
            // Qt counts a dash in line widths.
            const double dash = m_placement.dashLength() / m_placement.lineWidth();
            line.setDashPattern({dash, dash});
            // Round caps would add half a line width at each end of every dash and narrow the
            // gaps, so dashes get flat caps.
            line.setCapStyle(Qt::FlatCap);
        }
        m_painter.setPen(line);
        m_painter.setBrush(Qt::NoBrush);
    }

    void fill(Fill fill)
    {
        // Any other fill value keeps the empty brush that stroke() set, so the shape is only
        // outlined.
        if (fill == Fill::Tint)
            m_painter.setBrush(tint(m_colours));
        else if (fill == Fill::Ground)
            m_painter.setBrush(m_colours.ground);
    }

    QPainter &m_painter;
    const Placement &m_placement;
    std::size_t m_labels = 0; // labels painted so far
    const Colours &m_colours;
};

// Builds the SVG body as text. Each element is written by open(), which names the tag and sets
// class to the element's role, then its numeric attributes, then stroke and fill, then close().
// Coordinates are mapped to output units before they are written.
class SvgWriting
{
public:
    SvgWriting(const Placement &placement, const Colours &colours, double fontSize, int decimals)
        : m_placement(placement), m_colours(colours), m_fontSize(fontSize), m_decimals(decimals)
    { }

    QByteArray text() const { return m_text; }

    void operator()(const Drawing::Segment &segment)
    {
        const QPointF from = map(segment.from);
        const QPointF to = map(segment.to);
        open("line", segment.role);
        attribute("x1", from.x());
        attribute("y1", from.y());
        attribute("x2", to.x());
        attribute("y2", to.y());
        stroke(segment.pen, segment.stroke);
        close();
    }
    void operator()(const Drawing::Polygon &polygon)
    {
        open("polygon", polygon.role);
        points(polygon.corners);
        stroke(polygon.pen, Stroke::Solid);
        fill(polygon.fill);
        close();
    }
    void operator()(const Drawing::Polyline &polyline)
    {
        open("polyline", polyline.role);
        points(polyline.points);
        stroke(polyline.pen, Stroke::Solid);
        close();
    }
    void operator()(const Drawing::Circle &circle)
    {
        const QPointF centre = map(circle.centre);
        open("circle", circle.role);
        attribute("cx", centre.x());
        attribute("cy", centre.y());
        attribute("r", m_placement.length(circle.radius));
        stroke(circle.pen, circle.stroke);
        fill(circle.fill);
        close();
    }
    void operator()(const Drawing::Arc &arc)
    {
        // A zero span writes no element at all.
        if (arc.spanDegrees == 0)
            return;
        const QPointF centre = map(arc.centre);
        const double radius = m_placement.length(arc.radius);
        // One arc command turns through less than a whole turn: a longer span
        // is drawn in two halves.
        const double span = std::clamp(arc.spanDegrees, -360.0, 360.0);
        // Spans beyond a whole turn are clamped to ±360. For start 0 and span 270 there are two
        // pieces, ending at 135° and at 270°. A full 360° turn becomes two 180° halves, whereas a
        // single arc whose end equals its start would draw nothing.
        const int pieces = std::abs(span) > 180 ? 2 : 1;
        QByteArray path = "M " + point(onArc(centre, radius, arc.startDegrees));
        for (int piece = 1; piece <= pieces; ++piece) {
            const QByteArray r = number(radius);
            // An anticlockwise turn in the figure is anticlockwise on the
            // output too, which SVG calls the negative sweep.
            path += " A " + r + ' ' + r + " 0 0 " + (span > 0 ? "0 " : "1 ")
                + point(onArc(centre, radius, arc.startDegrees + span * piece / pieces));
        }
        open("path", arc.role);
        m_text += " d=\"" + path + '"';
        stroke(arc.pen, Stroke::Solid);
        close();
    }
    void operator()(const Drawing::Curve &curve)
    {
        open("path", curve.role);
        m_text += " d=\"M " + point(map(curve.from)) + " Q " + point(map(curve.control)) + ' '
            + point(map(curve.to)) + '"';
        stroke(curve.pen, Stroke::Solid);
        close();
    }
    void operator()(const Drawing::Dot &dot)
    {
        const QPointF at = map(dot.at);
        open("circle", dot.role);
        attribute("cx", at.x());
        attribute("cy", at.y());
        attribute("r", m_placement.dotRadius());
        // A dot gets no stroke attribute, so it takes no outline from the group, which sets none.
        m_text += " fill=\"" + colour(colourOf(dot.pen, m_colours)) + '"';
        close();
    }
    void operator()(const Drawing::Label &label)
    {
        const QRectF &rect = m_placement.labelRects()[m_labels++];
        writeText(label.role, rect, label.text,
                  colourOf(label.pen, m_colours));
    }

    // Public so that svg() can also write the note lines through it after the elements.
    void writeText(const char *role, const QRectF &rect, const QString &content, const QColor &ink)
    {
        // A baseline a third of the font size under the middle centres the
        // digits and capitals of a sans-serif face.
        open("text", role);
        attribute("x", rect.center().x());
        // For a font size of 12 the baseline lies 4 units below the rectangle's centre.
        attribute("y", rect.center().y() + m_fontSize / 3);
        // Text is the one element that is not self-closing, because its content goes between the
        // tags.
        m_text += " fill=\"" + colour(ink) + "\">" + escaped(content) + "</text>\n";
    }

private:
    QPointF map(QPointF point) const { return m_placement.map(point); }

    // Formats with std::to_chars in fixed notation, so the output never depends on the locale,
    // then trims. For example, 12.500000 becomes "12.5" and 3.000000 becomes "3". A value such as
    // −0.0000001 with 6 decimals gives "-0.000000", which trims to "-0" and is written as "0".
    QByteArray number(double value) const
    {
        // 400 characters hold the widest fixed-notation double (309 integer digits) plus sign,
        // point and six decimals.
        char digits[400];
        const auto end = std::to_chars(digits, digits + sizeof digits, value,
                                       std::chars_format::fixed, m_decimals)
                             .ptr;
        QByteArray text(digits, int(end - digits));
        // Trimming happens only after a decimal point, so "100" keeps its zeros.
        if (text.contains('.')) {
            while (text.endsWith('0'))
                text.chop(1);
            if (text.endsWith('.'))
                text.chop(1);
        }
        return text == "-0" ? QByteArray("0") : text;
    }
    QByteArray point(QPointF at) const { return number(at.x()) + ',' + number(at.y()); }
    // QColor::name gives the #rrggbb form, which SVG accepts.
    static QByteArray colour(const QColor &colour) { return colour.name().toLatin1(); }

    // Text of the document, without the control characters XML forbids.
    static QByteArray escaped(const QString &content)
    {
        QString kept;
        for (const QChar c : content) {
            // Tab and newline are control characters too and are dropped. toHtmlEscaped then
            // escapes &, <, > and the double quote.
            if (c.category() != QChar::Other_Control)
                kept += c;
        }
        return kept.toHtmlEscaped().toUtf8();
    }

    void open(const char *element, const char *role)
    {
        m_text += QByteArray("<") + element + " class=\"" + role + '"';
    }
    void attribute(const char *name, double value)
    {
        m_text += QByteArray(" ") + name + "=\"" + number(value) + '"';
    }
    void points(const QList<QPointF> &figurePoints)
    {
        QByteArrayList list;
        for (const QPointF at : figurePoints)
            list << point(map(at));
        m_text += " points=\"" + list.join(' ') + '"';
    }
    void stroke(Pen pen, Stroke style)
    {
        // Unlike Qt, SVG takes the dash lengths in user units, and here they come straight from
        // the Placement. The butt cap overrides the group's round one for dashes.
        m_text += " stroke=\"" + colour(colourOf(pen, m_colours)) + '"';
        if (style == Stroke::Dashed) {
            const QByteArray dash = number(m_placement.dashLength());
            m_text += " stroke-dasharray=\"" + dash + ' ' + dash + "\" stroke-linecap=\"butt\"";
        }
    }
    void fill(Fill fill)
    {
        // With any other fill value no fill attribute is written, so the group's fill="none"
        // applies.
        if (fill == Fill::Tint)
            m_text += " fill=\"" + colour(tint(m_colours)) + '"';
        else if (fill == Fill::Ground)
            m_text += " fill=\"" + colour(m_colours.ground) + '"';
    }
    void close() { m_text += "/>\n"; }

    const Placement &m_placement;
    const Colours &m_colours;
    double m_fontSize;
    int m_decimals;
    QByteArray m_text;
    std::size_t m_labels = 0; // labels written so far
};

} // namespace

void paint(QPainter &painter, const Drawing &drawing, const QRectF &box, const Colours &colours)
{
    // Returns before touching the painter when the box has no finite, non-empty area.
    if (!isFinite(box) || box.isEmpty())
        return;
    // The save/restore pair around everything leaves the caller's clip, hints, pen and brush as
    // they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // IntersectClip keeps any clip the caller had already set.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.fillRect(box, colours.ground);
    // Measured on the painter's device, so text widths match the resolution actually drawn on.
    const QFontMetricsF metrics(painter.font(), painter.device());
    // The lambda holds metrics by reference. That is valid because metrics is declared before
    // placement and so outlives it.
    const Placement placement(drawing, box, {metrics.height(), [&metrics](const QString &text) {
                                                 return metrics.horizontalAdvance(text);
                                             }});
    Painting painting(painter, placement, colours);
    for (const Drawing::Element &element : drawing.elements())
        std::visit(painting, element);
    // Notes are drawn last, in ink, so they lie on top of the figure.
    painter.setPen(colours.ink);
    for (const Placement::Line &line : placement.noteLines())
        painter.drawText(line.rect, Qt::AlignCenter, line.text);
    painter.restore();
}

QByteArray svg(const Drawing &drawing, const QSizeF &size, const Colours &colours)
{
    const auto usable = [](double length) {
        // A NaN or infinite length becomes 0, and other lengths are kept within 0 to 1 000 000.
        return std::isfinite(length) ? std::clamp(length, 0.0, 1e6) : 0.0;
    };
    const QSizeF box(usable(size.width()), usable(size.height()));
    // The font size is the smaller side divided by 13, kept within 8 to 24. A 200 × 130 document
    // gets 130 / 13 = 10.
    const double fontSize = std::clamp(std::min(box.width(), box.height()) / 13, 8.0, 24.0);
    // Text is measured by an average width per character, so that a document
    // is written without fonts; the viewer centres each text on its place.
    const Placement placement(drawing, QRectF(QPointF(0, 0), box),
                              {1.25 * fontSize, [fontSize](const QString &text) {
                                   // At font size 10, "ab" is taken as 0.56 × 10 × 2 = 11.2 units
                                   // wide.
                                   return 0.56 * fontSize * double(text.size());
                               }});
    // Seven significant digits of the larger side.
    const int decimals = std::clamp(
        6 - int(std::floor(std::log10(std::max({box.width(), box.height(), 1.0})))), 1, 6);
    // For a larger side of 640, log10 is about 2.8, its floor 2, which gives 4 decimals. Sides
    // under 10 get 6, and a side of 1 000 000 is clamped up to 1.
    SvgWriting writing(placement, colours, fontSize, decimals);
    for (const Drawing::Element &element : drawing.elements())
        std::visit(writing, element);
    for (const Placement::Line &line : placement.noteLines())
        writing.writeText("note", line.rect, line.text, colours.ink);

    const QByteArray width = QByteArray::number(box.width());
    const QByteArray height = QByteArray::number(box.height());
    // The width and height are also the viewBox, so one user unit is one pixel. The rect paints
    // the ground, and the group sets defaults (no fill, line width, round caps and joins, font,
    // centred text) that single elements override.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height
        + "\">\n<rect width=\"" + width + "\" height=\"" + height + "\" fill=\""
        + colours.ground.name().toLatin1() + "\"/>\n<g fill=\"none\" stroke-width=\""
        + QByteArray::number(placement.lineWidth())
        + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" font-family=\"sans-serif\" "
          "font-size=\""
        + QByteArray::number(fontSize) + "\" text-anchor=\"middle\">\n" + writing.text()
        + "</g>\n</svg>\n";
}

} // namespace numerilo::figure

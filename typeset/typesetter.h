// Sets school formulas from a subset of LaTeX:
//
//   x_1 = \frac{-b + \sqrt{D}}{2a}
//
// Letters are italic, digits and signs upright, "-" is the minus sign; a
// number (digits, with "{,}" or "{.}" between them) is one run of text. The
// other signs are + = ( ) , ; \cdot \pm \approx \pi \alpha, \sin is an
// upright function name and ^\circ the degree sign. \text{...} and
// \mathrm{...} are upright text, in which LaTeX's escapes of its special
// characters (\{, \textbackslash{}...) stand for those characters; \, \quad
// and "\ " are spaces. x^2 and a_1 take one character or a {group};
// \frac{num}{den} is built up, \sqrt{...} gets a drawn radical sign as tall
// as what it covers, and parentheses grow to what they hold. Spaces in the
// markup do not matter: + - and = are spaced by where they stand, as in TeX,
// so the minus in "-b" stays tight.

#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <stdexcept>
#include <vector>

class QPainter;

namespace numerilo::typeset {

struct GlyphRun
{
    QPointF origin;
    QFont font;
    QString text;
};

// Laid-out material, with its origin on the baseline at the left edge, y
// growing downwards.
struct Box
{
    qreal advance = 0;
    QRectF ink; // everything that is drawn
    std::vector<GlyphRun> glyphs;
    std::vector<QPainterPath> shapes;

    void add(const Box &part, QPointF offset);
    void add(const QPainterPath &shape);
};

class MarkupError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The formula at `pixelSize`, everything vertical at whole pixels from the
// baseline so that rules and hinted glyphs stay sharp. Throws MarkupError on
// markup outside the subset, and when the Liberation Serif font is missing,
// so that a formula never depends on a substitute.
Box setFormula(const QString &markup, int pixelSize);

// Draws `box` with its origin at `origin`: the glyphs as text (a PDF keeps
// it), rules and radical signs as filled shapes, all in `ink`.
void paint(QPainter &painter, const Box &box, QPointF origin, const QColor &ink);

} // namespace numerilo::typeset

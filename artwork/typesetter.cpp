#include "typesetter.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace numerilo {
namespace {

const QString fontFamily = QStringLiteral("Liberation Serif");
// Any larger and one-line formulas loom over the page text; it also keeps
// the formulas of one page at one size.
constexpr int largestPixelSize = 17;
constexpr int smallestPixelSize = 8;
constexpr int margin = 1;
constexpr qreal scriptScale = 0.7;

[[noreturn]] void fail(const QString &message) { throw std::runtime_error(message.toStdString()); }

QFont mathFont(int pixelSize, bool italic)
{
    QFont font(fontFamily);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    // Grey antialiasing only, and no horizontal hinting: glyphs keep their
    // designed widths and sit at fractional positions.
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    const QFontInfo found(font);
    if (found.family() != fontFamily || found.italic() != italic)
        fail(QStringLiteral("font %1%2 not found (got %3); install fonts-liberation2")
                 .arg(fontFamily, italic ? QStringLiteral(" Italic") : QString(), found.family()));
    return font;
}

// The outline's bounds, since QFontMetricsF::tightBoundingRect() rounds to
// whole pixels and misplaces flat glyphs such as the minus sign.
QRectF inkOf(const QString &text, const QFont &font)
{
    QPainterPath outline;
    outline.addText(QPointF(), font, text);
    return outline.boundingRect();
}

// Sizes of one type size; em is the pixel size. Everything vertical is kept
// to whole pixels from the baseline so that rules and hinted glyphs stay sharp.
struct Style
{
    explicit Style(int pixelSize, bool isScript = false)
        : em(pixelSize), script(isScript), upright(mathFont(pixelSize, false)),
          italic(mathFont(pixelSize, true))
    {
        xHeight = QFontMetricsF(upright).xHeight();
        axis = -inkOf(QStringLiteral("\u2212"), upright).center().y();
        digitHeight = -inkOf(QStringLiteral("0"), upright).top();
        rule = std::max(1.0, std::round(0.05 * em));
    }

    Style scriptStyle() const { return Style(std::lround(em * scriptScale), true); }
    qreal mu(qreal count) const { return count * em / 18; }

    qreal em;
    bool script;
    QFont upright;
    QFont italic;
    qreal xHeight;
    qreal axis; // height of the minus sign's bar, where fraction rules go
    qreal digitHeight;
    qreal rule;
};

struct GlyphRun
{
    QPointF origin;
    QFont font;
    QString text;
};

// Laid-out material, with its origin on the baseline at the left edge.
struct Box
{
    qreal advance = 0;
    QRectF ink; // everything that is drawn, y growing downwards
    std::vector<GlyphRun> glyphs;
    std::vector<QPainterPath> shapes;

    void add(const Box &part, QPointF offset)
    {
        ink = ink.united(part.ink.translated(offset));
        for (const GlyphRun &run : part.glyphs)
            glyphs.push_back({run.origin + offset, run.font, run.text});
        for (const QPainterPath &shape : part.shapes)
            shapes.push_back(shape.translated(offset));
    }

    void add(const QPainterPath &shape)
    {
        ink = ink.united(shape.boundingRect());
        shapes.push_back(shape);
    }
};

Box glyphBox(const QString &text, const QFont &font)
{
    Box box;
    box.ink = inkOf(text, font);
    // An italic letter leaning out past its advance keeps its overhang, so a
    // following digit or superscript does not touch it.
    box.advance = std::max(QFontMetricsF(font).horizontalAdvance(text), box.ink.right());
    box.glyphs.push_back({QPointF(), font, text});
    return box;
}

QPainterPath rect(const QRectF &area)
{
    QPainterPath path;
    path.addRect(area);
    return path;
}

QPainterPath stroke(QPointF from, QPointF to, qreal width)
{
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

Box fraction(const Box &numerator, const Box &denominator, const Style &style)
{
    const qreal side = style.mu(2); // keeps the rule apart from neighbouring signs
    const qreal overhang = style.mu(1.5);
    const qreal ruleWidth = std::max(numerator.ink.width(), denominator.ink.width()) + 2 * overhang;
    const qreal ruleTop = std::round(-style.axis - style.rule / 2);
    const qreal clearance = 3 * style.rule; // TeX's, for display style
    // Parts are set as if they reached at least down to the baseline and up to
    // digit height, so that neighbouring fractions share their baselines.
    const qreal numeratorBaseline
        = std::floor(ruleTop - clearance - std::max(numerator.ink.bottom(), 0.0));
    const qreal denominatorBaseline = std::ceil(
        ruleTop + style.rule + clearance + std::max(-denominator.ink.top(), style.digitHeight));
    const qreal centre = side + ruleWidth / 2;

    Box box;
    box.add(numerator, {centre - numerator.ink.center().x(), numeratorBaseline});
    box.add(denominator, {centre - denominator.ink.center().x(), denominatorBaseline});
    box.add(rect(QRectF(side, ruleTop, ruleWidth, style.rule)));
    box.advance = ruleWidth + 2 * side;
    return box;
}

Box radical(const Box &radicand, const Style &style)
{
    const qreal rule = style.rule;
    const qreal clearance = std::round(rule + style.xHeight / 4);
    const qreal barTop = std::round(radicand.ink.top() - clearance - rule);
    const qreal barMiddle = barTop + rule / 2;
    const qreal bottom = std::max(radicand.ink.bottom(), 0.0) + style.mu(1); // foot dips below
    const qreal height = bottom - barMiddle;
    const qreal signWidth = style.mu(9);
    const qreal gap = style.mu(1.5); // between the sign's rising stroke and the radicand
    const qreal radicandWidth = std::max(radicand.advance, radicand.ink.right());

    const qreal lead = style.mu(1); // keeps an italic letter before the sign off its tick

    // A short tick, a heavy down stroke, and a hairline rising into the bar.
    const QPointF tickStart(lead, barMiddle + 0.62 * height);
    const QPointF tickEnd(lead + 0.22 * signWidth, barMiddle + 0.5 * height);
    const QPointF foot(lead + 0.5 * signWidth, bottom);
    const QPointF top(lead + signWidth, barMiddle);

    Box box;
    box.add(stroke(tickStart, tickEnd, rule));
    box.add(stroke(tickEnd, foot, 1.8 * rule));
    box.add(stroke(foot, top, rule));
    box.add(rect(QRectF(top.x(), barTop, gap + radicandWidth + style.mu(1), rule)));
    box.add(radicand, {top.x() + gap, 0});
    box.advance = box.ink.right();
    return box;
}

// Raises and lowers scripts as TeX does; a single-character base does not
// push its scripts around, so x² and b² match.
Box attachScripts(const Box &base, const std::optional<Box> &superscript,
                  const std::optional<Box> &subscript, const Style &style)
{
    const qreal em = style.em;
    const bool compoundBase = base.glyphs.size() != 1 || !base.shapes.empty();
    qreal raise = 0;
    if (superscript) {
        raise = std::max({0.413 * em, superscript->ink.bottom() + style.xHeight / 4,
                          compoundBase ? -base.ink.top() - 0.27 * em : 0.0});
        raise = std::round(raise);
    }
    qreal drop = 0;
    if (subscript) {
        drop = std::max({0.15 * em, -subscript->ink.top() - 0.8 * style.xHeight,
                         compoundBase ? base.ink.bottom() + 0.035 * em : 0.0});
        drop = std::round(drop);
        if (superscript) {
            const qreal between
                = (drop + subscript->ink.top()) - (superscript->ink.bottom() - raise);
            drop += std::max(0.0, std::ceil(4 * style.rule - between));
        }
    }

    Box box;
    box.add(base, {});
    qreal scriptWidth = 0;
    if (superscript) {
        box.add(*superscript, {base.advance, -raise});
        scriptWidth = superscript->advance;
    }
    if (subscript) {
        box.add(*subscript, {base.advance, drop});
        scriptWidth = std::max(scriptWidth, subscript->advance);
    }
    box.advance = base.advance + scriptWidth + 0.05 * em;
    return box;
}

enum class Kind { Ordinary, Operator, Binary, Relation, Opening, Closing };

struct Atom
{
    Kind kind;
    Box box;
};

// TeX's spacing; scripts are set tight.
qreal spaceBetween(Kind left, Kind right, const Style &style)
{
    if (style.script || left == Kind::Opening || right == Kind::Closing)
        return 0;
    if (left == Kind::Relation || right == Kind::Relation)
        return left == right ? 0 : style.mu(5);
    if (left == Kind::Binary || right == Kind::Binary)
        return style.mu(4);
    // A function name stands a thin space apart, but not from its "(".
    if ((left == Kind::Operator && right != Kind::Opening) || right == Kind::Operator)
        return style.mu(3);
    return 0;
}

Box row(std::vector<Atom> atoms, const Style &style)
{
    // A sign with no operand on one side is unary, as the minus in "-b".
    for (size_t i = 0; i < atoms.size(); ++i) {
        if (atoms[i].kind != Kind::Binary)
            continue;
        const Kind before = i == 0 ? Kind::Opening : atoms[i - 1].kind;
        const Kind after = i + 1 == atoms.size() ? Kind::Closing : atoms[i + 1].kind;
        if (before == Kind::Binary || before == Kind::Relation || before == Kind::Opening
            || before == Kind::Operator || after == Kind::Relation || after == Kind::Closing)
            atoms[i].kind = Kind::Ordinary;
    }

    Box box;
    for (size_t i = 0; i < atoms.size(); ++i) {
        if (i > 0)
            box.advance += spaceBetween(atoms[i - 1].kind, atoms[i].kind, style);
        box.add(atoms[i].box, {box.advance, 0});
        box.advance += atoms[i].box.advance;
    }
    return box;
}

struct Symbol
{
    QString markup;
    QString glyph;
    Kind kind;
    bool italic;
};

const Symbol symbols[] = {
    {QStringLiteral("+"), QStringLiteral("+"), Kind::Binary, false},
    {QStringLiteral("-"), QStringLiteral("\u2212"), Kind::Binary, false},
    {QStringLiteral("\\cdot"), QStringLiteral("\u00b7"), Kind::Binary, false},
    {QStringLiteral("="), QStringLiteral("="), Kind::Relation, false},
    {QStringLiteral("("), QStringLiteral("("), Kind::Opening, false},
    {QStringLiteral(")"), QStringLiteral(")"), Kind::Closing, false},
    {QStringLiteral("\\pi"), QStringLiteral("\u03c0"), Kind::Ordinary, true},
    {QStringLiteral("\\sin"), QStringLiteral("sin"), Kind::Operator, false},
};

class Parser
{
public:
    explicit Parser(const QString &markup) : m_markup(markup) { }

    Box formula(const Style &style)
    {
        m_position = 0;
        Box box = list(style);
        if (!atEnd())
            fail(QStringLiteral("unmatched '}'"));
        if (box.ink.isEmpty())
            fail(QStringLiteral("empty formula"));
        return box;
    }

private:
    // Atoms up to a closing brace or the end.
    Box list(const Style &style)
    {
        std::vector<Atom> atoms;
        while (!atEnd() && peek() != u'}')
            atoms.push_back(scripted(style));
        return row(std::move(atoms), style);
    }

    Atom scripted(const Style &style)
    {
        Atom atom = nucleus(style);
        std::optional<Box> superscript, subscript;
        while (!atEnd() && (peek() == u'^' || peek() == u'_')) {
            std::optional<Box> &script = take() == u'^' ? superscript : subscript;
            if (script)
                fail(QStringLiteral("two superscripts or two subscripts"));
            script = argument(style.scriptStyle());
        }
        if (superscript || subscript)
            atom.box = attachScripts(atom.box, superscript, subscript, style);
        return atom;
    }

    Box argument(const Style &style)
    {
        if (atEnd())
            fail(QStringLiteral("missing argument"));
        if (peek() != u'{')
            return nucleus(style).box;
        take();
        Box box = list(style);
        expect(u'}');
        return box;
    }

    Atom nucleus(const Style &style)
    {
        if (peek() == u'{')
            return {Kind::Ordinary, argument(style)};
        const QString token = nextToken();
        if (token == QStringLiteral("\\frac")) {
            const Box numerator = argument(style);
            return {Kind::Ordinary, fraction(numerator, argument(style), style)};
        }
        if (token == QStringLiteral("\\sqrt"))
            return {Kind::Ordinary, radical(argument(style), style)};
        if (token.front().isLetter())
            return {Kind::Ordinary, glyphBox(token, style.italic)};
        if (token.front().isDigit())
            return {Kind::Ordinary, glyphBox(token, style.upright)};
        for (const Symbol &symbol : symbols) {
            if (symbol.markup == token)
                return {symbol.kind,
                        glyphBox(symbol.glyph, symbol.italic ? style.italic : style.upright)};
        }
        fail(QStringLiteral("unknown symbol '%1'").arg(token));
    }

    // One character, or a backslash command.
    QString nextToken()
    {
        const int start = m_position;
        if (take() == u'\\') {
            while (m_position < m_markup.size() && m_markup.at(m_position).isLetter())
                ++m_position;
        }
        return m_markup.mid(start, m_position - start);
    }

    void skipSpaces()
    {
        while (m_position < m_markup.size() && m_markup.at(m_position).isSpace())
            ++m_position;
    }

    bool atEnd()
    {
        skipSpaces();
        return m_position == m_markup.size();
    }

    QChar peek()
    {
        skipSpaces();
        return m_markup.at(m_position);
    }

    QChar take()
    {
        if (atEnd())
            fail(QStringLiteral("markup ends too early"));
        return m_markup.at(m_position++);
    }

    void expect(QChar wanted)
    {
        if (take() != wanted)
            fail(QStringLiteral("'%1' expected at %2").arg(wanted).arg(m_position));
    }

    QString m_markup;
    int m_position = 0;
};

bool fits(const Box &box, QSize room)
{
    return box.ink.width() <= room.width() && box.ink.height() <= room.height();
}

QImage render(const Box &box, QSize canvas, QSize shown)
{
    const QPointF origin(std::round((shown.width() - box.ink.width()) / 2 - box.ink.left()),
                         std::round((shown.height() - box.ink.height()) / 2 - box.ink.top()));
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(origin);
    painter.setPen(Qt::black);
    for (const GlyphRun &run : box.glyphs) {
        painter.setFont(run.font);
        painter.drawText(run.origin, run.text);
    }
    for (const QPainterPath &shape : box.shapes)
        painter.fillPath(shape, Qt::black);
    painter.end();
    // Black premultiplied by coverage is black with that alpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QSize roomIn(QSize shown, int scale)
{
    const int edge = margin * scale;
    return (shown * scale).shrunkBy(QMargins(edge, edge, edge, edge));
}

} // namespace

QImage typesetFormula(const QString &markup, QSize canvas, QSize shown, int scale)
{
    Parser parser(markup);
    for (int pixelSize = largestPixelSize; pixelSize >= smallestPixelSize; --pixelSize) {
        if (!fits(parser.formula(Style(pixelSize)), roomIn(shown, 1)))
            continue;
        const Box box = parser.formula(Style(pixelSize * scale));
        if (!fits(box, roomIn(shown, scale)))
            break;
        return render(box, canvas * scale, shown * scale);
    }
    fail(QStringLiteral("'%1' does not fit %2x%3 pixels at scale %4")
             .arg(markup)
             .arg(shown.width())
             .arg(shown.height())
             .arg(scale));
}

} // namespace numerilo

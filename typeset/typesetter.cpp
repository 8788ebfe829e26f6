#include "typeset/typesetter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace numerilo::typeset {
namespace {

const QString fontFamily = QStringLiteral("Liberation Serif");
constexpr qreal scriptScale = 0.7;

[[noreturn]] void fail(const QString &message) { throw MarkupError(message.toStdString()); }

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

// A text in one of the typesetter's fonts, which differ only in size and
// slant, as a key for what is kept of it.
QString keyOf(const QString &text, const QFont &font)
{
    return text + u'\x1f' + QChar(char16_t(font.pixelSize())) + (font.italic() ? u'i' : u'u');
}

// The outline's bounds, since QFontMetricsF::tightBoundingRect() rounds to
// whole pixels and misplaces flat glyphs such as the minus sign.
QRectF inkOf(const QString &text, const QFont &font)
{
    QPainterPath outline;
    outline.addText(QPointF(), font, text);
    return outline.boundingRect();
}

// What a text measures: its ink, and its advance. Kept, for a worked
// solution sets the same few glyphs again and again.
struct Measure
{
    QRectF ink;
    qreal advance;
};

const Measure &measureOf(const QString &text, const QFont &font)
{
    thread_local QHash<QString, Measure> known;
    const QString key = keyOf(text, font);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    if (known.size() > 20'000)
        known.clear();
    const QRectF ink = inkOf(text, font);
    return *known.insert(key, {ink, QFontMetricsF(font).horizontalAdvance(text)});
}

// Sizes of one type size; em is the pixel size. Everything vertical is kept
// to whole pixels from the baseline so that rules and hinted glyphs stay sharp.
struct Style
{
    Style(int pixelSize, bool isScript)
        : em(pixelSize), script(isScript), upright(mathFont(pixelSize, false)),
          italic(mathFont(pixelSize, true))
    {
        xHeight = QFontMetricsF(upright).xHeight();
        axis = -inkOf(QStringLiteral("\u2212"), upright).center().y();
        digitHeight = -inkOf(QStringLiteral("0"), upright).top();
        rule = std::max(1.0, std::round(0.05 * em));
    }

    // Made once a size: fonts are looked up and measured.
    static const Style &of(int pixelSize, bool script = false)
    {
        thread_local std::map<std::pair<int, bool>, Style> made;
        const auto key = std::make_pair(pixelSize, script);
        auto found = made.find(key);
        if (found == made.end())
            found = made.emplace(key, Style(pixelSize, script)).first;
        return found->second;
    }

    const Style &scriptStyle() const { return of(std::max(1L, std::lround(em * scriptScale)), true); }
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

Box glyphBox(const QString &text, const QFont &font)
{
    const Measure &measure = measureOf(text, font);
    Box box;
    box.ink = measure.ink;
    // An italic letter leaning out past its advance keeps its overhang, so a
    // following digit or superscript does not touch it.
    box.advance = std::max(measure.advance, box.ink.right());
    box.glyphs.push_back({QPointF(), font, text});
    return box;
}

Box space(qreal width)
{
    Box box;
    box.advance = width;
    return box;
}

QPainterPath rect(const QRectF &area)
{
    QPainterPath path;
    path.addRect(area);
    return path;
}

QPainterPath stroke(const QPainterPath &line, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

QPainterPath stroke(QPointF from, QPointF to, qreal width)
{
    QPainterPath line(from);
    line.lineTo(to);
    return stroke(line, width);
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

// A drawn parenthesis reaching from `top` to `bottom`, its bow `width` wide.
QPainterPath parenthesis(qreal left, qreal width, qreal top, qreal bottom, bool opening,
                         const Style &style)
{
    const qreal outer = opening ? left : left + width;
    const qreal inner = opening ? left + width : left;
    const qreal middle = (top + bottom) / 2;
    QPainterPath bow(QPointF(inner, top));
    bow.cubicTo(QPointF(outer, top + (middle - top) * 0.35), QPointF(outer, middle),
                QPointF(outer, middle));
    bow.cubicTo(QPointF(outer, middle), QPointF(outer, bottom - (bottom - middle) * 0.35),
                QPointF(inner, bottom));
    return stroke(bow, 1.4 * style.rule);
}

// What parentheses hold, between them: the glyphs around a line of text
// (a power in it too), drawn bows as tall as a fraction where it is taller.
Box delimited(const Box &inner, bool closed, const Style &style)
{
    const Box opening = glyphBox(QStringLiteral("("), style.upright);
    const Box closing = glyphBox(QStringLiteral(")"), style.upright);
    Box box;
    const qreal pad = style.mu(1);
    if (inner.ink.height() <= 1.25 * opening.ink.height()) {
        box.add(opening, {});
        box.add(inner, {opening.advance, 0});
        box.advance = opening.advance + inner.advance;
        if (closed) {
            box.add(closing, {box.advance, 0});
            box.advance += closing.advance;
        }
        return box;
    }
    const qreal top = std::min(inner.ink.top(), opening.ink.top()) - pad;
    const qreal bottom = std::max(inner.ink.bottom(), opening.ink.bottom()) + pad;
    const qreal width = std::max(opening.ink.width(), style.mu(4));
    const qreal side = style.mu(1);
    box.add(parenthesis(side, width, top, bottom, true, style));
    box.add(inner, {2 * side + width, 0});
    box.advance = 2 * side + width + inner.advance;
    if (closed) {
        box.add(parenthesis(box.advance + side, width, top, bottom, false, style));
        box.advance += 2 * side + width;
    }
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

// Delimited: what parentheses hold, with them; spaced as an opening
// parenthesis on its left and a closing one on its right.
enum class Kind { Ordinary, Operator, Binary, Relation, Opening, Closing, Delimited };

struct Atom
{
    Kind kind;
    Box box;
};

// TeX's spacing; scripts are set tight.
qreal spaceBetween(Kind left, Kind right, const Style &style)
{
    if (left == Kind::Delimited)
        left = Kind::Closing;
    if (right == Kind::Delimited)
        right = Kind::Opening;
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
    {QStringLiteral("\\pm"), QStringLiteral("\u00b1"), Kind::Binary, false},
    {QStringLiteral("="), QStringLiteral("="), Kind::Relation, false},
    {QStringLiteral("\\approx"), QStringLiteral("\u2248"), Kind::Relation, false},
    {QStringLiteral(","), QStringLiteral(","), Kind::Ordinary, false},
    {QStringLiteral(";"), QStringLiteral(";"), Kind::Ordinary, false},
    {QStringLiteral("."), QStringLiteral("."), Kind::Ordinary, false},
    {QStringLiteral("\\pi"), QStringLiteral("\u03c0"), Kind::Ordinary, true},
    {QStringLiteral("\\alpha"), QStringLiteral("\u03b1"), Kind::Ordinary, true},
    {QStringLiteral("\\circ"), QStringLiteral("\u00b0"), Kind::Ordinary, false},
    {QStringLiteral("\\sin"), QStringLiteral("sin"), Kind::Operator, false},
};

// The characters LaTeX's text escapes stand for.
const std::pair<QString, QChar> textEscapes[] = {
    {QStringLiteral("\\textbackslash{}"), u'\\'}, {QStringLiteral("\\textasciitilde{}"), u'~'},
    {QStringLiteral("\\textasciicircum{}"), u'^'}, {QStringLiteral("\\textless{}"), u'<'},
    {QStringLiteral("\\textgreater{}"), u'>'},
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
            fail(QStringLiteral("unmatched '%1'").arg(peek()));
        if (box.ink.isEmpty())
            fail(QStringLiteral("empty formula"));
        return box;
    }

private:
    // Atoms up to a closing brace, a closing parenthesis or the end.
    Box list(const Style &style)
    {
        std::vector<Atom> atoms;
        while (!atEnd() && peek() != u'}' && peek() != u')')
            atoms.push_back(scripted(style));
        return row(std::move(atoms), style);
    }

    Atom scripted(const Style &style)
    {
        Atom atom = nucleus(style);
        std::optional<Box> superscript, subscript;
        while (!atEnd() && (peek() == u'^' || peek() == u'_')) {
            const bool raised = take() == u'^';
            // The degree sign is a glyph of its own, set beside its number.
            if (raised && takeDegree()) {
                const Box degree = glyphBox(QStringLiteral("\u00b0"), style.upright);
                Box box;
                box.add(atom.box, {});
                box.add(degree, {atom.box.advance, 0});
                box.advance = atom.box.advance + degree.advance;
                atom.box = box;
                continue;
            }
            std::optional<Box> &script = raised ? superscript : subscript;
            if (script)
                fail(QStringLiteral("two superscripts or two subscripts"));
            script = argument(style.scriptStyle());
        }
        if (superscript || subscript)
            atom.box = attachScripts(atom.box, superscript, subscript, style);
        return atom;
    }

    bool takeDegree()
    {
        skipSpaces();
        for (const QString &degree : {QStringLiteral("\\circ"), QStringLiteral("{\\circ}")}) {
            if (QStringView(m_markup).mid(m_position).startsWith(degree)
                && (m_position + degree.size() == m_markup.size()
                    || !m_markup.at(m_position + degree.size()).isLetter())) {
                m_position += degree.size();
                return true;
            }
        }
        return false;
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
        if (peek().isDigit())
            return {Kind::Ordinary, glyphBox(number(), style.upright)};
        const QString token = nextToken();
        if (token == u"(") {
            const Box inner = list(style);
            const bool closed = !atEnd() && peek() == u')';
            if (closed)
                take();
            return {Kind::Delimited, delimited(inner, closed, style)};
        }
        if (token == QStringLiteral("\\frac")) {
            const Box numerator = argument(style);
            return {Kind::Ordinary, fraction(numerator, argument(style), style)};
        }
        if (token == QStringLiteral("\\sqrt"))
            return {Kind::Ordinary, radical(argument(style), style)};
        if (token == QStringLiteral("\\text") || token == QStringLiteral("\\mathrm"))
            return {Kind::Ordinary, glyphBox(text(), style.upright)};
        if (token == QStringLiteral("\\,"))
            return {Kind::Ordinary, space(style.mu(3))};
        if (token == QStringLiteral("\\ "))
            return {Kind::Ordinary, space(style.mu(6))};
        if (token == QStringLiteral("\\quad"))
            return {Kind::Ordinary, space(style.em)};
        if (token.front().isLetter())
            return {Kind::Ordinary, glyphBox(token, style.italic)};
        for (const Symbol &symbol : symbols) {
            if (symbol.markup == token)
                return {symbol.kind,
                        glyphBox(symbol.glyph, symbol.italic ? style.italic : style.upright)};
        }
        fail(QStringLiteral("unknown symbol '%1'").arg(token));
    }

    // Digits, with a decimal separator in braces between them: "19{,}63".
    QString number()
    {
        QString digits;
        while (m_position < m_markup.size()) {
            const QChar c = m_markup.at(m_position);
            if (c.isDigit()) {
                digits += c;
                ++m_position;
                continue;
            }
            const QStringView rest = QStringView(m_markup).mid(m_position);
            if ((rest.startsWith(u"{,}") || rest.startsWith(u"{.}")) && rest.size() > 3
                && rest.at(3).isDigit()) {
                digits += rest.at(1);
                m_position += 3;
                continue;
            }
            break;
        }
        return digits;
    }

    // The braced text of \text or \mathrm, its escapes read back.
    QString text()
    {
        expect(u'{');
        QString out;
        while (m_position < m_markup.size() && m_markup.at(m_position) != u'}') {
            const QChar c = m_markup.at(m_position);
            if (c == u'{')
                fail(QStringLiteral("'{' inside text"));
            if (c != u'\\') {
                out += c;
                ++m_position;
                continue;
            }
            const QStringView rest = QStringView(m_markup).mid(m_position);
            const auto escape = std::find_if(std::begin(textEscapes), std::end(textEscapes),
                                             [&rest](const auto &known) {
                                                 return rest.startsWith(known.first);
                                             });
            if (escape != std::end(textEscapes)) {
                out += escape->second;
                m_position += escape->first.size();
            } else if (rest.size() > 1 && QStringView(u"{}$&#_%").contains(rest.at(1))) {
                out += rest.at(1);
                m_position += 2;
            } else {
                fail(QStringLiteral("unknown escape in text at %1").arg(m_position));
            }
        }
        expect(u'}');
        return out;
    }

    // One character, a backslash command, or a backslash and one sign.
    QString nextToken()
    {
        const int start = m_position;
        if (take() == u'\\' && m_position < m_markup.size()) {
            if (!m_markup.at(m_position).isLetter())
                ++m_position;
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

} // namespace

void Box::add(const Box &part, QPointF offset)
{
    ink = ink.united(part.ink.translated(offset));
    for (const GlyphRun &run : part.glyphs)
        glyphs.push_back({run.origin + offset, run.font, run.text});
    for (const QPainterPath &shape : part.shapes)
        shapes.push_back(shape.translated(offset));
}

void Box::add(const QPainterPath &shape)
{
    ink = ink.united(shape.boundingRect());
    shapes.push_back(shape);
}

Box setFormula(const QString &markup, int pixelSize)
{
    return Parser(markup).formula(Style::of(pixelSize));
}

void paint(QPainter &painter, const Box &box, QPointF origin, const QColor &ink)
{
    painter.save();
    painter.translate(origin);
    painter.setPen(ink);
    for (const GlyphRun &run : box.glyphs) {
        painter.setFont(run.font);
        painter.drawText(run.origin, run.text);
    }
    for (const QPainterPath &shape : box.shapes)
        painter.fillPath(shape, ink);
    painter.restore();
}

} // namespace numerilo::typeset

/*
 * Breaks LaTeX formulas into lines that fit a width, typesets them with typeset::setFormula and
 * embeds them in a QTextDocument as custom text objects. A FormulaObjects child of the document is
 * registered as the layout's handler. Each char format it hands out carries an index into
 * m_pieces, where intrinsicSize and drawObject find the box, ascent, descent and scale. of() must
 * come first for each filling, since it clears m_pieces and earlier formats lose their pieces.
 */
#include "document/formulaobjects.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace numerilo {

namespace {

constexpr int kFormulaIndex = QTextFormat::UserProperty + 2;
// A part too wide for its line is set down to this share of the size before
// it is drawn smaller still.
constexpr qreal kSmallestShare = 0.6;

qreal widthOf(const typeset::Box &box)
{
    // From the origin or the ink's left edge, whichever is further left, to the advance or the
    // ink's right edge: advance 10 with ink from -1 to 12 gives 13.
    return std::max(box.advance, box.ink.right()) - std::min(0.0, box.ink.left());
}

// The formulas' type size: a quarter larger than the document's text, as
// the formula pictures stand beside it, in the document's units (a
// printer's are finer).
int pixelSizeOf(QTextDocument *document)
{
    const QPaintDevice *device = document->documentLayout()->paintDevice();
    const QFont font = document->defaultFont();
    const qreal dpi = device ? device->logicalDpiY() : 96.0;
    // A 12-point font at 96 dpi is 16 pixels, so formulas are set at 20; with no paint device 96
    // dpi is assumed.
    const qreal text = font.pointSizeF() > 0 ? font.pointSizeF() * dpi / 72
                                             : font.pixelSize() * dpi / 96;
    return std::max(6, qRound(1.25 * text));
}

} // namespace

QStringList breakablePieces(const QString &latex, bool betweenTerms)
{
    QStringList pieces;
    qsizetype start = 0;
    // Braces and parentheses count alike, and breaks happen only at depth 0, so a group is never
    // split.
    int depth = 0;
    bool afterOperand = false; // a sign after an operand stands between terms
    const auto breakAfter = [&](qsizetype end) {
        pieces << latex.mid(start, end - start).trimmed();
        start = end;
        afterOperand = false;
    };
    for (qsizetype i = 0; i < latex.size();) {
        const QChar c = latex.at(i);
        if (c == u'\\') {
            qsizetype end = i + 1;
            if (end < latex.size() && latex.at(end).isLetter()) {
                while (end < latex.size() && latex.at(end).isLetter())
                    ++end;
            } else {
                ++end;
            }
            const QStringView command = QStringView(latex).mid(i, end - i);
            if (command == u"\\text" || command == u"\\mathrm") {
                // Its braces hold escaped text only: skip to the one closing them.
                while (end < latex.size() && latex.at(end) != u'{')
                    ++end;
                // A backslash skips the character after it, so an escaped brace does not close the
                // text.
                while (end < latex.size() && latex.at(end) != u'}')
                    end += latex.at(end) == u'\\' ? 2 : 1;
                end = std::min(latex.size(), end + 1);
                afterOperand = afterOperand || depth == 0;
            } else if (depth == 0) {
                const bool sign = command == u"\\pm" || command == u"\\cdot";
                // \approx always breaks; \pm and \cdot only between terms after an operand, and
                // otherwise, like a spacing command, leave the next sign unbreakable.
                if (command == u"\\approx")
                    breakAfter(end);
                else if (sign && betweenTerms && afterOperand)
                    breakAfter(end);
                else
                    afterOperand = !sign && command != u"\\," && command != u"\\ "
                        && command != u"\\quad";
            }
            i = end;
            continue;
        }
        if (c == u'{' || c == u'(') {
            ++depth;
        } else if (c == u'}' || c == u')') {
            // Extra closers are tolerated by clamping at 0; a group closed back to depth 0 is an
            // operand, so "(a+b)-c" breaks after its minus.
            depth = std::max(0, depth - 1);
            afterOperand = afterOperand || depth == 0;
        } else if (depth == 0 && !c.isSpace()) {
            // "a=b+c-d" gives "a=" and "b+c-d"; between terms the latter gives "b+", "c-" and "d".
            // The minus in "a=-b" follows no operand and stays.
            if (c == u'=')
                breakAfter(i + 1);
            else if ((c == u'+' || c == u'-') && betweenTerms && afterOperand)
                breakAfter(i + 1);
            else
                afterOperand = c.isLetterOrNumber() || c == u'^' || c == u'_';
        }
        ++i;
    }
    if (start < latex.size() && !latex.mid(start).trimmed().isEmpty())
        pieces << latex.mid(start).trimmed();
    return pieces;
}

FormulaObjects *FormulaObjects::of(QTextDocument *document, const QColor &ink)
{
    // Reuses the document's existing handler, so registerHandler runs once per document, which
    // owns it as a child.
    auto *formulas = document->findChild<FormulaObjects *>(QString(), Qt::FindDirectChildrenOnly);
    if (!formulas)
        formulas = new FormulaObjects(document);
    formulas->m_ink = ink;
    formulas->m_pieces.clear();
    return formulas;
}

FormulaObjects::FormulaObjects(QTextDocument *document) : QObject(document), m_document(document)
{
    document->documentLayout()->registerHandler(kFormulaObjectType, this);
}

FormulaObjects::Piece FormulaObjects::piece(const QString &latex, typeset::Box box, int pixelSize,
                                            qreal width) const
{
    // Set smaller until it fits; drawn smaller below the smallest size.
    const int smallest = std::max(1, int(std::ceil(pixelSize * kSmallestShare)));
    for (int size = pixelSize - 1; widthOf(box) > width && size >= smallest; --size)
        box = typeset::setFormula(latex, size);
    const qreal scale = widthOf(box) > width ? width / widthOf(box) : 1.0;
    // Ascent and descent are at least 0.8 and 0.25 of the starting size, so even a shallow piece
    // gets a full line height.
    return {box, std::max(-box.ink.top(), 0.8 * pixelSize), std::max(box.ink.bottom(), 0.25 * pixelSize),
            scale};
}

QTextCharFormat FormulaObjects::format(Piece piece)
{
    QTextCharFormat format;
    format.setObjectType(kFormulaObjectType);
    // The index is the piece's position, so m_pieces may only grow between of() calls.
    format.setProperty(kFormulaIndex, int(m_pieces.size()));
    m_pieces.push_back(std::move(piece));
    return format;
}

QList<QTextCharFormat> FormulaObjects::lines(const QString &latex, qreal width)
{
    const int size = pixelSizeOf(m_document);
    const auto set = [&](const QString &part) { return typeset::setFormula(part, size); };
    const auto fits = [&](const QString &part) { return widthOf(set(part)) <= width; };
    QList<QTextCharFormat> formats;
    try {
        if (typeset::Box whole = set(latex); widthOf(whole) <= width)
            return {format(piece(latex, std::move(whole), size, width))};
        // Lines filled with as many pieces as fit, the last kept for the next.
        const auto fill = [&](const QStringList &pieces, auto &&tooWide) {
            QString line;
            for (const QString &next : pieces) {
                const QString longer = line.isEmpty() ? next : line + u' ' + next;
                // Pieces are joined greedily; a piece too wide on its own still forms a line for
                // the callback.
                if (line.isEmpty() || fits(longer)) {
                    line = longer;
                    continue;
                }
                tooWide(line);
                line = next;
            }
            if (!line.isEmpty())
                tooWide(line);
        };
        const auto setBetweenTerms = [&](const QString &line) {
            fill(breakablePieces(line, true), [&](const QString &part) {
                formats << format(piece(part, set(part), size, width));
            });
        };
        // Lines are first broken at relations; one still too wide is broken again between terms.
        fill(breakablePieces(latex, false), [&](const QString &line) {
            if (fits(line))
                formats << format(piece(line, set(line), size, width));
            else
                setBetweenTerms(line);
        });
    } catch (const typeset::MarkupError &) {
        // Each format pushed one piece and setFormula throws before any push, so this removes just
        // this call's pieces.
        m_pieces.resize(m_pieces.size() - std::size_t(formats.size()));
        return {};
    }
    return formats;
}

QSizeF FormulaObjects::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    const auto index = std::size_t(format.intProperty(kFormulaIndex));
    if (index >= m_pieces.size())
        return {};
    const Piece &piece = m_pieces[index];
    return QSizeF(widthOf(piece.box), piece.ascent + piece.descent) * piece.scale;
}

void FormulaObjects::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                const QTextFormat &format)
{
    const auto index = std::size_t(format.intProperty(kFormulaIndex));
    if (index >= m_pieces.size())
        return;
    const Piece &piece = m_pieces[index];
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(piece.scale, piece.scale);
    // The baseline lies ascent below the top, and ink left of the origin is shifted right to stay
    // inside the rect.
    typeset::paint(*painter, piece.box, QPointF(-std::min(0.0, piece.box.ink.left()), piece.ascent),
                   m_ink);
    painter->restore();
}

} // namespace numerilo

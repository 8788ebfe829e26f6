#pragma once

#include "typeset/typesetter.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QTextCharFormat>
#include <QTextObjectInterface>

#include <vector>

class QTextDocument;

namespace numerilo {

// Where a line of LaTeX may break, as a textbook breaks it: after "=" or
// "≈" standing at its top level (outside braces and parentheses), or, with
// `betweenTerms`, after a sign there between two terms (+, -, ±, ·). The
// pieces keep their signs at their ends; a text (\text{...}) is never split.
QStringList breakablePieces(const QString &latex, bool betweenTerms);

// The object type of a typeset formula's character.
constexpr int kFormulaObjectType = QTextFormat::UserObject + 2;

// The formula lines of a document set as a textbook sets them, each drawn
// where the character that stands for it is: glyphs as text and rules as
// shapes, in whatever the document is painted on.
class FormulaObjects : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // The document's handler, without formulas, drawing in `ink` from now on.
    static FormulaObjects *of(QTextDocument *document, const QColor &ink);

    // The characters a formula's LaTeX is set in at `width` (document units),
    // one a line: it breaks after "=" or "≈" where it does not fit, then
    // between terms, and a part that still does not fit is set smaller, so
    // that nothing is cut or reaches beyond `width`. Empty where the markup
    // cannot be set; the line is then shown as text.
    QList<QTextCharFormat> lines(const QString &latex, qreal width);

    QSizeF intrinsicSize(QTextDocument *document, int, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                    const QTextFormat &format) override;

private:
    explicit FormulaObjects(QTextDocument *document);

    struct Piece
    {
        typeset::Box box;
        qreal ascent; // above the baseline, at least a line of text's
        qreal descent;
        qreal scale = 1; // a part too wide even at the smallest size, drawn smaller
    };
    // `box`, the markup set at `pixelSize`, or the markup set smaller until
    // it fits `width`.
    Piece piece(const QString &latex, typeset::Box box, int pixelSize, qreal width) const;
    QTextCharFormat format(Piece piece);

    QTextDocument *m_document;
    QColor m_ink;
    std::vector<Piece> m_pieces;
};

} // namespace numerilo

#pragma once

#include "calc/solutiontext.h"
#include "painting/rendering.h"

#include <QColor>
#include <QImage>

class QTextDocument;

namespace numerilo {

// How a solution is drawn: on screen in a view's palette, or on paper.
struct SolutionLook
{
    QColor ink; // of the formula pictures
    bool darkGround = false;
    figure::Colours figure;
    qreal pixelRatio = 2; // of the formula pictures' bitmaps
};
SolutionLook lookOnPaper();

// The view's, the print's and the PDF's document of a solution's lines, every
// text as text: each step with its formula pictures and beside them its
// figure, drawn as vectors in whatever the document is painted on, with a
// line that says what the figure shows; laid out at `width`, each figure
// below its formulas where it does not fit beside them. Gives the block each
// step's name begins, in the order of the steps.
QList<int> fillDocument(QTextDocument *document, const QList<SolutionLine> &lines,
                        const SolutionLook &look, qreal width);

// A step's figure at `size` (device-independent pixels), and as SVG.
QImage figureImage(const figure::Drawing &drawing, const QSizeF &size, qreal pixelRatio,
                   const figure::Colours &colours);
QByteArray figureSvg(const figure::Drawing &drawing, const figure::Colours &colours);

} // namespace numerilo

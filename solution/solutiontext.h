#pragma once

#include "widgets/calculation.h"

#include <QList>
#include <QString>

class QTextDocument;
class QWidget;

namespace numerilo {

// The worked solution of one page: its section title and the last run of
// each calculation, in the order the page declares them.
struct Solution
{
    QString title; // "Планиметрия/Треугольник"
    const QWidget *page = nullptr;
    QList<RunRecord> steps;

    bool isEmpty() const { return steps.isEmpty(); }
};

// One line of a solution, written both ways.
struct SolutionLine
{
    enum Kind { Title, Name, Formula, Text };
    Kind kind;
    QString plain; // UTF-8 school notation: S = 3·4/2
    QString latex; // S = \frac{3 \cdot 4}{2}; text escaped
};

// Title; then per calculation its name, each formula, the formula with the
// typed numbers, the results (exact form and the decimal as shown), or the
// inputs and the error. An empty solution is a single line saying so.
QList<SolutionLine> solutionLines(const Solution &solution);

// One line per step, a blank line after the title and between calculations.
QString solutionPlainText(const Solution &solution);
// A fragment for a LaTeX document with amsmath: each formula line in \[ \],
// the title and names in \textbf{}, other text as paragraphs.
QString solutionLatex(const Solution &solution);
// The view's and the printed page's document, every text escaped; with the
// page's pictures below the title when `withPictures`.
void fillDocument(QTextDocument *document, const Solution &solution, bool withPictures);


} // namespace numerilo

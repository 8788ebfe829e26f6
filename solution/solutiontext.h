#pragma once

#include "widgets/solutionsteps.h"

#include <QList>
#include <QMap>
#include <QString>

class QTextDocument;
class QWidget;

namespace numerilo {

// The worked solution of one page: its section title and the steps its runs
// left, in the order of the calculations the page declares.
struct Solution
{
    QString title; // "Планиметрия/Треугольник"
    const QWidget *page = nullptr;
    QMap<int, SolutionStep> steps;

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

// The school notation of a formula written in the LaTeX the pages declare:
// \frac{a + b}{2} as (a + b)/2, \sqrt{D} as √D, \pi as π, ^2 as ², - as −.
QString plainFromLatex(const QString &latex);
// An exact form as the exact values write it ("(3 + √17)/4") in LaTeX.
QString latexFromExactForm(const QString &form);

} // namespace numerilo

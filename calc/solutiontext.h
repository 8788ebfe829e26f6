#pragma once

#include "calc/calculation.h"

#include <QList>
#include <QString>

namespace numerilo {

// A worked solution: its title and its runs, one step each.
struct Solution
{
    QString title; // "Планиметрия/Треугольник"
    QList<RunRecord> steps;

    bool isEmpty() const { return steps.isEmpty(); }
};

// One line of a solution, written both ways; or a step's pictures, which
// only the view, the print and the PDF show, and what its figure shows, which
// the plain text says too.
struct SolutionLine
{
    enum Kind { Title, Name, Pictures, FigureCaption, Formula, Text };
    Kind kind;
    QString plain; // UTF-8 school notation: S = 3·4/2
    QString latex; // S = \frac{3 \cdot 4}{2}; text escaped
    // Pictures: those of the formulas that ran, and the figure of the step.
    QList<const FormulaPicture *> pictures = {};
    const figure::Sketch *sketch = nullptr; // held by the solution's record
};

// Title; then per calculation its name, its pictures, each formula, the
// formula with the typed numbers, the results (exact form and the decimal as
// shown), or the inputs and the error; and what the numbers say, where they
// make no figure or contradict each other. An empty solution is a single
// line saying so.
QList<SolutionLine> solutionLines(const Solution &solution);

// The lines of one step: its name, its pictures, each formula, the formula
// with the typed numbers, the results, or the inputs and the error; and what
// the numbers say.
QList<SolutionLine> stepLines(const RunRecord &step);
// A line of text, escaped for LaTeX (a name or title in bold).
SolutionLine solutionTextLine(SolutionLine::Kind kind, const QString &text);
// Text for LaTeX's text mode, every special character escaped; characters a
// document cannot set as one mark.
QString latexText(const QString &text);

// One line per step, a blank line after the title and between calculations;
// a figure as what it shows: "Рисунок: …".
QString solutionPlainText(const Solution &solution);
// A fragment for a LaTeX document with amsmath: each formula line in \[ \],
// the title and names in \textbf{}, other text as paragraphs.
QString solutionLatex(const Solution &solution);
// The same of any lines.
QString linesLatex(const QList<SolutionLine> &lines);

// A complete LaTeX document with amsmath around such fragments, set in
// Russian.
QString latexDocumentStart();
QString latexDocumentEnd();


} // namespace numerilo

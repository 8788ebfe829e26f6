#pragma once

#include "calc/solutiontext.h"
#include "notebook/notebook.h"

#include <QList>
#include <QString>

namespace numerilo {

// An exercise with its number in the whole notebook, which a page's part
// keeps.
struct NumberedExercise
{
    qsizetype number;
    const Exercise *exercise;
};

// Every exercise of the notebook numbered, or those of one page's title.
QList<NumberedExercise> numbered(const Notebook &notebook, const QString &pageTitle = {});

// An exercise as the notebook sets it: the heading "Упражнение N", its page,
// its worked steps (the pictures and the figure of its numbers among them),
// and where today's calculations give another answer, that; an exercise of
// a calculation this program does not know shows what the file holds of it.
QList<SolutionLine> exerciseLines(const NumberedExercise &exercise);

// The exercises as plain text, each under "Упражнение N"; as Markdown with
// $…$ math; as a complete LaTeX document with amsmath.
QString notebookText(const QList<NumberedExercise> &exercises);
QString notebookMarkdown(const QList<NumberedExercise> &exercises);
QString notebookLatex(const QList<NumberedExercise> &exercises);

} // namespace numerilo

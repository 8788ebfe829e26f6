#pragma once

#include "calc/solutiontext.h"

#include <QDialog>

#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QPrinter;
class QPushButton;
class QTextEdit;

namespace numerilo {

// The "Решение" window: the worked solution of the page in view, each step
// with its formula pictures and the figure of its numbers, to copy as plain
// text or LaTeX, print, or save as PDF; the figure of the step at the cursor
// (or else the last one drawn) to copy as PNG and SVG, or save as either.
// Not modal; Escape closes it.
class SolutionForm : public QDialog
{
    Q_OBJECT
public:
    explicit SolutionForm(QWidget *parent = nullptr);

    // Shows `solution` from now on.
    void setSolution(const Solution &solution);
    const Solution &solution() const { return m_solution; }

    void SolutionCopyClick();
    void SolutionCopyLatexClick();
    void SolutionPrintClick();
    void SolutionSavePdfClick();
    void SolutionCopyFigureClick();
    void SolutionSaveFigureClick();

    QTextEdit *SolutionText;
    QPushButton *SolutionCopy, *SolutionCopyLatex, *SolutionPrint, *SolutionSavePdf;
    QPushButton *SolutionCopyFigure, *SolutionSaveFigure;

    // The desktop's dialogs, replaceable so that tests never block on them.
    // The file dialog gets the proposed path, whose ending says what kind of
    // file is meant, and gives the chosen one, empty when cancelled; it asks
    // before an existing file is replaced. The print dialog sets up `printer`
    // and says whether to print.
    using SaveFileDialog = std::function<QString(QWidget *parent, const QString &proposed)>;
    using PrintDialog = std::function<bool(QPrinter *printer, QWidget *parent)>;
    static void setSaveFileDialog(SaveFileDialog dialog);
    static void setPrintDialog(PrintDialog dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Draws the solution afresh, in the palette and at the pixel ratio of now.
    void fill();
    // The step whose figure the figure buttons take; null when none has one.
    const RunRecord *chosenFigureStep() const;
    // Saves through a temporary file, telling the user when it fails.
    void save(const QString &path, const std::function<bool(QIODevice *)> &write);

    Solution m_solution;
    // The block each step of the view begins with.
    QList<int> m_stepBlocks;
    bool m_followsItsScreen = false;
};

// The file name proposed for a page's PDF: "Решение — Треугольник.pdf" in the
// user's documents folder, from the last part of the section title.
QString proposedPdfPath(const QString &title);

// The solution on a printer or PDF writer's pages: text as text, the page's
// pictures sharp.
void printSolution(const Solution &solution, QPagedPaintDevice *device);

// Writes a file at `path` through a temporary file in the same folder,
// renamed over `path` only when complete. On failure no file is left and the
// reason is in `error`.
bool saveSafely(const QString &path, const std::function<bool(QIODevice *)> &write,
                QString *error);

// The solution as an A4 PDF at `path`, saved safely.
bool saveSolutionPdf(const Solution &solution, const QString &path, QString *error);

// The file name proposed for a step's figure: "Рисунок — Площадь кольца.svg"
// in the user's documents folder.
QString proposedFigurePath(const RunRecord &step);

} // namespace numerilo

#pragma once

#include "solution/solutiontext.h"

#include <QDialog>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QPushButton;
class QTextEdit;

namespace numerilo {

// The "Решение" window: the worked solution of the page in view, to copy as
// plain text or LaTeX, print, or save as PDF. Not modal; Escape closes it.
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

    QTextEdit *SolutionText;
    QPushButton *SolutionCopy, *SolutionCopyLatex, *SolutionPrint, *SolutionSavePdf;

    // The desktop's dialogs, replaceable so that tests never block on them.
    // The file dialog gets the proposed path and gives the chosen one, empty
    // when cancelled; it asks before an existing file is replaced. The print
    // dialog sets up `printer` and says whether to print.
    using SaveFileDialog = std::function<QString(QWidget *parent, const QString &proposed)>;
    using PrintDialog = std::function<bool(QPrinter *printer, QWidget *parent)>;
    static void setSaveFileDialog(SaveFileDialog dialog);
    static void setPrintDialog(PrintDialog dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Solution m_solution;
};

// The file name proposed for a page's PDF: "Решение — Треугольник.pdf" in the
// user's documents folder, from the last part of the section title.
QString proposedPdfPath(const QString &title);

// The solution on a printer or PDF writer's pages: text as text, the page's
// pictures sharp.
void printSolution(const Solution &solution, QPagedPaintDevice *device);

// Writes the solution as an A4 PDF at `path` through a temporary file in the
// same folder, renamed over `path` only when complete. On failure no file is
// left and the reason is in `error`.
bool saveSolutionPdf(const Solution &solution, const QString &path, QString *error);

} // namespace numerilo

#pragma once

#include "notebook/exports.h"

#include <QDialog>

#include <functional>

class QAction;
class QCheckBox;
class QIODevice;
class QListView;
class QPrinter;
class QPushButton;
class QTextDocument;

namespace numerilo {

class ExerciseDelegate;
class NotebookModel;

// The "Решение" window: the notebook, every exercise run in the order run,
// or those of the page in view ("Только страница в окне"), each with its
// worked solution, its formula pictures and the figure of its numbers,
// scrolled to the newest. An exercise is deleted with Delete or its context
// menu, the notebook emptied with "Очистить тетрадь", each undone with
// Ctrl+Z. What is shown copies as plain text or LaTeX, prints, saves as PDF
// and exports as LaTeX, Markdown or text; the notebook opens from a file and
// saves to one. The figure of the exercise chosen (or else of the newest
// drawn) copies as PNG and SVG, or saves as either. Not modal; Escape closes
// it.
class SolutionForm : public QDialog
{
    Q_OBJECT
public:
    explicit SolutionForm(Notebook *notebook, QWidget *parent = nullptr);

    // The title of the page in view, whose exercises alone are shown while
    // "Только страница в окне" is ticked.
    void setPageInView(const QString &title);
    QList<NumberedExercise> shown() const;
    // What is shown as "Копировать" and "Копировать LaTeX" copy it.
    QString shownText() const;
    QString shownLatex() const;
    // A shown exercise's document as the view draws it.
    const QTextDocument *exerciseDocument(int row) const;

    void SolutionCopyClick();
    void SolutionCopyLatexClick();
    void SolutionPrintClick();
    void SolutionSavePdfClick();
    void SolutionCopyFigureClick();
    void SolutionSaveFigureClick();
    void NotebookOpenClick();
    void NotebookSaveAsClick();
    void NotebookExportClick();
    void NotebookClearClick();
    void NotebookDeleteExecute();
    void NotebookUndoExecute();

    QCheckBox *NotebookPageOnly;
    QListView *NotebookView;
    QPushButton *SolutionCopy, *SolutionCopyLatex, *SolutionPrint, *SolutionSavePdf;
    QPushButton *SolutionCopyFigure, *SolutionSaveFigure;
    QPushButton *NotebookOpen, *NotebookSaveAs, *NotebookExport, *NotebookClear;
    QAction *NotebookDelete, *NotebookUndo;

    // The desktop's dialogs, replaceable so that tests never block on them.
    // A file dialog gets the proposed path, whose ending says what kind of
    // file is meant, and gives the chosen one, empty when cancelled; the save
    // dialog asks before an existing file is replaced. The print dialog sets
    // up `printer` and says whether to print.
    using SaveFileDialog = std::function<QString(QWidget *parent, const QString &proposed)>;
    using OpenFileDialog = std::function<QString(QWidget *parent, const QString &folder)>;
    using PrintDialog = std::function<bool(QPrinter *printer, QWidget *parent)>;
    static void setSaveFileDialog(SaveFileDialog dialog);
    static void setOpenFileDialog(OpenFileDialog dialog);
    static void setPrintDialog(PrintDialog dialog);

signals:
    // A notebook file to open in place of the notebook shown.
    void openRequested(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showPageOnly(bool pageOnly);
    void enableButtons();
    // Draws every exercise afresh, in the palette and pixel ratio of now.
    void redraw();
    // The exercise chosen in the view; -1 when none is.
    int chosenRow() const;
    // The exercise whose figure the figure buttons take: the one chosen, or
    // else the newest shown with a figure; none when no figure is drawn.
    const Exercise *figureExercise() const;
    // The shown exercises as a PDF, its progress shown, cancellable.
    void exportPdf(const QString &path);
    void exportAs(const QString &path);

    Notebook *m_notebook;
    NotebookModel *m_model;
    ExerciseDelegate *m_delegate;
    QString m_pageInView;
    bool m_followsItsScreen = false;
};

// A file name proposed in the user's documents folder: "Решение — NAME.pdf".
QString proposedPath(const QString &name, const QString &suffix);
// The file name proposed for an exercise's figure: "Рисунок — Площадь
// кольца.svg" in the user's documents folder.
QString proposedFigurePath(const Exercise &exercise);

} // namespace numerilo

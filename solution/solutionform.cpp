/*
 * Builds the non-modal notebook window. A NotebookModel lists the exercises and an
 * ExerciseDelegate draws each row, and the window's buttons and actions are wired to copying,
 * printing, exporting, saving and opening. The model's insert, remove and reset signals and the
 * view's current-index signal all call enableButtons, so button states follow the rows shown and
 * the choice. The save, open and print dialogs live in function-local statics that the static
 * setters replace, so every form uses whichever dialog was set last. Deleting, clearing and undo
 * act on the Notebook itself, through indices that the model maps from rows.
 */
#include "solution/solutionform.h"

#include "document/notebookpages.h"
#include "solution/notebookview.h"
#include "widgets/messages.h"
#include "widgets/pagecontrols.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWindow>

namespace numerilo {

namespace {

// The filters a save dialog offers for the kind of file proposed.
QString filtersFor(const QString &proposed)
{
    // The endings are checked in this order. A proposed "Тетрадь.pdf" offers only PDF, and ".svg"
    // offers SVG then PNG so that the figure can be saved as either. Any other ending, such as the
    // ".tex" of the export button, gets all four export kinds with LaTeX first.
    if (proposed.endsWith(QStringLiteral(".pdf")))
        return QStringLiteral("PDF (*.pdf)");
    if (proposed.endsWith(QStringLiteral(".numerilo")))
        return QStringLiteral("Тетрадь Numerilo (*.numerilo)");
    if (proposed.endsWith(QStringLiteral(".svg")))
        return QStringLiteral("SVG (*.svg);;PNG (*.png)");
    return QStringLiteral("LaTeX (*.tex);;Markdown (*.md);;Текст (*.txt);;PDF (*.pdf)");
}

// A static built on first use, returned by reference so that setSaveFileDialog can assign over it
// for all forms at once.
SolutionForm::SaveFileDialog &saveFileDialog()
{
    static SolutionForm::SaveFileDialog dialog = [](QWidget *parent, const QString &proposed) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить"), proposed,
                                            filtersFor(proposed));
    };
    return dialog;
}

// The open dialog starts in the given folder and offers only notebook files; an empty result means
// it was cancelled.
SolutionForm::OpenFileDialog &openFileDialog()
{
    static SolutionForm::OpenFileDialog dialog = [](QWidget *parent, const QString &folder) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть тетрадь"), folder,
                                            QStringLiteral("Тетрадь Numerilo (*.numerilo)"));
    };
    return dialog;
}

// The dialog configures `printer` in place; only an accepted dialog returns true, and only then is
// anything printed.
SolutionForm::PrintDialog &printDialog()
{
    static SolutionForm::PrintDialog dialog = [](QPrinter *printer, QWidget *parent) {
        QPrintDialog chooser(printer, parent);
        return chooser.exec() == QDialog::Accepted;
    };
    return dialog;
}

// A figure copied or saved as a picture, in pixels of a 96-per-inch screen.
constexpr QSizeF kCopiedFigureSize(440, 330);

// `what` in the accusative: "решение", "рисунок", "тетрадь".
QString cannotSave(const QString &what, const QString &path, const QString &error)
{
    // The path is shown with the platform's separators, and `error` is inserted as given after the
    // colon.
    return QStringLiteral("Не удалось сохранить %1 в файл «%2»: %3.\nПроверьте, что папка "
                          "существует, доступна для записи и на диске есть место.")
        .arg(what, QDir::toNativeSeparators(path), error);
}

// With autoDefault off, a focused button does not become the dialog's default, so Enter does not
// click it. The object name lets each button be found with findChild.
QPushButton *addFormButton(QWidget *form, QLayout *row, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

// QStandardPaths gives an empty string when it cannot determine the location; QDir then resolves
// proposed names against the current directory.
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

SolutionForm::SolutionForm(Notebook *notebook, QWidget *parent)
    : QDialog(parent), m_notebook(notebook)
{
    setObjectName(QStringLiteral("SolutionForm"));
    setWindowTitle(QStringLiteral("Решение"));
    setFont(windowFont());
    setModal(false);
    resize(560, 480);

    // The top row holds the page filter and the notebook-wide buttons; the stretch pushes the
    // buttons to the right.
    auto *notebookButtons = new QHBoxLayout;
    NotebookPageOnly = new QCheckBox(QStringLiteral("Только страница в окне"), this);
    NotebookPageOnly->setObjectName(QStringLiteral("NotebookPageOnly"));
    notebookButtons->addWidget(NotebookPageOnly);
    notebookButtons->addStretch();
    NotebookOpen = addFormButton(this, notebookButtons, "NotebookOpen",
                                 QStringLiteral("Открыть тетрадь…"));
    NotebookSaveAs = addFormButton(this, notebookButtons, "NotebookSaveAs",
                                   QStringLiteral("Сохранить тетрадь как…"));
    NotebookExport = addFormButton(this, notebookButtons, "NotebookExport",
                                   QStringLiteral("Экспорт…"));
    NotebookClear = addFormButton(this, notebookButtons, "NotebookClear",
                                  QStringLiteral("Очистить тетрадь"));

    // The model must exist before the view, and the delegate takes both the view and the model, so
    // this order is required.
    m_model = new NotebookModel(notebook, this);
    NotebookView = new QListView(this);
    NotebookView->setObjectName(QStringLiteral("NotebookView"));
    NotebookView->setAccessibleName(QStringLiteral("Тетрадь"));
    NotebookView->setModel(m_model);
    m_delegate = new ExerciseDelegate(NotebookView, m_model);
    NotebookView->setItemDelegate(m_delegate);
    // Single selection means chosenRow gives at most one row, and Delete and Ctrl+C then act on
    // just that exercise.
    NotebookView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are whole documents of very different heights, so per-item scrolling would jump;
    // per-pixel scrolling keeps movement smooth.
    NotebookView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Adjust lays the items out again when the view is resized, so the delegate's width-dependent
    // heights are asked for once more.
    NotebookView->setResizeMode(QListView::Adjust);
    // With ActionsContextMenu, the actions added to the view below (Delete and Undo) become its
    // context menu.
    NotebookView->setContextMenuPolicy(Qt::ActionsContextMenu);
    NotebookView->installEventFilter(this);

    // Delete has widget context, so it fires only while the view has focus and the Delete key in
    // other widgets is left alone.
    NotebookDelete = new QAction(QStringLiteral("Удалить упражнение"), NotebookView);
    NotebookDelete->setObjectName(QStringLiteral("NotebookDelete"));
    NotebookDelete->setShortcut(QKeySequence::Delete);
    NotebookDelete->setShortcutContext(Qt::WidgetShortcut);
    NotebookView->addAction(NotebookDelete);
    // Undo works anywhere in the window. It is also added to the view only so that it appears in
    // the view's context menu.
    NotebookUndo = new QAction(QStringLiteral("Отменить"), this);
    NotebookUndo->setObjectName(QStringLiteral("NotebookUndo"));
    NotebookUndo->setShortcut(QKeySequence::Undo);
    NotebookUndo->setShortcutContext(Qt::WindowShortcut);
    addAction(NotebookUndo);
    NotebookView->addAction(NotebookUndo);

    auto *buttons = new QHBoxLayout;
    SolutionCopy = addFormButton(this, buttons, "SolutionCopy", QStringLiteral("Копировать"));
    SolutionCopyLatex
        = addFormButton(this, buttons, "SolutionCopyLatex", QStringLiteral("Копировать LaTeX"));
    SolutionPrint = addFormButton(this, buttons, "SolutionPrint", QStringLiteral("Печать…"));
    SolutionSavePdf
        = addFormButton(this, buttons, "SolutionSavePdf", QStringLiteral("Сохранить PDF…"));
    buttons->addStretch();
    auto *figureButtons = new QHBoxLayout;
    SolutionCopyFigure = addFormButton(this, figureButtons, "SolutionCopyFigure",
                                       QStringLiteral("Копировать рисунок"));
    SolutionSaveFigure = addFormButton(this, figureButtons, "SolutionSaveFigure",
                                       QStringLiteral("Сохранить рисунок…"));
    figureButtons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(notebookButtons);
    layout->addWidget(NotebookView);
    layout->addLayout(buttons);
    layout->addLayout(figureButtons);

    connect(NotebookPageOnly, &QCheckBox::toggled, this, &SolutionForm::showPageOnly);
    connect(SolutionCopy, &QPushButton::clicked, this, &SolutionForm::SolutionCopyClick);
    connect(SolutionCopyLatex, &QPushButton::clicked, this, &SolutionForm::SolutionCopyLatexClick);
    connect(SolutionPrint, &QPushButton::clicked, this, &SolutionForm::SolutionPrintClick);
    connect(SolutionSavePdf, &QPushButton::clicked, this, &SolutionForm::SolutionSavePdfClick);
    connect(SolutionCopyFigure, &QPushButton::clicked, this,
            &SolutionForm::SolutionCopyFigureClick);
    connect(SolutionSaveFigure, &QPushButton::clicked, this,
            &SolutionForm::SolutionSaveFigureClick);
    connect(NotebookOpen, &QPushButton::clicked, this, &SolutionForm::NotebookOpenClick);
    connect(NotebookSaveAs, &QPushButton::clicked, this, &SolutionForm::NotebookSaveAsClick);
    connect(NotebookExport, &QPushButton::clicked, this, &SolutionForm::NotebookExportClick);
    connect(NotebookClear, &QPushButton::clicked, this, &SolutionForm::NotebookClearClick);
    connect(NotebookDelete, &QAction::triggered, this, &SolutionForm::NotebookDeleteExecute);
    connect(NotebookUndo, &QAction::triggered, this, &SolutionForm::NotebookUndoExecute);
    // Ctrl+C with the focus on a button; in the view, the filter below.
    auto *copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &SolutionForm::SolutionCopyClick);

    // The newest exercise in view as it comes.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        enableButtons();
        NotebookView->scrollToBottom();
    });
    // A removal refreshes the buttons but does not scroll, so the view stays where the user was
    // working.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &SolutionForm::enableButtons);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        enableButtons();
        NotebookView->scrollToBottom();
    });
    // Changing the current row can change which figure the figure buttons would take, so their
    // state is recomputed.
    connect(NotebookView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SolutionForm::enableButtons);
    // Sets the starting state, because none of the signals above has fired yet.
    enableButtons();
}

// The title is kept even while the box is unticked, so that ticking it later filters to the right
// page.
void SolutionForm::setPageInView(const QString &title)
{
    m_pageInView = title;
    if (NotebookPageOnly->isChecked())
        m_model->showPage(title);
}

// An empty title tells the model to show every exercise.
void SolutionForm::showPageOnly(bool pageOnly) { m_model->showPage(pageOnly ? m_pageInView : QString()); }

QList<NumberedExercise> SolutionForm::shown() const { return m_model->shown(); }

QString SolutionForm::shownText() const { return notebookText(shown()); }

// All the exercises' lines are gathered first and converted by one linesLatex call, rather than
// joining separate LaTeX texts.
QString SolutionForm::shownLatex() const
{
    QList<SolutionLine> lines;
    for (const NumberedExercise &exercise : shown())
        lines += exerciseLines(exercise);
    return linesLatex(lines);
}

const QTextDocument *SolutionForm::exerciseDocument(int row) const
{
    return m_delegate->document(m_model->index(row));
}

// Copy, print, PDF and export act on what is shown, so they follow the model's rows. Save and
// clear act on the whole notebook, so they follow its exercises. With the page filter showing
// nothing, export is disabled while "Сохранить тетрадь как…" stays enabled.
void SolutionForm::enableButtons()
{
    const bool any = m_model->rowCount() > 0;
    for (QPushButton *button : {SolutionCopy, SolutionCopyLatex, SolutionPrint, SolutionSavePdf,
                                NotebookExport})
        button->setEnabled(any);
    NotebookSaveAs->setEnabled(!m_notebook->exercises().isEmpty());
    NotebookClear->setEnabled(!m_notebook->exercises().isEmpty());
    const bool drawn = figureExercise();
    SolutionCopyFigure->setEnabled(drawn);
    SolutionSaveFigure->setEnabled(drawn);
}

// forget must come first: doItemsLayout asks the delegate for fresh size hints, and without it the
// old heights would be used. The update then repaints rows whose size did not change.
void SolutionForm::redraw()
{
    m_delegate->forget();
    NotebookView->doItemsLayout();
    NotebookView->viewport()->update();
}

void SolutionForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The documents are drawn in the view's palette, so a palette change (such as a theme switch)
    // needs them rebuilt.
    if (event->type() == QEvent::PaletteChange)
        redraw();
}

// windowHandle exists only once the window is shown, so screen changes are followed from the first
// show. The flag stops a second connection on later shows.
void SolutionForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The formula pictures are drawn for the pixel ratio of the screen.
    if (!m_followsItsScreen && windowHandle()) {
        m_followsItsScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &SolutionForm::redraw);
        redraw();
    }
    NotebookView->scrollToBottom();
}

// A current index can exist without being selected, for example after Ctrl+click deselects it.
// Requiring both means an unselected row counts as no choice.
int SolutionForm::chosenRow() const
{
    const QModelIndex current = NotebookView->currentIndex();
    return current.isValid() && NotebookView->selectionModel()->isSelected(current) ? current.row()
                                                                                   : -1;
}

// The chosen exercise wins if it has a drawing. Otherwise rows are scanned from the last one back,
// so the newest shown exercise with a drawing is found. Example: with five rows, row 1 chosen but
// undrawn and rows 2 and 3 drawn, row 3 is returned. The result is null when no shown exercise has
// a drawing.
const Exercise *SolutionForm::figureExercise() const
{
    const auto drawn = [](const Exercise &exercise) {
        // All three links are checked, because the figure handlers dereference record, sketch and
        // drawing without checking again.
        return exercise.record() && exercise.record()->sketch && exercise.record()->sketch->drawing();
    };
    if (const int row = chosenRow(); row >= 0) {
        const Exercise &chosen = *m_model->exercise(row).exercise;
        if (drawn(chosen))
            return &chosen;
    }
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        const Exercise &exercise = *m_model->exercise(row).exercise;
        if (drawn(exercise))
            return &exercise;
    }
    return nullptr;
}

// Accepting ShortcutOverride makes Qt send Ctrl+C to the view as a key press instead of firing the
// window's Copy shortcut. The copy then happens on the KeyPress. Only KeyPress is consumed, so the
// override event still travels on.
bool SolutionForm::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+C in the view copies the exercise chosen, or everything shown when
    // none is.
    if (watched == NotebookView
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy)) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                // With one exercise chosen, only its text is copied; with none, everything shown
                // is copied as the button would.
                const int row = chosenRow();
                if (row >= 0)
                    QGuiApplication::clipboard()->setText(notebookText({m_model->exercise(row)}));
                else
                    SolutionCopyClick();
            }
            return event->type() == QEvent::KeyPress;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SolutionForm::SolutionCopyClick()
{
    // The Ctrl+C shortcut fires even while the Copy button is disabled, so an empty list is
    // checked here as well.
    if (m_model->rowCount() > 0)
        QGuiApplication::clipboard()->setText(shownText());
}

// There is no check for an empty list here; it relies on the button being disabled while nothing
// is shown.
void SolutionForm::SolutionCopyLatexClick() { QGuiApplication::clipboard()->setText(shownLatex()); }

void SolutionForm::SolutionPrintClick()
{
    // A4 is set before the dialog opens, so the dialog starts with that page size and the user may
    // change it.
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Тетрадь"));
    if (printDialog()(&printer, this))
        printExercises(shown(), &printer);
}

// The progress range is the number of exercises, and the callback receives how many are done.
// Returning false once Cancel is pressed stops the save. With a 500 ms minimum duration, short
// saves never show the dialog. A failure with empty error text shows no message.
void SolutionForm::exportPdf(const QString &path)
{
    const QList<NumberedExercise> exercises = shown();
    QProgressDialog progress(QStringLiteral("Сохранение PDF…"), QStringLiteral("Отмена"), 0,
                             int(exercises.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QString error;
    const bool saved = saveExercisesPdf(
        exercises, QStringLiteral("Тетрадь"), path,
        [&progress](qsizetype done) {
            progress.setValue(int(done));
            return !progress.wasCanceled();
        },
        &error);
    if (!saved && !error.isEmpty())
        showMessage(MessageKind::Error, cannotSave(QStringLiteral("тетрадь"), path, error));
}

void SolutionForm::SolutionSavePdfClick()
{
    const QString path = saveFileDialog()(this, proposedPath(QStringLiteral("Тетрадь"),
                                                             QStringLiteral(".pdf")));
    if (!path.isEmpty())
        exportPdf(path);
}

void SolutionForm::exportAs(const QString &path)
{
    // The suffix is lower-cased, so "X.TEX" is written as LaTeX. PDF goes through the progress
    // path. Every suffix except tex and md, including txt or none, is written as plain UTF-8 text.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf") {
        exportPdf(path);
        return;
    }
    const QList<NumberedExercise> exercises = shown();
    const QString text = suffix == u"tex" ? notebookLatex(exercises)
        : suffix == u"md"                 ? notebookMarkdown(exercises)
                                          : notebookText(exercises);
    QString error;
    if (!writeWhole(path, text.toUtf8(), &error))
        showMessage(MessageKind::Error, cannotSave(QStringLiteral("тетрадь"), path, error));
}

// Proposing ".tex" makes filtersFor offer all four export kinds.
void SolutionForm::NotebookExportClick()
{
    const QString path = saveFileDialog()(this, proposedPath(QStringLiteral("Тетрадь"),
                                                             QStringLiteral(".tex")));
    if (!path.isEmpty())
        exportAs(path);
}

// Writes the whole notebook's file data, whatever the page filter shows.
void SolutionForm::NotebookSaveAsClick()
{
    const QString path = saveFileDialog()(this, proposedPath(QStringLiteral("Тетрадь"),
                                                             QStringLiteral(".numerilo")));
    if (path.isEmpty())
        return;
    QString error;
    if (!writeWhole(path, notebookBytes(m_notebook->file()), &error))
        showMessage(MessageKind::Error, cannotSave(QStringLiteral("тетрадь"), path, error));
}

// The form does not load the file itself; the owner of the signal decides how to replace the
// notebook.
void SolutionForm::NotebookOpenClick()
{
    const QString path = openFileDialog()(this, documentsFolder());
    if (!path.isEmpty())
        emit openRequested(path);
}

// Nothing happens on an empty notebook. Otherwise the clear happens only after the user confirms.
void SolutionForm::NotebookClearClick()
{
    if (m_notebook->exercises().isEmpty())
        return;
    if (askQuestion(QStringLiteral("Очистить тетрадь? Все её упражнения будут удалены; "
                                   "вернуть их можно командой «Отменить» (Ctrl+Z).")))
        m_notebook->clear();
}

// Rows are mapped to notebook indices because the page filter hides some exercises. If the shown
// rows are notebook indices 2 and 5, deleting row 1 removes index 5.
void SolutionForm::NotebookDeleteExecute()
{
    const int row = chosenRow();
    if (row >= 0)
        m_notebook->remove(m_model->indexOf(row));
}

void SolutionForm::NotebookUndoExecute() { m_notebook->undo(); }

// The clipboard takes ownership of the QMimeData. The image is rendered at twice the 440×330 size,
// and an SVG copy goes alongside it. Both use the paper colours, not the screen palette, so pasted
// figures look the same in any theme.
void SolutionForm::SolutionCopyFigureClick()
{
    const Exercise *exercise = figureExercise();
    if (!exercise)
        return;
    const figure::Drawing &drawing = *exercise->record()->sketch->drawing();
    const figure::Colours colours = lookOnPaper().figure;
    auto *picture = new QMimeData;
    picture->setImageData(figureImage(drawing, kCopiedFigureSize, 2.0, colours));
    picture->setData(QStringLiteral("image/svg+xml"), figureSvg(drawing, colours));
    QGuiApplication::clipboard()->setMimeData(picture);
}

void SolutionForm::SolutionSaveFigureClick()
{
    const Exercise *exercise = figureExercise();
    if (!exercise)
        return;
    const QString path = saveFileDialog()(this, proposedFigurePath(*exercise));
    if (path.isEmpty())
        return;
    const figure::Drawing &drawing = *exercise->record()->sketch->drawing();
    const figure::Colours colours = lookOnPaper().figure;
    // The ending is matched ignoring case; any path that does not end in ".png" is written as SVG.
    // write returns −1 on failure, so any non-negative count counts as success.
    const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    QString error;
    const bool saved = saveWhole(
        path,
        [&](QIODevice *file) {
            if (png)
                return figureImage(drawing, kCopiedFigureSize, 2.0, colours).save(file, "PNG");
            return file->write(figureSvg(drawing, colours)) >= 0;
        },
        &error);
    if (!saved)
        showMessage(MessageKind::Error, cannotSave(QStringLiteral("рисунок"), path, error));
}

// All three setters replace shared statics, so every existing and future form uses the new dialog.
void SolutionForm::setSaveFileDialog(SaveFileDialog dialog)
{
    saveFileDialog() = std::move(dialog);
}

void SolutionForm::setOpenFileDialog(OpenFileDialog dialog)
{
    openFileDialog() = std::move(dialog);
}

void SolutionForm::setPrintDialog(PrintDialog dialog) { printDialog() = std::move(dialog); }

// For example, ("Тетрадь", ".pdf") gives "Тетрадь.pdf" inside the documents folder.
QString proposedPath(const QString &name, const QString &suffix)
{
    return QDir(documentsFolder()).filePath(name + suffix);
}

QString proposedFigurePath(const Exercise &exercise)
{
    // The exercise's name becomes part of the file name as it stands.
    return proposedPath(QStringLiteral("Рисунок — ") + exercise.name(), QStringLiteral(".svg"));
}

} // namespace numerilo

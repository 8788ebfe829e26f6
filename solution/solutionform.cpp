#include "solution/solutionform.h"

#include "solution/solutiondocument.h"
#include "widgets/messages.h"
#include "widgets/pagecontrols.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWindow>

namespace numerilo {

namespace {
SolutionForm::SaveFileDialog &saveFileDialog()
{
    static SolutionForm::SaveFileDialog dialog = [](QWidget *parent, const QString &proposed) {
        if (proposed.endsWith(QStringLiteral(".pdf")))
            return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить PDF"), proposed,
                                                QStringLiteral("PDF (*.pdf)"));
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить рисунок"), proposed,
                                            QStringLiteral("SVG (*.svg);;PNG (*.png)"));
    };
    return dialog;
}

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

// `what` in the accusative: "решение", "рисунок".
QString cannotSave(const QString &what, const QString &path, const QString &error)
{
    return QStringLiteral("Не удалось сохранить %1 в файл «%2»: %3.\nПроверьте, что папка "
                          "существует, доступна для записи и на диске есть место.")
        .arg(what, QDir::toNativeSeparators(path), error);
}

QPushButton *addFormButton(QWidget *form, QLayout *row, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}
} // namespace

SolutionForm::SolutionForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SolutionForm"));
    setWindowTitle(QStringLiteral("Решение"));
    setFont(windowFont());
    setModal(false);
    resize(520, 420);

    SolutionText = new QTextEdit(this);
    SolutionText->setObjectName(QStringLiteral("SolutionText"));
    SolutionText->setReadOnly(true);
    SolutionText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    SolutionText->setAccessibleName(QStringLiteral("Решение"));
    SolutionText->installEventFilter(this);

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
    layout->addWidget(SolutionText);
    layout->addLayout(buttons);
    layout->addLayout(figureButtons);

    connect(SolutionCopy, &QPushButton::clicked, this, &SolutionForm::SolutionCopyClick);
    connect(SolutionCopyLatex, &QPushButton::clicked, this, &SolutionForm::SolutionCopyLatexClick);
    connect(SolutionPrint, &QPushButton::clicked, this, &SolutionForm::SolutionPrintClick);
    connect(SolutionSavePdf, &QPushButton::clicked, this, &SolutionForm::SolutionSavePdfClick);
    connect(SolutionCopyFigure, &QPushButton::clicked, this,
            &SolutionForm::SolutionCopyFigureClick);
    connect(SolutionSaveFigure, &QPushButton::clicked, this,
            &SolutionForm::SolutionSaveFigureClick);
    // Ctrl+C with the focus on a button; in the view, the filter below.
    auto *copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &SolutionForm::SolutionCopyClick);

    setSolution({});
}

void SolutionForm::setSolution(const Solution &solution)
{
    m_solution = solution;
    fill();
    for (QPushButton *button : {SolutionCopy, SolutionCopyLatex, SolutionPrint, SolutionSavePdf})
        button->setEnabled(!m_solution.isEmpty());
    const bool drawn = chosenFigureStep();
    SolutionCopyFigure->setEnabled(drawn);
    SolutionSaveFigure->setEnabled(drawn);
}

void SolutionForm::fill()
{
    m_stepBlocks = fillDocument(SolutionText->document(), m_solution, lookOnScreen(SolutionText));
}

void SolutionForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        fill();
}

void SolutionForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The formula pictures are drawn for the pixel ratio of the screen.
    if (!m_followsItsScreen && windowHandle()) {
        m_followsItsScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &SolutionForm::fill);
        fill();
    }
}

const RunRecord *SolutionForm::chosenFigureStep() const
{
    const auto drawn = [](const RunRecord &step) { return step.sketch && step.sketch->drawing(); };
    const int cursorBlock = SolutionText->textCursor().blockNumber();
    const RunRecord *chosen = nullptr;
    for (qsizetype i = 0; i < m_solution.steps.size() && i < m_stepBlocks.size(); ++i) {
        if (m_stepBlocks[i] <= cursorBlock && drawn(m_solution.steps[i]))
            chosen = &m_solution.steps[i];
    }
    for (qsizetype i = m_solution.steps.size() - 1; !chosen && i >= 0; --i) {
        if (drawn(m_solution.steps[i]))
            chosen = &m_solution.steps[i];
    }
    return chosen;
}

bool SolutionForm::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+C in the view copies the selection, or the whole solution when
    // nothing is selected.
    if (watched == SolutionText
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) && !SolutionText->textCursor().hasSelection()) {
            event->accept();
            if (event->type() == QEvent::KeyPress && !m_solution.isEmpty())
                SolutionCopyClick();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SolutionForm::SolutionCopyClick()
{
    if (!m_solution.isEmpty())
        QGuiApplication::clipboard()->setText(solutionPlainText(m_solution));
}

void SolutionForm::SolutionCopyLatexClick()
{
    QGuiApplication::clipboard()->setText(solutionLatex(m_solution));
}

void SolutionForm::SolutionPrintClick()
{
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Решение — ") + m_solution.title);
    if (printDialog()(&printer, this))
        printSolution(m_solution, &printer);
}

void SolutionForm::SolutionSavePdfClick()
{
    const QString path = saveFileDialog()(this, proposedPdfPath(m_solution.title));
    if (path.isEmpty())
        return;
    QString error;
    if (!saveSolutionPdf(m_solution, path, &error))
        showMessage(MessageKind::Error, cannotSave(QStringLiteral("решение"), path, error));
}

void SolutionForm::SolutionCopyFigureClick()
{
    const RunRecord *step = chosenFigureStep();
    if (!step)
        return;
    const figure::Drawing &drawing = *step->sketch->drawing();
    const figure::Colours colours = lookOnPaper().figure;
    auto *picture = new QMimeData;
    picture->setImageData(figureImage(drawing, kCopiedFigureSize, 2.0, colours));
    picture->setData(QStringLiteral("image/svg+xml"), figureSvg(drawing, colours));
    QGuiApplication::clipboard()->setMimeData(picture);
}

void SolutionForm::SolutionSaveFigureClick()
{
    const RunRecord *step = chosenFigureStep();
    if (!step)
        return;
    const QString path = saveFileDialog()(this, proposedFigurePath(*step));
    if (path.isEmpty())
        return;
    const figure::Drawing &drawing = *step->sketch->drawing();
    const figure::Colours colours = lookOnPaper().figure;
    const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    QString error;
    const bool saved = saveSafely(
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

void SolutionForm::setSaveFileDialog(SaveFileDialog dialog)
{
    saveFileDialog() = std::move(dialog);
}

void SolutionForm::setPrintDialog(PrintDialog dialog) { printDialog() = std::move(dialog); }

QString proposedPdfPath(const QString &title)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(QStringLiteral("Решение — %1.pdf").arg(title.section(u'/', -1)));
}

void printSolution(const Solution &solution, QPagedPaintDevice *device)
{
    device->setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
    QTextDocument document;
    // Laid out for the device, so that points and pictures keep their size.
    document.documentLayout()->setPaintDevice(device);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(12);
    document.setDefaultFont(font);
    fillDocument(&document, solution, lookOnPaper());
    const QSizeF page(device->width(), device->height());
    document.setPageSize(page);

    QPainter painter(device);
    // Line art keeps its edges: no JPEG for the pictures.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0)
            device->newPage();
        const QRectF shown(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
        painter.restore();
    }
}

bool saveSafely(const QString &path, const std::function<bool(QIODevice *)> &write,
                QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // The last writes wait in the buffer: a failure to write them shows in
    // the flush, which the commit would not report. Left uncommitted, the
    // temporary file goes.
    if (!write(&file) || !file.flush()) {
        *error = file.errorString();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool saveSolutionPdf(const Solution &solution, const QString &path, QString *error)
{
    return saveSafely(
        path,
        [&solution](QIODevice *file) {
            QPdfWriter writer(file);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setTitle(QStringLiteral("Решение — ") + solution.title);
            writer.setCreator(QStringLiteral("Numerilo"));
            printSolution(solution, &writer);
            return true;
        },
        error);
}

QString proposedFigurePath(const RunRecord &step)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(
        QStringLiteral("Рисунок — %1.svg").arg(QString::fromUtf8(step.calculation->name)));
}

} // namespace numerilo

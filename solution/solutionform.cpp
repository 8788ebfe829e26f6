#include "solution/solutionform.h"

#include "widgets/messages.h"
#include "widgets/pagecontrols.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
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
#include <QVBoxLayout>

namespace numerilo {

namespace {
SolutionForm::SaveFileDialog &saveFileDialog()
{
    static SolutionForm::SaveFileDialog dialog = [](QWidget *parent, const QString &proposed) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить PDF"), proposed,
                                            QStringLiteral("PDF (*.pdf)"));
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

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SolutionText);
    layout->addLayout(buttons);

    connect(SolutionCopy, &QPushButton::clicked, this, &SolutionForm::SolutionCopyClick);
    connect(SolutionCopyLatex, &QPushButton::clicked, this, &SolutionForm::SolutionCopyLatexClick);
    connect(SolutionPrint, &QPushButton::clicked, this, &SolutionForm::SolutionPrintClick);
    connect(SolutionSavePdf, &QPushButton::clicked, this, &SolutionForm::SolutionSavePdfClick);
    // Ctrl+C with the focus on a button; in the view, the filter below.
    auto *copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &SolutionForm::SolutionCopyClick);

    setSolution({});
}

void SolutionForm::setSolution(const Solution &solution)
{
    m_solution = solution;
    fillDocument(SolutionText->document(), m_solution, false);
    for (QPushButton *button : {SolutionCopy, SolutionCopyLatex, SolutionPrint, SolutionSavePdf})
        button->setEnabled(!m_solution.isEmpty());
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
    if (!saveSolutionPdf(m_solution, path, &error)) {
        showMessage(MessageKind::Error,
                    QStringLiteral("Не удалось сохранить решение в файл «%1»: %2.\nПроверьте, "
                                   "что папка существует, доступна для записи и на диске "
                                   "есть место.")
                        .arg(QDir::toNativeSeparators(path), error));
    }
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
    fillDocument(&document, solution, true);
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

bool saveSolutionPdf(const Solution &solution, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QStringLiteral("Решение — ") + solution.title);
        writer.setCreator(QStringLiteral("Numerilo"));
        printSolution(solution, &writer);
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace numerilo

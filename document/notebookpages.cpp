#include "document/notebookpages.h"

#include "notebook/notebookfile.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>

namespace numerilo {

namespace {

// An exercise's document laid out for the device at the page's width.
std::unique_ptr<QTextDocument> exerciseDocument(const NumberedExercise &exercise,
                                                QPagedPaintDevice *device, qreal width)
{
    auto document = std::make_unique<QTextDocument>();
    // Laid out for the device, so that points and pictures keep their size.
    document->documentLayout()->setPaintDevice(device);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(12);
    document->setDefaultFont(font);
    document->setPageSize(QSizeF(width, -1));
    fillDocument(document.get(), exerciseLines(exercise), lookOnPaper(), width);
    return document;
}

} // namespace

bool printExercises(const QList<NumberedExercise> &exercises, QPagedPaintDevice *device,
                    const PageProgress &progress)
{
    device->setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
    QPainter painter(device);
    // Line art keeps its edges: no JPEG for the pictures.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const qreal width = device->width();
    // The foot of each page holds its number, below the exercises.
    QFont footFont(QStringLiteral("Liberation Serif"));
    footFont.setPointSize(10);
    const qreal footHeight = QFontMetricsF(footFont, device).height() * 2;
    const qreal height = device->height() - footHeight;
    int page = 1;
    const auto finishPage = [&] {
        painter.save();
        painter.setFont(footFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, device->height() - footHeight, width, footHeight),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::number(page));
        painter.restore();
    };
    const auto newPage = [&] {
        finishPage();
        device->newPage();
        ++page;
    };
    qreal y = 0;
    for (qsizetype done = 0; done < exercises.size(); ++done) {
        const std::unique_ptr<QTextDocument> document
            = exerciseDocument(exercises[done], device, width);
        const qreal tall = document->size().height();
        // A whole exercise on the page, or on the next; one taller than a
        // page runs over as many as it needs.
        if (y > 0 && y + tall > height) {
            newPage();
            y = 0;
        }
        for (qreal shown = 0; shown < tall;) {
            const qreal slice = std::min(tall - shown, height - y);
            painter.save();
            painter.translate(0, y - shown);
            document->drawContents(&painter, QRectF(0, shown, width, slice));
            painter.restore();
            shown += slice;
            y += slice;
            if (shown < tall) {
                newPage();
                y = 0;
            }
        }
        if (progress && !progress(done + 1))
            return false;
    }
    finishPage();
    return true;
}

bool saveExercisesPdf(const QList<NumberedExercise> &exercises, const QString &title,
                      const QString &path, const PageProgress &progress, QString *error)
{
    bool cancelled = false;
    const bool saved = saveWhole(
        path,
        [&](QIODevice *file) {
            QPdfWriter writer(file);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setTitle(title);
            writer.setCreator(QStringLiteral("Numerilo"));
            cancelled = !printExercises(exercises, &writer, progress);
            return !cancelled;
        },
        error);
    if (cancelled)
        error->clear();
    return saved;
}

} // namespace numerilo

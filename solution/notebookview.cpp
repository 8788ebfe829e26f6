/*
 * Shows notebook exercises in a list view. NotebookModel keeps, for each row, the index of an
 * exercise in the notebook, optionally only those of one page title, and updates those rows on the
 * notebook's added, removed and reset signals. ExerciseDelegate lays out each row as a
 * QTextDocument built at the viewport's width, caches it by row, and records its height. Rows not
 * yet laid out are given an estimated height. The delegate drops its caches when the model resets,
 * when rows are removed, or when the width changes.
 */
#include "solution/notebookview.h"

#include "widgets/palettecolours.h"

#include <QAbstractTextDocumentLayout>
#include <QListView>
#include <QPainter>
#include <QTextDocument>

namespace numerilo {

namespace {
// Room around each exercise, and what an exercise not yet seen is taken to
// need: a dozen lines and a row of pictures.
constexpr int kPadding = 6;
// A row not yet laid out is estimated as lines × line spacing + 175 pixels. With a spacing of 17
// that is 204 + 175 = 379, plus 12 of padding, 391.
constexpr int kEstimatedLines = 12;
constexpr int kEstimatedPictures = 175;
} // namespace

// Ground and ink come from the view's palette, and the accent from passing pure blue and the
// ground to legible(). Any device pixel ratio above 1, such as 1.25, gives scale 2.
SolutionLook lookOnScreen(const QWidget *view)
{
    const QPalette palette = view->palette();
    const QColor ground = palette.color(QPalette::Base);
    const QColor ink = palette.color(QPalette::Text);
    return {ink, isDark(ground), {ink, legible(QColor(0, 0, 255), ground), ground},
            view->devicePixelRatioF() > 1.0 ? 2.0 : 1.0};
}

NotebookModel::NotebookModel(Notebook *notebook, QObject *parent)
    : QAbstractListModel(parent), m_notebook(notebook)
{
    rebuild();
    connect(notebook, &Notebook::added, this, [this](qsizetype index) {
        // The newest, as nearly always: one row more at the end.
        if (index == m_notebook->exercises().size() - 1) {
            if (!isShown(index))
                return;
            // The new row goes at the end, at the current row count.
            beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
            m_rows << index;
            endInsertRows();
            return;
        }
        beginResetModel();
        rebuild();
        endResetModel();
    });
    connect(notebook, &Notebook::removed, this, [this] {
        // Removal shifts the notebook index of every later exercise, so the row list is rebuilt
        // from scratch.
        beginResetModel();
        rebuild();
        endResetModel();
    });
    connect(notebook, &Notebook::reset, this, [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    });
}

bool NotebookModel::isShown(qsizetype index) const
{
    // An empty page title shows every exercise.
    return m_page.isEmpty() || m_notebook->exercises().at(index).pageTitle() == m_page;
}

void NotebookModel::rebuild()
{
    m_rows.clear();
    for (qsizetype i = 0; i < m_notebook->exercises().size(); ++i) {
        if (isShown(i))
            m_rows << i;
    }
}

void NotebookModel::showPage(const QString &title)
{
    // Showing the same title again causes no reset.
    if (title == m_page)
        return;
    beginResetModel();
    m_page = title;
    rebuild();
    endResetModel();
}

int NotebookModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NotebookModel::data(const QModelIndex &index, int role) const
{
    // Rows beyond the list, left behind by a stale index, give an empty value.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return notebookText({exercise(index.row())}).trimmed();
    return {};
}

NumberedExercise NotebookModel::exercise(int row) const
{
    const qsizetype index = m_rows.at(row);
    // The number is the notebook position plus one, not the row. So on a filtered page the
    // exercise at index 4 is shown as number 5 even in row 0.
    return {index + 1, &m_notebook->exercises().at(index)};
}

QList<NumberedExercise> NotebookModel::shown() const
{
    QList<NumberedExercise> all;
    for (int row = 0; row < m_rows.size(); ++row)
        all << exercise(row);
    return all;
}

// Returns −1 when the exercise is not shown.
int NotebookModel::rowOf(qsizetype index) const { return int(m_rows.indexOf(index)); }

// The cache holds at most 60 documents and deletes those it evicts.
ExerciseDelegate::ExerciseDelegate(QListView *view, NotebookModel *model)
    : QStyledItemDelegate(view), m_view(view), m_documents(60)
{
    // Rows that move or go take their numbers with them; rows added at the
    // end change nothing set.
    connect(model, &QAbstractItemModel::modelReset, this, &ExerciseDelegate::forget);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ExerciseDelegate::forget);
}

int ExerciseDelegate::width() const
{
    // Never narrower than 100. Layout depends on the width, so a new width discards every document
    // and every height.
    const int wide = std::max(100, m_view->viewport()->width() - 2 * kPadding);
    if (wide != m_width) {
        m_width = wide;
        m_documents.clear();
        m_heights.clear();
    }
    return wide;
}

QTextDocument *ExerciseDelegate::documentAt(const QModelIndex &index) const
{
    // width() runs first so that a resize clears the cache before it is looked up.
    const int wide = width();
    if (QTextDocument *known = m_documents.object(index.row()))
        return known;
    const auto *model = static_cast<const NotebookModel *>(index.model());
    auto *document = new QTextDocument;
    document->setDefaultFont(m_view->font());
    document->setDocumentMargin(2);
    fillDocument(document, exerciseLines(model->exercise(index.row())), lookOnScreen(m_view), wide);
    // From here on the cache owns the document.
    m_documents.insert(index.row(), document);
    const int height = int(std::ceil(document->size().height()));
    // Heights grow to the model's row count, where 0 means not yet known.
    if (m_heights.size() <= std::size_t(index.row()))
        m_heights.resize(std::size_t(model->rowCount()), 0);
    int &known = m_heights[std::size_t(index.row())];
    // Its height known now, or changed: the view places the rows after it
    // anew, once this painting is over.
    if (known != height) {
        known = height;
        // Queued so that the view hears of the change after the current paint. The persistent
        // index skips rows removed in the meantime.
        QMetaObject::invokeMethod(
            const_cast<ExerciseDelegate *>(this),
            [this, index = QPersistentModelIndex(index)] {
                if (index.isValid())
                    emit const_cast<ExerciseDelegate *>(this)->sizeHintChanged(index);
            },
            Qt::QueuedConnection);
    }
    return document;
}

const QTextDocument *ExerciseDelegate::document(const QModelIndex &index) const
{
    return documentAt(index);
}

QSize ExerciseDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int wide = width();
    const auto row = std::size_t(index.row());
    const int known = row < m_heights.size() ? m_heights[row] : 0;
    // A known height of 0 means the row has not been laid out yet, so the estimate is used.
    const int height = known > 0
        ? known
        : m_view->fontMetrics().lineSpacing() * kEstimatedLines + kEstimatedPictures;
    return {wide + 2 * kPadding, height + 2 * kPadding};
}

void ExerciseDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const QPalette &palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, palette.color(QPalette::Base));
    // A selected row gets a 2-pixel highlight frame, inset by 1 so it stays inside the row.
    if (option.state & QStyle::State_Selected) {
        painter->setPen(QPen(palette.color(QPalette::Highlight), 2));
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    QTextDocument *document = documentAt(index);
    // The document is drawn inside the padding.
    painter->translate(option.rect.topLeft() + QPoint(kPadding, kPadding));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette;
    context.palette.setColor(QPalette::Text, palette.color(QPalette::Text));
    context.clip = QRectF(0, 0, option.rect.width(), option.rect.height());
    painter->setClipRect(context.clip);
    document->documentLayout()->draw(painter, context);
    painter->restore();
}

void ExerciseDelegate::forget()
{
    m_documents.clear();
    m_heights.clear();
}

} // namespace numerilo

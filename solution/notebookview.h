#pragma once

#include "document/solutiondocument.h"
#include "notebook/exports.h"

#include <QAbstractListModel>
#include <QCache>
#include <QStyledItemDelegate>
#include <QTextDocument>

#include <vector>

class QListView;

namespace numerilo {

// How a document is drawn in a view's palette and at its pixel ratio.
SolutionLook lookOnScreen(const QWidget *view);

// The notebook as the "Решение" window lists it: every exercise, or those of
// one page, in the order run.
class NotebookModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit NotebookModel(Notebook *notebook, QObject *parent = nullptr);

    // Only the exercises of the page of this title; every one when empty.
    void showPage(const QString &title);
    const QString &page() const { return m_page; }

    int rowCount(const QModelIndex &parent = {}) const override;
    // The exercise as plain text: what a screen reader reads of it.
    QVariant data(const QModelIndex &index, int role) const override;

    NumberedExercise exercise(int row) const;
    QList<NumberedExercise> shown() const;
    // The row of the notebook's exercise at `index`; -1 where not shown.
    int rowOf(qsizetype index) const;
    qsizetype indexOf(int row) const { return m_rows.at(row); }

private:
    bool isShown(qsizetype index) const;
    void rebuild();

    Notebook *m_notebook;
    QString m_page;
    QList<qsizetype> m_rows; // the notebook's indices shown
};

// Draws each exercise as the solution's document of it, in the view's look.
// Only the exercises seen are set: the others' heights are estimated until
// they come into view, so that a notebook of any length opens at once.
class ExerciseDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ExerciseDelegate(QListView *view, NotebookModel *model);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Sets everything afresh: the palette or the pixel ratio changed, or the
    // rows did.
    void forget();
    // The exercise's document as drawn at the view's width.
    const QTextDocument *document(const QModelIndex &index) const;

private:
    QTextDocument *documentAt(const QModelIndex &index) const;
    int width() const;

    QListView *m_view;
    // By row, at the width they were set for: the documents of the rows seen
    // lately, and the heights of all those seen, 0 for the others.
    mutable int m_width = 0;
    mutable QCache<int, QTextDocument> m_documents;
    mutable std::vector<int> m_heights;
};

} // namespace numerilo

#pragma once

#include "calc/calculation.h"
#include "notebook/notebookfile.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>

#include <memory>
#include <optional>
#include <variant>

namespace numerilo {

// An exercise of the notebook: a run that gave an answer, as the file keeps
// it (every field, those this program does not know included), and the run
// as today's calculations give it on the same texts, run when first asked
// for, so that a notebook of any length opens at once.
class Exercise
{
public:
    explicit Exercise(QJsonObject stored);
    // A run just made: today's run is this one.
    Exercise(QJsonObject stored, RunRecord record);

    const QJsonObject &stored() const { return m_stored; }
    // None for a calculation this program does not know (a newer version's).
    const std::optional<RunRecord> &record() const;
    // What today's calculations give where that differs from what is
    // stored: "При пересчёте получено: …"; empty where they agree.
    const QString &recomputed() const;

    // Tells the exercise from every other, in any notebook: its id, or where
    // a file gave it none, its calculation, texts and time.
    QString identity() const;
    QString calculationId() const;
    QStringList inputs() const;
    QString pageTitle() const;
    QString name() const;
    QDateTime time() const;

private:
    struct Today
    {
        bool run = false;
        std::optional<RunRecord> record;
        QString recomputed;
    };
    const Today &today() const;

    QJsonObject m_stored;
    // Shared by the copies, so that it runs once.
    std::shared_ptr<Today> m_today;
};

// An exercise's identity from what the file holds of it.
QString identityOf(const QJsonObject &stored);

// The exercise of a run, made now; `id` is unique among notebooks.
Exercise exerciseOfRun(const RunRecord &record, const QDateTime &time, const QString &id);
// An exercise as a file keeps it, to be run again with today's calculations.
Exercise exerciseFromStored(const QJsonObject &stored);
// A fresh id for an exercise.
QString newExerciseId();

// Every exercise run, in the order run, numbered from 1 by its place; what
// the file holds of it beside the exercises; and the undoing of deletions.
class Notebook : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    const QList<Exercise> &exercises() const { return m_exercises; }
    const QJsonObject &top() const { return m_top; }

    // Keeps the run as the newest exercise when it gave an answer and does
    // not repeat the newest one (the same calculation on the same texts).
    bool add(const RunRecord &record);
    // Keeps the run as the newest exercise, whatever it repeats.
    void append(const RunRecord &record);
    void remove(qsizetype index);
    void clear();
    // Undoes the last deletion or emptying.
    bool canUndo() const { return !m_undo.isEmpty(); }
    void undo();

    // The notebook of a file in place of this one's exercises; undone as an
    // emptying is.
    void replace(const NotebookFile &file);
    // The kept notebook's exercises, before this session's; those known are
    // left out.
    void prepend(const QList<Exercise> &exercises);
    // Exercises another program kept meanwhile, each in its place by time;
    // those known, or deleted here, are left out.
    void merge(const QList<Exercise> &exercises);
    // The identities of the exercises, and of those deleted here, which
    // another program's file still holds and must not bring back.
    QSet<QString> identities() const;
    const QSet<QString> &deleted() const { return m_deleted; }

    // What the file of this notebook holds.
    NotebookFile file() const;

signals:
    void added(qsizetype index);
    void removed(qsizetype index);
    // Any other change: everything anew.
    void reset();

private:
    // These exercises in place of the notebook's, undone as one step.
    void take(const QList<Exercise> &exercises, const QJsonObject &top);

    struct Deleted
    {
        qsizetype index;
        Exercise exercise;
    };
    struct Replaced
    {
        QList<Exercise> exercises;
        QJsonObject top;
    };

    QList<Exercise> m_exercises;
    QJsonObject m_top;
    QList<std::variant<Deleted, Replaced>> m_undo;
    QSet<QString> m_deleted;
};

} // namespace numerilo

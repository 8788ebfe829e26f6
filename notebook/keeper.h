#pragma once

#include "notebook/notebook.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

namespace numerilo {

// Where the notebook is kept: notebook.numerilo in the program's data folder
// ($XDG_DATA_HOME/Numerilo).
QString keptNotebookPath();

// Keeps a notebook in its file across restarts: written whole after each
// change, through a temporary file renamed over the old one, so that a
// crash at any moment leaves the old notebook or the new one; written off
// the thread that runs the calculations, at most a quarter of a second after
// a change. Another program keeping the same file meanwhile loses nothing:
// each writing holds the file's lock, reads what the file holds, keeps the
// exercises it does not know (each has an id) and writes them with its own,
// and this notebook takes them in too.
//
// A kept file that cannot be read is moved aside, never overwritten:
// "notebook.numerilo.bad-20261218T010203Z" ("-2", "-3"... when taken), and
// the notebook goes on without it. A file that cannot be written is told
// once, until writing has worked again; the exercises stay in memory and are
// written with the next change.
class NotebookKeeper : public QObject
{
    Q_OBJECT
public:
    explicit NotebookKeeper(Notebook *notebook, QObject *parent = nullptr);
    ~NotebookKeeper() override;

    // Starts keeping the notebook in `path`: reads the file there (its
    // exercises come before this session's), removes what an interrupted
    // writing left, then writes after each change.
    void keepIn(const QString &path);
    // Writes what is pending, then stops keeping: from now on the file is
    // neither read, written nor deleted.
    void stopKeeping();
    bool isKeeping() const { return !m_path.isEmpty(); }
    const QString &path() const { return m_path; }
    // Writes what is pending now, and waits for it.
    void flush();

    // The kept file's name moved aside: NAME.bad-YYYYMMDDTHHMMSSZ, with "-2",
    // "-3"... where that is taken.
    static QString asideName(const QString &path);

signals:
    // The kept file could not be read: why, and where it was moved.
    void refused(const QString &path, const QString &why, const QString &movedTo);
    // Writing failed; told once until it has worked again.
    void cannotWrite(const QString &path, const QString &error);

public:
    // What one reading and writing of the file found and did.
    struct Outcome;

private:
    void changed();
    void write();
    // The notebook as it is now, written on the writer's thread; the file
    // read first, and on a first read its exercises taken in.
    void startWriting(bool firstRead);
    void take(const Outcome &outcome);

    Notebook *m_notebook;
    QString m_path;
    QThreadPool m_writer;
    QTimer m_delay;
    bool m_pending = false; // a change not yet written
    bool m_writing = false;
    bool m_failing = false;
    bool m_taking = false; // exercises the file brought, already in it
    quint64 m_generation = 0; // of keepIn and stopKeeping, so that late outcomes are dropped
};

} // namespace numerilo

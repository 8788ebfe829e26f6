#include "notebook/keeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace numerilo {

namespace {

// What one writing needs of the notebook, taken when it starts.
struct Job
{
    QString path;
    NotebookFile mine;
    QSet<QString> known; // the identities of this notebook's exercises
    QSet<QString> deleted;
    bool firstRead = false;
};

// What a temporary file of QSaveFile's left behind by a crash is called:
// the file's name and six letters or digits.
bool isLeftOver(const QString &name, const QString &kept)
{
    static const QRegularExpression kSuffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    return name.startsWith(kept) && kSuffix.match(name.mid(kept.size())).hasMatch();
}

void removeLeftOvers(const QString &path)
{
    const QFileInfo kept(path);
    const QDir folder = kept.dir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (isLeftOver(name, kept.fileName()))
            QFile::remove(folder.filePath(name));
    }
}

// `exercise` in its place by time among `all`, after those of its time.
void insertByTime(QList<QJsonObject> &all, const QJsonObject &exercise)
{
    const QString time = exercise.value(QLatin1String("time")).toString();
    const QDateTime at = QDateTime::fromString(time, Qt::ISODate);
    auto later = std::find_if(all.rbegin(), all.rend(), [&at](const QJsonObject &held) {
        return QDateTime::fromString(held.value(QLatin1String("time")).toString(), Qt::ISODate)
            <= at;
    });
    all.insert(later.base(), exercise);
}

} // namespace

struct NotebookKeeper::Outcome
{
    quint64 generation = 0;
    bool firstRead = false;
    QList<Exercise> others; // exercises the file held that this notebook does not
    QString why; // the file could not be read
    QString movedTo;
    QString writeError;
    bool written = false;
};

namespace {

NotebookKeeper::Outcome keep(const Job &job)
{
    NotebookKeeper::Outcome outcome;
    outcome.firstRead = job.firstRead;
    QDir().mkpath(QFileInfo(job.path).path());
    QLockFile lock(job.path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10'000);
    if (!lock.tryLock(15'000)) {
        outcome.writeError = QStringLiteral("файл занят другой программой");
        return outcome;
    }
    if (job.firstRead)
        removeLeftOvers(job.path);

    NotebookFile written = job.mine;
    bool unchanged = false;
    if (QFileInfo::exists(job.path)) {
        QString why;
        const std::optional<NotebookFile> onDisk = readNotebook(job.path, &why);
        if (!onDisk) {
            outcome.why = why;
            outcome.movedTo = NotebookKeeper::asideName(job.path);
            // A file that cannot be moved aside is never written over.
            if (!QFile::rename(job.path, outcome.movedTo)) {
                outcome.movedTo.clear();
                return outcome;
            }
        } else {
            QList<QJsonObject> theirs;
            for (const QJsonObject &stored : onDisk->exercises) {
                const QString identity = identityOf(stored);
                if (job.known.contains(identity) || job.deleted.contains(identity))
                    continue;
                theirs << stored;
                outcome.others << exerciseFromStored(stored);
            }
            // A notebook opened from this file, as it is: nothing to write.
            unchanged = theirs.isEmpty() && written.exercises == onDisk->exercises
                && written.top == onDisk->top;
            if (job.firstRead) {
                written.exercises = theirs + written.exercises;
                written.top = onDisk->top;
            } else {
                for (const QJsonObject &exercise : std::as_const(theirs))
                    insertByTime(written.exercises, exercise);
            }
        }
    }
    // Read, and nothing of this session's to add: the file stays as it was.
    if (unchanged || (job.firstRead && job.mine.exercises.isEmpty() && outcome.why.isEmpty()))
        return outcome;
    outcome.written = writeWhole(job.path, notebookBytes(written), &outcome.writeError);
    return outcome;
}

} // namespace

QString keptNotebookPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/notebook.numerilo");
}

NotebookKeeper::NotebookKeeper(Notebook *notebook, QObject *parent)
    : QObject(parent), m_notebook(notebook)
{
    m_writer.setMaxThreadCount(1);
    m_delay.setSingleShot(true);
    m_delay.setInterval(250);
    connect(&m_delay, &QTimer::timeout, this, &NotebookKeeper::write);
    connect(notebook, &Notebook::added, this, &NotebookKeeper::changed);
    connect(notebook, &Notebook::removed, this, &NotebookKeeper::changed);
    connect(notebook, &Notebook::reset, this, &NotebookKeeper::changed);
}

NotebookKeeper::~NotebookKeeper() { m_writer.waitForDone(); }

QString NotebookKeeper::asideName(const QString &path)
{
    const QString stamp
        = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = path + QStringLiteral(".bad-") + stamp;
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + u'-' + QString::number(n);
    return name;
}

void NotebookKeeper::keepIn(const QString &path)
{
    ++m_generation;
    m_path = path;
    m_delay.stop();
    m_pending = false;
    startWriting(true);
}

void NotebookKeeper::stopKeeping()
{
    // What was made while keeping is kept.
    flush();
    ++m_generation;
    m_path.clear();
    m_delay.stop();
    m_pending = false;
    m_failing = false;
}

void NotebookKeeper::changed()
{
    if (!isKeeping() || m_taking)
        return;
    m_pending = true;
    if (!m_writing && !m_delay.isActive())
        m_delay.start();
}

void NotebookKeeper::write()
{
    if (!isKeeping() || m_writing || !m_pending)
        return;
    m_pending = false;
    startWriting(false);
}

void NotebookKeeper::startWriting(bool firstRead)
{
    m_writing = true;
    const Job job {m_path, m_notebook->file(), m_notebook->identities(), m_notebook->deleted(),
                   firstRead};
    const QPointer<NotebookKeeper> keeper(this);
    const quint64 generation = m_generation;
    m_writer.start([keeper, job, generation] {
        Outcome outcome = keep(job);
        outcome.generation = generation;
        QMetaObject::invokeMethod(
            keeper, [keeper, outcome] { keeper->take(outcome); }, Qt::QueuedConnection);
    });
}

void NotebookKeeper::take(const Outcome &outcome)
{
    if (outcome.generation != m_generation)
        return;
    m_writing = false;
    if (!outcome.why.isEmpty()) {
        emit refused(m_path, outcome.why, outcome.movedTo);
        // Left where it is: nothing is written over it.
        if (outcome.movedTo.isEmpty()) {
            stopKeeping();
            return;
        }
    }
    if (!outcome.others.isEmpty()) {
        // What the file brought is written already.
        m_taking = true;
        if (outcome.firstRead)
            m_notebook->prepend(outcome.others);
        else
            m_notebook->merge(outcome.others);
        m_taking = false;
    }
    if (!outcome.writeError.isEmpty()) {
        // Written with the next change, or as the window closes.
        m_pending = true;
        if (!m_failing) {
            m_failing = true;
            emit cannotWrite(m_path, outcome.writeError);
        }
        return;
    }
    if (outcome.written)
        m_failing = false;
    if (m_pending)
        m_delay.start();
}

void NotebookKeeper::flush()
{
    m_delay.stop();
    m_writer.waitForDone();
    // The outcome of the last writing, queued to this thread.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (!isKeeping() || !m_pending)
        return;
    m_pending = false;
    Outcome outcome = keep({m_path, m_notebook->file(), m_notebook->identities(),
                            m_notebook->deleted(), false});
    outcome.generation = m_generation;
    m_writing = true;
    take(outcome);
}

} // namespace numerilo

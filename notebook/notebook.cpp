/*
 * Keeps a notebook's exercises as the JSON objects its file holds, and reruns each one's
 * calculation on demand. An Exercise shares one lazily filled result through a shared pointer, so
 * its copies run the calculation at most once. Notebook holds the list, a top object, the
 * identities it has deleted and an undo stack of deletions and whole replacements; each change
 * emits added, removed or reset. prepend and merge take in exercises from elsewhere, matched by
 * identity, and file() gives back the stored objects in order.
 */
#include "notebook/notebook.h"

#include "calc/catalogue.h"
#include "exact/exact.h"

#include <QJsonArray>
#include <QUuid>

#include <algorithm>

namespace numerilo {

namespace {

QLatin1String key(const char *name) { return QLatin1String(name); }

// An empty text is stored as JSON null, not as "".
QJsonValue textOrNull(const QString &text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }

// What the run wrote, as the file keeps it: each control with its text as
// shown and its exact form.
QJsonArray resultsOf(const RunRecord &record)
{
    QJsonArray results;
    // Result i pairs with the calculation's result i. Results the run did not write are left out,
    // and "exact" is null when exact::text gives nothing.
    for (qsizetype i = 0; i < record.results.size(); ++i) {
        const RunRecord::Result &result = record.results[i];
        if (!result.written)
            continue;
        results.append(QJsonObject {
            {key("control"), QString::fromLatin1(record.calculation->results[i].control)},
            {key("text"), result.text},
            {key("exact"), textOrNull(exact::text(result.exact))}});
    }
    return results;
}

QJsonValue messageOf(const RunRecord &record)
{
    // A finished run stores a null message. today() compares the rerun against that stored value.
    return record.end == RunRecord::End::Done ? QJsonValue() : QJsonValue(record.message);
}

// Today's answer in a line: the results' texts, the message.
QString answerOf(const RunRecord &record)
{
    QStringList parts;
    for (const RunRecord::Result &result : record.results) {
        if (result.written && !result.text.isEmpty())
            parts << result.text;
    }
    if (record.end != RunRecord::End::Done)
        parts << record.message;
    // The texts, then the message of an unfinished run, joined by "; ". For example, texts "2" and
    // "3" with message m give "2; 3; m". With nothing at all, it gives "ничего".
    return parts.isEmpty() ? QStringLiteral("ничего") : parts.join(QStringLiteral("; "));
}

} // namespace

// A stored id wins. Without one, the identity joins the calculation, the inputs and the time with
// tabs: calculation c, inputs 1 and 2 and time t give "c\t1\t2\tt". Two id-less exercises that
// match in all three share one identity.
QString identityOf(const QJsonObject &stored)
{
    const QString id = stored.value(key("id")).toString();
    if (!id.isEmpty())
        return id;
    QStringList parts = {stored.value(key("calculation")).toString()};
    for (const QJsonValue &input : stored.value(key("inputs")).toArray())
        parts << input.toString();
    parts << stored.value(key("time")).toString();
    return parts.join(u'\t');
}

// run starts false, so the first record() or recomputed() reruns the stored inputs.
Exercise::Exercise(QJsonObject stored)
    : m_stored(std::move(stored)), m_today(std::make_shared<Today>())
{ }

// run is already true, so the given record is used and nothing is recomputed.
Exercise::Exercise(QJsonObject stored, RunRecord record)
    : m_stored(std::move(stored)), m_today(std::make_shared<Today>(Today {true, std::move(record), {}}))
{ }

const std::optional<RunRecord> &Exercise::record() const { return today().record; }

const QString &Exercise::recomputed() const { return today().recomputed; }

const Exercise::Today &Exercise::today() const
{
    // The method is const but fills the shared cache. run is set before the lookup, so an unknown
    // calculation is tried only once and its record stays empty.
    Today &today = *m_today;
    if (today.run)
        return today;
    today.run = true;
    const Calculation *calculation = catalogue::calculation(calculationId());
    if (!calculation)
        return today;
    // A missing separator means '.'; otherwise its first character is used.
    const QString separator = m_stored.value(key("separator")).toString();
    today.record = runCalculation(*calculation, inputs(),
                                  separator.isEmpty() ? QChar(u'.') : separator.front());
    const RunRecord &run = *today.record;
    // The rerun agrees only if its end name, message and results all equal the stored ones. Any
    // difference sets the recomputed line.
    const bool agrees = QLatin1String(run.endName()) == m_stored.value(key("end")).toString()
        && messageOf(run) == m_stored.value(key("message"))
        && resultsOf(run) == m_stored.value(key("results")).toArray();
    if (!agrees)
        today.recomputed = QStringLiteral("При пересчёте получено: ") + answerOf(run);
    return today;
}

QString Exercise::identity() const { return identityOf(m_stored); }

QString Exercise::calculationId() const { return m_stored.value(key("calculation")).toString(); }

QStringList Exercise::inputs() const
{
    QStringList texts;
    for (const QJsonValue &input : m_stored.value(key("inputs")).toArray())
        texts << input.toString();
    return texts;
}

QString Exercise::pageTitle() const
{
    // The catalogue's current title takes precedence; the stored page is used only for unknown
    // calculations.
    if (const Calculation *calculation = catalogue::calculation(calculationId()))
        return QString::fromUtf8(catalogue::pageOf(*calculation).title);
    return m_stored.value(key("page")).toString();
}

QString Exercise::name() const
{
    if (const Calculation *calculation = catalogue::calculation(calculationId()))
        return QString::fromUtf8(calculation->name);
    return m_stored.value(key("name")).toString();
}

QDateTime Exercise::time() const
{
    return QDateTime::fromString(m_stored.value(key("time")).toString(), Qt::ISODate);
}

QString newExerciseId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The time is stored as UTC ISO text. The record is handed to the Exercise, so it is not run
// again.
Exercise exerciseOfRun(const RunRecord &record, const QDateTime &time, const QString &id)
{
    const Calculation &calculation = *record.calculation;
    QJsonObject stored {
        {key("id"), id},
        {key("calculation"), calculation.id()},
        {key("page"), QString::fromUtf8(catalogue::pageOf(calculation).title)},
        {key("name"), QString::fromUtf8(calculation.name)},
        {key("inputs"), QJsonArray::fromStringList(record.typed)},
        {key("separator"), QString(record.separator)},
        {key("end"), QLatin1String(record.endName())},
        {key("message"), messageOf(record)},
        {key("results"), resultsOf(record)},
        {key("sentence"), textOrNull(record.sentence())},
        {key("time"), time.toUTC().toString(Qt::ISODate)},
    };
    return Exercise(std::move(stored), record);
}

Exercise exerciseFromStored(const QJsonObject &stored) { return Exercise(stored); }

bool Notebook::add(const RunRecord &record)
{
    // Unanswered runs are refused. Only the newest exercise is checked for a repeat of the same
    // calculation and typed inputs.
    if (!record.answered())
        return false;
    if (!m_exercises.isEmpty()) {
        const Exercise &newest = m_exercises.last();
        if (newest.calculationId() == record.id() && newest.inputs() == record.typed)
            return false;
    }
    append(record);
    return true;
}

void Notebook::append(const RunRecord &record)
{
    m_exercises << exerciseOfRun(record, QDateTime::currentDateTimeUtc(), newExerciseId());
    emit added(m_exercises.size() - 1);
}

void Notebook::remove(qsizetype index)
{
    if (index < 0 || index >= m_exercises.size())
        return;
    // The identity is recorded as deleted, so merge will not take it back from elsewhere. The
    // index is kept for undo.
    m_deleted.insert(m_exercises[index].identity());
    m_undo << Deleted {index, m_exercises.takeAt(index)};
    emit removed(index);
}

void Notebook::clear()
{
    // An empty notebook is left alone and pushes no undo entry.
    if (m_exercises.isEmpty())
        return;
    take({}, m_top);
}

void Notebook::replace(const NotebookFile &file)
{
    QList<Exercise> exercises;
    exercises.reserve(file.exercises.size());
    for (const QJsonObject &stored : file.exercises)
        exercises << exerciseFromStored(stored);
    take(exercises, file.top);
}

void Notebook::take(const QList<Exercise> &exercises, const QJsonObject &top)
{
    // Every current exercise counts as deleted. The old list and top go onto the undo stack as one
    // entry.
    for (const Exercise &exercise : std::as_const(m_exercises))
        m_deleted.insert(exercise.identity());
    m_undo << Replaced {std::exchange(m_exercises, exercises), std::exchange(m_top, top)};
    emit reset();
}

void Notebook::undo()
{
    if (m_undo.isEmpty())
        return;
    auto last = m_undo.takeLast();
    if (auto *deleted = std::get_if<Deleted>(&last)) {
        // The list may have shrunk since the deletion, so the index is capped at the current size
        // to stay valid.
        const qsizetype index = std::min(deleted->index, m_exercises.size());
        m_deleted.remove(deleted->exercise.identity());
        m_exercises.insert(index, deleted->exercise);
        emit added(index);
        return;
    }
    auto &replaced = std::get<Replaced>(last);
    for (const Exercise &exercise : std::as_const(replaced.exercises))
        m_deleted.remove(exercise.identity());
    m_exercises = std::move(replaced.exercises);
    m_top = std::move(replaced.top);
    emit reset();
}

QSet<QString> Notebook::identities() const
{
    QSet<QString> known;
    for (const Exercise &exercise : m_exercises)
        known.insert(exercise.identity());
    return known;
}

// Exercises whose identity is already held are skipped, and nothing is emitted when none remain.
void Notebook::prepend(const QList<Exercise> &exercises)
{
    const QSet<QString> known = identities();
    QList<Exercise> kept;
    for (const Exercise &exercise : exercises) {
        if (!known.contains(exercise.identity()))
            kept << exercise;
    }
    if (kept.isEmpty())
        return;
    m_exercises = kept + m_exercises;
    emit reset();
}

// Each new exercise goes after the last held one whose time is not later. For example, it goes
// between times 3 and 5 when its own time is 3, and at the front when it is earlier than all of
// them. Identities already held or deleted are skipped. known grows as exercises are added, so
// duplicates within one batch enter once.
void Notebook::merge(const QList<Exercise> &exercises)
{
    QSet<QString> known = identities();
    bool changed = false;
    for (const Exercise &exercise : exercises) {
        const QString identity = exercise.identity();
        if (known.contains(identity) || m_deleted.contains(identity))
            continue;
        known.insert(identity);
        const QDateTime time = exercise.time();
        const auto later = std::find_if(m_exercises.rbegin(), m_exercises.rend(),
                                        [&time](const Exercise &held) { return held.time() <= time; });
        m_exercises.insert(later.base(), exercise);
        changed = true;
    }
    if (changed)
        emit reset();
}

// The top object and each exercise's stored object, in the list's order.
NotebookFile Notebook::file() const
{
    NotebookFile file {m_top, {}};
    file.exercises.reserve(m_exercises.size());
    for (const Exercise &exercise : m_exercises)
        file.exercises << exercise.stored();
    return file;
}

} // namespace numerilo

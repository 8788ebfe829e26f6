/*
 * Reads, checks and writes notebook files. parseNotebook first runs cheap checks on the raw bytes
 * (size, UTF-8, nesting depth). It then parses the JSON and checks the format, the version and
 * each exercise's known fields, stopping at the first fault and writing its message into `why`.
 * readNotebook refuses a folder or an oversized file by its metadata before reading, then hands
 * the bytes to parseNotebook. notebookBytes reverses the parse, and saveWhole and writeWhole put
 * bytes on disk through QSaveFile, so a failed write leaves the old file in place.
 */
#include "notebook/notebookfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>

#include <cmath>

namespace numerilo {

namespace {

// How deep arrays and objects nest, outside strings, up to the first place
// past `deepest`; QJsonDocument would take far deeper ones.
bool nestsDeeperThan(const QByteArray &bytes, int deepest)
{
    // Counts brackets in one pass without building anything, so a very deep file is refused before
    // QJsonDocument sees it; a bracket inside a string such as "[[" is skipped, since only an
    // unescaped quote ends the string.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            // A backslash escapes just the next character: in "a\"b" the quote after it keeps the
            // string open, while in "a\\" the second backslash is consumed and the next quote
            // closes it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Stops at the first opener past the limit: with deepest 64, the 65th nested [ or {
            // returns true without scanning the rest.
            if (++depth > deepest)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool isUtf8(const QByteArray &bytes)
{
    // Stateless decoding of the whole array in one call, so any invalid byte sequence sets
    // hasError.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

// Wraps a field name in guillemets for the messages, e.g. field("end") gives «end».
QString field(const char *name) { return QStringLiteral("«%1»").arg(QLatin1String(name)); }

// Checks an exercise's known fields; what is wrong with them, or empty.
QString exerciseFault(const QJsonValue &value, qsizetype number)
{
    // `number` is the exercise's 1-based place, as parseNotebook passes i + 1.
    const QString where = QStringLiteral("упражнения %1").arg(number);
    if (!value.isObject())
        return QStringLiteral("упражнение %1 — не объект JSON").arg(number);
    const QJsonObject exercise = value.toObject();
    const auto wrongType = [&](const char *name) {
        return QStringLiteral("поле %1 %2 не того типа").arg(field(name), where);
    };
    const auto missing = [&](const char *name) {
        return QStringLiteral("у %1 нет поля %2").arg(where, field(name));
    };
    // These four must be present and strings; the first bad one decides the message, so an
    // exercise lacking both calculation and time is reported as lacking calculation.
    for (const char *name : {"calculation", "separator", "end", "time"}) {
        const QJsonValue known = exercise.value(QLatin1String(name));
        if (known.isUndefined())
            return missing(name);
        if (!known.isString())
            return wrongType(name);
    }
    // Optional fields: absent passes, present must be a string.
    for (const char *name : {"id", "page", "name"}) {
        const QJsonValue known = exercise.value(QLatin1String(name));
        if (!known.isUndefined() && !known.isString())
            return wrongType(name);
    }
    // Optional fields that may also be null.
    for (const char *name : {"message", "sentence"}) {
        const QJsonValue known = exercise.value(QLatin1String(name));
        if (!known.isUndefined() && !known.isString() && !known.isNull())
            return wrongType(name);
    }
    // Already known to be a string, so toString gives its value; only the three listed endings
    // pass.
    const QString end = exercise.value(QLatin1String("end")).toString();
    if (end != u"done" && end != u"failed" && end != u"refused")
        return QStringLiteral("поле %1 %2 — ни done, ни failed, ни refused").arg(field("end"), where);
    // Only a time that parses with a UTC spec passes; a string that does not parse, or one with no
    // zone, which parses as local time, is refused.
    if (QDateTime::fromString(exercise.value(QLatin1String("time")).toString(), Qt::ISODate)
                .timeSpec()
            != Qt::UTC)
        return QStringLiteral("поле %1 %2 — не время ISO 8601 в UTC").arg(field("time"), where);
    // Must be present and an array of strings only; an empty array passes.
    const QJsonValue inputs = exercise.value(QLatin1String("inputs"));
    if (inputs.isUndefined())
        return missing("inputs");
    if (!inputs.isArray())
        return wrongType("inputs");
    for (const QJsonValue &input : inputs.toArray()) {
        if (!input.isString())
            return wrongType("inputs");
    }
    // Each result must be an object with string control and text, and exact may be absent, a
    // string or null; any other fields, here or in the exercise, are not checked and stay as they
    // are.
    const QJsonValue results = exercise.value(QLatin1String("results"));
    if (results.isUndefined())
        return missing("results");
    if (!results.isArray())
        return wrongType("results");
    for (const QJsonValue &result : results.toArray()) {
        if (!result.isObject())
            return wrongType("results");
        const QJsonObject shown = result.toObject();
        if (!shown.value(QLatin1String("control")).isString()
            || !shown.value(QLatin1String("text")).isString())
            return wrongType("results");
        const QJsonValue exact = shown.value(QLatin1String("exact"));
        if (!exact.isUndefined() && !exact.isString() && !exact.isNull())
            return wrongType("results");
    }
    return {};
}

} // namespace

std::optional<NotebookFile> parseNotebook(const QByteArray &bytes, QString *why)
{
    // `why` must not be null: every refusal writes to it.
    const auto refuse = [why](const QString &reason) -> std::optional<NotebookFile> {
        *why = reason;
        return std::nullopt;
    };
    // The raw-byte checks come first, so an empty, oversized or non-UTF-8 file is refused before
    // the nesting scan and the parse.
    if (bytes.isEmpty())
        return refuse(QStringLiteral("файл пуст"));
    if (bytes.size() > kLargestNotebook)
        return refuse(QStringLiteral("файл больше 64 МиБ"));
    if (!isUtf8(bytes))
        return refuse(QStringLiteral("файл не в кодировке UTF-8"));
    if (nestsDeeperThan(bytes, kDeepestNesting))
        return refuse(QStringLiteral("вложенность глубже %1 уровней").arg(kDeepestNesting));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return refuse(QStringLiteral("это не JSON или файл обрезан: ошибка в позиции %1")
                          .arg(error.offset));
    }
    if (!document.isObject())
        return refuse(QStringLiteral("это не тетрадь Numerilo"));
    NotebookFile notebook;
    notebook.top = document.object();
    // An absent or non-string format gives an empty string, which fails the comparison too.
    if (notebook.top.value(QLatin1String("format")).toString() != u"numerilo-notebook")
        return refuse(QStringLiteral("это не тетрадь Numerilo: нет поля «format» со значением "
                                     "«numerilo-notebook»"));
    const QJsonValue version = notebook.top.value(QLatin1String("version"));
    // The default -1 also makes a non-number fail the < 1 test: 1.5 fails as not whole, 0 as below
    // 1, and 2 passes here only to be refused as newer below.
    const double number = version.toDouble(-1);
    if (!version.isDouble() || number != std::floor(number) || number < 1)
        return refuse(QStringLiteral("поле «version» — не целое число от 1"));
    // QLocale::c with 'f' and no decimals prints the version as a plain integer without group
    // separators.
    if (number > kNotebookVersion) {
        return refuse(QStringLiteral("тетрадь версии %1, а эта программа читает версию %2")
                          .arg(QLocale::c().toString(number, 'f', 0))
                          .arg(kNotebookVersion));
    }
    // take removes the array, so top keeps every other field; an absent field gives an undefined
    // value, which is not an array.
    const QJsonValue exercises = notebook.top.take(QLatin1String("exercises"));
    if (!exercises.isArray())
        return refuse(QStringLiteral("поле «exercises» — не массив"));
    const QJsonArray all = exercises.toArray();
    if (all.size() > kMostExercises)
        return refuse(QStringLiteral("в тетради больше 100 000 упражнений"));
    notebook.exercises.reserve(all.size());
    // Stops at the first faulty exercise, so the message names that one and no partly filled
    // notebook is returned.
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (const QString fault = exerciseFault(all[i], i + 1); !fault.isEmpty())
            return refuse(fault);
        notebook.exercises << all[i].toObject();
    }
    return notebook;
}

std::optional<NotebookFile> readNotebook(const QString &path, QString *why)
{
    // A folder and an oversized file are refused by their metadata before anything is read.
    const QFileInfo info(path);
    if (info.isDir()) {
        *why = QStringLiteral("на месте файла папка");
        return std::nullopt;
    }
    if (info.size() > kLargestNotebook) {
        *why = QStringLiteral("файл больше 64 МиБ");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("файл не читается: ") + file.errorString();
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew meanwhile.
    const QByteArray bytes = file.read(kLargestNotebook + 1);
    if (file.error() != QFileDevice::NoError) {
        *why = QStringLiteral("файл не читается: ") + file.errorString();
        return std::nullopt;
    }
    return parseNotebook(bytes, why);
}

QByteArray notebookBytes(const NotebookFile &notebook)
{
    // format is always set; a version already in top is kept, so a file read and saved again keeps
    // the version it had, otherwise kNotebookVersion is written.
    QJsonObject top = notebook.top;
    top.insert(QLatin1String("format"), QStringLiteral("numerilo-notebook"));
    if (!top.contains(QLatin1String("version")))
        top.insert(QLatin1String("version"), kNotebookVersion);
    QJsonArray exercises;
    for (const QJsonObject &exercise : notebook.exercises)
        exercises.append(exercise);
    // The array goes back under the key parseNotebook took it from.
    top.insert(QLatin1String("exercises"), exercises);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

bool saveWhole(const QString &path, const std::function<bool(QIODevice *)> &write,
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
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    // A short write counts as failure: success needs every byte of `bytes` written.
    return saveWhole(
        path, [&bytes](QIODevice *file) { return file->write(bytes) == bytes.size(); }, error);
}

QString notebookRefused(const QString &path, const QString &why, const QString &movedTo)
{
    const QString refused = QStringLiteral("Тетрадь «%1» не прочитана: %2.")
                                .arg(QDir::toNativeSeparators(path), why);
    // Without a new location only the first sentence is given; with one, just movedTo's file name
    // is shown, not its folder.
    if (movedTo.isEmpty())
        return refused;
    return refused
        + QStringLiteral(" Файл сохранён под именем «%1»; начата новая тетрадь.")
              .arg(QFileInfo(movedTo).fileName());
}

QString notebookNotWritten(const QString &path, const QString &error)
{
    return QStringLiteral("Тетрадь не записывается в «%1»: %2. Упражнения остаются в памяти и "
                          "будут записаны, как только запись снова станет возможной.")
        .arg(QDir::toNativeSeparators(path), error);
}

} // namespace numerilo

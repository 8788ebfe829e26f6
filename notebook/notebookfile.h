#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace numerilo {

// A notebook file: UTF-8 JSON, {"format": "numerilo-notebook", "version": 1,
// "exercises": [...]} (docs/notebook-format.md). What this program does not
// know of it, at the top and in each exercise, is kept as it was.
struct NotebookFile
{
    QJsonObject top; // every field but the exercises
    QList<QJsonObject> exercises;
};

constexpr qint64 kLargestNotebook = 64 * 1024 * 1024;
constexpr qsizetype kMostExercises = 100'000;
constexpr int kDeepestNesting = 64;
constexpr int kNotebookVersion = 1;

// The file read, or none with `why` saying what is wrong with it, in words
// for a message: empty, not JSON or cut short, not UTF-8, of a newer
// version, a field of the wrong type anywhere, nested too deep, too large,
// too many exercises, unreadable, a folder.
std::optional<NotebookFile> readNotebook(const QString &path, QString *why);
std::optional<NotebookFile> parseNotebook(const QByteArray &bytes, QString *why);

// The file's bytes: the same bytes for the same notebook, whoever writes it.
QByteArray notebookBytes(const NotebookFile &notebook);

// Writes a file whole through a temporary file in the same folder, flushed
// and renamed over `path` only when complete; when `write` fails, or the
// writing does, no file is left, the old file stays, and `error` says why.
bool saveWhole(const QString &path, const std::function<bool(QIODevice *)> &write,
               QString *error);
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error);

// The messages about a notebook's file, naming its full path: one that could
// not be read, and where it was moved (empty: it was opened, or could not be
// moved, and stays where it is); one that could not be written.
QString notebookRefused(const QString &path, const QString &why, const QString &movedTo);
QString notebookNotWritten(const QString &path, const QString &error);

} // namespace numerilo

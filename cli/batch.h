#pragma once

#include "calc/calculation.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

class QIODevice;

namespace numerilo::cli {

// A batch line holds at most this many bytes; a longer one is refused
// without being held.
constexpr qsizetype kLongestLine = 65536;

// One line of a batch as read: its number from 1, its bytes without the line
// end (a CR before the LF dropped, and a byte-order mark at the start of the
// input), or that it was too long.
struct BatchLine
{
    qint64 number = 0;
    QByteArray bytes;
    bool tooLong = false;
};

// Reads a batch a line at a time, never holding more than one line.
class BatchReader
{
public:
    explicit BatchReader(QIODevice &device);
    // The next line; none at the end of the input.
    std::optional<BatchLine> next();

private:
    bool fill();

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    qint64 m_number = 0;
    bool m_atStart = true;
    bool m_ended = false;
};

// What a line asks for: the calculation and its texts, or why it cannot be
// run; neither for an empty line or a comment ("#...").
struct BatchExercise
{
    const Calculation *calculation = nullptr;
    QStringList texts;
    QString error;
};
BatchExercise exerciseOf(const BatchLine &line);

// Why `texts` cannot be given to `calculation`: their number, or a choice's
// text that is none of its items; empty when they can.
QString textsRefused(const Calculation &calculation, const QStringList &texts);

enum class BatchForm { Json, Latex, Notebook };

// Runs every exercise of the batch on `in`, the answers to `out` as they
// come: a JSON object a line (a bad line's error in place of its answer); or
// one LaTeX document of the solutions, or the notebook of the exercises that
// gave an answer, bad lines told on `err`.
void runBatch(QIODevice &in, QIODevice &out, QIODevice &err, BatchForm form, QChar separator);

} // namespace numerilo::cli

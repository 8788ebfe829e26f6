/*
 * Runs a batch of exercises, one per input line. BatchReader splits the device's bytes into
 * numbered lines, and exerciseOf turns each line into a catalogue calculation with its
 * tab-separated texts, or into an error. runBatch runs the exercises and writes JSON lines, a
 * LaTeX document or a notebook. Blank lines and lines starting with '#' are skipped but still
 * counted, so messages keep the input's line numbers.
 */
#include "cli/batch.h"

#include "calc/catalogue.h"
#include "calc/schoolnotation.h"
#include "calc/solutiontext.h"
#include "cli/json.h"
#include "cli/records.h"
#include "cli/wording.h"
#include "notebook/notebook.h"

#include <QIODevice>
#include <QStringDecoder>

namespace numerilo::cli {

namespace {
// Bytes asked of the device per read: 65 536.
constexpr qsizetype kChunk = 1 << 16;
} // namespace

BatchReader::BatchReader(QIODevice &device) : m_device(device) { }

bool BatchReader::fill()
{
    // Drops the bytes already handed out, so the buffer holds only the unread tail before new
    // bytes are appended.
    m_buffer.remove(0, m_at);
    m_at = 0;
    bool read = false;
    do {
        const qsizetype held = m_buffer.size();
        m_buffer.resize(held + kChunk);
        const qint64 count = m_device.read(m_buffer.data() + held, kChunk);
        m_buffer.resize(held + qMax<qint64>(count, 0));
        if (count <= 0) {
            m_ended = true;
            break;
        }
        read = true;
        // The mark is looked for in the first three bytes, however they come.
    } while (m_atStart && m_buffer.size() < 3);
    if (m_atStart) {
        m_atStart = false;
        if (m_buffer.startsWith("\xEF\xBB\xBF"))
            m_at = 3;
    }
    return read;
}

std::optional<BatchLine> BatchReader::next()
{
    // No more lines once every buffered byte is used and nothing more can be read; an input that
    // ends without a newline still yields its last line.
    if (m_at >= m_buffer.size() && (m_ended || !fill()))
        return std::nullopt;
    BatchLine line;
    line.number = ++m_number;
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n', m_at);
        const qsizetype stop = end < 0 ? m_buffer.size() : end;
        // One byte more than the longest line may be the CR before the LF.
        if (line.tooLong || line.bytes.size() + (stop - m_at) > kLongestLine + 1) {
            // A line over the limit is still consumed up to its newline, so the next line starts
            // in the right place, but its bytes are dropped as they arrive.
            line.tooLong = true;
            line.bytes.clear();
        } else {
            line.bytes.append(m_buffer.constData() + m_at, stop - m_at);
        }
        if (end >= 0) {
            m_at = end + 1;
            break;
        }
        m_at = stop;
        if (m_ended || !fill())
            break;
    }
    // A CRLF ending counts as LF.
    if (line.bytes.endsWith('\r'))
        line.bytes.chop(1);
    // The first check allowed one extra byte for a CR; a line one byte over the limit that has no
    // CR is caught here.
    if (line.bytes.size() > kLongestLine) {
        line.tooLong = true;
        line.bytes.clear();
    }
    return line;
}

namespace {

QString lettersOf(const Calculation &calculation)
{
    QStringList letters;
    for (const CalculationInput &input : calculation.inputs)
        letters << plainFromLatex(QString::fromUtf8(input.letter));
    return letters.join(QStringLiteral(", "));
}

} // namespace

// Returns an empty string when the texts fit. Their count must equal the inputs', and a nonempty
// text for an input with items must match one of them exactly; an empty text is left for the run
// to judge.
QString textsRefused(const Calculation &calculation, const QStringList &texts)
{
    if (texts.size() != calculation.inputs.size()) {
        return wrongTextCount(calculation.id(), calculation.inputs.size(), lettersOf(calculation),
                              texts.size());
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const CalculationInput &input = calculation.inputs[i];
        if (input.items.isEmpty() || texts[i].isEmpty())
            continue;
        QStringList items;
        for (const char *item : input.items)
            items << QString::fromUtf8(item);
        if (!items.contains(texts[i])) {
            return unknownItem(texts[i], plainFromLatex(QString::fromUtf8(input.letter)),
                               items.join(QStringLiteral(", ")));
        }
    }
    return {};
}

BatchExercise exerciseOf(const BatchLine &line)
{
    // A too-long line is an error even if it would have been a comment.
    if (line.tooLong)
        return {nullptr, {}, lineTooLong(kLongestLine)};
    // Neither calculation nor error: runBatch passes over such lines.
    if (line.bytes.isEmpty() || line.bytes.startsWith('#'))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(line.bytes);
    if (utf8.hasError())
        return {nullptr, {}, notUtf8()};
    QStringList fields = text.split(u'\t');
    // A line without tabs leaves an empty list of texts once the id is taken.
    const QString id = fields.takeFirst();
    const Calculation *calculation = catalogue::calculation(id);
    if (!calculation)
        return {nullptr, {}, unknownCalculation(id)};
    if (const QString refused = textsRefused(*calculation, fields); !refused.isEmpty())
        return {nullptr, {}, refused};
    return {calculation, fields, {}};
}

void runBatch(QIODevice &in, QIODevice &out, QIODevice &err, BatchForm form, QChar separator)
{
    BatchReader reader(in);
    Notebook notebook;
    if (form == BatchForm::Latex)
        out.write(latexDocumentStart().toUtf8());
    while (const std::optional<BatchLine> line = reader.next()) {
        const BatchExercise exercise = exerciseOf(*line);
        if (!exercise.error.isEmpty()) {
            // In JSON form an error goes to the output as its own object; otherwise it goes to the
            // error stream with the line number.
            if (form == BatchForm::Json) {
                out.write(JsonObject()
                              .add("line", QByteArray::number(line->number))
                              .add("error", exercise.error)
                              .text()
                          + '\n');
            } else {
                err.write(QStringLiteral("numerilo-calc: %1: %2\n")
                              .arg(line->number)
                              .arg(exercise.error)
                              .toUtf8());
            }
            continue;
        }
        if (!exercise.calculation)
            continue;
        const RunRecord record = runCalculation(*exercise.calculation, exercise.texts, separator);
        if (form == BatchForm::Json) {
            out.write(runJson(record, line->number));
        } else if (form == BatchForm::Latex) {
            out.write(runLatex(record).toUtf8() + '\n');
        } else if (record.answered()) {
            // Each line an exercise, repeated or not: a list of exercises
            // may hold the same one twice.
            notebook.append(record);
        }
    }
    if (form == BatchForm::Latex)
        out.write(latexDocumentEnd().toUtf8());
    // The notebook is written only after every line is read, and it holds only answered runs; in
    // JSON and LaTeX form each run is written as soon as its line is read.
    if (form == BatchForm::Notebook)
        out.write(notebookBytes(notebook.file()));
}

} // namespace numerilo::cli

/*
 * Turns a calculation's run, or the whole catalogue, into the command line's outputs: lines of
 * text, one compact JSON object or array, or LaTeX. The run forms read a RunRecord, whose result i
 * is paired with the calculation's declared result i. The catalogue forms walk catalogue::pages()
 * in order and each page's calculations in order, so the listing follows the catalogue.
 */
#include "cli/records.h"

#include "calc/catalogue.h"
#include "calc/schoolnotation.h"
#include "calc/solutiontext.h"
#include "cli/json.h"
#include "exact/exact.h"

namespace numerilo::cli {

namespace {

// Each text becomes one UTF-8 line ending in LF.
QByteArray line(const QString &text) { return text.toUtf8() + '\n'; }

std::optional<QString> unlessEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// A result's name as written: as the exact line names it where the run gave
// it, else its declared name with the texts put in.
QString resultName(const RunRecord &record, int result)
{
    const RunRecord::Result &shown = record.results.at(result);
    if (shown.counted)
        return shown.exactName;
    return plainFromLatex(
        filledIn(QString::fromUtf8(record.calculation->results.at(result).name),
                 record.formulaTexts()));
}

QString letterOf(const CalculationInput &input) { return plainFromLatex(QString::fromUtf8(input.letter)); }

// Names the kind of reading in the JSON catalogue; Choice, and any value outside the enum, both
// give "choice".
const char *readingName(Reading reading)
{
    switch (reading) {
    case Reading::Number:
        return "number";
    case Reading::WholeNumber:
        return "whole";
    case Reading::Choice:
        break;
    }
    return "choice";
}

QStringList itemsOf(const CalculationInput &input)
{
    QStringList items;
    for (const char *item : input.items)
        items << QString::fromUtf8(item);
    return items;
}

// A result's name in the catalogue: its declared name with the inputs'
// letters put in.
QString declaredName(const Calculation &calculation, const CalculationResult &result)
{
    QStringList letters;
    for (const CalculationInput &input : calculation.inputs)
        letters << QString::fromUtf8(input.letter);
    return plainFromLatex(filledIn(QString::fromUtf8(result.name), letters));
}

} // namespace

// A result is printed only when it was written and is not empty, so results the run left out leave
// no blank line.
QByteArray runText(const RunRecord &record)
{
    QByteArray out;
    for (const RunRecord::Result &result : record.results) {
        if (result.written && !result.text.isEmpty())
            out += line(result.text);
    }
    if (const QString exactLine = record.exactLine(); !exactLine.isEmpty())
        out += line(exactLine);
    if (const QString sentence = record.sentence(); !sentence.isEmpty())
        out += line(sentence);
    return out;
}

// Results that were not written are skipped, but i still follows the calculation's results, so
// control comes from the matching declaration.
QByteArray runJson(const RunRecord &record, std::optional<qint64> line)
{
    JsonArray results;
    for (int i = 0; i < record.results.size(); ++i) {
        const RunRecord::Result &result = record.results[i];
        if (!result.written)
            continue;
        // The exact form decides both exact and latex, and an empty form makes both null; value is
        // given only for counted results.
        const QString form = exact::text(result.exact);
        results.add(
            JsonObject()
                .add("control", QString::fromLatin1(record.calculation->results[i].control))
                .add("name", resultName(record, i))
                .add("text", result.text)
                .add("value", jsonStringOrNull(result.counted ? std::optional(result.value)
                                                              : std::nullopt))
                .add("exact", jsonStringOrNull(unlessEmpty(form)))
                .add("latex", jsonStringOrNull(form.isEmpty() ? std::nullopt
                                                              : std::optional(exact::latex(result.exact))))
                .text());
    }
    JsonObject object;
    // line is set only for batches and comes first, before id.
    if (line)
        object.add("line", QByteArray::number(*line));
    object.add("id", record.id())
        .add("inputs", jsonStrings(record.typed))
        .add("end", QString::fromLatin1(record.endName()))
        .add("message", jsonStringOrNull(record.end == RunRecord::End::Done
                                             ? std::nullopt
                                             : std::optional(record.message)))
        .add("results", results.text())
        .add("exactLine", jsonStringOrNull(unlessEmpty(record.exactLine())))
        .add("sentence", jsonStringOrNull(unlessEmpty(record.sentence())));
    // The trailing newline keeps the output at one object a line.
    return object.text() + '\n';
}

QString runLatex(const RunRecord &record)
{
    Solution solution {QString::fromUtf8(catalogue::pageOf(*record.calculation).title), {}};
    // As the window keeps it: a run that gave no answer is no step.
    if (record.answered())
        solution.steps << record;
    // A run without an answer is still passed on, with its title and no steps.
    return solutionLatex(solution);
}

QByteArray catalogueText()
{
    QByteArray out;
    for (const PageDeclaration *page : catalogue::pages()) {
        for (const Calculation *calculation : page->calculations) {
            QStringList inputs;
            for (const CalculationInput &input : calculation->inputs) {
                const QStringList items = itemsOf(input);
                // A choice input shows its letter followed by its items, joined by '|', in
                // parentheses.
                inputs << (items.isEmpty() ? letterOf(input)
                                           : letterOf(input) + QStringLiteral(" (")
                                                 + items.join(u'|') + u')');
            }
            // Fields are separated by tabs: the id, the page title, the calculation name, then the
            // inputs joined by ", ".
            out += line(calculation->id() + u'\t' + QString::fromUtf8(page->title) + u'\t'
                        + QString::fromUtf8(calculation->name) + u'\t'
                        + inputs.join(QStringLiteral(", ")));
        }
    }
    return out;
}

QByteArray catalogueJson()
{
    JsonArray all;
    for (const PageDeclaration *page : catalogue::pages()) {
        for (const Calculation *calculation : page->calculations) {
            JsonArray inputs;
            for (const CalculationInput &input : calculation->inputs) {
                // An input without items gets an empty items array.
                inputs.add(JsonObject()
                               .add("letter", letterOf(input))
                               .add("control", QString::fromLatin1(input.control))
                               .add("reading", jsonString(QString::fromLatin1(readingName(input.reading))))
                               .add("items", jsonStrings(itemsOf(input)))
                               .text());
            }
            JsonArray results;
            for (const CalculationResult &result : calculation->results) {
                // No run supplies texts here, so the names are filled with the inputs' letters.
                results.add(JsonObject()
                                .add("name", declaredName(*calculation, result))
                                .add("control", QString::fromLatin1(result.control))
                                .text());
            }
            all.add(JsonObject()
                        .add("id", calculation->id())
                        .add("page", QString::fromUtf8(page->title))
                        .add("name", QString::fromUtf8(calculation->name))
                        .add("button", QString::fromLatin1(calculation->button))
                        .add("inputs", inputs.text())
                        .add("results", results.text())
                        .text());
        }
    }
    return all.text() + '\n';
}

} // namespace numerilo::cli

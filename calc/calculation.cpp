/*
 * Runs one calculation into a RunRecord and gives that record's results to the figures.
 * runCalculation sizes the record to the calculation, then hands a CalculationRun over it to the
 * calculation's own steps or to computeByRoutines. CalculationRun reads each input into the record
 * when first asked, and show, message and refuse write results and the end into the same record.
 * An exception from the steps turns the end into Failed. The figure is drawn from the finished
 * record afterwards.
 */
#include "calc/calculation.h"

#include "calc/schoolnotation.h"
#include "core/binary128.h"
#include "core/calcerror.h"
#include "core/numberreading.h"
#include "exact/exact.h"

#include <QLocale>

#include <algorithm>
#include <exception>
#include <new>

namespace numerilo {

figure::Number RunRecord::number(int input) const
{
    // Pairs the text as typed with what was held when the input was read; an input never read
    // gives zero and a default exact.
    return {typed.at(input), inputs.at(input).value, inputs.at(input).exact};
}

QStringList RunRecord::formulaTexts() const
{
    QStringList texts = typed;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Only choice items are lowered. runCalculation sized typed to the calculation's inputs,
        // so i indexes both lists.
        if (calculation->inputs.at(i).reading == Reading::Choice)
            texts[i] = texts[i].toLower();
    }
    return texts;
}

bool RunRecord::answered() const
{
    // A failed or refused run answers with its message. A Done run answers only if show counted a
    // result, so one whose steps only emptied or messaged results leaves none.
    return end != End::Done
        || std::any_of(results.begin(), results.end(),
                       [](const Result &result) { return result.counted; });
}

QString RunRecord::exactLine() const
{
    if (end != End::Done)
        return {};
    QStringList forms;
    for (const Result &result : results) {
        const QString form = exact::text(result.exact);
        // Uncounted results and results without an exact text are skipped; with only S giving "6"
        // the line is "Точно: S = 6".
        if (result.counted && !form.isEmpty())
            forms << result.exactName + QStringLiteral(" = ") + form;
    }
    return forms.isEmpty() ? QString() : QStringLiteral("Точно: ") + forms.join(QStringLiteral("; "));
}

QString RunRecord::sentence() const { return sketch ? sketch->sentence() : QString(); }

namespace {

// The figure of the run's numbers, when its calculation draws one and the
// run read every input.
std::optional<figure::Sketch> sketchOf(const RunRecord &record)
{
    const SketchRoutine sketch = record.calculation->sketch;
    if (!sketch)
        return std::nullopt;
    for (const RunRecord::Input &input : record.inputs) {
        if (!input.read)
            return std::nullopt;
    }
    return sketch(record);
}

} // namespace

const char *RunRecord::endName() const
{
    // Refused falls to the return after the switch, which also covers a value outside the enum.
    switch (end) {
    case End::Done:
        return "done";
    case End::Failed:
        return "failed";
    case End::Refused:
        break;
    }
    return "refused";
}

RunRecord runCalculation(const Calculation &calculation, const QStringList &typed,
                         QChar decimalSeparator)
{
    RunRecord record;
    record.calculation = &calculation;
    record.typed = typed;
    // A text for each input, whatever the caller gave.
    record.typed.resize(calculation.inputs.size());
    record.separator = decimalSeparator;
    record.inputs.resize(calculation.inputs.size());
    record.results.resize(calculation.results.size());
    // Results shown before the throw stay in the record; only the end and message change.
    const auto fail = [&record](const QString &message) {
        record.end = RunRecord::End::Failed;
        record.message = withFullStop(message);
    };
    try {
        // The run writes straight into record, so whatever the steps showed before an error
        // survives the catch below.
        CalculationRun run(record);
        if (calculation.steps)
            calculation.steps(run);
        else
            computeByRoutines(run);
    } catch (const CalcError &error) {
        fail(error.message());
    } catch (const std::bad_alloc &) {
        fail(QStringLiteral("Out of memory"));
    } catch (const std::exception &error) {
        fail(QString::fromLocal8Bit(error.what()));
    }
    // A figure that cannot be drawn is no reason to end the run.
    try {
        // Drawn after the steps so the sketch can see the end and the results, which unlessFailed
        // relies on.
        record.sketch = sketchOf(record);
    } catch (const CalcError &) {
    } catch (const std::exception &) {
    }
    return record;
}

figure::Sketch unlessFailed(figure::Sketch sketch, const RunRecord &record)
{
    // A failed run keeps only the sentence of what its numbers say.
    return record.end == RunRecord::End::Done ? sketch : figure::Sketch(sketch.sentence());
}

std::optional<figure::Worked> workedResult(const RunRecord &record, int result)
{
    const RunRecord::Result &shown = record.results.at(result);
    if (!shown.counted)
        return std::nullopt;
    // When the decimal already is the exact value, form stays empty and the decimal is used; so is
    // the decimal when the exact has no text.
    const QString form = shown.shownExactly ? QString() : exact::text(shown.exact);
    return figure::Worked {shown.number, form.isEmpty() ? shown.value : form};
}

std::optional<figure::Worked> decimalResult(const RunRecord &record, int result)
{
    const RunRecord::Result &shown = record.results.at(result);
    if (!shown.counted)
        return std::nullopt;
    return figure::Worked {shown.number, shown.value};
}

figure::Later laterResult(const RunRecord &record, int result)
{
    // The result is looked up now and captured; an uncounted one yields NaN with empty text when
    // drawn.
    return [worked = workedResult(record, result)] {
        return worked.value_or(figure::Worked {std::numeric_limits<long double>::quiet_NaN(), {}});
    };
}

CalculationRun::CalculationRun(RunRecord &record) : m_record(record) { }

RunRecord::Input &CalculationRun::read(int input, Reading reading)
{
    RunRecord::Input &held = m_record.inputs[input];
    // The first reading wins: asking wholeNumber and then number returns the whole number with no
    // exact value.
    if (held.read)
        return held;
    const QString &text = m_record.typed.at(input);
    switch (reading) {
    case Reading::Number: {
        // The double and the exact value come from the same parsed digits.
        const DecimalNumber number = readDecimal(text, m_record.separator);
        held.value = holdAsDouble(number.value);
        held.exact = exact::fromDecimal(number);
        break;
    }
    case Reading::WholeNumber:
        held.value = readWholeNumber(text);
        break;
    case Reading::Choice: {
        const QList<const char *> &items = calculation().inputs.at(input).items;
        const auto chosen = std::find_if(items.begin(), items.end(), [&text](const char *item) {
            // Empty text matches no item, not even an empty one, and the match is case-sensitive.
            return !text.isEmpty() && text == QString::fromUtf8(item);
        });
        // Position of the item in the declared list, or -1 when nothing matched.
        held.value = chosen == items.end() ? -1 : double(chosen - items.begin());
        break;
    }
    }
    // Set only after reading succeeded. If a reader throws, the input stays unread and sketchOf
    // draws no figure.
    held.read = true;
    return held;
}

double CalculationRun::number(int input) { return read(input, Reading::Number).value; }

const exact::Exact &CalculationRun::exact(int input) { return read(input, Reading::Number).exact; }

std::int32_t CalculationRun::wholeNumber(int input)
{
    return static_cast<std::int32_t>(read(input, Reading::WholeNumber).value);
}

int CalculationRun::choice(int input) { return static_cast<int>(read(input, Reading::Choice).value); }

const QString &CalculationRun::typed(int input) const { return m_record.typed.at(input); }

ShownDecimal CalculationRun::format(long double value) const
{
    return shownResult(value, m_record.separator);
}

void CalculationRun::show(int result, Shown shown)
{
    const CalculationResult &declared = calculation().results.at(result);
    RunRecord::Result &held = m_record.results[result];
    held.written = true;
    held.counted = true;
    // A null text means the declared caption with %1... from formulaTexts and %r from the decimal;
    // the default caption "%r" gives the decimal alone.
    held.text = shown.text.isNull()
        ? filledIn(QString::fromUtf8(declared.caption), m_record.formulaTexts(), shown.decimal.text)
        : shown.text;
    held.value = shown.decimal.text;
    held.note = shown.note;
    held.exact = shown.exact;
    held.shownExactly = exact::shows(shown.decimal.digits, shown.exact);
    held.number = shown.number;
    // The name given to show wins, then the declared exact name, then the plain form of the
    // result's LaTeX name.
    held.exactName = !shown.exactName.isNull() ? shown.exactName
        : declared.exactName                    ? QString::fromUtf8(declared.exactName)
                                                : plainFromLatex(QString::fromUtf8(declared.name));
}

void CalculationRun::empty(int result) { message(result, QString()); }

void CalculationRun::message(int result, const QString &text)
{
    // Not counted, so nothing else of it is read.
    RunRecord::Result &held = m_record.results[result];
    // Resetting clears counted, the exact value and the number, so the figures treat this result
    // as absent.
    held = {};
    held.written = true;
    held.text = text;
}

void CalculationRun::refuse(const QString &message)
{
    // Nothing is thrown, so the steps keep running until they return.
    m_record.end = RunRecord::End::Refused;
    m_record.message = message;
}

void computeByRoutines(CalculationRun &run)
{
    const Calculation &calculation = run.calculation();
    QList<double> numbers;
    for (int input = 0; input < calculation.inputs.size(); ++input)
        numbers << run.number(input);
    QList<double> values;
    for (const CalculationResult &result : calculation.results)
        values << result.decimal(numbers);
    QList<exact::Exact> exacts;
    // The inputs were already read above, so this only fetches the held exact values.
    for (int input = 0; input < calculation.inputs.size(); ++input)
        exacts << run.exact(input);
    for (int result = 0; result < calculation.results.size(); ++result) {
        run.show(result, {.decimal = run.format(values[result]),
                          .exact = calculation.results[result].exact(exacts),
                          .number = values[result]});
    }
}

QString filledIn(const QString &pattern, const QStringList &typed, const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // At the end of the pattern next is a null QChar, so a trailing % is copied as it is.
        const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        if (pattern[i] == u'%' && next.isDigit()) {
            // Only one digit is taken, so "%12" is input 1 followed by "2"; %0 or a missing input
            // gives an empty string from value().
            out += typed.value(next.digitValue() - 1);
            // Skips the code letter so the inserted text is never scanned again.
            ++i;
        } else if (pattern[i] == u'%' && next == u'r') {
            out += value;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

QChar localeDecimalSeparator()
{
    // QLocale() is the system locale unless a default was set (tests pin one).
    const QString point = QLocale().decimalPoint();
    // Only the first character of the locale's decimal point is used.
    return point.isEmpty() ? QChar(u'.') : point.front();
}

} // namespace numerilo

/*
 * Binds declared calculations to their page's widgets by object name and runs them, keeping each
 * run in a RunRecord. CalculationRun snapshots the inputs' texts when it is built, reads each
 * input into a number only when a routine first asks for it, and records what each result shows.
 * The record then answers whether anything was answered, gives the exact forms in one line and
 * feeds a sketch routine.
 */
#include "widgets/calculation.h"

#include "core/binary128.h"
#include "core/calcerror.h"
#include "core/numberreading.h"
#include "exact/exact.h"
#include "widgets/numberboxes.h"
#include "widgets/radiogroup.h"
#include "widgets/schoolnotation.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>
#include <stdexcept>

namespace numerilo {

namespace {

QWidget *control(QWidget *page, const char *name)
{
    // Matches on objectName, so a name mismatch surfaces here as a logic_error rather than as a
    // null control later.
    auto *found = page->findChild<QWidget *>(QString::fromLatin1(name));
    if (!found)
        throw std::logic_error(std::string("no control named ") + name + " on "
                               + page->objectName().toStdString());
    return found;
}

// The text an input gives its formulas: a box's text, a radio group's chosen
// item in small letters, as a formula writes it ("sin").
QString typedText(const QWidget *input)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(input))
        return box->text();
    if (const auto *group = qobject_cast<const RadioGroup *>(input)) {
        const int chosen = group->itemIndex();
        // No chosen item gives an empty text, the same as a widget that is neither a line edit nor
        // a radio group.
        return chosen < 0 ? QString() : group->items().at(chosen)->text().toLower();
    }
    return {};
}

} // namespace

BoundCalculation bindCalculation(QWidget *page, const Calculation &calculation)
{
    BoundCalculation bound {&calculation, page, control(page, calculation.button), {}, {}, {}};
    // Each bound list keeps the declared order, so an index into the calculation's inputs or
    // results is also an index into these widgets.
    for (const CalculationInput &input : calculation.inputs)
        bound.inputs << control(page, input.control);
    for (const CalculationResult &result : calculation.results)
        bound.results << control(page, result.control);
    for (const char *name : calculation.revealed)
        bound.revealed << control(page, name);
    return bound;
}

bool RunRecord::answered() const
{
    // A run that ended other than Done counts as answered even with no result shown, since its end
    // is itself the answer.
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
        // Results shown only as messages, or with no exact text, are left out; when none remain
        // the whole line is empty.
        if (result.counted && !form.isEmpty())
            forms << result.exactName + QStringLiteral(" = ") + form;
    }
    return forms.isEmpty() ? QString() : QStringLiteral("Точно: ") + forms.join(QStringLiteral("; "));
}

QString RunRecord::sentence() const { return sketch ? sketch->sentence() : QString(); }

std::optional<figure::Sketch> sketchOf(const RunRecord &record, QChar decimalSeparator)
{
    const SketchRoutine sketch = record.calculation().sketch;
    if (!sketch)
        return std::nullopt;
    QList<figure::Number> inputs;
    for (qsizetype i = 0; i < record.inputs.size(); ++i) {
        const RunRecord::Input &input = record.inputs[i];
        // One input never read by the routine is enough to give no sketch, because its value and
        // exact form were never filled in.
        if (!input.read)
            return std::nullopt;
        inputs.append({record.typed[i], input.value, input.exact});
    }
    return sketch(inputs, record, decimalSeparator);
}

figure::Sketch unlessFailed(figure::Sketch sketch, const RunRecord &record)
{
    // A run that did not finish keeps only its sketch's sentence.
    return record.end == RunRecord::End::Done ? sketch : figure::Sketch(sketch.sentence());
}

CalculationRun::CalculationRun(RunRecord &record, QChar decimalSeparator)
    : m_record(record), m_separator(decimalSeparator)
{
    for (const QWidget *input : m_record.bound->inputs)
        m_record.typed << typedText(input);
    // Texts are taken once, so later edits to the page do not reach this run; the inputs start
    // unread, one per typed text.
    m_record.inputs.resize(m_record.typed.size());
    m_record.results.resize(m_record.bound->results.size());
}

RunRecord::Input &CalculationRun::read(int input, Reading reading)
{
    RunRecord::Input &held = m_record.inputs[input];
    // The first reading wins: a later call with another Reading returns the value as first read.
    if (held.read)
        return held;
    const QString &text = m_record.typed.at(input);
    switch (reading) {
    case Reading::Number: {
        const DecimalNumber number = readDecimal(text, m_separator);
        held.value = holdAsDouble(number.value);
        held.exact = exact::fromDecimal(number);
        break;
    }
    case Reading::WholeNumber:
        held.value = readWholeNumber(text);
        break;
    case Reading::Choice:
        // Choice needs the input to be a RadioGroup; a line edit here gives a null cast.
        held.value = qobject_cast<const RadioGroup *>(m_record.bound->inputs.at(input))->itemIndex();
        break;
    }
    // Set only after a successful read, so an input whose reading threw stays unread and keeps
    // sketchOf from using it.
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

void CalculationRun::show(int result, Shown shown)
{
    const CalculationResult &declared = calculation().results.at(result);
    RunRecord::Result &held = m_record.results[result];
    held.written = true;
    held.counted = true;
    held.text = shown.text.isNull() ? filledIn(QString::fromUtf8(declared.caption), m_record.typed,
                                               shown.value)
                                    : shown.text;
    held.value = shown.value;
    held.note = shown.note;
    held.exact = shown.exact;
    held.number = shown.number;
    // The exact name falls back from the one shown, to the declared one, to a plain form of the
    // declared LaTeX name.
    held.exactName = !shown.exactName.isNull() ? shown.exactName
        : declared.exactName                    ? QString::fromUtf8(declared.exactName)
                                                : plainFromLatex(QString::fromUtf8(declared.name));
}

void CalculationRun::empty(int result) { message(result, QString()); }

void CalculationRun::message(int result, const QString &text)
{
    // Not counted, so nothing else of it is read.
    RunRecord::Result &held = m_record.results[result];
    held.written = true;
    // Cleared so that answered() and exactLine() skip this result and its value, exact form and
    // number stay as they were.
    held.counted = false;
    held.text = text;
}

void CalculationRun::refuse(const QString &message)
{
    // Only marks the record; the calling routine must return by itself.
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
    // Reading with the same Reading as number() above, these exact forms come from the cache
    // filled in that first pass.
    for (int input = 0; input < calculation.inputs.size(); ++input)
        exacts << run.exact(input);
    for (int result = 0; result < calculation.results.size(); ++result) {
        run.show(result, {.value = formatted(values[result]),
                          .exact = calculation.results[result].exact(exacts),
                          .number = values[result]});
    }
}

QString filledIn(const QString &pattern, const QStringList &typed, const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        // Only one digit is read: with typed {"3", "4"} and value "7", "%1 + %2 = %r" gives "3 + 4
        // = 7", while "%12" gives "32". A digit past the typed list, or %0, gives nothing, and any
        // other % stays as it is.
        if (pattern[i] == u'%' && next.isDigit()) {
            out += typed.value(next.digitValue() - 1);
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

} // namespace numerilo

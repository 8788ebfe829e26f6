#pragma once

#include "core/resultformatting.h"
#include "exact/number.h"
#include "figures/figures.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

namespace numerilo {

// A calculation is declared once, as data: its action, the controls it reads
// and writes (by their designer names), the formulas it follows, and its
// decimal routine with its exact twin. A run (runCalculation) takes the texts
// as typed and gives a RunRecord: each number read once into its double and
// its exact value, each result as shown, or the error, and what the numbers
// say. Whatever shows a run (the window's captions and speech, the status
// line, the worked solution, numerilo-calc) reads that record; none of it
// needs a window.
//
// Formulas, substitutions and result names are written in one small LaTeX:
// \frac, \sqrt, \pi, \cdot, \pm, \sin, ^, _, ^\circ, \, ; %1, %2... stand for
// the inputs as typed.

class CalculationRun;
struct RunRecord;

enum class Reading { Number, WholeNumber, Choice };

struct CalculationInput
{
    const char *control; // "Edit4"; for a choice, a radio group
    const char *letter; // as the formulas name it: "a", "\alpha"
    Reading reading = Reading::Number;
    QList<const char *> items = {}; // a choice's, as shown: "Sin"
    // A whole number typed through the decimal entry filter.
    bool decimalKeys = false;
};

// A result's decimal routine and its exact twin, each on all the
// calculation's inputs in their order.
using DecimalRoutine = double (*)(const QList<double> &inputs);
using ExactRoutine = exact::Exact (*)(const QList<exact::Exact> &inputs);

struct CalculationResult
{
    const char *control; // "Label38"
    const char *name; // "S", "x_1"
    const char *role; // as a screen reader names it
    const char *caption = "%r"; // the shown text; %r is the value
    DecimalRoutine decimal = nullptr;
    ExactRoutine exact = nullptr;
    const char *exactName = nullptr; // where the exact line names it otherwise
};

// A formula as the pages picture it: :/formulas/<name>, drawn by the artwork
// generator from the formula's LaTeX, or from its own markup where the
// picture sets another form of it.
struct FormulaPicture
{
    const char *name;
    QSize canvas;
    QSize shown; // the part a page shows, from the top left
    const char *spoken; // the picture's accessible name
    const char *markup = nullptr;
};

// One line of the worked solution: the formula in letters, the same with the
// typed numbers put in (none where the results' names show them), and the
// results it gives.
struct CalculationFormula
{
    const char *latex;
    const char *substitution;
    QList<int> results;
    QList<const FormulaPicture *> pictures;
};

// The figure a run's numbers make, with the sentence that says why they
// make none, from the run's record: the inputs as read and the results.
using SketchRoutine = figure::Sketch (*)(const RunRecord &record);

struct Calculation
{
    const char *action; // "SpryamougAct": the calculation's id
    const char *category;
    const char *button; // the page's button that triggers the action
    const char *name; // in words: "Площадь прямоугольного треугольника"
    QList<CalculationInput> inputs;
    QList<CalculationResult> results;
    QList<CalculationFormula> formulas;
    // The page's own steps. Without them a run reads every input, computes
    // every result by its routine, then by its twin, and shows them.
    void (*steps)(CalculationRun &run) = nullptr;
    const char *caption = nullptr; // the action's caption, where not its name
    QList<const char *> revealed = {}; // controls a run shows for good as it starts
    SketchRoutine sketch = nullptr; // none where the numbers make no figure
    // The boxes whose Enter runs it, where not every box it reads.
    QList<const char *> enteredFrom = {};

    QString id() const { return QString::fromLatin1(action); }
};

// The routines of n arguments taken as routines on the list of inputs.
template<typename Value, typename Result, typename... Arguments>
Result callOnInputs(Result (*routine)(Arguments...), const QList<Value> &inputs)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return routine(inputs[I]...);
    }(std::index_sequence_for<Arguments...>());
}
template<auto routine> double decimalOn(const QList<double> &inputs)
{
    return callOnInputs(routine, inputs);
}
template<auto routine> exact::Exact exactOn(const QList<exact::Exact> &inputs)
{
    return callOnInputs(routine, inputs);
}

// What one run gave.
struct RunRecord
{
    struct Input
    {
        bool read = false;
        double value = 0; // as held: the double, the whole number, the chosen item
        exact::Exact exact; // of a number
    };
    struct Result
    {
        bool written = false; // the run wrote its control
        bool counted = false; // with a result of the run, not emptied or a message
        QString text = {}; // as shown: "S = (3*4)/2 = 6"
        QString value = {}; // the decimal (or numeral) in it: "6"
        QString note = {}; // words after the value: "Меньше ноля"
        exact::Exact exact = std::nullopt;
        // The decimal shown is the exact value itself, as the formatting
        // that made it tells.
        bool shownExactly = false;
        QString exactName = {}; // "S", "x1", "2^10"
        double number = std::numeric_limits<double>::quiet_NaN(); // as computed
    };
    enum class End { Done, Failed, Refused };

    const Calculation *calculation = nullptr;
    // Every input's text as the run was given it; a choice's, its item as
    // shown ("Sin"), empty while none is chosen.
    QStringList typed;
    QChar separator = u'.';
    QList<Input> inputs;
    QList<Result> results;
    End end = End::Done;
    QString message; // the error as reported, with its full stop, or the refusal
    // The figure of the run's numbers, and what they say; none where the
    // calculation draws none or the run read not all of its inputs.
    std::optional<figure::Sketch> sketch = std::nullopt;

    QString id() const { return calculation->id(); }
    // How the end is named in a notebook's file and in JSON: "done",
    // "failed" or "refused".
    const char *endName() const;
    // An input as the figures take it: as typed, as held, exactly.
    figure::Number number(int input) const;
    // The texts the formulas put in for %1, %2...: as typed, a choice's item
    // in small letters as a formula writes it ("sin").
    QStringList formulaTexts() const;
    // Whether the run leaves an answer: a result, an error or a refusal (a
    // run without a function chosen leaves none).
    bool answered() const;
    // "Точно: " and each result's exact form as "<name> = <form>", joined by
    // "; ", when the run ended well and a result has one; else empty.
    QString exactLine() const;
    // Why the numbers make no figure, or what in them contradicts what;
    // empty when nothing.
    QString sentence() const;
};

// Runs `calculation` on the texts as typed, one per input in its order, with
// numbers read with `decimalSeparator`: its steps, then its figure. The first
// error ends the steps; what they showed before it stays in the record.
// Never throws.
RunRecord runCalculation(const Calculation &calculation, const QStringList &typed,
                         QChar decimalSeparator);

// What a calculation's steps see of their run: the inputs, each read once
// and in the order asked, and the results they show.
class CalculationRun
{
public:
    explicit CalculationRun(RunRecord &record);

    // Number reading, held as a double; the exact value from the same digits.
    double number(int input);
    const exact::Exact &exact(int input);
    std::int32_t wholeNumber(int input);
    // The chosen item of a choice, -1 while none is.
    int choice(int input);
    const QString &typed(int input) const;
    // A result in the general result form, with the run's separator.
    ShownDecimal format(long double value) const;

    struct Shown
    {
        ShownDecimal decimal = {}; // as shown, with the digits it shows
        exact::Exact exact = std::nullopt;
        double number = std::numeric_limits<double>::quiet_NaN();
        QString text = {}; // the whole text, where not the declared caption
        QString note = {};
        QString exactName = {}; // where not the declared one
    };
    void show(int result, Shown shown);
    // Empties a result's control; it shows no result then.
    void empty(int result);
    // A message in a result's control, which is no result.
    void message(int result, const QString &text);
    // The page's own refusal of the input, shown as a plain message.
    void refuse(const QString &message);

    const Calculation &calculation() const { return *m_record.calculation; }

private:
    RunRecord::Input &read(int input, Reading reading);

    RunRecord &m_record;
};

// The steps of a calculation without its own: every input, every result's
// routine, every result's twin, shown.
void computeByRoutines(CalculationRun &run);

// %1, %2... replaced by `typed`, %r by `value`, in one pass, so that a typed
// "%2" stays as it is.
QString filledIn(const QString &pattern, const QStringList &typed, const QString &value = {});

// The user's decimal separator; the full stop when the locale gives none.
QChar localeDecimalSeparator();

// The figure of numbers n and the separator taken as a SketchRoutine.
template<typename... Arguments>
figure::Sketch sketchOnInputs(figure::Sketch (*routine)(Arguments...), const RunRecord &record)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return routine(record.number(I)..., record.separator);
    }(std::make_index_sequence<sizeof...(Arguments) - 1>());
}
// A run that ends in an error has no figure; what its numbers say stays.
figure::Sketch unlessFailed(figure::Sketch sketch, const RunRecord &record);

template<auto routine> figure::Sketch sketchOn(const RunRecord &record)
{
    return unlessFailed(sketchOnInputs(routine, record), record);
}

// A result of the run as a figure writes it: the decimal where it shows the
// exact value, else the exact form; none where the run gave none.
std::optional<figure::Worked> workedResult(const RunRecord &record, int result);
// The same, written with its decimal as shown.
std::optional<figure::Worked> decimalResult(const RunRecord &record, int result);
// A result of the run for a figure that asks for it when drawn.
figure::Later laterResult(const RunRecord &record, int result);

// A value the figure needs that the run did not give: the formula routine
// and its exact twin on the given inputs, worked out only when the figure is
// drawn. A routine's error leaves the value without a decimal.
template<auto routine, auto twin, int... input> figure::Later byRoutine(const RunRecord &record)
{
    return [numbers = std::array {record.number(input)...}, separator = record.separator] {
        constexpr auto indices = std::make_index_sequence<sizeof...(input)>();
        long double value = std::numeric_limits<long double>::quiet_NaN();
        try {
            value = [&]<std::size_t... I>(std::index_sequence<I...>) {
                return routine(numbers[I].value...);
            }(indices);
        } catch (const std::exception &) {
        }
        const exact::Exact exactValue = [&]<std::size_t... I>(std::index_sequence<I...>) {
            return twin(numbers[I].exact...);
        }(indices);
        return figure::worked(value, exactValue, separator);
    };
}

} // namespace numerilo

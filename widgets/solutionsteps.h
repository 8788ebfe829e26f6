#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QWidget;

namespace numerilo {

// The worked solution of a page: each page declares its calculations, and
// each run of one leaves a step, as it ended, for the "Решение" window.
//
// Formulas, substitutions and result names are written in LaTeX, kept to
// what a school formula needs: \frac, \sqrt, \pi, \cdot, \pm, \sin, ^, _,
// ^\circ. In a substitution and a result name %1, %2... stand for the
// calculation's inputs, put in as typed.

struct SolutionInput
{
    const QWidget *box; // an input box, or a radio group (its chosen item)
    QString letter; // as the formula names it: "a", "\alpha"
};

struct SolutionResult
{
    const QWidget *control; // the label or box the result is shown in
    QString name; // "S", "x_1", "%1^{%2}"
};

// One formula line: the formula in letters, the same with the typed numbers
// put in (none where the result's name shows them), and what it gives.
struct SolutionFormula
{
    QString formula;
    QString substitution;
    QList<SolutionResult> results;
};

struct SolutionCalculation
{
    const QAbstractButton *button; // the page's button that runs it
    QString name; // in words: "Площадь прямоугольного треугольника"
    QList<SolutionInput> inputs;
    QList<SolutionFormula> formulas;
};

// What a run left: the inputs as typed; for each formula each result as
// shown (its exact form, if any, and the control's text; empty when the run
// wrote none); or the error.
struct SolutionStep
{
    struct Shown
    {
        QString exactForm;
        QString text;
    };
    QStringList typed;
    QList<QList<Shown>> results; // per formula, per result
    QString error;
};

// The page's calculations, in the page's order.
void declareSolution(QWidget *page, const QList<SolutionCalculation> &calculations);
QList<SolutionCalculation> declaredSolution(const QWidget *page);

// The text an input gives its formula now: a box's text, a radio group's
// chosen item in small letters, as the formula writes it ("sin").
QString typedText(const QWidget *input);

// The steps of every page, a newer run of a calculation replacing the older.
class SolutionSteps
{
public:
    // Records the run of the calculation `button` runs as it ended now: the
    // results it wrote into `written`, or `error`, the text it reported. A
    // control the run left alone may show an older run's result: it is left
    // out.
    void record(const QAbstractButton *button, const QList<const QWidget *> &written,
                const QString &error);
    // The page's steps by the index of their calculation.
    QMap<int, SolutionStep> of(const QWidget *page) const;
    void clear();

private:
    QMap<const QWidget *, QMap<int, SolutionStep>> m_steps;
};

} // namespace numerilo

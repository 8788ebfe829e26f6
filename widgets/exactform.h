#pragma once

#include "exact/number.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace numerilo {

// The exact value beside a decimal result, as the textbook writes it.

// A typed number read exactly, as the exact twins of the formulas take it.
exact::Exact exactFrom(const QLineEdit *box);

// Gives a result label or result box the exact form of the result it shows
// now, and counts it among the results of the run under way: its tooltip and
// accessible description read "Точно: <form>", or it has neither when `value`
// has no form. A form also joins the exact line of the
// run under way as "<name> = <form>". It belongs to this result only: a new
// caption of the label (setCaption) or any change of the box's text takes it
// away.
void showExactForm(QWidget *control, const QString &name, const exact::Exact &value);

// The exact form of the result a control shows now ("2√3"), empty when none.
QString exactFormOf(const QWidget *control);

// Takes the exact form off a control whose result is replaced or emptied.
void dropExactForm(QWidget *control);

// The exact forms given while one calculation run is under way, in the order
// given. Runs nest: a form joins the innermost run.
class ExactLine
{
public:
    ExactLine();
    ~ExactLine();
    ExactLine(const ExactLine &) = delete;
    ExactLine &operator=(const ExactLine &) = delete;

    // "Точно: " and the forms as "<name> = <form>", joined by "; "; empty
    // when no result of the run has a form.
    QString text() const;
    // The controls the run gave a result to, with a form or without.
    QList<const QWidget *> results() const;

private:
    friend void showExactForm(QWidget *, const QString &, const exact::Exact &);
    ExactLine *m_outer;
    QStringList m_items;
    QList<const QWidget *> m_results;
};

} // namespace numerilo

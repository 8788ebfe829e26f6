#pragma once

#include "calc/calculation.h"
#include "widgets/closewhenidle.h"

#include <QList>

#include <functional>

class QAbstractButton;
class QAction;
class QProgressBar;
class QWidget;

namespace numerilo {

// A calculation with the controls of the page that holds it.
struct BoundCalculation
{
    const Calculation *calculation;
    QWidget *page;
    QWidget *button;
    QList<QWidget *> inputs;
    QList<QWidget *> results;
    QList<QWidget *> revealed;
};

// Finds the named controls on `page`; a name that is missing is a fault of
// the declaration and throws std::logic_error.
BoundCalculation bindCalculation(QWidget *page, const Calculation &calculation);

// What the bound inputs hold now, as a run takes them: a box's text, a radio
// group's chosen item as shown, empty while none is chosen.
QStringList typedTexts(const BoundCalculation &bound);

// Runs the calculations of one window. A run is:
//   busy indicator -> the calculation run on the texts its boxes hold ->
//   its record shown in its controls, then to every listener -> a failure to
//   the error report.
// The busy indicator processes events, so runs nest; a close request made
// during any of them takes effect once the outermost has finished.
class CalculationRunner
{
public:
    CalculationRunner(QWidget *window, QProgressBar *bar);

    RunRecord run(const BoundCalculation &bound);
    // Hears every run as it ends, in the order the listeners were added.
    using Listener = std::function<void(const RunRecord &record)>;
    void addListener(Listener listener);
    // For the window's close event: false while a run is under way, and the
    // close is then made when the outermost run ends.
    bool mayClose() { return m_closeWhenIdle.mayClose(); }

private:
    QProgressBar *m_bar;
    QList<Listener> m_listeners;
    CloseWhenIdle m_closeWhenIdle;
};

// A click on `button` triggers `action`; a button without a caption of its
// own shows the action's.
void bindButton(QAbstractButton *button, QAction *action);

// Forty steps of +8 on a bar of maximum 40, each followed by a 1 ms pause and
// the processing of pending events, so the window stays live (and other
// handlers, a second run included, may run inside this one).
void runBusyIndicator(QProgressBar *bar);

} // namespace numerilo

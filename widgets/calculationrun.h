#pragma once

#include "widgets/calculation.h"

#include <QList>

#include <functional>

class QAbstractButton;
class QAction;
class QProgressBar;
class QWidget;

namespace numerilo {

// Runs the calculations of one window. A run is:
//   busy indicator -> the calculation's steps (read the boxes, compute in
//   checked extended arithmetic, show) -> its record to every listener ->
//   a failure to the error report.
// The first CalcError thrown by a step ends the steps; what they showed
// before it stays shown. The busy indicator processes events, so runs nest;
// a close request made during any of them takes effect once the outermost
// has finished.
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
    bool mayClose();

private:
    QWidget *m_window;
    QProgressBar *m_bar;
    QList<Listener> m_listeners;
    int m_depth = 0;
    bool m_closeRequested = false;
};

// The calculation's steps on the texts its boxes hold now, without the busy
// indicator: what the run gives, its first failure included.
RunRecord runSteps(const BoundCalculation &bound, QChar decimalSeparator);

// A click on `button` triggers `action`; a button without a caption of its
// own shows the action's.
void bindButton(QAbstractButton *button, QAction *action);

// Forty steps of +8 on a bar of maximum 40, each followed by a 1 ms pause and
// the processing of pending events, so the window stays live (and other
// handlers, a second run included, may run inside this one).
void runBusyIndicator(QProgressBar *bar);

} // namespace numerilo

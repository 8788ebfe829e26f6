#pragma once

#include <QList>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QProgressBar;
class QWidget;

namespace numerilo {

// Pieces shared by every compute action. An action runs as:
//   busy indicator -> read the input boxes -> compute (checked extended
//   arithmetic) -> write formatted results,
// and the first CalcError thrown at any step ends it and goes to the error
// report (CalculationRunner::run). Values live only in the boxes and labels.

// Runs the compute handlers of one window as calculations. The busy indicator
// processes events, so runs nest; a close request made during any of them
// takes effect once the outermost has finished.
class CalculationRunner
{
public:
    CalculationRunner(QWidget *window, QProgressBar *bar);

    // Runs `handler` as a calculation; the run of an `action` ends by telling
    // the run end listener how it ended.
    void run(const std::function<void()> &handler, QAction *action = nullptr);
    // Makes every trigger of `action` run `handler`. An action has one
    // handler: binding it again throws std::logic_error.
    void bind(QAction *action, std::function<void()> handler);
    // How a run of an action ended: its exact line, the exact forms its
    // results were given (ExactLine), empty when none has one or the run
    // failed; the controls it wrote a result into (showExactForm); and the
    // text of the error or refusal it reported, if any.
    struct RunEnd
    {
        QString exactLine;
        QList<const QWidget *> results;
        QString error;
    };
    // Hears each run of an action as it ends.
    using RunEndListener = std::function<void(QAction *action, const RunEnd &end)>;
    void setRunEndListener(RunEndListener listener);
    // For the window's close event: false while a run is under way, and the
    // close is then made when the outermost run ends.
    bool mayClose();

private:
    QWidget *m_window;
    QProgressBar *m_bar;
    RunEndListener m_runEndListener;
    int m_depth = 0;
    bool m_closeRequested = false;
};

// A click on `button` triggers `action`; a button without a caption of its
// own shows the action's.
void bindButton(QAbstractButton *button, QAction *action);

// Forty steps of +8 on a bar of maximum 40, each followed by a 1 ms pause and
// the processing of pending events, so the window stays live (and other
// handlers, a second run included, may run inside this one).
void runBusyIndicator(QProgressBar *bar);

} // namespace numerilo

#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <variant>

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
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

// The user's decimal separator; the full stop when the locale gives none.
QChar localeDecimalSeparator();

// Forty steps of +8 on a bar of maximum 40, each followed by a 1 ms pause and
// the processing of pending events, so the window stays live (and other
// handlers, a second run included, may run inside this one).
void runBusyIndicator(QProgressBar *bar);

double numberFrom(const QLineEdit *box);
std::int32_t wholeNumberFrom(const QLineEdit *box);
QString formatted(long double value);

// One piece of an expression text: fixed text, or an input box whose text is
// read when the line is put together, exactly as it stands.
using ExpressionPiece = std::variant<QString, const QLineEdit *>;
QString expressionText(const QList<ExpressionPiece> &pieces);

// The arming convention: the page's buttons enabled, its labels red, its boxes
// enabled when armed; disabled, black, disabled when not. In that order.
void applyArming(bool armed, const QList<QWidget *> &buttons, const QList<QLabel *> &labels,
                 const QList<QWidget *> &boxes);

} // namespace numerilo

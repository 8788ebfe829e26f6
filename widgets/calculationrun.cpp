#include "widgets/calculationrun.h"

#include "core/calcerror.h"
#include "widgets/exactform.h"
#include "widgets/messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QProgressBar>
#include <QThread>

#include <new>
#include <stdexcept>

namespace numerilo {

CalculationRunner::CalculationRunner(QWidget *window, QProgressBar *bar)
    : m_window(window), m_bar(bar)
{ }

void CalculationRunner::run(const std::function<void()> &handler, QAction *action)
{
    // The depth is restored however the run ends, or the window would refuse
    // to close for good; and no exception may unwind through Qt's event loop.
    struct DepthGuard
    {
        int &depth;
        explicit DepthGuard(int &d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    };
    {
        const DepthGuard guard(m_depth);
        ExactLine exactLine; // collects what the handler gives
        RunEnd end;
        // A page may refuse its input with a plain message instead of an error.
        const int messagesBefore = shownMessageCount();
        try {
            runBusyIndicator(m_bar);
            handler();
            end.exactLine = exactLine.text();
            end.results = exactLine.results();
        } catch (const CalcError &error) {
            reportError(error.message());
        } catch (const std::bad_alloc &) {
            reportError(QStringLiteral("Out of memory"));
        } catch (const std::exception &error) {
            reportError(QString::fromLocal8Bit(error.what()));
        }
        if (shownMessageCount() != messagesBefore)
            end.error = lastShownMessage();
        if (action && m_runEndListener)
            m_runEndListener(action, end);
    }
    if (m_depth == 0 && m_closeRequested) {
        m_closeRequested = false;
        m_window->close();
    }
}

void CalculationRunner::bind(QAction *action, std::function<void()> handler)
{
    static const char kBound[] = "numerilo_bound";
    if (action->property(kBound).toBool())
        throw std::logic_error("action " + action->objectName().toStdString()
                               + " is bound to a handler already");
    action->setProperty(kBound, true);
    QObject::connect(action, &QAction::triggered, m_window,
                     [this, action, handler = std::move(handler)] { run(handler, action); });
}

void CalculationRunner::setRunEndListener(RunEndListener listener)
{
    m_runEndListener = std::move(listener);
}

bool CalculationRunner::mayClose()
{
    if (m_depth == 0)
        return true;
    m_closeRequested = true;
    return false;
}

void bindButton(QAbstractButton *button, QAction *action)
{
    if (button->text().isEmpty())
        button->setText(action->text());
    QObject::connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
}

namespace {
// A bar holds its position within its range; QProgressBar would ignore a
// value beyond it instead.
void setClampedPosition(QProgressBar *bar, int position)
{
    bar->setValue(qBound(bar->minimum(), position, bar->maximum()));
}
} // namespace

void runBusyIndicator(QProgressBar *bar)
{
    constexpr int kSteps = 40;
    constexpr int kStep = 8;
    constexpr int kMaximum = 40;
    bar->setValue(0);
    bar->setMaximum(kMaximum);
    for (int i = 0; i < kSteps; ++i) {
        setClampedPosition(bar, bar->value() + kStep);
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
}

} // namespace numerilo

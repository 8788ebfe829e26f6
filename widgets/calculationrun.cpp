#include "widgets/calculationrun.h"

#include "core/calcerror.h"
#include "widgets/messages.h"
#include "widgets/numberboxes.h"
#include "widgets/pause.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QProgressBar>

#include <exception>
#include <new>

namespace numerilo {

CalculationRunner::CalculationRunner(QWidget *window, QProgressBar *bar)
    : m_window(window), m_bar(bar)
{ }

RunRecord CalculationRunner::run(const BoundCalculation &bound)
{
    // The depth is restored however the run ends, or the window would refuse
    // to close for good.
    struct DepthGuard
    {
        int &depth;
        explicit DepthGuard(int &d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    };
    RunRecord record;
    {
        const DepthGuard guard(m_depth);
        runBusyIndicator(m_bar);
        for (QWidget *control : bound.revealed)
            control->show();
        record = runSteps(bound, localeDecimalSeparator());
        for (const Listener &listener : std::as_const(m_listeners))
            listener(record);
        if (record.end == RunRecord::End::Failed)
            showMessage(MessageKind::Error, record.message);
        else if (record.end == RunRecord::End::Refused)
            showMessage(MessageKind::Plain, record.message);
    }
    if (m_depth == 0 && m_closeRequested) {
        m_closeRequested = false;
        m_window->close();
    }
    return record;
}

RunRecord runSteps(const BoundCalculation &bound, QChar decimalSeparator)
{
    RunRecord record;
    record.bound = &bound;
    const auto fail = [&record](const QString &message) {
        record.end = RunRecord::End::Failed;
        record.message = withFullStop(message);
    };
    // No exception may unwind through Qt's event loop.
    try {
        CalculationRun run(record, decimalSeparator);
        if (bound.calculation->steps)
            bound.calculation->steps(run);
        else
            computeByRoutines(run);
    } catch (const CalcError &error) {
        fail(error.message());
    } catch (const std::bad_alloc &) {
        fail(QStringLiteral("Out of memory"));
    } catch (const std::exception &error) {
        fail(QString::fromLocal8Bit(error.what()));
    }
    // A figure that cannot be drawn is no reason to end the program.
    try {
        record.sketch = sketchOf(record, decimalSeparator);
    } catch (const CalcError &) {
    } catch (const std::exception &) {
    }
    return record;
}

void CalculationRunner::addListener(Listener listener) { m_listeners << std::move(listener); }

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
        pauseFor(1);
        QCoreApplication::processEvents();
    }
}

} // namespace numerilo

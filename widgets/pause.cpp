/*
 * pauseFor() calls a process-wide replacement when one is set, and otherwise sleeps the calling
 * thread.
 */
#include "widgets/pause.h"

#include <QThread>

namespace numerilo {

namespace {

Pause &replacement()
{
    static Pause instance;
    return instance;
}

} // namespace

void pauseFor(int milliseconds)
{
    // An empty Pause tests false, so setting an empty one brings back real sleeping.
    if (replacement())
        replacement()(milliseconds);
    else
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void setPauseReplacement(Pause newReplacement) { replacement() = std::move(newReplacement); }

} // namespace numerilo

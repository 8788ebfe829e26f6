#pragma once

// Takes the program's pauses (the busy indicator's, the About animation's)
// instead of sleeping: records their lengths, and lets a test make something
// happen during a chosen pause, as a timer firing in a real one would.

#include "widgets/pause.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

class PauseStandIn
{
public:
    PauseStandIn()
    {
        numerilo::setPauseReplacement([this](int milliseconds) {
            lengths.append(milliseconds);
            if (inPause)
                inPause(milliseconds);
            for (const auto &[count, event] : std::as_const(m_events)) {
                // Posted, so it runs when the program next processes events.
                if (count == lengths.size())
                    QTimer::singleShot(0, &m_context, event);
            }
        });
    }
    ~PauseStandIn() { numerilo::setPauseReplacement({}); }
    PauseStandIn(const PauseStandIn &) = delete;
    PauseStandIn &operator=(const PauseStandIn &) = delete;

    // `event` runs at the first processing of events after pause `count`
    // (counted from 1 since this stand-in was made).
    void during(qsizetype count, std::function<void()> event)
    {
        m_events.append({count, std::move(event)});
    }

    QList<int> lengths;
    // Runs inside each pause, where no events pass.
    std::function<void(int milliseconds)> inPause;

private:
    QObject m_context;
    QList<std::pair<qsizetype, std::function<void()>>> m_events;
};

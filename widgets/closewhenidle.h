#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

namespace numerilo {

struct CloseWhenIdleState
{
    QPointer<QWidget> window;
    int depth = 0;
    bool closeAsked = false;
};

// A window's close held while it is busy: a run or an animation that
// processes events, so that another may start inside it. A close asked for
// during a busy spell is made once the outermost spell has ended, however it
// ends, and not at all if the window is gone by then.
class CloseWhenIdle
{
public:
    explicit CloseWhenIdle(QWidget *window);

    // One busy spell, for as long as it lives.
    class Spell
    {
    public:
        explicit Spell(const CloseWhenIdle &guard);
        ~Spell();
        Spell(const Spell &) = delete;
        Spell &operator=(const Spell &) = delete;

    private:
        std::shared_ptr<CloseWhenIdleState> m_state;
    };

    bool busy() const { return m_state->depth > 0; }
    // For the window's close: whether it may close now; if not, the close is
    // made when the outermost spell ends.
    bool mayClose();

private:
    std::shared_ptr<CloseWhenIdleState> m_state;
};

} // namespace numerilo

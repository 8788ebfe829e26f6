/*
 * Counts nested busy spells in state shared with each Spell, and defers a close asked for
 * meanwhile until the count returns to zero.
 */
#include "widgets/closewhenidle.h"

namespace numerilo {

CloseWhenIdle::CloseWhenIdle(QWidget *window)
    : m_state(std::make_shared<CloseWhenIdleState>(CloseWhenIdleState {window}))
{ }

CloseWhenIdle::Spell::Spell(const CloseWhenIdle &guard) : m_state(guard.m_state)
{
    ++m_state->depth;
}

CloseWhenIdle::Spell::~Spell()
{
    if (--m_state->depth > 0 || !m_state->closeAsked)
        return;
    // Cleared first, so the close event that re-enters mayClose finds depth zero and lets the
    // window close.
    m_state->closeAsked = false;
    if (m_state->window)
        m_state->window->close();
}

bool CloseWhenIdle::mayClose()
{
    if (m_state->depth == 0)
        return true;
    m_state->closeAsked = true;
    return false;
}

} // namespace numerilo

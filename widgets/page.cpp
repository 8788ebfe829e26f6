#include "widgets/page.h"

#include "widgets/calculationrun.h"
#include "widgets/shownresults.h"

#include <QLineEdit>

namespace numerilo {

void Page::bind(CalculationRunner *runner)
{
    m_runner = runner;
    for (const PageAction &action : wiring().actions) {
        const auto [bound, added]
            = m_bound.try_emplace(action.calculation, bindCalculation(this, *action.calculation));
        speakResults(bound->second);
    }
}

RunRecord Page::run(const Calculation &calculation)
{
    return m_runner->run(m_bound.at(&calculation));
}

void Page::computeOnEnter(const QList<QLineEdit *> &boxes,
                          const QList<const Calculation *> &calculations)
{
    for (QLineEdit *box : boxes) {
        connect(box, &QLineEdit::returnPressed, this, [this, calculations] {
            for (const Calculation *calculation : calculations) {
                if (!m_bound.at(calculation).button->isEnabled())
                    continue;
                if (run(*calculation).end == RunRecord::End::Failed)
                    break;
            }
        });
    }
}

} // namespace numerilo

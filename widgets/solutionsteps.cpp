/*
 * Keeps the last answered run of each calculation and lists a page's steps in the order that
 * page's calculations were registered.
 */
#include "widgets/solutionsteps.h"

namespace numerilo {

void SolutionSteps::addPage(const QWidget *page, const QList<const Calculation *> &calculations)
{
    m_calculations.insert(page, calculations);
}

void SolutionSteps::record(const RunRecord &run)
{
    if (run.answered())
        m_steps.insert(run.calculation, run);
}

QList<RunRecord> SolutionSteps::of(const QWidget *page) const
{
    QList<RunRecord> steps;
    // Calculations with no answered run are skipped, and a page never added yields an empty list.
    for (const Calculation *calculation : m_calculations.value(page)) {
        if (const auto step = m_steps.constFind(calculation); step != m_steps.cend())
            steps << *step;
    }
    return steps;
}

void SolutionSteps::clear() { m_steps.clear(); }

} // namespace numerilo

#pragma once

#include "calc/calculation.h"

#include <QHash>
#include <QList>

class QWidget;

namespace numerilo {

// The worked solution's steps: for each page, the last run of each of its
// calculations that gave an answer, in the order the page declares them.
class SolutionSteps
{
public:
    // The page's calculations, in its order.
    void addPage(const QWidget *page, const QList<const Calculation *> &calculations);
    // Keeps the run as the step of its calculation, in place of an older one;
    // a run that gave no answer (nothing chosen) leaves the older step.
    void record(const RunRecord &run);
    QList<RunRecord> of(const QWidget *page) const;
    void clear();

private:
    QHash<const QWidget *, QList<const Calculation *>> m_calculations;
    QHash<const Calculation *, RunRecord> m_steps;
};

} // namespace numerilo

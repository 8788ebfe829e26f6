#include "widgets/solutionsteps.h"

#include "widgets/exactform.h"
#include "widgets/radiogroup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace numerilo {

namespace {
// Kept by the page itself, so that it goes with the page.
class SolutionDeclaration : public QObject
{
public:
    SolutionDeclaration(const QList<SolutionCalculation> &declared, QObject *page)
        : QObject(page), calculations(declared)
    {
        setObjectName(QStringLiteral("numerilo_solution"));
    }
    const QList<SolutionCalculation> calculations;
};

const SolutionDeclaration *declarationOf(const QWidget *page)
{
    return page ? page->findChild<const SolutionDeclaration *>(QStringLiteral("numerilo_solution"),
                                                               Qt::FindDirectChildrenOnly)
                : nullptr;
}

QString shownText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    return {};
}
} // namespace

void declareSolution(QWidget *page, const QList<SolutionCalculation> &calculations)
{
    new SolutionDeclaration(calculations, page);
}

QList<SolutionCalculation> declaredSolution(const QWidget *page)
{
    const SolutionDeclaration *declaration = declarationOf(page);
    return declaration ? declaration->calculations : QList<SolutionCalculation>();
}

QString typedText(const QWidget *input)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(input))
        return box->text();
    if (const auto *group = qobject_cast<const RadioGroup *>(input)) {
        const int chosen = group->itemIndex();
        return chosen < 0 ? QString() : group->items().at(chosen)->text().toLower();
    }
    return {};
}

void SolutionSteps::record(const QAbstractButton *button, const QList<const QWidget *> &written,
                           const QString &error)
{
    const QWidget *page = button ? button->parentWidget() : nullptr;
    const QList<SolutionCalculation> calculations = declaredSolution(page);
    for (int index = 0; index < calculations.size(); ++index) {
        const SolutionCalculation &calculation = calculations[index];
        if (calculation.button != button)
            continue;
        // A run that neither wrote a result nor failed (nothing chosen)
        // leaves the older step.
        const bool wroteResult
            = std::any_of(calculation.formulas.begin(), calculation.formulas.end(),
                          [&](const SolutionFormula &f) {
                              return std::any_of(f.results.begin(), f.results.end(),
                                                 [&](const SolutionResult &r) {
                                                     return written.contains(r.control);
                                                 });
                          });
        if (error.isEmpty() && !wroteResult)
            return;
        SolutionStep step;
        for (const SolutionInput &input : calculation.inputs)
            step.typed << typedText(input.box);
        step.error = error;
        if (error.isEmpty()) {
            for (const SolutionFormula &formula : calculation.formulas) {
                QList<SolutionStep::Shown> shown;
                for (const SolutionResult &result : formula.results) {
                    if (written.contains(result.control))
                        shown.append({exactFormOf(result.control), shownText(result.control)});
                    else
                        shown.append(SolutionStep::Shown {});
                }
                step.results << shown;
            }
        }
        m_steps[page].insert(index, step);
        return;
    }
}

QMap<int, SolutionStep> SolutionSteps::of(const QWidget *page) const { return m_steps.value(page); }

void SolutionSteps::clear() { m_steps.clear(); }

} // namespace numerilo

/*
 * Derives from a page's declaration which boxes get entry filters and which are emptied on
 * refresh. It binds each calculation to its controls and wires Enter in each input box. bind must
 * come before run or Enter, which both look up the bindings it makes.
 */
#include "widgets/page.h"

#include "widgets/shownresults.h"

#include <QLineEdit>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace numerilo {

Page::Page(QWidget *parent, const PageDeclaration &declaration)
    : QWidget(parent), m_declaration(declaration)
{ }

PageWiring Page::wiring() const
{
    PageWiring wiring;
    for (const Calculation *calculation : m_declaration.calculations) {
        for (const CalculationInput &input : calculation->inputs) {
            auto *box = findChild<QLineEdit *>(QString::fromLatin1(input.control));
            // A box read by several calculations is listed once; a name with no line edit behind
            // it is skipped.
            if (!box || std::any_of(wiring.inputs.cbegin(), wiring.inputs.cend(),
                                    [box](const InputBox &known) { return known.box == box; }))
                continue;
            // A whole-number reading marked decimalKeys still gets the decimal filter.
            const bool whole = input.reading == Reading::WholeNumber && !input.decimalKeys;
            wiring.inputs << InputBox {box, whole ? EntryVariant::WholeNumber : EntryVariant::Decimal};
        }
        QStringList controls;
        for (const CalculationInput &input : calculation->inputs)
            controls << QString::fromLatin1(input.control);
        for (const CalculationResult &result : calculation->results)
            controls << QString::fromLatin1(result.control);
        // Inputs come before results, and each box keeps its first place in the list.
        for (const QString &name : std::as_const(controls)) {
            auto *box = findChild<QLineEdit *>(name);
            if (box && !wiring.refreshed.contains(box))
                wiring.refreshed << box;
        }
    }
    return wiring;
}

void Page::bind(CalculationRunner *runner)
{
    m_runner = runner;
    for (const Calculation *calculation : m_declaration.calculations) {
        // A calculation already bound keeps its first binding; speakResults is called again either
        // way.
        const auto [bound, added]
            = m_bound.try_emplace(calculation, bindCalculation(this, *calculation));
        speakResults(bound->second);
    }
    for (const InputBox &input : wiring().inputs)
        computeOnEnter(input.box);
}

RunRecord Page::run(const char *id)
{
    for (const Calculation *calculation : m_declaration.calculations) {
        // Calculations are matched by action id; an id that no calculation has throws, naming the
        // page.
        if (std::strcmp(calculation->action, id) == 0)
            return m_runner->run(m_bound.at(calculation));
    }
    throw std::logic_error(std::string("no calculation ") + id + " on " + m_declaration.name);
}

void Page::computeOnEnter(QLineEdit *box)
{
    QList<const BoundCalculation *> entered;
    for (const Calculation *calculation : m_declaration.calculations) {
        const BoundCalculation &bound = m_bound.at(calculation);
        // A calculation with an enteredFrom list runs only from the boxes it names, even boxes it
        // does not read; otherwise it runs from any of its inputs.
        const bool fromThisBox = calculation->enteredFrom.isEmpty()
            ? bound.inputs.contains(box)
            : std::any_of(calculation->enteredFrom.begin(), calculation->enteredFrom.end(),
                          [box](const char *name) { return box->objectName() == QLatin1String(name); });
        if (fromThisBox)
            entered << &bound;
    }
    // The list is fixed here; its pointers stay valid because the map's nodes do not move.
    connect(box, &QLineEdit::returnPressed, this, [this, entered] {
        for (const BoundCalculation *bound : entered) {
            if (!bound->button->isEnabled())
                continue;
            // A failure stops the later calculations; a refusal does not.
            if (m_runner->run(*bound).end == RunRecord::End::Failed)
                break;
        }
    });
}

} // namespace numerilo

/*
 * Binds a declared calculation to the named widgets of its page and runs it. typedTexts reads the
 * inputs at run time, and CalculationRunner::run then drives the busy bar, the calculation, the
 * result display, the listeners and any message, in that order, inside one CloseWhenIdle spell.
 */
#include "widgets/calculationrun.h"

#include "widgets/messages.h"
#include "widgets/pause.h"
#include "widgets/radiogroup.h"
#include "widgets/shownresults.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>

#include <stdexcept>

namespace numerilo {

namespace {

QWidget *control(QWidget *page, const char *name)
{
    // The search covers all descendants of the page; a missing name throws, naming the page,
    // rather than leaving a null binding.
    auto *found = page->findChild<QWidget *>(QString::fromLatin1(name));
    if (!found)
        throw std::logic_error(std::string("no control named ") + name + " on "
                               + page->objectName().toStdString());
    return found;
}

QString typedText(const QWidget *input)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(input))
        return box->text();
    if (const auto *group = qobject_cast<const RadioGroup *>(input)) {
        const int chosen = group->itemIndex();
        // An index below zero means nothing is chosen, which reads as empty text; a widget of any
        // other type also reads empty.
        return chosen < 0 ? QString() : group->items().at(chosen)->text();
    }
    return {};
}

} // namespace

BoundCalculation bindCalculation(QWidget *page, const Calculation &calculation)
{
    // The lists fill in declaration order, so the inputs line up with calculation.inputs when
    // typedTexts reads them.
    BoundCalculation bound {&calculation, page, control(page, calculation.button), {}, {}, {}};
    for (const CalculationInput &input : calculation.inputs)
        bound.inputs << control(page, input.control);
    for (const CalculationResult &result : calculation.results)
        bound.results << control(page, result.control);
    for (const char *name : calculation.revealed)
        bound.revealed << control(page, name);
    return bound;
}

QStringList typedTexts(const BoundCalculation &bound)
{
    QStringList texts;
    for (const QWidget *input : bound.inputs)
        texts << typedText(input);
    return texts;
}

CalculationRunner::CalculationRunner(QWidget *window, QProgressBar *bar)
    : m_bar(bar), m_closeWhenIdle(window)
{ }

RunRecord CalculationRunner::run(const BoundCalculation &bound)
{
    // Held until return, across the event processing of the busy indicator and any nested run.
    const CloseWhenIdle::Spell busy(m_closeWhenIdle);
    runBusyIndicator(m_bar);
    for (QWidget *control : bound.revealed)
        control->show();
    RunRecord record
        = runCalculation(*bound.calculation, typedTexts(bound), localeDecimalSeparator());
    showResults(record, bound);
    // Listeners see the record after its results are shown and before any modal message blocks.
    for (const Listener &listener : std::as_const(m_listeners))
        listener(record);
    if (record.end == RunRecord::End::Failed)
        showMessage(MessageKind::Error, record.message);
    else if (record.end == RunRecord::End::Refused)
        showMessage(MessageKind::Plain, record.message);
    return record;
}

void CalculationRunner::addListener(Listener listener) { m_listeners << std::move(listener); }

void bindButton(QAbstractButton *button, QAction *action)
{
    if (button->text().isEmpty())
        button->setText(action->text());
    // The action is the connection's context, so the connection ends with it; the clicked flag is
    // not passed on.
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
    // With start 0, step 8 and maximum 40, the bar reads 8, 16, 24, 32, 40 after five steps and
    // stays clamped at 40 for the other thirty-five, each still pausing and processing events.
    for (int i = 0; i < kSteps; ++i) {
        setClampedPosition(bar, bar->value() + kStep);
        pauseFor(1);
        QCoreApplication::processEvents();
    }
}

} // namespace numerilo

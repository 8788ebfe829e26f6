#include "widgets/exactform.h"

#include "exact/exact.h"
#include "widgets/numberboxes.h"

#include <QLineEdit>
#include <QWidget>

namespace numerilo {

namespace {
constexpr char kHasExactForm[] = "numerilo_exactForm";
constexpr char kWatchedForChange[] = "numerilo_exactFormWatched";

// The innermost calculation run under way, if any.
ExactLine *innermostRun = nullptr;
} // namespace

exact::Exact exactFrom(const QLineEdit *box)
{
    return exact::read(box->text(), localeDecimalSeparator());
}

void showExactForm(QWidget *control, const QString &name, const exact::Exact &value)
{
    if (innermostRun)
        innermostRun->m_results << control;
    const QString form = exact::text(value);
    if (form.isEmpty()) {
        dropExactForm(control);
        return;
    }
    const QString said = QStringLiteral("Точно: ") + form;
    control->setToolTip(said);
    // Qt tells screen readers of the change (DescriptionChanged).
    control->setAccessibleDescription(said);
    control->setProperty(kHasExactForm, form);
    // A result box is written by its page, emptied by "Обновить" and open to
    // typing: whatever changes its text ends its result's form.
    auto *box = qobject_cast<QLineEdit *>(control);
    if (box && !box->property(kWatchedForChange).toBool()) {
        box->setProperty(kWatchedForChange, true);
        QObject::connect(box, &QLineEdit::textChanged, box, [box] { dropExactForm(box); });
    }
    if (innermostRun)
        innermostRun->m_items << name + QStringLiteral(" = ") + form;
}

void dropExactForm(QWidget *control)
{
    // Every caption passes here, at start-up too: the quick test first, as a
    // form never comes without its tooltip.
    if (control->toolTip().isEmpty() || exactFormOf(control).isEmpty())
        return;
    control->setProperty(kHasExactForm, QString());
    control->setToolTip(QString());
    control->setAccessibleDescription(QString());
}

QString exactFormOf(const QWidget *control) { return control->property(kHasExactForm).toString(); }

ExactLine::ExactLine() : m_outer(innermostRun) { innermostRun = this; }

ExactLine::~ExactLine() { innermostRun = m_outer; }

QString ExactLine::text() const
{
    if (m_items.isEmpty())
        return {};
    return QStringLiteral("Точно: ") + m_items.join(QStringLiteral("; "));
}

QList<const QWidget *> ExactLine::results() const { return m_results; }

} // namespace numerilo

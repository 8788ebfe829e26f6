#include "widgets/shownresults.h"

#include "widgets/calculationrun.h"
#include "widgets/pagecontrols.h"
#include "widgets/spokenresult.h"

#include <QLineEdit>

namespace numerilo {

namespace {
// "Точно: <form>", and on a line of its own what the numbers say.
void setExactForm(QWidget *control, const QString &form, const QString &sentence = {})
{
    QStringList lines;
    if (!form.isEmpty())
        lines << QStringLiteral("Точно: ") + form;
    if (!sentence.isEmpty())
        lines << sentence;
    const QString said = lines.join(u'\n');
    control->setToolTip(said);
    // Qt tells screen readers of the change (DescriptionChanged).
    control->setAccessibleDescription(said);
}
} // namespace

void speakResults(const BoundCalculation &bound)
{
    for (int result = 0; result < bound.results.size(); ++result) {
        QWidget *control = bound.results[result];
        const QString role = QString::fromUtf8(bound.calculation->results[result].role);
        if (auto *box = qobject_cast<QLineEdit *>(control)) {
            speakAsResult(box, role);
            QObject::connect(box, &QLineEdit::textChanged, box,
                             [box] { setExactForm(box, QString()); });
        } else if (auto *label = qobject_cast<ResultLabel *>(control)) {
            label->speakAs(role);
        }
    }
}

void showResults(const RunRecord &record, const BoundCalculation &bound)
{
    const QString sentence = record.sentence();
    const bool done = record.end == RunRecord::End::Done;
    for (int result = 0; result < record.results.size(); ++result) {
        const RunRecord::Result &shown = record.results[result];
        QWidget *control = bound.results[result];
        if (shown.written) {
            if (auto *box = qobject_cast<QLineEdit *>(control))
                box->setText(shown.text);
            else
                setCaption(static_cast<QLabel *>(control), shown.text);
        }
        // A failed or refused run whose numbers say why tells it at each of
        // its results, which keep what they showed before.
        if (shown.counted)
            setExactForm(control, exact::text(shown.exact), sentence);
        else if (!done && !sentence.isEmpty())
            setExactForm(control, QString(), sentence);
        else if (shown.written)
            setExactForm(control, QString());
    }
}

} // namespace numerilo

#include "widgets/spokenresult.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace numerilo {

namespace {

const char kRoleProperty[] = "numerilo_resultrole";
const char kStartCaptionProperty[] = "numerilo_startcaption";

void rename(QWidget *control, const QString &text)
{
    const QString role = control->property(kRoleProperty).toString();
    const bool showsResult
        = !text.trimmed().isEmpty() && text != control->property(kStartCaptionProperty).toString();
    // setAccessibleName() announces the change (QAccessible::NameChanged).
    control->setAccessibleName(showsResult ? role + QStringLiteral(": ") + text : role);
}

// A result label as the accessibility bus sees it: a label whose text can be
// read through the text interface, so that a change of it is announced as a
// text change (Qt's own label offers no text interface).
class ResultLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ResultLabelAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using QAccessibleWidget::text;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && label()->hasSelectedText()) {
            *startOffset = label()->selectionStart();
            *endOffset = *startOffset + int(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        label()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    // One run of plain text, without attributes.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

QAccessibleInterface *resultLabelFactory(const QString &className, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (className == QLatin1String("QLabel") && label && label->property(kRoleProperty).isValid())
        return new ResultLabelAccessible(label);
    return nullptr;
}

void markAsResult(QWidget *control, const QString &role, const QString &startCaption)
{
    control->setProperty(kRoleProperty, role);
    control->setProperty(kStartCaptionProperty, startCaption);
    rename(control, startCaption);
}

} // namespace

void speakAsResult(QLabel *label, const QString &role)
{
    static const bool factoryInstalled = (QAccessible::installFactory(resultLabelFactory), true);
    Q_UNUSED(factoryInstalled);
    markAsResult(label, role, label->text());
    dropPremadeAccessibleInterface(label);
}

void dropPremadeAccessibleInterface(QWidget *widget)
{
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void speakAsResult(QLineEdit *box, const QString &role)
{
    markAsResult(box, role, box->text());
    // The box announces its own text changes; its name follows them.
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [box](const QString &text) { rename(box, text); });
}

void announceCaption(QLabel *label, const QString &before)
{
    if (!label->property(kRoleProperty).isValid())
        return;
    rename(label, label->text());
    if (label->text() != before) {
        QAccessibleTextUpdateEvent event(label, 0, before, label->text());
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace numerilo

/*
 * Gives result labels and result boxes an accessible name, "<role>: <text>", that follows their
 * text. Labels get their own accessible interface, which exposes text and selection, through a
 * factory installed on the first speakAs(). Boxes follow their own textChanged signal.
 */
#include "widgets/spokenresult.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace numerilo {

namespace {

QString spokenName(const QString &role, const QString &startCaption, const QString &text)
{
    // Blank text, or text still equal to the caption shown when the role was given, counts as no
    // result; role "Sum" with text "12" gives "Sum: 12".
    const bool showsResult = !text.trimmed().isEmpty() && text != startCaption;
    return showsResult ? role + QStringLiteral(": ") + text : role;
}

// A result label as the accessibility bus sees it: a label whose text can be
// read through the text interface.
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
        // Only selection 0 exists: its end is its start plus the selected text's length, and both
        // are 0 when nothing is selected.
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
        // QLabel takes a start and a length, so the end offset is turned into a length.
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
    // Other classes get null, which leaves them to the remaining factories.
    if (className == QLatin1String(ResultLabel::staticMetaObject.className()))
        return new ResultLabelAccessible(static_cast<ResultLabel *>(object));
    return nullptr;
}

} // namespace

void ResultLabel::speakAs(const QString &role)
{
    // The comma expression installs the factory once per process, through the static's
    // initialisation.
    static const bool factoryInstalled = (QAccessible::installFactory(resultLabelFactory), true);
    Q_UNUSED(factoryInstalled);
    m_role = role;
    // The caption shown now is remembered as meaning no result yet.
    m_startCaption = text();
    rename();
    // Qt may already hold a plain label interface for this widget; deleting it makes the next
    // query go through the factory.
    dropPremadeAccessibleInterface(this);
}

void ResultLabel::announceCaption(const QString &before)
{
    // A label never given a role keeps its name as it is.
    if (m_role.isNull())
        return;
    rename();
    // The text-update event is sent only on a real change, carrying the old and new text from
    // offset 0.
    if (text() != before) {
        QAccessibleTextUpdateEvent event(this, 0, before, text());
        QAccessible::updateAccessibility(&event);
    }
}

void ResultLabel::rename()
{
    // setAccessibleName() announces the change (QAccessible::NameChanged).
    setAccessibleName(spokenName(m_role, m_startCaption, text()));
}

void speakAsResult(QLineEdit *box, const QString &role)
{
    const QString startCaption = box->text();
    box->setAccessibleName(spokenName(role, startCaption, startCaption));
    // The box announces its own text changes; its name follows them.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, role, startCaption](const QString &text) {
        // startCaption is captured by value, so the box's text at the moment the role was given
        // stays the no-result text.
        box->setAccessibleName(spokenName(role, startCaption, text));
    });
}

void dropPremadeAccessibleInterface(QWidget *widget)
{
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace numerilo

#include "widgets/entryfilter.h"

#include "calc/calculation.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

namespace numerilo {

namespace {

constexpr int kDecimalPlaces = 1;

// What becomes of one typed character, judged on the box's text before it is
// inserted: the character to insert (possibly replaced), or nothing.
std::optional<QChar> filterCharacter(QChar typed, const QLineEdit &box, EntryVariant variant,
                                     int decimalPlaces, QChar separator)
{
    const QString text = box.text();
    const qsizetype length = text.size(); // L
    const qsizetype separatorAt = text.indexOf(separator) + 1; // C
    const qsizetype minusAt = text.indexOf(u'-') + 1; // M
    const qsizetype caret
        = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition(); // S

    if (typed == u'\b')
        return typed;
    if (typed >= u'0' && typed <= u'9') {
        const bool pastLimit
            = separatorAt > 0 && length - separatorAt > decimalPlaces && caret >= separatorAt;
        return pastLimit ? std::nullopt : std::optional(typed);
    }
    if (variant == EntryVariant::WholeNumber)
        return std::nullopt;
    if (typed == u',' || typed == u'.')
        return separatorAt == 0 ? std::optional(separator) : std::nullopt;
    if (typed == u'-' && length == 0 && minusAt == 0 && caret == 0)
        return typed;
    return std::nullopt;
}

// Keys that type no character keep their usual effect. Delete and Tab carry
// a control character in their text on some platforms, so they are named.
bool typesCharacter(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return: // it computes; a line edit never takes it as text
    case Qt::Key_Enter:
        return false;
    default:
        return !key.text().isEmpty();
    }
}

} // namespace

NumericEntryFilter::NumericEntryFilter(QLineEdit *box, EntryVariant variant, int decimalPlaces)
    : QObject(box), m_box(box), m_variant(variant), m_decimalPlaces(decimalPlaces)
{
    setObjectName(box->objectName() + QStringLiteral("KeyPress"));
    // Text composed by an input method would arrive without key presses.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->installEventFilter(this);
}

bool NumericEntryFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (!typesCharacter(key))
        return false;

    if (key.text().size() != 1)
        return true; // the filter judges one character at a time
    const QChar typed = key.text().front();
    const std::optional<QChar> accepted
        = filterCharacter(typed, *m_box, m_variant, m_decimalPlaces, localeDecimalSeparator());
    if (!accepted)
        return true;
    if (*accepted == typed)
        return false;
    m_box->insert(QString(*accepted));
    return true;
}

void installEntryFilter(QLineEdit *box, EntryVariant variant)
{
    new NumericEntryFilter(box, variant, kDecimalPlaces);
}

} // namespace numerilo

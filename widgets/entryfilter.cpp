#include "widgets/entryfilter.h"

#include "widgets/numberboxes.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <array>
#include <optional>

namespace numerilo {

namespace {

struct FilteredBox
{
    const char *name;
    EntryVariant variant;
};

constexpr int kDecimalPlaces = 1;

constexpr std::array kFilteredBoxes = {
    FilteredBox {"Edit1", EntryVariant::Decimal},
    FilteredBox {"Edit2", EntryVariant::Decimal},
    FilteredBox {"Edit3", EntryVariant::Decimal},
    FilteredBox {"Edit19", EntryVariant::Decimal},
    FilteredBox {"Edit20", EntryVariant::Decimal},
    FilteredBox {"Edit15", EntryVariant::Decimal},
    FilteredBox {"Edit17", EntryVariant::WholeNumber},
    FilteredBox {"Edit4", EntryVariant::Decimal},
    FilteredBox {"Edit5", EntryVariant::Decimal},
    FilteredBox {"Edit6", EntryVariant::Decimal},
    FilteredBox {"Edit7", EntryVariant::Decimal},
    FilteredBox {"Edit8", EntryVariant::Decimal},
    FilteredBox {"Edit9", EntryVariant::Decimal},
    FilteredBox {"Edit10", EntryVariant::Decimal},
    FilteredBox {"Edit11", EntryVariant::Decimal},
    FilteredBox {"Edit12", EntryVariant::Decimal},
    FilteredBox {"Edit13", EntryVariant::Decimal},
    FilteredBox {"Edit14", EntryVariant::Decimal},
    FilteredBox {"Edit22", EntryVariant::Decimal},
    FilteredBox {"Edit23", EntryVariant::Decimal},
    FilteredBox {"Edit24", EntryVariant::Decimal},
    FilteredBox {"Edit25", EntryVariant::Decimal},
    FilteredBox {"Edit26", EntryVariant::Decimal},
    FilteredBox {"Edit27", EntryVariant::Decimal},
    FilteredBox {"Edit28", EntryVariant::Decimal},
    FilteredBox {"Edit29", EntryVariant::Decimal},
    FilteredBox {"Edit30", EntryVariant::Decimal},
    FilteredBox {"Edit31", EntryVariant::Decimal},
    FilteredBox {"Edit32", EntryVariant::Decimal},
    FilteredBox {"Edit33", EntryVariant::Decimal},
    FilteredBox {"Edit34", EntryVariant::Decimal},
};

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

void installEntryFilters(QWidget *form)
{
    for (const FilteredBox &entry : kFilteredBoxes) {
        auto *box = form->findChild<QLineEdit *>(QString::fromLatin1(entry.name));
        // A box has one filter, however often this runs as pages are added.
        if (box && !box->findChild<NumericEntryFilter *>(QString(), Qt::FindDirectChildrenOnly))
            new NumericEntryFilter(box, entry.variant, kDecimalPlaces);
    }
}

} // namespace numerilo

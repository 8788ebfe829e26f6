#pragma once

#include <QObject>

class QLineEdit;

namespace numerilo {

enum class EntryVariant { Decimal, WholeNumber };

// The key-press filter of one input box: lets through Backspace, digits (at
// most `decimalPlaces` + 1 typed after the separator), one decimal separator
// (typed as comma or full stop, inserted as the locale's) and a minus sign
// into an empty box; the whole-number variant only Backspace and digits.
// Keys that type no character bypass it. The filter is a child of its box,
// named after the box's key-press handler ("Edit1KeyPress").
class NumericEntryFilter : public QObject
{
    Q_OBJECT
public:
    NumericEntryFilter(QLineEdit *box, EntryVariant variant, int decimalPlaces);

    EntryVariant variant() const { return m_variant; }
    int decimalPlaces() const { return m_decimalPlaces; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_box;
    EntryVariant m_variant;
    int m_decimalPlaces;
};

// Attaches to `box` the filter of `variant`, with the decimal-place limit
// that every box has.
void installEntryFilter(QLineEdit *box, EntryVariant variant);

} // namespace numerilo

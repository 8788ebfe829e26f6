#include "widgets/numberboxes.h"

#include "core/resultformatting.h"

#include <QLocale>

namespace numerilo {

QChar localeDecimalSeparator()
{
    // QLocale() is the system locale unless a default was set (tests pin one).
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

QString formatted(long double value) { return formatResult(value, localeDecimalSeparator()); }

} // namespace numerilo

#pragma once

#include <QChar>
#include <QString>

namespace numerilo {

// Numbers as the user's locale writes them.

// The user's decimal separator; the full stop when the locale gives none.
QChar localeDecimalSeparator();

// A result in the general result form, with the user's separator.
QString formatted(long double value);

} // namespace numerilo

#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <cstdint>
#include <variant>

class QLineEdit;

namespace numerilo {

// Numbers read from the input boxes and written for the result controls, in
// the user's decimal separator.

// The user's decimal separator; the full stop when the locale gives none.
QChar localeDecimalSeparator();

double numberFrom(const QLineEdit *box);
std::int32_t wholeNumberFrom(const QLineEdit *box);
QString formatted(long double value);

// One piece of an expression text: fixed text, or an input box whose text is
// read when the line is put together, exactly as it stands.
using ExpressionPiece = std::variant<QString, const QLineEdit *>;
QString expressionText(const QList<ExpressionPiece> &pieces);

} // namespace numerilo

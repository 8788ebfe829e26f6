#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <variant>

class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;

namespace numerilo {

// Pieces shared by every compute action. An action runs as:
//   busy indicator -> read the input boxes -> compute (checked extended
//   arithmetic) -> write formatted results,
// and the first CalcError thrown at any step ends it and goes to the error
// report (TForm1::runCalculation). Values live only in the boxes and labels.

// The user's decimal separator; the full stop when the locale gives none.
QChar localeDecimalSeparator();

// Forty steps of +8 on a bar of maximum 40, each followed by a 1 ms pause and
// the processing of pending events, so the window stays live (and other
// handlers, a second run included, may run inside this one).
void runBusyIndicator(QProgressBar *bar);

double numberFrom(const QLineEdit *box);
std::int32_t wholeNumberFrom(const QLineEdit *box);
QString formatted(long double value);

// One piece of an expression text: fixed text, or an input box whose text is
// read when the line is put together, exactly as it stands.
using ExpressionPiece = std::variant<QString, const QLineEdit *>;
QString expressionText(const QList<ExpressionPiece> &pieces);

// The arming convention: the page's buttons enabled, its labels red, its boxes
// enabled when armed; disabled, black, disabled when not. In that order.
void applyArming(bool armed, const QList<QWidget *> &buttons, const QList<QLabel *> &labels,
                 const QList<QWidget *> &boxes);

} // namespace numerilo

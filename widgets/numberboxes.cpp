#include "widgets/numberboxes.h"

#include "core/numberreading.h"
#include "core/resultformatting.h"

#include <QLineEdit>
#include <QLocale>

namespace numerilo {

QChar localeDecimalSeparator()
{
    // QLocale() is the system locale unless a default was set (tests pin one).
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

double numberFrom(const QLineEdit *box) { return readInput(box->text(), localeDecimalSeparator()); }

std::int32_t wholeNumberFrom(const QLineEdit *box) { return readWholeNumber(box->text()); }

QString formatted(long double value) { return formatResult(value, localeDecimalSeparator()); }

QString expressionText(const QList<ExpressionPiece> &pieces)
{
    QString line;
    for (const ExpressionPiece &piece : pieces) {
        if (const auto *box = std::get_if<const QLineEdit *>(&piece))
            line += (*box)->text();
        else
            line += std::get<QString>(piece);
    }
    return line;
}

} // namespace numerilo

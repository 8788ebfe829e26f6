#pragma once

// The program's error texts, written once for every test: as the checked
// arithmetic and the number reading raise them, and as the error report
// shows them to the user, with a full stop.

#include <QString>

namespace raised {

inline const QString kInvalid = QStringLiteral("Invalid floating point operation");
inline const QString kDivision = QStringLiteral("Floating point division by zero");
inline const QString kOverflow = QStringLiteral("Floating point overflow");

inline QString notAFloat(const QString &text)
{
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

inline QString notAnInteger(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

} // namespace raised

namespace reported {

inline QString notANumber(const QString &text) { return raised::notAFloat(text) + u'.'; }
inline QString notAnInteger(const QString &text) { return raised::notAnInteger(text) + u'.'; }

inline const QString kEmptyText = notANumber(QString());
inline const QString kInvalid = raised::kInvalid + u'.';
inline const QString kDivision = raised::kDivision + u'.';
inline const QString kOverflow = raised::kOverflow + u'.';

} // namespace reported

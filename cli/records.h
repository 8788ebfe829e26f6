#pragma once

#include "calc/calculation.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace numerilo::cli {

// A run as numerilo-calc prints it: each result the run wrote that shows a
// text, in the calculation's order, as its caption finally shows it; then the
// exact line and what the numbers say, where there are any. One line each.
QByteArray runText(const RunRecord &record);

// The same as one JSON object: the id, the texts as given, how the run
// ended with its message, each result written, the exact line and the
// sentence; a batch's line number first where given.
QByteArray runJson(const RunRecord &record, std::optional<qint64> line = std::nullopt);

// The run's worked solution as the solution window copies it as LaTeX,
// under its page's title.
QString runLatex(const RunRecord &record);

// The catalogue, one calculation a line (id, page, name, inputs), or as one
// JSON array.
QByteArray catalogueText();
QByteArray catalogueJson();

} // namespace numerilo::cli

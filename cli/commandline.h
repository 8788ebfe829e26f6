#pragma once

#include <QByteArrayList>

class QIODevice;

namespace numerilo::cli {

// numerilo-calc: the calculations of the window on the command line, with
// no display. `arguments` are the command line's, without the program's
// name, as bytes (read as UTF-8, bad bytes as U+FFFD).
//
//   numerilo-calc [--json | --latex] ID TEXT...     one run
//   numerilo-calc [--json] --list                   the catalogue
//   numerilo-calc [--json | --latex] --batch FILE   one run a line
//
// Returns the exit status: for one run 0 when it ended with its result and
// 1 when it failed or was refused; for a batch 0 once its input was read to
// the end; 2 for a usage fault, told in one line on `err`.
int runCommandLine(const QByteArrayList &arguments, QIODevice &in, QIODevice &out,
                   QIODevice &err);

} // namespace numerilo::cli

#pragma once

#include "document/solutiondocument.h"
#include "notebook/exports.h"

#include <functional>

class QPagedPaintDevice;

namespace numerilo {

// Told after each exercise set, with how many are done; false cancels.
using PageProgress = std::function<bool(qsizetype done)>;

// Exercises on a printer's or PDF writer's pages: each under its heading
// "Упражнение N", none split across pages unless taller than one, figures as
// vectors, text as text, each page's number at its foot. False when
// cancelled.
bool printExercises(const QList<NumberedExercise> &exercises, QPagedPaintDevice *device,
                    const PageProgress &progress = {});

// The same as an A4 PDF at `path`, written whole; false, and no file, when
// it cannot be written (`error` says why) or is cancelled (`error` empty).
bool saveExercisesPdf(const QList<NumberedExercise> &exercises, const QString &title,
                      const QString &path, const PageProgress &progress, QString *error);

} // namespace numerilo

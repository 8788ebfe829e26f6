#pragma once

#include "notebook/notebookfile.h"

#include <QString>

namespace numerilo {

// The module's one entry: the notebook of a file drawn as a PDF at path,
// on the offscreen platform; false, with why, when it cannot be.
using SaveNotebookPdf = bool (*)(const NotebookFile &file, const QString &path, QString *error);
inline constexpr char kSaveNotebookPdfName[] = "numeriloSaveNotebookPdf";
inline constexpr char kPdfModuleName[] = "numerilo-pdf.so";

} // namespace numerilo

#include "pdfexport/pdfexport.h"

#include "document/notebookpages.h"
#include "notebook/exports.h"
#include "notebook/notebook.h"

#include <QGuiApplication>

#include <memory>

namespace {

QtMessageHandler &usualHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Qt's note that it made a runtime folder of its own is no news to the user.
void withoutRuntimeFolderNote(QtMsgType type, const QMessageLogContext &context,
                              const QString &message)
{
    if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        usualHandler()(type, context, message);
}

} // namespace

// A PDF needs Qt Gui's fonts and painting: its application is made for it,
// on the offscreen platform, which needs no display.
extern "C" Q_DECL_EXPORT bool numeriloSaveNotebookPdf(const numerilo::NotebookFile &file,
                                                      const QString &path, QString *error)
{
    static const bool quiet
        = (usualHandler() = qInstallMessageHandler(withoutRuntimeFolderNote), true);
    Q_UNUSED(quiet);
    std::unique_ptr<QGuiApplication> application;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (QCoreApplication::instance()) {
            *error = QStringLiteral("no graphical application to draw a PDF in");
            return false;
        }
        static int count = 3;
        static char name[] = "numerilo-calc", option[] = "-platform", platform[] = "offscreen";
        static char *arguments[] = {name, option, platform, nullptr};
        application = std::make_unique<QGuiApplication>(count, arguments);
    }
    numerilo::Notebook notebook;
    notebook.replace(file);
    return numerilo::saveExercisesPdf(numerilo::numbered(notebook), QStringLiteral("Тетрадь"),
                                      path, {}, error);
}

// The type the caller looks the entry up as is the one defined here.
static_assert(std::is_same_v<decltype(&numeriloSaveNotebookPdf), numerilo::SaveNotebookPdf>);

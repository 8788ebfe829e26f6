#include "cli/commandline.h"

#include "calc/catalogue.h"
#include "cli/batch.h"
#include "cli/records.h"
#include "cli/wording.h"
#include "document/notebookpages.h"
#include "notebook/exports.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QStringList>

#include <memory>
#include <optional>

namespace numerilo::cli {

namespace {

enum class Form { Text, Json, Latex };

struct Request
{
    Form form = Form::Text;
    bool list = false;
    bool help = false;
    bool version = false;
    std::optional<QString> batch;
    std::optional<QString> notebook; // a batch written as a notebook
    std::optional<QStringList> exported; // format, notebook, output
    std::optional<QString> id;
    QStringList texts;
};

const QStringList kOptions = {QStringLiteral("--json"),  QStringLiteral("--latex"),
                              QStringLiteral("--list"),  QStringLiteral("--batch"),
                              QStringLiteral("--notebook"), QStringLiteral("--export"),
                              QStringLiteral("--help"),  QStringLiteral("--version")};

const QStringList kExportFormats = {QStringLiteral("pdf"), QStringLiteral("latex"),
                                    QStringLiteral("markdown"), QStringLiteral("text"),
                                    QStringLiteral("numerilo")};

// The request, or the usage fault in it.
std::optional<Request> parse(const QStringList &arguments, QString &fault)
{
    Request request;
    std::optional<QString> formOption;
    const auto setForm = [&](Form form, const QString &option) {
        if (formOption && *formOption != option) {
            fault = optionsTogether(*formOption, option);
            return false;
        }
        formOption = option;
        request.form = form;
        return true;
    };
    qsizetype i = 0;
    for (; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--") {
            ++i;
            break;
        }
        if (!argument.startsWith(u'-'))
            break;
        if (argument == u"--json") {
            if (!setForm(Form::Json, argument))
                return std::nullopt;
        } else if (argument == u"--latex") {
            if (!setForm(Form::Latex, argument))
                return std::nullopt;
        } else if (argument == u"--list") {
            request.list = true;
        } else if (argument == u"--help") {
            request.help = true;
        } else if (argument == u"--version") {
            request.version = true;
        } else if (argument == u"--notebook") {
            if (++i == arguments.size()) {
                fault = optionNeedsFile(argument);
                return std::nullopt;
            }
            request.notebook = arguments[i];
        } else if (argument == u"--export") {
            if (i + 3 >= arguments.size()) {
                fault = exportNeedsThree();
                return std::nullopt;
            }
            request.exported = arguments.mid(i + 1, 3);
            i += 3;
            if (!kExportFormats.contains(request.exported->at(0))) {
                fault = unknownFormat(request.exported->at(0));
                return std::nullopt;
            }
            if (request.exported->at(0) == u"pdf" && request.exported->at(2) == u"-") {
                fault = pdfNeedsAFile();
                return std::nullopt;
            }
        } else if (argument == u"--batch" || argument.startsWith(u"--batch=")) {
            if (argument == u"--batch") {
                if (++i == arguments.size()) {
                    fault = optionNeedsFile(argument);
                    return std::nullopt;
                }
                request.batch = arguments[i];
            } else {
                request.batch = argument.mid(8);
            }
        } else {
            fault = unknownOption(argument);
            return std::nullopt;
        }
    }
    if (i < arguments.size()) {
        request.id = arguments[i];
        request.texts = arguments.mid(i + 1);
    }
    if (request.help || request.version)
        return request;
    const int tasks = int(request.list) + int(request.batch.has_value())
        + int(request.exported.has_value()) + int(request.id.has_value());
    if (request.notebook && !request.batch) {
        fault = notebookNeedsBatch();
        return std::nullopt;
    }
    if (tasks == 0) {
        fault = nothingToRun();
        return std::nullopt;
    }
    if (tasks > 1 && !request.id) {
        fault = optionsTogether(request.list ? QStringLiteral("--list") : QStringLiteral("--batch"),
                                request.exported ? QStringLiteral("--export")
                                                 : QStringLiteral("--batch"));
        return std::nullopt;
    }

    if (request.list && request.form == Form::Latex) {
        fault = optionsTogether(QStringLiteral("--list"), QStringLiteral("--latex"));
        return std::nullopt;
    }
    if (request.id && tasks > 1) {
        // The id is no text of an option: what follows an option is the file.
        fault = optionsTogether(request.list  ? QStringLiteral("--list")
                                    : request.batch ? QStringLiteral("--batch")
                                                    : QStringLiteral("--export"),
                                quoted(*request.id));
        return std::nullopt;
    }
    for (const QString &text : std::as_const(request.texts)) {
        if (kOptions.contains(text) || text.startsWith(u"--batch=")) {
            fault = optionAfterId(text);
            return std::nullopt;
        }
    }
    return request;
}

// Writes `bytes` to standard output ("-") or whole to a file.
bool writeOutput(const QString &target, const QByteArray &bytes, QIODevice &out, QString *error)
{
    if (target != u"-")
        return writeWhole(target, bytes, error);
    if (out.write(bytes) == bytes.size())
        return true;
    *error = out.errorString();
    return false;
}

int runOne(const Request &request, QIODevice &out, QIODevice &err, QString &fault)
{
    const Calculation *calculation = catalogue::calculation(*request.id);
    if (!calculation) {
        fault = unknownCalculation(*request.id);
        return 2;
    }
    if (const QString refused = textsRefused(*calculation, request.texts); !refused.isEmpty()) {
        fault = refused;
        return 2;
    }
    const RunRecord record = runCalculation(*calculation, request.texts, localeDecimalSeparator());
    switch (request.form) {
    case Form::Json:
        out.write(runJson(record));
        break;
    case Form::Latex:
        out.write(runLatex(record).toUtf8());
        break;
    case Form::Text:
        out.write(runText(record));
        break;
    }
    if (record.end == RunRecord::End::Done)
        return 0;
    if (request.form != Form::Json)
        err.write(record.message.toUtf8() + '\n');
    return 1;
}

int runBatchFile(const Request &request, QIODevice &in, QIODevice &out, QIODevice &err,
                 QString &fault)
{
    const BatchForm form = request.notebook         ? BatchForm::Notebook
        : request.form == Form::Latex ? BatchForm::Latex
                                      : BatchForm::Json;
    QFile file(*request.batch);
    QIODevice *source = &in;
    if (*request.batch != u"-") {
        if (QFileInfo(file).isDir()) {
            fault = cannotRead(*request.batch, inRussian() ? QStringLiteral("это папка")
                                                           : QStringLiteral("it is a folder"));
            return 2;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            fault = cannotRead(*request.batch, file.errorString());
            return 2;
        }
        source = &file;
    }
    QByteArray notebook;
    QBuffer notebookOut(&notebook);
    notebookOut.open(QIODevice::WriteOnly);
    runBatch(*source, request.notebook ? notebookOut : out, err, form, localeDecimalSeparator());
    if (!request.notebook)
        return 0;
    QString error;
    if (!writeOutput(*request.notebook, notebook, out, &error)) {
        err.write(cannotWrite(*request.notebook, error).toUtf8() + '\n');
        return 1;
    }
    return 0;
}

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

// A PDF needs Qt Gui's fonts and painting: its application is made for it,
// on the offscreen platform, which needs no display.
bool saveNotebookPdf(const QList<NumberedExercise> &exercises, const QString &path,
                     QString *error)
{
    static const bool quiet = (usualHandler() = qInstallMessageHandler(withoutRuntimeFolderNote), true);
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
    return saveExercisesPdf(exercises, QStringLiteral("Тетрадь"), path, {}, error);
}

int exportNotebook(const QStringList &exported, QIODevice &out, QIODevice &err)
{
    const QString &format = exported[0];
    const QString &path = exported[1];
    const QString &target = exported[2];
    QString why;
    const std::optional<NotebookFile> file = readNotebook(path, &why);
    if (!file) {
        err.write(notebookRefused(QFileInfo(path).absoluteFilePath(), why, {}).toUtf8() + '\n');
        return 1;
    }
    Notebook notebook;
    QList<Exercise> exercises;
    for (const QJsonObject &stored : file->exercises)
        exercises << exerciseFromStored(stored);
    notebook.replace(exercises, file->top);
    QString error;
    bool written = false;
    if (format == u"pdf") {
        written = saveNotebookPdf(numbered(notebook), target, &error);
    } else {
        const QByteArray bytes = format == u"numerilo" ? notebookBytes(notebook.file())
            : format == u"latex"                       ? notebookLatex(numbered(notebook)).toUtf8()
            : format == u"markdown" ? notebookMarkdown(numbered(notebook)).toUtf8()
                                    : notebookText(numbered(notebook)).toUtf8();
        written = writeOutput(target, bytes, out, &error);
    }
    if (!written) {
        err.write(cannotWrite(target, error).toUtf8() + '\n');
        return 1;
    }
    return 0;
}

} // namespace

int runCommandLine(const QByteArrayList &arguments, QIODevice &in, QIODevice &out, QIODevice &err)
{
    QStringList texts;
    for (const QByteArray &argument : arguments)
        texts << QString::fromUtf8(argument);
    QString fault;
    const std::optional<Request> request = parse(texts, fault);
    int status = 2;
    if (request) {
        if (request->help) {
            out.write(helpText().toUtf8());
            return 0;
        }
        if (request->version) {
            out.write(versionText().toUtf8());
            return 0;
        }
        if (request->list) {
            out.write(request->form == Form::Json ? catalogueJson() : catalogueText());
            return 0;
        }
        status = request->exported ? exportNotebook(*request->exported, out, err)
            : request->batch           ? runBatchFile(*request, in, out, err, fault)
                                       : runOne(*request, out, err, fault);
    }
    if (!fault.isEmpty())
        err.write(usageFault(fault).toUtf8() + '\n');
    return status;
}

} // namespace numerilo::cli

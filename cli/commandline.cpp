/*
 * Turns the command line into one task and runs it. parse reads the options before the id into a
 * Request, checks which of them may go together, and gives a one-line fault when they may not.
 * runCommandLine then answers help, version or the catalogue at once, or hands the request to
 * exportNotebook, runBatchFile or runOne. A fault set by parse, runOne or runBatchFile goes out
 * once through usageFault with status 2. Failures of a run or of writing are told on err by the
 * task itself, with status 1.
 */
#include "cli/commandline.h"

#include "calc/catalogue.h"
#include "cli/batch.h"
#include "cli/records.h"
#include "cli/wording.h"
#include "notebook/exports.h"
#include "pdfexport/pdfexport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLibrary>
#include <QStringList>

#include <optional>

namespace numerilo::cli {

namespace {

// The output form of a single run: --json and --latex set it, and it stays text when neither is
// given.
enum class Form { Text, Json, Latex };

// Everything parse gathered from the arguments. A successful parse leaves exactly one of list,
// batch, exported and id set, unless help or version is set, since those return before the checks.
struct Request
{
    Form form = Form::Text;
    bool list = false;
    bool help = false;
    bool version = false;
    std::optional<QString> batch;
    std::optional<QString> notebook; // a batch written as a notebook
    std::optional<QStringList> exported; // format, notebook, output
    // The calculation id: the first argument that does not start with '-', or the argument after
    // "--".
    std::optional<QString> id;
    // Every argument after the id, each taken as a text however it begins.
    QStringList texts;
};

// Option words that, found among the texts after the id, make parse report them as misplaced; the
// --batch=FILE form is checked apart because its spelling varies.
const QStringList kOptions = {QStringLiteral("--json"),  QStringLiteral("--latex"),
                              QStringLiteral("--list"),  QStringLiteral("--batch"),
                              QStringLiteral("--notebook"), QStringLiteral("--export"),
                              QStringLiteral("--help"),  QStringLiteral("--version")};

// The first word of --export must be one of these; exportNotebook writes plain text for any of
// them that is not pdf, numerilo, latex or markdown.
const QStringList kExportFormats = {QStringLiteral("pdf"), QStringLiteral("latex"),
                                    QStringLiteral("markdown"), QStringLiteral("text"),
                                    QStringLiteral("numerilo")};

// The request, or the usage fault in it.
std::optional<Request> parse(const QStringList &arguments, QString &fault)
{
    Request request;
    std::optional<QString> formOption;
    // Remembers which form option came first: repeating the same one is accepted, but --json with
    // --latex, in either order, is a fault that names both.
    const auto setForm = [&](Form form, const QString &option) {
        if (formOption && *formOption != option) {
            fault = optionsTogether(*formOption, option);
            return false;
        }
        formOption = option;
        request.form = form;
        return true;
    };
    // i survives the loop: where the options stop, it points at the id, or at the end when no id
    // was given.
    qsizetype i = 0;
    for (; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // "--" ends the options, so an id that starts with '-' can follow it.
        if (argument == u"--") {
            ++i;
            break;
        }
        // The first argument without a leading '-' is the id; a lone "-" does start with '-' and
        // falls through to an unknown option.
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
            // The next argument is the file name whatever it looks like, so "--notebook --json"
            // names a file called --json.
            if (++i == arguments.size()) {
                fault = optionNeedsFile(argument);
                return std::nullopt;
            }
            request.notebook = arguments[i];
        } else if (argument == u"--export") {
            // --export takes the next three arguments: with --export at i = 0 the list needs at
            // least 4 entries, so that index i + 3 = 3 exists.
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
            // Only the third word, the target, is checked: the loaded module draws the PDF into a
            // file, so "-" cannot stand for standard output.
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
                // Keeps the part after "--batch=", which is eight characters long.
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
    // Help and version skip every check below, so they win over any task given with them.
    if (request.help || request.version)
        return request;
    // Counts the tasks asked for, of which exactly one may remain. For example, --list --batch f
    // counts 2 with no id, so the fault names --list and --batch.
    const int tasks = int(request.list) + int(request.batch.has_value())
        + int(request.exported.has_value()) + int(request.id.has_value());
    // --notebook only redirects a batch's output, so it is a fault when given alone or with
    // another task.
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

    // The catalogue has a text form and a JSON form, but no LaTeX one.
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
    // A text spelled exactly as a known option is refused as misplaced instead of being passed to
    // the calculation.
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
    // A short write to standard output counts as a failure and reports the device's error text.
    if (out.write(bytes) == bytes.size())
        return true;
    *error = out.errorString();
    return false;
}

// Runs the calculation named by the id. It returns 2 with fault set when the id is unknown or the
// texts do not fit, 0 when the run ended Done, and 1 otherwise; the answer is printed whenever the
// run took place.
int runOne(const Request &request, QIODevice &out, QIODevice &err, QString &fault)
{
    const Calculation *calculation = catalogue::calculation(*request.id);
    if (!calculation) {
        fault = unknownCalculation(*request.id);
        return 2;
    }
    // Texts are checked before the run, so a wrong count or an unknown choice item is a usage
    // fault with status 2, not a failed run.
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
    // In JSON the failure message is already in the object's message field, so only the text and
    // LaTeX forms repeat it on err.
    if (record.end == RunRecord::End::Done)
        return 0;
    if (request.form != Form::Json)
        err.write(record.message.toUtf8() + '\n');
    return 1;
}

// Runs a batch from a file, or from standard input for "-". It returns 2 with fault set when the
// file cannot be opened, 1 when the notebook cannot be written, and otherwise 0, whatever the
// single lines did.
int runBatchFile(const Request &request, QIODevice &in, QIODevice &out, QIODevice &err,
                 QString &fault)
{
    // --notebook wins over --latex and --json; without it only --latex selects LaTeX, and
    // everything else gives JSON lines.
    const BatchForm form = request.notebook         ? BatchForm::Notebook
        : request.form == Form::Latex ? BatchForm::Latex
                                      : BatchForm::Json;
    QFile file(*request.batch);
    QIODevice *source = &in;
    if (*request.batch != u"-") {
        // A folder is refused with its own message before open is tried.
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
    // With --notebook the batch writes into this memory buffer, which is written out whole only
    // after the input has ended; otherwise the buffer stays unused and the answers stream to out.
    QByteArray notebook;
    QBuffer notebookOut(&notebook);
    notebookOut.open(QIODevice::WriteOnly);
    runBatch(*source, request.notebook ? notebookOut : out, err, form, localeDecimalSeparator());
    if (!request.notebook)
        return 0;
    QString error;
    // The notebook target may be "-", so the notebook can go to standard output too.
    if (!writeOutput(*request.notebook, notebook, out, &error)) {
        err.write(cannotWrite(*request.notebook, error).toUtf8() + '\n');
        return 1;
    }
    return 0;
}

// Drawing a PDF needs Qt Gui, which a module beside the program's libraries
// brings, loaded only now: no other run pays for it.
bool saveNotebookPdf(const NotebookFile &file, const QString &path, QString *error)
{
    // Finds the running program's folder through the /proc/self/exe link; the module is looked for
    // in the NUMERILO_MODULE_DIR folder under that folder's parent.
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    QLibrary module(QDir::cleanPath(programFolder + QStringLiteral("/../" NUMERILO_MODULE_DIR "/")
                                    + QLatin1String(kPdfModuleName)));
    // resolve loads the library when needed; a missing module or symbol gives a null pointer and
    // the loader's error text.
    const auto save = reinterpret_cast<SaveNotebookPdf>(module.resolve(kSaveNotebookPdfName));
    if (!save) {
        *error = module.errorString();
        return false;
    }
    return save(file, path, error);
}

// Converts a notebook given as FORMAT NOTEBOOK OUT. A notebook that cannot be read, or a target
// that cannot be written, returns 1 with a line on err; this function never sets a usage fault.
int exportNotebook(const QStringList &exported, QIODevice &out, QIODevice &err)
{
    const QString &format = exported[0];
    const QString &path = exported[1];
    const QString &target = exported[2];
    QString why;
    const std::optional<NotebookFile> file = readNotebook(path, &why);
    if (!file) {
        // The refusal names the notebook by its absolute path.
        err.write(notebookRefused(QFileInfo(path).absoluteFilePath(), why, {}).toUtf8() + '\n');
        return 1;
    }
    QString error;
    bool written = false;
    if (format == u"pdf") {
        written = saveNotebookPdf(*file, target, &error);
    } else {
        // The file is loaded into a Notebook for the exports: numerilo rewrites the bytes from
        // notebook.file(), the other formats work from numbered(notebook), and any format not
        // matched before it gives plain text.
        Notebook notebook;
        notebook.replace(*file);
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
    // Arguments are decoded as UTF-8 before parsing, so options and ids are compared as text.
    QStringList texts;
    for (const QByteArray &argument : arguments)
        texts << QString::fromUtf8(argument);
    QString fault;
    const std::optional<Request> request = parse(texts, fault);
    // Status 2 is kept for a failed parse, and fault then holds the reason.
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
        // Only JSON changes the listing; parse has already refused LaTeX with --list.
        if (request->list) {
            out.write(request->form == Form::Json ? catalogueJson() : catalogueText());
            return 0;
        }
        status = request->exported ? exportNotebook(*request->exported, out, err)
            : request->batch           ? runBatchFile(*request, in, out, err, fault)
                                       : runOne(*request, out, err, fault);
    }
    // A fault from parse, runOne or runBatchFile is printed here as one usage line.
    if (!fault.isEmpty())
        err.write(usageFault(fault).toUtf8() + '\n');
    return status;
}

} // namespace numerilo::cli

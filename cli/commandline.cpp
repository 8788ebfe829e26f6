#include "cli/commandline.h"

#include "calc/catalogue.h"
#include "cli/batch.h"
#include "cli/records.h"
#include "cli/wording.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStringList>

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
    std::optional<QString> id;
    QStringList texts;
};

const QStringList kOptions = {QStringLiteral("--json"),  QStringLiteral("--latex"),
                              QStringLiteral("--list"),  QStringLiteral("--batch"),
                              QStringLiteral("--help"),  QStringLiteral("--version")};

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
    const int tasks = int(request.list) + int(request.batch.has_value()) + int(request.id.has_value());
    if (tasks == 0) {
        fault = nothingToRun();
        return std::nullopt;
    }
    if (request.list && request.batch) {
        fault = optionsTogether(QStringLiteral("--list"), QStringLiteral("--batch"));
        return std::nullopt;
    }
    if (request.list && request.form == Form::Latex) {
        fault = optionsTogether(QStringLiteral("--list"), QStringLiteral("--latex"));
        return std::nullopt;
    }
    if (request.id && tasks > 1) {
        // The id is no text of an option: what follows an option is the file.
        fault = optionsTogether(request.list ? QStringLiteral("--list") : QStringLiteral("--batch"),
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
    const BatchForm form = request.form == Form::Latex ? BatchForm::Latex : BatchForm::Json;
    if (*request.batch == u"-") {
        runBatch(in, out, err, form, localeDecimalSeparator());
        return 0;
    }
    QFile file(*request.batch);
    if (QFileInfo(file).isDir()) {
        fault = cannotRead(*request.batch, inRussian() ? QStringLiteral("это папка")
                                                       : QStringLiteral("it is a folder"));
        return 2;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fault = cannotRead(*request.batch, file.errorString());
        return 2;
    }
    runBatch(file, out, err, form, localeDecimalSeparator());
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
        status = request->batch ? runBatchFile(*request, in, out, err, fault)
                                : runOne(*request, out, err, fault);
    }
    if (!fault.isEmpty())
        err.write(usageFault(fault).toUtf8() + '\n');
    return status;
}

} // namespace numerilo::cli

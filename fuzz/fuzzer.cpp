// Any bytes, as a batch, as a command line or as a notebook file:
// numerilo-calc must answer without crashing or hanging, and whatever it
// prints as JSON must be JSON, one object a line; a notebook is read, or
// refused with a reason. The first byte chooses: 0 the rest is a batch on
// standard input, 1 the arguments, split at NUL bytes, 2 a notebook file.

#include "cli/commandline.h"
#include "notebook/notebook.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

namespace {

void requireJsonLines(const QByteArray &out)
{
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !(document.isObject() || document.isArray()))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (data[0] % 3 == 2) {
        QString why;
        const std::optional<numerilo::NotebookFile> notebook = numerilo::parseNotebook(rest, &why);
        if (!notebook && why.isEmpty())
            std::abort();
        if (notebook) {
            for (const QJsonObject &stored : notebook->exercises)
                numerilo::exerciseFromStored(stored);
        }
        return 0;
    }
    QByteArrayList arguments;
    QByteArray input;
    if (data[0] % 3 == 0) {
        arguments = {"--json", "--batch", "-"};
        input = rest;
    } else {
        arguments = rest.split('\0');
    }
    QByteArray out, err;
    QBuffer in(&input), outBuffer(&out), errBuffer(&err);
    in.open(QIODevice::ReadOnly);
    outBuffer.open(QIODevice::WriteOnly);
    errBuffer.open(QIODevice::WriteOnly);
    const int status = numerilo::cli::runCommandLine(arguments, in, outBuffer, errBuffer);
    if (status < 0 || status > 2)
        std::abort();
    if (arguments.contains("--json"))
        requireJsonLines(out);
    return 0;
}

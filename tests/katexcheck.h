#pragma once

// Parses LaTeX with KaTeX under node, as a reader of the program's LaTeX
// would: each \[ ... \] line as display math, every other line as text.
// KaTeX is installed for the tests only, by tools/setup-katex.sh, so a build
// without it still tests all the rest.

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace katex {

// Why the LaTeX cannot be checked here, or nothing.
inline const char *missing()
{
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return "no node on PATH to run KaTeX (Debian package nodejs)";
    if (!QFile::exists(QStringLiteral(NUMERILO_KATEX_DIR "/node_modules/katex/package.json")))
        return "no KaTeX in " NUMERILO_KATEX_DIR "/node_modules: tools/setup-katex.sh installs it "
               "there from tests/katex/package-lock.json (tools/test.sh runs it)";
    return nullptr;
}

// What KaTeX says of each fragment, in order: empty when every line parses.
// One node start serves a batch of fragments.
inline QStringList checks(const QStringList &fragments)
{
    constexpr qsizetype kBatch = 2000;
    QStringList answers;
    for (qsizetype from = 0; from < fragments.size(); from += kBatch) {
        const QStringList batch = fragments.mid(from, kBatch);
        const QStringList failed(batch.size(), QStringLiteral("no answer from KaTeX"));
        QTemporaryDir folder;
        QStringList arguments {QStringLiteral(NUMERILO_KATEX_CHECK)};
        for (qsizetype i = 0; i < batch.size(); ++i) {
            QFile file(folder.filePath(QStringLiteral("fragment%1.tex").arg(i)));
            if (!file.open(QIODevice::WriteOnly))
                return answers + failed;
            file.write(batch[i].toUtf8());
            arguments << file.fileName();
        }
        QProcess node;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NODE_PATH"),
                           QStringLiteral(NUMERILO_KATEX_DIR "/node_modules"));
        node.setProcessEnvironment(environment);
        node.start(QStringLiteral("node"), arguments);
        if (!node.waitForFinished(600000) || node.exitStatus() != QProcess::NormalExit
            || node.exitCode() != 0) {
            qWarning() << node.readAllStandardError();
            return answers + failed;
        }
        QStringList batchAnswers;
        for (const QJsonValue &answer :
             QJsonDocument::fromJson(node.readAllStandardOutput()).array())
            batchAnswers << answer.toString();
        answers += batchAnswers.size() == batch.size() ? batchAnswers : failed;
    }
    return answers;
}

inline QString check(const QString &fragment) { return checks({fragment}).constFirst(); }

} // namespace katex

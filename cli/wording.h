#pragma once

#include <QString>

namespace numerilo::cli {

// numerilo-calc's own words: Russian under a Russian locale, English
// otherwise. The calculations' own messages are what the window shows.
bool inRussian();

// An argument as a message quotes it, its control characters escaped
// ("\n", "\x1b"), so that a message stays one line and shows what was given.
QString quoted(const QString &argument);

QString helpText();
QString versionText();

// A usage fault in one line, ending in where to look: "--help".
QString usageFault(const QString &fault);

QString unknownOption(const QString &option);
QString unknownCalculation(const QString &id);
QString optionAfterId(const QString &option);
QString optionsTogether(const QString &one, const QString &other);
QString optionNeedsFile(const QString &option);
QString nothingToRun();
QString wrongTextCount(const QString &id, qsizetype wanted, const QString &letters, qsizetype given);
QString unknownItem(const QString &text, const QString &letter, const QString &items);
QString cannotRead(const QString &file, const QString &why);
QString notUtf8();
QString exportNeedsThree();
QString unknownFormat(const QString &format);
QString pdfNeedsAFile();
QString notebookNeedsBatch();
QString cannotWrite(const QString &file, const QString &why);
QString lineTooLong(qsizetype longest);

} // namespace numerilo::cli

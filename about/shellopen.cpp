#include "about/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

namespace numerilo {

namespace {

// What the shell answers when nothing handles the item, and a success.
constexpr int kNoAssociation = 31;
constexpr int kOpened = 42;

ShellOpen &replacement()
{
    static ShellOpen instance;
    return instance;
}

} // namespace

int shellOpen(QWidget *owner, const QString &verb, const QString &item, const QString &parameters,
              const QString &directory, int showMode)
{
    if (replacement())
        return replacement()(owner, verb, item, parameters, directory, showMode);
    if (verb != QLatin1String("open"))
        return kNoAssociation;
    // A bare "www." address becomes an http one; a mail link keeps its text,
    // percent-encoded in UTF-8 as the desktop expects.
    return QDesktopServices::openUrl(QUrl::fromUserInput(item)) ? kOpened : kNoAssociation;
}

void setShellOpenReplacement(ShellOpen newReplacement)
{
    replacement() = std::move(newReplacement);
}

} // namespace numerilo

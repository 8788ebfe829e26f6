#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace numerilo {

// The desktop shell's open operation, in our own hands: the same arguments,
// and a result of 32 or less for a failure. Only the About window's links
// pass through here.

// Show modes the links ask for.
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

using ShellOpen
    = std::function<int(QWidget *owner, const QString &verb, const QString &item,
                        const QString &parameters, const QString &directory, int showMode)>;

// Hands `item` to the desktop, which gives a web address to the browser and
// a mail link to the mail program. Only the verb "open" is known.
int shellOpen(QWidget *owner, const QString &verb, const QString &item, const QString &parameters,
              const QString &directory, int showMode);

// While a replacement is set, shellOpen() calls it and leaves the desktop alone.
void setShellOpenReplacement(ShellOpen replacement);

} // namespace numerilo

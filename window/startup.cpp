#include "window/startup.h"

#include <QApplication>
#include <QIcon>

namespace numerilo {

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Numerilo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Numerilo"));
    QApplication::setApplicationVersion(QStringLiteral(NUMERILO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.numerilo.Numerilo"));

    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/numerilo-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/numerilo-32.png"), QSize(32, 32));
    QApplication::setWindowIcon(icon);
}

} // namespace numerilo

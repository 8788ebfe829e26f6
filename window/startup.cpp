#include "window/startup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace numerilo {

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Numerilo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Numerilo"));
    QApplication::setApplicationVersion(QStringLiteral(NUMERILO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.numerilo.Numerilo"));

    // Qt's own texts (context menus, standard buttons) in the user's language.
    auto *qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);

    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/numerilo-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/numerilo-32.png"), QSize(32, 32));
    QApplication::setWindowIcon(icon);
}

} // namespace numerilo

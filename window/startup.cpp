#include "window/startup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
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

    // Set once the event loop runs: the first window is mapped without
    // waiting for eight pictures to be decoded, and takes the icon right
    // after. Every size is drawn on its own, so none has to be scaled.
    QTimer::singleShot(0, qApp, [] {
        QIcon icon;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/icons/numerilo-%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
    });
}

} // namespace numerilo

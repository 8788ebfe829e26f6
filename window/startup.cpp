#include "window/startup.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QTranslator>
#include <QWidget>

#include <iterator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace numerilo {

namespace {

// Every size is drawn on its own, so none has to be scaled.
constexpr int kIconSides[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon, read from its file at the size asked for each time it
// is asked for. Qt's own engine would keep every size decoded for as long as
// the program runs, a third of a megabyte, while the desktop keeps its own
// copy of each window's icon.
class IconFiles : public QIconEngine
{
public:
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = sideFor(size);
        QSize actual(side, side);
        if (side > size.width() || side > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Read as an image: QPixmap would keep what it reads in its cache.
        const QImage drawn(QStringLiteral(":/icons/numerilo-%1.png").arg(sideFor(size)));
        const QSize actual = actualSize(size, mode, state);
        return QPixmap::fromImage(
            drawn.size() == actual
                ? drawn
                : drawn.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kIconSides)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine *clone() const override { return new IconFiles; }

private:
    // The smallest drawn size that covers `size`, else the largest; a larger
    // one is scaled down to fit, as Qt's own engine does.
    static int sideFor(const QSize &size)
    {
        for (int side : kIconSides) {
            if (side * side >= size.width() * size.height())
                return side;
        }
        return *std::prev(std::end(kIconSides));
    }
};

// Ends start-up once the first window has painted its first frame: neither
// the window's mapping nor its first frame waits for the icon's eight
// pictures to be decoded. Then the heap gives back what start-up's decoding
// and font loading freed, which glibc would otherwise keep.
class AfterFirstFrame : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            // Queued: the rest of the frame is painted first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(QIcon(new IconFiles));
#ifdef __GLIBC__
                    malloc_trim(0);
#endif
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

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

    qApp->installEventFilter(new AfterFirstFrame(qApp));
}

} // namespace numerilo

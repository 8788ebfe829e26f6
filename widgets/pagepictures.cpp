#include "widgets/pagepictures.h"

#include "calc/calculation.h"
#include "document/pictures.h"
#include "widgets/palettecolours.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QWindow>

#include <utility>

namespace numerilo {

namespace {

// composedPicture() for the screen, kept for the process: a window made again,
// or a palette switched back to, finds its pictures already drawn.
QPixmap palettePicture(const QString &name, qreal ratio, const QColor &ink, bool darkPage)
{
    const QString key = QStringLiteral("numerilo-picture:%1:%2:%3:%4")
                            .arg(name)
                            .arg(ratio)
                            .arg(ink.rgba(), 8, 16)
                            .arg(darkPage);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QImage picture = composedPicture(name, ratio, ink, darkPage);
        picture.setDevicePixelRatio(ratio);
        pixmap = QPixmap::fromImage(std::move(picture));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// A picture whose ink takes the palette's text colour, over its fixed
// colours, at the resolution of the screen it is on. It is drawn when it
// first comes into view, so that start-up draws only the pictures of the page
// in front, and those as the window paints its first frame, once the window
// is mapped; a palette change while it is out of view waits for the next one.
class PalettePicture : public QLabel
{
public:
    PalettePicture(const QString &picture, QWidget *parent) : QLabel(parent), m_picture(picture)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    QString source() const { return m_picture; }

protected:
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange) {
            m_stale = true;
            if (isVisible())
                render();
        }
    }

    void showEvent(QShowEvent *event) override
    {
        if (window()->windowHandle() && window()->windowHandle()->isExposed())
            renderIfOutdated();
        QLabel::showEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        renderIfOutdated();
        QLabel::paintEvent(event);
    }

private:
    // The screen, and with it the pixel ratio, may differ from the one the
    // picture was made for.
    void renderIfOutdated()
    {
        if (m_stale || pixmap().devicePixelRatio() != ratio())
            render();
    }

    qreal ratio() const { return devicePixelRatioF() > 1.0 ? 2.0 : 1.0; }

    void render()
    {
        const QColor ground = groundBehind(this, QApplication::palette(this));
        setPixmap(palettePicture(m_picture, ratio(),
                                 legible(palette().color(QPalette::WindowText), ground),
                                 isDark(ground)));
        m_stale = false;
    }

    QString m_picture;
    bool m_stale = true;
};

} // namespace

QLabel *addPicture(QWidget *page, const char *name, const QString &picture, const QRect &geometry,
                   const QString &accessibleName, PictureFit fit)
{
    auto *label = new PalettePicture(picture, page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setScaledContents(fit == PictureFit::Stretched);
    label->setAccessibleName(accessibleName);
    return label;
}

QLabel *addPicture(QWidget *page, const char *name, const FormulaPicture &picture,
                   const QRect &geometry)
{
    return addPicture(page, name, QStringLiteral(":/formulas/") + QString::fromLatin1(picture.name),
                      geometry, QString::fromUtf8(picture.spoken));
}

} // namespace numerilo

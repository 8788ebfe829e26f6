#include "widgets/pagepictures.h"

#include "calc/calculation.h"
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

QImage dimmed(const QImage &fill)
{
    QImage image = fill.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgba(qRed(line[x]) * 2 / 5, qGreen(line[x]) * 2 / 5, qBlue(line[x]) * 2 / 5,
                            qAlpha(line[x]));
    }
    return image;
}

// A picture's ink in `ink` over its fixed colours, at `ratio` 1 or 2, its
// fill darkened for a dark page.
QImage composedPicture(const QString &name, qreal ratio, const QColor &ink, bool darkPage)
{
    const QString suffix = ratio > 1.0 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
    // Composed pixel for pixel; Qt would take an @2x file for half its size.
    // The ink comes as its coverage, in grey levels.
    QImage coverage(name + suffix);
    // Most pictures have no fill; asked for a missing file, the reader would
    // try it with every image ending it knows.
    const QString fillName = name + QStringLiteral("-fill") + suffix;
    QImage fill;
    if (QFile::exists(fillName))
        fill.load(fillName);
    coverage.setDevicePixelRatio(1.0);
    fill.setDevicePixelRatio(1.0);
    QImage picture(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (!fill.isNull()) {
        // On a dark page the grey fill is darkened, or ink drawn light
        // over it would not show.
        if (darkPage)
            fill = dimmed(fill);
        painter.drawImage(0, 0, fill);
    }
    QImage tinted(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(ink);
    tinted.setAlphaChannel(coverage);
    painter.drawImage(0, 0, tinted);
    return picture;
}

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

QImage formulaPicture(const FormulaPicture &picture, qreal ratio, const QColor &ink)
{
    QImage image = composedPicture(QStringLiteral(":/formulas/") + QString::fromLatin1(picture.name),
                                   ratio > 1.0 ? 2.0 : 1.0, ink, false);
    image.setDevicePixelRatio(ratio > 1.0 ? 2.0 : 1.0);
    return image;
}

} // namespace numerilo

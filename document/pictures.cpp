#include "document/pictures.h"

#include "calc/calculation.h"

#include <QCache>
#include <QFile>
#include <QPainter>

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

} // namespace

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

QImage formulaPicture(const FormulaPicture &picture, qreal ratio, const QColor &ink)
{
    // A notebook shows the same few pictures in every exercise.
    static QCache<QString, QImage> drawn(64);
    const qreal scale = ratio > 1.0 ? 2.0 : 1.0;
    const QString key = QStringLiteral("%1:%2:%3")
                            .arg(QLatin1String(picture.name))
                            .arg(scale)
                            .arg(ink.rgba(), 8, 16);
    if (const QImage *known = drawn.object(key))
        return *known;
    QImage image = composedPicture(QStringLiteral(":/formulas/") + QString::fromLatin1(picture.name),
                                   scale, ink, false);
    image.setDevicePixelRatio(scale);
    drawn.insert(key, new QImage(image));
    return image;
}

} // namespace numerilo

// Draws the program's artwork. Run through res/generate.sh; the pictures it
// writes are committed, so the build never depends on how this machine draws.

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// A light-grey pocket calculator leaning to the right, with a grey-green
// display and keypad, on a transparent background. Drawn in a 32-unit square.
void drawCalculator(QPainter &painter)
{
    painter.translate(16, 16);
    painter.rotate(-18);
    painter.translate(-16, -16);

    const QColor body(0xd4, 0xd4, 0xd4);
    const QColor outline(0x6e, 0x6e, 0x6e);
    const QColor greyGreen(0x8f, 0xa8, 0x8f);
    const QColor keyOutline(0x5a, 0x6e, 0x5a);

    QPainterPath case_;
    case_.addRoundedRect(QRectF(8, 2.5, 16, 27), 2.5, 2.5);
    painter.setPen(QPen(outline, 1.0));
    painter.setBrush(body);
    painter.drawPath(case_);

    painter.setPen(QPen(keyOutline, 0.8));
    painter.setBrush(greyGreen.lighter(115));
    painter.drawRect(QRectF(10.5, 5, 11, 5.5));

    painter.setBrush(greyGreen);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.drawRect(QRectF(10.5 + column * 4, 13 + row * 4, 2.8, 2.6));
    }
}

QImage calculatorIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    drawCalculator(painter);
    return image;
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: numerilo_artgen RES_DIR\n");
        return 2;
    }
    const QDir res(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (int size : {16, 32})
        ok &= save(calculatorIcon(size),
                   res.filePath(QStringLiteral("icons/numerilo-%1.png").arg(size)));
    return ok ? 0 : 1;
}

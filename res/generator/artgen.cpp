// Draws the program's artwork. Run through res/generate.sh; the pictures it
// writes are committed, so the build never depends on how this machine draws.

#include "typesetter.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <exception>

namespace {

// A light-grey pocket calculator leaning to the right, with a grey-green
// display and keypad, on a transparent background, drawn in a 32-unit square.
// The small icon gets fewer, larger keys so that they stay apart.
void drawCalculator(QPainter &painter, int keyColumns, int keyRows)
{
    painter.translate(16, 16);
    painter.rotate(-18);
    painter.translate(-16, -16);

    const QColor body(0xd4, 0xd4, 0xd4);
    const QColor outline(0x6e, 0x6e, 0x6e);
    const QColor greyGreen(0x8f, 0xa8, 0x8f);
    const QColor keyOutline(0x5a, 0x6e, 0x5a);

    QPen edge(outline, 1.0);
    edge.setCosmetic(true); // one device pixel at either size
    painter.setPen(edge);
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(8, 2.5, 16, 27), 2.5, 2.5);

    QPen keyEdge(keyOutline, 0.8);
    if (keyColumns < 3)
        keyEdge = Qt::NoPen; // at 16 pixels an outline would swallow the key
    painter.setPen(keyEdge);
    painter.setBrush(greyGreen.lighter(115));
    painter.drawRect(QRectF(10.5, 5, 11, 5.5));

    const QRectF keypad(10.5, 13, 11, 14);
    const qreal pitchX = keypad.width() / keyColumns;
    const qreal pitchY = keypad.height() / keyRows;
    painter.setBrush(keyColumns < 3 ? keyOutline : greyGreen);
    for (int row = 0; row < keyRows; ++row) {
        for (int column = 0; column < keyColumns; ++column) {
            painter.drawRect(QRectF(keypad.left() + column * pitchX, keypad.top() + row * pitchY,
                                    pitchX * 0.7, pitchY * 0.65));
        }
    }
}

QImage calculatorIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    if (size < 32)
        drawCalculator(painter, 2, 3);
    else
        drawCalculator(painter, 3, 4);
    return image;
}

struct FormulaPicture
{
    const char *name;
    QSize size;
    const char *markup;
};

// The sizes are the ones the pages lay out for.
const FormulaPicture formulaPictures[] = {
    {"quadratic-equation", {115, 24}, R"(a x^2 + b x + c = 0)"},
    {"quadratic-discriminant", {93, 24}, R"(D = b^2 - 4ac)"},
    {"quadratic-root1", {105, 45}, R"(x_1 = \frac{-b + \sqrt{D}}{2a})"},
    {"quadratic-root2", {108, 47}, R"(x_2 = \frac{-b - \sqrt{D}}{2a})"},
};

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
    try {
        for (const FormulaPicture &picture : formulaPictures)
            ok &= save(typesetFormula(QString::fromUtf8(picture.markup), picture.size),
                       res.filePath(QStringLiteral("formulas/%1.png").arg(picture.name)));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return ok ? 0 : 1;
}

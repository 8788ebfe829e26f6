// Draws the program's artwork. Run through res/generate.sh; the pictures it
// writes are committed, so the build never depends on how this machine draws.

#include "aboutpicture.h"
#include "icon.h"
#include "typesetter.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>
#include <exception>

namespace {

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

// Baseline (not progressive), 24-bit colour: what the About window decodes.
bool saveJpeg(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false);
    if (writer.write(image.convertToFormat(QImage::Format_RGB888)))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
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
    for (int size : numerilo::calculatorIconSizes())
        ok &= save(numerilo::calculatorIcon(size),
                   res.filePath(QStringLiteral("icons/numerilo-%1.png").arg(size)));
    ok &= saveJpeg(numerilo::aboutPicture(), res.filePath(QStringLiteral("about/about.jpg")));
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

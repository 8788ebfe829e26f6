// Draws the program's artwork. Run through res/generate.sh; the pictures it
// writes are committed, so the build never depends on how this machine draws.

#include "aboutpicture.h"
#include "figures.h"
#include "icon.h"
#include "typesetter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>
#include <exception>

namespace {

// One formula picture: the file stem under formulas/, the canvas it is set on, and its markup.
struct FormulaPicture
{
    const char *name;
    QSize size;
    const char *markup;
    // Declared after size, so it can default to it. Entries with three values show the whole
    // canvas.
    QSize shown = size; // where a page shows less, the part it shows
};

// The sizes are the ones the pages lay out for.
const FormulaPicture formulaPictures[] = {
    {"quadratic-equation", {115, 24}, R"(a x^2 + b x + c = 0)"},
    {"quadratic-discriminant", {93, 24}, R"(D = b^2 - 4ac)"},
    {"quadratic-root1", {105, 45}, R"(x_1 = \frac{-b + \sqrt{D}}{2a})"},
    {"quadratic-root2", {108, 47}, R"(x_2 = \frac{-b - \sqrt{D}}{2a})"},
    {"triangle-right-area", {70, 43}, R"(S = \frac{ab}{2})", {70, 41}},
    {"triangle-right-hypotenuse", {99, 36}, R"(c^2 = a^2 + b^2)"},
    {"triangle-equilateral-area", {79, 47}, R"(S = \frac{a^2 \sqrt{3}}{4})"},
    {"triangle-equilateral-height", {71, 50}, R"(h = \frac{a \sqrt{3}}{2})"},
    {"trapezoid-area", {90, 45}, R"(S = \frac{a + b}{2} \cdot h)"},
    {"triangle-area-height", {66, 44}, R"(S_1 = \frac{ah}{2})"},
    {"triangle-area-angle", {121, 44}, R"(S_2 = \frac{1}{2} ab \sin(C))"},
    {"triangle-area-heron", {202, 32}, R"(S_3 = \sqrt{p(p - a)(p - b)(p - c)})"},
    {"triangle-half-perimeter", {108, 41}, R"(p = \frac{a + b + c}{2})"},
    {"triangle-area-circumcircle", {70, 47}, R"(S = \frac{abc}{4R})", {70, 41}},
    {"triangle-area-incircle", {58, 27}, R"(S = pr)"},
    {"circle-area", {61, 29}, R"(S = \pi R^2)"},
    {"circle-length", {68, 29}, R"(L = 2 \pi R)"},
    {"circle-ring-area", {105, 31}, R"(S = \pi(R^2 - r^2))"},
    {"cone-volume", {66, 43}, R"(V = \frac{Sh}{3})"},
    {"cone-right-volume", {76, 45}, R"(V = \frac{\pi r^2 h}{3})"},
    {"cone-right-lateral-area", {114, 31}, R"(S = \pi r \sqrt{r^2 + h^2})"},
    {"cone-truncated-volume", {154, 52}, R"(V = \frac{\pi(r^2 + rR + R^2)h}{3})"},
    {"cone-truncated-lateral-area", {98, 27}, R"(S = \pi a(R + r))"},
};

struct FigurePicture
{
    const char *name;
    QSize size;
    numerilo::FigureDrawing drawing;
};

// Each drawing is handed with its size to drawFigure, which returns an ink layer and possibly a
// fill layer.
const FigurePicture figurePictures[] = {
    {"triangle-equilateral", {154, 139}, numerilo::equilateralTriangle},
    {"trapezoid", {144, 106}, numerilo::trapezoid},
    {"trapezoid-right", {155, 123}, numerilo::rightTrapezoid},
    {"triangle-height-angle", {153, 128}, numerilo::triangleWithHeight},
    {"triangle-circumcircle", {153, 128}, numerilo::triangleInCircle},
    {"triangle-incircle", {153, 128}, numerilo::circleInTriangle},
};

// Every picture is written once per scale: plain at 1, @2x at 2.
constexpr int scales[] = {1, 2};

// NAME.png at scale 1, NAME@2x.png at scale 2.
QString scaledName(const QString &base, int scale)
{
    return scale == 1 ? base + QStringLiteral(".png")
                      : QStringLiteral("%1@%2x.png").arg(base).arg(scale);
}

bool save(const QImage &image, const QString &path)
{
    // Missing folders are created first. If that fails, the failure shows up as a failed save
    // below.
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path, "PNG"))
        return true;
    // The error is reported but the run goes on, so one bad file does not stop the other pictures.
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Ink is drawn in one colour, the palette's, when shown: only its coverage
// is kept, as 8-bit grey, which decodes in a fraction of the time RGBA takes.
bool saveInk(const QImage &ink, const QString &path)
{
    // Alpha8 keeps only the alpha channel. reinterpretAsFormat relabels the same bytes as grey
    // without converting them, so 255 stands for full ink coverage.
    QImage coverage = ink.convertToFormat(QImage::Format_Alpha8);
    coverage.reinterpretAsFormat(QImage::Format_Grayscale8);
    return save(coverage, path);
}

// Baseline (not progressive), 24-bit colour: what the About window decodes.
bool saveJpeg(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false);
    // RGB888 drops any alpha and gives the 24-bit pixels the comment above asks for.
    if (writer.write(image.convertToFormat(QImage::Format_RGB888)))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // QGuiApplication is needed for fonts and painting. Made before the check, it removes the Qt
    // options it recognises from argv and argc, so those never count as the folder argument.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: numerilo_artgen RES_DIR\n");
        return 2;
    }
    const QDir res(QString::fromLocal8Bit(argv[1]));
    // ok is combined with &=, so every picture is still tried and the exit status is 1 if any of
    // them failed.
    bool ok = true;
    for (int size : numerilo::calculatorIconSizes())
        ok &= save(numerilo::calculatorIcon(size),
                   res.filePath(QStringLiteral("icons/numerilo-%1.png").arg(size)));
    ok &= saveJpeg(numerilo::aboutPicture(), res.filePath(QStringLiteral("about/about.jpg")));
    // Bad markup or a missing font stops the whole run at once with status 1. Files already
    // written stay on disk.
    try {
        for (const FormulaPicture &picture : formulaPictures) {
            const QString base = res.filePath(QStringLiteral("formulas/%1").arg(picture.name));
            for (int scale : scales)
                ok &= saveInk(numerilo::typesetFormula(QString::fromUtf8(picture.markup),
                                                       picture.size, picture.shown, scale),
                              scaledName(base, scale));
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    for (const FigurePicture &picture : figurePictures) {
        const QString base = res.filePath(QStringLiteral("figures/%1").arg(picture.name));
        for (int scale : scales) {
            const numerilo::FigureLayers layers
                = numerilo::drawFigure(picture.drawing, picture.size, scale);
            ok &= saveInk(layers.ink, scaledName(base, scale));
            // Only drawings that return a non-null fill layer get a NAME-fill file.
            if (!layers.fill.isNull())
                ok &= save(layers.fill, scaledName(base + QStringLiteral("-fill"), scale));
        }
    }
    return ok ? 0 : 1;
}

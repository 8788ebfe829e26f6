// Draws the program's artwork. Run through res/generate.sh; the pictures it
// writes are committed, so the build never depends on how this machine draws.

#include "aboutpicture.h"
#include "figures.h"
#include "icon.h"
#include "formulapictures.h"

#include "calc/catalogue.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>
#include <exception>

namespace {

// One figure to write: its file base name under figures/, its size in unscaled pixels, and the
// function that draws it; drawFigure multiplies the size by each scale.
struct FigurePicture
{
    const char *name;
    QSize size;
    numerilo::FigureDrawing drawing;
};

// Each entry is written once per scale as an ink picture, plus a -fill picture only when its
// drawing paints on the fill layer; triangle-circumcircle's drawing never does, so it gets no
// -fill file.
const FigurePicture figurePictures[] = {
    {"triangle-equilateral", {154, 139}, numerilo::equilateralTriangle},
    {"trapezoid", {144, 106}, numerilo::trapezoid},
    {"trapezoid-right", {155, 123}, numerilo::rightTrapezoid},
    {"triangle-height-angle", {153, 128}, numerilo::triangleWithHeight},
    {"triangle-circumcircle", {153, 128}, numerilo::triangleInCircle},
    {"triangle-incircle", {153, 128}, numerilo::circleInTriangle},
};

constexpr int scales[] = {1, 2};

// Every formula picture the calculations declare, with the markup it is set
// from: its own, or its formula's.
QList<std::pair<const numerilo::FormulaPicture *, QString>> formulaPictures()
{
    QList<std::pair<const numerilo::FormulaPicture *, QString>> pictures;
    for (const numerilo::FormulaPicture *picture : numerilo::catalogue::formulaPictures()) {
        // A picture's own markup wins; without one, the latex of the first formula that lists the
        // picture is taken, in the order pages, calculations, formulas. Later matches change
        // nothing because markup is no longer null. If no formula lists it, markup stays null.
        const char *markup = picture->markup;
        for (const numerilo::PageDeclaration *page : numerilo::catalogue::pages()) {
            for (const numerilo::Calculation *calculation : page->calculations) {
                for (const numerilo::CalculationFormula &formula : calculation->formulas) {
                    if (!markup && formula.pictures.contains(picture))
                        markup = formula.latex;
                }
            }
        }
        pictures.append({picture, QString::fromUtf8(markup)});
    }
    return pictures;
}

// The list res/CMakeLists.txt embeds, so that it names every picture drawn.
bool saveFormulaList(const QList<std::pair<const numerilo::FormulaPicture *, QString>> &pictures,
                     const QString &path)
{
    // The CMake list names the pictures in the catalogue's order, one per line, inside set().
    QByteArray list = "# The formula pictures the calculations declare, as artwork/generate.sh\n"
                      "# writes them: NAME.png and NAME@2x.png each.\n"
                      "set(numerilo_formula_pictures\n";
    for (const auto &picture : pictures)
        list += QByteArray("  ") + picture.first->name + '\n';
    list += ")\n";
    QSaveFile file(path);
    // QSaveFile replaces the old list only on commit, so a failed run leaves the previous list
    // whole. Comparing the count written with the size catches a short write.
    if (file.open(QIODevice::WriteOnly) && file.write(list) == list.size() && file.commit())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// NAME.png at scale 1, NAME@2x.png at scale 2.
QString scaledName(const QString &base, int scale)
{
    return scale == 1 ? base + QStringLiteral(".png")
                      : QStringLiteral("%1@%2x.png").arg(base).arg(scale);
}

bool save(const QImage &image, const QString &path)
{
    // Missing parent directories are created first; if that fails, the failed image.save reports
    // it.
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Ink is drawn in one colour, the palette's, when shown: only its coverage
// is kept, as 8-bit grey, which decodes in a fraction of the time RGBA takes.
bool saveInk(const QImage &ink, const QString &path)
{
    // Alpha8 keeps only each pixel's coverage. Grayscale8 is also one byte per pixel, so
    // reinterpreting relabels the same bytes without converting them: full ink becomes 255 grey
    // and no ink becomes 0.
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
    // Progressive scan is turned off so the file is written as baseline.
    writer.setProgressiveScanWrite(false);
    // RGB888 drops the alpha channel, giving plain 24-bit colour.
    if (writer.write(image.convertToFormat(QImage::Format_RGB888)))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object exists before anything is painted, because painting into QImage and
    // laying out text need it.
    QGuiApplication app(argc, argv);
    // Exactly one argument, the resource directory, is taken; anything else exits with status 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: numerilo_artgen RES_DIR\n");
        return 2;
    }
    const QDir res(QString::fromLocal8Bit(argv[1]));
    // Each write is folded in with &=, so one failure does not stop the others; the final status
    // is 1 if any write failed.
    bool ok = true;
    for (int size : numerilo::calculatorIconSizes())
        ok &= save(numerilo::calculatorIcon(size),
                   res.filePath(QStringLiteral("icons/numerilo-%1.png").arg(size)));
    ok &= saveJpeg(numerilo::aboutPicture(), res.filePath(QStringLiteral("about/about.jpg")));
    // An exception from collecting or typesetting the formulas ends the run with status 1 at once:
    // the icons and About picture are already written, but the figures are not.
    try {
        const auto pictures = formulaPictures();
        // The formulas directory is made here because saveFormulaList, unlike save, creates no
        // directories.
        QDir().mkpath(res.filePath(QStringLiteral("formulas")));
        ok &= saveFormulaList(pictures, res.filePath(QStringLiteral("formulas/pictures.cmake")));
        for (const auto &[picture, markup] : pictures) {
            const QString base = res.filePath(QStringLiteral("formulas/%1").arg(picture->name));
            for (int scale : scales)
                ok &= saveInk(numerilo::typesetFormula(markup, picture->canvas, picture->shown, scale),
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
            // drawFigure leaves fill null when nothing was painted on it.
            if (!layers.fill.isNull())
                ok &= save(layers.fill, scaledName(base + QStringLiteral("-fill"), scale));
        }
    }
    return ok ? 0 : 1;
}

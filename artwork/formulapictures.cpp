/*
 * Sets a formula with the typesetter, trying pixel sizes from 17 down to 8 until its ink fits the
 * shown area less a 1-pixel margin. It then sets the formula again at that size times the scale
 * and paints it centred in black on a transparent canvas. Only the scale-1 check picks the size,
 * so both scales share it. Markup that fits at no size ends in a thrown std::runtime_error.
 */
#include "formulapictures.h"

#include "typeset/typesetter.h"

#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace numerilo {
namespace {

using typeset::Box;

// Any larger and one-line formulas loom over the page text; it also keeps
// the formulas of one page at one size.
constexpr int largestPixelSize = 17;
constexpr int smallestPixelSize = 8;
constexpr int margin = 1;

[[noreturn]] void fail(const QString &message) { throw std::runtime_error(message.toStdString()); }

bool fits(const Box &box, QSize room)
{
    return box.ink.width() <= room.width() && box.ink.height() <= room.height();
}

QImage render(const Box &box, QSize canvas, QSize shown)
{
    // Centres the ink in the shown area and rounds to whole pixels; for example, a shown width of
    // 100 and ink 40 wide starting at x 2 give an origin x of 28.
    const QPointF origin(std::round((shown.width() - box.ink.width()) / 2 - box.ink.left()),
                         std::round((shown.height() - box.ink.height()) / 2 - box.ink.top()));
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    typeset::paint(painter, box, origin, Qt::black);
    painter.end();
    // Black premultiplied by coverage is black with that alpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QSize roomIn(QSize shown, int scale)
{
    const int edge = margin * scale;
    return (shown * scale).shrunkBy(QMargins(edge, edge, edge, edge));
}

} // namespace

QImage typesetFormula(const QString &markup, QSize canvas, QSize shown, int scale)
{
    for (int pixelSize = largestPixelSize; pixelSize >= smallestPixelSize; --pixelSize) {
        if (!fits(typeset::setFormula(markup, pixelSize), roomIn(shown, 1)))
            continue;
        const Box box = typeset::setFormula(markup, pixelSize * scale);
        // A scaled setting that overflows ends the search instead of trying a smaller size, which
        // would give the two scales different sizes.
        if (!fits(box, roomIn(shown, scale)))
            break;
        return render(box, canvas * scale, shown * scale);
    }
    fail(QStringLiteral("'%1' does not fit %2x%3 pixels at scale %4")
             .arg(markup)
             .arg(shown.width())
             .arg(shown.height())
             .arg(scale));
}

} // namespace numerilo

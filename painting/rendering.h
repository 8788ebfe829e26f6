#pragma once

#include "figures/drawing.h"

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace numerilo::figure {

// The ink draws lines and text, the accent what the page computes, the
// ground lies under the figure (a light mix of it and the accent fills
// shapes).
struct Colours
{
    QColor ink;
    QColor accent;
    QColor ground;
};

// The drawing fitted into `box` and centred, as vector output on any paint
// device: lines, curves and text, never a bitmap, so that a PDF or a print
// keeps them sharp. Text takes the painter's font.
void paint(QPainter &painter, const Drawing &drawing, const QRectF &box, const Colours &colours);

// The same as a standalone SVG document of the given size, written by hand
// with numbers in the C locale; text in a sans-serif face sized to the
// document.
QByteArray svg(const Drawing &drawing, const QSizeF &size, const Colours &colours);

} // namespace numerilo::figure

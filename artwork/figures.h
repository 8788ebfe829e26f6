// The figures of the geometry pages. Each is drawn in two layers: black ink
// (outlines, marks), which the program tints with the palette's text colour,
// and the fixed colours beneath it (the grey fills, the coloured angle marks).
// The letters are not drawn: the pages lay labels over the figures.

#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

namespace numerilo {

struct FigureLayers
{
    QImage ink; // black, the coverage in alpha
    QImage fill; // null when the figure has no fixed colours
};

// Paints in pixel coordinates of the figure at scale 1: a 1-unit line along
// y = 3 covers exactly pixel row 3.
using FigureDrawing = void (*)(QPainter &ink, QPainter &fill);

// Both layers on a transparent ground, size * scale pixels, drawn at that
// resolution.
FigureLayers drawFigure(FigureDrawing drawing, QSize size, int scale);

// 154x139: the triangle with its height.
void equilateralTriangle(QPainter &ink, QPainter &fill);
// 144x106: the trapezoid with its dashed height.
void trapezoid(QPainter &ink, QPainter &fill);
// 155x123: the right trapezoid lying on its side.
void rightTrapezoid(QPainter &ink, QPainter &fill);
// 153x128: a triangle with its height and the angle C marked.
void triangleWithHeight(QPainter &ink, QPainter &fill);
// 153x128: a triangle in its circumscribed circle.
void triangleInCircle(QPainter &ink, QPainter &fill);
// 153x128: a triangle around its inscribed circle.
void circleInTriangle(QPainter &ink, QPainter &fill);

} // namespace numerilo

#pragma once

#include <QImage>

namespace numerilo {

// The About window's picture, 235 x 227: a sepia pen drawing on aged paper of
// a standing figure with arms and legs in two overlaid positions, inscribed in
// a circle and a square, a large triangle over it from the top of the circle
// to the bottom side of the square, and lines of handwriting along the top.
// The same every time: the noise comes from a fixed-seed generator.
QImage aboutPicture();

} // namespace numerilo

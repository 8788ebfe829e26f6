// Sets school formulas as pictures, from a small TeX-like markup:
//
//   x_1 = \frac{-b + \sqrt{D}}{2a}
//
// Letters are italic, digits and signs upright, "-" is the minus sign. The
// other signs are + = ( ), \cdot and \pi; \sin is an upright function name.
// x^2 and a_1 take one character or a {group}; \frac{num}{den} is built up,
// \sqrt{...} gets a drawn radical sign as tall as what it covers. Spaces in
// the markup do not matter: + - and = are spaced by where they stand, as in
// TeX, so the minus in "-b" stays tight.

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace numerilo {

// Black ink with the coverage in alpha, on a transparent ground, so that the
// program can tint it. The type size is the largest (up to a one-line text
// size) at which the formula fits the top-left `shown` part of the canvas at
// scale 1, the part the page shows; the formula is centred there. At scale 2
// the same formula is set afresh at twice that size on a canvas twice as
// large. Throws std::runtime_error on bad markup, or when the Liberation Serif
// font is missing, so that a picture never depends on a substitute.
QImage typesetFormula(const QString &markup, QSize canvas, QSize shown, int scale);

} // namespace numerilo

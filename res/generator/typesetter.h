// Sets school formulas as pictures, from a small TeX-like markup:
//
//   x_1 = \frac{-b + \sqrt{D}}{2a}
//
// Letters are italic, digits and signs upright, "-" is the minus sign. The
// other signs are + = ( ), \cdot and \pi. x^2 and a_1 take one character or
// a {group}; \frac{num}{den} is built up, \sqrt{...} gets a drawn radical
// sign. Spaces in the markup do not matter: + - and = are spaced by where
// they stand, as in TeX, so the minus in "-b" stays tight.

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Black on white, as large as fits the canvas (up to a one-line text size),
// centred. Throws std::runtime_error on bad markup, or when the Liberation
// Serif font is missing, so that a picture never depends on a substitute.
QImage typesetFormula(const QString &markup, QSize canvas);

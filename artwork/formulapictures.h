// The formula pictures: each formula set by the typesetter at the largest
// size that fits the part of its canvas the page shows.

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

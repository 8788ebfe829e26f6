#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace numerilo {

struct FormulaPicture;

// A picture of the resources, `name` without its ending
// (":/figures/trapezoid"): its ink (NAME.png, NAME@2x.png, the ink's coverage
// in grey levels) in `ink` over its fixed colours (NAME-fill.png) where it
// has any, at a pixel ratio of 1 or 2, its fill darkened for a dark page.
QImage composedPicture(const QString &name, qreal ratio, const QColor &ink, bool darkPage);

// A formula's picture for a document, its ink in `ink` at a pixel ratio of 1
// or 2 on a transparent ground; drawn once for each ink and ratio.
QImage formulaPicture(const FormulaPicture &picture, qreal ratio, const QColor &ink);

} // namespace numerilo

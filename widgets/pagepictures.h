#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace numerilo {

struct FormulaPicture;

// How a picture fills its control: at its own size from the top left (the
// control cuts off what lies beyond it), or stretched to the control's size.
enum class PictureFit { Natural, Stretched };

// A formula or figure picture from the resources, `picture` naming it without
// its ending (":/figures/trapezoid"). Its ink (NAME.png, NAME@2x.png, the
// ink's coverage in grey levels) is drawn in the palette's text colour, over
// its fixed colours (NAME-fill.png) where it has any; the 2x files serve
// screens of a device pixel ratio above 1.
QLabel *addPicture(QWidget *page, const char *name, const QString &picture, const QRect &geometry,
                   const QString &accessibleName, PictureFit fit = PictureFit::Natural);
// A formula's picture, named as it declares.
QLabel *addPicture(QWidget *page, const char *name, const FormulaPicture &picture,
                   const QRect &geometry);


} // namespace numerilo

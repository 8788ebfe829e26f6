#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace numerilo {

// The controls every page is made of, placed at absolute positions on their
// page and named as the page's handlers and the entry filter know them. Each
// control a person reads or types into carries a Russian accessible name.

// The windows' font: "MS Sans Serif" asked for by name; where it is missing,
// sans-serif faces of like width that carry Cyrillic.
QFont windowFont(int pixelSize = 11);

// The colours a page gives its captions. Under a light palette they are these
// exact colours; under a dark one, a variant of the same hue that reads on the
// page, following the palette live.
enum class LabelColour { WindowText, Black, Red, Blue, Green };

// A caption that sizes itself to its text.
QLabel *addLabel(QWidget *page, const char *name, const QString &caption, QPoint at,
                 LabelColour colour = LabelColour::WindowText);
// A label a result is written into: selectable by mouse and keyboard, so its
// text can be copied. A screen reader speaks it as "<role>: <result>".
QLabel *addResultLabel(QWidget *page, const char *name, QPoint at, const QString &role,
                       const QString &caption = QString());
// Sets a label's caption and fits the label to it; a result label announces
// its new text to a screen reader.
void setCaption(QLabel *label, const QString &caption);
// Colours a caption, or the items of a list.
void setLabelColour(QWidget *widget, LabelColour colour);
// Draws a window's ground in the button-face colour rather than the style's
// window colour, following the desktop's palette when it changes.
void paintInButtonFace(QWidget *window);

QLineEdit *addEditBox(QWidget *page, const char *name, const QRect &geometry,
                      const QString &accessibleName);
// A box a result is written into, spoken as "<role>: <result>".
QLineEdit *addResultBox(QWidget *page, const char *name, const QRect &geometry,
                        const QString &role);
// A result box painted in one of the system's colours instead of the window
// colour of an input box.
void setBoxColour(QLineEdit *box, QPalette::ColorRole role);

// The pages' compute buttons take no keyboard focus, so the caret stays in the
// box being typed into. The window binds each to its action. The accessible
// name says what the button computes; the caption is often a bare letter.
QPushButton *addButton(QWidget *page, const char *name, const QString &caption,
                       const QRect &geometry, const QString &accessibleName);

// An arming check box: so narrow that only the box shows, not its caption.
// It stays reachable by Tab and Space.
QCheckBox *addCheckBox(QWidget *page, const char *name, const QRect &geometry,
                       const QString &accessibleName);

// How a picture fills its control: at its own size from the top left (the
// control cuts off what lies beyond it), or stretched to the control's size.
enum class PictureFit { Natural, Stretched };

// A formula or figure picture from the resources, `picture` naming it without
// its ending (":/figures/trapezoid"). Its ink (NAME.png, NAME@2x.png) is drawn
// in the palette's text colour, over its fixed colours (NAME-fill.png) where
// it has any; the 2x files serve screens of a device pixel ratio above 1.
QLabel *addPicture(QWidget *page, const char *name, const QString &picture, const QRect &geometry,
                   const QString &accessibleName, PictureFit fit = PictureFit::Natural);

// A page's pictures as a printed page shows them: black ink over their fixed
// colours on white, drawn at twice their size on screen (device pixel ratio 2).
QList<QImage> picturesForPrint(const QWidget *page);

// A sunken vertical line from top to bottom of a geometry page at `x`,
// dividing its groups.
QFrame *addBevelLine(QWidget *page, const char *name, int x);

// Keyboard focus moves through `widgets` in the order given.
void setTabOrderChain(const QList<QWidget *> &widgets);

// Enter (or Return) in any of `boxes` clicks `buttons` in their order, each
// one that is enabled, and stops at the first calculation that reports an
// error.
void computeOnEnter(const QList<QLineEdit *> &boxes, const QList<QAbstractButton *> &buttons);

} // namespace numerilo

#pragma once

#include "widgets/palettecolours.h"

#include <QFont>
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

// A caption that sizes itself to its text.
QLabel *addLabel(QWidget *page, const char *name, const QString &caption, QPoint at,
                 LabelColour colour = LabelColour::WindowText);
// A label a result is written into: selectable by mouse and keyboard, so its
// text can be copied, from when its page first comes into view. A screen
// reader speaks it as "<role>: <result>" once its calculation gives it its
// role.
QLabel *addResultLabel(QWidget *page, const char *name, QPoint at,
                       const QString &caption = QString());
// Sets a label's caption and fits the label to it, on a page out of view when
// the page comes into view; a result label announces its new text to a
// screen reader.
void setCaption(QLabel *label, const QString &caption);

QLineEdit *addEditBox(QWidget *page, const char *name, const QRect &geometry,
                      const QString &accessibleName);
// A box a result is written into, spoken as "<role>: <result>" once its
// calculation gives it its role.
QLineEdit *addResultBox(QWidget *page, const char *name, const QRect &geometry);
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

// A sunken vertical line from top to bottom of a geometry page at `x`,
// dividing its groups.
QFrame *addBevelLine(QWidget *page, const char *name, int x);

// Keyboard focus moves through `widgets` in the order given.
void setTabOrderChain(const QList<QWidget *> &widgets);

// The arming convention: the page's buttons enabled, its labels red, its boxes
// enabled when armed; disabled, black, disabled when not. In that order.
void applyArming(bool armed, const QList<QWidget *> &buttons, const QList<QLabel *> &labels,
                 const QList<QWidget *> &boxes);

} // namespace numerilo

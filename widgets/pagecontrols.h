#pragma once

#include <QList>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace numerilo {

// The controls every page is made of, placed at absolute positions on their
// page and named as the page's handlers and the entry filter know them.

enum class LabelColour { WindowText, Blue };

// A label that sizes itself to its caption, like every label of the pages.
QLabel *addLabel(QWidget *page, const char *name, const QString &caption, QPoint at,
                 LabelColour colour = LabelColour::WindowText);
// Sets a label's caption and fits the label to it.
void setCaption(QLabel *label, const QString &caption);

QLineEdit *addEditBox(QWidget *page, const char *name, const QRect &geometry);
// A result box painted in one of the system's colours instead of the window
// colour of an input box.
void setBoxColour(QLineEdit *box, QPalette::ColorRole role);

// The pages' compute buttons take no keyboard focus, so the caret stays in the
// box being typed into. The window binds each to its action.
QPushButton *addButton(QWidget *page, const char *name, const QString &caption,
                       const QRect &geometry);

// An arming check box: so narrow that only the box shows, not its caption.
QCheckBox *addCheckBox(QWidget *page, const char *name, const QRect &geometry);

// A formula or figure picture at its natural size, its white ground left
// out so that the page shows through.
QLabel *addPicture(QWidget *page, const char *name, const QString &resource, QPoint at);

// Keyboard focus moves through `widgets` in the order given.
void setTabOrderChain(const QList<QWidget *> &widgets);

} // namespace numerilo

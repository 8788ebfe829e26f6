#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace numerilo {

// The colours a page gives its captions. Under a light palette they are these
// exact colours; under a dark one, a variant of the same hue that reads on the
// page, following the palette live.
enum class LabelColour { WindowText, Black, Red, Blue, Green };

// Colours a caption, or the items of a list.
void setLabelColour(QWidget *widget, LabelColour colour);
// Draws a window's ground in the button-face colour rather than the style's
// window colour, following the desktop's palette when it changes.
void paintInButtonFace(QWidget *window);

// What `widget` is drawn on under the desktop's palette, as the style in use
// paints it: our windows' button-face ground, and over it the pane of the tab
// page the widget lies on (Fusion paints that lighter than the window).
QColor groundBehind(const QWidget *widget, const QPalette &desktop);
bool isDark(const QColor &ground);
// The colour itself on a light ground; on a dark one, the same hue lightened
// until it reads on it.
QColor legible(const QColor &wanted, const QColor &ground);

} // namespace numerilo

#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace numerilo {

// How a screen reader speaks a result: its accessible name is "<role>: <text>"
// while a result is shown, and the role alone while the control is empty or
// shows only the caption it started with ("V = "). Every change of the name
// and of a label's text is announced to the accessibility bus.

// A result label; setCaption() keeps its name and its readable text current.
void speakAsResult(QLabel *label, const QString &role);
// A result box; its name follows its text however the text changes.
void speakAsResult(QLineEdit *box, const QString &role);

// Drops the accessible interface Qt may have made for `widget` already (a
// label makes one when its first caption is set), so that the next one comes
// from the factories installed since.
void dropPremadeAccessibleInterface(QWidget *widget);

// For setCaption(): renames a result label after its caption changed from
// `before`, and announces the new text. Other labels are left alone.
void announceCaption(QLabel *label, const QString &before);

} // namespace numerilo

#pragma once

#include <QLabel>
#include <QString>

class QLineEdit;
class QWidget;

namespace numerilo {

// How a screen reader speaks a result: its accessible name is "<role>: <text>"
// while a result is shown, and the role alone while the control is empty or
// shows only the caption it started with ("V = "). Every change of the name
// and of a label's text is announced to the accessibility bus.

// A label a result is written into. A screen reader reads its text through
// the text interface, so that a change of it is announced as a text change
// (Qt's own label offers no text interface).
class ResultLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Named from now on as a result of `role`; the caption it shows now is
    // its starting caption.
    void speakAs(const QString &role);
    // Renames it after its caption changed from `before`, and announces the
    // new text.
    void announceCaption(const QString &before);

private:
    void rename();

    QString m_role;
    QString m_startCaption;
};

// A result box; its name follows its text however the text changes.
void speakAsResult(QLineEdit *box, const QString &role);

// Drops the accessible interface Qt may have made for `widget` already (a
// label makes one when its first caption is set), so that the next one comes
// from the factories installed since.
void dropPremadeAccessibleInterface(QWidget *widget);

} // namespace numerilo

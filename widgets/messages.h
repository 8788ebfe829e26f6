#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace numerilo {

// Every message box of the program passes through here, so that a test can
// take the messages instead of blocking on a modal box.
enum class MessageKind { Error, Plain };

using MessageInterceptor = std::function<void(MessageKind, const QString &text)>;

// While an interceptor is set, messages go to it and no box is shown.
void setMessageInterceptor(MessageInterceptor interceptor);

// The box as it would be shown: titled with the application title, one OK
// button, the error icon for errors and none for plain messages.
QMessageBox *buildMessageBox(MessageKind kind, const QString &text, QWidget *parent);

void showMessage(MessageKind kind, const QString &text);
// How many messages have been shown, and the text of the last one, so that a
// caller can tell what the work it started reported.
int shownMessageCount();
QString lastShownMessage();

// The error report: the message with its full stop, in an error box.
void reportError(const QString &message);
// How many error reports have been made, so that a caller can tell whether
// the calculations it started failed.
int reportedErrorCount();

} // namespace numerilo

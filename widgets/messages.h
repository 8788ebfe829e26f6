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

} // namespace numerilo

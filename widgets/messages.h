#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace numerilo {

// Every message box of the program passes through here, so that a test can
// take the messages instead of blocking on a modal box.
enum class MessageKind { Error, Plain, Question };

// Gives the answer to a question ("Да" is true); what it gives for the other
// kinds is not read.
using MessageInterceptor = std::function<bool(MessageKind, const QString &text)>;

// While an interceptor is set, messages go to it and no box is shown.
void setMessageInterceptor(MessageInterceptor interceptor);

// The box as it would be shown: titled with the application title, one OK
// button, the error icon for errors and none for plain messages; a question
// with its icon and the buttons Yes and No.
QMessageBox *buildMessageBox(MessageKind kind, const QString &text, QWidget *parent);

void showMessage(MessageKind kind, const QString &text);

// Asks a question with "Да" and "Нет", "Нет" the default; true for "Да".
bool askQuestion(const QString &text);

} // namespace numerilo

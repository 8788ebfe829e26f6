#include "widgets/messages.h"

#include "core/calcerror.h"

#include <QApplication>
#include <QMessageBox>

namespace numerilo {

namespace {
MessageInterceptor &interceptor()
{
    static MessageInterceptor instance;
    return instance;
}
} // namespace

void setMessageInterceptor(MessageInterceptor newInterceptor)
{
    interceptor() = std::move(newInterceptor);
}

QMessageBox *buildMessageBox(MessageKind kind, const QString &text, QWidget *parent)
{
    auto *box
        = new QMessageBox(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                          QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

namespace {
int messagesShown = 0;
QString lastMessage;
} // namespace

void showMessage(MessageKind kind, const QString &text)
{
    ++messagesShown;
    lastMessage = text;
    if (interceptor()) {
        interceptor()(kind, text);
        return;
    }
    buildMessageBox(kind, text, QApplication::activeWindow())->exec();
}

namespace {
int errorReports = 0;
} // namespace

void reportError(const QString &message)
{
    ++errorReports;
    showMessage(MessageKind::Error, withFullStop(message));
}

int reportedErrorCount() { return errorReports; }

int shownMessageCount() { return messagesShown; }

QString lastShownMessage() { return lastMessage; }

} // namespace numerilo

#include "widgets/messages.h"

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

void showMessage(MessageKind kind, const QString &text)
{
    if (interceptor()) {
        interceptor()(kind, text);
        return;
    }
    buildMessageBox(kind, text, QApplication::activeWindow())->exec();
}

} // namespace numerilo

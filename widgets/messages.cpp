/*
 * Routes every message through one optional interceptor; otherwise it builds a modal box parented
 * to the active window and runs it.
 */
#include "widgets/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace numerilo {

namespace {
MessageInterceptor &interceptor()
{
    // One process-wide slot; while it holds an empty function, real boxes are shown.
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
    const QMessageBox::Icon icon = kind == MessageKind::Error ? QMessageBox::Critical
        : kind == MessageKind::Question                       ? QMessageBox::Question
                                                              : QMessageBox::NoIcon;
    const QMessageBox::StandardButtons buttons = kind == MessageKind::Question
        ? QMessageBox::Yes | QMessageBox::No
        : QMessageBox::Ok;
    auto *box = new QMessageBox(icon, QGuiApplication::applicationDisplayName(), text, buttons,
                                parent);
    if (kind == MessageKind::Question)
        box->setDefaultButton(QMessageBox::No);
    // Closing the box deletes it, so callers keep no pointer after exec.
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

bool askQuestion(const QString &text)
{
    if (interceptor())
        return interceptor()(MessageKind::Question, text);
    // Any result but Yes, closing the box included, reads as false.
    return buildMessageBox(MessageKind::Question, text, QApplication::activeWindow())->exec()
        == QMessageBox::Yes;
}

} // namespace numerilo

#pragma once

// Takes every message of the program instead of showing it. Should a real
// modal box appear all the same, a watchdog records and closes it, and the
// test fails instead of hanging.

#include "widgets/messages.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

class MessageRecorder
{
public:
    struct Message
    {
        numerilo::MessageKind kind;
        QString text;
    };

    MessageRecorder()
    {
        numerilo::setMessageInterceptor([this](numerilo::MessageKind kind, const QString &text) {
            messages.append({kind, text});
            return answer;
        });
        // Repeating: a single shot would fire before the busy indicator lets
        // a box come up.
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                unexpectedBoxes.append(modal->windowTitle());
                modal->close();
            }
        });
        m_watchdog.start(50);
    }
    ~MessageRecorder() { numerilo::setMessageInterceptor({}); }

    QStringList texts(numerilo::MessageKind kind) const
    {
        QStringList result;
        for (const Message &message : messages) {
            if (message.kind == kind)
                result.append(message.text);
        }
        return result;
    }

    QList<Message> messages;
    QStringList unexpectedBoxes;
    bool answer = true; // to every question

private:
    QTimer m_watchdog;
};

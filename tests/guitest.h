#pragma once

// Shared by the window tests: the real main window on the offscreen platform,
// the Russian locale pinned, and every message box taken by a recorder.

#include "mainunit.h"
#include "messages.h"
#include "startup.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

// Finds a named child or fails the test, naming what is missing.
#define REQUIRE_CHILD(var, Type, root, name)                                                    \
    auto *var = (root)->findChild<Type *>(QStringLiteral(name));                                 \
    QVERIFY2(var, "no " #Type " named " name)

struct RecordedMessage
{
    numerilo::MessageKind kind;
    QString text;
};

// Takes every message instead of showing it. Should a real modal box appear
// all the same, a watchdog closes it and the test fails instead of hanging.
class MessageRecorder
{
public:
    MessageRecorder()
    {
        numerilo::setMessageInterceptor([this](numerilo::MessageKind kind, const QString &text) {
            messages.append({kind, text});
        });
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
        for (const RecordedMessage &message : messages) {
            if (message.kind == kind)
                result.append(message.text);
        }
        return result;
    }

    QList<RecordedMessage> messages;
    QStringList unexpectedBoxes;

private:
    QTimer m_watchdog;
};

// Where Tab moves the focus from `widget`, whatever is enabled or shown now:
// the next widget of the focus chain that takes focus by Tab.
inline QWidget *nextTabStop(QWidget *widget)
{
    QWidget *next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// A page's layout table: one row per control with its name, its place and
// size on the page (an empty size: a label fitted to its text), its text (a
// group box's title).
inline void addPlacementColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
}

// Checks the current row of the layout table against the control on `page`.
inline void verifyPlacement(QWidget *page)
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    auto *control = page->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget(), page);
    if (geometry.isEmpty()) {
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    const char *textProperty = control->inherits("QGroupBox") ? "title" : "text";
    QCOMPARE(control->property(textProperty).toString(), text);
    // A click on a compute button leaves the caret in the box being typed into.
    if (control->inherits("QPushButton"))
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
}

inline void pinLocale(QLocale::Language language, QLocale::Territory territory)
{
    QLocale::setDefault(QLocale(language, territory));
}

inline std::unique_ptr<TForm1> showMainWindow()
{
    static const bool applicationSetUp = (setUpApplication(), true);
    Q_UNUSED(applicationSetUp);
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("main window not exposed");
    return form;
}

// A fresh window for each test function, every message taken; closing it
// fails the test if a real message box appeared all the same.
inline void openWindow(std::unique_ptr<TForm1> &form, std::unique_ptr<MessageRecorder> &recorder)
{
    recorder = std::make_unique<MessageRecorder>();
    form = showMainWindow();
}

inline void closeWindow(std::unique_ptr<TForm1> &form, std::unique_ptr<MessageRecorder> &recorder)
{
    const bool noBoxShown = recorder->unexpectedBoxes.isEmpty();
    form.reset();
    recorder.reset();
    QVERIFY2(noBoxShown, "a message box was shown");
}

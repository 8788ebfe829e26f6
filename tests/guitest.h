#pragma once

// Shared by the window tests: the real main window on the offscreen platform,
// the Russian locale pinned, and every message box taken by a recorder.

#include "guitestmain.h"
#include "messagerecorder.h"
#include "pausestandin.h"
#include "window/mainunit.h"
#include "window/startup.h"

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Finds a named child or fails the test, naming what is missing.
#define REQUIRE_CHILD(var, Type, root, name)                                                    \
    auto *var = (root)->findChild<Type *>(QStringLiteral(name));                                 \
    QVERIFY2(var, "no " #Type " named " name)

// A result's exact form as its tooltip and accessible description give it,
// which must agree.
inline QString exactFormOf(QWidget *control)
{
    const QString description
        = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
    if (description != control->toolTip() || description != control->accessibleDescription())
        return QStringLiteral("tooltip '%1' and description '%2' differ")
            .arg(control->toolTip(), control->accessibleDescription());
    return description;
}

inline void pinLocale(QLocale::Language language, QLocale::Territory territory)
{
    QLocale::setDefault(QLocale(language, territory));
}

// The real main window, opened afresh for each test function with every
// message taken and every pause of the busy indicator taken without waiting,
// and driven as a user would: pick a page, arm it, type, click. Controls are
// found by their designer names.
class WindowFixture
{
public:
    // A new window; as on a new computer unless told to keep what the last
    // one left (its notebook and settings), as a restart does; with a
    // notebook file to open, as the command line gives it.
    void open(bool restart = false, const QString &notebook = {})
    {
        static const bool applicationSetUp = (numerilo::setUpApplication(), true);
        Q_UNUSED(applicationSetUp);
        if (!restart)
            guitest::forgetDataAndSettings();
        recorder = std::make_unique<MessageRecorder>();
        pauses = std::make_unique<PauseStandIn>();
        form = std::make_unique<numerilo::TForm1>();
        if (!notebook.isEmpty())
            form->openAtStart(notebook);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("main window not exposed");
    }

    // Fails the test if a real message box appeared all the same.
    void close()
    {
        const bool noBoxShown = recorder->unexpectedBoxes.isEmpty();
        form.reset();
        recorder.reset();
        pauses.reset();
        QVERIFY2(noBoxShown, "a message box was shown");
    }

    // The named control; a missing name ends the test run, naming it.
    template <class Control = QWidget>
    Control *control(const QString &name) const
    {
        auto *found = form->findChild<Control *>(name);
        if (!found)
            qFatal("no %s named %s", Control::staticMetaObject.className(), qPrintable(name));
        return found;
    }

    // Brings a page to the front through its tab, and the page holding it.
    QWidget *showPage(const QString &tabSheet) const
    {
        auto *page = control(tabSheet);
        for (QWidget *inner = page; inner; inner = inner->parentWidget()) {
            if (auto *tabs = qobject_cast<QTabWidget *>(inner->parentWidget()
                                                            ? inner->parentWidget()->parentWidget()
                                                            : nullptr)) {
                if (tabs->indexOf(inner) >= 0)
                    tabs->setCurrentWidget(inner);
            }
        }
        return page;
    }

    void click(const QString &button) const
    {
        QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton);
    }

    // Empties the box and types into it through the entry filter.
    void type(const QString &box, const QString &keys) const
    {
        auto *edit = control<QLineEdit>(box);
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, keys);
    }

    // Types into the box through the entry filter, as a user would; a number
    // the filter would not let through (an exponent, more than two digits
    // after the separator) arrives as a paste would.
    static void enter(QLineEdit *box, const QString &text)
    {
        box->clear();
        box->setFocus();
        if (text.contains(u'E') || text.section(u',', 1).size() > 2)
            box->insert(text);
        else
            QTest::keyClicks(box, text);
        QCOMPARE(box->text(), text);
    }
    void enter(const QString &box, const QString &text) const
    {
        enter(control<QLineEdit>(box), text);
    }

    QString text(const QString &name) const { return control(name)->property("text").toString(); }

    std::unique_ptr<MessageRecorder> recorder;
    std::unique_ptr<PauseStandIn> pauses;
    std::unique_ptr<numerilo::TForm1> form;
};

#pragma once

// Shared by the window tests: the real main window on the offscreen platform,
// the Russian locale pinned, and every message box taken by a recorder.

#include "guitestmain.h"
#include "messagerecorder.h"
#include "pausestandin.h"
#include "window/mainunit.h"
#include "window/startup.h"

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

// Checks the current row of the layout table against the control on `page`,
// shown or hidden as `visible` says.
inline void verifyPlacement(QWidget *page, bool visible = true)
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
    QCOMPARE(control->isVisible(), visible);
}

// A table of pictures drawn at their own size: the control's name and the
// size of its bitmap.
inline void addPictureColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("bitmap");
}

// Checks the current row: the picture is drawn unscaled, its white ground left
// out and its ink kept.
inline void verifyNaturalPicture(QWidget *page)
{
    QFETCH(QString, name);
    QFETCH(QSize, bitmap);
    auto *picture = page->findChild<QLabel *>(name);
    QVERIFY2(picture, qPrintable(name));
    QVERIFY(!picture->hasScaledContents());
    QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), bitmap);
    const QImage image = picture->pixmap().toImage();
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ink += qAlpha(pixel) > 128 && qGray(pixel) < 64;
        }
    }
    QVERIFY2(ink > 20, qPrintable(name));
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
    void open()
    {
        static const bool applicationSetUp = (numerilo::setUpApplication(), true);
        Q_UNUSED(applicationSetUp);
        recorder = std::make_unique<MessageRecorder>();
        pauses = std::make_unique<PauseStandIn>();
        form = std::make_unique<numerilo::TForm1>();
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

#pragma once

// What every page of the main window answers to, checked the same way for
// each: a suite gives its own table of control names, the harness the checks.

#include "guitest.h"

#include <QAccessible>
#include <QFrame>
#include <QHash>
#include <QSet>

// Each control has an accessible name of its own: none empty, no two alike.
inline void verifyNamedApart(QWidget *page, const QStringList &controls)
{
    QSet<QString> names;
    for (const QString &control : controls) {
        auto *widget = page->findChild<QWidget *>(control);
        QVERIFY2(widget, qPrintable(control));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control));
        QVERIFY2(!names.contains(name), qPrintable(control + QStringLiteral(": ") + name));
        names.insert(name);
    }
}

// Result labels can be selected and copied.
inline void verifySelectable(QWidget *page, const QStringList &results)
{
    for (const QString &result : results) {
        auto *label = page->findChild<QLabel *>(result);
        QVERIFY2(label, qPrintable(result));
        QVERIFY2(label->textInteractionFlags() & Qt::TextSelectableByMouse, qPrintable(result));
    }
}

// Coming back to `tabSheet` from `otherTabSheet` puts the page's section
// title over the pages.
inline void verifySectionTitle(const WindowFixture &window, const QString &otherTabSheet,
                               const QString &tabSheet, const QString &title)
{
    window.showPage(otherTabSheet);
    window.showPage(tabSheet);
    QCOMPARE(window.form->Panel1->text(), title);
}

// The headings are blue and every other label has the window's text colour;
// the bevels are sunken vertical lines.
inline void verifyHeadingsAndBevels(const WindowFixture &window, QWidget *page,
                                    const QStringList &headings, const QStringList &bevels)
{
    const QColor text = window.form->palette().color(QPalette::WindowText);
    for (QLabel *label : page->findChildren<QLabel *>()) {
        const bool heading = headings.contains(label->objectName());
        QVERIFY2(label->palette().color(QPalette::WindowText) == (heading ? QColor(0, 0, 255) : text),
                 qPrintable(label->objectName()));
    }
    for (const QString &name : bevels) {
        auto *bevel = page->findChild<QFrame *>(name);
        QVERIFY2(bevel, qPrintable(name));
        QCOMPARE(bevel->frameShape(), QFrame::VLine);
        QCOMPARE(bevel->frameShadow(), QFrame::Sunken);
    }
}

// Tab moves the focus through `order`, one control to the next.
inline void verifyTabOrder(QWidget *page, const QStringList &order)
{
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        auto *from = page->findChild<QWidget *>(order[i]);
        QVERIFY2(from, qPrintable(order[i]));
        QCOMPARE(nextTabStop(from)->objectName(), order[i + 1]);
    }
}

// "Обновить" empties the input boxes and leaves each result as it was.
inline void verifyRefreshEmptiesOnlyTheBoxes(const WindowFixture &window, QWidget *page,
                                             const QStringList &boxes,
                                             const QHash<QString, QString> &results)
{
    window.form->N3->trigger();
    for (const QString &box : boxes)
        QVERIFY2(window.control<QLineEdit>(box)->text().isEmpty(), qPrintable(box));
    for (auto result = results.cbegin(); result != results.cend(); ++result) {
        auto *control = page->findChild<QWidget *>(result.key());
        QVERIFY2(control, qPrintable(result.key()));
        QCOMPARE(control->property("text").toString(), result.value());
    }
}

// The named controls of the window, in the order of their names.
template <class Control>
QList<Control *> controlsNamed(const WindowFixture &window, const QStringList &names)
{
    QList<Control *> found;
    for (const QString &name : names)
        found << window.control<Control>(name);
    return found;
}

// The current row of the layout table, on a page whose controls are all
// enabled from the start.
inline void verifyPlacementEnabled(QWidget *page)
{
    verifyPlacement(page);
    if (QTest::currentTestFailed())
        return;
    QFETCH(QString, name);
    QVERIFY2(page->findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
}

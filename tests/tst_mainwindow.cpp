/*
 * Tests of the main window's frame, menu and page wiring, driven through `WindowFixture`. Each
 * test gets a fresh window from `init` and has it closed in `cleanup`, then finds controls by
 * their object names and checks captions, geometry and behaviour. The rows for the per-page test
 * come from `pageRegistry()`: each row with a `make` gives one row named after its declaration.
 * Messages the window reports are counted through the fixture's recorder, so a test can tell
 * whether a click reported something.
 */
#include "guitest.h"

#include "about/aboutunit.h"
#include "widgets/entryfilter.h"
#include "pages/registry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {
// The texts of a page's boxes and labels.
QStringList textsOn(const QWidget *page)
{
    // This snapshot of every box and label text lets a test see whether a click changed anything
    // on the page.
    QStringList texts;
    for (const QLineEdit *box : page->findChildren<QLineEdit *>())
        texts << box->text();
    for (const QLabel *label : page->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}
} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // The locale is pinned once, before the first test, for the whole run.
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    // Each test function opens its own window, so no text, tab or menu state carries over from
    // another test.
    void init()
    {
        m_window.open();
    }
    void cleanup()
    {
        m_window.close();
    }

    void startsOnPlaneGeometryWithTriangleAndCircle();
    void hasAFixedClientAreaBelowTheMenu();
    void laysOutTheFrame();
    void holdsThePageTreeInTabOrder_data();
    void holdsThePageTreeInTabOrder();
    void selectingATabSetsTheSectionTitle_data();
    void selectingATabSetsTheSectionTitle();
    void showsTheMenu();
    void refreshEmptiesEveryEditBoxAndNothingElse();
    void pagesDeclarationsDriveTheWindow_data();
    void pagesDeclarationsDriveTheWindow();
    void exitClosesTheWindow();
    void aboutShowsTheAboutWindowModallyOverTheMainWindow();

private:
    WindowFixture m_window;
};

void MainWindowTest::startsOnPlaneGeometryWithTriangleAndCircle()
{
    QCOMPARE(m_window.form->windowTitle(), QStringLiteral("Numerilo"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Numerilo"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.0"));
    QCOMPARE(m_window.form->objectName(), QStringLiteral("Form1"));
    REQUIRE_CHILD(pages, QTabWidget, m_window.form, "PageControl1");
    REQUIRE_CHILD(planePages, QTabWidget, m_window.form, "PageControl2");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
    QCOMPARE(planePages->currentWidget()->objectName(), QStringLiteral("TabSheet6"));
    REQUIRE_CHILD(title, QLabel, m_window.form, "Panel1");
    QCOMPARE(title->text(), QStringLiteral("Планиметрия/Треугольник и круг"));
}

void MainWindowTest::hasAFixedClientAreaBelowTheMenu()
{
    REQUIRE_CHILD(menu, QMenuBar, m_window.form, "MainMenu1");
    // The client area starts just below the menu bar and is 688 by 434 pixels whatever the menu's
    // height.
    QCOMPARE(m_window.form->centralWidget()->geometry(), QRect(QPoint(0, menu->height()), QSize(688, 434)));
    QCOMPARE(m_window.form->size(), QSize(688, 434 + menu->height()));
    // Equal minimum and maximum sizes fix the window, which goes with the missing maximize button.
    QCOMPARE(m_window.form->minimumSize(), m_window.form->maximumSize());
    QVERIFY(!(m_window.form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_window.form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(m_window.form->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(m_window.form->font().pixelSize(), 11);
    QCOMPARE(QApplication::windowIcon().availableSizes(),
             (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128},
                           {256, 256}}));
}

void MainWindowTest::laysOutTheFrame()
{
    REQUIRE_CHILD(title, QLabel, m_window.form, "Panel1");
    QCOMPARE(title->geometry(), QRect(0, 0, 688, 33));
    QCOMPARE(title->alignment(), Qt::AlignCenter);
    QCOMPARE(title->frameShadow(), QFrame::Raised);
    REQUIRE_CHILD(pages, QTabWidget, m_window.form, "PageControl1");
    // The column adds up: a title of 33 pixels, pages from 33 to 416 (383 high), then the 18-pixel
    // status bar ends at 434.
    QCOMPARE(pages->geometry(), QRect(0, 33, 688, 383));
    REQUIRE_CHILD(planePages, QTabWidget, m_window.form, "PageControl2");
    // The inner tab control fills its outer page exactly, 680 by 355.
    QCOMPARE(planePages->geometry(), QRect(0, 0, 680, 355));
    // Pages sit 4 pixels in from the sides and bottom, under a 24-pixel tab row.
    QCOMPARE(QRect(m_window.control(QStringLiteral("TabSheet3"))->mapTo(pages, QPoint()), m_window.control(QStringLiteral("TabSheet3"))->size()),
             QRect(4, 24, 680, 355));
    QCOMPARE(QRect(m_window.control(QStringLiteral("TabSheet6"))->mapTo(planePages, QPoint()), m_window.control(QStringLiteral("TabSheet6"))->size()),
             QRect(4, 24, 672, 327));
    REQUIRE_CHILD(statusBar, QStatusBar, m_window.form, "StatusBar1");
    QCOMPARE(statusBar->geometry(), QRect(0, 416, 688, 18));
    // FormCreate has moved the bar into the status bar's 100-pixel panel.
    REQUIRE_CHILD(bar, QProgressBar, m_window.form, "ProgressBar1");
    QCOMPARE(bar->parentWidget(), statusBar);
    // The bar sits 2 pixels down and is 16 high, so it ends at the status bar's 18-pixel bottom.
    QCOMPARE(bar->geometry(), QRect(0, 2, 100, 16));
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 1000);
    QCOMPARE(bar->value(), 0);
}

void MainWindowTest::holdsThePageTreeInTabOrder_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");

    // Rows are named after the TabSheet numbers, which do not follow tab order: TabSheet8 is
    // fourth on the outer control and TabSheet7 is last on the inner one.
    QTest::newRow("1") << "PageControl1" << 0 << "TabSheet1" << "Квадратное уравнение";
    QTest::newRow("2") << "PageControl1" << 1 << "TabSheet2" << "Возведение в степень";
    QTest::newRow("3") << "PageControl1" << 2 << "TabSheet3" << "Планиметрия";
    QTest::newRow("8") << "PageControl1" << 3 << "TabSheet8" << "Преобразование";
    QTest::newRow("4") << "PageControl2" << 0 << "TabSheet4" << "Треугольник";
    QTest::newRow("5") << "PageControl2" << 1 << "TabSheet5" << "Трапеция";
    QTest::newRow("6") << "PageControl2" << 2 << "TabSheet6" << "Треугольник и круг";
    QTest::newRow("9") << "PageControl2" << 3 << "TabSheet9" << "Круг и кольцо";
    QTest::newRow("10") << "PageControl2" << 4 << "TabSheet10" << "Конус";
    QTest::newRow("7") << "PageControl2" << 5 << "TabSheet7" << "Cos, Sin,...";
}

void MainWindowTest::holdsThePageTreeInTabOrder()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, page);
    QFETCH(QString, caption);
    auto *pages = m_window.form->findChild<QTabWidget *>(control);
    QVERIFY(pages);
    QVERIFY(index < pages->count());
    QCOMPARE(pages->widget(index)->objectName(), page);
    QCOMPARE(pages->tabText(index), caption);
    QVERIFY(pages->tabIcon(index).isNull());
    // The counts also rule out extra tabs: 4 on the outer control and 6 on the inner one.
    QCOMPARE(pages->count(), control == u"PageControl1" ? 4 : 6);
}

void MainWindowTest::selectingATabSetsTheSectionTitle_data()
{
    // The tabs are clicked in order. Each page's own title is checked in
    // tst_pages.
    QTest::addColumn<QStringList>("clicks"); // "PageControlN:tab index", in order
    QTest::addColumn<QString>("title");

    // Both handlers run when the plane-geometry page comes into view, the
    // outer page's first, so the title names the sub-page in front.
    QTest::newRow("back to plane geometry names the sub-page in front")
        << QStringList{"PageControl2:1", "PageControl1:0", "PageControl1:2"}
        << "Планиметрия/Трапеция";
    QTest::newRow("back to plane geometry with the triangle in front")
        << QStringList{"PageControl2:0", "PageControl1:1", "PageControl1:2"}
        << "Планиметрия/Треугольник";
}

void MainWindowTest::selectingATabSetsTheSectionTitle()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, title);
    for (const QString &click : clicks) {
        const QStringList parts = click.split(u':');
        auto *pages = m_window.form->findChild<QTabWidget *>(parts[0]);
        QVERIFY(pages);
        QTabBar *tabs = pages->tabBar();
        // The click lands at the centre of the tab's rectangle, so the tab bar's own mouse
        // handling switches the page.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(parts[1].toInt()).center());
        // This check confirms that the click did switch the page before the title is read.
        QCOMPARE(pages->currentIndex(), parts[1].toInt());
    }
    QCOMPARE(m_window.form->findChild<QLabel *>("Panel1")->text(), title);
}

void MainWindowTest::showsTheMenu()
{
    REQUIRE_CHILD(window, QMenu, m_window.form, "File1");
    REQUIRE_CHILD(help, QMenu, m_window.form, "N1");
    QCOMPARE(window->title(), QStringLiteral("Окно"));
    QCOMPARE(help->title(), QStringLiteral("Помощь"));
    REQUIRE_CHILD(menuBar, QMenuBar, m_window.form, "MainMenu1");
    // The bar holds exactly these two menus in this order, with nothing else.
    QCOMPARE(menuBar->actions(), (QList<QAction *>{window->menuAction(), help->menuAction()}));

    const QList<QAction *> windowItems = window->actions();
    QCOMPARE(windowItems.size(), 4);
    QCOMPARE(windowItems[0]->objectName(), QStringLiteral("N5"));
    QCOMPARE(windowItems[0]->text(), QStringLiteral("Решение"));
    QCOMPARE(windowItems[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    QCOMPARE(windowItems[1]->objectName(), QStringLiteral("N6"));
    QCOMPARE(windowItems[1]->text(), QStringLiteral("Хранить тетрадь между запусками"));
    QVERIFY(windowItems[1]->isCheckable());
    // Keeping the notebook between runs is on in a fresh window.
    QVERIFY(windowItems[1]->isChecked()); // on by default
    QCOMPARE(windowItems[2]->objectName(), QStringLiteral("N3"));
    QCOMPARE(windowItems[2]->text(), QStringLiteral("Обновить"));
    QCOMPARE(windowItems[3]->objectName(), QStringLiteral("N4"));
    QCOMPARE(windowItems[3]->text(), QStringLiteral("Выход"));
    const QList<QAction *> helpItems = help->actions();
    QCOMPARE(helpItems.size(), 1);
    QCOMPARE(helpItems[0]->objectName(), QStringLiteral("N2"));
    QCOMPARE(helpItems[0]->text(), QStringLiteral("О программе"));
    // "Решение" alone has a shortcut.
    for (QAction *item : windowItems.mid(1) + helpItems)
        QVERIFY(item->shortcut().isEmpty());
}

void MainWindowTest::refreshEmptiesEveryEditBoxAndNothingElse()
{
    // Every page's boxes, armed or not, input or result.
    QList<QLineEdit *> boxes;
    // Only registry rows with a `make` contribute boxes, whether a box is an input or a result.
    for (const numerilo::PageRow &row : numerilo::pageRegistry()) {
        if (row.make)
            boxes += m_window.control(QString::fromLatin1(row.declaration->name))->findChildren<QLineEdit *>();
    }
    QVERIFY(!boxes.isEmpty());
    for (QLineEdit *box : boxes)
        box->setText(QStringLiteral("3,5"));
    // A box added later, under a name shaped like a real one, shows that "Обновить" goes by what
    // the pages declare, not by names.
    auto *stray = new QLineEdit(QStringLiteral("kept"), m_window.control(QStringLiteral("TabSheet10")));
    stray->setObjectName(QStringLiteral("Edit35"));
    REQUIRE_CHILD(label, QLabel, m_window.form, "Label5");
    label->setText(QStringLiteral("D=1"));
    m_window.form->ProgressBar1->setValue(300);
    const QString title = m_window.form->Panel1->text();
    QStringList emptied;
    for (QLineEdit *box : boxes)
        connect(box, &QLineEdit::textChanged, this,
                [&emptied, box] { emptied << box->objectName(); });

    m_window.form->N3->trigger();

    for (QLineEdit *box : boxes)
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    // In the order of the boxes' numbers, whichever page holds them.
    QStringList byNumber;
    for (QLineEdit *box : boxes)
        byNumber << box->objectName();
    // The sort is by the number after the four-letter "Edit", so Edit9 comes before Edit24 rather
    // than after it, as text order would put it.
    std::ranges::sort(byNumber, {}, [](const QString &name) { return name.mid(4).toInt(); });
    QCOMPARE(emptied, byNumber);
    REQUIRE_CHILD(unarmed, QLineEdit, m_window.form, "Edit1");
    // "Обновить" empties Edit1 but leaves it disabled.
    QVERIFY(!unarmed->isEnabled());
    QCOMPARE(stray->text(), QStringLiteral("kept"));
    QCOMPARE(label->text(), QStringLiteral("D=1"));
    QCOMPARE(m_window.form->ProgressBar1->value(), 300);
    QCOMPARE(m_window.form->Panel1->text(), title);
    // Refreshing keeps the current page, and it touches neither labels, the bar nor the title.
    QCOMPARE(m_window.form->PageControl1->currentWidget(), m_window.control(QStringLiteral("TabSheet3")));
}

void MainWindowTest::pagesDeclarationsDriveTheWindow_data()
{
    QTest::addColumn<QString>("page");
    // Every page of the registry.
    for (const numerilo::PageRow &row : numerilo::pageRegistry()) {
        // Each row is named after the page's declaration, so a failure names the page.
        if (row.make)
            QTest::newRow(row.declaration->name) << QString::fromLatin1(row.declaration->name);
    }
}

void MainWindowTest::pagesDeclarationsDriveTheWindow()
{
    QFETCH(QString, page);
    QWidget *sheet = m_window.showPage(page);
    auto *declaredPage = qobject_cast<numerilo::Page *>(sheet);
    // The wiring lists each input box with its filter variant, and each box that "Обновить"
    // empties.
    const numerilo::PageWiring wiring = declaredPage->wiring();
    REQUIRE_CHILD(list, QObject, m_window.form, "ActionList1");

    // Each action is in the list as declared, and a click on its button runs
    // it once: its handler, finding the boxes empty, reports that or writes so.
    QVERIFY(!declaredPage->declaration().calculations.isEmpty());
    for (const numerilo::Calculation *declared : declaredPage->declaration().calculations) {
        const numerilo::Calculation &calculation = *declared;
        const QString name = QString::fromLatin1(calculation.action);
        // Only direct children of `ActionList1` count, so an action of the same name elsewhere
        // does not match.
        auto *action = list->findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(action, calculation.action);
        // A calculation without a caption shows its action name.
        QCOMPARE(action->text(), QString::fromLatin1(calculation.caption ? calculation.caption
                                                                         : calculation.action));
        QCOMPARE(action->property("category").toString(),
                 QString::fromLatin1(calculation.category));
        auto *button = sheet->findChild<QAbstractButton *>(QString::fromLatin1(calculation.button));
        QVERIFY2(button, calculation.button);
        QSignalSpy triggered(action, &QAction::triggered);
        const qsizetype reports = m_window.recorder->messages.size();
        const QStringList texts = textsOn(sheet);
        // The button is enabled by force so that a button not yet armed is still clicked.
        button->setEnabled(true); // armed or not
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(triggered.size(), 1);
        // The click counts if it added exactly one report or changed some text on the page.
        QVERIFY2(m_window.recorder->messages.size() == reports + 1 || textsOn(sheet) != texts,
                 calculation.action);
    }

    // Each input box has one filter of its declared variant; no other box has one.
    const QList<QLineEdit *> boxes = sheet->findChildren<QLineEdit *>();
    QSet<QLineEdit *> inputs;
    for (const numerilo::InputBox &input : wiring.inputs) {
        inputs.insert(input.box);
        const auto filters = input.box->findChildren<numerilo::NumericEntryFilter *>();
        QCOMPARE(filters.size(), 1);
        QCOMPARE(filters.front()->variant(), input.variant);
    }
    // Any box not listed as an input must have no `NumericEntryFilter` at all.
    for (QLineEdit *box : boxes) {
        if (!inputs.contains(box))
            QVERIFY2(box->findChildren<numerilo::NumericEntryFilter *>().isEmpty(),
                     qPrintable(box->objectName()));
    }

    // "Обновить" empties every box the page declares, and those are all its
    // boxes; a box it does not declare keeps its text.
    QCOMPARE(QSet(wiring.refreshed.begin(), wiring.refreshed.end()),
             QSet(boxes.begin(), boxes.end()));
    auto *stray = new QLineEdit(sheet);
    // The stray box gets the same text as the declared boxes, so only the refresh can tell them
    // apart.
    for (QLineEdit *box : sheet->findChildren<QLineEdit *>())
        box->setText(QStringLiteral("7"));
    m_window.form->N3->trigger();
    for (QLineEdit *box : wiring.refreshed)
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QCOMPARE(stray->text(), QStringLiteral("7"));
}

void MainWindowTest::exitClosesTheWindow()
{
    m_window.form->N4->trigger();
    QVERIFY(!m_window.form->isVisible());
    // Leaving through the menu reports nothing.
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void MainWindowTest::aboutShowsTheAboutWindowModallyOverTheMainWindow()
{
    numerilo::TAboutForm *about = m_window.form->AboutForm;
    QVERIFY(about->isHidden());
    // The about window exists from the start, hidden and parented to the main form.
    QCOMPARE(about->parentWidget(), m_window.form.get());
    m_window.form->N2->trigger();
    // The command returns with the window open; the main window takes no
    // input until it closes.
    QVERIFY(about->isVisible());
    // The command returns while the about window is up and modal, so the main window takes no
    // input until it closes.
    QCOMPARE(QApplication::activeModalWidget(), about);
    QCOMPARE(about->windowModality(), Qt::WindowModal);
    QTest::mouseClick(about->SpeedButton1, Qt::LeftButton);
    QVERIFY(about->isHidden());
    // Closing it with its button leaves no modal widget behind, and the main window is still
    // shown.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(m_window.form->isVisible());
    QVERIFY(m_window.recorder->messages.isEmpty());
}

NUMERILO_GUI_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"

// Every page of the registry against its data in pagedata.h, the same checks
// for each: its controls as the window opens, their names and colours, its
// section title, what its check boxes arm, its tab order, Enter, "Обновить",
// its actions, and a run of each calculation: what it shows, its exact forms
// and its step in the solution. A page, control or calculation the data does
// not hold fails.

#include "guitest.h"
#include "pagedata.h"

#include "pages/registry.h"
#include "solution/solutionform.h"
#include "widgets/entryfilter.h"
#include "widgets/radiogroup.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDebug>
#include <QFrame>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

using namespace numerilo;
using pagedata::Control;

namespace {

// These are the exact RGB colours the pages must show: red for labels armed by a ticked check box,
// black for those labels once unticked, and blue for headings.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);

// Renders any value as its qDebug text, without spaces, for failure messages. The temporary QDebug
// is destroyed at the end of its statement, before the return, so the text is complete.
template<class T> QString asText(const T &value)
{
    QString text;
    QDebug(&text).nospace() << value;
    return text;
}

// This is the fallback failure text for any compared pair: the actual value, then the expected
// one.
template<class T, class U> QString mismatch(const T &actual, const U &expected)
{
    return asText(actual) + QStringLiteral(", expected ") + asText(expected);
}

// Lists, where they first differ.
QString mismatch(const QStringList &actual, const QStringList &expected)
{
    // Skips the common prefix of the two lists. If one list is a prefix of the other, at lands on
    // the shorter one's end and "(end)" stands in for the missing item; for example, [a,b] against
    // [a,b,c] reports at 2 "(end)", expected "c".
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return QStringLiteral("at %1: %2, expected %3")
        .arg(at)
        .arg(asText(actual.value(at, QStringLiteral("(end)"))),
             asText(expected.value(at, QStringLiteral("(end)"))));
}

} // namespace

// A QCOMPARE whose failure names what it compares: "TabSheet5 Edit7: geometry".
#define COMPARE_NAMED(subject, actual, expected)                                                   \
    do {                                                                                           \
        const auto &actualValue = (actual);                                                        \
        const auto &expectedValue = (expected);                                                    \
        QVERIFY2(actualValue == expectedValue,                                                     \
                 qPrintable((subject) + QStringLiteral(": ")                                       \
                            + mismatch(actualValue, expectedValue)));                              \
    } while (false)

namespace {

// Where Tab moves the focus from `widget`, whatever is enabled or shown now:
// the next widget of the focus chain that takes focus by Tab.
QWidget *nextTabStop(QWidget *widget)
{
    // Walks the focus chain and stops at the first widget whose policy includes Tab focus.
    // Comparing with widget ends the loop after one full cycle, in which case widget itself is
    // returned. Enabled and visible states are not consulted, so the declared chain is what gets
    // tested.
    QWidget *next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// A control as the tab order names it: a radio item by its text.
QString tabStopName(const QWidget *control)
{
    // Radio items without an object name are named by their caption, so the tab order data can
    // list them. Any other unnamed control gives an empty name.
    if (control->objectName().isEmpty() && control->inherits("QRadioButton"))
        return control->property("text").toString();
    return control->objectName();
}

QString textOf(const QWidget *control)
{
    // A group box shows its caption as title and other controls as text. A control with neither
    // property gives an empty string.
    return control->property(control->inherits("QGroupBox") ? "title" : "text").toString();
}

// The texts of a page's boxes and labels.
QStringList textsOn(const QWidget *page)
{
    // Recursively collects every line edit and label as name=text lines in findChildren order. Two
    // snapshots are therefore equal only when no box or label text has changed.
    QStringList texts;
    for (const QWidget *control : page->findChildren<QWidget *>()) {
        if (control->inherits("QLineEdit") || control->inherits("QLabel"))
            texts << control->objectName() + u'=' + textOf(control);
    }
    return texts;
}


// Clicks the tabs that bring `sheet` to the front, the outer one first.
void clickTabsOf(QWidget *sheet)
{
    // A tab page lies inside its QTabWidget's internal stack, so the tab widget is the page's
    // grandparent. Climbing from sheet, each level that is such a page is prepended, which puts
    // the outermost tab first, so outer tabs are clicked before the inner bars they contain.
    QList<std::pair<QTabWidget *, QWidget *>> tabs;
    for (QWidget *inner = sheet; inner; inner = inner->parentWidget()) {
        QWidget *stack = inner->parentWidget();
        auto *control = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr);
        if (control && control->indexOf(inner) >= 0)
            tabs.prepend({control, inner});
    }
    for (const auto &[control, page] : tabs) {
        QTabBar *bar = control->tabBar();
        // Clicks the centre of the tab's rectangle rather than setting the index, so the page is
        // reached through its tab bar.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(control->indexOf(page)).center());
    }
}

} // namespace

// Each test function runs once per page row on an opened window: init shows the page and finds its
// data, and cleanup closes the window. Tests that run calculations first call fetchCalculations
// and return if it failed.
class PagesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initTestCase_data();
    void init();
    void cleanup() { m_window.close(); }

    void laysOutTheControls();
    void colorsTheHeadingsBlue();
    void namesEveryInputResultAndPicture();
    void showingThePageSetsTheSectionTitle();
    void eachCheckBoxArmsItsList();
    void tabsThroughTheBoxesInOrder();
    void enterRunsTheCalculationsOfItsBox();
    void refreshEmptiesOnlyTheBoxes();
    void actionsStandInTheListAsDeclared();
    void runShowsTheResultsAndTheirExactForms();
    void runLeavesItsExerciseInTheNotebook();
    void commandLineShowsWhatTheWindowShows();

private:
    // The page's calculations, each with its data, in the page's order; a
    // calculation without data, or data without a calculation, fails.
    void fetchCalculations();
    QWidget *control(const QString &name) const;
    void armEverything();
    // Types the calculation's inputs and chooses its item.
    void fillIn(const pagedata::Calculation &calculation);
    // Fills in the calculation's inputs and clicks its button.
    void run(const pagedata::Calculation &calculation);
    QString what(const QString &subject) const;

    // The window under test, opened in init and closed in cleanup for every row.
    WindowFixture m_window;
    // The page under test, as returned by showPage for the row's name.
    Page *m_page = nullptr;
    // Points into pagedata::pages() at the data this page is checked against.
    const pagedata::Page *m_data = nullptr;
    // Pairs each declared calculation with its pagedata row, in declaration order. Only
    // fetchCalculations fills this, so run() depends on it having been called.
    QList<std::pair<const Calculation *, const pagedata::Calculation *>> m_calculations;
};

// Pins the Russian locale, whose decimal separator is the comma, once for all rows. Then fails if
// pagedata describes a page name that no registry row declares, since no row would ever test that
// data.
void PagesTest::initTestCase()
{
    pinLocale(QLocale::Russian, QLocale::Russia);
    QStringList registered;
    for (const PageRow &row : pageRegistry())
        registered << QString::fromLatin1(row.declaration->name);
    for (const QString &name : pagedata::pages().keys())
        QVERIFY2(registered.contains(name), qPrintable(name + " is in no row of the registry"));
}

// Every function runs for each page of the registry; the row that holds the
// plane-geometry pages is no page of its own.
void PagesTest::initTestCase_data()
{
    // Rows are named after the declaration so failures name the page. The name column is read by
    // QFETCH_GLOBAL in init.
    QTest::addColumn<QString>("name");
    for (const PageRow &row : pageRegistry()) {
        if (row.make)
            QTest::newRow(row.declaration->name) << QString::fromLatin1(row.declaration->name);
    }
}

// A failure here stops the test function for this row, so the tests can use m_page and m_data
// without checking them.
void PagesTest::init()
{
    QFETCH_GLOBAL(QString, name);
    m_window.open();
    m_page = qobject_cast<Page *>(m_window.showPage(name));
    QVERIFY(m_page);
    const auto found = pagedata::pages().constFind(name);
    // A page without an entry leaves m_data null and fails on the next line, naming the page.
    m_data = found == pagedata::pages().cend() ? nullptr : &*found;
    QVERIFY2(m_data, qPrintable("no data for " + name + " in pagedata.h"));
}

// Prefixes the page's object name and a space, so every failure message says which page it came
// from.
QString PagesTest::what(const QString &subject) const
{
    return m_page->objectName() + u' ' + subject;
}

// Searches the whole tree under the page, so controls inside groups are found too; returns null if
// there is no such control.
QWidget *PagesTest::control(const QString &name) const
{
    return m_page->findChild<QWidget *>(name);
}

// For each declared calculation, finds the data row with the same action and requires the result
// controls to match in order. Then the declared actions must equal the data's actions as lists,
// which catches extra or reordered data rows. A failure returns from this function only, so
// callers check currentTestFailed afterwards.
void PagesTest::fetchCalculations()
{
    m_calculations.clear();
    for (const Calculation *calculation : m_page->declaration().calculations) {
        const QString action = QString::fromLatin1(calculation->action);
        const auto data = std::ranges::find(m_data->calculations, action,
                                            &pagedata::Calculation::action);
        QVERIFY2(data != m_data->calculations.cend(),
                 qPrintable(what("has no sample run for " + action + " in pagedata.h")));
        QStringList controls, described;
        for (const CalculationResult &result : calculation->results)
            controls << QString::fromLatin1(result.control);
        for (const pagedata::Result &result : data->results)
            described << result.control;
        COMPARE_NAMED(what(action + ": results declared"), controls, described);
        m_calculations.append({calculation, &*data});
    }
    QStringList declared, described;
    for (const auto &[calculation, data] : m_calculations)
        declared << data->action;
    for (const pagedata::Calculation &data : m_data->calculations)
        described << data.action;
    COMPARE_NAMED(what(QStringLiteral("calculations declared")), declared, described);
}

// Clicks only unticked boxes, because clicking a ticked one would untick it. Afterwards every box
// must be ticked.
void PagesTest::armEverything()
{
    for (QCheckBox *box : m_page->findChildren<QCheckBox *>()) {
        if (!box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY2(box->isChecked(), qPrintable(what(box->objectName())));
    }
}

// Each input is a "name=text" pair split at its first '=', and the text keeps any later '='.
// Typing stops at the first failed entry. A choice, if given, is made by clicking every radio item
// whose caption equals it.
void PagesTest::fillIn(const pagedata::Calculation &calculation)
{
    for (const QString &input : calculation.inputs) {
        m_window.enter(input.section(u'=', 0, 0), input.section(u'=', 1));
        if (QTest::currentTestFailed())
            return;
    }
    if (calculation.choice.isEmpty())
        return;
    for (QRadioButton *item : m_page->findChildren<QRadioButton *>()) {
        if (item->text() == calculation.choice)
            QTest::mouseClick(item, Qt::LeftButton);
    }
}

// Looks up the declared calculation to get its button's name, so m_calculations must already be
// filled.
void PagesTest::run(const pagedata::Calculation &calculation)
{
    fillIn(calculation);
    const auto declared = std::ranges::find(m_calculations, calculation.action,
                                            [](const auto &pair) { return pair.second->action; });
    QVERIFY(declared != m_calculations.cend());
    m_window.click(QString::fromLatin1(declared->first->button));
}

// Each row of the layout table is matched to a direct child of the page with its name. The child
// is checked for its class, geometry, text, visibility and enabled state, then for what its kind
// requires. Finally every direct child must have a row, and no name may appear twice.
void PagesTest::laysOutTheControls()
{
    QStringList declared;
    for (const Control &expected : m_data->controls) {
        declared << expected.name;
        QWidget *control = m_page->findChild<QWidget *>(expected.name, Qt::FindDirectChildrenOnly);
        QVERIFY2(control, qPrintable(what("has no control " + expected.name)));
        const QString name = what(expected.name);
        // Indexed by the row's kind, so these entries follow the order of Control's kinds; both
        // labels and pictures are QLabel.
        static const char *const kClasses[]
            = {"QLabel", "QLabel", "QLineEdit", "QPushButton", "QCheckBox", "QFrame", "QGroupBox"};
        QVERIFY2(control->inherits(kClasses[expected.kind]),
                 qPrintable(name + " is a " + control->metaObject()->className()));
        // An empty expected geometry means the control sits at its top-left and takes its
        // sizeHint, as a label fitted to its text does. Otherwise position and size must match
        // exactly.
        if (expected.geometry.isEmpty()) {
            COMPARE_NAMED(name + ": place", control->pos(), expected.geometry.topLeft());
            COMPARE_NAMED(name + ": size, fitted to its text", control->size(),
                          control->sizeHint());
        } else {
            COMPARE_NAMED(name + ": geometry", control->geometry(), expected.geometry);
        }
        COMPARE_NAMED(name + ": text", textOf(control), expected.text);
        COMPARE_NAMED(name + ": visible", control->isVisible(), expected.visible);
        COMPARE_NAMED(name + ": enabled", control->isEnabled(), expected.enabled);
        switch (expected.kind) {
        case Control::Label:
            QVERIFY2(qobject_cast<QLabel *>(control)->pixmap().isNull(),
                     qPrintable(name + " shows a picture"));
            break;
        case Control::Picture: {
            auto *picture = qobject_cast<QLabel *>(control);
            COMPARE_NAMED(name + ": bitmap", picture->pixmap().deviceIndependentSize().toSize(),
                          expected.bitmap);
            COMPARE_NAMED(name + ": stretched", picture->hasScaledContents(), expected.stretched);
            // The white ground left out, the ink kept.
            const QImage image = picture->pixmap().toImage();
            // The top-left pixel must be fully transparent. Ink counts pixels with alpha over 128
            // and grey under 64, and more than 20 such pixels must be found.
            COMPARE_NAMED(name + ": ground", qAlpha(image.pixel(0, 0)), 0);
            int ink = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    ink += qAlpha(pixel) > 128 && qGray(pixel) < 64;
                }
            }
            QVERIFY2(ink > 20, qPrintable(name + " has no ink"));
            break;
        }
        case Control::Box: {
            const auto filters = control->findChildren<NumericEntryFilter *>();
            // A box has exactly one NumericEntryFilter child when its row names an entry variant,
            // and none otherwise; the variant must then match the row's.
            QVERIFY2(filters.size() == (expected.entry ? 1 : 0),
                     qPrintable(name + QStringLiteral(": %1 entry filters").arg(filters.size())));
            if (expected.entry)
                COMPARE_NAMED(name + ": entry filter", int(filters.front()->variant()),
                              int(*expected.entry));
            break;
        }
        case Control::Button:
            // A click leaves the caret in the box being typed into.
            COMPARE_NAMED(name + ": focus", control->focusPolicy(), Qt::NoFocus);
            break;
        case Control::CheckBox:
            // Every check box must start unticked, so every list starts disarmed.
            QVERIFY2(!qobject_cast<QCheckBox *>(control)->isChecked(),
                     qPrintable(name + " is ticked"));
            break;
        case Control::Bevel: {
            auto *frame = qobject_cast<QFrame *>(control);
            COMPARE_NAMED(name + ": shape", frame->frameShape(), QFrame::VLine);
            COMPARE_NAMED(name + ": shadow", frame->frameShadow(), QFrame::Sunken);
            break;
        }
        case Control::Group:
            break;
        }
    }
    // The reverse check: a direct child missing from the table fails, and a set smaller than the
    // list reveals a name listed twice.
    for (QWidget *child : m_page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(declared.contains(child->objectName()),
                 qPrintable(what(child->objectName() + " is not in its layout table")));
    COMPARE_NAMED(what(QStringLiteral("layout rows")), QSet<QString>(declared.begin(), declared.end()).size(),
                  declared.size());
}

// The headings are blue, every other label has the window's text colour.
void PagesTest::colorsTheHeadingsBlue()
{
    QStringList headings;
    for (const Control &control : m_data->controls) {
        if (control.heading)
            headings << control.name;
    }
    // Labels that are not headings are compared with the form's own WindowText colour. This covers
    // every label under the page, including those outside the table.
    const QColor text = m_window.form->palette().color(QPalette::WindowText);
    for (QLabel *label : m_page->findChildren<QLabel *>())
        COMPARE_NAMED(what(label->objectName()), label->palette().color(QPalette::WindowText),
                      headings.contains(label->objectName()) ? kBlue : text);
}

// Each input, result and picture has an accessible name of its own; results
// can be selected and copied.
void PagesTest::namesEveryInputResultAndPicture()
{
    // Gathers the layout's boxes, check boxes and pictures plus every calculation's result
    // controls, then drops duplicates. Each control must have a non-empty accessible name that no
    // other control shares. The hash maps each name to the first control that had it, so a clash
    // names both controls.
    fetchCalculations();
    if (QTest::currentTestFailed())
        return;
    QStringList named, results;
    for (const Control &control : m_data->controls) {
        if (control.kind == Control::Box || control.kind == Control::CheckBox
            || control.kind == Control::Picture)
            named << control.name;
    }
    for (const auto &[calculation, data] : m_calculations) {
        for (const pagedata::Result &result : data->results)
            results << result.control;
    }
    named += results;
    named.removeDuplicates();
    QHash<QString, QString> names;
    for (const QString &name : named) {
        QWidget *widget = control(name);
        QVERIFY2(widget, qPrintable(what("has no control " + name)));
        const QString spoken
            = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        QVERIFY2(!spoken.isEmpty(), qPrintable(what(name + " has no accessible name")));
        QVERIFY2(!names.contains(spoken),
                 qPrintable(what(name + " is named as " + names.value(spoken) + ": " + spoken)));
        names.insert(spoken, name);
    }
    // Each spelled-out name is checked twice: on the accessibleName property and on the name the
    // accessibility interface reports.
    for (auto name = m_data->names.cbegin(); name != m_data->names.cend(); ++name) {
        QWidget *spelledOut = control(name.key());
        QVERIFY2(spelledOut, qPrintable(what("has no control " + name.key())));
        COMPARE_NAMED(what(name.key()), spelledOut->accessibleName(), name.value());
        COMPARE_NAMED(what(name.key()),
                      QAccessible::queryAccessibleInterface(spelledOut)->text(QAccessible::Name),
                      name.value());
    }
    // Only result labels must be selectable; results shown in other widget types are skipped by
    // the cast.
    for (const QString &result : results) {
        if (auto *label = qobject_cast<QLabel *>(control(result)))
            QVERIFY2(label->textInteractionFlags() & Qt::TextSelectableByMouse,
                     qPrintable(what(result + " cannot be selected")));
    }
}

// Coming to the page from another through its tabs puts its title over the
// pages.
void PagesTest::showingThePageSetsTheSectionTitle()
{
    QStringList pages;
    for (const PageRow &row : pageRegistry()) {
        if (row.make)
            pages << QString::fromLatin1(row.declaration->name);
    }
    // Shows the page before this one in registry order, then clicks back through the tabs, so the
    // title must come from the tab change. Adding pages.size() keeps the index non-negative: for
    // index 0 of 5 pages, (0 + 5 - 1) % 5 gives 4.
    const qsizetype index = pages.indexOf(m_page->objectName());
    m_window.showPage(pages[(index + pages.size() - 1) % pages.size()]);
    clickTabsOf(m_page);
    QVERIFY(m_page->isVisible());
    COMPARE_NAMED(what(QStringLiteral("title")), m_window.form->Panel1->text(), m_data->title);
}

// No run starts while disarmed; each check box enables and turns red exactly
// its own list, and unticked disables it and turns it black, keeping the
// texts of the boxes and results.
void PagesTest::eachCheckBoxArmsItsList()
{
    // Every check box must have an arming row. While everything is unticked, clicking each button
    // the layout disables must record no message and change no text. Then, for each arming row,
    // the box is ticked and the armed state checked, the calculations whose buttons it enables are
    // run, and the box is unticked. After unticking, the disarmed state must hold and the texts
    // from those runs must remain.
    fetchCalculations();
    if (QTest::currentTestFailed())
        return;
    for (QCheckBox *box : m_page->findChildren<QCheckBox *>()) {
        QVERIFY2(std::ranges::find(m_data->arming, box->objectName(), &pagedata::Arming::checkBox)
                     != m_data->arming.cend(),
                 qPrintable(what(box->objectName() + " has no arming list in pagedata.h")));
    }

    const QStringList atStart = textsOn(m_page);
    for (const Control &button : m_data->controls) {
        if (button.kind == Control::Button && !button.enabled)
            m_window.click(button.name);
    }
    QVERIFY(m_window.recorder->messages.isEmpty());
    COMPARE_NAMED(what(QStringLiteral("after clicks while disarmed")), textsOn(m_page), atStart);

    const QColor text = m_window.form->palette().color(QPalette::WindowText);
    for (const pagedata::Arming &arming : m_data->arming) {
        auto *checkBox = qobject_cast<QCheckBox *>(control(arming.checkBox));
        QVERIFY2(checkBox, qPrintable(what("has no check box " + arming.checkBox)));
        for (const QString &listed : arming.enabled + arming.red)
            QVERIFY2(control(listed), qPrintable(what("has no control " + listed)));
        // Boxes and buttons in the enabled list are enabled exactly when armed, while the others
        // keep their layout state. Labels and pictures in the red list turn red when armed and
        // black when unticked, while the others stay blue if they are headings or take the window
        // text colour otherwise.
        const auto verifyArmed = [&](bool armed) {
            const QString state = armed ? QStringLiteral(" ticked: ") : QStringLiteral(" unticked: ");
            for (const Control &expected : m_data->controls) {
                QWidget *widget = control(expected.name);
                QVERIFY2(widget, qPrintable(what("has no control " + expected.name)));
                const QString name = what(arming.checkBox + state + expected.name);
                if (expected.kind == Control::Box || expected.kind == Control::Button) {
                    const bool listed = arming.enabled.contains(expected.name);
                    COMPARE_NAMED(name, widget->isEnabled(), listed ? armed : expected.enabled);
                } else if (expected.kind == Control::Label || expected.kind == Control::Picture) {
                    const QColor colour = !arming.red.contains(expected.name)
                        ? (expected.heading ? kBlue : text)
                        : (armed ? kRed : kBlack);
                    COMPARE_NAMED(name, widget->palette().color(QPalette::WindowText), colour);
                }
            }
        };

        QTest::mouseClick(checkBox, Qt::LeftButton);
        QVERIFY(checkBox->isChecked());
        verifyArmed(true);
        // A failure inside the lambda only returns from the lambda, so the test stops here
        // explicitly.
        if (QTest::currentTestFailed())
            return;
        for (const auto &[calculation, data] : m_calculations) {
            if (arming.enabled.contains(QString::fromLatin1(calculation->button)))
                run(*data);
        }
        const QStringList shown = textsOn(m_page);
        QTest::mouseClick(checkBox, Qt::LeftButton);
        QVERIFY(!checkBox->isChecked());
        verifyArmed(false);
        if (QTest::currentTestFailed())
            return;
        COMPARE_NAMED(what(arming.checkBox + " unticked"), textsOn(m_page), shown);
        QVERIFY(m_window.recorder->messages.isEmpty());
    }
}

// Tab moves the focus through the boxes, check boxes and radio items in the
// page's order, whatever is enabled.
void PagesTest::tabsThroughTheBoxesInOrder()
{
    // Every line edit or button that takes Tab must appear in the data's tab order. Then, for each
    // consecutive pair, Tab from the first must reach the second; for example, [A,B,C] checks A to
    // B and B to C. The step from the last stop is not checked.
    const QStringList &order = m_data->tabOrder;
    for (QWidget *stop : m_page->findChildren<QWidget *>()) {
        if (stop->inherits("QLineEdit") || stop->inherits("QAbstractButton")) {
            if (stop->focusPolicy() & Qt::TabFocus)
                QVERIFY2(order.contains(tabStopName(stop)),
                         qPrintable(what(tabStopName(stop) + " is not in its tab order")));
        }
    }
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        const auto stops = m_page->findChildren<QWidget *>();
        // The tabStopName projection lets radio items be found by caption; the children are
        // fetched anew for each pair.
        const auto from = std::ranges::find(stops, order[i], tabStopName);
        QVERIFY2(from != stops.cend(), qPrintable(what("has no tab stop " + order[i])));
        COMPARE_NAMED(what("Tab from " + order[i]), tabStopName(nextTabStop(*from)), order[i + 1]);
    }
}

// With everything armed and every box filled in, Enter in a box runs the
// calculations that read it, and leaves the caret there.
void PagesTest::enterRunsTheCalculationsOfItsBox()
{
    // Every non-choice input needs an Enter row. With everything armed and all inputs typed,
    // results are set to a marker before each key press. A calculation counts as run when any of
    // its results loses the marker, and the calculations run must equal the row's actions. Shown
    // results are compared only while the calculation's boxes still hold its own typed inputs,
    // since a later fillIn may overwrite a shared box.
    fetchCalculations();
    if (QTest::currentTestFailed())
        return;
    for (const auto &[calculation, data] : m_calculations) {
        for (const CalculationInput &input : calculation->inputs) {
            const QString box = QString::fromLatin1(input.control);
            if (input.reading != Reading::Choice)
                QVERIFY2(std::ranges::find(m_data->enter, box, &pagedata::Enter::box)
                             != m_data->enter.cend(),
                         qPrintable(what(box + " has no Enter row in pagedata.h")));
        }
    }
    armEverything();
    for (const auto &[calculation, data] : m_calculations)
        fillIn(*data);
    if (QTest::currentTestFailed())
        return;

    const QString marker = QStringLiteral("…");
    for (const pagedata::Enter &enter : m_data->enter) {
        auto *box = qobject_cast<QLineEdit *>(control(enter.box));
        QVERIFY2(box, qPrintable(what("has no box " + enter.box)));
        for (const QString &action : enter.actions) {
            QVERIFY2(std::ranges::find(m_data->calculations, action,
                                       &pagedata::Calculation::action)
                         != m_data->calculations.cend(),
                     qPrintable(what("has no calculation " + action)));
        }
        // The main Return key and the keypad Enter key must behave alike; the markers are reset
        // before each press.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            for (const auto &[calculation, data] : m_calculations) {
                for (const pagedata::Result &result : data->results)
                    control(result.control)->setProperty("text", marker);
            }
            box->setFocus();
            QTest::keyClick(box, key);
            COMPARE_NAMED(what("focus after Enter in " + enter.box),
                          QApplication::focusWidget(), static_cast<QWidget *>(box));
            for (const auto &[calculation, data] : m_calculations) {
                bool ran = false, asTyped = true;
                for (const pagedata::Result &result : data->results)
                    ran = ran || textOf(control(result.control)) != marker;
                for (const QString &input : data->inputs) {
                    asTyped = asTyped
                        && textOf(control(input.section(u'=', 0, 0))) == input.section(u'=', 1);
                }
                COMPARE_NAMED(what("Enter in " + enter.box + " runs " + data->action), ran,
                              enter.actions.contains(data->action));
                // A run on the calculation's own inputs shows its results.
                for (const pagedata::Result &result : data->results) {
                    if (ran && asTyped)
                        COMPARE_NAMED(what("Enter in " + enter.box + ": " + result.control),
                                      textOf(control(result.control)), result.text);
                }
            }
        }
    }
    // No message may be recorded across all the presses.
    QVERIFY(m_window.recorder->messages.isEmpty());
}

// "Обновить" empties every box of the page, armed or not, input or result,
// and leaves the labels and check boxes as they are.
void PagesTest::refreshEmptiesOnlyTheBoxes()
{
    // Runs every calculation so the results hold text. Then, in each pass, every line edit is set
    // to 7 and N3 is triggered. Afterwards each line edit that the layout lists as a Box must be
    // empty, any other keeps its 7, and the label texts and check states must be unchanged.
    fetchCalculations();
    if (QTest::currentTestFailed())
        return;
    armEverything();
    for (const auto &[calculation, data] : m_calculations)
        run(*data);
    QVERIFY(m_window.recorder->messages.isEmpty());
    const QList<QCheckBox *> checkBoxes = m_page->findChildren<QCheckBox *>();
    // Snapshots label texts and check states as name=value lines, using the check boxes found once
    // before the loop.
    const auto states = [&] {
        QStringList texts;
        for (QLabel *label : m_page->findChildren<QLabel *>())
            texts << label->objectName() + u'=' + label->text();
        for (QCheckBox *box : checkBoxes)
            texts << box->objectName() + u'=' + QString::number(box->isChecked());
        return texts;
    };
    // Everything ticked, then the first check box unticked.
    for (const bool untickFirst : {false, true}) {
        if (untickFirst && !checkBoxes.isEmpty())
            QTest::mouseClick(checkBoxes.front(), Qt::LeftButton);
        for (QLineEdit *box : m_page->findChildren<QLineEdit *>())
            box->setText(QStringLiteral("7"));
        const QStringList before = states();
        m_window.form->N3->trigger();
        for (QLineEdit *box : m_page->findChildren<QLineEdit *>()) {
            const bool declared = std::ranges::any_of(m_data->controls, [box](const Control &row) {
                return row.kind == Control::Box && row.name == box->objectName();
            });
            COMPARE_NAMED(what(box->objectName()), box->text(),
                          declared ? QString() : QStringLiteral("7"));
        }
        COMPARE_NAMED(what(QStringLiteral("labels and check boxes")), states(), before);
    }
}

// Each calculation's action stands in the window's action list at its place,
// enabled, with its category and caption and no shortcut.
void PagesTest::actionsStandInTheListAsDeclared()
{
    // The list must hold as many actions as pagedata::actionList(). Each calculation's action must
    // stand at the same index among the list's children as in that list, with the data's category
    // and caption, enabled and without a shortcut.
    fetchCalculations();
    if (QTest::currentTestFailed())
        return;
    REQUIRE_CHILD(list, QObject, m_window.form, "ActionList1");
    COMPARE_NAMED(QStringLiteral("actions in the list"), list->findChildren<QAction *>().size(),
                  pagedata::actionList().size());
    for (const auto &[calculation, data] : m_calculations) {
        auto *action = list->findChild<QAction *>(data->action, Qt::FindDirectChildrenOnly);
        QVERIFY2(action, qPrintable(what("has no action " + data->action)));
        COMPARE_NAMED(what(data->action + ": place"), list->children().indexOf(action),
                      pagedata::actionList().indexOf(data->action));
        COMPARE_NAMED(what(data->action + ": category"), action->property("category").toString(),
                      data->category);
        COMPARE_NAMED(what(data->action + ": caption"), action->text(), data->caption);
        QVERIFY2(action->isEnabled(), qPrintable(what(data->action + " is disabled")));
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(what(data->action + " has a shortcut")));
    }
}

// A run on typical inputs writes each result control, gives it the exact
// form of its result as tooltip and accessible description, and puts the
// exact line in the status bar.
void PagesTest::runShowsTheResultsAndTheirExactForms()
{
    // Runs each calculation in turn with everything armed, then checks what it showed; the first
    // recorded message, if any, fails the run with that message's text.
    fetchCalculations();
    if (QTest::currentTestFailed())
        return;
    armEverything();
    for (const auto &[calculation, data] : m_calculations) {
        run(*data);
        // value(0) is used rather than at(0) because the failure text is built even when no
        // message was recorded.
        QVERIFY2(m_window.recorder->messages.isEmpty(),
                 qPrintable(what(data->action + ": " + m_window.recorder->messages.value(0).text)));
        for (const pagedata::Result &result : data->results) {
            QWidget *shown = control(result.control);
            const QString name = what(data->action + u' ' + result.control);
            COMPARE_NAMED(name, textOf(shown), result.text);
            if (qobject_cast<QLabel *>(shown))
                COMPARE_NAMED(name + ": size, fitted to its text", shown->size(),
                              shown->sizeHint());
            // A result with no form in the data must have an empty exact form, not the bare
            // prefix.
            COMPARE_NAMED(name + ": exact form", exactFormOf(shown),
                          result.form.isEmpty() ? QString() : "Точно: " + result.form);
        }
        QLabel *line = m_window.form->ExactLabel;
        const QString name = what(data->action + ": status line");
        COMPARE_NAMED(name, line->text(), data->exactLine);
        COMPARE_NAMED(name, line->toolTip(), data->exactLine);
        COMPARE_NAMED(name, line->accessibleDescription(), data->exactLine);
    }
}

// A run of each calculation leaves an exercise in the "Решение" window, in
// the page's order: its number, the page's title, its name, its formulas,
// the numbers put in, the results.
void PagesTest::runLeavesItsExerciseInTheNotebook()
{
    fetchCalculations();
    if (QTest::currentTestFailed())
        return;
    // N5 is triggered before any run, and the SolutionForm is fetched afterwards. The exercises it
    // shows must match the calculations in number and order.
    m_window.form->N5->trigger();
    auto *form = m_window.control<SolutionForm>(QStringLiteral("SolutionForm"));
    armEverything();
    for (const auto &[calculation, data] : m_calculations)
        run(*data);
    QVERIFY(m_window.recorder->messages.isEmpty());
    const QList<NumberedExercise> exercises = form->shown();
    COMPARE_NAMED(what(QStringLiteral("exercises")), exercises.size(), m_calculations.size());
    for (qsizetype i = 0; i < exercises.size(); ++i) {
        const pagedata::Calculation &data = *m_calculations[i].second;
        // Line by line, a line break after each; what each figure shows is
        // the figures' own test.
        QStringList copied = notebookText({exercises[i]}).split(u'\n');
        copied.removeIf([](const QString &line) { return line.startsWith(QStringLiteral("Рисунок: ")); });
        const QStringList expected = QStringList {QStringLiteral("Упражнение %1").arg(i + 1), m_data->title}
            + data.solution + QStringList {QString()};
        COMPARE_NAMED(what(data.action + QStringLiteral(": exercise")), copied, expected);
    }
}

// numerilo-calc, given the texts the boxes hold, writes each result as the
// window shows it, and the line the status bar shows; and the texts of a
// choice as the window's items read.
void PagesTest::commandLineShowsWhatTheWindowShows()
{
    // After each run in the window, starts the tool with --json, the calculation's id and, for
    // each declared input, the box's text or the chosen item's caption, which is empty when
    // nothing is chosen. The tool gets a Russian UTF-8 locale, no display variables and 20 seconds
    // to finish. It must exit with 0, list as many results as declared with texts equal to the
    // named controls, and give a sentence, or an exactLine when the sentence is empty, equal to
    // the status line.
    fetchCalculations();
    if (QTest::currentTestFailed())
        return;
    armEverything();
    for (const auto &[calculation, data] : m_calculations) {
        run(*data);
        QStringList arguments = {QStringLiteral("--json"), calculation->id()};
        for (const CalculationInput &input : calculation->inputs) {
            QWidget *box = control(QString::fromLatin1(input.control));
            if (auto *group = qobject_cast<RadioGroup *>(box)) {
                const int chosen = group->itemIndex();
                arguments << (chosen < 0 ? QString() : group->items().at(chosen)->text());
            } else {
                arguments << textOf(box);
            }
        }
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        tool.setProcessEnvironment(environment);
        // NUMERILO_CALC names the program to start.
        tool.start(QStringLiteral(NUMERILO_CALC), arguments);
        QVERIFY2(tool.waitForFinished(20000), qPrintable(tool.errorString()));
        const QJsonObject answer = QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
        const QString name = what(data->action + QStringLiteral(" on the command line"));
        COMPARE_NAMED(name + ": exit", tool.exitCode(), 0);
        const QJsonArray results = answer.value(QStringLiteral("results")).toArray();
        COMPARE_NAMED(name + ": results", results.size(), calculation->results.size());
        for (const QJsonValue &result : results) {
            const QString shown = result[QStringLiteral("control")].toString();
            COMPARE_NAMED(name + u' ' + shown, result[QStringLiteral("text")].toString(),
                          textOf(control(shown)));
        }
        const QString sentence = answer.value(QStringLiteral("sentence")).toString();
        COMPARE_NAMED(name + ": status line",
                      sentence.isEmpty() ? answer.value(QStringLiteral("exactLine")).toString()
                                         : sentence,
                      m_window.form->ExactLabel->text());
    }
}

// The .moc include after this line supplies the meta-object code for PagesTest, which is declared
// in this .cpp.
NUMERILO_GUI_TEST_MAIN(PagesTest)
#include "tst_pages.moc"

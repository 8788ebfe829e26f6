/*
 * Checks the key filters on the main window's entry boxes by sending real key events and reading
 * back the box text. Before each test the fixture opens the window and clicks CheckBox2. After
 * each test it closes the window and pins the locale back to Russian. The data-driven test sets a
 * locale, a start text and a caret or selection, then plays a list of key events into one box. Two
 * more tests check that a single key press carrying several characters is refused. They also check
 * that the page data gives every filtered box exactly one filter, found by the box name plus
 * "KeyPress".
 */
#include "guitest.h"
#include "pagedata.h"

#include "widgets/entryfilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QTestEventList>

using numerilo::NumericEntryFilter;

namespace {
// One key click per character, in order, so a row can type a whole string.
QTestEventList typed(const QString &characters)
{
    QTestEventList events;
    events.addKeyClicks(characters);
    return events;
}

// Each key is clicked in turn with the same modifiers, e.g. {Key_Z} with ControlModifier gives
// Ctrl+Z.
QTestEventList pressed(std::initializer_list<Qt::Key> keys,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTestEventList events;
    for (Qt::Key key : keys)
        events.addKeyClick(key, modifiers);
    return events;
}

// The first list is taken by value and the second is only read, so both operands stay usable. This
// lets rows chain typed() and pressed() with + in any order.
QTestEventList operator+(QTestEventList first, const QTestEventList &second)
{
    for (const QTestEvent *event : second)
        first.append(event->clone()); // the list owns its events
    return first;
}
} // namespace

// Key events typed into the window's own boxes: a decimal box (Edit1, armed),
// the whole-number box (Edit17) and an unfiltered result box (Edit16).
class EntryFilterTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void filtersTypedCharacters_data();
    void filtersTypedCharacters();
    void refusesSeveralCharactersInOneKeyPress();
    void attachesOneNamedFilterToEachFilteredBox();

private:
    // One fixture serves every slot; init and cleanup bracket each test function and each data
    // row, so no row sees another row's text or focus.
    WindowFixture m_window;
};

void EntryFilterTest::init()
{
    m_window.open();
    // Every test starts from a freshly opened window on which CheckBox2 has been clicked once.
    m_window.click(QStringLiteral("CheckBox2"));
}

void EntryFilterTest::cleanup()
{
    m_window.close();
    // filtersTypedCharacters changes the default locale per row, so it is set back here before the
    // next row or test starts.
    pinLocale(QLocale::Russian, QLocale::Russia);
}

void EntryFilterTest::filtersTypedCharacters_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");     // or the selection's start
    QTest::addColumn<int>("selection"); // length of the selection, 0 for none
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expected");

    const QString ru = QStringLiteral("ru_RU");
    const QString en = QStringLiteral("en_US");
    // Rows under ru_RU expect the comma as separator; each row names the box, its start text, the
    // caret or selection, the keys and the text that must remain.
    QTest::newRow("minus into an empty box") << ru << "Edit1" << "" << 0 << 0 << typed("-") << "-";
    QTest::newRow("a second minus is refused") << ru << "Edit1" << "" << 0 << 0 << typed("--")
                                               << "-";
    QTest::newRow("a negative fraction") << ru << "Edit1" << "" << 0 << 0 << typed("-12,5")
                                         << "-12,5";
    QTest::newRow("minus refused before text") << ru << "Edit1" << "5" << 0 << 0 << typed("-")
                                               << "5";
    QTest::newRow("minus refused over a whole selection") << ru << "Edit1" << "5" << 0 << 1
                                                          << typed("-") << "5";
    QTest::newRow("full stop becomes a comma") << ru << "Edit1" << "" << 0 << 0 << typed("3.1")
                                               << "3,1";
    QTest::newRow("a second comma is refused") << ru << "Edit1" << "3,1" << 3 << 0 << typed(",")
                                               << "3,1";
    QTest::newRow("a full stop after a comma is refused") << ru << "Edit1" << "3,1" << 3 << 0
                                                          << typed(".") << "3,1";
    QTest::newRow("a comma over the selected comma is refused") << ru << "Edit1" << "3,1" << 1
                                                                << 1 << typed(",") << "3,1";
    QTest::newRow("second decimal taken") << ru << "Edit1" << "3,1" << 3 << 0 << typed("4")
                                          << "3,14";
    QTest::newRow("third decimal refused") << ru << "Edit1" << "3,14" << 4 << 0 << typed("5")
                                           << "3,14";
    QTest::newRow("digit before the comma taken") << ru << "Edit1" << "3,14" << 0 << 0
                                                  << typed("1") << "13,14";
    QTest::newRow("digit over selected decimals refused") << ru << "Edit1" << "1,25" << 2 << 2
                                                          << typed("7") << "1,25";
    // The caret sits after "1", so the comma lands between 1 and 2345. The insertion is taken
    // although it leaves four decimals, while a typed third decimal is refused in the rows above.
    QTest::newRow("comma into a long number keeps four decimals")
        << ru << "Edit1" << "12345" << 1 << 0 << typed(",") << "1,2345";
    QTest::newRow("letters, blanks and signs refused") << ru << "Edit1" << "" << 0 << 0
                                                       << typed("a b+e/") << "";
    QTest::newRow("Enter and Escape type nothing")
        << ru << "Edit1" << "12" << 2 << 0 << pressed({Qt::Key_Return, Qt::Key_Escape}) << "12";
    QTest::newRow("Backspace works") << ru << "Edit1" << "3,14" << 4 << 0
                                     << pressed({Qt::Key_Backspace}) << "3,1";
    // Caret 2 is just after the comma, so Backspace removes it and "3,14" becomes "314". Deleting
    // is never held to the decimal limit.
    QTest::newRow("Backspace works past the limit") << ru << "Edit1" << "3,14" << 2 << 0
                                                    << pressed({Qt::Key_Backspace}) << "314";
    QTest::newRow("Delete works") << ru << "Edit1" << "3,14" << 0 << 0
                                  << pressed({Qt::Key_Delete}) << ",14";
    // Trace: "12" with caret 2; Home moves to 0 and "3" gives "312"; End moves to 3, Left to 2,
    // and "4" gives "3142".
    QTest::newRow("Home, End and arrows move the caret")
        << ru << "Edit1" << "12" << 2 << 0
        << pressed({Qt::Key_Home}) + typed("3") + pressed({Qt::Key_End, Qt::Key_Left})
               + typed("4")
        << "3142";
    QTest::newRow("undo shortcut does nothing") << ru << "Edit1" << "" << 0 << 0
                                                << typed("12") + pressed({Qt::Key_Z},
                                                                         Qt::ControlModifier)
                                                << "12";
    // Only 1, 2, 3 and 4 survive out of "1-2,3.4a", giving "1234"; Backspace then leaves "123".
    QTest::newRow("whole-number box takes digits only")
        << ru << "Edit17" << "" << 0 << 0 << typed("1-2,3.4a") + pressed({Qt::Key_Backspace})
        << "123";
    // The start text is set with setText, not typed, so the box can hold a comma; a typed digit
    // after it is still refused.
    QTest::newRow("whole-number box limits digits after a pasted comma")
        << ru << "Edit17" << "1,25" << 4 << 0 << typed("3") << "1,25";
    QTest::newRow("result box takes anything") << ru << "Edit16" << "" << 0 << 0
                                               << typed("a-,. 5") << "a-,. 5";
    // Where the locale's separator is the full stop, the filter gives that.
    QTest::newRow("comma key gives the full stop") << en << "Edit1" << "" << 0 << 0
                                                   << typed("3,1") << "3.1";
    QTest::newRow("full stop kept") << en << "Edit1" << "" << 0 << 0 << typed("-0.5") << "-0.5";
    // Under en_US "3.14" already has two decimals: the 5 is refused, and the comma, which would
    // become a second full stop, is refused too.
    QTest::newRow("limit counts from the full stop") << en << "Edit1" << "3.14" << 4 << 0
                                                     << typed("5,") << "3.14";
}

void EntryFilterTest::filtersTypedCharacters()
{
    QFETCH(QString, locale);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, selection);
    QFETCH(QTestEventList, events);
    QFETCH(QString, expected);

    // The row's locale is made the default before any key event is sent.
    QLocale::setDefault(QLocale(locale));
    auto *edit = m_window.control<QLineEdit>(box);
    // The box's page is found from its parent's object name and shown, so that the box can take
    // focus and key events.
    m_window.showPage(edit->parentWidget()->objectName());
    // The start text is set directly rather than through key events, so it may hold what the
    // filter would refuse when typed.
    edit->setText(text);
    // setSelection takes a start and a length; with no selection the caret column alone places the
    // cursor.
    if (selection > 0)
        edit->setSelection(caret, selection);
    else
        edit->setCursorPosition(caret);
    edit->setFocus();
    // Events are delivered to the box one by one, in list order.
    events.simulate(edit);
    QCOMPARE(edit->text(), expected);
}

void EntryFilterTest::refusesSeveralCharactersInOneKeyPress()
{
    auto *edit = m_window.control<QLineEdit>(QStringLiteral("Edit1"));
    // A single KeyPress with no known key whose text is two characters, as an input method may
    // send; "1" alone would be taken, but the whole press must be refused.
    QKeyEvent composed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("1a"));
    QApplication::sendEvent(edit, &composed);
    QCOMPARE(edit->text(), QString());
}

void EntryFilterTest::attachesOneNamedFilterToEachFilteredBox()
{
    // Edit1's filter is looked up by its object name, the box name plus "KeyPress", and must
    // report one decimal place.
    auto *decimal = m_window.form->findChild<NumericEntryFilter *>(QStringLiteral("Edit1KeyPress"));
    QVERIFY(decimal);
    QCOMPARE(decimal->decimalPlaces(), 1);
    // Every page's filtered box has its filter, named after it, of its variant.
    qsizetype filteredBoxes = 0;
    // The page data lists every control; those with no entry variant are unfiltered and skipped,
    // and the others are counted.
    for (const pagedata::Page &page : pagedata::pages()) {
        for (const pagedata::Control &box : page.controls) {
            if (!box.entry)
                continue;
            ++filteredBoxes;
            auto *filter = m_window.form->findChild<NumericEntryFilter *>(box.name + "KeyPress");
            QVERIFY2(filter, qPrintable(box.name));
            // The filter must be a child of the box it filters and carry the variant the page data
            // gives that box.
            QCOMPARE(filter->parent()->objectName(), box.name);
            QCOMPARE(filter->variant(), *box.entry);
        }
    }
    // The result box Edit16 has no entry variant and must have no filter among its children.
    auto *result = m_window.form->findChild<QLineEdit *>(QStringLiteral("Edit16"));
    QVERIFY(result->findChildren<NumericEntryFilter *>().isEmpty());
    // One filter a box.
    const QList<NumericEntryFilter *> filters = m_window.form->findChildren<NumericEntryFilter *>();
    QSet<QObject *> filtered;
    for (NumericEntryFilter *filter : filters)
        filtered.insert(filter->parent());
    // The count of filters must equal the count of filtered boxes, and the set of their parents
    // must be just as large, so no box carries two filters.
    QCOMPARE(filters.size(), filteredBoxes);
    QCOMPARE(filtered.size(), filters.size());
}

NUMERILO_GUI_TEST_MAIN(EntryFilterTest)
#include "tst_entryfilter.moc"

/*
 * Drives the cone page of the main window through WindowFixture: init opens a fresh window with
 * TabSheet10 in front, and cleanup closes it again. The first data-driven test enters texts into
 * some of the eight boxes and clicks one of four buttons. It then checks that no message came,
 * that only that button's result labels changed, and that the progress bar stands at 40. The
 * second test gives every box its own name as text, so the not-a-number error names the first box
 * the button reads. It also checks that a failed run leaves every earlier result as it was.
 */
#include "errortexts.h"
#include "guitest.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

using namespace numerilo;

namespace {
using reported::kEmptyText;
using reported::kOverflow;
using reported::notANumber;

// The cone page's input boxes, in the order boxes() resolves them; the second test writes 1 into
// all of them so that every result label gets written.
const QStringList kBoxes
    = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34"};
// Every result label of the page, in the order both tests read them; a label still showing only
// its bare caption counts as unwritten.
const QStringList kResults = {"Label167", "Label180", "Label181", "Label189", "Label190"};
} // namespace

// The cone page as a user drives it: type into a column's boxes, click its
// button, read the prefixed results. Nothing needs arming. What every page
// does is checked in tst_pages, what a run computes in tst_calculations.
class ConePageTest : public QObject
{
    Q_OBJECT
private slots:
    // The Russian locale gives numbers a decimal comma, as in every expected result text below.
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void runWritesOnlyItsColumnsLabels_data();
    void runWritesOnlyItsColumnsLabels();
    void readsOnlyItsOwnBoxesInOrder_data();
    void readsOnlyItsOwnBoxesInOrder();

private:
    QList<QLineEdit *> boxes() const;
    QList<QLabel *> results() const;

    WindowFixture m_window;
};

void ConePageTest::init()
{
    m_window.open();
    m_window.showPage(QStringLiteral("TabSheet10"));
}

void ConePageTest::cleanup() { m_window.close(); }

QList<QLineEdit *> ConePageTest::boxes() const
{
    QList<QLineEdit *> found;
    for (const QString &name : kBoxes)
        found << m_window.control<QLineEdit>(name);
    return found;
}

QList<QLabel *> ConePageTest::results() const
{
    QList<QLabel *> found;
    for (const QString &name : kResults)
        found << m_window.control<QLabel>(name);
    return found;
}

void ConePageTest::runWritesOnlyItsColumnsLabels_data()
{
    QTest::addColumn<QString>("button");
    // The boxes' texts, as "Edit27=3" pairs (the others stay empty); the
    // labels' texts likewise (the others keep their first captions).
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("written");

    // S = 1 and h = 1 give V = 1·1/3, shown after the prefix "V= ", which unlike the other labels
    // has no space before the equals sign.
    QTest::newRow("cone") << "SpeedButton19" << QStringList {"Edit27=1", "Edit28=1"}
                          << QStringList {"Label167=V= 0,333333333333333"};
    // Here r = 1E-300 and h = 1E300, so V = π·r²·h/3 comes to π/3·1E-300 even though r² alone,
    // 1E-600, lies below the double range, and S comes to π.
    QTest::newRow("right cone")
        << "SpeedButton20" << QStringList {"Edit29=1E-300", "Edit30=1E300"}
        << QStringList {"Label180=V = 1,0471975511966E-300", "Label181=S = 3,14159265358979"};
    // With r = 1, R = 2 and h = 3, π·h·(r² + r·R + R²)/3 = π·3·7/3 = 7π.
    QTest::newRow("truncated cone volume")
        << "SpeedButton21" << QStringList {"Edit31=1", "Edit32=2", "Edit33=3"}
        << QStringList {"Label189=V = 21,9911485751286"};
    // With slant a = 2, r = 1 and R = 2, π·(r + R)·a = 6π; this button shares the r and R boxes
    // with the volume button.
    QTest::newRow("truncated cone surface")
        << "SpeedButton22" << QStringList {"Edit34=2", "Edit31=1", "Edit32=2"}
        << QStringList {"Label190=S = 18,8495559215388"};
}

// A run fills the bar, too.
void ConePageTest::runWritesOnlyItsColumnsLabels()
{
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, written);
    for (const QString &input : inputs)
        m_window.enter(m_window.control<QLineEdit>(input.section(u'=', 0, 0)), input.section(u'=', 1));
    m_window.click(button);
    QVERIFY(m_window.recorder->messages.isEmpty());
    QStringList shown;
    for (QLabel *result : results()) {
        // A label that still shows only "V = " or "S = " was not written by this run and is left
        // out of the comparison.
        if (result->text() != u"V = " && result->text() != u"S = ")
            shown << result->objectName() + u'=' + result->text();
    }
    QCOMPARE(shown, written);
    // Every successful row expects the bar to stand at 40 afterwards.
    QCOMPARE(m_window.form->ProgressBar1->value(), 40);
}

void ConePageTest::readsOnlyItsOwnBoxesInOrder_data()
{
    QTest::addColumn<QString>("button");
    // Every box holds a text of its own name; these boxes hold these texts.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("error");

    // With no inputs every box still holds its own name, so the error names the first box this
    // button reads.
    QTest::newRow("cone: S read first") << "SpeedButton19" << QStringList {} << notANumber("Edit27");
    QTest::newRow("cone: then h") << "SpeedButton19" << QStringList {"Edit27=1"}
                                  << notANumber("Edit28");
    // 1E200 · 1E200 = 1E400 lies beyond the largest double, so no V can be shown.
    QTest::newRow("cone beyond the range")
        << "SpeedButton19" << QStringList {"Edit27=1E200", "Edit28=1E200"} << kOverflow;
    QTest::newRow("right cone: r read first")
        << "SpeedButton20" << QStringList {} << notANumber("Edit29");
    QTest::newRow("right cone: then h")
        << "SpeedButton20" << QStringList {"Edit29=1"} << notANumber("Edit30");
    // V overflows; S would not: neither is written.
    QTest::newRow("right cone volume beyond the range")
        << "SpeedButton20" << QStringList {"Edit29=1E103", "Edit30=1E103"} << kOverflow;
    // The row expects an overflow from the radius text alone, not a not-a-number error for the
    // untouched h box.
    QTest::newRow("right cone input beyond the double range")
        << "SpeedButton20" << QStringList {"Edit29=1E400"} << kOverflow;
    QTest::newRow("truncated volume: r read first")
        << "SpeedButton21" << QStringList {} << notANumber("Edit31");
    QTest::newRow("truncated volume: then R")
        << "SpeedButton21" << QStringList {"Edit31=1"} << notANumber("Edit32");
    // The slant height is never read for the volume.
    QTest::newRow("truncated volume: then h")
        << "SpeedButton21" << QStringList {"Edit31=1", "Edit32=2"} << notANumber("Edit33");
    // With r = R = h = 1E103, the term h·R² alone is 1E309, above the largest double of about
    // 1.8E308.
    QTest::newRow("truncated volume beyond the range")
        << "SpeedButton21" << QStringList {"Edit31=1E103", "Edit32=1E103", "Edit33=1E103"}
        << kOverflow;
    QTest::newRow("truncated surface: a read first")
        << "SpeedButton22" << QStringList {} << notANumber("Edit34");
    // An emptied box reports the empty-text error instead of not-a-number.
    QTest::newRow("truncated surface: empty a") << "SpeedButton22" << QStringList {"Edit34="}
                                                << kEmptyText;
    QTest::newRow("truncated surface: then r")
        << "SpeedButton22" << QStringList {"Edit34=2"} << notANumber("Edit31");
    // The height is never read for the surface.
    QTest::newRow("truncated surface: then R")
        << "SpeedButton22" << QStringList {"Edit34=2", "Edit31=1"} << notANumber("Edit32");
    // r + R = 2E308 already exceeds the largest double, whatever a is.
    QTest::newRow("truncated surface beyond the range")
        << "SpeedButton22" << QStringList {"Edit34=1", "Edit31=1E308", "Edit32=1E308"}
        << kOverflow;
}

void ConePageTest::readsOnlyItsOwnBoxesInOrder()
{
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QString, error);
    // Results of an earlier run of every button, which a failure leaves on show.
    for (QLineEdit *box : boxes())
        m_window.enter(box, QStringLiteral("1"));
    // With every box at 1, clicking all four buttons writes every result label, so any label a
    // failed run touched would differ from `before`.
    for (const QString name : {"SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22"})
        m_window.click(name);
    QStringList before;
    for (QLabel *result : results())
        before << result->text();

    // Each box now holds its own name, which is no number; the error then tells which box was read
    // first.
    for (QLineEdit *box : boxes())
        box->setText(box->objectName());
    for (const QString &input : inputs)
        m_window.enter(m_window.control<QLineEdit>(input.section(u'=', 0, 0)), input.section(u'=', 1));
    m_window.click(button);
    // Exactly one error, and it must be this one: the run stops at the first bad box.
    QCOMPARE(m_window.recorder->texts(MessageKind::Error), QStringList {error});
    QStringList after;
    for (QLabel *result : results())
        after << result->text();
    // The failed run writes nothing, not even the other result of its column.
    QCOMPARE(after, before);
}

NUMERILO_GUI_TEST_MAIN(ConePageTest)
#include "tst_conepage.moc"

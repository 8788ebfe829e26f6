/*
 * Each test opens the main window fresh in init and closes it in cleanup, so no ticked box or
 * typed value carries over from one test to the next. The tests reach widgets either through the
 * page's named members or through object names given to the fixture. The Russian locale pinned
 * once for the whole case is what the expected decimal commas rely on. The one test that switches
 * locale puts it back through a scope guard.
 */
#include "guitest.h"

#include "pages/trianglepage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

using namespace numerilo;

// The triangle page as a user drives it: tick a group's box, type the legs or
// the side, click "Вычислить", read the expression text. What every page does
// is checked in tst_pages, what a run computes in tst_calculations.
class TrianglePageTest : public QObject
{
    Q_OBJECT
private slots:
    // The expected texts carry decimal commas, as in 1,4142135623731E200, which match the output
    // only under this locale.
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void lettersLieOverTheFigure();
    void longestTextsFitTheirLabels_data();
    void longestTextsFitTheirLabels();
    void rootOfThreeKeepsItsCommaInAFullStopLocale();

private:
    void armBoth();

    WindowFixture m_window;
    TrianglePage *m_page = nullptr;
};

void TrianglePageTest::init()
{
    m_window.open();
    // The page is made current before its pointer is taken, so the geometry and size checks
    // measure it as it is displayed.
    m_window.showPage(QStringLiteral("TabSheet4"));
    m_page = m_window.control<TrianglePage>(QStringLiteral("TabSheet4"));
}

void TrianglePageTest::cleanup() { m_window.close(); }

void TrianglePageTest::armBoth()
{
    // A click toggles a box, so this expects both boxes to start unticked; it stops the test at
    // the first box that fails to become checked.
    for (QCheckBox *box : {m_page->CheckBox4, m_page->CheckBox5}) {
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
    }
}

void TrianglePageTest::lettersLieOverTheFigure()
{
    // The order of children is the stacking order, in which later siblings paint over earlier
    // ones, so a letter must sit at a higher index than Image3 to be drawn over the figure.
    const QObjectList stacking = m_page->children();
    for (QLabel *letter : {m_page->Label4, m_page->Label8, m_page->Label9, m_page->Label10}) {
        QVERIFY2(stacking.indexOf(letter) > stacking.indexOf(m_page->Image3),
                 qPrintable(letter->objectName()));
        // Only a letter's centre has to fall inside the image, so a letter may overhang the
        // image's edge.
        QVERIFY(m_page->Image3->geometry().contains(letter->geometry().center()));
    }
}

void TrianglePageTest::longestTextsFitTheirLabels_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    // Each row uses the input that yields the longest text for its label: 1E-200 squared
    // underflows to 0, and 2E154 gives (4E308*1,732)/4, about 1,73E308, just under the largest
    // double.
    QTest::newRow("area") << "1E-200" << "1E-200" << "SpeedButton4" << "Label38"
                          << "S = (1E-200*1E-200)/2 = 0";
    QTest::newRow("hypotenuse") << "1E200" << "1E200" << "SpeedButton5" << "Label53"
                                << "c = Корень(1E200*1E200+1E200*1E200)= 1,4142135623731E200";
    QTest::newRow("equilateral area") << "2E154" << "" << "SpeedButton6" << "Label68"
                                      << "S = (2E154*2E154*1,732)/4 = 1,73205080756888E308";
    QTest::newRow("equilateral height") << "-2" << "" << "SpeedButton7" << "Label69"
                                        << "H = (-2*1,732)/2 = -1,73205080756888";
}

// The right group reads a and b, the equilateral one the side a alone.
void TrianglePageTest::longestTextsFitTheirLabels()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, text);
    armBoth();
    // The label decides the group: the equilateral rows type only into Edit6, and their b stays
    // empty.
    const bool equilateral = label == u"Label68" || label == u"Label69";
    m_window.enter(equilateral ? m_page->Edit6 : m_page->Edit4, a);
    if (!equilateral)
        m_window.enter(m_page->Edit5, b);
    m_window.click(button);
    // No message may appear, so these extreme inputs must be computed rather than refused.
    QVERIFY(m_window.recorder->messages.isEmpty());
    QCOMPARE(m_window.text(label), text);
    auto *written = m_window.control<QLabel>(label);
    // A label whose size equals its size hint has room for the whole text, so nothing of the
    // longest result is clipped.
    QCOMPARE(written->size(), written->sizeHint());
}

// "1,732" is fixed text; only the result takes the locale's separator.
void TrianglePageTest::rootOfThreeKeepsItsCommaInAFullStopLocale()
{
    pinLocale(QLocale::English, QLocale::UnitedStates);
    // The guard runs even when a failed QCOMPARE returns early, so later tests still run under the
    // locale initTestCase set.
    const auto restore = qScopeGuard([] { pinLocale(QLocale::Russian, QLocale::Russia); });
    // Only the equilateral group is used, so only its box is ticked.
    QTest::mouseClick(m_page->CheckBox5, Qt::LeftButton);
    m_window.enter(m_page->Edit6, QStringLiteral("2"));
    // Both runs use the side 2: (2*2*1,732)/4 and (2*1,732)/2 both come to 1.73205080756888, and
    // the result is printed with a full stop.
    m_window.click(QStringLiteral("SpeedButton6"));
    m_window.click(QStringLiteral("SpeedButton7"));
    QVERIFY(m_window.recorder->messages.isEmpty());
    QCOMPARE(m_page->Label68->text(), QStringLiteral("S = (2*2*1,732)/4 = 1.73205080756888"));
    QCOMPARE(m_page->Label69->text(), QStringLiteral("H = (2*1,732)/2 = 1.73205080756888"));
}

NUMERILO_GUI_TEST_MAIN(TrianglePageTest)
#include "tst_trianglepage.moc"

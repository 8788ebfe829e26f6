/*
 * Drives the power page as a user would, in a freshly opened main window for each test, and checks
 * its layout and how the result row appears. Tests first tick CheckBox3 through arm, then type the
 * base and exponent into Edit19 and Edit20 and run with SpeedButton3 or an Enter key. The result
 * row of Edit21, Label33 and Label122 is hidden before the first run and must stay shown after it,
 * even when the run fails, after unticking or after a refresh. Errors are read from the window's
 * message recorder.
 */
#include "errortexts.h"
#include "guitest.h"

#include "pages/powerpage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace numerilo;

// The power page as a user drives it: tick the arming box, type A and n,
// click "Вычислить", read the result box. What every page does is checked in
// tst_pages, what a run computes in tst_calculations.
class PowerPageTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests, so every test uses the Russian locale whatever the machine's.
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void raisesTheExponentLettersOverTheBase();
    void armingLeavesTheResultRowAlone();
    void resultBoxIsAPlainBoxInTheLightColour();
    void enterInEitherBoxRaises_data();
    void enterInEitherBoxRaises();
    void firstRunShowsTheResultRowEvenWhenItFails();
    void refreshKeepsTheResultRow();

private:
    void arm();
    void raise(const QString &base, const QString &exponent);
    QList<QWidget *> resultRow() const;

    WindowFixture m_window;
    PowerPage *m_page = nullptr;
};

// QTest calls this before every test and cleanup after, so no test sees another's state.
void PowerPageTest::init()
{
    m_window.open();
    // Makes TabSheet2 the current tab; isVisible is false for widgets on a hidden tab, which the
    // result-row checks rely on.
    m_window.form->PageControl1->setCurrentWidget(m_window.control(QStringLiteral("TabSheet2")));
    m_page = m_window.control<PowerPage>(QStringLiteral("TabSheet2"));
}

void PowerPageTest::cleanup()
{
    m_window.close();
}

void PowerPageTest::arm()
{
    QTest::mouseClick(m_page->CheckBox3, Qt::LeftButton);
    QVERIFY(m_page->CheckBox3->isChecked());
}

// Types both numbers through the entry filter, then clicks the button.
void PowerPageTest::raise(const QString &base, const QString &exponent)
{
    for (const auto &[box, keys] :
         {std::pair{m_page->Edit19, base}, std::pair{m_page->Edit20, exponent}}) {
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, keys);
        // A key the entry filter rejected fails here, not later as a wrong result.
        QCOMPARE(box->text(), keys);
    }
    QTest::mouseClick(m_page->SpeedButton3, Qt::LeftButton);
}

QList<QWidget *> PowerPageTest::resultRow() const
{
    return {m_page->Edit21, m_page->Label33, m_page->Label122};
}

void PowerPageTest::raisesTheExponentLettersOverTheBase()
{
    // Each raised n is drawn whole, above the label it overlaps.
    const QObjectList stacking = m_window.control(QStringLiteral("TabSheet2"))->children();
    // Among siblings Qt paints later children over earlier ones, so each exponent label must come
    // after the label it overlaps.
    QVERIFY(stacking.indexOf(m_page->Label32) > stacking.indexOf(m_page->Label31));
    QVERIFY(stacking.indexOf(m_page->Label122) > stacking.indexOf(m_page->Label33));
    QVERIFY(m_page->Label32->geometry().intersects(m_page->Label31->geometry()));
    // Each exponent sits 8 pixels above its base line.
    QCOMPARE(m_page->Label31->y() - m_page->Label32->y(), 8);
    QCOMPARE(m_page->Label33->y() - m_page->Label122->y(), 8);
}

void PowerPageTest::armingLeavesTheResultRowAlone()
{
    arm();
    for (QWidget *control : resultRow())
        QVERIFY(!control->isVisible());
    raise(QStringLiteral("2"), QStringLiteral("10"));
    // The second click unticks CheckBox3; the row shown by the run must stay visible.
    QTest::mouseClick(m_page->CheckBox3, Qt::LeftButton);
    for (QWidget *control : resultRow())
        QVERIFY(control->isVisible());
    QCOMPARE(m_page->Edit21->text(), QStringLiteral("1024"));
}

void PowerPageTest::resultBoxIsAPlainBoxInTheLightColour()
{
    QLineEdit *result = m_page->Edit21;
    // The result box is filled with the palette's Midlight colour, unlike the input boxes, yet
    // stays editable.
    QCOMPARE(result->palette().color(QPalette::Base), result->palette().color(QPalette::Midlight));
    QVERIFY(result->palette().color(QPalette::Base) != m_page->Edit19->palette().color(QPalette::Base));
    QVERIFY(!result->isReadOnly());
}

void PowerPageTest::enterInEitherBoxRaises_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return in A") << "Edit19" << Qt::Key_Return;
    QTest::newRow("Enter in n") << "Edit20" << Qt::Key_Enter;
}

void PowerPageTest::enterInEitherBoxRaises()
{
    QFETCH(QString, box);
    QFETCH(Qt::Key, key);
    arm();
    // The numbers are entered first; only the key pressed afterwards, in the box named by the row,
    // starts the run.
    m_window.enter(m_page->Edit19, QStringLiteral("2"));
    m_window.enter(m_page->Edit20, QStringLiteral("10"));
    auto *edit = m_window.control<QLineEdit>(box);
    edit->setFocus();
    QTest::keyClick(edit, key);
    for (QWidget *control : resultRow())
        QVERIFY(control->isVisible());
    QCOMPARE(m_page->Edit21->text(), QStringLiteral("1024"));
}

void PowerPageTest::firstRunShowsTheResultRowEvenWhenItFails()
{
    arm();
    m_page->Edit19->setText(QStringLiteral("x"));
    m_page->Edit20->setText(QStringLiteral("y"));
    QTest::mouseClick(m_page->SpeedButton3, Qt::LeftButton);
    // Only the base "x" is reported, in one error message, though "y" is also not a number.
    QCOMPARE(m_window.recorder->texts(MessageKind::Error),
             QStringList{reported::notANumber(QStringLiteral("x"))});
    for (QWidget *control : resultRow())
        QVERIFY(control->isVisible());
    // The row is shown, but the result box stays empty after the failed run.
    QCOMPARE(m_page->Edit21->text(), QString());
}

void PowerPageTest::refreshKeepsTheResultRow()
{
    arm();
    raise(QStringLiteral("2"), QStringLiteral("10"));
    // Triggering the form's N3 action after a run must leave the result row shown.
    m_window.form->N3->trigger();
    for (QWidget *control : resultRow())
        QVERIFY(control->isVisible());
}

NUMERILO_GUI_TEST_MAIN(PowerPageTest)
#include "tst_powerpage.moc"

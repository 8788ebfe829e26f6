/*
 * Drives the triangle and circle page through the window fixture as a user would. init opens the
 * window and fetches the page, arm ticks boxes and confirms each tick, typeInputs fills the boxes
 * listed in kInputBoxes in order, and results snapshots the six result labels. The tests compare
 * snapshots, enabled states and caption colours before and after a click or a Return key. They
 * show that a run writes only its own label, that unticking a box disarms its controls, and that
 * the right-hand group reports an error while the sides are empty.
 */
#include "errortexts.h"
#include "guitest.h"

#include "pages/triangleandcirclepage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace numerilo;

namespace {
using reported::kEmptyText;
// Caption colours are compared exactly against the WindowText role: the tests expect red on the
// captions of armed inputs and black once their box is unticked.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Order matters here: the i-th text of an Inputs goes to the i-th name, so a shorter Inputs leaves
// the later boxes as they were.
const QStringList kInputBoxes
    = {"Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit22", "Edit23"};

// The texts of the seven input boxes, in the order of kInputBoxes.
using Inputs = QStringList;
} // namespace

// The triangle and circle page as a user drives it: tick one or more of the
// four arming boxes, type sides, height, angle or radius, click a button,
// read the bare number (left) or "S = " and the number (right). What every
// page does is checked in tst_pages, what a run computes in tst_calculations.
class TriangleAndCirclePageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void theWindowOpensOnThisPage();
    void lettersLieOverTheirFigures();
    void uncheckingOneBoxDisablesSharedControls();
    void runWritesOnlyItsOwnLabelFittedToItsText_data();
    void runWritesOnlyItsOwnLabelFittedToItsText();
    void rightGroupNeedsTheSidesOfTheLeftGroup();
    void enterRunsOnlyTheArmedCalculationsOfTheBox();

private:
    void arm(const QStringList &checkBoxes);
    void typeInputs(const Inputs &inputs);
    QStringList results() const;

    WindowFixture m_window;
    TriangleAndCirclePage *m_page = nullptr;
};

// No showPage call here: the page is expected to be current as soon as the window opens, which
// theWindowOpensOnThisPage checks.
void TriangleAndCirclePageTest::init()
{
    m_window.open();
    m_page = m_window.control<TriangleAndCirclePage>(QStringLiteral("TabSheet6"));
}

void TriangleAndCirclePageTest::cleanup() { m_window.close(); }

void TriangleAndCirclePageTest::arm(const QStringList &checkBoxes)
{
    // A click toggles, so a box that is already ticked, or one named twice, would end up unticked
    // and fail the check.
    for (const QString &name : checkBoxes) {
        m_window.click(name);
        QVERIFY(m_window.control<QCheckBox>(name)->isChecked());
    }
}

// Every box armed first, so each takes its text from the keyboard.
void TriangleAndCirclePageTest::typeInputs(const Inputs &inputs)
{
    // Takes at most seven texts, one for each entry of kInputBoxes.
    for (int i = 0; i < inputs.size(); ++i)
        m_window.enter(kInputBoxes[i], inputs[i]);
}

QStringList TriangleAndCirclePageTest::results() const
{
    // The order S1, S2, S3, p, S by R, S by r matches the name list that
    // runWritesOnlyItsOwnLabelFittedToItsText indexes into.
    return {m_page->Label113->text(), m_page->Label115->text(), m_page->Label114->text(),
            m_page->Label7->text(),   m_page->Label127->text(), m_page->Label130->text()};
}

void TriangleAndCirclePageTest::theWindowOpensOnThisPage()
{
    QCOMPARE(m_window.form->PageControl1->currentWidget(), m_window.control(QStringLiteral("TabSheet3")));
    QCOMPARE(m_window.form->PageControl2->currentWidget(), m_window.control(QStringLiteral("TabSheet6")));
    QCOMPARE(m_window.control(QStringLiteral("TabSheet6")), static_cast<QWidget *>(m_page));
    QVERIFY(m_page->isVisible());
    QCOMPARE(m_window.form->Panel1->text(), QStringLiteral("Планиметрия/Треугольник и круг"));
    // Leaving for TabSheet9 and coming back must set the panel caption again, so it cannot be set
    // only at start.
    m_window.showPage(QStringLiteral("TabSheet9"));
    m_window.showPage(QStringLiteral("TabSheet6"));
    QCOMPARE(m_window.form->Panel1->text(), QStringLiteral("Планиметрия/Треугольник и круг"));
    QCOMPARE(m_page->size(), QSize(672, 327));
}

void TriangleAndCirclePageTest::lettersLieOverTheirFigures()
{
    // A later child paints over an earlier sibling, so each letter needs a higher index in
    // children() than its figure.
    const QObjectList stacking = m_page->children();
    const std::pair<QLabel *, QList<QLabel *>> figures[] = {
        {m_page->Image6,
         {m_page->Label84, m_page->Label85, m_page->Label86, m_page->Label87, m_page->Label88,
          m_page->Label89, m_page->Label90}},
        {m_page->Image7,
         {m_page->Label141, m_page->Label137, m_page->Label139, m_page->Label143,
          m_page->Label144}},
        {m_page->Image8, {m_page->Label142, m_page->Label138, m_page->Label140, m_page->Label145}},
    };
    for (const auto &[figure, letters] : figures) {
        for (QLabel *letter : letters)
            QVERIFY2(stacking.indexOf(letter) > stacking.indexOf(figure),
                     qPrintable(letter->objectName()));
    }
    // The underscore completes the angle sign over the slash.
    QVERIFY(stacking.indexOf(m_page->Label108) > stacking.indexOf(m_page->Label107));
}

void TriangleAndCirclePageTest::uncheckingOneBoxDisablesSharedControls()
{
    arm({"CheckBox6", "CheckBox8"});
    typeInputs({"3", "4", "5", "2"});
    // This second click unticks CheckBox8, while CheckBox6 stays ticked.
    m_window.click(QStringLiteral("CheckBox8"));

    // CheckBox8's list, shared or not, is off although CheckBox6 still uses a.
    for (QWidget *box : std::initializer_list<QWidget *> {m_page->Edit10, m_page->Edit13,
                                                         m_page->SpeedButton9})
        QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
    for (QLabel *label : {m_page->Label103, m_page->Label85, m_page->Label106, m_page->Label84,
                          m_page->Label109})
        QVERIFY2(label->palette().color(QPalette::WindowText) == kBlack,
                 qPrintable(label->objectName()));
    // What only CheckBox6 lists stays armed.
    for (QWidget *box : std::initializer_list<QWidget *> {m_page->Edit11, m_page->Edit12,
                                                         m_page->SpeedButton11})
        QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
    for (QLabel *label : {m_page->Label104, m_page->Label105, m_page->Label86, m_page->Label87,
                          m_page->Label111})
        QVERIFY2(label->palette().color(QPalette::WindowText) == kRed,
                 qPrintable(label->objectName()));

    // S3 still reads the disabled box.
    m_window.click(QStringLiteral("SpeedButton11"));
    // Heron's formula on the typed 3, 4 and 5: p = 6 and S = sqrt(6 * 3 * 2 * 1) = 6.
    QCOMPARE(m_page->Label114->text(), QStringLiteral("6"));
    QVERIFY(m_window.recorder->messages.isEmpty());

    // Any box that lists a enables it again.
    m_window.click(QStringLiteral("CheckBox9"));
    QVERIFY(m_page->Edit10->isEnabled());
    QCOMPARE(m_page->Label103->palette().color(QPalette::WindowText), kRed);
    // Edit13 stays disabled after CheckBox9 comes on, unlike Edit10.
    QVERIFY(!m_page->Edit13->isEnabled());
}

void TriangleAndCirclePageTest::runWritesOnlyItsOwnLabelFittedToItsText_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    // Sides 3, 4, 5 with R = 2,5 and r = 1 give S = abc/(4R) = 60/10 = 6 and S = pr = 6 * 1 = 6.
    // Commas are decimal separators in the Russian locale.
    const Inputs sides345 = {"3", "4", "5", "", "", "2,5", "1"};
    // S1 = a h / 2 = 4 * 3 / 2 = 6, with a in Edit10 and h in Edit13.
    QTest::newRow("S1") << Inputs {"4", "", "", "3"} << "SpeedButton9" << "Label113" << "6";
    // 10^k leaves 280 modulo 360 for every k from 3 on, so 1E21 degrees acts as 280: 6 * sin 280°
    // = 6 * (-0,98481) = -5,9088.
    QTest::newRow("S2") << Inputs {"3", "4", "", "", "1E21"} << "SpeedButton10" << "Label115"
                        << "-5,90884651807325";
    // A thin triangle: half of the 0,00000001 side times a height of about 100000000 gives 0,5.
    QTest::newRow("S3") << Inputs {"100000000", "100000000", "0,00000001"} << "SpeedButton11"
                        << "Label114" << "0,5";
    // p only halves the sum, (1 + 2 + 10)/2 = 6,5, even though these sides make no triangle.
    QTest::newRow("p") << Inputs {"1", "2", "10"} << "SpeedButton12" << "Label7" << "6,5";
    QTest::newRow("S by R") << sides345 << "SpeedButton15" << "Label127" << "S = 6";
    QTest::newRow("S by r") << sides345 << "SpeedButton16" << "Label130" << "S = 6";
}

void TriangleAndCirclePageTest::runWritesOnlyItsOwnLabelFittedToItsText()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, text);
    // All four boxes are ticked, so every input that the rows type into is enabled.
    arm({"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9"});
    typeInputs(inputs);
    const QStringList before = results();
    m_window.click(button);
    QVERIFY(m_window.recorder->messages.isEmpty());
    QCOMPARE(m_window.text(label), text);
    auto *written = m_window.control<QLabel>(label);
    // The written label must be resized to the size hint of its new text.
    QCOMPARE(written->size(), written->sizeHint());
    QStringList after = results();
    const int index = QStringList {"Label113", "Label115", "Label114", "Label7", "Label127",
                                   "Label130"}
                          .indexOf(label);
    // Copying the clicked label's old text back makes the two lists equal only if no other label
    // changed.
    after[index] = before[index];
    QCOMPARE(after, before);
}

void TriangleAndCirclePageTest::rightGroupNeedsTheSidesOfTheLeftGroup()
{
    m_window.enter(QStringLiteral("Edit22"), QStringLiteral("2,5"));
    m_window.enter(QStringLiteral("Edit23"), QStringLiteral("1"));
    // Nothing is armed and the sides stay empty, so each click raises one empty-text error and
    // leaves its label without a number.
    m_window.click(QStringLiteral("SpeedButton15"));
    m_window.click(QStringLiteral("SpeedButton16"));
    QCOMPARE(m_window.recorder->texts(MessageKind::Error), (QStringList {kEmptyText, kEmptyText}));
    QCOMPARE(m_page->Label127->text(), QStringLiteral("S = "));
    QCOMPARE(m_page->Label130->text(), QStringLiteral("S ="));
}

void TriangleAndCirclePageTest::enterRunsOnlyTheArmedCalculationsOfTheBox()
{
    arm({"CheckBox6", "CheckBox8"});
    const QStringList texts = {"3", "4", "5", "2", "90", "2,5", "1"};
    // setText sends no key events, so the Return below is the only key the page receives.
    for (int i = 0; i < kInputBoxes.size(); ++i)
        m_window.control<QLineEdit>(kInputBoxes[i])->setText(texts[i]);
    auto *edit = m_page->Edit10;
    edit->setFocus();
    // Return in Edit10 gives S1 = 3 * 2 / 2 = 3 from a = 3 and h = 2, and S3 = 6 from the sides 3,
    // 4 and 5.
    QTest::keyClick(edit, Qt::Key_Return);
    // S1 and S3; S2 and p read a too, but are not armed.
    QCOMPARE(results(), (QStringList {"3", "", "6", "", "S = ", "S ="}));
    QVERIFY(m_window.recorder->messages.isEmpty());
}

NUMERILO_GUI_TEST_MAIN(TriangleAndCirclePageTest)
#include "tst_triangleandcirclepage.moc"

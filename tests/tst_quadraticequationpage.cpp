/*
 * Drives the quadratic equation page as a user would, in a freshly opened main window for each
 * test, and checks how its formulas and text are drawn. Tests tick CheckBox2 through arm, type a,
 * b and c into Edit1 to Edit3 through the entry filter, and run with SpeedButton2. Label5, Label20
 * and Label21 then hold the discriminant and the two root lines.
 */
#include "guitest.h"

#include "pages/quadraticequationpage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace numerilo;

// The quadratic equation page as a user drives it: tick the arming box, type
// the coefficients, click "Вычислить", read the three result lines. What
// every page does is checked in tst_pages, what a run computes in
// tst_calculations.
class QuadraticPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void formulasAreInSolidBlack_data();
    void formulasAreInSolidBlack();
    void titleIsLargerThanTheHeadings();
    void longestLinesFitTheirLabels();

private:
    void arm();
    void solve(const QString &a, const QString &b, const QString &c);
    QStringList resultLines() const;

    WindowFixture m_window;
    QuadraticEquationPage *m_page = nullptr;
};

void QuadraticPageTest::init()
{
    m_window.open();
    // TabSheet1 is made the current tab so the page's widgets are shown and laid out.
    m_window.form->PageControl1->setCurrentWidget(m_window.control(QStringLiteral("TabSheet1")));
    m_page = m_window.control<QuadraticEquationPage>(QStringLiteral("TabSheet1"));
}

void QuadraticPageTest::cleanup()
{
    m_window.close();
}

void QuadraticPageTest::arm()
{
    QTest::mouseClick(m_page->CheckBox2, Qt::LeftButton);
    QVERIFY(m_page->CheckBox2->isChecked());
}

// Types each coefficient through the entry filter, as a user would.
void QuadraticPageTest::solve(const QString &a, const QString &b, const QString &c)
{
    const std::pair<QLineEdit *, QString> inputs[]
        = {{m_page->Edit1, a}, {m_page->Edit2, b}, {m_page->Edit3, c}};
    for (const auto &[box, keys] : inputs) {
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, keys);
        // A key the entry filter rejected fails here rather than later as a wrong result.
        QCOMPARE(box->text(), keys);
    }
    QTest::mouseClick(m_page->SpeedButton2, Qt::LeftButton);
}

QStringList QuadraticPageTest::resultLines() const
{
    return {m_page->Label5->text(), m_page->Label20->text(), m_page->Label21->text()};
}

void QuadraticPageTest::formulasAreInSolidBlack_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("equation") << "Image13";
    QTest::newRow("discriminant") << "Image14";
    QTest::newRow("first root") << "Image15";
    QTest::newRow("second root") << "Image16";
}

// The type is drawn in the solid text colour.
void QuadraticPageTest::formulasAreInSolidBlack()
{
    QFETCH(QString, name);
    const QImage image = m_window.control<QLabel>(name)->pixmap().toImage();
    // Only fully opaque pure black pixels count; anti-aliased grey edges do not, and more than 20
    // must be found.
    int solidBlack = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            solidBlack += image.pixel(x, y) == qRgba(0, 0, 0, 255);
    }
    QVERIFY(solidBlack > 20);
}

void QuadraticPageTest::titleIsLargerThanTheHeadings()
{
    // The title is drawn at 13 pixels, the headings at 11.
    QCOMPARE(m_page->Label1->font().pixelSize(), 13);
    QCOMPARE(m_page->Label22->font().pixelSize(), 11);
}

void QuadraticPageTest::longestLinesFitTheirLabels()
{
    arm();
    // With 1, 0 and -4,5 the discriminant is 0−4·1·(−4,5) = 18 and √18 ≈ 4,24264068711929, which
    // gives some of the longest result lines.
    solve(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4,5"));
    QCOMPARE(resultLines(),
             (QStringList {"D=0*0-4*1*-4,5=18", "x1=(-0+4,24264068711929)/2*1=2,12132034355964",
                           "x2=(-0-4,24264068711929)/2*1=-2,12132034355964"}));
    // The run must record no message of any kind.
    QVERIFY(m_window.recorder->messages.isEmpty());
    for (QLabel *line : {m_page->Label5, m_page->Label20, m_page->Label21})
        QCOMPARE(line->size(), line->sizeHint()); // nothing cut off
}

NUMERILO_GUI_TEST_MAIN(QuadraticPageTest)
#include "tst_quadraticequationpage.moc"

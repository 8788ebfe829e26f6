#include "guitest.h"

#include "pages/trapezoidpage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace numerilo;

// The trapezoid page as a user drives it: tick the box, type a, b and h,
// click "Вычислить", read the expression text. What every page does is
// checked in tst_pages, what a run computes in tst_calculations.
class TrapezoidPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void stretchesTheRightTrapezoidToItsControl();
    void lettersLieOverTheFigures();
    void longestAreaFitsItsLabel();

private:
    void arm();
    void compute(const QString &a, const QString &b, const QString &h);

    WindowFixture m_window;
    TrapezoidPage *m_page = nullptr;
};

void TrapezoidPageTest::init()
{
    m_window.open();
    m_window.showPage(QStringLiteral("TabSheet5"));
    m_page = m_window.control<TrapezoidPage>(QStringLiteral("TabSheet5"));
}

void TrapezoidPageTest::cleanup() { m_window.close(); }

void TrapezoidPageTest::arm()
{
    QTest::mouseClick(m_page->CheckBox1, Qt::LeftButton);
    QVERIFY(m_page->CheckBox1->isChecked());
}

// Types the three numbers, then clicks the button.
void TrapezoidPageTest::compute(const QString &a, const QString &b, const QString &h)
{
    m_window.enter(m_page->Edit7, a);
    m_window.enter(m_page->Edit8, b);
    m_window.enter(m_page->Edit9, h);
    QTest::mouseClick(m_page->SpeedButton8, Qt::LeftButton);
}

// The long vertical side, at x = 132 of the 155 pixels wide bitmap, shows at
// about 132 * 145/155 = 123.5 once the picture fills its 145 pixels.
void TrapezoidPageTest::stretchesTheRightTrapezoidToItsControl()
{
    const QImage shown = m_page->Image5->grab().toImage();
    QCOMPARE(shown.size(), QSize(145, 113));
    const int row = 60;
    int rightmostInk = -1;
    for (int x = 0; x < shown.width(); ++x) {
        if (qGray(shown.pixel(x, row)) < 100)
            rightmostInk = x;
    }
    QVERIFY2(rightmostInk >= 121 && rightmostInk <= 126, qPrintable(QString::number(rightmostInk)));
}

void TrapezoidPageTest::lettersLieOverTheFigures()
{
    const QObjectList stacking = m_page->children();
    const std::pair<QLabel *, QList<QLabel *>> figures[] = {
        {m_page->Image4, {m_page->Label74, m_page->Label75}},
        {m_page->Image5, {m_page->Label77, m_page->Label78, m_page->Label79}},
    };
    for (const auto &[figure, letters] : figures) {
        for (QLabel *letter : letters) {
            QVERIFY2(stacking.indexOf(letter) > stacking.indexOf(figure),
                     qPrintable(letter->objectName()));
            QVERIFY(figure->geometry().contains(letter->geometry().center()));
        }
    }
}

// The label grows with its text, the numbers as typed in it.
void TrapezoidPageTest::longestAreaFitsItsLabel()
{
    arm();
    compute(QStringLiteral("100000000000000016384"), QStringLiteral("-100000000000000000000"),
            QStringLiteral("1"));
    QVERIFY(m_window.recorder->messages.isEmpty());
    QCOMPARE(m_page->Label83->text(),
             QStringLiteral("S = ((100000000000000016384+-100000000000000000000)/2)*1=8192"));
    QCOMPARE(m_page->Label83->size(), m_page->Label83->sizeHint());
}

NUMERILO_GUI_TEST_MAIN(TrapezoidPageTest)
#include "tst_trapezoidpage.moc"

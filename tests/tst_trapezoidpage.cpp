#include "errortexts.h"
#include "guitest.h"

#include "pages/trapezoidpage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace numerilo;

// The trapezoid page as a user drives it: tick the box, type a, b and h,
// click "Вычислить", read the expression text. What every page does is
// checked in tst_pages.
class TrapezoidPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void stretchesTheRightTrapezoidToItsControl();
    void lettersLieOverTheFigures();
    void writesTheArea_data();
    void writesTheArea();
    void failureKeepsThePreviousText_data();
    void failureKeepsThePreviousText();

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

void TrapezoidPageTest::writesTheArea_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("text");

    QTest::newRow("3, 5, 2") << "3" << "5" << "2" << "S = ((3+5)/2)*2=8";
    QTest::newRow("2,5, 3,5, 4 as typed") << "2,5" << "3,5" << "4" << "S = ((2,5+3,5)/2)*4=12";
    QTest::newRow("1, 2, 1") << "1" << "2" << "1" << "S = ((1+2)/2)*1=1,5";
    QTest::newRow("4, 4, 0") << "4" << "4" << "0" << "S = ((4+4)/2)*0=0";
    QTest::newRow("-3, 1, 2 is not rejected") << "-3" << "1" << "2" << "S = ((-3+1)/2)*2=-2";
    QTest::newRow("a longer than b") << "5" << "3" << "2" << "S = ((5+3)/2)*2=8";
    QTest::newRow("negative zero shows 0") << "4" << "-4" << "-1" << "S = ((4+-4)/2)*-1=0";
    QTest::newRow("a + b beyond a double")
        << "1E308" << "1E308" << "1" << "S = ((1E308+1E308)/2)*1=1E308";
    QTest::newRow("bases cancel to the last digit")
        << "100000000000000016384" << "-100000000000000000000" << "1"
        << "S = ((100000000000000016384+-100000000000000000000)/2)*1=8192";
}

void TrapezoidPageTest::writesTheArea()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, h);
    QFETCH(QString, text);
    arm();
    compute(a, b, h);
    QVERIFY(m_window.recorder->messages.isEmpty());
    QCOMPARE(m_page->Label83->text(), text);
    QCOMPARE(m_page->Label83->size(), m_page->Label83->sizeHint());
}

void TrapezoidPageTest::failureKeepsThePreviousText_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("error");

    QTest::newRow("b empty") << "3" << "" << "2" << reported::kEmptyText;
    QTest::newRow("a named before b and h")
        << "-" << "" << "" << reported::notANumber(QStringLiteral("-"));
    QTest::newRow("b named before h")
        << "1" << "" << "-" << reported::kEmptyText;
    QTest::newRow("h empty") << "1" << "2" << "" << reported::kEmptyText;
    QTest::newRow("area beyond a double")
        << "1E308" << "1E308" << "2" << reported::kOverflow;
    QTest::newRow("a pasted beyond a double")
        << "1E400" << "1" << "1" << reported::kOverflow;
}

void TrapezoidPageTest::failureKeepsThePreviousText()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, h);
    QFETCH(QString, error);
    arm();
    compute(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"));
    compute(a, b, h);
    QCOMPARE(m_window.recorder->texts(MessageKind::Error), QStringList {error});
    QCOMPARE(m_page->Label83->text(), QStringLiteral("S = ((1+2)/2)*1=1,5"));
}

NUMERILO_GUI_TEST_MAIN(TrapezoidPageTest)
#include "tst_trapezoidpage.moc"

#include "errortexts.h"
#include "guitest.h"

#include "pages/trianglepage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

using namespace numerilo;

namespace {
using reported::kEmptyText;
} // namespace

// The triangle page as a user drives it: tick a group's box, type the legs or
// the side, click "Вычислить", read the expression text. What every page does
// is checked in tst_pages.
class TrianglePageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void lettersLieOverTheFigure();
    void writesExpressionTexts_data();
    void writesExpressionTexts();
    void failureKeepsThePreviousText_data();
    void failureKeepsThePreviousText();
    void rootOfThreeKeepsItsCommaInAFullStopLocale();

private:
    void armBoth();

    WindowFixture m_window;
    TrianglePage *m_page = nullptr;
};

void TrianglePageTest::init()
{
    m_window.open();
    m_window.showPage(QStringLiteral("TabSheet4"));
    m_page = m_window.control<TrianglePage>(QStringLiteral("TabSheet4"));
}

void TrianglePageTest::cleanup() { m_window.close(); }

void TrianglePageTest::armBoth()
{
    for (QCheckBox *box : {m_page->CheckBox4, m_page->CheckBox5}) {
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
    }
}

void TrianglePageTest::lettersLieOverTheFigure()
{
    const QObjectList stacking = m_page->children();
    for (QLabel *letter : {m_page->Label4, m_page->Label8, m_page->Label9, m_page->Label10}) {
        QVERIFY2(stacking.indexOf(letter) > stacking.indexOf(m_page->Image3),
                 qPrintable(letter->objectName()));
        QVERIFY(m_page->Image3->geometry().contains(letter->geometry().center()));
    }
}

void TrianglePageTest::writesExpressionTexts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    QTest::newRow("hypotenuse of 3, 4")
        << "3" << "4" << "SpeedButton5" << "Label53" << "c = Корень(3*3+4*4)= 5";
    QTest::newRow("area of 2,5, 4 as typed")
        << "2,5" << "4" << "SpeedButton4" << "Label38" << "S = (2,5*4)/2 = 5";
    QTest::newRow("area of -3, 4") << "-3" << "4" << "SpeedButton4" << "Label38"
                                   << "S = (-3*4)/2 = -6";
    QTest::newRow("hypotenuse of -3, 4")
        << "-3" << "4" << "SpeedButton5" << "Label53" << "c = Корень(-3*-3+4*4)= 5";
    QTest::newRow("hypotenuse of 1, 1")
        << "1" << "1" << "SpeedButton5" << "Label53" << "c = Корень(1*1+1*1)= 1,4142135623731";
    QTest::newRow("area of -0, 4 shows 0")
        << "-0" << "4" << "SpeedButton4" << "Label38" << "S = (-0*4)/2 = 0";
    QTest::newRow("area of a lone comma")
        << "," << "4" << "SpeedButton4" << "Label38" << "S = (,*4)/2 = 0";
    QTest::newRow("area of 1E-200 legs underflows")
        << "1E-200" << "1E-200" << "SpeedButton4" << "Label38" << "S = (1E-200*1E-200)/2 = 0";
    QTest::newRow("hypotenuse of 1E200, 1E200: squares beyond a double")
        << "1E200" << "1E200" << "SpeedButton5" << "Label53"
        << "c = Корень(1E200*1E200+1E200*1E200)= 1,4142135623731E200";
    QTest::newRow("side 2: area") << "2" << "" << "SpeedButton6" << "Label68"
                                  << "S = (2*2*1,732)/4 = 1,73205080756888";
    QTest::newRow("side 2: height") << "2" << "" << "SpeedButton7" << "Label69"
                                    << "H = (2*1,732)/2 = 1,73205080756888";
    QTest::newRow("side 1: area") << "1" << "" << "SpeedButton6" << "Label68"
                                  << "S = (1*1*1,732)/4 = 0,433012701892219";
    QTest::newRow("side 1: height") << "1" << "" << "SpeedButton7" << "Label69"
                                    << "H = (1*1,732)/2 = 0,866025403784439";
    QTest::newRow("side -2: height") << "-2" << "" << "SpeedButton7" << "Label69"
                                     << "H = (-2*1,732)/2 = -1,73205080756888";
    QTest::newRow("side 2E154: area just in range")
        << "2E154" << "" << "SpeedButton6" << "Label68"
        << "S = (2E154*2E154*1,732)/4 = 1,73205080756888E308";
}

// The right group reads a and b, the equilateral one the side a alone.
void TrianglePageTest::writesExpressionTexts()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, text);
    armBoth();
    const bool equilateral = label == u"Label68" || label == u"Label69";
    m_window.enter(equilateral ? m_page->Edit6 : m_page->Edit4, a);
    if (!equilateral)
        m_window.enter(m_page->Edit5, b);
    m_window.click(button);
    QVERIFY(m_window.recorder->messages.isEmpty());
    QCOMPARE(m_window.text(label), text);
    // The label fits its text.
    auto *written = m_window.control<QLabel>(label);
    QCOMPARE(written->size(), written->sizeHint());
}

void TrianglePageTest::failureKeepsThePreviousText_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("error");

    QTest::newRow("area, b empty") << "3" << "" << "SpeedButton4" << "Label38" << kEmptyText;
    QTest::newRow("hypotenuse, b empty") << "3" << "" << "SpeedButton5" << "Label53"
                                         << kEmptyText;
    QTest::newRow("area, a read before b")
        << "-" << "" << "SpeedButton4" << "Label38"
        << reported::notANumber(QStringLiteral("-"));
    QTest::newRow("hypotenuse, a read before b")
        << "" << "-" << "SpeedButton5" << "Label53" << kEmptyText;
    QTest::newRow("area of 2E154 legs overflows")
        << "2E154" << "2E154" << "SpeedButton4" << "Label38" << reported::kOverflow;
    QTest::newRow("hypotenuse of 1,5E308 legs overflows")
        << "1,5E308" << "1,5E308" << "SpeedButton5" << "Label53" << reported::kOverflow;
    QTest::newRow("equilateral area, side empty")
        << "" << "" << "SpeedButton6" << "Label68" << kEmptyText;
    QTest::newRow("equilateral height, side a lone minus")
        << "-" << "" << "SpeedButton7" << "Label69" << reported::notANumber(QStringLiteral("-"));
    QTest::newRow("equilateral area of side 2,1E154 overflows")
        << "2,1E154" << "" << "SpeedButton6" << "Label68" << reported::kOverflow;
}

void TrianglePageTest::failureKeepsThePreviousText()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, error);
    armBoth();
    for (QLineEdit *box : {m_page->Edit4, m_page->Edit5, m_page->Edit6})
        m_window.enter(box, QStringLiteral("1"));
    m_window.click(button);
    const QString previous = m_window.text(label);
    QVERIFY(!previous.isEmpty());

    const bool equilateral = label == u"Label68" || label == u"Label69";
    m_window.enter(equilateral ? m_page->Edit6 : m_page->Edit4, a);
    if (!equilateral)
        m_window.enter(m_page->Edit5, b);
    m_window.click(button);
    QCOMPARE(m_window.recorder->texts(MessageKind::Error), QStringList {error});
    QCOMPARE(m_window.text(label), previous);
}

// "1,732" is fixed text; only the result takes the locale's separator.
void TrianglePageTest::rootOfThreeKeepsItsCommaInAFullStopLocale()
{
    pinLocale(QLocale::English, QLocale::UnitedStates);
    const auto restore = qScopeGuard([] { pinLocale(QLocale::Russian, QLocale::Russia); });
    QTest::mouseClick(m_page->CheckBox5, Qt::LeftButton);
    m_window.enter(m_page->Edit6, QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton6"));
    m_window.click(QStringLiteral("SpeedButton7"));
    QVERIFY(m_window.recorder->messages.isEmpty());
    QCOMPARE(m_page->Label68->text(), QStringLiteral("S = (2*2*1,732)/4 = 1.73205080756888"));
    QCOMPARE(m_page->Label69->text(), QStringLiteral("H = (2*1,732)/2 = 1.73205080756888"));
}

NUMERILO_GUI_TEST_MAIN(TrianglePageTest)
#include "tst_trianglepage.moc"

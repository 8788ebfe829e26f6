#include "errortexts.h"
#include "guitest.h"

#include "pages/circleandringpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

using namespace numerilo;

namespace {
using reported::kEmptyText;
using reported::kOverflow;
} // namespace

// The circle and ring page as a user drives it: type the radii, click
// "Вычислить", read the prefixed results. Nothing needs arming. What every
// page does is checked in tst_pages.
class CircleAndRingPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void computesTheCircle_data();
    void computesTheCircle();
    void computesTheRing_data();
    void computesTheRing();
    void failureKeepsThePreviousResults_data();
    void failureKeepsThePreviousResults();

private:
    WindowFixture m_window;
    CircleAndRingPage *m_page = nullptr;
};

void CircleAndRingPageTest::init()
{
    m_window.open();
    m_window.showPage(QStringLiteral("TabSheet9"));
    m_page = m_window.control<CircleAndRingPage>(QStringLiteral("TabSheet9"));
}

void CircleAndRingPageTest::cleanup() { m_window.close(); }

void CircleAndRingPageTest::computesTheCircle_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("length");

    QTest::newRow("R = 1") << "1" << "S = 3,14159265358979" << "L = 6,28318530717959";
    QTest::newRow("R = 2") << "2" << "S = 12,5663706143592" << "L = 12,5663706143592";
    QTest::newRow("R = 0") << "0" << "S = 0" << "L = 0";
    QTest::newRow("R = -0") << "-0" << "S = 0" << "L = 0";
    QTest::newRow("R = -1") << "-1" << "S = 3,14159265358979" << "L = -6,28318530717959";
    QTest::newRow("R = 0,5") << "0,5" << "S = 0,785398163397448" << "L = 3,14159265358979";
    QTest::newRow("R = ,") << "," << "S = 0" << "L = 0";
    QTest::newRow("largest R") << "7,56E153" << "S = 1,7955332988621E308"
                               << "L = 4,75008809222777E154";
    QTest::newRow("tiny R") << "1E-170" << "S = 0" << "L = 6,28318530717959E-170";
}

void CircleAndRingPageTest::computesTheCircle()
{
    QFETCH(QString, radius);
    QFETCH(QString, area);
    QFETCH(QString, length);
    m_window.enter(m_page->Edit24, radius);
    m_window.click(QStringLiteral("SpeedButton17"));
    QCOMPARE(m_page->Label147->text(), area);
    QCOMPARE(m_page->Label148->text(), length);
    QCOMPARE(m_page->Label148->size(), m_page->Label148->sizeHint());
    QVERIFY(m_window.recorder->messages.isEmpty());
    QCOMPARE(m_window.form->ProgressBar1->value(), 40);
}

void CircleAndRingPageTest::computesTheRing_data()
{
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QString>("area");

    QTest::newRow("R = 2, r = 1") << "2" << "1" << "S = 9,42477796076938";
    QTest::newRow("R = 1, r = 2") << "1" << "2" << "S = -9,42477796076938";
    QTest::newRow("R = r") << "2" << "2" << "S = 0";
    QTest::newRow("negative radii") << "-2" << "-1" << "S = 9,42477796076938";
    // Squares rounded before the difference would show 9,36341872925395.
    QTest::newRow("r close to R") << "100000000,00000001" << "100000000"
                                  << "S = 9,36267570730982";
    QTest::newRow("huge equal radii") << "1E200" << "1E200" << "S = 0";
}

void CircleAndRingPageTest::computesTheRing()
{
    QFETCH(QString, outer);
    QFETCH(QString, inner);
    QFETCH(QString, area);
    m_window.enter(m_page->Edit25, outer);
    m_window.enter(m_page->Edit26, inner);
    m_window.click(QStringLiteral("SpeedButton18"));
    QCOMPARE(m_page->Label156->text(), area);
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void CircleAndRingPageTest::failureKeepsThePreviousResults_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("radius"); // Edit24, or Edit25 for the ring
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty R") << "SpeedButton17" << "" << "" << kEmptyText;
    QTest::newRow("minus alone") << "SpeedButton17" << "-" << ""
                                 << reported::notANumber(QStringLiteral("-"));
    // S overflows, L would not: neither is written.
    QTest::newRow("circle area beyond the range") << "SpeedButton17" << "1E154" << "" << kOverflow;
    QTest::newRow("R beyond the double range") << "SpeedButton17" << "1E400" << "" << kOverflow;
    QTest::newRow("ring: empty r") << "SpeedButton18" << "2" << "" << kEmptyText;
    QTest::newRow("ring: R read before r") << "SpeedButton18" << "" << "-"
                                           << kEmptyText;
    QTest::newRow("ring beyond the range") << "SpeedButton18" << "1E155" << "0" << kOverflow;
}

void CircleAndRingPageTest::failureKeepsThePreviousResults()
{
    QFETCH(QString, button);
    QFETCH(QString, radius);
    QFETCH(QString, inner);
    QFETCH(QString, error);
    m_window.enter(m_page->Edit24, QStringLiteral("1"));
    m_window.enter(m_page->Edit25, QStringLiteral("2"));
    m_window.enter(m_page->Edit26, QStringLiteral("1"));
    m_window.click(QStringLiteral("SpeedButton17"));
    m_window.click(QStringLiteral("SpeedButton18"));
    const bool ring = button == u"SpeedButton18";
    m_window.enter(ring ? m_page->Edit25 : m_page->Edit24, radius);
    if (ring)
        m_window.enter(m_page->Edit26, inner);
    m_window.click(button);
    QCOMPARE(m_window.recorder->texts(MessageKind::Error), QStringList {error});
    QCOMPARE(m_page->Label147->text(), QStringLiteral("S = 3,14159265358979"));
    QCOMPARE(m_page->Label148->text(), QStringLiteral("L = 6,28318530717959"));
    QCOMPARE(m_page->Label156->text(), QStringLiteral("S = 9,42477796076938"));
}

NUMERILO_GUI_TEST_MAIN(CircleAndRingPageTest)
#include "tst_circleandringpage.moc"

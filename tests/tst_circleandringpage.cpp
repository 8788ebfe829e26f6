#include "guitest.h"

#include "pages/circleandringpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

using namespace numerilo;

// The circle and ring page as a user drives it: type the radii, click
// "Вычислить", read the prefixed results. Nothing needs arming. What every
// page does is checked in tst_pages, what a run computes in tst_calculations.
class CircleAndRingPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void longestResultsFitTheirLabels();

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

// The labels grow with their texts, and a run fills the bar.
void CircleAndRingPageTest::longestResultsFitTheirLabels()
{
    m_window.enter(m_page->Edit24, QStringLiteral("7,56E153"));
    m_window.click(QStringLiteral("SpeedButton17"));
    QCOMPARE(m_window.form->ProgressBar1->value(), 40);
    m_window.enter(m_page->Edit25, QStringLiteral("100000000,00000001"));
    m_window.enter(m_page->Edit26, QStringLiteral("100000000"));
    m_window.click(QStringLiteral("SpeedButton18"));
    QCOMPARE(m_window.form->ProgressBar1->value(), 40);
    QVERIFY(m_window.recorder->messages.isEmpty());
    QCOMPARE(m_page->Label147->text(), QStringLiteral("S = 1,7955332988621E308"));
    QCOMPARE(m_page->Label148->text(), QStringLiteral("L = 4,75008809222777E154"));
    QCOMPARE(m_page->Label156->text(), QStringLiteral("S = 9,36267570730982"));
    for (QLabel *label : {m_page->Label147, m_page->Label148, m_page->Label156})
        QCOMPARE(label->size(), label->sizeHint());
}

NUMERILO_GUI_TEST_MAIN(CircleAndRingPageTest)
#include "tst_circleandringpage.moc"

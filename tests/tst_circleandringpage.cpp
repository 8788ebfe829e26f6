#include "errortexts.h"
#include "pagetest.h"

#include "pages/circleandringpage.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace numerilo;

namespace {
using reported::kEmptyText;
using reported::kOverflow;
} // namespace

// The circle and ring page as a user drives it: type the radii, click
// "Вычислить", read the prefixed results. Nothing needs arming.
class CircleAndRingPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void laysOutTheControls_data();
    void laysOutTheControls();
    void colorsTheHeadingsBlue();
    void drawsThePicturesAtTheirNaturalSize_data();
    void drawsThePicturesAtTheirNaturalSize();
    void namesEveryInputResultAndPicture();
    void showingThePageSetsTheSectionTitle();
    void startsEnabledAndEmpty();
    void tabsThroughTheRadii();
    void computesTheCircle_data();
    void computesTheCircle();
    void computesTheRing_data();
    void computesTheRing();
    void failureKeepsThePreviousResults_data();
    void failureKeepsThePreviousResults();
    void enterRunsTheHalfsCalculation_data();
    void enterRunsTheHalfsCalculation();
    void refreshEmptiesOnlyTheBoxes();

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

void CircleAndRingPageTest::laysOutTheControls_data()
{
    addPlacementColumns();

    QTest::newRow("Label149") << "Label149" << QRect(120, 8, 0, 0) << "Круг";
    QTest::newRow("Label133") << "Label133" << QRect(8, 24, 0, 0) << "Площадь";
    QTest::newRow("Image23") << "Image23" << QRect(56, 16, 61, 29) << "";
    QTest::newRow("Label146") << "Label146" << QRect(24, 64, 0, 0) << "R = ";
    QTest::newRow("Edit24") << "Edit24" << QRect(48, 56, 57, 21) << "";
    QTest::newRow("Label147") << "Label147" << QRect(27, 96, 0, 0) << "S = ";
    QTest::newRow("Label134") << "Label134" << QRect(8, 176, 0, 0) << "Длина круга ";
    QTest::newRow("Image24") << "Image24" << QRect(80, 168, 68, 29) << "";
    QTest::newRow("Label148") << "Label148" << QRect(16, 200, 0, 0) << "L =";
    QTest::newRow("SpeedButton17") << "SpeedButton17" << QRect(16, 272, 105, 25) << "Вычислить";
    // The bevel's left edge, the only part of it that shows.
    QTest::newRow("Bevel3") << "Bevel3" << QRect(320, 0, 2, 327) << "";
    QTest::newRow("Label150") << "Label150" << QRect(488, 8, 0, 0) << "Кольцо";
    QTest::newRow("Label151") << "Label151" << QRect(344, 32, 0, 0) << "Площадь";
    QTest::newRow("Image25") << "Image25" << QRect(400, 16, 105, 31) << "";
    QTest::newRow("Label154") << "Label154" << QRect(368, 72, 0, 0) << "R = ";
    QTest::newRow("Edit25") << "Edit25" << QRect(392, 64, 81, 21) << "";
    QTest::newRow("Label155") << "Label155" << QRect(368, 96, 0, 0) << "r = ";
    QTest::newRow("Edit26") << "Edit26" << QRect(392, 88, 81, 21) << "";
    QTest::newRow("SpeedButton18") << "SpeedButton18" << QRect(336, 120, 81, 25) << "Вычислить";
    QTest::newRow("Label156") << "Label156" << QRect(336, 160, 0, 0) << "S = ";
}

void CircleAndRingPageTest::laysOutTheControls()
{
    verifyPlacement(m_page);
}

void CircleAndRingPageTest::colorsTheHeadingsBlue()
{
    verifyHeadingsAndBevels(m_window, m_page, {"Label149", "Label150"}, {"Bevel3"});
}

void CircleAndRingPageTest::drawsThePicturesAtTheirNaturalSize_data()
{
    addPictureColumns();

    QTest::newRow("Image23") << "Image23" << QSize(61, 29);
    QTest::newRow("Image24") << "Image24" << QSize(68, 29);
    QTest::newRow("Image25") << "Image25" << QSize(105, 31);
}

void CircleAndRingPageTest::drawsThePicturesAtTheirNaturalSize()
{
    verifyNaturalPicture(m_page);
}

void CircleAndRingPageTest::namesEveryInputResultAndPicture()
{
    verifyNamedApart(m_page, {"Edit24", "Edit25", "Edit26", "Label147", "Label148", "Label156",
                              "Image23", "Image24", "Image25"});
    QCOMPARE(m_page->Edit26->accessibleName(), QStringLiteral("Внутренний радиус кольца r"));
    QCOMPARE(m_page->Image23->accessibleName(),
             QStringLiteral("Площадь круга: S равно пи умножить на R в квадрате"));
    verifySelectable(m_page, {"Label147", "Label148", "Label156"});
}

void CircleAndRingPageTest::showingThePageSetsTheSectionTitle()
{
    verifySectionTitle(m_window, QStringLiteral("TabSheet10"), QStringLiteral("TabSheet9"),
                       QStringLiteral("Планиметрия/Круг и кольцо"));
}

void CircleAndRingPageTest::startsEnabledAndEmpty()
{
    for (QLineEdit *box : {m_page->Edit24, m_page->Edit25, m_page->Edit26}) {
        QVERIFY(box->isEnabled());
        QCOMPARE(box->text(), QString());
    }
    for (QPushButton *button : {m_page->SpeedButton17, m_page->SpeedButton18})
        QVERIFY(button->isEnabled());
}

void CircleAndRingPageTest::tabsThroughTheRadii()
{
    verifyTabOrder(m_page, {"Edit24", "Edit25", "Edit26"});
}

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

void CircleAndRingPageTest::enterRunsTheHalfsCalculation_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("Enter in R of the circle") << "Edit24" << QStringList {"Label147", "Label148"};
    QTest::newRow("Enter in R of the ring") << "Edit25" << QStringList {"Label156"};
    QTest::newRow("Enter in r of the ring") << "Edit26" << QStringList {"Label156"};
}

void CircleAndRingPageTest::enterRunsTheHalfsCalculation()
{
    QFETCH(QString, box);
    QFETCH(QStringList, written);
    for (QLineEdit *edit : {m_page->Edit24, m_page->Edit25, m_page->Edit26})
        m_window.enter(edit, QStringLiteral("1"));
    auto *edit = m_window.control<QLineEdit>(box);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    const QHash<QString, QString> initial
        = {{"Label147", "S = "}, {"Label148", "L ="}, {"Label156", "S = "}};
    for (auto it = initial.cbegin(); it != initial.cend(); ++it)
        QCOMPARE(m_window.text(it.key()) != it.value(), written.contains(it.key()));
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void CircleAndRingPageTest::refreshEmptiesOnlyTheBoxes()
{
    for (QLineEdit *box : {m_page->Edit24, m_page->Edit25, m_page->Edit26})
        m_window.enter(box, QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton17"));
    m_window.click(QStringLiteral("SpeedButton18"));
    verifyRefreshEmptiesOnlyTheBoxes(m_window, m_page, {"Edit24", "Edit25", "Edit26"},
                                     {{"Label147", "S = 12,5663706143592"},
                                      {"Label148", "L = 12,5663706143592"},
                                      {"Label156", "S = 0"}});
}

NUMERILO_GUI_TEST_MAIN(CircleAndRingPageTest)
#include "tst_circleandringpage.moc"

#include "errortexts.h"
#include "pagetest.h"

#include "pages/trapezoidpage.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace numerilo;

namespace {
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
} // namespace

// The trapezoid page as a user drives it: tick the box, type a, b and h,
// click "Вычислить", read the expression text.
class TrapezoidPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void laysOutTheControls_data();
    void laysOutTheControls();
    void drawsTheFormulaAndGeneralFigureAtNaturalSize_data();
    void drawsTheFormulaAndGeneralFigureAtNaturalSize();
    void stretchesTheRightTrapezoidToItsControl();
    void lettersLieOverTheFigures();
    void namesEveryInputResultAndPicture();
    void showingThePageSetsTheSectionTitle();
    void armingSetsEveryCaptionAndLetter();
    void tabsThroughABAndHThenTheCheckBox();
    void writesTheArea_data();
    void writesTheArea();
    void failureKeepsThePreviousText_data();
    void failureKeepsThePreviousText();
    void enterInAnyBoxComputes_data();
    void enterInAnyBoxComputes();
    void refreshEmptiesOnlyTheBoxes();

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

void TrapezoidPageTest::laysOutTheControls_data()
{
    addPlacementColumns();

    QTest::newRow("Image4") << "Image4" << QRect(232, 32, 153, 105) << "";
    QTest::newRow("Label74") << "Label74" << QRect(320, 56, 0, 0) << "h";
    QTest::newRow("Label75") << "Label75" << QRect(296, 112, 0, 0) << "b";
    QTest::newRow("Label76") << "Label76" << QRect(296, 18, 0, 0) << "a";
    QTest::newRow("Image5") << "Image5" << QRect(416, 32, 145, 113) << "";
    QTest::newRow("Label77") << "Label77" << QRect(544, 80, 0, 0) << "b";
    QTest::newRow("Label78") << "Label78" << QRect(424, 106, 0, 0) << "a";
    QTest::newRow("Label79") << "Label79" << QRect(488, 112, 0, 0) << "h";
    QTest::newRow("Label80") << "Label80" << QRect(24, 72, 0, 0) << "a = ";
    QTest::newRow("Label81") << "Label81" << QRect(24, 96, 0, 0) << "b = ";
    QTest::newRow("Label82") << "Label82" << QRect(24, 120, 0, 0) << "h = ";
    QTest::newRow("Label83") << "Label83" << QRect(24, 160, 0, 0) << "";
    QTest::newRow("SpeedButton8") << "SpeedButton8" << QRect(16, 192, 105, 25) << "Вычислить";
    QTest::newRow("Image12") << "Image12" << QRect(48, 8, 90, 45) << "";
    QTest::newRow("Label3") << "Label3" << QRect(264, 8, 0, 0) << "Трапеция";
    QTest::newRow("Edit7") << "Edit7" << QRect(48, 64, 65, 21) << "";
    QTest::newRow("Edit8") << "Edit8" << QRect(48, 88, 65, 21) << "";
    QTest::newRow("Edit9") << "Edit9" << QRect(48, 112, 65, 21) << "";
    QTest::newRow("CheckBox1, without a caption") << "CheckBox1" << QRect(24, 16, 17, 25) << "";
}

void TrapezoidPageTest::laysOutTheControls()
{
    verifyPlacement(m_page);
}

void TrapezoidPageTest::drawsTheFormulaAndGeneralFigureAtNaturalSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("bitmap");

    QTest::newRow("S = (a + b)/2 · h") << "Image12" << QSize(90, 45);
    QTest::newRow("general trapezoid, a row taller than its control") << "Image4" << QSize(144, 106);
}

void TrapezoidPageTest::drawsTheFormulaAndGeneralFigureAtNaturalSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, bitmap);
    auto *picture = m_page->findChild<QLabel *>(name);
    QVERIFY(picture);
    QVERIFY(!picture->hasScaledContents());
    QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), bitmap);
    const QImage image = picture->pixmap().toImage();
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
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

void TrapezoidPageTest::namesEveryInputResultAndPicture()
{
    verifyNamedApart(m_page, {"Edit7", "Edit8", "Edit9", "CheckBox1", "Label83", "Image4", "Image5",
                              "Image12"});
    QCOMPARE(m_page->Edit9->accessibleName(), QStringLiteral("Высота h"));
}

void TrapezoidPageTest::showingThePageSetsTheSectionTitle()
{
    verifySectionTitle(m_window, QStringLiteral("TabSheet4"), QStringLiteral("TabSheet5"),
                       QStringLiteral("Планиметрия/Трапеция"));
}

void TrapezoidPageTest::armingSetsEveryCaptionAndLetter()
{
    const QList<QWidget *> armed
        = {m_page->Edit7, m_page->Edit8, m_page->Edit9, m_page->SpeedButton8};
    const QList<QLabel *> recoloured
        = {m_page->Label80, m_page->Label81, m_page->Label82, m_page->Label76, m_page->Label74,
           m_page->Label75, m_page->Label79, m_page->Label78, m_page->Label77};
    const QColor text = m_window.form->palette().color(QPalette::WindowText);
    const auto verifyPage = [&](bool enabled, const QColor &colour) {
        for (QWidget *control : armed)
            QCOMPARE(control->isEnabled(), enabled);
        for (QLabel *label : recoloured)
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        // Neither the heading nor the result changes colour.
        QCOMPARE(m_page->Label3->palette().color(QPalette::WindowText), kBlue);
        QCOMPARE(m_page->Label83->palette().color(QPalette::WindowText), text);
    };

    verifyPage(false, text);
    // No run starts while disarmed.
    QTest::mouseClick(m_page->SpeedButton8, Qt::LeftButton);
    QVERIFY(m_window.recorder->messages.isEmpty());

    arm();
    verifyPage(true, kRed);
    compute(QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("2"));
    QTest::mouseClick(m_page->CheckBox1, Qt::LeftButton);
    verifyPage(false, kBlack);
    QCOMPARE(m_page->Label83->text(), QStringLiteral("S = ((3+5)/2)*2=8"));
    QCOMPARE(m_page->Edit7->text(), QStringLiteral("3"));
}

void TrapezoidPageTest::tabsThroughABAndHThenTheCheckBox()
{
    arm();
    verifyTabOrder(m_page, {"Edit7", "Edit8", "Edit9", "CheckBox1"});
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

void TrapezoidPageTest::enterInAnyBoxComputes_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("a") << "Edit7";
    QTest::newRow("b") << "Edit8";
    QTest::newRow("h") << "Edit9";
}

void TrapezoidPageTest::enterInAnyBoxComputes()
{
    QFETCH(QString, box);
    arm();
    m_page->Edit7->setText(QStringLiteral("3"));
    m_page->Edit8->setText(QStringLiteral("5"));
    m_page->Edit9->setText(QStringLiteral("2"));
    auto *edit = m_window.control<QLineEdit>(box);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(m_page->Label83->text(), QStringLiteral("S = ((3+5)/2)*2=8"));
}

void TrapezoidPageTest::refreshEmptiesOnlyTheBoxes()
{
    arm();
    compute(QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("2"));
    QTest::mouseClick(m_page->CheckBox1, Qt::LeftButton);
    verifyRefreshEmptiesOnlyTheBoxes(m_window, m_page, {"Edit7", "Edit8", "Edit9"},
                                     {{"Label83", "S = ((3+5)/2)*2=8"}});
    QVERIFY(!m_page->CheckBox1->isChecked());
}

NUMERILO_GUI_TEST_MAIN(TrapezoidPageTest)
#include "tst_trapezoidpage.moc"

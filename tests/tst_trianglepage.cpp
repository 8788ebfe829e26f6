#include "errortexts.h"
#include "pagetest.h"

#include "pages/trianglepage.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

using namespace numerilo;

namespace {
using reported::kEmptyText;
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
} // namespace

// The triangle page as a user drives it: tick a group's box, type the legs or
// the side, click "Вычислить", read the expression text.
class TrianglePageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void laysOutTheControls_data();
    void laysOutTheControls();
    void drawsThePicturesAtTheirNaturalSize_data();
    void drawsThePicturesAtTheirNaturalSize();
    void lettersLieOverTheFigure();
    void namesEveryInputResultAndPicture();
    void showingThePageSetsTheSectionTitle();
    void startsDisarmed();
    void eachBoxArmsItsOwnGroup_data();
    void eachBoxArmsItsOwnGroup();
    void tabsThroughTheBoxesThenTheCheckBoxes();
    void writesExpressionTexts_data();
    void writesExpressionTexts();
    void failureKeepsThePreviousText_data();
    void failureKeepsThePreviousText();
    void enterRunsTheGroupsCalculations_data();
    void enterRunsTheGroupsCalculations();
    void refreshEmptiesOnlyTheBoxes();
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

void TrianglePageTest::laysOutTheControls_data()
{
    addPlacementColumns();

    QTest::newRow("Bevel1") << "Bevel1" << QRect(320, 0, 2, 327) << "";
    QTest::newRow("Label34") << "Label34" << QRect(16, 8, 0, 0) << "Прямоугольный";
    QTest::newRow("Label38") << "Label38" << QRect(16, 72, 0, 0) << "";
    QTest::newRow("Label39") << "Label39" << QRect(8, 128, 0, 0) << "Теорема Пифагора";
    QTest::newRow("SpeedButton4") << "SpeedButton4" << QRect(8, 96, 97, 25) << "Вычислить";
    QTest::newRow("Label44") << "Label44" << QRect(112, 32, 0, 0) << "a =";
    QTest::newRow("Label45") << "Label45" << QRect(112, 56, 0, 0) << "b =";
    QTest::newRow("SpeedButton5") << "SpeedButton5" << QRect(8, 240, 97, 25) << "Вычислить";
    QTest::newRow("Label53") << "Label53" << QRect(16, 192, 0, 0) << "";
    QTest::newRow("Label54") << "Label54" << QRect(344, 8, 0, 0) << "Равносторонний";
    QTest::newRow("Label61") << "Label61" << QRect(440, 168, 0, 0) << "Высота";
    QTest::newRow("SpeedButton6") << "SpeedButton6" << QRect(336, 104, 81, 25) << "Вычислить";
    QTest::newRow("SpeedButton7") << "SpeedButton7" << QRect(336, 240, 89, 25) << "Вычислить";
    QTest::newRow("Label67") << "Label67" << QRect(360, 32, 0, 0) << "a = ";
    QTest::newRow("Label68") << "Label68" << QRect(339, 72, 0, 0) << "";
    QTest::newRow("Label69") << "Label69" << QRect(339, 208, 0, 0) << "";
    QTest::newRow("Image2") << "Image2" << QRect(160, 192, 154, 139) << "";
    QTest::newRow("Image3") << "Image3" << QRect(488, 208, 153, 129) << "";
    QTest::newRow("Image1") << "Image1" << QRect(16, 24, 81, 41) << "";
    QTest::newRow("Image9") << "Image9" << QRect(8, 144, 99, 36) << "";
    QTest::newRow("Image10") << "Image10" << QRect(496, 8, 79, 47) << "";
    QTest::newRow("Image11") << "Image11" << QRect(496, 144, 71, 50) << "";
    QTest::newRow("Label4") << "Label4" << QRect(520, 240, 0, 0) << "a";
    QTest::newRow("Label8") << "Label8" << QRect(568, 272, 0, 0) << "h";
    QTest::newRow("Label9") << "Label9" << QRect(568, 312, 0, 0) << "a";
    QTest::newRow("Label10") << "Label10" << QRect(600, 248, 0, 0) << "a";
    QTest::newRow("Edit4") << "Edit4" << QRect(136, 24, 49, 21) << "";
    QTest::newRow("Edit5") << "Edit5" << QRect(136, 48, 49, 21) << "";
    QTest::newRow("Edit6") << "Edit6" << QRect(384, 24, 41, 21) << "";
    QTest::newRow("CheckBox4") << "CheckBox4" << QRect(0, 32, 17, 17) << "CheckBox4";
    QTest::newRow("CheckBox5") << "CheckBox5" << QRect(336, 24, 17, 25) << "CheckBox5";
}

void TrianglePageTest::laysOutTheControls()
{
    verifyPlacement(m_page);
}

void TrianglePageTest::drawsThePicturesAtTheirNaturalSize_data()
{
    addPictureColumns();

    QTest::newRow("S = ab/2, wider than its control") << "Image1" << QSize(70, 43);
    QTest::newRow("c² = a² + b²") << "Image9" << QSize(99, 36);
    QTest::newRow("S = a²√3/4") << "Image10" << QSize(79, 47);
    QTest::newRow("h = a√3/2") << "Image11" << QSize(71, 50);
    QTest::newRow("figure of the right group") << "Image2" << QSize(154, 139);
    QTest::newRow("figure of the equilateral group, clipped") << "Image3" << QSize(154, 139);
}

void TrianglePageTest::drawsThePicturesAtTheirNaturalSize()
{
    verifyNaturalPicture(m_page);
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

void TrianglePageTest::namesEveryInputResultAndPicture()
{
    verifyNamedApart(m_page, {"Edit4", "Edit5", "Edit6", "CheckBox4", "CheckBox5", "Label38",
                              "Label53", "Label68", "Label69", "Image1", "Image2", "Image3",
                              "Image9", "Image10", "Image11"});
    QCOMPARE(m_page->Edit4->accessibleName(), QStringLiteral("Катет a"));
    QCOMPARE(m_page->Image1->accessibleName(),
             QStringLiteral(
                 "Площадь прямоугольного треугольника: S равно a умножить на b, делённое на 2"));
}

void TrianglePageTest::showingThePageSetsTheSectionTitle()
{
    verifySectionTitle(m_window, QStringLiteral("TabSheet5"), QStringLiteral("TabSheet4"),
                       QStringLiteral("Планиметрия/Треугольник"));
}

void TrianglePageTest::startsDisarmed()
{
    for (QCheckBox *box : {m_page->CheckBox4, m_page->CheckBox5})
        QVERIFY(!box->isChecked());
    for (QWidget *control : std::initializer_list<QWidget *> {
             m_page->Edit4, m_page->Edit5, m_page->Edit6, m_page->SpeedButton4,
             m_page->SpeedButton5, m_page->SpeedButton6, m_page->SpeedButton7})
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    const QColor text = m_window.form->palette().color(QPalette::WindowText);
    for (QLabel *label : m_page->findChildren<QLabel *>())
        QCOMPARE(label->palette().color(QPalette::WindowText), text);
    // No run starts while disarmed.
    m_window.click(QStringLiteral("SpeedButton4"));
    QCOMPARE(m_page->Label38->text(), QString());
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void TrianglePageTest::eachBoxArmsItsOwnGroup_data()
{
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("red");

    QTest::newRow("CheckBox4: the right triangle")
        << "CheckBox4" << QStringList {"SpeedButton4", "SpeedButton5", "Edit4", "Edit5"}
        << QStringList {"Label44", "Label45"};
    QTest::newRow("CheckBox5: the equilateral triangle, not its h")
        << "CheckBox5" << QStringList {"SpeedButton6", "SpeedButton7", "Edit6"}
        << QStringList {"Label67", "Label4", "Label9", "Label10"};
}

void TrianglePageTest::eachBoxArmsItsOwnGroup()
{
    QFETCH(QString, checkBox);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, red);
    const QColor text = m_window.form->palette().color(QPalette::WindowText);
    const auto verifyPage = [&](bool armed) {
        for (QWidget *control : m_page->findChildren<QWidget *>()) {
            const QString name = control->objectName();
            if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPushButton *>(control))
                QVERIFY2(control->isEnabled() == (armed && enabled.contains(name)),
                         qPrintable(name));
            if (auto *label = qobject_cast<QLabel *>(control)) {
                const QColor expected = !red.contains(name) ? text : armed ? kRed : kBlack;
                QVERIFY2(label->palette().color(QPalette::WindowText) == expected,
                         qPrintable(name));
            }
        }
    };

    m_page->Edit4->setText(QStringLiteral("3"));
    m_window.click(checkBox);
    verifyPage(true);
    m_window.click(checkBox);
    verifyPage(false);
    // A disabled box keeps its text.
    QCOMPARE(m_page->Edit4->text(), QStringLiteral("3"));
}

void TrianglePageTest::tabsThroughTheBoxesThenTheCheckBoxes()
{
    armBoth();
    verifyTabOrder(m_page, {"Edit4", "Edit5", "Edit6", "CheckBox4", "CheckBox5"});
}

void TrianglePageTest::writesExpressionTexts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    QTest::newRow("area of 3, 4") << "3" << "4" << "SpeedButton4" << "Label38"
                                  << "S = (3*4)/2 = 6";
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

void TrianglePageTest::enterRunsTheGroupsCalculations_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("Enter in a") << "Edit4" << QStringList {"Label38", "Label53"};
    QTest::newRow("Enter in b") << "Edit5" << QStringList {"Label38", "Label53"};
    QTest::newRow("Enter in the side") << "Edit6" << QStringList {"Label68", "Label69"};
}

void TrianglePageTest::enterRunsTheGroupsCalculations()
{
    QFETCH(QString, box);
    QFETCH(QStringList, written);
    armBoth();
    for (QLineEdit *edit : {m_page->Edit4, m_page->Edit5, m_page->Edit6})
        m_window.enter(edit, QStringLiteral("2"));
    auto *edit = m_window.control<QLineEdit>(box);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    for (const QString label : {"Label38", "Label53", "Label68", "Label69"})
        QCOMPARE(m_window.text(label).isEmpty(), !written.contains(label));
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void TrianglePageTest::refreshEmptiesOnlyTheBoxes()
{
    armBoth();
    for (QLineEdit *box : {m_page->Edit4, m_page->Edit5, m_page->Edit6})
        m_window.enter(box, QStringLiteral("3"));
    m_window.click(QStringLiteral("SpeedButton4"));
    m_window.click(QStringLiteral("SpeedButton7"));
    QTest::mouseClick(m_page->CheckBox5, Qt::LeftButton);
    verifyRefreshEmptiesOnlyTheBoxes(
        m_window, m_page, {"Edit4", "Edit5", "Edit6"},
        {{"Label38", "S = (3*3)/2 = 4,5"}, {"Label69", "H = (3*1,732)/2 = 2,59807621135332"}});
    QVERIFY(m_page->CheckBox4->isChecked());
    QVERIFY(!m_page->CheckBox5->isChecked());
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

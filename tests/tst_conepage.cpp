#include "errortexts.h"
#include "pagetest.h"

#include "pages/conepage.h"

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
using reported::notANumber;

const QStringList kBoxes
    = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34"};
const QStringList kResults = {"Label167", "Label180", "Label181", "Label189", "Label190"};
} // namespace

// The cone page as a user drives it: type into a column's boxes, click its
// button, read the prefixed results. Nothing needs arming.
class ConePageTest : public QObject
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
    void tabsThroughRThenTheSlantHeightThenH();
    void computesEachColumn_data();
    void computesEachColumn();
    void readsOnlyItsOwnBoxesInOrder_data();
    void readsOnlyItsOwnBoxesInOrder();
    void enterRunsTheCalculationsABoxFeeds_data();
    void enterRunsTheCalculationsABoxFeeds();
    void refreshEmptiesOnlyTheBoxes();

private:
    QList<QLineEdit *> boxes() const;
    QList<QLabel *> results() const;

    WindowFixture m_window;
    ConePage *m_page = nullptr;
};

void ConePageTest::init()
{
    m_window.open();
    m_window.showPage(QStringLiteral("TabSheet10"));
    m_page = m_window.control<ConePage>(QStringLiteral("TabSheet10"));
}

void ConePageTest::cleanup() { m_window.close(); }

QList<QLineEdit *> ConePageTest::boxes() const
{
    return controlsNamed<QLineEdit>(m_window, kBoxes);
}

QList<QLabel *> ConePageTest::results() const { return controlsNamed<QLabel>(m_window, kResults); }

void ConePageTest::laysOutTheControls_data()
{
    addPlacementColumns();

    // The bevels' inner edges, the only parts of them that show.
    QTest::newRow("Bevel4") << "Bevel4" << QRect(183, 0, 2, 327) << "";
    QTest::newRow("Label159") << "Label159" << QRect(64, 8, 0, 0) << "Конус";
    QTest::newRow("Image26") << "Image26" << QRect(56, 32, 66, 43) << "";
    QTest::newRow("Label160") << "Label160" << QRect(8, 48, 0, 0) << "Объем";
    QTest::newRow("Label164") << "Label164" << QRect(16, 72, 0, 0) << "S - площадь основы ";
    QTest::newRow("Label165") << "Label165" << QRect(56, 96, 0, 0) << "S = ";
    QTest::newRow("Edit27") << "Edit27" << QRect(80, 88, 49, 21) << "";
    QTest::newRow("Label166") << "Label166" << QRect(56, 120, 0, 0) << "h = ";
    QTest::newRow("Edit28") << "Edit28" << QRect(80, 112, 49, 21) << "";
    QTest::newRow("Label167") << "Label167" << QRect(8, 152, 0, 0) << "V = ";
    QTest::newRow("SpeedButton19") << "SpeedButton19" << QRect(24, 296, 129, 25) << "Вычислить";

    QTest::newRow("Label157") << "Label157" << QRect(248, 8, 0, 0) << "Прямой круговой конус";
    QTest::newRow("Image27") << "Image27" << QRect(256, 24, 76, 45) << "";
    QTest::newRow("Label168") << "Label168" << QRect(200, 40, 0, 0) << "Объем";
    QTest::newRow("Label173") << "Label173" << QRect(192, 72, 0, 0)
                              << "Площадь боковой поверхности :";
    QTest::newRow("Image28") << "Image28" << QRect(192, 88, 114, 31) << "";
    QTest::newRow("Label178") << "Label178" << QRect(200, 128, 0, 0) << "r = ";
    QTest::newRow("Edit29") << "Edit29" << QRect(224, 120, 73, 21) << "";
    QTest::newRow("Label179") << "Label179" << QRect(200, 152, 0, 0) << "h = ";
    QTest::newRow("Edit30") << "Edit30" << QRect(224, 144, 73, 21) << "";
    QTest::newRow("Label180") << "Label180" << QRect(200, 176, 0, 0) << "V = ";
    QTest::newRow("Label181") << "Label181" << QRect(200, 200, 0, 0) << "S = ";
    QTest::newRow("SpeedButton20") << "SpeedButton20" << QRect(208, 296, 193, 25) << "Вычислить";

    QTest::newRow("Bevel5") << "Bevel5" << QRect(440, 0, 2, 327) << "";
    QTest::newRow("Label158") << "Label158" << QRect(488, 8, 0, 0) << "Срезанный конус";
    QTest::newRow("Image29") << "Image29" << QRect(496, 24, 154, 52) << "";
    QTest::newRow("Label182") << "Label182" << QRect(448, 40, 0, 0) << "Объем";
    QTest::newRow("Label183") << "Label183" << QRect(448, 80, 0, 0)
                              << "Площадь боковой поверхности :";
    QTest::newRow("Image30") << "Image30" << QRect(448, 88, 98, 27) << "";
    QTest::newRow("Label185") << "Label185" << QRect(480, 120, 0, 0) << "r = ";
    QTest::newRow("Edit31") << "Edit31" << QRect(504, 112, 73, 21) << "";
    QTest::newRow("Label186") << "Label186" << QRect(480, 144, 0, 0) << "R = ";
    QTest::newRow("Edit32") << "Edit32" << QRect(504, 136, 73, 21) << "";
    QTest::newRow("Label187") << "Label187" << QRect(480, 168, 0, 0) << "h = ";
    QTest::newRow("Edit33") << "Edit33" << QRect(504, 160, 73, 21) << "";
    QTest::newRow("Label188") << "Label188" << QRect(480, 192, 0, 0) << "a = ";
    QTest::newRow("Edit34") << "Edit34" << QRect(504, 184, 73, 21) << "";
    QTest::newRow("Label189") << "Label189" << QRect(464, 232, 0, 0) << "V = ";
    QTest::newRow("Label190") << "Label190" << QRect(464, 256, 0, 0) << "S = ";
    // These two show their actions' captions.
    QTest::newRow("SpeedButton21") << "SpeedButton21" << QRect(456, 296, 89, 25) << "V";
    QTest::newRow("SpeedButton22") << "SpeedButton22" << QRect(552, 296, 81, 25) << "S";
}

void ConePageTest::laysOutTheControls()
{
    verifyPlacement(m_page);
}

void ConePageTest::colorsTheHeadingsBlue()
{
    verifyHeadingsAndBevels(m_window, m_page, {"Label159", "Label157", "Label158"},
                            {"Bevel4", "Bevel5"});
}

void ConePageTest::drawsThePicturesAtTheirNaturalSize_data()
{
    addPictureColumns();

    QTest::newRow("Image26") << "Image26" << QSize(66, 43);
    QTest::newRow("Image27") << "Image27" << QSize(76, 45);
    QTest::newRow("Image28") << "Image28" << QSize(114, 31);
    QTest::newRow("Image29") << "Image29" << QSize(154, 52);
    QTest::newRow("Image30") << "Image30" << QSize(98, 27);
}

void ConePageTest::drawsThePicturesAtTheirNaturalSize()
{
    verifyNaturalPicture(m_page);
}

void ConePageTest::namesEveryInputResultAndPicture()
{
    verifyNamedApart(m_page, kBoxes + kResults
                                 + QStringList {"Image26", "Image27", "Image28", "Image29",
                                                "Image30"});
    QCOMPARE(m_page->Edit34->accessibleName(), QStringLiteral("Образующая срезанного конуса a"));
    QCOMPARE(m_page->Image26->accessibleName(),
             QStringLiteral("Объём конуса: V равно S умножить на h, делённое на 3"));
    verifySelectable(m_page, kResults);
}

void ConePageTest::showingThePageSetsTheSectionTitle()
{
    verifySectionTitle(m_window, QStringLiteral("TabSheet9"), QStringLiteral("TabSheet10"),
                       QStringLiteral("Планиметрия/Конус"));
}

void ConePageTest::startsEnabledAndEmpty()
{
    for (QLineEdit *box : boxes()) {
        QVERIFY(box->isEnabled());
        QCOMPARE(box->text(), QString());
    }
    for (QPushButton *button : {m_page->SpeedButton19, m_page->SpeedButton20,
                                m_page->SpeedButton21, m_page->SpeedButton22})
        QVERIFY(button->isEnabled());
}

void ConePageTest::tabsThroughRThenTheSlantHeightThenH()
{
    verifyTabOrder(m_page, {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit34",
                            "Edit33"});
}

void ConePageTest::computesEachColumn_data()
{
    QTest::addColumn<QString>("button");
    // The boxes' texts, as "Edit27=3" pairs (the others stay empty); the
    // labels' texts likewise (the others keep their first captions).
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("cone S = 3, h = 2") << "SpeedButton19" << QStringList {"Edit27=3", "Edit28=2"}
                                       << QStringList {"Label167=V= 2"};
    QTest::newRow("cone S = 1, h = 1")
        << "SpeedButton19" << QStringList {"Edit27=1", "Edit28=1"}
        << QStringList {"Label167=V= 0,333333333333333"};
    QTest::newRow("cone S = -3, h = 0")
        << "SpeedButton19" << QStringList {"Edit27=-3", "Edit28=0"} << QStringList {"Label167=V= 0"};
    QTest::newRow("right cone 3, 4")
        << "SpeedButton20" << QStringList {"Edit29=3", "Edit30=4"}
        << QStringList {"Label180=V = 37,6991118430775", "Label181=S = 47,1238898038469"};
    QTest::newRow("right cone -3, 4")
        << "SpeedButton20" << QStringList {"Edit29=-3", "Edit30=4"}
        << QStringList {"Label180=V = 37,6991118430775", "Label181=S = -47,1238898038469"};
    QTest::newRow("right cone r = 0")
        << "SpeedButton20" << QStringList {"Edit29=0", "Edit30=12,5"}
        << QStringList {"Label180=V = 0", "Label181=S = 0"};
    // h*h is beyond the double range but not beyond the extended one.
    QTest::newRow("right cone, huge h")
        << "SpeedButton20" << QStringList {"Edit29=1E-300", "Edit30=1E300"}
        << QStringList {"Label180=V = 1,0471975511966E-300", "Label181=S = 3,14159265358979"};
    QTest::newRow("truncated cone volume 1, 2, 3, a empty")
        << "SpeedButton21" << QStringList {"Edit31=1", "Edit32=2", "Edit33=3"}
        << QStringList {"Label189=V = 21,9911485751286"};
    QTest::newRow("truncated cone volume, a cylinder")
        << "SpeedButton21" << QStringList {"Edit31=2", "Edit32=2", "Edit33=3"}
        << QStringList {"Label189=V = 37,6991118430775"};
    QTest::newRow("truncated cone surface 2, 1, 2, h empty")
        << "SpeedButton22" << QStringList {"Edit34=2", "Edit31=1", "Edit32=2"}
        << QStringList {"Label190=S = 18,8495559215388"};
    QTest::newRow("truncated cone surface, r = -R")
        << "SpeedButton22" << QStringList {"Edit34=2", "Edit31=1,5", "Edit32=-1,5"}
        << QStringList {"Label190=S = 0"};
}

void ConePageTest::computesEachColumn()
{
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, written);
    for (const QString &input : inputs)
        m_window.enter(m_window.control<QLineEdit>(input.section(u'=', 0, 0)), input.section(u'=', 1));
    m_window.click(button);
    QVERIFY(m_window.recorder->messages.isEmpty());
    QStringList shown;
    for (QLabel *result : results()) {
        if (result->text() != u"V = " && result->text() != u"S = ")
            shown << result->objectName() + u'=' + result->text();
    }
    QCOMPARE(shown, written);
    QCOMPARE(m_window.form->ProgressBar1->value(), 40);
}

void ConePageTest::readsOnlyItsOwnBoxesInOrder_data()
{
    QTest::addColumn<QString>("button");
    // Every box holds a text of its own name; these boxes hold these texts.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("error");

    QTest::newRow("cone: S read first") << "SpeedButton19" << QStringList {} << notANumber("Edit27");
    QTest::newRow("cone: then h") << "SpeedButton19" << QStringList {"Edit27=1"}
                                  << notANumber("Edit28");
    QTest::newRow("cone beyond the range")
        << "SpeedButton19" << QStringList {"Edit27=1E200", "Edit28=1E200"} << kOverflow;
    QTest::newRow("right cone: r read first")
        << "SpeedButton20" << QStringList {} << notANumber("Edit29");
    QTest::newRow("right cone: then h")
        << "SpeedButton20" << QStringList {"Edit29=1"} << notANumber("Edit30");
    // V overflows; S would not: neither is written.
    QTest::newRow("right cone volume beyond the range")
        << "SpeedButton20" << QStringList {"Edit29=1E103", "Edit30=1E103"} << kOverflow;
    QTest::newRow("right cone input beyond the double range")
        << "SpeedButton20" << QStringList {"Edit29=1E400"} << kOverflow;
    QTest::newRow("truncated volume: r read first")
        << "SpeedButton21" << QStringList {} << notANumber("Edit31");
    QTest::newRow("truncated volume: then R")
        << "SpeedButton21" << QStringList {"Edit31=1"} << notANumber("Edit32");
    // The slant height is never read for the volume.
    QTest::newRow("truncated volume: then h")
        << "SpeedButton21" << QStringList {"Edit31=1", "Edit32=2"} << notANumber("Edit33");
    QTest::newRow("truncated volume beyond the range")
        << "SpeedButton21" << QStringList {"Edit31=1E103", "Edit32=1E103", "Edit33=1E103"}
        << kOverflow;
    QTest::newRow("truncated surface: a read first")
        << "SpeedButton22" << QStringList {} << notANumber("Edit34");
    QTest::newRow("truncated surface: empty a") << "SpeedButton22" << QStringList {"Edit34="}
                                                << kEmptyText;
    QTest::newRow("truncated surface: then r")
        << "SpeedButton22" << QStringList {"Edit34=2"} << notANumber("Edit31");
    // The height is never read for the surface.
    QTest::newRow("truncated surface: then R")
        << "SpeedButton22" << QStringList {"Edit34=2", "Edit31=1"} << notANumber("Edit32");
    QTest::newRow("truncated surface beyond the range")
        << "SpeedButton22" << QStringList {"Edit34=1", "Edit31=1E308", "Edit32=1E308"}
        << kOverflow;
}

void ConePageTest::readsOnlyItsOwnBoxesInOrder()
{
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QString, error);
    // Results of an earlier run of every button, which a failure leaves on show.
    for (QLineEdit *box : boxes())
        m_window.enter(box, QStringLiteral("1"));
    for (const QString name : {"SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22"})
        m_window.click(name);
    QStringList before;
    for (QLabel *result : results())
        before << result->text();

    for (QLineEdit *box : boxes())
        box->setText(box->objectName());
    for (const QString &input : inputs)
        m_window.enter(m_window.control<QLineEdit>(input.section(u'=', 0, 0)), input.section(u'=', 1));
    m_window.click(button);
    QCOMPARE(m_window.recorder->texts(MessageKind::Error), QStringList {error});
    QStringList after;
    for (QLabel *result : results())
        after << result->text();
    QCOMPARE(after, before);
}

void ConePageTest::enterRunsTheCalculationsABoxFeeds_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("S of the cone") << "Edit27" << QStringList {"Label167"};
    QTest::newRow("h of the cone") << "Edit28" << QStringList {"Label167"};
    QTest::newRow("r of the right cone") << "Edit29" << QStringList {"Label180", "Label181"};
    QTest::newRow("h of the right cone") << "Edit30" << QStringList {"Label180", "Label181"};
    QTest::newRow("r of the truncated cone") << "Edit31" << QStringList {"Label189", "Label190"};
    QTest::newRow("R of the truncated cone") << "Edit32" << QStringList {"Label189", "Label190"};
    QTest::newRow("h of the truncated cone") << "Edit33" << QStringList {"Label189"};
    QTest::newRow("a of the truncated cone") << "Edit34" << QStringList {"Label190"};
}

void ConePageTest::enterRunsTheCalculationsABoxFeeds()
{
    QFETCH(QString, box);
    QFETCH(QStringList, written);
    for (QLineEdit *edit : boxes())
        m_window.enter(edit, QStringLiteral("3"));
    auto *edit = m_window.control<QLineEdit>(box);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    for (QLabel *result : results()) {
        const bool initial = result->text() == u"V = " || result->text() == u"S = ";
        QVERIFY2(initial != written.contains(result->objectName()),
                 qPrintable(result->objectName()));
    }
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void ConePageTest::refreshEmptiesOnlyTheBoxes()
{
    for (QLineEdit *box : boxes())
        m_window.enter(box, QStringLiteral("2"));
    m_window.click(QStringLiteral("SpeedButton19"));
    m_window.click(QStringLiteral("SpeedButton22"));
    verifyRefreshEmptiesOnlyTheBoxes(m_window, m_page, kBoxes,
                                     {{"Label167", "V= 1,33333333333333"},
                                      {"Label190", "S = 25,1327412287183"}});
}

NUMERILO_GUI_TEST_MAIN(ConePageTest)
#include "tst_conepage.moc"

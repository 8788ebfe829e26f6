#include "errortexts.h"
#include "pagetest.h"

#include "pages/triangleandcirclepage.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

using namespace numerilo;

namespace {
using reported::kDivision;
using reported::kEmptyText;
using reported::kInvalid;
using reported::kOverflow;
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

const QStringList kInputBoxes
    = {"Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit22", "Edit23"};

// The texts of the seven input boxes, in the order of kInputBoxes.
using Inputs = QStringList;
} // namespace

// The triangle and circle page as a user drives it: tick one or more of the
// four arming boxes, type sides, height, angle or radius, click a button,
// read the bare number (left) or "S = " and the number (right).
class TriangleAndCirclePageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void theWindowOpensOnThisPage();
    void laysOutTheControls_data();
    void laysOutTheControls();
    void drawsThePicturesAtTheirNaturalSize_data();
    void drawsThePicturesAtTheirNaturalSize();
    void lettersLieOverTheirFigures();
    void namesEveryInputResultAndPicture();
    void startsWithTheLeftGroupDisarmed();
    void eachBoxSetsExactlyItsList_data();
    void eachBoxSetsExactlyItsList();
    void uncheckingOneBoxDisablesSharedControls();
    void tabsThroughTheBoxesThenTheCheckBoxes();
    void computes_data();
    void computes();
    void failureKeepsThePreviousText_data();
    void failureKeepsThePreviousText();
    void rightGroupNeedsTheSidesOfTheLeftGroup();
    void enterRunsTheArmedCalculationsOfTheBox_data();
    void enterRunsTheArmedCalculationsOfTheBox();
    void refreshEmptiesAllSevenBoxes();

private:
    void arm(const QStringList &checkBoxes);
    void typeInputs(const Inputs &inputs);
    QStringList results() const;

    WindowFixture m_window;
    TriangleAndCirclePage *m_page = nullptr;
};

void TriangleAndCirclePageTest::init()
{
    m_window.open();
    m_page = m_window.control<TriangleAndCirclePage>(QStringLiteral("TabSheet6"));
}

void TriangleAndCirclePageTest::cleanup() { m_window.close(); }

void TriangleAndCirclePageTest::arm(const QStringList &checkBoxes)
{
    for (const QString &name : checkBoxes) {
        m_window.click(name);
        QVERIFY(m_window.control<QCheckBox>(name)->isChecked());
    }
}

// Every box armed first, so each takes its text from the keyboard.
void TriangleAndCirclePageTest::typeInputs(const Inputs &inputs)
{
    for (int i = 0; i < inputs.size(); ++i)
        m_window.enter(kInputBoxes[i], inputs[i]);
}

QStringList TriangleAndCirclePageTest::results() const
{
    return {m_page->Label113->text(), m_page->Label115->text(), m_page->Label114->text(),
            m_page->Label7->text(),   m_page->Label127->text(), m_page->Label130->text()};
}

void TriangleAndCirclePageTest::theWindowOpensOnThisPage()
{
    QCOMPARE(m_window.form->PageControl1->currentWidget(), m_window.control(QStringLiteral("TabSheet3")));
    QCOMPARE(m_window.form->PageControl2->currentWidget(), m_window.control(QStringLiteral("TabSheet6")));
    QCOMPARE(m_window.control(QStringLiteral("TabSheet6")), static_cast<QWidget *>(m_page));
    QVERIFY(m_page->isVisible());
    QCOMPARE(m_window.form->Panel1->text(), QStringLiteral("Планиметрия/Треугольник и круг"));
    m_window.showPage(QStringLiteral("TabSheet9"));
    m_window.showPage(QStringLiteral("TabSheet6"));
    QCOMPARE(m_window.form->Panel1->text(), QStringLiteral("Планиметрия/Треугольник и круг"));
    QCOMPARE(m_page->size(), QSize(672, 327));
}

void TriangleAndCirclePageTest::laysOutTheControls_data()
{
    addPlacementColumns();
    const auto row = [](const char *name, QRect geometry, const char *text) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromUtf8(text);
    };
    const auto label = [&](const char *name, int x, int y, const char *text) {
        row(name, QRect(x, y, 0, 0), text);
    };

    row("Image6", {152, -32, 153, 129}, "");
    label("Label84", 232, 48, "h");
    label("Label85", 224, 88, "a");
    label("Label86", 200, 32, "b");
    label("Label87", 272, 40, "c");
    label("Label88", 236, 0, "A");
    label("Label89", 152, 88, "C");
    label("Label90", 296, 88, "B");
    label("Label103", 152, 112, "a = ");
    label("Label104", 152, 136, "b =");
    label("Label105", 232, 112, "c = ");
    label("Label106", 232, 136, "h =");
    label("Label107", 141, 160, "/ C = ");
    label("Label108", 142, 160, "_");
    row("SpeedButton9", {8, 296, 65, 25}, "S1");
    label("Label109", 16, 192, "S1 = ");
    label("Label110", 16, 216, "S2 = ");
    label("Label111", 16, 240, "S3 = ");
    label("Label112", 22, 264, "p = ");
    row("SpeedButton10", {80, 296, 73, 25}, "S2");
    row("SpeedButton11", {160, 296, 73, 25}, "S3");
    row("SpeedButton12", {240, 296, 65, 25}, "p");
    label("Label113", 40, 192, "");
    label("Label114", 40, 240, "");
    label("Label115", 40, 216, "");
    label("Label7", 40, 264, "");
    row("Image17", {24, 80, 66, 44}, "");
    row("Image18", {24, 32, 121, 44}, "");
    row("Image19", {24, 0, 202, 32}, "");
    row("Image20", {16, 120, 108, 41}, "");
    row("Edit10", {168, 104, 57, 21}, "");
    row("Edit11", {168, 128, 57, 21}, "");
    row("Edit12", {248, 104, 57, 21}, "");
    row("Edit13", {248, 128, 57, 21}, "");
    row("Edit14", {168, 152, 57, 21}, "");
    row("CheckBox6", {0, 16, 17, 17}, "CheckBox6");
    row("CheckBox7", {0, 48, 17, 17}, "CheckBox7");
    row("CheckBox8", {0, 96, 17, 17}, "CheckBox8");
    row("CheckBox9", {0, 128, 17, 17}, "CheckBox9");

    row("Bevel2", {311, 0, 2, 327}, "");
    row("Image21", {320, 8, 73, 41}, "");
    label("Label126", 438, 16, "R = ");
    row("Edit22", {456, 8, 57, 21}, "");
    label("Label127", 320, 56, "S = ");
    row("SpeedButton15", {320, 96, 73, 25}, "Вычислить");
    row("Image7", {536, 0, 153, 129}, "");
    label("Label141", 636, 8, "A");
    label("Label137", 560, 96, "C");
    label("Label139", 656, 96, "B");
    label("Label143", 608, 56, "O");
    label("Label144", 576, 48, "R");
    row("Image22", {328, 152, 58, 27}, "");
    label("Label131", 432, 168, "r =");
    row("Edit23", {448, 160, 49, 21}, "");
    label("Label130", 328, 200, "S =");
    row("SpeedButton16", {320, 240, 73, 25}, "Вычислить");
    row("Image8", {512, 168, 161, 113}, "");
    label("Label142", 580, 160, "A");
    label("Label138", 512, 272, "C");
    label("Label140", 664, 272, "B");
    label("Label145", 592, 216, "r");
}

void TriangleAndCirclePageTest::laysOutTheControls()
{
    verifyPlacement(m_page);
}

void TriangleAndCirclePageTest::drawsThePicturesAtTheirNaturalSize_data()
{
    addPictureColumns();

    QTest::newRow("S1 = ah/2") << "Image17" << QSize(66, 44);
    QTest::newRow("S2 = ½ab sin(C)") << "Image18" << QSize(121, 44);
    QTest::newRow("S3 by Heron") << "Image19" << QSize(202, 32);
    QTest::newRow("p = (a + b + c)/2") << "Image20" << QSize(108, 41);
    QTest::newRow("S = abc/4R, clipped below") << "Image21" << QSize(70, 47);
    QTest::newRow("S = pr") << "Image22" << QSize(58, 27);
    QTest::newRow("triangle, its blank top above the page") << "Image6" << QSize(153, 128);
    QTest::newRow("circumscribed circle, clipped by the page") << "Image7" << QSize(153, 128);
    QTest::newRow("inscribed circle, clipped to 113 rows") << "Image8" << QSize(153, 128);
}

void TriangleAndCirclePageTest::drawsThePicturesAtTheirNaturalSize()
{
    verifyNaturalPicture(m_page);
}

void TriangleAndCirclePageTest::lettersLieOverTheirFigures()
{
    const QObjectList stacking = m_page->children();
    const std::pair<QLabel *, QList<QLabel *>> figures[] = {
        {m_page->Image6,
         {m_page->Label84, m_page->Label85, m_page->Label86, m_page->Label87, m_page->Label88,
          m_page->Label89, m_page->Label90}},
        {m_page->Image7,
         {m_page->Label141, m_page->Label137, m_page->Label139, m_page->Label143,
          m_page->Label144}},
        {m_page->Image8, {m_page->Label142, m_page->Label138, m_page->Label140, m_page->Label145}},
    };
    for (const auto &[figure, letters] : figures) {
        for (QLabel *letter : letters)
            QVERIFY2(stacking.indexOf(letter) > stacking.indexOf(figure),
                     qPrintable(letter->objectName()));
    }
    // The underscore completes the angle sign over the slash.
    QVERIFY(stacking.indexOf(m_page->Label108) > stacking.indexOf(m_page->Label107));
}

void TriangleAndCirclePageTest::namesEveryInputResultAndPicture()
{
    verifyNamedApart(m_page, kInputBoxes
                                 + QStringList {"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9",
                                                "Label113",  "Label115",  "Label114",  "Label7",
                                                "Label127",  "Label130",  "Image6",    "Image7",
                                                "Image8",    "Image17",   "Image18",   "Image19",
                                                "Image20",   "Image21",   "Image22"});
    QCOMPARE(m_page->Edit10->accessibleName(), QStringLiteral("Сторона a"));
    QCOMPARE(m_page->CheckBox6->accessibleName(),
             QStringLiteral("Включить ввод: площадь по формуле Герона"));
}

void TriangleAndCirclePageTest::startsWithTheLeftGroupDisarmed()
{
    for (QCheckBox *box : {m_page->CheckBox6, m_page->CheckBox7, m_page->CheckBox8,
                           m_page->CheckBox9})
        QVERIFY(!box->isChecked());
    for (QWidget *control : m_page->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        const bool rightGroup = QStringList {"Edit22", "Edit23", "SpeedButton15", "SpeedButton16"}
                                    .contains(name);
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPushButton *>(control))
            QVERIFY2(control->isEnabled() == rightGroup, qPrintable(name));
    }
    const QColor text = m_window.form->palette().color(QPalette::WindowText);
    for (QLabel *label : m_page->findChildren<QLabel *>())
        QCOMPARE(label->palette().color(QPalette::WindowText), text);
    QCOMPARE(results(), (QStringList {"", "", "", "", "S = ", "S ="}));
    // No run starts while disarmed.
    m_window.click(QStringLiteral("SpeedButton9"));
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void TriangleAndCirclePageTest::eachBoxSetsExactlyItsList_data()
{
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("red");

    QTest::newRow("CheckBox6: S3")
        << "CheckBox6" << QStringList {"SpeedButton11", "Edit10", "Edit11", "Edit12"}
        << QStringList {"Label103", "Label104", "Label105", "Label85", "Label87", "Label86",
                        "Label111"};
    QTest::newRow("CheckBox7: S2, the angle sign and C included")
        << "CheckBox7" << QStringList {"SpeedButton10", "Edit10", "Edit11", "Edit14"}
        << QStringList {"Label103", "Label104", "Label107", "Label108", "Label110", "Label85",
                        "Label86", "Label89"};
    QTest::newRow("CheckBox8: S1")
        << "CheckBox8" << QStringList {"SpeedButton9", "Edit10", "Edit13"}
        << QStringList {"Label103", "Label106", "Label85", "Label84", "Label109"};
    QTest::newRow("CheckBox9: p")
        << "CheckBox9" << QStringList {"SpeedButton12", "Edit10", "Edit11", "Edit12"}
        << QStringList {"Label103", "Label104", "Label105", "Label85", "Label86", "Label87",
                        "Label112"};
}

void TriangleAndCirclePageTest::eachBoxSetsExactlyItsList()
{
    QFETCH(QString, checkBox);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, red);
    const QStringList alwaysEnabled = {"Edit22", "Edit23", "SpeedButton15", "SpeedButton16"};
    const QColor text = m_window.form->palette().color(QPalette::WindowText);
    const auto verifyPage = [&](bool armed) {
        for (QWidget *control : m_page->findChildren<QWidget *>()) {
            const QString name = control->objectName();
            if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPushButton *>(control))
                QVERIFY2(control->isEnabled()
                             == (alwaysEnabled.contains(name) || (armed && enabled.contains(name))),
                         qPrintable(name));
            if (auto *label = qobject_cast<QLabel *>(control)) {
                const QColor expected = !red.contains(name) ? text : armed ? kRed : kBlack;
                QVERIFY2(label->palette().color(QPalette::WindowText) == expected,
                         qPrintable(name));
            }
        }
    };

    m_page->Edit10->setText(QStringLiteral("3"));
    m_window.click(checkBox);
    verifyPage(true);
    m_window.click(checkBox);
    verifyPage(false);
    // A disabled box keeps its text.
    QCOMPARE(m_page->Edit10->text(), QStringLiteral("3"));
}

void TriangleAndCirclePageTest::uncheckingOneBoxDisablesSharedControls()
{
    arm({"CheckBox6", "CheckBox8"});
    typeInputs({"3", "4", "5", "2"});
    m_window.click(QStringLiteral("CheckBox8"));

    // CheckBox8's list, shared or not, is off although CheckBox6 still uses a.
    for (QWidget *box : std::initializer_list<QWidget *> {m_page->Edit10, m_page->Edit13,
                                                         m_page->SpeedButton9})
        QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
    for (QLabel *label : {m_page->Label103, m_page->Label85, m_page->Label106, m_page->Label84,
                          m_page->Label109})
        QVERIFY2(label->palette().color(QPalette::WindowText) == kBlack,
                 qPrintable(label->objectName()));
    // What only CheckBox6 lists stays armed.
    for (QWidget *box : std::initializer_list<QWidget *> {m_page->Edit11, m_page->Edit12,
                                                         m_page->SpeedButton11})
        QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
    for (QLabel *label : {m_page->Label104, m_page->Label105, m_page->Label86, m_page->Label87,
                          m_page->Label111})
        QVERIFY2(label->palette().color(QPalette::WindowText) == kRed,
                 qPrintable(label->objectName()));

    // S3 still reads the disabled box.
    m_window.click(QStringLiteral("SpeedButton11"));
    QCOMPARE(m_page->Label114->text(), QStringLiteral("6"));
    QVERIFY(m_window.recorder->messages.isEmpty());

    // Any box that lists a enables it again.
    m_window.click(QStringLiteral("CheckBox9"));
    QVERIFY(m_page->Edit10->isEnabled());
    QCOMPARE(m_page->Label103->palette().color(QPalette::WindowText), kRed);
    QVERIFY(!m_page->Edit13->isEnabled());
}

void TriangleAndCirclePageTest::tabsThroughTheBoxesThenTheCheckBoxes()
{
    arm({"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9"});
    verifyTabOrder(m_page, kInputBoxes
                               + QStringList {"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9"});
}

void TriangleAndCirclePageTest::computes_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    const Inputs sides345 = {"3", "4", "5", "", "", "2,5", "1"};
    QTest::newRow("p of 3, 4, 5") << sides345 << "SpeedButton12" << "Label7" << "6";
    QTest::newRow("S3 of 3, 4, 5") << sides345 << "SpeedButton11" << "Label114" << "6";
    QTest::newRow("S by R = 2,5") << sides345 << "SpeedButton15" << "Label127" << "S = 6";
    QTest::newRow("S by r = 1") << sides345 << "SpeedButton16" << "Label130" << "S = 6";
    QTest::newRow("S1 of a = 4, h = 3") << Inputs {"4", "", "", "3"} << "SpeedButton9"
                                        << "Label113" << "6";
    QTest::newRow("S2 at 90 degrees") << Inputs {"3", "4", "", "", "90"} << "SpeedButton10"
                                      << "Label115" << "6";
    QTest::newRow("S2 at 30 degrees, not radians")
        << Inputs {"3", "4", "", "", "30"} << "SpeedButton10" << "Label115" << "3";
    QTest::newRow("S2 at 180 degrees is 0")
        << Inputs {"3", "4", "", "", "180"} << "SpeedButton10" << "Label115" << "0";
    QTest::newRow("S2 at 1E21 degrees: 280 degrees on")
        << Inputs {"3", "4", "", "", "1E21"} << "SpeedButton10" << "Label115"
        << "-5,90884651807325";
    QTest::newRow("S3 of a degenerate triangle")
        << Inputs {"1", "2", "3"} << "SpeedButton11" << "Label114" << "0";
    QTest::newRow("S3 of a thin triangle")
        << Inputs {"100000000", "100000000", "0,00000001"} << "SpeedButton11" << "Label114"
        << "0,5";
    QTest::newRow("S3 of negative sides") << Inputs {"-3", "-4", "-5"} << "SpeedButton11"
                                          << "Label114" << "6";
    QTest::newRow("p of 1, 2, 10") << Inputs {"1", "2", "10"} << "SpeedButton12" << "Label7"
                                   << "6,5";
    QTest::newRow("p keeps the 1 of 1E20 + 1 - 1E20")
        << Inputs {"1E20", "1", "-1E20"} << "SpeedButton12" << "Label7" << "0,5";
    QTest::newRow("S by r keeps it too")
        << Inputs {"1E20", "1", "-1E20", "", "", "", "2"} << "SpeedButton16" << "Label130"
        << "S = 1";
    QTest::newRow("S by R of a lone comma side")
        << Inputs {",", "4", "5", "", "", "1"} << "SpeedButton15" << "Label127" << "S = 0";
    QTest::newRow("S1 of -0 shows 0") << Inputs {"-0", "", "", "3"} << "SpeedButton9"
                                      << "Label113" << "0";
}

void TriangleAndCirclePageTest::computes()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, text);
    arm({"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9"});
    typeInputs(inputs);
    const QStringList before = results();
    m_window.click(button);
    QVERIFY(m_window.recorder->messages.isEmpty());
    QCOMPARE(m_window.text(label), text);
    auto *written = m_window.control<QLabel>(label);
    QCOMPARE(written->size(), written->sizeHint());
    // No other result changes.
    QStringList after = results();
    const int index = QStringList {"Label113", "Label115", "Label114", "Label7", "Label127",
                                   "Label130"}
                          .indexOf(label);
    after[index] = before[index];
    QCOMPARE(after, before);
}

void TriangleAndCirclePageTest::failureKeepsThePreviousText_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("error");

    QTest::newRow("S3 of 1, 2, 10") << Inputs {"1", "2", "10"} << "SpeedButton11" << "Label114"
                                    << kInvalid;
    QTest::newRow("S by R = 0") << Inputs {"3", "4", "5", "", "", "0"} << "SpeedButton15"
                                << "Label127" << kDivision;
    QTest::newRow("S by R = 0 of a zero side")
        << Inputs {"0", "4", "5", "", "", "0"} << "SpeedButton15" << "Label127" << kInvalid;
    QTest::newRow("S1 beyond the range") << Inputs {"1E200", "", "", "1E200"} << "SpeedButton9"
                                         << "Label113" << kOverflow;
    QTest::newRow("S2 beyond the range") << Inputs {"1E200", "1E200", "", "", "90"}
                                         << "SpeedButton10" << "Label115" << kOverflow;
    QTest::newRow("p beyond the range") << Inputs {"1,5E308", "1,5E308", "1,5E308"}
                                        << "SpeedButton12" << "Label7" << kOverflow;
    QTest::newRow("S3: p beyond the range, the area not")
        << Inputs {"1,79E308", "1,79E308", "1E307"} << "SpeedButton11" << "Label114"
        << kOverflow;
    QTest::newRow("S by r: p beyond the range even with r = 0")
        << Inputs {"1,5E308", "1,5E308", "1,5E308", "", "", "", "0"} << "SpeedButton16"
        << "Label130" << kOverflow;
    QTest::newRow("S1 reads a before h") << Inputs {"-", ""} << "SpeedButton9" << "Label113"
                                         << reported::notANumber(QStringLiteral("-"));
    QTest::newRow("S1 reads h, not b") << Inputs {"1", "-", "", ""} << "SpeedButton9"
                                       << "Label113" << kEmptyText;
    QTest::newRow("S2 reads b before C") << Inputs {"1", "", "", "", "-"} << "SpeedButton10"
                                         << "Label115" << kEmptyText;
    QTest::newRow("S2 reads C, not c") << Inputs {"1", "1", "-", "", ""} << "SpeedButton10"
                                       << "Label115" << kEmptyText;
    QTest::newRow("S3 reads c last") << Inputs {"1", "1", "-"} << "SpeedButton11" << "Label114"
                                     << reported::notANumber(QStringLiteral("-"));
    QTest::newRow("p reads b before c") << Inputs {"1", "", "-"} << "SpeedButton12" << "Label7"
                                        << kEmptyText;
    QTest::newRow("S by R reads c before R")
        << Inputs {"1", "1", "", "", "", "-"} << "SpeedButton15" << "Label127" << kEmptyText;
    QTest::newRow("S by R reads R, not r")
        << Inputs {"1", "1", "1", "", "", "", "-"} << "SpeedButton15" << "Label127" << kEmptyText;
    QTest::newRow("S by r reads r, not R")
        << Inputs {"1", "1", "1", "", "", "-", ""} << "SpeedButton16" << "Label130" << kEmptyText;
}

void TriangleAndCirclePageTest::failureKeepsThePreviousText()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, error);
    arm({"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9"});
    typeInputs({"3", "4", "5", "1", "90", "2,5", "1"});
    m_window.click(button);
    const QString previous = m_window.text(label);
    QVERIFY(!previous.isEmpty());

    typeInputs(inputs);
    m_window.click(button);
    QCOMPARE(m_window.recorder->texts(MessageKind::Error), QStringList {error});
    QCOMPARE(m_window.text(label), previous);
}

void TriangleAndCirclePageTest::rightGroupNeedsTheSidesOfTheLeftGroup()
{
    m_window.enter(QStringLiteral("Edit22"), QStringLiteral("2,5"));
    m_window.enter(QStringLiteral("Edit23"), QStringLiteral("1"));
    m_window.click(QStringLiteral("SpeedButton15"));
    m_window.click(QStringLiteral("SpeedButton16"));
    QCOMPARE(m_window.recorder->texts(MessageKind::Error), (QStringList {kEmptyText, kEmptyText}));
    QCOMPARE(m_page->Label127->text(), QStringLiteral("S = "));
    QCOMPARE(m_page->Label130->text(), QStringLiteral("S ="));
}

void TriangleAndCirclePageTest::enterRunsTheArmedCalculationsOfTheBox_data()
{
    QTest::addColumn<QStringList>("checkBoxes");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("written");

    const QStringList all = {"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9"};
    QTest::newRow("a, everything armed")
        << all << "Edit10" << QStringList {"Label113", "Label115", "Label114", "Label7"};
    QTest::newRow("a, S1 and S3 armed") << QStringList {"CheckBox6", "CheckBox8"} << "Edit10"
                                        << QStringList {"Label113", "Label114"};
    QTest::newRow("b") << all << "Edit11" << QStringList {"Label115", "Label114", "Label7"};
    QTest::newRow("c") << all << "Edit12" << QStringList {"Label114", "Label7"};
    QTest::newRow("h") << all << "Edit13" << QStringList {"Label113"};
    QTest::newRow("C") << all << "Edit14" << QStringList {"Label115"};
    QTest::newRow("R") << all << "Edit22" << QStringList {"Label127"};
    QTest::newRow("r") << all << "Edit23" << QStringList {"Label130"};
}

void TriangleAndCirclePageTest::enterRunsTheArmedCalculationsOfTheBox()
{
    QFETCH(QStringList, checkBoxes);
    QFETCH(QString, box);
    QFETCH(QStringList, written);
    arm(checkBoxes);
    const QStringList texts = {"3", "4", "5", "2", "90", "2,5", "1"};
    for (int i = 0; i < kInputBoxes.size(); ++i)
        m_window.control<QLineEdit>(kInputBoxes[i])->setText(texts[i]);
    auto *edit = m_window.control<QLineEdit>(box);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    // Each label: its result when written, its initial caption when not.
    const std::tuple<const char *, const char *, const char *> labels[]
        = {{"Label113", "3", ""},        {"Label115", "6", ""},
           {"Label114", "6", ""},        {"Label7", "6", ""},
           {"Label127", "S = 6", "S = "}, {"Label130", "S = 6", "S ="}};
    for (const auto &[label, result, initial] : labels)
        QCOMPARE(m_window.text(label), QString::fromLatin1(written.contains(label) ? result : initial));
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void TriangleAndCirclePageTest::refreshEmptiesAllSevenBoxes()
{
    arm({"CheckBox6", "CheckBox8"});
    typeInputs({"3", "4", "5", "2", "", "2,5", "1"});
    m_window.click(QStringLiteral("SpeedButton11"));
    m_window.click(QStringLiteral("CheckBox8"));
    const QStringList shown = results();
    m_window.form->N3->trigger();
    for (const QString &box : kInputBoxes)
        QCOMPARE(m_window.text(box), QString());
    QCOMPARE(results(), shown);
    QVERIFY(m_page->CheckBox6->isChecked());
    QVERIFY(!m_page->CheckBox8->isChecked());
}

NUMERILO_GUI_TEST_MAIN(TriangleAndCirclePageTest)
#include "tst_triangleandcirclepage.moc"

#include "errortexts.h"
#include "guitest.h"

#include "pages/quadraticequationpage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace numerilo;

// The quadratic equation page as a user drives it: tick the arming box, type
// the coefficients, click "Вычислить", read the three result lines. What
// every page does is checked in tst_pages.
class QuadraticPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { pinLocale(QLocale::Russian, QLocale::Russia); }
    void init();
    void cleanup();

    void formulasAreInSolidBlack_data();
    void formulasAreInSolidBlack();
    void titleIsLargerThanTheHeadings();
    void solvesTypedEquations_data();
    void solvesTypedEquations();
    void showsTheSmallRootWithEveryDigit();
    void negativeDiscriminantEmptiesTheRootLines();
    void failureAfterTheDiscriminantEmptiesTheRootLines_data();
    void failureAfterTheDiscriminantEmptiesTheRootLines();

private:
    void arm();
    void solve(const QString &a, const QString &b, const QString &c);
    QStringList resultLines() const;

    WindowFixture m_window;
    QuadraticEquationPage *m_page = nullptr;
};

void QuadraticPageTest::init()
{
    m_window.open();
    m_window.form->PageControl1->setCurrentWidget(m_window.control(QStringLiteral("TabSheet1")));
    m_page = m_window.control<QuadraticEquationPage>(QStringLiteral("TabSheet1"));
}

void QuadraticPageTest::cleanup()
{
    m_window.close();
}

void QuadraticPageTest::arm()
{
    QTest::mouseClick(m_page->CheckBox2, Qt::LeftButton);
    QVERIFY(m_page->CheckBox2->isChecked());
}

// Types each coefficient through the entry filter, as a user would.
void QuadraticPageTest::solve(const QString &a, const QString &b, const QString &c)
{
    const std::pair<QLineEdit *, QString> inputs[]
        = {{m_page->Edit1, a}, {m_page->Edit2, b}, {m_page->Edit3, c}};
    for (const auto &[box, keys] : inputs) {
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, keys);
        QCOMPARE(box->text(), keys);
    }
    QTest::mouseClick(m_page->SpeedButton2, Qt::LeftButton);
}

QStringList QuadraticPageTest::resultLines() const
{
    return {m_page->Label5->text(), m_page->Label20->text(), m_page->Label21->text()};
}

void QuadraticPageTest::formulasAreInSolidBlack_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("equation") << "Image13";
    QTest::newRow("discriminant") << "Image14";
    QTest::newRow("first root") << "Image15";
    QTest::newRow("second root") << "Image16";
}

// The type is drawn in the solid text colour.
void QuadraticPageTest::formulasAreInSolidBlack()
{
    QFETCH(QString, name);
    const QImage image = m_window.control<QLabel>(name)->pixmap().toImage();
    int solidBlack = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            solidBlack += image.pixel(x, y) == qRgba(0, 0, 0, 255);
    }
    QVERIFY(solidBlack > 20);
}

void QuadraticPageTest::titleIsLargerThanTheHeadings()
{
    QCOMPARE(m_page->Label1->font().pixelSize(), 13);
    QCOMPARE(m_page->Label22->font().pixelSize(), 11);
}

void QuadraticPageTest::solvesTypedEquations_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("two roots, negative b after the literal minus")
        << "1" << "-3" << "2"
        << QStringList{"D=-3*-3-4*1*2=1", "x1=(--3+1)/2*1=2", "x2=(--3-1)/2*1=1"};
    QTest::newRow("double root") << "1" << "2" << "1"
                                 << QStringList{"D=2*2-4*1*1=0", "x1=(-2+0)/2*1=-1",
                                                "x2=(-2-0)/2*1=-1"};
    QTest::newRow("divisor is the product 2a")
        << "2" << "0" << "-8"
        << QStringList{"D=0*0-4*2*-8=64", "x1=(-0+8)/2*2=2", "x2=(-0-8)/2*2=-2"};
    QTest::newRow("inputs as typed, results as computed")
        << "1" << "-2,50" << "1,50"
        << QStringList{"D=-2,50*-2,50-4*1*1,50=0,25", "x1=(--2,50+0,5)/2*1=1,5",
                       "x2=(--2,50-0,5)/2*1=1"};
    // The root of 18 rounded to double would show ...928 in the 15th digit.
    QTest::newRow("root shown from extended precision")
        << "1" << "0" << "-4,5"
        << QStringList{"D=0*0-4*1*-4,5=18", "x1=(-0+4,24264068711929)/2*1=2,12132034355964",
                       "x2=(-0-4,24264068711929)/2*1=-2,12132034355964"};
    QTest::newRow("negative a") << "-1" << "0" << "4"
                                << QStringList{"D=0*0-4*-1*4=16", "x1=(-0+4)/2*-1=-2",
                                               "x2=(-0-4)/2*-1=2"};
}

void QuadraticPageTest::solvesTypedEquations()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QStringList, lines);
    arm();
    solve(a, b, c);
    QCOMPARE(resultLines(), lines);
    QVERIFY(m_window.recorder->messages.isEmpty());
    for (QLabel *line : {m_page->Label5, m_page->Label20, m_page->Label21})
        QCOMPARE(line->size(), line->sizeHint()); // nothing cut off
}

void QuadraticPageTest::showsTheSmallRootWithEveryDigit()
{
    arm();
    // Pasted: the true small root is -1,000000000001E-8, where -b + sqrt D
    // would cancel from the 5th digit on.
    m_page->Edit1->setText(QStringLiteral("1"));
    m_page->Edit2->setText(QStringLiteral("10000"));
    m_page->Edit3->setText(QStringLiteral("0,0001"));
    QTest::mouseClick(m_page->SpeedButton2, Qt::LeftButton);
    QCOMPARE(resultLines(),
             (QStringList{"D=10000*10000-4*1*0,0001=99999999,9996",
                          "x1=(-10000+9999,99999998)/2*1=-1,000000000001E-8",
                          "x2=(-10000-9999,99999998)/2*1=-9999,99999999"}));
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void QuadraticPageTest::negativeDiscriminantEmptiesTheRootLines()
{
    arm();
    solve(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    const QStringList firstEquation = {"D = -3       Меньше ноля", "", ""};
    QCOMPARE(resultLines(), firstEquation);

    solve(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2"));
    solve(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1,5"));
    // Roots of the equation before would pass for roots of this one.
    QCOMPARE(resultLines(), (QStringList{"D = -11       Меньше ноля", "", ""}));
    QVERIFY(m_window.recorder->messages.isEmpty());
}

void QuadraticPageTest::failureAfterTheDiscriminantEmptiesTheRootLines_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("error");
    // Empty: the run failed before it, and every line is kept. Otherwise the
    // root lines are emptied, for the roots of the equation before would pass
    // for roots of this one.
    QTest::addColumn<QString>("discriminantLine");

    QTest::newRow("a = 0, numerator zero") << "0" << "0" << "5"
                                           << reported::kInvalid
                                           << "D=0*0-4*0*5=0";
    QTest::newRow("a = 0, positive whole b") << "0" << "2" << "1"
                                             << reported::kInvalid
                                             << "D=2*2-4*0*1=4";
    QTest::newRow("a = 0") << "0" << "-2" << "1" << reported::kDivision
                           << "D=-2*-2-4*0*1=4";
    QTest::newRow("empty a named first") << "" << "x" << "" << reported::kEmptyText
                                         << "";
    QTest::newRow("bad b before empty c") << "1" << "1,2,3" << ""
                                          << reported::notANumber(QStringLiteral("1,2,3")) << "";
    QTest::newRow("discriminant beyond double") << "1" << "1e200" << "1"
                                                << reported::kOverflow << "";
    QTest::newRow("root beyond double") << "1e-300" << "-1e10" << "0"
                                        << reported::kOverflow
                                        << "D=-1e10*-1e10-4*1e-300*0=1E20";
}

void QuadraticPageTest::failureAfterTheDiscriminantEmptiesTheRootLines()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, error);
    QFETCH(QString, discriminantLine);
    arm();
    solve(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2"));
    QStringList lines = resultLines();

    // Pasted, so that texts the entry filter would refuse arrive too.
    m_page->Edit1->setText(a);
    m_page->Edit2->setText(b);
    m_page->Edit3->setText(c);
    QTest::mouseClick(m_page->SpeedButton2, Qt::LeftButton);

    QCOMPARE(m_window.recorder->texts(MessageKind::Error), QStringList{error});
    if (!discriminantLine.isEmpty())
        lines = QStringList{discriminantLine, QString(), QString()};
    QCOMPARE(resultLines(), lines);
}

NUMERILO_GUI_TEST_MAIN(QuadraticPageTest)
#include "tst_quadraticequationpage.moc"

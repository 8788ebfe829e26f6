#include "darkpalette.h"
#include "guitest.h"

#include "pages/quadraticequationpage.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleFactory>


using namespace numerilo;


// The program as a good desktop citizen: Qt's texts in Russian, legible in a
// dark theme, sharp at twice the scale, usable by keyboard and screen reader.
class DesktopCitizenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { m_window.open(); }
    void cleanup();

    void qtTextsAreRussian();
    void picturesFollowThePixelRatio();
    void captionsAndFormulasReadOnADarkPage_data();
    void captionsAndFormulasReadOnADarkPage();
    void lightPageKeepsTheExactColours();
    void enterComputesWhatTheBoxFeeds();
    void everyInputResultAndPictureIsNamed();
    void resultLabelsCanBeCopied();

private:
    void solveOnce();

    WindowFixture m_window;
    QPalette m_lightPalette;
};

void DesktopCitizenTest::initTestCase()
{
    pinLocale(QLocale::Russian, QLocale::Russia);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_lightPalette = QApplication::palette();
}

void DesktopCitizenTest::cleanup()
{
    m_window.close();
    QApplication::setPalette(m_lightPalette);
}

void DesktopCitizenTest::solveOnce()
{
    m_window.showPage(QStringLiteral("TabSheet1"));
    m_window.click(QStringLiteral("CheckBox2"));
    m_window.type(QStringLiteral("Edit1"), QStringLiteral("1"));
    m_window.type(QStringLiteral("Edit2"), QStringLiteral("-3"));
    m_window.type(QStringLiteral("Edit3"), QStringLiteral("2"));
}

void DesktopCitizenTest::qtTextsAreRussian()
{
    auto *box = m_window.control<QLineEdit>(QStringLiteral("Edit17"));
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text().remove(u'&');
    QVERIFY2(texts.filter(QStringLiteral("Копировать")).size() == 1, qPrintable(texts.join(u'|')));
}

// Run once as it is and once under QT_SCALE_FACTOR=2.
void DesktopCitizenTest::picturesFollowThePixelRatio()
{
    QWidget *page = m_window.showPage(QStringLiteral("TabSheet1"));
    auto *picture = m_window.control<QLabel>(QStringLiteral("Image15"));
    const qreal ratio = page->devicePixelRatioF() > 1.0 ? 2.0 : 1.0;
    QCOMPARE(picture->pixmap().devicePixelRatio(), ratio);
    QCOMPARE(picture->pixmap().size(), QSize(105, 45) * ratio);
    // Drawn across the whole picture, not into a corner of it.
    const QImage image = picture->pixmap().toImage();
    int rightmostInk = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                rightmostInk = std::max(rightmostInk, x);
        }
    }
    QVERIFY(rightmostInk > image.width() * 3 / 4);
}

void DesktopCitizenTest::captionsAndFormulasReadOnADarkPage_data()
{
    QTest::addColumn<bool>("darkAtStart");
    QTest::newRow("dark from the start") << true;
    QTest::newRow("switched while running") << false;
}

void DesktopCitizenTest::captionsAndFormulasReadOnADarkPage()
{
    QFETCH(bool, darkAtStart);
    if (darkAtStart) {
        m_window.close();
        QApplication::setPalette(darkPalette());
        m_window.open();
    }
    QWidget *page = m_window.showPage(QStringLiteral("TabSheet1"));
    m_window.click(QStringLiteral("CheckBox2")); // the captions turn red
    if (!darkAtStart)
        QApplication::setPalette(darkPalette());
    const QPoint ground(600, 300); // an empty spot of the page
    for (const char *name : {"Image13", "Image15", "Label1", "Label22", "Label123", "Label124"}) {
        auto *control = m_window.control(QString::fromLatin1(name));
        QVERIFY2(strongestContrast(page->grab().toImage(), control->geometry(), ground) >= 4.5, name);
    }
    QVERIFY(strongestContrast(m_window.form->grab().toImage(), m_window.form->Panel1->geometry(),
                              m_window.form->Panel1->geometry().topLeft() + QPoint(4, 4))
            >= 4.5);
}

void DesktopCitizenTest::lightPageKeepsTheExactColours()
{
    // A light theme whose text is not quite black, as many are.
    QPalette softText = QApplication::palette();
    softText.setColor(QPalette::WindowText, QColor(0x23, 0x26, 0x29));
    QApplication::setPalette(softText);
    m_window.showPage(QStringLiteral("TabSheet1"));
    m_window.click(QStringLiteral("CheckBox2"));
    QCOMPARE(m_window.control(QStringLiteral("Label123"))->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    m_window.click(QStringLiteral("CheckBox2"));
    QCOMPARE(m_window.control(QStringLiteral("Label123"))->palette().color(QPalette::WindowText),
             QColor(0, 0, 0));
    m_window.click(QStringLiteral("CheckBox2"));
    QCOMPARE(m_window.control(QStringLiteral("Label1"))->palette().color(QPalette::WindowText),
             QColor(0, 0, 255));
    // Formulas are drawn in the theme's own text colour.
    const QImage picture
        = m_window.control<QLabel>(QStringLiteral("Image13"))->pixmap().toImage();
    int inTextColour = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            inTextColour += picture.pixel(x, y) == qRgba(0x23, 0x26, 0x29, 255);
    }
    QVERIFY(inTextColour > 20);
}

void DesktopCitizenTest::enterComputesWhatTheBoxFeeds()
{
    solveOnce();
    QTest::keyClick(m_window.control(QStringLiteral("Edit2")), Qt::Key_Return);
    QCOMPARE(m_window.text(QStringLiteral("Label20")), QStringLiteral("x1=(--3+1)/2*1=2"));

    // A disarmed page computes nothing on Enter.
    m_window.click(QStringLiteral("CheckBox2"));
    m_window.control<QLabel>(QStringLiteral("Label20"))->clear();
    QTest::keyClick(m_window.control(QStringLiteral("Edit17")), Qt::Key_Enter);
    QCOMPARE(m_window.recorder->texts(MessageKind::Plain),
             QStringList{QStringLiteral("Не введено значение")});
    QVERIFY(m_window.text(QStringLiteral("Label20")).isEmpty());
}

void DesktopCitizenTest::everyInputResultAndPictureIsNamed()
{
    QStringList unnamed;
    const auto walk = [&unnamed](auto &self, QAccessibleInterface *node) -> void {
        if (!node)
            return;
        const QAccessible::Role role = node->role();
        const bool mustBeNamed = role == QAccessible::EditableText
            || role == QAccessible::CheckBox || role == QAccessible::Graphic
            || role == QAccessible::StaticText || role == QAccessible::RadioButton
            || role == QAccessible::Button;
        if (mustBeNamed && node->text(QAccessible::Name).trimmed().isEmpty()) {
            QObject *object = node->object();
            const bool isResultLabel = object && object->property("textInteractionFlags").toInt()
                    & Qt::TextSelectableByMouse;
            // An empty caption names nothing, unless a result is to go there.
            if (role != QAccessible::StaticText || isResultLabel)
                unnamed << (object ? object->objectName() : QStringLiteral("?"));
        }
        for (int i = 0; i < node->childCount(); ++i)
            self(self, node->child(i));
    };
    walk(walk, QAccessible::queryAccessibleInterface(m_window.form.get()));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));

    auto *box = QAccessible::queryAccessibleInterface(m_window.control(QStringLiteral("Edit1")));
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Коэффициент a"));
    auto *check
        = QAccessible::queryAccessibleInterface(m_window.control(QStringLiteral("CheckBox2")));
    QCOMPARE(check->text(QAccessible::Name),
             QStringLiteral("Включить ввод: квадратное уравнение"));
}

void DesktopCitizenTest::resultLabelsCanBeCopied()
{
    solveOnce();
    m_window.click(QStringLiteral("SpeedButton2"));
    auto *root = m_window.control<QLabel>(QStringLiteral("Label20"));
    QTest::mouseClick(root, Qt::LeftButton);
    QTest::keyClick(root, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(root, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x1=(--3+1)/2*1=2"));
    QVERIFY(root->hasSelectedText());
}

int main(int argc, char *argv[])
{
    // Qt reads the system locale once, when the application starts.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qputenv("LANG", "ru_RU.UTF-8");
    QApplication app(argc, argv);
    DesktopCitizenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopcitizen.moc"

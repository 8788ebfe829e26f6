/*
 * Checks the main window against desktop conventions: Qt's own texts in Russian, contrast of
 * captions and pictures under dark palettes and two styles, pictures drawn for their screen's
 * pixel ratio and redrawn on a palette switch, Enter in a box, accessible names and actions, and
 * copyable results. Each test gets a fresh window from WindowFixture in init. cleanup closes it
 * and restores the Fusion style and the light palette captured once in initTestCase, so tests that
 * switch them leave nothing behind. solveOnce fills the quadratic page without computing, and the
 * helpers in the anonymous namespaces measure rendered pages. main puts a Russian locale into the
 * environment before the application is created.
 */
#include "darkpalette.h"
#include "guitest.h"
#include "pagedata.h"

#include "pages/registry.h"
#include "widgets/pagecontrols.h"
#include "widgets/spokenresult.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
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
    void picturesFollowTheScreenOfTheirWindow();
    void captionsAndFormulasReadOnADarkPage_data();
    void captionsAndFormulasReadOnADarkPage();
    void lightPageKeepsTheExactColours();
    void picturesTakeThePaletteOfTheirView_data();
    void picturesTakeThePaletteOfTheirView();
    void captionsFitWhenTheirPageComesIntoView();
    void enterComputesWhatTheBoxFeeds();
    void everyInputResultAndPictureIsNamed();
    void resultLabelsCanBeCopied();
    void resultsOfThePageInFrontCanBeSelectedAtStart();
    void resultsAreSpokenWithTheirRole();
    void armingFollowsTheCheckedState_data();
    void armingFollowsTheCheckedState();
    void buttonsSayWhatTheyCompute();

private:
    void solveOnce();

    WindowFixture m_window;
    // The application palette under Fusion before any test ran; cleanup restores it, and it is the
    // light side of every palette switch.
    QPalette m_lightPalette;
};

void DesktopCitizenTest::initTestCase()
{
    pinLocale(QLocale::Russian, QLocale::Russia);
    // One known style is set before the light palette is captured, so the captured palette matches
    // what cleanup later restores alongside the same style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_lightPalette = QApplication::palette();
}

void DesktopCitizenTest::cleanup()
{
    m_window.close();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(m_lightPalette);
}

// Arms the quadratic page and enters 1, -3 and 2, the equation x² - 3x + 2 with discriminant 9 - 8
// = 1 and roots 2 and 1; it computes nothing, leaving the click or key to the caller.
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
    // The menu is created for the test and freed by unique_ptr; its action texts come from Qt's
    // translations.
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text().remove(u'&');
    // Mnemonic ampersands are stripped first, then exactly one action must contain the Russian
    // word for Copy; on failure every text is printed.
    QVERIFY2(texts.filter(QStringLiteral("Копировать")).size() == 1, qPrintable(texts.join(u'|')));
}

// Run once as it is and once under QT_SCALE_FACTOR=2.
void DesktopCitizenTest::picturesFollowThePixelRatio()
{
    QWidget *page = m_window.showPage(QStringLiteral("TabSheet1"));
    auto *picture = m_window.control<QLabel>(QStringLiteral("Image15"));
    // The ratio the screen was started with, as the test's caller says.
    const QByteArray expected = qgetenv("NUMERILO_EXPECTED_PIXEL_RATIO");
    // An unset variable means an unscaled run, ratio 1.
    const qreal ratio = expected.isEmpty() ? 1.0 : expected.toDouble();
    QCOMPARE(page->devicePixelRatioF(), ratio);
    QCOMPARE(picture->pixmap().devicePixelRatio(), ratio);
    // At ratio 2 the pixmap must be 210 by 90 device pixels.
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
    // At ratio 2 the image is 210 wide, so some non-transparent pixel must lie right of column
    // 157.
    QVERIFY(rightmostInk > image.width() * 3 / 4);
}

// Run on two screens of different pixel ratios, as a second monitor brings: a
// window on each draws the same pictures for its own screen.
void DesktopCitizenTest::picturesFollowTheScreenOfTheirWindow()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2
        || screens.first()->devicePixelRatio() == screens.last()->devicePixelRatio())
        QSKIP("needs a second screen of another pixel ratio");
    m_window.showPage(QStringLiteral("TabSheet1"));
    // A second window built by the test and placed at the last screen's top-left, so that it shows
    // on the screen with the other ratio.
    numerilo::TForm1 second;
    second.PageControl1->setCurrentWidget(second.findChild<QWidget *>(QStringLiteral("TabSheet1")));
    second.move(screens.last()->geometry().topLeft());
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    // Confirms the two windows really ended up with different ratios before their pictures are
    // compared.
    QVERIFY(m_window.form->devicePixelRatioF() != second.devicePixelRatioF());
    for (const QWidget *form : {static_cast<const QWidget *>(m_window.form.get()),
                                static_cast<const QWidget *>(&second)}) {
        const auto *picture = form->findChild<QLabel *>(QStringLiteral("Image15"));
        QVERIFY(picture);
        const qreal ratio = form->devicePixelRatioF();
        QCOMPARE(picture->pixmap().devicePixelRatio(), ratio);
        QCOMPARE(picture->pixmap().size(), QSize(105, 45) * ratio);
    }
}

void DesktopCitizenTest::captionsAndFormulasReadOnADarkPage_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("darkAtStart");
    // Two styles times two dark themes times two moments of switching give eight rows.
    for (const char *style : {"Fusion", "Windows"}) {
        for (const auto theme : {DarkTheme::Bluish, DarkTheme::Grey}) {
            const char *themeName = theme == DarkTheme::Bluish ? "bluish" : "grey";
            QTest::addRow("%s, %s, dark from the start", style, themeName)
                << QString::fromLatin1(style) << int(theme) << true;
            QTest::addRow("%s, %s, switched while running", style, themeName)
                << QString::fromLatin1(style) << int(theme) << false;
        }
    }
}

namespace {

// A spot of `page` no control covers: the page's own ground as drawn.
QPoint emptySpot(QWidget *page)
{
    // Scans from 4 pixels inside the bottom-right corner towards the top-left in 8-pixel steps,
    // row by row from the bottom; the first point with no child wins, and if every point is
    // covered the default (0, 0) comes back.
    for (int y = page->height() - 4; y > 0; y -= 8) {
        for (int x = page->width() - 4; x > 0; x -= 8) {
            if (!page->childAt(x, y))
                return {x, y};
        }
    }
    return {};
}

// Every coloured caption and every picture of `page` that reads below 4.5:1
// against the page's ground, as "name (ratio)"; the lowest ratio goes to
// `lowest`. The whole window is drawn, so that the page's ground is what the
// page control paints under it.
QStringList faintOn(QWidget *page, const QString &state, double &lowest)
{
    QWidget *window = page->window();
    const QImage drawn = window->grab().toImage();
    // The ground point is moved into window coordinates because the whole window was grabbed.
    const QPoint ground = page->mapTo(window, emptySpot(page));
    QStringList faint;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        const bool coloured = label->property("numerilo_colour").isValid();
        // Only captions carrying the numerilo_colour property, or labels showing a pixmap, are
        // measured, and only while visible.
        if (!label->isVisibleTo(page) || (!coloured && label->pixmap().isNull()))
            continue;
        const QRect area(label->mapTo(page, QPoint(0, 0)), label->size());
        // The label's area is clipped to the page and then moved into window coordinates, so a
        // label reaching past the page's edge is measured only where it is drawn.
        const QRect shown(page->mapTo(window, area.intersected(page->rect()).topLeft()),
                          area.intersected(page->rect()).size());
        // Every ratio lowers `lowest` if smaller, whether or not it falls below 4.5.
        const double ratio = strongestContrast(drawn, shown, ground);
        lowest = std::min(lowest, ratio);
        if (ratio < 4.5)
            faint << QStringLiteral("%1 %2 %3 (%4)")
                         .arg(page->objectName(), state, label->objectName())
                         .arg(ratio, 0, 'f', 2);
    }
    return faint;
}

} // namespace

// Measured from renderings of every page, against the ground the style really
// paints the page with (Fusion paints it lighter than the window colour).
void DesktopCitizenTest::captionsAndFormulasReadOnADarkPage()
{
    QFETCH(QString, style);
    QFETCH(int, theme);
    QFETCH(bool, darkAtStart);
    // Closing first lets style and, for dark-from-the-start rows, the palette be in place before
    // the next window is built; the other rows switch the palette on a window already open.
    m_window.close();
    QStyle *drawing = QStyleFactory::create(style);
    QVERIFY2(drawing, qPrintable(style));
    QApplication::setStyle(drawing);
    const QPalette dark = darkPalette(DarkTheme(theme));
    if (darkAtStart)
        QApplication::setPalette(dark);
    m_window.open();
    if (!darkAtStart)
        QApplication::setPalette(dark);

    QStringList faint;
    // 21 is the top of the contrast-ratio scale, so any lower measurement replaces it.
    double lowest = 21.0;
    for (const PageRow &row : pageRegistry()) {
        // A row without a make function has no page to show.
        if (!row.make)
            continue;
        QWidget *page = m_window.showPage(QString::fromLatin1(row.declaration->name));
        // Each page is measured at rest, with every check box checked, and with every check box
        // cleared again.
        faint << faintOn(page, QStringLiteral("at rest"), lowest);
        const QList<QCheckBox *> checkBoxes = page->findChildren<QCheckBox *>();
        for (QCheckBox *box : checkBoxes)
            box->setChecked(true);
        faint << faintOn(page, QStringLiteral("armed"), lowest);
        for (QCheckBox *box : checkBoxes)
            box->setChecked(false);
        faint << faintOn(page, QStringLiteral("disarmed"), lowest);
    }
    // The quadratic page is measured once more with results written, a state the loop above never
    // reaches.
    QWidget *quadratic = m_window.showPage(QStringLiteral("TabSheet1"));
    solveOnce();
    m_window.click(QStringLiteral("SpeedButton2"));
    faint << faintOn(quadratic, QStringLiteral("with results"), lowest);
    const QImage drawn = m_window.form->grab().toImage();
    const QPoint ground = quadratic->mapTo(m_window.form.get(), emptySpot(quadratic));
    // The grab is in device pixels, so the logical ground point is scaled by the image's ratio
    // before its colour is read; the line is logged before the checks, so it appears on failure
    // too.
    qInfo("page drawn in %s; lowest contrast of a caption or picture: %.2f",
          qPrintable(drawn.pixelColor(ground * drawn.devicePixelRatio()).name()), lowest);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
    // Panel1 is measured against a point 4 pixels inside its own top-left corner.
    QVERIFY(strongestContrast(m_window.form->grab().toImage(), m_window.form->Panel1->geometry(),
                              m_window.form->Panel1->geometry().topLeft() + QPoint(4, 4))
            >= 4.5);

    // A disabled button reads as disabled: its caption is greyed.
    auto *button = m_window.control(QStringLiteral("SpeedButton2"));
    // The face is inset by 4 pixels on every side, and its top-left corner serves as the button's
    // ground.
    const QRect face = button->rect().adjusted(4, 4, -4, -4);
    const QPoint buttonGround = face.topLeft();
    const double enabled = strongestContrast(button->grab().toImage(), face, buttonGround);
    // solveOnce armed the page, so this click disarms it and disables the button.
    m_window.click(QStringLiteral("CheckBox2"));
    QVERIFY(!button->isEnabled());
    const double disabled = strongestContrast(button->grab().toImage(), face, buttonGround);
    // The disabled face must read more than 2 lower in ratio: 8 against 5.5 passes, 8 against 6.5
    // fails.
    QVERIFY2(enabled > disabled + 2.0, qPrintable(QStringLiteral("%1 against %2")
                                                      .arg(enabled)
                                                      .arg(disabled)));
}

void DesktopCitizenTest::lightPageKeepsTheExactColours()
{
    // A light theme whose text is not quite black, as many are.
    QPalette softText = QApplication::palette();
    // A dark grey rather than black text colour, so an exact black set by the page can be told
    // apart from the theme's text.
    softText.setColor(QPalette::WindowText, QColor(0x23, 0x26, 0x29));
    QApplication::setPalette(softText);
    m_window.showPage(QStringLiteral("TabSheet1"));
    // The first click arms, the second disarms, the third arms again; the labels must keep exact
    // red, black and blue instead of the theme's text colour.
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
    // Counts pixels exactly in the theme's text colour; more than 20 show that the formula was
    // drawn in it.
    int inTextColour = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            inTextColour += picture.pixel(x, y) == qRgba(0x23, 0x26, 0x29, 255);
    }
    QVERIFY(inTextColour > 20);
}

namespace {

// The pictures of `page` as drawn now, by name.
QMap<QString, QImage> picturesOn(const QWidget *page)
{
    // A QMap keeps the names sorted, so two maps' keys compare as ordered lists.
    QMap<QString, QImage> pictures;
    for (const QLabel *label : page->findChildren<const QLabel *>()) {
        if (!label->pixmap().isNull())
            pictures.insert(label->objectName(), label->pixmap().toImage());
    }
    return pictures;
}

// When a page's pictures meet a palette switch.
enum class SwitchMoment { BeforeFirstView, WhileOutOfView, WhileInView };

} // namespace

void DesktopCitizenTest::picturesTakeThePaletteOfTheirView_data()
{
    // Two pages times three moments times both directions give twelve rows; each page is paired
    // with another page to put in front.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("otherPage");
    QTest::addColumn<int>("moment");
    QTest::addColumn<bool>("toDark");
    const struct
    {
        const char *page, *otherPage, *what;
    } pages[] = {{"TabSheet1", "TabSheet2", "formulas"}, {"TabSheet5", "TabSheet4", "filled figures"}};
    const struct
    {
        SwitchMoment moment;
        const char *what;
    } moments[] = {{SwitchMoment::BeforeFirstView, "switched before the page was ever seen"},
                   {SwitchMoment::WhileOutOfView, "switched while another page was in front"},
                   {SwitchMoment::WhileInView, "switched while the page was in front"}};
    for (const auto &page : pages) {
        for (const auto &moment : moments) {
            for (const bool toDark : {true, false}) {
                QTest::addRow("%s, %s, to %s", page.what, moment.what, toDark ? "dark" : "light")
                    << QString::fromLatin1(page.page) << QString::fromLatin1(page.otherPage)
                    << int(moment.moment) << toDark;
            }
        }
    }
}

// A page's pictures look the same whenever the palette switched: as in a
// program started under the palette it switched to.
void DesktopCitizenTest::picturesTakeThePaletteOfTheirView()
{
    QFETCH(QString, page);
    QFETCH(QString, otherPage);
    QFETCH(int, moment);
    QFETCH(bool, toDark);
    const QPalette from = toDark ? m_lightPalette : darkPalette();
    const QPalette to = toDark ? darkPalette() : m_lightPalette;
    m_window.close();

    // The reference: the page as drawn by a window that was opened under the target palette.
    QApplication::setPalette(to);
    m_window.open();
    const QMap<QString, QImage> expected = picturesOn(m_window.showPage(page));
    QVERIFY(!expected.isEmpty());
    m_window.close();

    QApplication::setPalette(from);
    m_window.open();
    // BeforeFirstView shows nothing before the switch, WhileOutOfView shows the page and then
    // hides it behind the other one, and WhileInView leaves it in front.
    if (SwitchMoment(moment) != SwitchMoment::BeforeFirstView)
        m_window.showPage(page);
    if (SwitchMoment(moment) == SwitchMoment::WhileOutOfView)
        m_window.showPage(otherPage);
    QApplication::setPalette(to);
    const QMap<QString, QImage> drawn = picturesOn(m_window.showPage(page));
    QCOMPARE(drawn.keys(), expected.keys());
    // Each picture must be equal pixel for pixel, and a failure names the picture.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(drawn.value(it.key()) == it.value(), qPrintable(it.key()));
}

// A caption written while its page is out of view is measured only when the
// page comes into view, and then fits its text.
void DesktopCitizenTest::captionsFitWhenTheirPageComesIntoView()
{
    auto *label = m_window.control<QLabel>(QStringLiteral("Label20"));
    m_window.showPage(QStringLiteral("TabSheet1"));
    // Label20 is written while its page is in front, then given a longer text while hidden; on
    // return its size must equal its new size hint.
    setCaption(label, QStringLiteral("x1=2"));
    m_window.showPage(QStringLiteral("TabSheet2"));
    QVERIFY(!label->isVisible());
    setCaption(label, QStringLiteral("x1=(--3+1)/2*1=2"));
    m_window.showPage(QStringLiteral("TabSheet1"));
    QCOMPARE(label->size(), label->sizeHint());
}

void DesktopCitizenTest::enterComputesWhatTheBoxFeeds()
{
    solveOnce();
    // Enter in the b box computes the first root, (3 + 1)/2·1 = 2.
    QTest::keyClick(m_window.control(QStringLiteral("Edit2")), Qt::Key_Return);
    QCOMPARE(m_window.text(QStringLiteral("Label20")), QStringLiteral("x1=(--3+1)/2*1=2"));

    // A disarmed page computes nothing on Enter.
    m_window.click(QStringLiteral("CheckBox2"));
    // Cleared so that any write by the disarmed Enter would show.
    m_window.control<QLabel>(QStringLiteral("Label20"))->clear();
    QTest::keyClick(m_window.control(QStringLiteral("Edit17")), Qt::Key_Enter);
    // Only the plain message is recorded, and no result is written.
    QCOMPARE(m_window.recorder->texts(MessageKind::Plain),
             QStringList{QStringLiteral("Не введено значение")});
    QVERIFY(m_window.text(QStringLiteral("Label20")).isEmpty());
}

void DesktopCitizenTest::everyInputResultAndPictureIsNamed()
{
    QStringList unnamed;
    // A generic lambda cannot name itself, so it takes itself as `self` to recurse through the
    // accessibility tree depth first.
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
            // A label counts as a result when its interaction flags, read through the property,
            // include selection by mouse.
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
}

void DesktopCitizenTest::resultLabelsCanBeCopied()
{
    solveOnce();
    m_window.click(QStringLiteral("SpeedButton2"));
    auto *root = m_window.control<QLabel>(QStringLiteral("Label20"));
    // The click gives the label focus, so Ctrl+A and Ctrl+C reach it.
    QTest::mouseClick(root, Qt::LeftButton);
    QTest::keyClick(root, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(root, Qt::Key_C, Qt::ControlModifier);
    // The clipboard must hold the whole root text, and the selection must remain after copying.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x1=(--3+1)/2*1=2"));
    QVERIFY(root->hasSelectedText());
}

// The page in front as the window opens is seen without being switched to:
// its results are selectable from the first frame.
void DesktopCitizenTest::resultsOfThePageInFrontCanBeSelectedAtStart()
{
    // No showPage here: TabSheet6 must already be visible in a freshly opened window.
    QWidget *front = m_window.control(QStringLiteral("TabSheet6"));
    QVERIFY(front->isVisible());
    const QList<ResultLabel *> results = front->findChildren<ResultLabel *>();
    QVERIFY(!results.isEmpty());
    for (ResultLabel *label : results) {
        QVERIFY2(label->textInteractionFlags() & Qt::TextSelectableByMouse,
                 qPrintable(label->objectName() + " cannot be selected"));
    }

    // A decimal comma, as the pinned Russian locale reads numbers.
    m_window.type(QStringLiteral("Edit22"), QStringLiteral("2,5"));
    m_window.click(QStringLiteral("CheckBox6"));
    m_window.type(QStringLiteral("Edit10"), QStringLiteral("3"));
    m_window.type(QStringLiteral("Edit11"), QStringLiteral("4"));
    m_window.type(QStringLiteral("Edit12"), QStringLiteral("5"));
    m_window.click(QStringLiteral("SpeedButton15"));
    auto *area = m_window.control<QLabel>(QStringLiteral("Label127"));
    QTest::mouseClick(area, Qt::LeftButton);
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
    // Copying must yield the label's full text.
    QCOMPARE(QGuiApplication::clipboard()->text(), area->text());
    QVERIFY(area->hasSelectedText());
}

namespace {

QString spokenName(QWidget *control)
{
    // The accessible name, as a screen reader announces the control.
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QString readableText(QWidget *control)
{
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(control)->textInterface();
    // Reads the whole text from position 0 to its length; the placeholder makes a missing
    // interface fail the comparison with a visible reason.
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

} // namespace

// A result is spoken as its role and its text, and its role alone while it
// shows nothing; the text is readable through the text interface.
void DesktopCitizenTest::resultsAreSpokenWithTheirRole()
{
    auto *discriminant = m_window.control<QLabel>(QStringLiteral("Label5"));
    auto *root = m_window.control<QLabel>(QStringLiteral("Label20"));
    QCOMPARE(spokenName(discriminant), QStringLiteral("Дискриминант"));
    solveOnce();
    m_window.click(QStringLiteral("SpeedButton2"));
    // D = (-3)·(-3) - 4·1·2 = 9 - 8 = 1; the spoken name joins the role and the result with a
    // colon.
    QCOMPARE(spokenName(discriminant), QStringLiteral("Дискриминант: D=-3*-3-4*1*2=1"));
    QCOMPARE(readableText(discriminant), QStringLiteral("D=-3*-3-4*1*2=1"));
    QCOMPARE(spokenName(root), QStringLiteral("Первый корень: x1=(--3+1)/2*1=2"));

    // Roots emptied by a negative discriminant speak as empty.
    m_window.type(QStringLiteral("Edit3"), QStringLiteral("5"));
    m_window.click(QStringLiteral("SpeedButton2"));
    QCOMPARE(spokenName(root), QStringLiteral("Первый корень"));
    QCOMPARE(readableText(root), QString());

    // A caption that only starts the line ("V = ") is no result.
    auto *volume = m_window.control<QLabel>(QStringLiteral("Label167"));
    QCOMPARE(volume->text(), QStringLiteral("V = "));
    QCOMPARE(spokenName(volume), QStringLiteral("Объём конуса"));

    // A result box, written and then emptied by "Обновить".
    m_window.showPage(QStringLiteral("TabSheet8"));
    m_window.type(QStringLiteral("Edit17"), QStringLiteral("14"));
    m_window.click(QStringLiteral("SpeedButton14"));
    auto *roman = m_window.control<QLineEdit>(QStringLiteral("Edit18"));
    QCOMPARE(spokenName(roman), QStringLiteral("Число римскими цифрами: XIV"));
    // Triggering N3 empties the result box, so only the role is spoken.
    m_window.form->N3->trigger();
    QCOMPARE(spokenName(roman), QStringLiteral("Число римскими цифрами"));
    QCOMPARE(readableText(roman), QString());
}

void DesktopCitizenTest::armingFollowsTheCheckedState_data()
{
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QStringList>("armed"); // the buttons and boxes it enables
    QTest::addColumn<QString>("how");
    // One row for each arming check box listed in pagedata, driven once each way.
    for (const pagedata::Page &page : pagedata::pages()) {
        for (const pagedata::Arming &arming : page.arming) {
            for (const char *how : {"toggle action", "setChecked"})
                QTest::addRow("%s, %s", qPrintable(arming.checkBox), how)
                    << arming.checkBox << arming.enabled << QString::fromLatin1(how);
        }
    }
}

// However the box changes: a screen reader's Toggle action or code.
void DesktopCitizenTest::armingFollowsTheCheckedState()
{
    QFETCH(QString, checkBox);
    QFETCH(QStringList, armed);
    QFETCH(QString, how);
    auto *box = m_window.control<QCheckBox>(checkBox);
    QAccessibleActionInterface *actions
        = QAccessible::queryAccessibleInterface(box)->actionInterface();
    // True, then false: with the toggle action each pass flips the box, so the first pass relies
    // on it starting unchecked, which QCOMPARE confirms.
    for (const bool checked : {true, false}) {
        if (how == QLatin1String("setChecked"))
            box->setChecked(checked);
        else
            actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(box->isChecked(), checked);
        // Each listed control must be enabled exactly while the box is checked.
        for (const QString &control : armed)
            QVERIFY2(m_window.control(control)->isEnabled() == checked, qPrintable(control));
    }
}

// Each page's buttons have names of their own, in Russian words.
void DesktopCitizenTest::buttonsSayWhatTheyCompute()
{
    for (const PageRow &row : pageRegistry()) {
        if (!row.make)
            continue;
        QStringList names;
        for (auto *button : m_window.control(QString::fromLatin1(row.declaration->name))
                                ->findChildren<QPushButton *>()) {
            const QString spoken = spokenName(button);
            // Every button's accessible name must start with one of four Russian verbs.
            QVERIFY2(spoken.startsWith(QStringLiteral("Вычислить"))
                         || spoken.startsWith(QStringLiteral("Решить"))
                         || spoken.startsWith(QStringLiteral("Возвести"))
                         || spoken.startsWith(QStringLiteral("Перевести")),
                     qPrintable(spoken));
            names << spoken;
        }
        // A page without any button fails, named by its page.
        QVERIFY2(!names.isEmpty(), row.declaration->name);
        // Names within a page must be distinct: the set of names must be as large as the list.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }
    // SpeedButton21 shows only the bare symbol "V", yet it is spoken in full.
    QCOMPARE(m_window.text(QStringLiteral("SpeedButton21")), QStringLiteral("V"));
    QCOMPARE(spokenName(m_window.control(QStringLiteral("SpeedButton21"))),
             QStringLiteral("Вычислить объём срезанного конуса"));
}

int main(int argc, char *argv[])
{
    // Qt reads the system locale once, when the application starts.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qputenv("LANG", "ru_RU.UTF-8");
    QApplication app(argc, argv);
    return guitest::runGuiTest<DesktopCitizenTest>(argc, argv);
}

#include "tst_desktopcitizen.moc"

#include "about/aboutunit.h"
#include "about/jpegpicture.h"
#include "about/shellopen.h"
#include "darkpalette.h"
#include "guitestmain.h"
#include "pausestandin.h"
#include "widgets/messages.h"

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio> // jpeglib.h needs FILE declared first
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>

using namespace numerilo;

namespace {

// The counter runs 808 steps, each a pause of 1 ms and a pass of events; the
// credits take two pauses of 500 ms.
constexpr int kCounterSteps = 808;
// A request made during this step of the counter comes in its middle.
constexpr int kMidCounter = 200;

// One record per call to the shell-open replacement, with the fields in the order the replacement
// receives them.
struct ShellCall
{
    // Compared against the owner widget or null to tell which link hands over a parent window.
    QWidget *owner;
    QString verb, item, parameters, directory;
    int showMode;
};

// Stands in for the desktop: records what the links hand over and answers
// with a chosen result. Messages are recorded instead of shown, and a
// watchdog fails the test on a message box that comes up all the same.
class DesktopStandIn
{
public:
    DesktopStandIn()
    {
        // Returns `result` as read at the time of the call, so a test may change it after
        // construction, as failedOpenIsReportedOnlyForMail does before clicking.
        setShellOpenReplacement([this](QWidget *owner, const QString &verb, const QString &item,
                                       const QString &parameters, const QString &directory,
                                       int showMode) {
            // Every call is kept, so a test can check both how many calls there were and what each
            // one carried.
            calls.append({owner, verb, item, parameters, directory, showMode});
            return result;
        });
        // Kind and text are kept together, so a test compares both, for example MessageKind::Plain
        // with the mail failure text.
        setMessageInterceptor([this](MessageKind kind, const QString &text) {
            messages.append({kind, text});
            return true;
        });
        // Only a QMessageBox is recorded by its text and closed; closing it ends its own event
        // loop, so the test goes on instead of hanging.
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                unexpectedBoxes.append(box->text());
                box->close();
            }
        });
        // Timers fire in nested event loops too, so a box shown inside the animation or a modal
        // loop is still reached every 50 ms.
        m_watchdog.start(50);
        // A modal showing that a failed check left open ends here.
        m_deadline.setSingleShot(true);
        // Any modal widget, not only a message box, is closed here, and its window title is
        // recorded since it may have no text.
        QObject::connect(&m_deadline, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                unexpectedBoxes.append(modal->windowTitle());
                modal->close();
            }
        });
        m_deadline.start(20000);
    }
    ~DesktopStandIn()
    {
        setShellOpenReplacement({});
        setMessageInterceptor({});
    }

    // A value the failure rows below count as a success (33 and above), so links succeed unless a
    // test asks otherwise.
    int result = 42;
    QList<ShellCall> calls;
    QList<std::pair<MessageKind, QString>> messages;
    // Checked empty in cleanup; joined with '|' into the failure message.
    QStringList unexpectedBoxes;

private:
    QTimer m_watchdog;
    QTimer m_deadline;
};

// What the window shows while an animation runs, taken whenever events are
// processed.
struct Sample
{
    // Parsed from Label8's text with toInt, which gives 0 for empty text.
    int counter;
    // Each flag is the negation of isHidden, so it reports the label's own state even while the
    // window is hidden.
    bool titleShown, secondTitleShown, firstCreditShown, lastCreditShown;
};

class AnimationWatcher
{
public:
    // `form` is captured by reference, so the watcher must not outlive the window it samples.
    explicit AnimationWatcher(TAboutForm &form)
    {
        // A timer of zero interval fires on each pass of the event loop, so a sample is added each
        // time the animation lets events through.
        QObject::connect(&m_timer, &QTimer::timeout, [this, &form] {
            samples.append({form.Label8->text().toInt(), !form.Label7->isHidden(),
                            !form.Label12->isHidden(), !form.Label9->isHidden(),
                            !form.Label11->isHidden()});
        });
        // Starts at once; samples collect only while some event loop runs, here inside the click's
        // animation.
        m_timer.start(0);
    }

    QList<Sample> samples;

private:
    QTimer m_timer;
};

// Reads the picture the window loads by default; an unopenable file gives an empty array.
QByteArray committedPicture()
{
    QFile file(QString::fromLatin1(TAboutForm::PicturePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void clickYear(TAboutForm &form) { QTest::mouseClick(form.Label6, Qt::LeftButton); }

// The ways a link is followed: a click, Enter or Space with the focus on it,
// or a screen reader's press action, which takes effect once events run.
void addActivationRows()
{
    // One column of row names, so each test fed by these rows runs once per way of following a
    // link.
    QTest::addColumn<QString>("how");
    for (const char *how : {"click", "Enter", "Space", "press action"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void activate(QLabel *link, const QString &how)
{
    if (how == QLatin1String("click")) {
        QTest::mouseClick(link, Qt::LeftButton);
    } else if (how == QLatin1String("press action")) {
        // The label's accessible interface is asked for its actions, as a screen reader would ask.
        QAccessibleActionInterface *actions
            = QAccessible::queryAccessibleInterface(link)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press action's effect is queued; without this pass of events the test would see no
        // call recorded yet.
        QCoreApplication::processEvents();
    } else {
        // The key press is sent to the label only after it has the focus, as when the user tabs to
        // the link.
        link->setFocus();
        // Enter is sent as Key_Return, the key of the main keyboard.
        QTest::keyClick(link, how == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Space);
    }
}

// A picture encoded with libjpeg: smooth colours, complete and valid.
// `scans` above one makes it progressive: first the DC of all components,
// then one AC coefficient of one component per scan (up to 190 scans).
struct JpegRecipe
{
    // Width and height of the encoded picture, in pixels.
    QSize size;
    // One gives a baseline picture; more gives a progressive scan script built in encodedJpeg.
    int scans = 1;
    // Also fixes the number of input components: four for CMYK, one for grey, three otherwise.
    J_COLOR_SPACE space = JCS_RGB;
    bool fullChroma = false; // no subsampling: the most coefficients
};

// Encodes into memory with libjpeg's memory destination and copies the result into a QByteArray
// before freeing libjpeg's buffer.
QByteArray encodedJpeg(const JpegRecipe &recipe)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows `buffer` itself and writes the final length to `size` when
    // compression finishes.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(recipe.size.width());
    info.image_height = JDIMENSION(recipe.size.height());
    info.input_components = recipe.space == JCS_CMYK ? 4 : recipe.space == JCS_GRAYSCALE ? 1 : 3;
    info.in_color_space = recipe.space;
    // Must follow in_color_space, since the defaults are chosen from it, and must precede any
    // change to sampling or scans, which it would overwrite.
    jpeg_set_defaults(&info);
    // Setting the first component to 1 x 1 with the others already 1 x 1 keeps every component at
    // full resolution, giving the most coefficients.
    if (recipe.fullChroma)
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    // Declared at function scope because info.scan_info points into it until compression has
    // finished.
    std::vector<jpeg_scan_info> script;
    // A custom scan script makes libjpeg write a progressive picture.
    if (recipe.scans > 1) {
        // Value-initialised, so Ss, Se, Ah and Al are all 0: the DC coefficients only, with no
        // successive approximation.
        jpeg_scan_info dc {};
        dc.comps_in_scan = info.num_components;
        for (int i = 0; i < info.num_components; ++i)
            dc.component_index[i] = i;
        script.push_back(dc);
        for (int component = 0; component < info.num_components; ++component) {
            // Stops once the script holds `scans` entries; with three components at most 1 + 3 x
            // 63 = 190. For scans = 33, the DC scan and coefficients 1 to 32 of the first
            // component make 33.
            for (int k = 1; k <= 63 && int(script.size()) < recipe.scans; ++k) {
                jpeg_scan_info ac {};
                ac.comps_in_scan = 1;
                ac.component_index[0] = component;
                // Each AC scan carries a single coefficient of a single component.
                ac.Ss = ac.Se = k;
                script.push_back(ac);
            }
        }
        info.scan_info = script.data();
        info.num_scans = int(script.size());
    }
    // TRUE writes a complete set of tables, so the picture decodes on its own.
    jpeg_start_compress(&info, TRUE);
    // One row holds width times components samples, for example 64 x 3 = 192 for a 64-wide RGB
    // picture.
    std::vector<JSAMPLE> row(std::size_t(info.image_width) * std::size_t(info.input_components));
    while (info.next_scanline < info.image_height) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = JSAMPLE((i / 7 + info.next_scanline / 5) % 256);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes the end marker and sets `size` to the final length of `buffer`.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    // The memory destination's buffer is allocated with malloc, so it is released with free after
    // the copy.
    std::free(buffer);
    return bytes;
}

// The picture with the width and height of its frame header set anew.
QByteArray withFrameSize(QByteArray bytes, const char *frameMarker, int width, int height)
{
    // Finds the first occurrence only; the frame header's bytes 5 and 6 hold the height and 7 and
    // 8 the width, big-endian.
    const qsizetype frame = bytes.indexOf(frameMarker);
    // For example 65500 is 0xFFDC, stored as 0xFF then 0xDC.
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xff);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xff);
    return bytes;
}

// The picture's last scan repeated until it has `scans` scans. libjpeg
// decodes each one again, and only warns.
QByteArray withLastScanRepeated(const QByteArray &bytes, int scans)
{
    // The last start-of-scan marker; byte stuffing keeps this pair out of the entropy-coded data.
    const qsizetype lastScan = bytes.lastIndexOf("\xff\xda");
    const qsizetype end = bytes.size() - 2; // the end marker
    // The scan runs from its marker up to the end marker, and is inserted again just before it.
    const QByteArray scan = bytes.mid(lastScan, end - lastScan);
    // Existing scans are counted by their markers, so 990 copies are added to a ten-scan picture
    // to reach 1000.
    const int already = int(bytes.count("\xff\xda"));
    return bytes.left(end) + scan.repeated(scans - already) + bytes.mid(end);
}

} // namespace

// QtTest runs the slots in the order declared, which the last slot relies on.
class AboutFormTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowHasItsCaptionSizeAndFrame();
    void laysOutTheControls_data();
    void laysOutTheControls();
    void colouredLabelsDrawNoBackground_data();
    void colouredLabelsDrawNoBackground();
    void productTitleAndCounterHaveTheirFonts();
    void linksShowAHandAndATooltip();
    void acknowledgementsShowOneRowAndAScrollBar();
    void okButtonIsFlatAndTakesNoFocus();
    void panelReadsUnderADarkPalette_data();
    void panelReadsUnderADarkPalette();
    void pictureFollowsTheWindowWhileLabelsStay();
    void showsModallyCentredOverItsOwner();
    void okButtonClosesTheWindow();

    void linksAreReachedByTabAndPictureIsNamed();
    void homePageLinkHandsTheAddressToTheDesktop_data();
    void homePageLinkHandsTheAddressToTheDesktop();
    void mailLinkHasEveryPieceInOrder();
    void mailLinkHandsTheLinkToTheDesktop_data();
    void mailLinkHandsTheLinkToTheDesktop();
    void failedOpenIsReportedOnlyForMail_data();
    void failedOpenIsReportedOnlyForMail();

    void yearCountsUpThenRevealsTheCredits();
    void animationPausesPerStepThenBetweenTheCredits();
    void revealedLabelsStayAfterReopening();
    void closeDuringCounterWaitsForTheAnimation_data();
    void closeDuringCounterWaitsForTheAnimation();
    void secondClickRunsAWholeAnimationInsideTheFirst();
    void destroyingTheMainWindowEndsTheAnimation_data();
    void destroyingTheMainWindowEndsTheAnimation();

    void committedPictureIsABaselineColourJpeg();
    void everyIconSizeIsDrawn();
    void badPictureDecodesToNothing_data();
    void badPictureDecodesToNothing();
    void decodesOnlyWithinTheBounds_data();
    void decodesOnlyWithinTheBounds();
    void windowOpensWithoutABadPicture_data();
    void windowOpensWithoutABadPicture();

    void quitDuringTheAnimationEndsTheProgramAfterIt_data();
    void quitDuringTheAnimationEndsTheProgramAfterIt();
    // Last: an exit outside the main loop leaves every later modal loop
    // returning at once.
    void quittingDuringTheAnimationIsSafe();

private:
    // Shows the window modally and returns once it has closed or been destroyed.
    void showModallyUntilClosed();

    // Owns the window's parent; resetting it destroys the About window too.
    std::unique_ptr<QWidget> m_owner;
    // A QPointer, so it turns null when the owner takes the window with it, which cleanup and the
    // destruction tests check.
    QPointer<TAboutForm> m_form;
    std::unique_ptr<DesktopStandIn> m_desktop;
    // Every animation but the first test's runs without waiting.
    std::unique_ptr<PauseStandIn> m_pauses;
};

void AboutFormTest::initTestCase()
{
    // Set once for the whole run, before any window is made.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication::setApplicationDisplayName(QStringLiteral("Numerilo"));
}

void AboutFormTest::init()
{
    m_desktop = std::make_unique<DesktopStandIn>();
    m_pauses = std::make_unique<PauseStandIn>();
    m_owner = std::make_unique<QWidget>();
    // The owner's frame is the reference for the centring checked in
    // showsModallyCentredOverItsOwner.
    m_owner->setGeometry(100, 80, 688, 434);
    m_owner->show();
    // A raw new, since the owner deletes the window; m_form only watches it.
    m_form = new TAboutForm(m_owner.get());
}

// Shows the window as "О программе" does, then waits, as its user would,
// until it has closed or gone with its owner.
void AboutFormTest::showModallyUntilClosed()
{
    // A local loop does the waiting, since showModallyOver returns at once.
    QEventLoop loop;
    connect(m_form.data(), &QDialog::finished, &loop, &QEventLoop::quit);
    // The destroyed signal ends the loop when the window goes with its owner, where finished would
    // never come.
    connect(m_form.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    m_form->showModallyOver(m_owner.get());
    loop.exec();
}

void AboutFormTest::cleanup()
{
    // Checked first, so boxes closed by the watchdog during the test are reported before teardown.
    QVERIFY2(m_desktop->unexpectedBoxes.isEmpty(), qPrintable(m_desktop->unexpectedBoxes.join(u'|')));
    m_owner.reset(); // takes the About window with it
    QVERIFY(m_form.isNull());
    m_desktop.reset();
    m_pauses.reset();
}

void AboutFormTest::windowHasItsCaptionSizeAndFrame()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("О программе..."));
    // 200 pixels of picture above an 82-pixel panel, as laid out below.
    QCOMPARE(m_form->size(), QSize(222, 282));
    QVERIFY(m_form->isHidden());
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // No size limits, so the window can be resized, as pictureFollowsTheWindowWhileLabelsStay
    // does.
    QCOMPARE(m_form->minimumSize(), QSize(0, 0));
    QCOMPARE(m_form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(m_form->palette().color(QPalette::Window),
             m_form->palette().color(QPalette::Button));
    QCOMPARE(m_form->font().pixelSize(), 11);
}

void AboutFormTest::laysOutTheControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    // An empty size: a label fitted to its text.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");

    const QString form = QStringLiteral("AboutForm"), panel = QStringLiteral("Panel1");
    const QString mail = QStringLiteral("author@numerilo.org    И. Иванов");
    // Pushes one row named after the control.
    auto row = [](const char *name, const QString &parent, QRect geometry, const QString &text,
                  bool shown) { QTest::newRow(name) << name << parent << geometry << text << shown; };
    row("Image1", form, QRect(0, 0, 222, 200), QString(), true);
    row("Label7", form, QRect(0, 80, 220, 20), QStringLiteral("Numerilo v1.0"), false);
    row("Label8", form, QRect(96, 104, 0, 0), QString(), false);
    row("Label9", form, QRect(16, 144, 0, 0), QStringLiteral("Qt"), false);
    row("Label10", form, QRect(176, 146, 0, 0), QStringLiteral(QT_VERSION_STR), false);
    row("Label11", form, QRect(91, 8, 0, 0), QStringLiteral("The Qt Company"), false);
    row("Label12", form, QRect(0, 56, 220, 20), QStringLiteral("Numerilo v1.0"), false);
    row("Panel1", form, QRect(0, 200, 222, 82), QString(), true);
    row("Label3", panel, QRect(8, 8, 0, 0), QStringLiteral("www:"), true);
    row("Label1", panel, QRect(48, 8, 0, 0), QStringLiteral("www.numerilo.org"), true);
    row("Label6", panel, QRect(176, 8, 0, 0), QStringLiteral("2007"), true);
    row("Label4", panel, QRect(8, 24, 0, 0), QStringLiteral("mail:"), true);
    row("Label2", panel, QRect(48, 24, 0, 0), mail, true);
    row("Label5", panel, QRect(9, 48, 0, 0), QStringLiteral("thanks to"), true);
    row("ListBox1", panel, QRect(56, 43, 129, 19), QString(), true);
    row("SpeedButton1", panel, QRect(56, 63, 129, 17), QStringLiteral("Ok"), true);
}

void AboutFormTest::laysOutTheControls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    auto *control = m_form->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // A zero width makes the rect empty, so only the position is compared and the size must equal
    // the label's size hint.
    if (geometry.isEmpty()) {
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    // Controls with no text property, such as the list, skip the text check.
    if (control->property("text").isValid())
        QCOMPARE(control->property("text").toString(), text);
    // isHidden rather than isVisible, since the window itself is not shown here and isVisible
    // would be false for every control.
    QCOMPARE(!control->isHidden(), shown);
}

void AboutFormTest::colouredLabelsDrawNoBackground_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("product title") << "Label7" << QColor(255, 0, 0);
    QTest::newRow("counter") << "Label8" << QColor(0, 128, 0);
    QTest::newRow("tool") << "Label9" << QColor(128, 128, 0);
    QTest::newRow("version") << "Label10" << QColor(128, 128, 0);
    QTest::newRow("maker") << "Label11" << QColor(128, 128, 0);
    QTest::newRow("second title") << "Label12" << QColor(255, 0, 0);
    QTest::newRow("home page") << "Label1" << QColor(0, 0, 255);
    QTest::newRow("mail") << "Label2" << QColor(0, 0, 255);
    QTest::newRow("year") << "Label6" << QColor(0, 128, 0);
}

void AboutFormTest::colouredLabelsDrawNoBackground()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    auto *label = m_form->findChild<QLabel *>(name);
    QVERIFY2(label, qPrintable(name));
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // With no filled background, the label's surroundings show through behind its text.
    QVERIFY(!label->autoFillBackground());
}

void AboutFormTest::productTitleAndCounterHaveTheirFonts()
{
    for (QLabel *title : {m_form->Label7, m_form->Label12}) {
        // value(0) gives an empty string rather than failing when no family is set.
        QCOMPARE(title->font().families().value(0), QStringLiteral("Lucida Calligraphy"));
        QCOMPARE(title->font().pixelSize(), 15);
    }
    QCOMPARE(m_form->Label8->font().pixelSize(), 13);
    QVERIFY(m_form->Label8->font().bold());
}

void AboutFormTest::linksShowAHandAndATooltip()
{
    QCOMPARE(m_form->Label1->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(m_form->Label2->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(m_form->Label1->toolTip(), QStringLiteral("Посетить дошнюю страницу автора"));
    QCOMPARE(m_form->Label2->toolTip(), QStringLiteral("Написать письмо"));
}

void AboutFormTest::acknowledgementsShowOneRowAndAScrollBar()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QListWidget *list = m_form->ListBox1;
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->palette().color(QPalette::Text), QColor(0, 0, 255));
    // An item height of 13 and a viewport of 13 to 25 pixels show exactly one whole row of the
    // three.
    QCOMPARE(list->visualItemRect(list->item(0)).height(), 13);
    QVERIFY(list->viewport()->height() >= 13);
    QVERIFY(list->viewport()->height() < 26);
    QVERIFY(list->verticalScrollBar()->isVisible());
    // The list is the window's one stop for the keyboard: the button takes none.
    QWidget *firstStop = m_form->nextInFocusChain();
    // Walks the focus chain from the window, skipping widgets that take no Tab focus, and stops if
    // it comes round to the window again.
    while (firstStop != m_form && !(firstStop->focusPolicy() & Qt::TabFocus))
        firstStop = firstStop->nextInFocusChain();
    QCOMPARE(firstStop, list);
}

void AboutFormTest::okButtonIsFlatAndTakesNoFocus()
{
    QVERIFY(m_form->SpeedButton1->autoRaise());
    QCOMPARE(m_form->SpeedButton1->focusPolicy(), Qt::NoFocus);
}

void AboutFormTest::panelReadsUnderADarkPalette_data()
{
    QTest::addColumn<bool>("darkAtStart");
    QTest::newRow("dark from the start") << true;
    QTest::newRow("switched while shown") << false;
}

void AboutFormTest::panelReadsUnderADarkPalette()
{
    QFETCH(bool, darkAtStart);
    // The light palette is restored right after the grab, before any check, so a failed check
    // cannot leave later tests dark.
    const QPalette light = QApplication::palette();
    if (darkAtStart) {
        QApplication::setPalette(darkPalette());
        // Destroyed and made again so the window is built under the dark palette; m_form is
        // pointed at the new one.
        delete m_form;
        m_form = new TAboutForm(m_owner.get());
    }
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // Here the palette changes while the window is already shown.
    if (!darkAtStart)
        QApplication::setPalette(darkPalette());
    const QImage panel = m_form->Panel1->grab().toImage();
    QApplication::setPalette(light);

    const QPoint ground(214, 40); // an empty spot of the panel
    // The point is scaled by the device pixel ratio, since the grabbed image is in device pixels.
    QVERIFY(luminance(panel.pixel(ground * panel.devicePixelRatio())) < 0.18);
    const QList<QWidget *> onPanel = {m_form->Label3, m_form->Label1, m_form->Label6,
                                      m_form->Label4, m_form->Label2, m_form->Label5,
                                      m_form->SpeedButton1};
    for (QWidget *control : onPanel) {
        // Each control on the panel is measured over its own rectangle against the panel's ground
        // at `ground`.
        QVERIFY2(strongestContrast(panel, control->geometry(), ground) >= 4.5,
                 qPrintable(control->objectName()));
    }
    // The acknowledgements, on the list's own ground.
    QListWidget *list = m_form->ListBox1;
    // The first row, moved from viewport coordinates into the list's coordinates.
    const QRect row = list->visualItemRect(list->item(0)).translated(list->viewport()->pos());
    // Then into the panel's coordinates and inset by 2 pixels on every side.
    const QRect rowOnPanel = row.translated(list->pos()).adjusted(2, 2, -2, -2);
    // Two pixels left of the inset top-right corner, taken as the list's own ground.
    const QPoint listGround = rowOnPanel.topRight() - QPoint(2, 0);
    QVERIFY(strongestContrast(panel, rowOnPanel, listGround) >= 4.5);
}

void AboutFormTest::pictureFollowsTheWindowWhileLabelsStay()
{
    m_form->show();
    QVERIFY(!m_form->Image1->pixmap().isNull());
    QVERIFY(m_form->Image1->hasScaledContents());
    // The picture takes the new width and all but the panel's 82 pixels of height, 400 - 82 = 318,
    // while labels keep their positions.
    m_form->resize(300, 400);
    QCOMPARE(m_form->Image1->geometry(), QRect(0, 0, 300, 318));
    QCOMPARE(m_form->Panel1->geometry(), QRect(0, 318, 300, 82));
    QCOMPARE(m_form->Label7->geometry(), QRect(0, 80, 220, 20));
    QCOMPARE(m_form->Label9->pos(), QPoint(16, 144));
    QCOMPARE(m_form->Label1->pos(), QPoint(48, 8));
}

void AboutFormTest::showsModallyCentredOverItsOwner()
{
    m_form->showModallyOver(m_owner.get());
    // Back at once, the window open: the caller (a menu command, a screen
    // reader's action) does not wait for it, while the owner takes no input.
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->windowModality(), Qt::WindowModal);
    QCOMPARE(QApplication::activeModalWidget(), m_form.data());
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // Frame centres are compared, with up to one pixel allowed for rounding.
    const QPoint offset = m_form->frameGeometry().center() - m_owner->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    // The Ok button also lifts the modality: no modal widget is left active.
    QTest::mouseClick(m_form->SpeedButton1, Qt::LeftButton);
    QVERIFY(m_form->isHidden());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void AboutFormTest::okButtonClosesTheWindow()
{
    m_form->show();
    QTest::mouseClick(m_form->SpeedButton1, Qt::LeftButton);
    QVERIFY(m_form->isHidden());
    // Closing hides the window; it still exists.
    QVERIFY(!m_form.isNull());
}

void AboutFormTest::linksAreReachedByTabAndPictureIsNamed()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QWidget *stop = m_form->ListBox1;
    // From the list, the next two Tab stops must be the home page link and then the mail link.
    for (QLabel *link : {m_form->Label1, m_form->Label2}) {
        do
            stop = stop->nextInFocusChain();
        while (!(stop->focusPolicy() & Qt::TabFocus));
        QCOMPARE(stop, link);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(node->role(), QAccessible::Link);
        // The accessible name must end with the link text's first word, the part before any space.
        QVERIFY(node->text(QAccessible::Name).endsWith(link->text().section(u' ', 0, 0)));
    }
    const QString pictureName
        = QAccessible::queryAccessibleInterface(m_form->Image1)->text(QAccessible::Name);
    // The picture has an accessible name of its own.
    QVERIFY2(pictureName.startsWith(QStringLiteral("Рисунок")), qPrintable(pictureName));
}

void AboutFormTest::homePageLinkHandsTheAddressToTheDesktop_data() { addActivationRows(); }

void AboutFormTest::homePageLinkHandsTheAddressToTheDesktop()
{
    QFETCH(QString, how);
    m_form->show();
    activate(m_form->Label1, how);
    QCOMPARE(m_desktop->calls.size(), 1);
    const ShellCall call = m_desktop->calls.first();
    // The home page link hands over the owner window, while the mail link below hands over none.
    QCOMPARE(call.owner, m_owner.get());
    QCOMPARE(call.verb, QStringLiteral("open"));
    QCOMPARE(call.item, QString::fromUtf8(TAboutForm::HomePageAddress));
    QVERIFY(call.parameters.isEmpty());
    QVERIFY(call.directory.isEmpty());
    // The mail link differs here too, passing 1 instead.
    QCOMPARE(call.showMode, 5);
}

void AboutFormTest::mailLinkHasEveryPieceInOrder()
{
    // The link is compared as one literal; the %0d stays as written.
    QCOMPARE(TAboutForm::mailLink(),
             QStringLiteral("mailto:author@numerilo.org?subject=От пользователя программой "
                            "Numerilo&body=%0d"));
}

void AboutFormTest::mailLinkHandsTheLinkToTheDesktop_data() { addActivationRows(); }

void AboutFormTest::mailLinkHandsTheLinkToTheDesktop()
{
    QFETCH(QString, how);
    m_form->show();
    activate(m_form->Label2, how);
    QCOMPARE(m_desktop->calls.size(), 1);
    const ShellCall call = m_desktop->calls.first();
    QCOMPARE(call.owner, nullptr);
    QCOMPARE(call.verb, QStringLiteral("open"));
    QCOMPARE(call.item, TAboutForm::mailLink());
    QVERIFY(call.parameters.isEmpty());
    QVERIFY(call.directory.isEmpty());
    QCOMPARE(call.showMode, 1);
    QVERIFY(m_desktop->messages.isEmpty());
}

void AboutFormTest::failedOpenIsReportedOnlyForMail_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("failed");
    QTest::newRow("out of memory") << 0 << true;
    QTest::newRow("file not found") << 2 << true;
    QTest::newRow("no association") << 31 << true;
    // These two rows mark the threshold: results up to 32 count as failures, from 33 on as
    // successes.
    QTest::newRow("32 is still a failure") << 32 << true;
    QTest::newRow("33 is a success") << 33 << false;
    QTest::newRow("opened") << 42 << false;
}

void AboutFormTest::failedOpenIsReportedOnlyForMail()
{
    QFETCH(int, result);
    QFETCH(bool, failed);
    m_form->show();
    m_desktop->result = result;
    // The home page link goes first to show that its failure brings no message.
    QTest::mouseClick(m_form->Label1, Qt::LeftButton);
    QVERIFY(m_desktop->messages.isEmpty());
    QTest::mouseClick(m_form->Label2, Qt::LeftButton);
    QCOMPARE(m_desktop->calls.size(), 2);
    if (failed) {
        QCOMPARE(m_desktop->messages.size(), 1);
        QCOMPARE(m_desktop->messages.first().first, MessageKind::Plain);
        QCOMPARE(m_desktop->messages.first().second, QStringLiteral("Auto method failed."));
    } else {
        QVERIFY(m_desktop->messages.isEmpty());
    }
    // A failure leaves the window open.
    QVERIFY(m_form->isVisible());
}

void AboutFormTest::yearCountsUpThenRevealsTheCredits()
{
    // Real pauses, so the test takes about 808 ms plus 1 s, and samples come from real passes of
    // events.
    m_pauses.reset(); // real pauses
    m_form->show();
    AnimationWatcher watcher(*m_form);
    clickYear(*m_form);

    const QList<Sample> &samples = watcher.samples;
    QVERIFY(samples.size() > 10);
    // Starts below 1200, so the first sample passes the check and is then required to be exactly
    // 1200.
    int previous = 1199;
    for (const Sample &sample : samples) {
        QVERIFY(sample.counter >= previous);
        QVERIFY(sample.counter <= 2007);
        QVERIFY(sample.titleShown);
        QVERIFY(!sample.secondTitleShown);
        QVERIFY(!sample.firstCreditShown); // no event passes once the credits start
        previous = sample.counter;
    }
    QCOMPARE(samples.first().counter, 1200);
    QCOMPARE(samples.last().counter, 2007);

    QCOMPARE(m_form->Label8->text(), QStringLiteral("2007"));
    // The counter label is refitted to its text as the text changes.
    QCOMPARE(m_form->Label8->size(), m_form->Label8->sizeHint());
    for (QLabel *label : {m_form->Label7, m_form->Label8, m_form->Label9, m_form->Label10,
                          m_form->Label11})
        QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
    QVERIFY(m_form->Label12->isHidden());
}

void AboutFormTest::animationPausesPerStepThenBetweenTheCredits()
{
    m_form->show();
    // What shows after each pause of the counter, once events have passed.
    QList<int> counterSeen;
    // One posted event per step, run at the first pass of events after pause `step`, so
    // counterSeen gets one reading per step.
    for (int step = 1; step <= kCounterSteps; ++step)
        m_pauses->during(step, [this, &counterSeen] { counterSeen << m_form->Label8->text().toInt(); });
    // The credits come one per pause, with no events between them.
    QStringList creditsInPause;
    // Runs inside each pause; only the 500 ms pauses of the credits are looked at.
    m_pauses->inPause = [this, &creditsInPause](int milliseconds) {
        if (milliseconds != 500)
            return;
        QStringList shown;
        for (QLabel *label : {m_form->Label9, m_form->Label10, m_form->Label11}) {
            if (!label->isHidden())
                shown << label->objectName();
        }
        creditsInPause << shown.join(u'+');
    };
    clickYear(*m_form);

    // 808 pauses of 1 ms for the steps, then two of 500 ms: 810 in all.
    QList<int> expectedLengths(kCounterSteps, 1);
    expectedLengths << 500 << 500;
    QCOMPARE(m_pauses->lengths, expectedLengths);
    QList<int> expectedCounter;
    for (int counter = 1200; counter <= 2007; ++counter)
        expectedCounter << counter;
    QCOMPARE(counterSeen, expectedCounter);
    // The first credit pause sees Label9 alone, the second Label9 and Label10; Label11 appears
    // after the last.
    QCOMPARE(creditsInPause, (QStringList{"Label9", "Label9+Label10"}));
    QVERIFY(!m_form->Label11->isHidden());
}

void AboutFormTest::revealedLabelsStayAfterReopening()
{
    m_form->show();
    clickYear(*m_form);
    m_form->close();
    QVERIFY(m_form->isHidden());
    m_form->show();
    for (QLabel *label : {m_form->Label7, m_form->Label8, m_form->Label9, m_form->Label10,
                          m_form->Label11})
        QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
    QCOMPARE(m_form->Label8->text(), QStringLiteral("2007"));
    QVERIFY(m_form->Label12->isHidden());
}

void AboutFormTest::closeDuringCounterWaitsForTheAnimation_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<bool>("modal");
    QTest::newRow("Ok button, shown modally") << true << true;
    QTest::newRow("title bar, shown modally") << false << true;
    QTest::newRow("Ok button, shown") << true << false;
}

void AboutFormTest::closeDuringCounterWaitsForTheAnimation()
{
    QFETCH(bool, byButton);
    QFETCH(bool, modal);
    bool visibleAfterRequest = false;
    // Zero until the window finishes; the closing must come after all 810 pauses.
    qsizetype pausesWhenClosed = 0;
    // Records how many pauses had passed when the window finished.
    connect(m_form.data(), &QDialog::finished, this,
            [&] { pausesWhenClosed = m_pauses->lengths.size(); });
    // Queued, so the click happens inside the event loop that shows the window, whether modal or
    // not.
    QTimer::singleShot(0, m_form, [&] { clickYear(*m_form); });
    // At pause 200, in the middle of the counter, the close is requested.
    m_pauses->during(kMidCounter, [&] {
        if (byButton)
            QTest::mouseClick(m_form->SpeedButton1, Qt::LeftButton);
        else
            m_form->close();
        // Read right after the request: the window must still be shown.
        visibleAfterRequest = m_form->isVisible();
    });
    if (modal) {
        showModallyUntilClosed();
    } else {
        m_form->show();
        // Processes events until the window is hidden, for up to 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(m_form->isHidden(), 10000);
    }
    QVERIFY(visibleAfterRequest);
    // 810 is kCounterSteps plus the two credit pauses.
    QCOMPARE(pausesWhenClosed, qsizetype(kCounterSteps + 2)); // after the whole animation
    QVERIFY(m_form->isHidden());
    QVERIFY(!m_form->Label11->isHidden());

    // Once the window has closed, the request is spent.
    m_form->show();
    // A new click runs a whole animation, and the window must stay shown afterwards.
    clickYear(*m_form);
    QVERIFY(m_form->isVisible());
}

void AboutFormTest::secondClickRunsAWholeAnimationInsideTheFirst()
{
    m_form->show();
    int counterAtSecondClick = 0;
    bool creditsShownAfterSecond = false;
    // At pause 300 the counter shows 1499; the second click runs a whole animation before
    // returning.
    m_pauses->during(300, [&] {
        counterAtSecondClick = m_form->Label8->text().toInt();
        clickYear(*m_form);
        creditsShownAfterSecond = !m_form->Label11->isHidden();
        QCOMPARE(m_form->Label8->text(), QStringLiteral("2007"));
    });
    AnimationWatcher watcher(*m_form);
    clickYear(*m_form);

    // Two whole animations, 2 x 810 = 1620 pauses.
    QCOMPARE(m_pauses->lengths.size(), qsizetype(2 * (kCounterSteps + 2)));
    QVERIFY(counterAtSecondClick > 1200 && counterAtSecondClick < 2007);
    QVERIFY(creditsShownAfterSecond);
    // Up to the second click, 1200 to 2007 for the second animation, then on
    // from where the first stopped: two falls in the counter, and the credits
    // stay shown from the end of the second animation on.
    QList<int> fallenTo;
    bool creditsSeen = false;
    // Compares each sample with the one before, recording every fall of the counter.
    for (qsizetype i = 1; i < watcher.samples.size(); ++i) {
        const Sample &sample = watcher.samples[i];
        if (sample.counter < watcher.samples[i - 1].counter)
            fallenTo.append(sample.counter);
        if (sample.lastCreditShown)
            creditsSeen = true;
        else
            QVERIFY(!creditsSeen);
    }
    // For example, a second click at 1499 gives falls to 1200 and then to 1500, where the first
    // animation goes on.
    QCOMPARE(fallenTo, QList<int>({1200, counterAtSecondClick + 1}));
    QVERIFY(creditsSeen);
    QCOMPARE(m_form->Label8->text(), QStringLiteral("2007"));
    QVERIFY(!m_form->Label11->isHidden());
}

void AboutFormTest::destroyingTheMainWindowEndsTheAnimation_data()
{
    QTest::addColumn<bool>("modal");
    QTest::newRow("shown") << false;
    QTest::newRow("shown modally") << true;
}

void AboutFormTest::destroyingTheMainWindowEndsTheAnimation()
{
    QFETCH(bool, modal);
    // Destroying the owner at pause 200 takes the About window with it in the middle of the
    // counter.
    m_pauses->during(kMidCounter, [this] { m_owner.reset(); });
    if (modal) {
        // Queued, so the click comes inside the modal loop that showModallyUntilClosed starts.
        QTimer::singleShot(0, m_form, [this] { clickYear(*m_form); });
        showModallyUntilClosed();
    } else {
        m_form->show();
        clickYear(*m_form);
    }
    // The window went with its owner, which also ended the wait in showModallyUntilClosed.
    QVERIFY(m_form.isNull());
    // Not one step more, and no credits.
    QCOMPARE(m_pauses->lengths, QList<int>(kMidCounter, 1));
}

void AboutFormTest::committedPictureIsABaselineColourJpeg()
{
    const QByteArray bytes = committedPicture();
    // Begins with the start-of-image marker.
    QVERIFY(bytes.startsWith("\xff\xd8"));
    QVERIFY(bytes.contains("\xff\xc0")); // baseline frame
    QVERIFY(!bytes.contains("\xff\xc2")); // no progressive one
    const QImage picture = decodeJpeg(bytes);
    // The picture's own size; Image1 scales it to its 222 x 200 place.
    QCOMPARE(picture.size(), QSize(235, 227));
    QVERIFY(!picture.allGray());
}

void AboutFormTest::everyIconSizeIsDrawn()
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(QStringLiteral(":/icons/numerilo-%1.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        // The top-left corner of every icon is fully transparent.
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    }
}

void AboutFormTest::badPictureDecodesToNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = committedPicture();
    QByteArray damagedData = good;
    // 200 bytes from the middle of the image data are overwritten with 0xff.
    for (qsizetype i = good.size() / 2; i < good.size() / 2 + 200; ++i)
        damagedData[i] = static_cast<char>(0xff);
    QByteArray damagedFrame = good;
    const qsizetype frame = good.indexOf("\xff\xc0");
    // The frame header's height bytes are zeroed, giving a frame of no lines.
    damagedFrame[frame + 5] = 0; // no lines
    damagedFrame[frame + 6] = 0;

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n and more");
    QTest::newRow("start marker only") << good.left(2);
    QTest::newRow("ends in the header") << good.left(300);
    QTest::newRow("ends in the image data") << good.left(good.size() / 2);
    QTest::newRow("lacks its end marker") << good.left(good.size() - 2);
    QTest::newRow("damaged image data") << damagedData;
    QTest::newRow("frame of no lines") << damagedFrame;
}

void AboutFormTest::badPictureDecodesToNothing()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(decodeJpeg(bytes).isNull());
}

void AboutFormTest::decodesOnlyWithinTheBounds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("decodedSize"); // empty: refused
    const QByteArray baseline = committedPicture();
    // A 64 x 64 progressive picture of ten scans, whose frame header is rewritten below.
    const QByteArray progressive = encodedJpeg({QSize(64, 64), 10});
    // A default QSize is empty, which the test reads as refused.
    const QSize refused;

    QTest::newRow("65500 x 65500, baseline")
        << withFrameSize(baseline, "\xff\xc0", 65500, 65500) << refused;
    QTest::newRow("16384 x 16384, progressive")
        << withFrameSize(progressive, "\xff\xc2", 16384, 16384) << refused;
    // These rows bracket the bound: 4096 pixels on either side decode, 4097 are refused.
    QTest::newRow("4096 wide") << encodedJpeg({QSize(4096, 8)}) << QSize(4096, 8);
    QTest::newRow("4097 wide") << encodedJpeg({QSize(4097, 8)}) << refused;
    QTest::newRow("4096 high") << encodedJpeg({QSize(8, 4096)}) << QSize(8, 4096);
    QTest::newRow("4097 high") << encodedJpeg({QSize(8, 4097)}) << refused;
    QTest::newRow("grey") << encodedJpeg({QSize(16, 16), 1, JCS_GRAYSCALE}) << QSize(16, 16);
    QTest::newRow("four components") << encodedJpeg({QSize(16, 16), 1, JCS_CMYK}) << refused;
    // Likewise 32 scans decode and 33 are refused.
    QTest::newRow("32 scans") << encodedJpeg({QSize(64, 64), 32}) << QSize(64, 64);
    QTest::newRow("33 scans") << encodedJpeg({QSize(64, 64), 33}) << refused;
    QTest::newRow("one scan repeated to 1000") << withLastScanRepeated(progressive, 1000)
                                               << refused;
    QTest::newRow("progressive 4096 x 2048, coefficients within libjpeg's memory")
        << encodedJpeg({QSize(4096, 2048), 10, JCS_RGB, true}) << QSize(4096, 2048);
    QTest::newRow("progressive 4096 x 4096, coefficients beyond libjpeg's memory")
        << encodedJpeg({QSize(4096, 4096), 10, JCS_RGB, true}) << refused;
    // 8 << 20 bytes of padding after a valid picture push the file over 8 MiB.
    QTest::newRow("a file beyond 8 MiB")
        << baseline + QByteArray(8 << 20, '\0') << refused; // padding after the end
}

void AboutFormTest::decodesOnlyWithinTheBounds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, decodedSize);
    const QImage picture = decodeJpeg(bytes);
    // Null exactly when the expected size is empty.
    QCOMPARE(picture.isNull(), decodedSize.isEmpty());
    // A decoded picture must have the size given in the row.
    if (!picture.isNull())
        QCOMPARE(picture.size(), decodedSize);
}

void AboutFormTest::windowOpensWithoutABadPicture_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("exists");
    const QByteArray good = committedPicture();
    QByteArray corrupt = good;
    // The baseline frame marker is replaced, so the picture has no frame.
    corrupt.replace(good.indexOf("\xff\xc0"), 2, "\xff\x01");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("corrupt") << corrupt << true;
    QTest::newRow("truncated") << good.left(good.size() / 2) << true;
    QTest::newRow("too large") << withFrameSize(good, "\xff\xc0", 65500, 65500) << true;
}

void AboutFormTest::windowOpensWithoutABadPicture()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, exists);
    // Removed with its contents when the test ends.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("about.jpg"));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // Each row, the missing file included, must decode to nothing.
    QVERIFY(decodeJpegFile(path).isNull());

    // Made on the stack with the given path and destroyed at the end of the test, before the
    // owner.
    TAboutForm form(m_owner.get(), path);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.Image1->pixmap().isNull());
    // The panel keeps its place even with no picture.
    QCOMPARE(form.Panel1->geometry(), QRect(0, 200, 222, 82));
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QVERIFY(form.isHidden());
}

void AboutFormTest::quitDuringTheAnimationEndsTheProgramAfterIt_data()
{
    QTest::addColumn<bool>("modal");
    QTest::newRow("shown modally") << true;
    QTest::newRow("shown") << false;
}

// The program's main loop runs, as quit() asks it to end: it ends, but only
// once the animation is over, and the windows close as it does.
void AboutFormTest::quitDuringTheAnimationEndsTheProgramAfterIt()
{
    QFETCH(bool, modal);
    // Everything starts from inside the main loop that exec runs below.
    QTimer::singleShot(0, m_form, [this, modal] {
        if (modal) {
            // Queued, so the click runs inside the modal showing.
            QTimer::singleShot(0, m_form, [this] { clickYear(*m_form); });
            m_form->showModallyOver(m_owner.get());
        } else {
            m_form->show();
            clickYear(*m_form);
        }
    });
    bool windowsShownAfterQuit = false;
    m_pauses->during(kMidCounter, [&] {
        // Quit is asked for at pause 200, in the middle of the counter.
        QCoreApplication::quit();
        // Read right after the request: both windows must still be shown.
        windowsShownAfterQuit = m_owner->isVisible() && m_form->isVisible();
    });
    QTimer lostQuit; // ends the loop all the same, with a failure
    lostQuit.setSingleShot(true);
    QObject::connect(&lostQuit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    lostQuit.start(15000);
    // quit gives 0; the lostQuit timer would give 1.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(windowsShownAfterQuit);
    QVERIFY(!m_form->Label11->isHidden());
    QVERIFY(m_form->isHidden());
    // The windows have closed by the time the main loop returns.
    QVERIFY(m_owner->isHidden());
}

void AboutFormTest::quittingDuringTheAnimationIsSafe()
{
    // Queued, so the click comes inside the modal loop started below.
    QTimer::singleShot(0, m_form, [this] { clickYear(*m_form); });
    // What quitting does to the loops that run: each is told to end.
    m_pauses->during(kMidCounter, [] { QCoreApplication::exit(0); });
    // Returns once the window has finished.
    showModallyUntilClosed();
    // The animation still ran to its end, credits included.
    QCOMPARE(m_form->Label8->text(), QStringLiteral("2007"));
    QVERIFY(!m_form->Label11->isHidden());
}

NUMERILO_GUI_TEST_MAIN(AboutFormTest)
#include "tst_aboutform.moc"

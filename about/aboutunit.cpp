#include "about/aboutunit.h"

#include "about/jpegpicture.h"
#include "about/shellopen.h"
#include "widgets/messages.h"
#include "widgets/pagecontrols.h"
#include "widgets/palettecolours.h"
#include "widgets/pause.h"
#include "widgets/spokenresult.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include <optional>

namespace numerilo {

namespace {

constexpr QSize kClientSize(222, 282);
constexpr int kPanelHeight = 82;

const QColor kGreen(0, 128, 0);
const QColor kOlive(128, 128, 0);
const QColor kRed(255, 0, 0);

// "Lucida Calligraphy", else another calligraphic face, else a serif italic.
QFont productTitleFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Lucida Calligraphy"), QStringLiteral("Z003"),
                      QStringLiteral("URW Chancery L"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setItalic(true);
    font.setPixelSize(15);
    return font;
}

// A label over the picture, which is always light, so in its exact colour
// whatever the palette. Fitted to its caption unless given a fixed size; it
// paints no background, so the picture shows around the letters.
QLabel *addFixedColourLabel(QWidget *parent, const char *name, const QString &caption, QPoint at,
                            const QColor &colour)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->adjustSize();
    return label;
}

QLabel *addProductTitle(QWidget *parent, const char *name, const QRect &geometry)
{
    QLabel *title = addFixedColourLabel(parent, name, QStringLiteral("Numerilo v1.0"),
                                        geometry.topLeft(), kRed);
    title->setFont(productTitleFont());
    title->setGeometry(geometry);
    title->hide();
    return title;
}

const char kLinkProperty[] = "numerilo_link";

// A link label as a screen reader sees it: a link it can press. Pressing it
// does what a click does.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::Link) { }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction())
            return QAccessibleWidget::doAction(actionName);
        // Later, as a pressed button does: the mail link may show a message
        // box, and the screen reader's call must not wait for it.
        QMetaObject::invokeMethod(
            widget(),
            [label = static_cast<QLabel *>(widget())] { emit label->linkActivated(label->text()); },
            Qt::QueuedConnection);
    }
};

QAccessibleInterface *linkFactory(const QString &className, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (className == QLatin1String("QLabel") && label && label->property(kLinkProperty).toBool())
        return new LinkAccessible(label);
    return nullptr;
}

// A label that opens something: reached by Tab, underlined while it has the
// focus, and activated by a click, Enter, Space or a screen reader's press,
// each of which emits linkActivated().
void makeLink(QLabel *label, const QString &accessibleName)
{
    static const bool factoryInstalled = (QAccessible::installFactory(linkFactory), true);
    Q_UNUSED(factoryInstalled);
    label->setProperty(kLinkProperty, true);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleName(accessibleName);
    dropPremadeAccessibleInterface(label);
}

// Holds back the application's quit while it lives, as reject() holds back
// a close while the year counts, and makes the quit when it ends.
class QuitHold : public QObject
{
public:
    QuitHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~QuitHold() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (m_quitRequested)
            QCoreApplication::quit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit)
            return false;
        m_quitRequested = true;
        return true;
    }

private:
    bool m_quitRequested = false;
};

} // namespace

TAboutForm::TAboutForm(QWidget *parent, const QString &picturePath)
    : QDialog(parent), m_picturePath(picturePath), m_closeWhenIdle(this)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("О программе..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    paintInButtonFace(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true); // stretched, proportions not kept
    Image1->setAccessibleName(
        QStringLiteral("Рисунок пером на старой бумаге: человек с раскинутыми руками и ногами, "
                       "вписанный в круг и квадрат, и треугольник поверх него"));

    createPictureLabels();
    createPanel();
    resize(kClientSize);
    placePictureAndPanel(); // a hidden window gets its resize event only when shown
}

void TAboutForm::createPictureLabels()
{
    Label7 = addProductTitle(this, "Label7", QRect(0, 80, 220, 20));

    Label8 = addFixedColourLabel(this, "Label8", QString(), QPoint(96, 104), kGreen);
    QFont counterFont = windowFont(13);
    counterFont.setBold(true);
    Label8->setFont(counterFont);
    Label8->adjustSize();
    Label8->hide();

    Label9 = addFixedColourLabel(this, "Label9", QStringLiteral("Qt"), QPoint(16, 144), kOlive);
    Label10 = addFixedColourLabel(this, "Label10", QStringLiteral(QT_VERSION_STR), QPoint(176, 146),
                                  kOlive);
    Label11 = addFixedColourLabel(this, "Label11", QStringLiteral("The Qt Company"), QPoint(91, 8),
                                  kOlive);
    for (QLabel *credit : {Label9, Label10, Label11})
        credit->hide();

    Label12 = addProductTitle(this, "Label12", QRect(0, 56, 220, 20));
}

void TAboutForm::createPanel()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Label3 = addLabel(Panel1, "Label3", QStringLiteral("www:"), QPoint(8, 8));
    Label1 = addLabel(Panel1, "Label1", QString::fromUtf8(HomePageAddress), QPoint(48, 8),
                      LabelColour::Blue);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setToolTip(QStringLiteral("Посетить дошнюю страницу автора"));
    Label6 = addLabel(Panel1, "Label6", QStringLiteral("2007"), QPoint(176, 8), LabelColour::Green);
    Label4 = addLabel(Panel1, "Label4", QStringLiteral("mail:"), QPoint(8, 24));
    Label2 = addLabel(Panel1, "Label2",
                      QString::fromUtf8(ContactMailAddress) + QStringLiteral("    ")
                          + QString::fromUtf8(AuthorName),
                      QPoint(48, 24), LabelColour::Blue);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setToolTip(QStringLiteral("Написать письмо"));
    Label5 = addLabel(Panel1, "Label5", QStringLiteral("thanks to"), QPoint(9, 48));
    makeLink(Label1,
             QStringLiteral("Домашняя страница автора: ") + QString::fromUtf8(HomePageAddress));
    makeLink(Label2,
             QStringLiteral("Написать письмо автору: ") + QString::fromUtf8(ContactMailAddress));
    connect(Label1, &QLabel::linkActivated, this, &TAboutForm::Label1Click);
    connect(Label2, &QLabel::linkActivated, this, &TAboutForm::Label2Click);
    for (QLabel *link : {Label1, Label2, Label6})
        link->installEventFilter(this);

    ListBox1 = new QListWidget(Panel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(56, 43, 129, 19);
    setLabelColour(ListBox1, LabelColour::Blue);
    for (const char *thanks :
         {"the Debian community", "the KDE community", "the libjpeg-turbo project"}) {
        auto *item = new QListWidgetItem(QString::fromLatin1(thanks), ListBox1);
        item->setSizeHint(QSize(0, 13));
    }

    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Ok"));
    SpeedButton1->setAutoRaise(true); // flat: a frame only under the mouse
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setGeometry(56, 63, 129, 17);
    connect(SpeedButton1, &QToolButton::clicked, this, &TAboutForm::SpeedButton1Click);

    // The list stays the first stop; the links follow it, each put right
    // after the list, the mail link first.
    setTabOrder(ListBox1, Label2);
    setTabOrder(ListBox1, Label1);
}

void TAboutForm::showEvent(QShowEvent *event)
{
    if (!m_pictureRead) {
        m_pictureRead = true;
        if (const QImage picture = decodeJpegFile(m_picturePath); !picture.isNull())
            Image1->setPixmap(QPixmap::fromImage(picture));
    }
    QDialog::showEvent(event);
}

void TAboutForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placePictureAndPanel();
}

void TAboutForm::placePictureAndPanel()
{
    // The panel keeps its height along the bottom; the picture takes the
    // rest, and the labels on it stay where they are.
    Panel1->setGeometry(0, height() - kPanelHeight, width(), kPanelHeight);
    Image1->setGeometry(0, 0, width(), height() - kPanelHeight);
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = static_cast<QLabel *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton
            && label->rect().contains(mouse->position().toPoint())) {
            if (label == Label6)
                Label6Click();
            else
                emit label->linkActivated(label->text());
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (label != Label6
            && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            emit label->linkActivated(label->text());
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The focus shows as an underline, as a link under the mouse would.
        QFont font = label->font();
        font.setUnderline(event->type() == QEvent::FocusIn);
        label->setFont(font);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::showModallyOver(QWidget *owner)
{
    // Centres the frame over the owner's, taking the owner's frame as the
    // estimate of ours, which the desktop adds only when the window shows.
    adjustPosition(owner);
    // Modal to the owner's window, which takes no input meanwhile; open()
    // returns at once, so neither a menu command nor a screen reader's action
    // that shows the window waits for it to close.
    open();
}

QString TAboutForm::mailLink()
{
    return QStringLiteral("mailto:") + QString::fromUtf8(ContactMailAddress)
        + QStringLiteral("?subject=") + QStringLiteral("От пользователя программой Numerilo")
        + QStringLiteral("&body=") + QStringLiteral("%0d");
}

void TAboutForm::SpeedButton1Click() { close(); }

void TAboutForm::Label1Click()
{
    shellOpen(parentWidget(), QStringLiteral("open"), QString::fromUtf8(HomePageAddress), QString(),
              QString(), SW_SHOW);
}

void TAboutForm::Label2Click()
{
    if (shellOpen(nullptr, QStringLiteral("open"), mailLink(), QString(), QString(), SW_SHOWNORMAL)
        <= 32)
        showMessage(MessageKind::Plain, QStringLiteral("Auto method failed."));
}

void TAboutForm::Label6Click()
{
    // Events are processed between the steps, so a close request, a second
    // click or the end of the main window can come in the middle.
    const QPointer<TAboutForm> alive(this);
    // A quit (a logout, say) waits for the outermost animation, closes
    // included; it is made on the way out, also when the window is gone.
    std::optional<QuitHold> quitHold;
    if (!m_closeWhenIdle.busy())
        quitHold.emplace();
    const CloseWhenIdle::Spell counting(m_closeWhenIdle);
    for (int counter = 1000; counter <= 1807; ++counter) {
        Label12->hide();
        Label7->show();
        Label8->show();
        Label8->setText(QString::number(counter + 200));
        Label8->adjustSize();
        pauseFor(1);
        QCoreApplication::processEvents();
        if (!alive)
            return; // destroyed with the main window: nothing left to animate
    }
    // No events from here on: the three credits appear together.
    Label9->show();
    pauseFor(500);
    Label10->show();
    pauseFor(500);
    Label11->show();
}

void TAboutForm::reject()
{
    if (m_closeWhenIdle.mayClose())
        QDialog::reject();
}

} // namespace numerilo

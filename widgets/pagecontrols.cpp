#include "widgets/pagecontrols.h"

#include "widgets/exactform.h"
#include "widgets/messages.h"
#include "widgets/spokenresult.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>

#include <cmath>

namespace numerilo {

namespace {

const char kColourProperty[] = "numerilo_colour";
const char kButtonFaceProperty[] = "numerilo_buttonface";

double luminance(const QColor &colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What `widget` is drawn on under the desktop's palette, as the style in use
// paints it: our windows' button-face ground, and over it the pane of the tab
// page the widget lies on (Fusion paints that lighter than the window).
QColor groundBehind(const QWidget *widget, const QPalette &desktop)
{
    const QColor buttonFace = desktop.color(QPalette::Button);
    const QTabWidget *tabs = nullptr;
    for (const QWidget *above = widget->parentWidget(); above && !tabs;
         above = above->parentWidget())
        tabs = qobject_cast<const QTabWidget *>(above);
    if (!tabs)
        return buttonFace;
    QStyleOptionTabWidgetFrame pane;
    pane.palette = desktop;
    pane.palette.setColor(QPalette::Window, buttonFace);
    pane.rect = QRect(0, 0, 64, 64);
    pane.lineWidth = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    QImage drawn(pane.rect.size(), QImage::Format_RGB32);
    drawn.fill(buttonFace);
    QPainter painter(&drawn);
    tabs->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &pane, &painter, tabs);
    painter.end();
    return drawn.pixelColor(pane.rect.center());
}

bool isDark(const QColor &ground) { return luminance(ground) < 0.18; }

// The colour itself on a light ground; on a dark one, the same hue lightened
// until its letters read at 4.5:1 at least. The colour itself aims at 6.5:1:
// the strokes of a small letter are blended with the ground at their edges,
// and a thin one (a "c") never shows the full colour; measured on the drawn
// page, its strongest pixels then still reach 4.9:1.
QColor legible(const QColor &wanted, const QColor &ground)
{
    if (!isDark(ground))
        return wanted;
    const QColor hsl = wanted.toHsl();
    for (int lightness = hsl.lightness(); lightness <= 255; lightness += 5) {
        const QColor candidate
            = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
        if (contrast(candidate, ground) >= 6.5)
            return candidate;
    }
    return Qt::white;
}

QColor partColour(LabelColour colour)
{
    switch (colour) {
    case LabelColour::Black:
        return QColor(0, 0, 0);
    case LabelColour::Red:
        return QColor(255, 0, 0);
    case LabelColour::Blue:
        return QColor(0, 0, 255);
    case LabelColour::Green:
        return QColor(0, 128, 0);
    case LabelColour::WindowText:
        break;
    }
    return {};
}

void applyColour(QWidget *widget)
{
    const auto colour = LabelColour(widget->property(kColourProperty).toInt());
    // The application's palette, not the parent's: when the desktop's palette
    // changes, this may run before the parent has taken the new one.
    const QPalette desktop = QApplication::palette(widget);
    const QColor shown = colour == LabelColour::WindowText
        ? desktop.color(QPalette::WindowText)
        : legible(partColour(colour), groundBehind(widget, desktop));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, shown);
    palette.setColor(QPalette::Text, shown);
    widget->setPalette(palette);
}

void applyButtonFace(QWidget *window)
{
    // Only that one role is set, so every other still follows the desktop.
    QPalette palette;
    palette.setColor(QPalette::Window, QApplication::palette(window).color(QPalette::Button));
    window->setPalette(palette);
}

// Recolours every coloured caption and button-face window when the desktop's
// palette changes, as a switch to a dark theme does while the program runs.
class PaletteFollower : public QObject
{
public:
    static void ensureInstalled()
    {
        static PaletteFollower *follower = nullptr;
        if (!follower) {
            follower = new PaletteFollower;
            follower->setParent(qApp);
            qApp->installEventFilter(follower);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            for (QWidget *widget : QApplication::allWidgets()) {
                if (widget->property(kButtonFaceProperty).toBool())
                    applyButtonFace(widget);
                if (widget->property(kColourProperty).isValid())
                    applyColour(widget);
            }
        }
        return false;
    }
};

QImage dimmed(const QImage &fill)
{
    QImage image = fill.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgba(qRed(line[x]) * 2 / 5, qGreen(line[x]) * 2 / 5, qBlue(line[x]) * 2 / 5,
                            qAlpha(line[x]));
    }
    return image;
}

// A picture's ink in `ink` over its fixed colours, at `ratio` 1 or 2, its
// fill darkened for a dark page.
QImage composedPicture(const QString &name, qreal ratio, const QColor &ink, bool darkPage)
{
    const QString suffix = ratio > 1.0 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
    // Composed pixel for pixel; Qt would take an @2x file for half its size.
    QImage inkMask(name + suffix);
    QImage fill(name + QStringLiteral("-fill") + suffix);
    inkMask.setDevicePixelRatio(1.0);
    fill.setDevicePixelRatio(1.0);
    QImage picture(inkMask.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (!fill.isNull()) {
        // On a dark page the grey fill is darkened, or ink drawn light
        // over it would not show.
        if (darkPage)
            fill = dimmed(fill);
        painter.drawImage(0, 0, fill);
    }
    QImage tinted = inkMask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter tint(&tinted);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(tinted.rect(), ink);
    }
    painter.drawImage(0, 0, tinted);
    return picture;
}

// A picture whose ink takes the palette's text colour, over its fixed
// colours, at the resolution of the screen it is on.
class PalettePicture : public QLabel
{
public:
    PalettePicture(const QString &picture, QWidget *parent) : QLabel(parent), m_picture(picture)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        render();
    }

    QString source() const { return m_picture; }

protected:
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            render();
    }

    void showEvent(QShowEvent *event) override
    {
        // The screen, and with it the pixel ratio, may differ from the one
        // the picture was made for.
        if (pixmap().devicePixelRatio() != ratio())
            render();
        QLabel::showEvent(event);
    }

private:
    qreal ratio() const { return devicePixelRatioF() > 1.0 ? 2.0 : 1.0; }

    void render()
    {
        const QColor ground = groundBehind(this, QApplication::palette(this));
        QImage picture = composedPicture(
            m_picture, ratio(), legible(palette().color(QPalette::WindowText), ground), isDark(ground));
        picture.setDevicePixelRatio(ratio());
        setPixmap(QPixmap::fromImage(picture));
    }

    QString m_picture;
};

} // namespace

QFont windowFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

QLabel *addLabel(QWidget *page, const char *name, const QString &caption, QPoint at,
                 LabelColour colour)
{
    auto *label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    if (colour != LabelColour::WindowText)
        setLabelColour(label, colour);
    setCaption(label, caption);
    return label;
}

QLabel *addResultLabel(QWidget *page, const char *name, QPoint at, const QString &role,
                       const QString &caption)
{
    QLabel *label = addLabel(page, name, caption, at);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Reached by a click, not by Tab, so the pages' tab order stays as it is.
    label->setFocusPolicy(Qt::ClickFocus);
    speakAsResult(label, role);
    return label;
}

void setCaption(QLabel *label, const QString &caption)
{
    dropExactForm(label); // it belonged to the caption replaced
    const QString before = label->text();
    label->setText(caption);
    label->adjustSize();
    announceCaption(label, before);
}

void setLabelColour(QWidget *widget, LabelColour colour)
{
    PaletteFollower::ensureInstalled();
    widget->setProperty(kColourProperty, int(colour));
    applyColour(widget);
}

void paintInButtonFace(QWidget *window)
{
    PaletteFollower::ensureInstalled();
    window->setProperty(kButtonFaceProperty, true);
    applyButtonFace(window);
}

QLineEdit *addEditBox(QWidget *page, const char *name, const QRect &geometry,
                      const QString &accessibleName)
{
    auto *box = new QLineEdit(page);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setAccessibleName(accessibleName);
    return box;
}

QLineEdit *addResultBox(QWidget *page, const char *name, const QRect &geometry, const QString &role)
{
    QLineEdit *box = addEditBox(page, name, geometry, role);
    speakAsResult(box, role);
    return box;
}

void setBoxColour(QLineEdit *box, QPalette::ColorRole role)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(role));
    box->setPalette(palette);
}

QPushButton *addButton(QWidget *page, const char *name, const QString &caption,
                       const QRect &geometry, const QString &accessibleName)
{
    auto *button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessibleName);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QCheckBox *addCheckBox(QWidget *page, const char *name, const QRect &geometry,
                       const QString &accessibleName)
{
    auto *box = new QCheckBox(QString::fromLatin1(name), page);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setAccessibleName(accessibleName);
    return box;
}

QLabel *addPicture(QWidget *page, const char *name, const QString &picture, const QRect &geometry,
                   const QString &accessibleName, PictureFit fit)
{
    auto *label = new PalettePicture(picture, page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setScaledContents(fit == PictureFit::Stretched);
    label->setAccessibleName(accessibleName);
    return label;
}

QList<QImage> picturesForPrint(const QWidget *page)
{
    QList<QImage> pictures;
    for (const QLabel *label : page->findChildren<const QLabel *>()) {
        const auto *picture = dynamic_cast<const PalettePicture *>(label);
        if (!picture)
            continue;
        const QImage ink = composedPicture(picture->source(), 2.0, Qt::black, false);
        QImage image(ink.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, ink);
        painter.end();
        image.setDevicePixelRatio(2.0);
        pictures << image;
    }
    return pictures;
}

QFrame *addBevelLine(QWidget *page, const char *name, int x)
{
    auto *line = new QFrame(page);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    // The height of a page's client area; the page is not laid out yet.
    constexpr int kPageHeight = 327;
    line->setGeometry(x, 0, 2, kPageHeight);
    return line;
}

void setTabOrderChain(const QList<QWidget *> &widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void computeOnEnter(const QList<QLineEdit *> &boxes, const QList<QAbstractButton *> &buttons)
{
    for (QLineEdit *box : boxes) {
        QObject::connect(box, &QLineEdit::returnPressed, box, [buttons] {
            for (QAbstractButton *button : buttons) {
                if (!button->isEnabled())
                    continue;
                const int errorsBefore = reportedErrorCount();
                button->click();
                if (reportedErrorCount() != errorsBefore)
                    break;
            }
        });
    }
}

} // namespace numerilo

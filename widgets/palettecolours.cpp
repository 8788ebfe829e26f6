#include "widgets/palettecolours.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>

#include <cmath>

namespace numerilo {

namespace {

const char kColourProperty[] = "numerilo_colour";
const char kButtonFaceProperty[] = "numerilo_buttonface";

// x^2.4 for x in (0.09, 1], within 5 units in the last place of std::pow,
// which would bring a quarter of a megabyte of libm's tables into memory at
// start-up for the few colours decided then: x^2 times the fifth root of x^2,
// by Newton's method from its fourth root, which lies within 21 % below it.
double power2point4(double x)
{
    const double square = x * x;
    double root = std::sqrt(std::sqrt(square));
    for (int step = 0; step < 6; ++step)
        root = (4 * root + square / (root * root * root * root)) / 5;
    return square * root;
}

double luminance(const QColor &colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : power2point4((channel + 0.055) / 1.055);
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

} // namespace

QColor groundBehind(const QWidget *widget, const QPalette &desktop)
{
    const QColor buttonFace = desktop.color(QPalette::Button);
    const QTabWidget *tabs = nullptr;
    for (const QWidget *above = widget->parentWidget(); above && !tabs;
         above = above->parentWidget())
        tabs = qobject_cast<const QTabWidget *>(above);
    if (!tabs)
        return buttonFace;
    // Every caption and picture of the pages stands on the same pane, and
    // drawing it costs more than all else their colours need.
    static struct
    {
        QPointer<QStyle> style, applicationStyle;
        qint64 palette = 0;
        QColor ground;
    } last;
    if (last.style == tabs->style() && last.applicationStyle == QApplication::style()
        && last.palette == desktop.cacheKey() && last.ground.isValid())
        return last.ground;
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
    last = {tabs->style(), QApplication::style(), desktop.cacheKey(),
            drawn.pixelColor(pane.rect.center())};
    return last.ground;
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

namespace {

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

} // namespace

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

} // namespace numerilo

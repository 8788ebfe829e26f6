#pragma once

// Legibility under a dark desktop theme, measured from what is drawn.

#include <QImage>
#include <QPalette>
#include <QRect>

#include <algorithm>
#include <cmath>

// Two dark desktop themes as they hand their palettes to Qt programs: a
// bluish one (as KDE's) and a neutral grey one (as Fusion's own dark
// variant), each greying its disabled texts as desktops do.
enum class DarkTheme { Bluish, Grey };

inline QPalette darkPalette(DarkTheme theme = DarkTheme::Bluish)
{
    QPalette palette;
    auto set = [&palette](QPalette::ColorRole role, QRgb colour) {
        palette.setColor(role, QColor(colour));
    };
    if (theme == DarkTheme::Bluish) {
        set(QPalette::Window, 0x2a2e32);
        set(QPalette::Base, 0x1b1e20);
        set(QPalette::Button, 0x31363b);
        set(QPalette::Light, 0x40464c);
        set(QPalette::Midlight, 0x363b40);
        set(QPalette::Mid, 0x25292c);
        set(QPalette::Dark, 0x1a1d1f);
    } else {
        set(QPalette::Window, 0x353535);
        set(QPalette::Base, 0x2a2a2a);
        set(QPalette::Button, 0x353535);
        set(QPalette::Light, 0x505050);
        set(QPalette::Midlight, 0x424242);
        set(QPalette::Mid, 0x262626);
        set(QPalette::Dark, 0x1e1e1e);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        set(role, 0xfcfcfc);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return palette;
}

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
inline double luminance(QRgb pixel)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel))
        + 0.0722 * linear(qBlue(pixel));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between the ground (the pixel at `ground`) and any
// pixel of `area`, both read from one rendering.
inline double strongestContrast(const QImage &image, const QRect &area, QPoint ground)
{
    const qreal ratio = image.devicePixelRatio();
    const QRgb groundPixel = image.pixel(ground * ratio);
    double strongest = 1.0;
    const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            strongest = std::max(strongest, contrast(image.pixel(x, y), groundPixel));
    }
    return strongest;
}

#pragma once

// Legibility under a dark desktop theme, measured from what is drawn.

#include <QImage>
#include <QPalette>
#include <QRect>

#include <algorithm>
#include <cmath>

// As a dark desktop theme hands it to Qt programs.
inline QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
    palette.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    palette.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    palette.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    palette.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    palette.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
    palette.setColor(QPalette::Midlight, QColor(0x36, 0x3b, 0x40));
    palette.setColor(QPalette::Mid, QColor(0x25, 0x29, 0x2c));
    palette.setColor(QPalette::Dark, QColor(0x1a, 0x1d, 0x1f));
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

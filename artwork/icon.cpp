#include "icon.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <iterator>

namespace numerilo {

namespace {

// What each size can carry: small sizes get fewer, larger keys without
// outlines so that they stay apart; large sizes get a shadow, a shaded body
// and digits on the display.
struct IconDetail
{
    int size;
    int keyColumns;
    int keyRows;
    bool keyOutlines;
    bool shaded;
    bool digits;
};

constexpr IconDetail kIconDetails[] = {
    {16, 2, 3, false, false, false}, {22, 3, 3, false, false, false},
    {24, 3, 4, false, false, false}, {32, 3, 4, true, false, false},
    {48, 4, 5, true, true, false},   {64, 4, 5, true, true, true},
    {128, 4, 5, true, true, true},   {256, 4, 5, true, true, true},
};

constexpr std::array<int, std::size(kIconDetails)> kSizes = [] {
    std::array<int, std::size(kIconDetails)> sizes {};
    for (std::size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = kIconDetails[i].size;
    return sizes;
}();

const QColor kBody(0xd4, 0xd4, 0xd4);
const QColor kOutline(0x6e, 0x6e, 0x6e);
const QColor kGreyGreen(0x8f, 0xa8, 0x8f);
const QColor kKeyOutline(0x5a, 0x6e, 0x5a);
const QColor kDigitInk(0x2e, 0x3d, 0x2e);

// Seven-segment digits "2007" across the display, in the display's units.
void drawDigits(QPainter &painter, const QRectF &display)
{
    // Segments a..g of each digit as bits 0..6.
    constexpr unsigned char kSegments[] = {0x5b, 0x3f, 0x3f, 0x07}; // 2, 0, 0, 7
    const qreal cellWidth = display.width() / 4.6;
    const qreal width = cellWidth * 0.6;
    const qreal height = display.height() * 0.6;
    const qreal top = display.top() + display.height() * 0.2;
    QPen pen(kDigitInk, height / 7, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    for (int i = 0; i < 4; ++i) {
        const qreal left = display.left() + cellWidth * (0.5 + i);
        const QPointF topLeft(left, top), topRight(left + width, top);
        const QPointF midLeft(left, top + height / 2), midRight(left + width, top + height / 2);
        const QPointF bottomLeft(left, top + height), bottomRight(left + width, top + height);
        const QLineF segments[]
            = {{topLeft, topRight},       {topRight, midRight},  {midRight, bottomRight},
               {bottomLeft, bottomRight}, {midLeft, bottomLeft}, {topLeft, midLeft},
               {midLeft, midRight}};
        for (int segment = 0; segment < 7; ++segment) {
            if (kSegments[i] & (1 << segment))
                painter.drawLine(segments[segment]);
        }
    }
}

// Drawn in a 32-unit square leaning to the right; pen widths are in pixels
// of the size being drawn, so that edges stay one pixel at small sizes and
// grow only slowly at large ones.
void drawCalculator(QPainter &painter, const IconDetail &detail)
{
    painter.scale(detail.size / 32.0, detail.size / 32.0);
    painter.translate(16, 16);
    painter.rotate(-18);
    painter.translate(-16, -16);

    const QRectF body(8, 2.5, 16, 27);
    const qreal edgeWidth = std::max(1.0, detail.size / 48.0);

    if (detail.shaded) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 60));
        painter.drawRoundedRect(body.translated(0.7, 0.9), 2.5, 2.5);
    }

    QPen edge(kOutline, edgeWidth);
    edge.setCosmetic(true);
    painter.setPen(edge);
    if (detail.shaded) {
        QLinearGradient light(body.topLeft(), body.bottomRight());
        light.setColorAt(0, kBody.lighter(110));
        light.setColorAt(1, kBody.darker(110));
        painter.setBrush(light);
    } else {
        painter.setBrush(kBody);
    }
    painter.drawRoundedRect(body, 2.5, 2.5);

    QPen keyEdge(kKeyOutline, std::max(1.0, edgeWidth * 0.8));
    keyEdge.setCosmetic(true);
    painter.setPen(detail.keyOutlines ? keyEdge : QPen(Qt::NoPen));
    const QRectF display(10.5, 5, 11, 5.5);
    painter.setBrush(kGreyGreen.lighter(115));
    painter.drawRect(display);
    if (detail.digits)
        drawDigits(painter, display);

    painter.setPen(detail.keyOutlines ? keyEdge : QPen(Qt::NoPen));
    // Without outlines the keys take the darker colour to stand off the body.
    painter.setBrush(detail.keyOutlines ? kGreyGreen : kKeyOutline);
    const QRectF keypad(10.5, 13, 11, 14);
    const qreal pitchX = keypad.width() / detail.keyColumns;
    const qreal pitchY = keypad.height() / detail.keyRows;
    for (int row = 0; row < detail.keyRows; ++row) {
        for (int column = 0; column < detail.keyColumns; ++column) {
            painter.drawRect(QRectF(keypad.left() + column * pitchX, keypad.top() + row * pitchY,
                                    pitchX * 0.7, pitchY * 0.65));
        }
    }
}

} // namespace

std::span<const int> calculatorIconSizes() { return kSizes; }

QImage calculatorIcon(int size)
{
    const auto detail
        = std::find_if(std::begin(kIconDetails), std::end(kIconDetails),
                       [size](const IconDetail &entry) { return entry.size == size; });
    Q_ASSERT(detail != std::end(kIconDetails));
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCalculator(painter, *detail);
    return image;
}

} // namespace numerilo

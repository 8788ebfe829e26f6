#include "aboutpicture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace numerilo {

namespace {

constexpr int kWidth = 235;
constexpr int kHeight = 227;

// std::mt19937 gives the same sequence everywhere; the standard distributions
// do not, so the mapping to a range is done here.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : m_engine(seed) { }
    double between(double low, double high)
    {
        return low + (high - low) * (m_engine() / 4294967296.0);
    }

private:
    std::mt19937 m_engine;
};

const QColor kInk(0x5b, 0x3a, 0x1d);

// Aged paper: a warm ground, uneven in large patches and grain, browner
// towards the edges, with a few foxing spots.
QImage agedPaper(Noise &noise)
{
    QImage paper(kWidth, kHeight, QImage::Format_RGB32);
    const double centreX = kWidth / 2.0, centreY = kHeight / 2.0;
    for (int y = 0; y < kHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(paper.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double dx = (x - centreX) / centreX, dy = (y - centreY) / centreY;
            const double edge = std::min(1.0, (dx * dx + dy * dy) / 2);
            const double patches = 5 * std::sin(x * 0.045 + 1.3) * std::sin(y * 0.06 + 0.4)
                + 3 * std::sin((x + y) * 0.11);
            const double grain = noise.between(-5, 5);
            const double light = patches + grain - 38 * edge * edge;
            auto channel = [light](double base, double browning) {
                return std::clamp(static_cast<int>(std::lround(base + light * browning)), 0, 255);
            };
            line[x] = qRgb(channel(233, 1.0), channel(218, 1.15), channel(180, 1.35));
        }
    }
    QPainter painter(&paper);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int spot = 0; spot < 14; ++spot) {
        // One draw per statement, so that every compiler takes them in the
        // same order: y first, as the committed picture has it.
        const double stainY = noise.between(0, kHeight);
        const QPointF centre(noise.between(0, kWidth), stainY);
        const double radius = noise.between(2, 9);
        QRadialGradient stain(centre, radius);
        stain.setColorAt(0, QColor(0x9a, 0x6a, 0x35, static_cast<int>(noise.between(25, 70))));
        stain.setColorAt(1, QColor(0x9a, 0x6a, 0x35, 0));
        painter.setBrush(stain);
        painter.drawEllipse(centre, radius, radius);
    }
    return paper;
}

// A pen line through `points` that wavers a little, as a hand-drawn line
// does; drawn twice, the second pass fainter, as a pen that went over it.
void sketch(QPainter &painter, Noise &noise, const QList<QPointF> &points, double width,
            bool closed = false)
{
    for (int pass = 0; pass < 2; ++pass) {
        QList<QPointF> wavering;
        for (const QPointF &point : points) {
            const double waverY = noise.between(-0.35, 0.35); // drawn first, as above
            wavering.append(point + QPointF(noise.between(-0.35, 0.35), waverY));
        }
        if (closed)
            wavering.append(wavering.first());
        QPainterPath path(wavering.first());
        for (qsizetype i = 1; i + 1 < wavering.size(); ++i)
            path.quadTo(wavering[i], (wavering[i] + wavering[i + 1]) / 2);
        path.lineTo(wavering.last());
        QColor ink = kInk;
        ink.setAlpha(pass == 0 ? 215 : 90);
        painter.setPen(
            QPen(ink, pass == 0 ? width : width * 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

// A straight stroke split into short pieces, so that sketch() can make it waver.
QList<QPointF> straight(QPointF from, QPointF to)
{
    const int pieces = std::max(2, static_cast<int>(QLineF(from, to).length() / 6));
    QList<QPointF> points;
    for (int i = 0; i <= pieces; ++i)
        points.append(from + (to - from) * (double(i) / pieces));
    return points;
}

QList<QPointF> ellipsePoints(QPointF centre, double radiusX, double radiusY)
{
    const int pieces = std::max(12, static_cast<int>((radiusX + radiusY) * 1.2));
    QList<QPointF> points;
    for (int i = 0; i < pieces; ++i) {
        const double angle = 2 * std::numbers::pi * i / pieces;
        points.append(centre + QPointF(radiusX * std::cos(angle), radiusY * std::sin(angle)));
    }
    return points;
}

// An arm or a leg: two contour lines narrowing from `from` to `to` over a
// light wash, ending in a hand or a foot.
void limb(QPainter &painter, Noise &noise, QPointF from, QPointF to, double widthFrom,
          double widthTo)
{
    const QLineF axis(from, to);
    const QLineF across = axis.normalVector().unitVector();
    const QPointF unit = across.p2() - across.p1();
    const QPointF a1 = from + unit * (widthFrom / 2), a2 = to + unit * (widthTo / 2);
    const QPointF b1 = from - unit * (widthFrom / 2), b2 = to - unit * (widthTo / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8a, 0x5a, 0x2e, 28));
    painter.drawPolygon(QPolygonF({a1, a2, b2, b1}));
    sketch(painter, noise, straight(a1, a2), 0.8);
    sketch(painter, noise, straight(b1, b2), 0.8);
    sketch(painter, noise, ellipsePoints(to, widthTo * 0.8, widthTo * 0.6), 0.7, true);
}

// Shading strokes, short and parallel, as a pen hatches.
void hatch(QPainter &painter, Noise &noise, QPointF start, QPointF step, QPointF stroke, int count)
{
    for (int i = 0; i < count; ++i) {
        const QPointF from = start + step * i;
        sketch(painter, noise, {from, from + stroke / 2, from + stroke}, 0.5);
    }
}

void figure(QPainter &painter, Noise &noise)
{
    constexpr double cx = 117.5;
    // Head, hair and neck.
    sketch(painter, noise, ellipsePoints({cx, 72}, 7.5, 9.5), 0.9, true);
    for (int curl = 0; curl < 7; ++curl) {
        const double x = cx - 7 + curl * 2.3;
        sketch(painter, noise, {{x, 66}, {x + 1.2, 62.5}, {x + 2.4, 65}}, 0.6);
    }
    sketch(painter, noise, straight({cx - 3.5, 81}, {cx - 4, 87}), 0.8);
    sketch(painter, noise, straight({cx + 3.5, 81}, {cx + 4, 87}), 0.8);

    // Torso: shoulders, sides narrowing to the waist, hips.
    sketch(painter, noise, {{cx - 4, 87}, {cx - 12, 88.5}, {cx - 18, 91}}, 0.9);
    sketch(painter, noise, {{cx + 4, 87}, {cx + 12, 88.5}, {cx + 18, 91}}, 0.9);
    sketch(painter, noise, {{cx - 15, 99}, {cx - 13, 112}, {cx - 11, 125}, {cx - 13, 138}}, 0.9);
    sketch(painter, noise, {{cx + 15, 99}, {cx + 13, 112}, {cx + 11, 125}, {cx + 13, 138}}, 0.9);
    sketch(painter, noise, {{cx - 8, 104}, {cx - 3, 107}, {cx, 105}}, 0.5);
    sketch(painter, noise, {{cx + 8, 104}, {cx + 3, 107}, {cx, 105}}, 0.5);
    sketch(painter, noise, ellipsePoints({cx, 121}, 1.1, 1.1), 0.6, true);
    hatch(painter, noise, {cx + 6, 110}, {0, 3.5}, {4, -3}, 7);

    // Arms level with the shoulders, reaching the sides of the square, and
    // raised to touch the circle.
    limb(painter, noise, {cx - 16, 93}, {45, 92}, 8, 3.5);
    limb(painter, noise, {cx + 16, 93}, {190, 92}, 8, 3.5);
    limb(painter, noise, {cx - 16, 93}, {cx - 69, 66}, 8, 3.5);
    limb(painter, noise, {cx + 16, 93}, {cx + 69, 66}, 8, 3.5);

    // Legs standing on the bottom of the square, and spread to the circle.
    limb(painter, noise, {cx - 7, 141}, {cx - 6, 208}, 11, 4);
    limb(painter, noise, {cx + 7, 141}, {cx + 6, 208}, 11, 4);
    limb(painter, noise, {cx - 7, 141}, {cx - 41, 199}, 11, 4);
    limb(painter, noise, {cx + 7, 141}, {cx + 41, 199}, 11, 4);
    hatch(painter, noise, {cx + 8, 150}, {0.3, 5}, {3, -2}, 9);
}

// Lines of small looped handwriting across the top, in fainter ink.
void handwriting(QPainter &painter, Noise &noise)
{
    QColor ink = kInk;
    ink.setAlpha(165);
    painter.setPen(QPen(ink, 0.65, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const double baselines[] = {9, 17, 25};
    const double lineEnds[] = {222, 218, 150};
    for (int line = 0; line < 3; ++line) {
        double x = 12 + noise.between(0, 4);
        const double base = baselines[line];
        while (x < lineEnds[line]) {
            const int letters = static_cast<int>(noise.between(2, 8));
            QPainterPath word(QPointF(x, base));
            for (int letter = 0; letter < letters; ++letter) {
                const double width = noise.between(2.2, 3.6);
                const double height
                    = noise.between(0, 1) < 0.2 ? noise.between(4.5, 6) : noise.between(2, 3);
                word.cubicTo(QPointF(x + width * 1.1, base - height * 1.25),
                             QPointF(x - width * 0.3, base - height * 1.1),
                             QPointF(x + width, base + noise.between(-0.3, 0.3)));
                x += width;
            }
            painter.drawPath(word);
            x += noise.between(4, 7);
        }
    }
}

} // namespace

QImage aboutPicture()
{
    Noise noise(20070101);
    QImage picture = agedPaper(noise);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    handwriting(painter, noise);

    // The square's side is the figure's height; the circle, centred on the
    // navel, touches the bottom side of the square.
    const QRectF square(42.5, 62, 150, 150);
    const QPointF navel(117.5, 121);
    const double radius = square.bottom() - navel.y();
    sketch(painter, noise, ellipsePoints(navel, radius, radius), 1.0, true);
    sketch(painter, noise, straight(square.topLeft(), square.topRight()), 1.0);
    sketch(painter, noise, straight(square.topRight(), square.bottomRight()), 1.0);
    sketch(painter, noise, straight(square.bottomRight(), square.bottomLeft()), 1.0);
    sketch(painter, noise, straight(square.bottomLeft(), square.topLeft()), 1.0);

    figure(painter, noise);

    const QPointF apex(navel.x(), navel.y() - radius);
    sketch(painter, noise, straight(apex, square.bottomLeft()), 1.1);
    sketch(painter, noise, straight(apex, square.bottomRight()), 1.1);
    return picture;
}

} // namespace numerilo

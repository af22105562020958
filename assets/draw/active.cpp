/*
 * Brushes a lime green panel from two noise fields, then letters two lines of uneven handwriting
 * over it. Each character becomes polylines in a unit box, which drawLine scales, shifts and
 * jitters into pixels before stroking them. One Wobble with a fixed seed serves both lines, so the
 * jitter repeats from run to run, and an extra draw in the first line would alter the second.
 */
#include "pictures.h"
#include "pixels.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Letters as pen strokes in a unit box: x across, y down, each stroke a polyline.
using Stroke = std::vector<QPointF>;
using Letter = std::vector<Stroke>;

// Angles are in degrees, counterclockwise from the right as seen on screen; the sine is subtracted
// because y runs down. Twelve steps give 13 points, both ends included.
std::vector<QPointF> oval(double cx, double cy, double rx, double ry, double from, double to)
{
    std::vector<QPointF> pts;
    for (int i = 0; i <= 12; ++i) {
        const double a = (from + (to - from) * i / 12.0) * 3.14159265358979 / 180.0;
        pts.emplace_back(cx + rx * std::cos(a), cy - ry * std::sin(a));
    }
    return pts;
}

Letter letter(char c)
{
    switch (c) {
    case 'G': {
        // Runs from the upper right over the top and left to the lower right, then joins the bar.
        Stroke s = oval(0.5, 0.5, 0.5, 0.5, 50, 320);
        s.push_back({0.95, 0.58});
        return {s, {{0.55, 0.58}, {1.0, 0.58}}};
    }
    case 'A': return {{{0.0, 1.0}, {0.48, 0.0}, {0.54, 0.02}, {1.0, 1.0}}, {{0.2, 0.64}, {0.82, 0.62}}};
    case 'M': return {{{0.02, 1.0}, {0.06, 0.0}, {0.5, 0.62}, {0.94, 0.0}, {1.0, 1.0}}};
    case 'E': return {{{0.95, 0.02}, {0.03, 0.0}, {0.0, 1.0}, {1.0, 0.98}}, {{0.02, 0.5}, {0.78, 0.48}}};
    case 'O': return {oval(0.5, 0.5, 0.5, 0.5, 95, 455)};
    case 'N': return {{{0.0, 1.0}, {0.03, 0.0}, {0.97, 1.0}, {1.0, 0.0}}};
    default: // '!'
        // The dot is a stroke whose ends coincide before the jitter; the round pen gives it its
        // body.
        return {{{0.5, 0.0}, {0.5, 0.66}}, {{0.5, 0.97}, {0.5, 0.97}}};
    }
}

// next(12) draws 0 to 24 and takes off 12, giving -1.2 to 1.2. The cast to int must come before
// the subtraction, which would wrap in unsigned arithmetic.
struct Wobble
{
    std::mt19937 rng{5105};
    // A small offset in pixels, from -range to +range in tenths.
    double next(int range) { return (int(rng() % (2 * range + 1)) - range) / 10.0; }
};

double widthOf(char c)
{
    switch (c) {
    case 'M': return 17;
    case 'E': return 12;
    case '!': return 4;
    default: return 14;
    }
}

void drawLine(QPainter &p, Wobble &wobble, const char *text, double top, double height)
{
    const double gap = 7;
    // Starting at -gap cancels the gap after the last letter: GAME is 57 wide plus three gaps of
    // 7, so 78, and starts at x = 7.5.
    double total = -gap;
    for (const char *c = text; *c; ++c)
        total += widthOf(*c) + gap;
    double x = (93 - total) / 2;
    for (const char *c = text; *c; ++c) {
        const double w = widthOf(*c);
        const double lift = wobble.next(12);
        const double lean = wobble.next(6) / 10.0; // a hand that slants a little
        QPainterPath path;
        for (const Stroke &s : letter(*c)) {
            for (size_t i = 0; i < s.size(); ++i) {
                const QPointF pt(x + s[i].x() * w + (0.5 - s[i].y()) * lean * height + wobble.next(5),
                                 top + lift + s[i].y() * height + wobble.next(5));
                if (i == 0)
                    path.moveTo(pt);
                else
                    path.lineTo(pt);
            }
        }
        // The shadow goes under the letter. Both are stroked as one path, so the translucent green
        // is not laid twice where strokes cross.
        p.setPen(QPen(QColor(52, 96, 0, 150), 4.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path.translated(1.5, 1.5));
        p.setPen(QPen(QColor(0, 0, 0), 4.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        x += w + gap;
    }
}

} // namespace

QImage drawActive()
{
    QImage img(93, 77, QImage::Format_RGB32);
    // Lime green brushed in long strokes that slope gently upwards.
    const auto grain = mottle(93, 77, 3141, 0, 100);
    // A single column of noise, read at x + 3 * y: three pixels right and one up gives the same
    // value, hence the slope. The index reaches 92 + 228 = 320, within the 324 values.
    const auto strokes = mottle(1, 93 + 3 * 77, 2718, 1, 0);
    for (int y = 0; y < 77; ++y) {
        for (int x = 0; x < 93; ++x) {
            const int streak = (strokes[x + 3 * y] - 500) * 14 / 500;
            const int speck = (grain[y * 93 + x] - 500) * 4 / 500;
            const int v = streak + speck;
            img.setPixel(x, y, qRgb(qBound(0, 170 + v, 255), qBound(0, 232 + v, 255), qBound(0, 40 + v / 2, 255)));
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Wobble wobble;
    drawLine(p, wobble, "GAME", 6, 27);
    drawLine(p, wobble, "ON!", 43, 27);
    return img;
}

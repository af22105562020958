/*
 * Draws a 24 x 24 clock pixel by pixel, choosing colours by squared distance from (11, 11), so no
 * root is needed. Dial, inner outline, rim and outer outline are nested rings, and beyond them
 * lies green ground with the clock's shadow. The black marks go on last because they lie over the
 * dial.
 */
#include "pixels.h"
#include "sprites.h"

#include <algorithm>

QImage drawClock()
{
    QImage img(24, 24, QImage::Format_RGB32);
    const auto blotches = mottle(24, 24, 9001, 2, 30);
    auto ring = [](int x, int y) { return (x - 11) * (x - 11) + (y - 11) * (y - 11); };
    auto onClock = [&ring](int x, int y) { return ring(x, y) <= 72; };
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const int d2 = ring(x, y);
            const int diagonal = (x - 11) + (y - 11);
            QRgb c;
            if (d2 <= 26) {
                c = qRgb(192, 204, 216);
            } else if (d2 <= 37) {
                c = qRgb(0, 0, 0);
            } else if (d2 <= 56) {
                // The rim shines where the light falls on it, at the upper left.
                c = diagonal <= -9 ? qRgb(255, 238, 196) : diagonal <= -7 ? qRgb(255, 204, 112) : qRgb(255, 153, 0);
            } else if (d2 <= 72) {
                c = qRgb(0, 0, 0);
            } else {
                // Pale green, deepening towards the lower right and fully green in the shadow.
                int pale = 100 + blotches[y * 24 + x] * 53 / 1000 - (x + y - 23) * 2;
                // The clock shifted one pixel down and right gives the full shadow; shifted two,
                // its softer fringe, capped at 36.
                if (onClock(x - 1, y - 1))
                    pale = 0;
                else if (onClock(x - 2, y - 2))
                    pale = std::min(pale, 36);
                pale = qBound(0, pale, 153);
                c = qRgb(pale, 255, pale);
            }
            img.setPixel(x, y, c);
        }
    }
    // Eight marks round the dial, then the centre and two pixels that form a hand reaching the
    // mark at (14, 8).
    const int marks[][2] = {{11, 7}, {11, 15}, {7, 11},  {15, 11}, {8, 8}, {14, 8},
                            {8, 14}, {14, 14}, {11, 11}, {12, 10}, {13, 9}};
    for (const auto &m : marks)
        img.setPixel(m[0], m[1], qRgb(0, 0, 0));
    return img;
}

#include "pixels.h"
#include "sprites.h"

#include <algorithm>
#include <numeric>

namespace {

int meanOf(const std::vector<int> &field)
{
    return int(std::accumulate(field.begin(), field.end(), 0LL) / qint64(field.size()));
}

// Maps 0..1000 onto low..high with the field's own mean landing on mean.
int spread(int value, int fieldMean, int low, int mean, int high)
{
    if (value <= fieldMean)
        return low + (value * (mean - low) + fieldMean / 2) / std::max(1, fieldMean);
    return mean + ((value - fieldMean) * (high - mean) + (1000 - fieldMean) / 2) / std::max(1, 1000 - fieldMean);
}

} // namespace

QImage drawFloor()
{
    QImage img(24, 24, QImage::Format_RGB32);
    const auto stone = mottle(22, 22, 1103, 2, 30);
    const int stoneMean = meanOf(stone);
    const auto rim = mottle(24, 24, 2206, 1, 40);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // Each rim pixel wobbles by up to three levels, like the stone inside.
            const int wobble = (rim[y * 24 + x] - 500) * 3 / 500;
            int v;
            if (x >= 1 && x <= 22 && y >= 1 && y <= 22)
                v = spread(stone[(y - 1) * 22 + x - 1], stoneMean, 204, 216, 235);
            else if (y == 23 || (x == 23 && y > 0))
                v = (y == 23 ? 168 : 174) + wobble;
            else if (x == 23)
                v = 201; // where the lit top row meets the shaded right column
            else
                v = 228 + wobble;
            img.setPixel(x, y, grey(v));
        }
    }
    return img;
}

QImage drawWall()
{
    QImage img(24, 24, QImage::Format_RGB32);
    const auto stone = mottle(20, 20, 1701, 2, 35);
    const int stoneMean = meanOf(stone);
    const auto rim = mottle(24, 24, 3307, 1, 50);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const int wobble = (rim[y * 24 + x] - 500) * 3 / 500;
            // The outer pixel of the bevel catches more light (or shadow) than the inner one.
            const bool outer = x == 0 || y == 0 || x == 23 || y == 23;
            if (x >= 2 && x <= 21 && y >= 2 && y <= 21) {
                // Light from the upper left darkens the block a little towards the lower right.
                const int tilt = (21 - x + 21 - y) * 6 / 40 - 3;
                const int r = qBound(33, spread(stone[(y - 2) * 20 + x - 2], stoneMean, 33, 64, 97) + tilt, 97);
                img.setPixel(x, y, qRgb(r, (r + 1) / 2, 0));
            } else if ((x < 2 || y < 2) && x + y < 23) {
                const int lift = outer ? 5 : -5;
                img.setPixel(x, y, qRgb(92 + lift + wobble, 70 + lift + wobble, 47 + lift + wobble));
            } else {
                const int r = (outer ? 40 : 52) + wobble;
                img.setPixel(x, y, qRgb(r, (r + 1) / 2, 0));
            }
        }
    }
    return img;
}

/*
 * Paints the icon pixel by pixel, with its measures derived from the size asked for. Later layers
 * overwrite earlier ones: tile, outline or joint, the coin's shadow, the coin, then its slot.
 * Outlines are found by asking whether a direct neighbour falls outside the shape. Pixels off the
 * board are skipped and keep the transparent fill.
 */
#include "pictures.h"
#include "pixels.h"

#include <algorithm>
#include <cstdlib>

// A coin on a little board of two floor and two wall tiles, the game in a nutshell.
QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 0, 0));
    const int corner = size / 6;
    const int half = size / 2;
    // The rounded square in doubled coordinates: inside when within `corner` of the inner rectangle.
    auto inBoard = [size, corner](int x, int y) {
        // At size 16 the corner is 2: pixel (0, 0) gives 3 and 3, and 18 exceeds 16, so it is
        // outside; (1, 0) gives 1 and 3, and 10 is inside.
        const int dx = std::max({0, 2 * corner - (2 * x + 1), (2 * x + 1) - 2 * (size - corner)});
        const int dy = std::max({0, 2 * corner - (2 * y + 1), (2 * y + 1) - 2 * (size - corner)});
        return dx * dx + dy * dy <= 4 * corner * corner;
    };
    // At size 16 a doubled radius of 10 would leave a single pixel at each of the coin's four
    // extremes; 11 makes it five.
    const int coin2 = size * 2 / 3 + (size == 16 ? 1 : 0); // doubled radius
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!inBoard(x, y))
                continue;
            const bool edge = !inBoard(x - 1, y) || !inBoard(x + 1, y) || !inBoard(x, y - 1) || !inBoard(x, y + 1);
            const bool wallTile = (x < half) != (y < half);
            QRgb c = wallTile ? qRgb(96, 48, 0) : qRgb(214, 214, 214);
            if (edge)
                c = qRgb(40, 20, 0);
            else if (x == half || y == half)
                c = wallTile ? qRgb(52, 26, 0) : qRgb(170, 170, 170);
            // The shadow is the coin moved one pixel down and right, less the coin itself.
            if (inDisc(x - 1, y - 1, size, size, coin2) && !inDisc(x, y, size, size, coin2))
                c = shade(c, 60);
            if (inDisc(x, y, size, size, coin2)) {
                const bool rim = !inDisc(x + 1, y, size, size, coin2) || !inDisc(x - 1, y, size, size, coin2)
                                 || !inDisc(x, y + 1, size, size, coin2) || !inDisc(x, y - 1, size, size, coin2);
                const bool lowerRight = 2 * (x + y) + 2 > 2 * size;
                const bool glint = 2 * x < size && 2 * y < size && !inDisc(x - 2, y - 2, size, size, coin2);
                c = rim     ? (lowerRight ? qRgb(150, 56, 0) : qRgb(204, 78, 0))
                    : glint ? qRgb(255, 156, 64)
                            : qRgb(255, 102, 0);
                const int slotWidth = size / 10;
                // At size 32 the slot is 3 wide and covers columns 14 to 16, rows 10 to 21.
                const int slotLeft = half - (slotWidth + 1) / 2;
                if (x >= slotLeft && x < slotLeft + slotWidth && 2 * std::abs(2 * y + 1 - size) <= size * 2 / 5 * 2)
                    c = x == slotLeft ? qRgb(112, 54, 16) : qRgb(142, 69, 20);
            }
            img.setPixel(x, y, c);
        }
    }
    return img;
}

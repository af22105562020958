/*
 * Turns 24 x 24 character drawings into pixels and masks, and darkens the pixels to the lower
 * right of a mask as its shadow.
 */
#include "pixels.h"

void paintRows(QImage &img, const Rows &rows, std::initializer_list<std::pair<char, QRgb>> palette)
{
    for (int y = 0; y < 24; ++y) {
        // A zero character ends a row early and leaves the rest of its pixels as they were.
        for (int x = 0; x < 24 && rows[y][x]; ++x) {
            for (const auto &[key, colour] : palette)
                if (rows[y][x] == key)
                    img.setPixel(x, y, colour);
        }
    }
}

Mask maskOf(const Rows &rows)
{
    Mask m;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24 && rows[y][x]; ++x)
            m.bits[y * 24 + x] = rows[y][x] != '.';
    return m;
}

void castShadow(QImage &img, const Mask &shape)
{
    const QImage under = img.copy();
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            if (shape.at(x, y))
                continue;
            // At x = 0 this asks for column -1 and the next test for -2, so at() must accept
            // places outside the picture.
            if (shape.at(x - 1, y - 1))
                img.setPixel(x, y, shade(under.pixel(x, y), 72));
            else if (shape.at(x - 2, y - 2) || shape.at(x - 1, y - 2) || shape.at(x - 2, y - 1))
                img.setPixel(x, y, shade(under.pixel(x, y), 87));
        }
    }
}

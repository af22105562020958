#pragma once

#include <QImage>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

// Small helpers shared by all pictures: integer arithmetic only, so that the
// pictures come out the same with every compiler.

inline QRgb grey(int v)
{
    return qRgb(v, v, v);
}

// Scales a colour by percent / 100, rounding to nearest.
inline QRgb shade(QRgb c, int percent)
{
    auto f = [percent](int v) { return qBound(0, (v * percent + 50) / 100, 255); };
    return qRgb(f(qRed(c)), f(qGreen(c)), f(qBlue(c)));
}

// A disc in doubled coordinates, so half-pixel centres stay integral:
// the pixel x, y lies inside when its centre is within r2 / 2 of cx2 / 2, cy2 / 2.
inline bool inDisc(int x, int y, int cx2, int cy2, int r2)
{
    const int dx = 2 * x - cx2;
    const int dy = 2 * y - cy2;
    return dx * dx + dy * dy <= r2 * r2;
}

// Which pixels of a 24 x 24 sprite a shape covers.
struct Mask
{
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < 24 && y < 24 && bits[y * 24 + x]; }
    std::vector<bool> bits = std::vector<bool>(24 * 24);
};

// Pixel art written out as 24 rows of 24 characters; '.' leaves a pixel alone.
using Rows = std::array<const char *, 24>;
void paintRows(QImage &img, const Rows &rows, std::initializer_list<std::pair<char, QRgb>> palette);
Mask maskOf(const Rows &rows);

// A soft grey shadow of the shape, cast towards the lower right onto what lies beneath.
void castShadow(QImage &img, const Mask &shape);

// Soft, irregular blotches with values from 0 to 1000, the same for every seed.
std::vector<int> mottle(int width, int height, unsigned seed, int smoothing, int grainPercent);

#include "pixels.h"
#include "sprites.h"

#include <algorithm>

namespace {

// Korvel's backdrop: pure red, paler in a glow behind the head, with the lit
// upper and left edges and the deep lower and right edges of a tile.
QImage redBackdrop()
{
    QImage img(24, 24, QImage::Format_RGB32);
    const auto blotches = mottle(24, 24, 4711, 2, 25);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const int dx = x - 12;
            const int dy = y - 9;
            const int glow = std::max(0, 196 - (dx * dx + dy * dy) * 196 / 170);
            int pale = std::max(0, blotches[y * 24 + x] * 120 / 1000 - 20) + glow;
            if (y == 23 || x == 23)
                pale = std::max(0, pale - 40) / 6;
            else if (y == 0 || x == 0)
                pale += 50;
            pale = qBound(0, pale, 208);
            img.setPixel(x, y, qRgb(255, pale, pale));
        }
    }
    return img;
}

// Turns a pure red hue (0 degrees) to azure (204 degrees), keeping saturation
// and value: red = max, green = blue = min becomes blue = max, red = min and
// green 40 % of the way from max down to min.
QRgb toAzure(QRgb c)
{
    const int max = qRed(c);
    const int min = qGreen(c);
    return qRgb(min, max - (4 * (max - min) + 5) / 10, max);
}

void paintFigure(QImage &img)
{
    // clang-format off
    const Rows figure = {
        "........................",
        "..........KKKKK.........",
        "........KKhhoooKK.......",
        ".......KhhoooooodK......",
        "......KhoooooooeedK.....",
        "......KhwwwwowwwwdK.....",
        ".....KhowwwwowwwwedK....",
        ".....KhowwKwowKwwedK....",
        ".....KoowwwwowwwwedK....",
        ".....KooooooKooooedK....",
        ".....KooooooooooeddK....",
        "......KooooooooeddK.....",
        ".......KooKKKKKddK......",
        "........KooooeddK.......",
        ".........KooeddK........",
        "..........KKKKK.........",
        "............K...........",
        ".........KKKKKKK........",
        "..........KcccK.K.......",
        "...........KcK..K.......",
        "............K...K.......",
        "...........K.K..........",
        "...........K.K..........",
        "..........KK.KK.........",
    };
    // clang-format on
    paintRows(img, figure,
              {{'K', qRgb(0, 0, 0)},
               {'o', qRgb(255, 128, 64)},
               {'e', qRgb(238, 112, 52)},
               {'d', qRgb(212, 92, 38)},
               {'h', qRgb(255, 170, 124)},
               {'w', qRgb(255, 255, 255)},
               {'c', qRgb(47, 241, 241)}});
}

} // namespace

QImage drawKor()
{
    QImage img = redBackdrop();
    paintFigure(img);
    return img;
}

QImage drawTob()
{
    QImage img = redBackdrop();
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            img.setPixel(x, y, toAzure(img.pixel(x, y)));
    paintFigure(img);
    return img;
}

/*
 * Paints the game's pieces on 24 x 24 floor tiles, working from the bottom layer up: floor,
 * shadow, then the piece. Round pieces are computed by paintCoin from a disc mask, while the
 * others are drawn from rows of characters. drawScatter and drawWorm hand their own painting to
 * paintWithArrows as a callable, which runs it between the arrows' shadow and the arrows. Since
 * each layer paints over the last, the order of the calls decides what stays visible.
 */
#include "pixels.h"
#include "sprites.h"

#include <algorithm>

namespace {

// The callers fill this with brace lists by position, so reordering the fields would swap colours
// without an error.
struct CoinColours
{
    QRgb face;
    QRgb shaded;  // the band along the right edge
    QRgb rimLit;  // outline on the upper left
    QRgb rimDark; // outline on the lower right
    QRgb highlight;
};

// Centre and radius are doubled, as inDisc expects: 23, 23, 20 is a disc of radius 10 about (11.5,
// 11.5), which spans columns 2 to 21.
Mask discMask(int cx2, int cy2, int r2)
{
    Mask m;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            m.bits[y * 24 + x] = inDisc(x, y, cx2, cy2, r2);
    return m;
}

// A coin lit from the upper left: outlined, a darker band along its right edge,
// a glint just inside its upper left rim.
void paintCoin(QImage &img, int cx2, int cy2, int r2, const CoinColours &c)
{
    const Mask disc = discMask(cx2, cy2, r2);
    // The shadow comes first, so that the coin covers whatever part of it falls under the coin.
    castShadow(img, disc);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            if (!disc.at(x, y))
                continue;
            // at() answers false beyond the sprite's border, so the neighbours need no range check
            // here.
            const bool edge = !disc.at(x - 1, y) || !disc.at(x + 1, y) || !disc.at(x, y - 1) || !disc.at(x, y + 1);
            const bool right = 2 * x > cx2;
            const bool lower = 2 * y > cy2;
            QRgb colour = c.face;
            // The tests run from the outline inwards, and the first that fits wins. The outline
            // turns dark past the diagonal through the centre: for the coin at 23, 23 that is x +
            // y > 23. The shaded band is one pixel wide at mid-height, column 20 on row 11. The
            // second test, one row lower, widens it further down: on row 14 column 19 joins in, as
            // (21, 15) lies outside the disc.
            if (edge)
                colour = (right || lower) && 2 * (x + y) > cx2 + cy2 ? c.rimDark : c.rimLit;
            else if (right && (!disc.at(x + 2, y) || !disc.at(x + 2, y + 1)))
                colour = c.shaded;
            else if (!right && !lower && !disc.at(x - 2, y - 2) && disc.at(x - 1, y - 1))
                colour = c.highlight;
            img.setPixel(x, y, colour);
        }
    }
}

// The three arrows that the scatterer and the teleporter share, pixel for pixel.
// clang-format off
const Rows arrows = {
    "........................",
    "........................",
    ".......R................",
    "......RRR...............",
    ".....RRRRR..............",
    ".......R........RRR.....",
    ".......R.........RR.....",
    ".......R........R.R.....",
    ".......R.......R........",
    "..............R.........",
    "........................",
    "........................",
    "........................",
    "........................",
    "...................R....",
    "...................RR...",
    "...............RRRRRRR..",
    "...................RR...",
    "...................R....",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
};
// clang-format on

// The piece at the lower left lies over the arrows' shadow and under the arrows.
template <typename Piece>
void paintWithArrows(QImage &img, Piece paintPiece)
{
    // The callable takes no image, so it must paint into this same img through its own capture.
    castShadow(img, maskOf(arrows));
    paintPiece();
    paintRows(img, arrows, {{'R', qRgb(255, 0, 0)}});
}

} // namespace

QImage drawCoin()
{
    QImage img = drawFloor();
    // The colours are face, shaded band, lit rim, dark rim and highlight, in that order.
    paintCoin(img, 23, 23, 20,
              {qRgb(255, 102, 0), qRgb(222, 84, 0), qRgb(204, 78, 0), qRgb(150, 56, 0), qRgb(255, 156, 64)});
    // The slot's left wall lies in shadow, its right wall catches the light.
    for (int y = 7; y <= 16; ++y) {
        img.setPixel(10, y, qRgb(112, 54, 16));
        img.setPixel(11, y, qRgb(142, 69, 20));
        img.setPixel(12, y, qRgb(170, 84, 26));
    }
    return img;
}

QImage drawScatter()
{
    QImage img = drawFloor();
    paintWithArrows(img, [&img] {
        // A disc of radius 6 about (7.5, 15.5), covering columns 2 to 13 and rows 10 to 21, which
        // keeps it clear of the arrows.
        paintCoin(img, 15, 31, 12,
                  {qRgb(255, 0, 0), qRgb(214, 0, 0), qRgb(190, 0, 0), qRgb(128, 0, 0), qRgb(255, 110, 110)});
        // Two columns and six rows, centred on the disc's own centre.
        for (int y = 13; y <= 18; ++y) {
            img.setPixel(7, y, qRgb(120, 0, 0));
            img.setPixel(8, y, qRgb(170, 0, 0));
        }
    });
    return img;
}

// Builds its shadow by hand instead of calling castShadow, then lays the stick, fuse and spark
// over it from the rows below.
QImage drawBomb()
{
    QImage img = drawFloor();
    // clang-format off
    const Rows bomb = {
        "........................",
        "........................",
        "............kkk.....*...",
        "...........k...k.*......",
        "...........k...k#:......",
        "...........k....*...*...",
        "........abcdefg.........",
        "........abcdefg.........",
        "........abcdefg.........",
        "........ABCDEFG.........",
        "........abcdefg.........",
        "........abcdefg.........",
        "........abcdefg.........",
        "........abcdefg.........",
        "........abcdefg.........",
        "........abcdefg.........",
        "........abcdefg.........",
        "........abcdefg.........",
        "........ABCDEFG.........",
        "........abcdefg.........",
        "........abcdefg.........",
        "........abcdefg.........",
        "........................",
        "........................",
    };
    // clang-format on
    // The stick stands upright, so its shadow falls as a band two pixels wide.
    Mask shadow;
    // The stick fills columns 8 to 14 and rows 6 to 21. The shadow therefore takes columns 15 and
    // 16 beside it and row 22 beneath, starting one pixel lower and further right than the stick.
    for (int y = 7; y <= 22; ++y)
        for (int x = 9; x <= 16; ++x)
            shadow.bits[y * 24 + x] = x >= 15 || y == 22;
    // The outer column and the bottom row keep 80 percent of the floor's brightness and the column
    // next to the stick 68, which softens the shadow's edge. Shading reads the floor already in
    // the image, so its pattern shows through.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (shadow.at(x, y))
                img.setPixel(x, y, shade(img.pixel(x, y), x == 16 || y == 22 ? 80 : 68));
    // Vertical bands round the stick; capital letters are the paper wrapper's seams,
    // and a spark sputters at the end of the fuse.
    const int bands[7] = {154, 186, 218, 243, 232, 204, 170};
    // A seam is 36 darker than its band but not below 154: 243 becomes 207, while 186 stops at
    // 154. The leftmost band is 154 already, so the seam fades out there.
    auto seam = [](int band) { return qRgb(std::max(154, band - 36), 0, 0); };
    // Each character used in the rows above, apart from the dot, has its entry here; a new letter
    // in the drawing needs one too. The list refers to an array that lives as long as this
    // variable, so it must not be kept beyond the function.
    std::initializer_list<std::pair<char, QRgb>> palette = {
        {'k', qRgb(0, 0, 0)},        {'#', qRgb(255, 246, 150)},  {'*', qRgb(255, 176, 0)},
        {':', qRgb(255, 120, 0)},    {'a', qRgb(bands[0], 0, 0)}, {'b', qRgb(bands[1], 0, 0)},
        {'c', qRgb(bands[2], 0, 0)}, {'d', qRgb(bands[3], 0, 0)}, {'e', qRgb(bands[4], 0, 0)},
        {'f', qRgb(bands[5], 0, 0)}, {'g', qRgb(bands[6], 0, 0)}, {'A', seam(bands[0])},
        {'B', seam(bands[1])},       {'C', seam(bands[2])},       {'D', seam(bands[3])},
        {'E', seam(bands[4])},       {'F', seam(bands[5])},       {'G', seam(bands[6])},
    };
    paintRows(img, bomb, palette);
    return img;
}

// The figure stands at the lower left, in columns 4 to 10 and rows 11 to 22, where the shared
// arrows leave room.
QImage drawWorm()
{
    QImage img = drawFloor();
    // clang-format off
    const Rows figure = {
        "........................",
        "........................",
        "........................",
        "........................",
        "........................",
        "........................",
        "........................",
        "........................",
        "........................",
        "........................",
        "........................",
        "......kkkk..............",
        ".....khooDk.............",
        "....khoooODk............",
        "....koboobDk............",
        "....koboobDk............",
        "....kooooODk............",
        ".....kooODk.............",
        "......kkkk..............",
        "......tttt..............",
        ".....tTTTTt.............",
        "......g..g..............",
        ".....gg.gg..............",
        "........................",
    };
    // clang-format on
    paintWithArrows(img, [&img, &figure] {
        // This shadow falls on a floor that already carries the arrows' shadow. Capturing by
        // reference is enough, as paintWithArrows runs the lambda before it returns.
        castShadow(img, maskOf(figure));
        paintRows(img, figure,
                  {{'k', qRgb(48, 24, 8)},
                   {'o', qRgb(255, 140, 40)},
                   {'O', qRgb(230, 110, 20)},
                   {'D', qRgb(196, 86, 10)},
                   {'h', qRgb(255, 200, 140)},
                   {'b', qRgb(170, 220, 255)},
                   {'t', qRgb(0, 96, 96)},
                   {'T', qRgb(0, 120, 120)},
                   {'g', qRgb(72, 72, 72)}});
    });
    return img;
}

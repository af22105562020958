/*
 * Paints the title picture in layers, each over the one before: a board of floor and wall tiles, a
 * framed panel, the lettering on it and two small texts at the bottom. drawTitle owns the image
 * and lends one painter to the helpers. They leave their pen and brush behind, so each sets its
 * own before it draws. The frame and the title lettering both take their places from the panel
 * rectangle.
 */
#include "lettering.h"
#include "pictures.h"
#include "pixels.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// The board behind the title; the panel hides the rows in the middle.
// clang-format off
const char *const layout[20] = {
    "xxxxxxxxxxxxxxxxxxxx",
    "x......x.....x.....x",
    "x.xxxx.x.xxx.x.xxx.x",
    "x.x....x...x...x...x",
    "x.x.xxxxxx.xxxxx.x.x",
    "x...x..........x.x.x",
    "x.x.x.xxxxxxxx.x...x",
    "x.x..............x.x",
    "x.x..............x.x",
    "x................x.x",
    "x.x..............x.x",
    "x.x...............xx",
    "x.x..............x.x",
    "x...x.xxxxxx.xx..x.x",
    "x.x.x......x..x....x",
    "x.x.xxxx.x.xx.xxxx.x",
    "x.x......x.........x",
    "x.xxxx.xxxxx.xxxxx.x",
    "x......x...........x",
    "xxxxxxxxxxxxxxxxxxxx",
};
// clang-format on

const QRect panel(48, 168, 384, 144);

void drawFrame(QPainter &p)
{
    // Shadow cast onto the board, then a dark edge, a gilt bevel and the orange field.
    p.fillRect(panel.translated(5, 5), QColor(0, 0, 0, 110));
    // Covers the translucent shadow except for a 5-pixel strip along the right and bottom.
    p.fillRect(panel, QColor(58, 26, 0));
    const QRect gilt = panel.adjusted(2, 2, -2, -2);
    p.fillRect(gilt, QColor(255, 214, 120));
    // This fill runs to the gilt's right and bottom edges, so the light colour stays on the top
    // and left only; the next fill in turn leaves this dark one on the right and bottom.
    p.fillRect(gilt.adjusted(3, 3, 0, 0), QColor(168, 88, 0));
    p.fillRect(gilt.adjusted(3, 3, -3, -3), QColor(236, 170, 40));
    const QRect field = gilt.adjusted(5, 5, -5, -5);
    // The bevel ends 3 pixels in and the field starts 5 in, so one pixel of gilt and one of this
    // dark line show between them.
    p.fillRect(field.adjusted(-1, -1, 1, 1), QColor(96, 42, 0));
    QLinearGradient orange(field.topLeft(), field.bottomLeft());
    orange.setColorAt(0, QColor(255, 168, 48));
    orange.setColorAt(1, QColor(238, 118, 0));
    p.fillRect(field, orange);

    // A gilt diamond in each corner of the field.
    for (const QPoint &c : {field.topLeft(), field.topRight(), field.bottomLeft(), field.bottomRight()}) {
        // Nine pixels inwards on both axes: the sign depends on which side of the panel's centre
        // the corner lies.
        const QPoint in(c.x() < panel.center().x() ? 9 : -9, c.y() < panel.center().y() ? 9 : -9);
        const QPoint m = c + in;
        const QPolygon diamond({m + QPoint(0, -5), m + QPoint(5, 0), m + QPoint(0, 5), m + QPoint(-5, 0)});
        p.setPen(QPen(QColor(96, 42, 0), 1));
        p.setBrush(QColor(255, 226, 140));
        p.drawPolygon(diamond);
    }
}

void drawTitleText(QPainter &p)
{
    QPainterPath title = textPath(liberation("Liberation Serif", 76, true, true), "Gridfray");
    const QRectF box = title.boundingRect();
    // Only the x position is centred by the outline's box; downwards the path moves by a fixed 168
    // + 82 = 250, whatever the height of the letters.
    title.translate(panel.center().x() + 0.5 - box.center().x(), panel.top() + 82);
    const QRectF placed = title.boundingRect();

    p.setBrush(QColor(60, 20, 0, 150));
    p.setPen(Qt::NoPen);
    p.drawPath(title.translated(3, 3));
    // The stroke straddles the outline and reaches 2.5 pixels outwards. The gold fill and its
    // 1-pixel light edge then cover the inner part, which leaves a dark rim of about 2 pixels.
    p.setPen(QPen(QColor(70, 24, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(title);
    // The gradient runs in the painter's coordinates, so it needs the box of the path after its
    // move.
    QLinearGradient gold(placed.topLeft(), placed.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 252, 222));
    gold.setColorAt(0.45, QColor(255, 222, 92));
    gold.setColorAt(0.55, QColor(252, 186, 24));
    gold.setColorAt(1.0, QColor(214, 96, 0));
    p.setPen(QPen(QColor(255, 244, 200), 1));
    p.setBrush(gold);
    p.drawPath(title);

    QPainterPath line = textPath(liberation("Liberation Serif", 17, true, true), "race your rival for the coins");
    const QRectF lineBox = line.boundingRect();
    line.translate(panel.center().x() - lineBox.center().x(), panel.top() + 116);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(92, 36, 0));
    p.drawPath(line);
    // Flourishes either side of the line.
    const QRectF lb = line.boundingRect();
    const int y = int(lb.center().y()) + 1;
    p.setPen(QPen(QColor(92, 36, 0), 1.5));
    p.drawLine(QPointF(lb.left() - 42, y), QPointF(lb.left() - 10, y));
    p.drawLine(QPointF(lb.right() + 10, y), QPointF(lb.right() + 42, y));
    p.setBrush(QColor(92, 36, 0));
    p.drawEllipse(QPointF(lb.left() - 6, y), 2, 2);
    p.drawEllipse(QPointF(lb.right() + 6, y), 2, 2);
}

void drawCornerText(QPainter &p, const QString &text, bool right)
{
    QPainterPath path = textPath(liberation("Liberation Sans", 12, true, false), text);
    const QRectF box = path.boundingRect();
    // Taking off the box's own edge puts the visible letters, not the text's origin, at 10 on the
    // left or 470 on the right.
    path.translate(right ? 470 - box.right() : 10 - box.left(), 472);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 200));
    p.drawPath(path.translated(1, 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(path);
}

} // namespace

QImage drawTitle(const QImage &floor, const QImage &wall)
{
    // Twenty tiles of 24 pixels cover 480, so the last column and row keep the black of the fill.
    QImage img(481, 481, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 0));
    QPainter p(&img);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c)
            p.drawImage(c * 24, r * 24, layout[r][c] == 'x' ? wall : floor);
    p.setRenderHint(QPainter::Antialiasing);
    drawFrame(p);
    drawTitleText(p);
    drawCornerText(p, "two players, one keyboard", false);
    drawCornerText(p, "version 1.0", true);
    return img;
}

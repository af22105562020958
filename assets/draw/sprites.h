#pragma once

#include <QImage>
#include <QString>

#include <vector>

struct Sprite
{
    QString holder;
    QImage image;
};

// The nine 24 x 24 pictures of the board, the side panel and the help window.
std::vector<Sprite> drawSprites();

QImage drawFloor();
QImage drawWall();
QImage drawCoin();
QImage drawScatter();
QImage drawBomb();
QImage drawWorm();
QImage drawClock();
QImage drawKor();
QImage drawTob();

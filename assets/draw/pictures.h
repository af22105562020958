#pragma once

#include <QImage>

// The 481 x 481 title picture over the board, built from the floor and wall tiles.
QImage drawTitle(const QImage &floor, const QImage &wall);

// The 93 x 77 picture that covers the level controls while a match runs.
QImage drawActive();

// The window icon at size x size pixels; transparent pixels lie outside the shape.
QImage drawIcon(int size);

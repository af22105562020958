#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window layouts are measured in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
namespace forms {

constexpr int TwipsPerPixel = 15;

constexpr int Px(int twips)
{
    return twips / TwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

constexpr QPoint TwipsPoint(int x, int y)
{
    return QPoint(Px(x), Px(y));
}

constexpr QSize TwipsSize(int width, int height)
{
    return QSize(Px(width), Px(height));
}

} // namespace forms

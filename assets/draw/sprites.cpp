/*
 * Draws the nine sprites afresh on each call and pairs each with its holder's name.
 */
#include "sprites.h"

std::vector<Sprite> drawSprites()
{
    return {
        {"grfKor", drawKor()},     {"grfTob", drawTob()},   {"grfCoin", drawCoin()},
        {"grfFloor", drawFloor()}, {"grfWall", drawWall()}, {"grfScatter", drawScatter()},
        {"grfBomb", drawBomb()},   {"grfWorm", drawWorm()}, {"grfClock", drawClock()},
    };
}

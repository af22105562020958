#include "arena/frmArena.h"

// What tells the two players apart in a step; everything else is the same rule.
struct frmArena::Player
{
    Cell &next;
    Cell &position;
    const std::int16_t &score;
    void (frmArena::*place)();
    void (frmArena::*paint)();
    void (frmArena::*takeCoin)(std::int16_t);
    const forms::PictureBox *holder;
};

frmArena::Player frmArena::Tob()
{
    return {TobNext, TobPos, TobScore, &frmArena::PlaceTob, &frmArena::MakeItTob, &frmArena::ScoreTob, grfTob};
}

frmArena::Player frmArena::Kor()
{
    return {KorNext, KorPos, KorScore, &frmArena::PlaceKor, &frmArena::MakeItKor, &frmArena::ScoreKor, grfKor};
}

// clang-format off
// No column test: a step off a row's end lands on the neighbouring row.
void frmArena::MoveTobLeft() { TobNext = static_cast<Cell>(TobPos - 1); MoveTob(); }
void frmArena::MoveTobRight() { TobNext = static_cast<Cell>(TobPos + 1); MoveTob(); }
void frmArena::MoveTobUp() { TobNext = static_cast<Cell>(TobPos - Columns); MoveTob(); }
void frmArena::MoveTobDown() { TobNext = static_cast<Cell>(TobPos + Columns); MoveTob(); }
void frmArena::MoveKorLeft() { KorNext = static_cast<Cell>(KorPos - 1); MoveKor(); }
void frmArena::MoveKorRight() { KorNext = static_cast<Cell>(KorPos + 1); MoveKor(); }
void frmArena::MoveKorUp() { KorNext = static_cast<Cell>(KorPos - Columns); MoveKor(); }
void frmArena::MoveKorDown() { KorNext = static_cast<Cell>(KorPos + Columns); MoveKor(); }
// clang-format on

void frmArena::MoveTob()
{
    Move(Tob(), Kor());
}

void frmArena::MoveKor()
{
    Move(Kor(), Tob());
}

// One step of `mover`, resolved against the board's range, walls, coins, the
// other player and the tile it enters, in that order.
void frmArena::Move(const Player &mover, const Player &other)
{
    const Cell target = mover.next;
    if (target < 0 || target >= Cells || IsWall[target])
        return;

    // A coin counts even when the step then ends in a collision.
    for (Counter = 1; Counter <= Coins; ++Counter) {
        if (target == CoinPos[Counter]) {
            (this->*mover.takeCoin)(Counter);
            break;
        }
    }

    if (target == other.position) {
        (this->*other.place)();
        (this->*mover.place)();
        return;
    }

    if (IsBomb[target]) {
        Detonate();
        IsBomb[target] = false;
        IsFloor[target] = true;
    }
    if (IsScatter[target]) {
        for (Counter2 = 1; Counter2 <= Coins; ++Counter2)
            PlaceCoin(Counter2);
    }
    if (IsWorm[target]) {
        if (WormSelf) {
            (this->*mover.place)();
            return;
        }
        // Only a player more than five points behind sends the leader away.
        if (mover.score < other.score - 5)
            (this->*other.place)();
    }

    const Cell from = mover.position;
    PaintCell = target;
    (this->*mover.paint)();
    if (ShowsSprite(from, mover.holder)) {
        PaintCell = from;
        DrawTile();
    }
    mover.position = target;
}

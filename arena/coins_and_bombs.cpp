#include "arena/frmArena.h"

#include "forms/random_source.h"

#include <limits>

void frmArena::ScoreKor(std::int16_t n)
{
    TakeCoin(KorScore, n);
}

void frmArena::ScoreTob(std::int16_t n)
{
    TakeCoin(TobScore, n);
}

// The taker has not moved yet, so the cell it enters is still free for the coin.
void frmArena::TakeCoin(std::int16_t &score, std::int16_t n)
{
    if (score < std::numeric_limits<std::int16_t>::max())
        ++score;
    PlaceCoin(n);
    ShowScores();
}

// Blows BombPower random walls into floor, all that are left when fewer stand.
// The draws go on from the last placement's seed.
void frmArena::Detonate()
{
    Counter2 = 0;
    for (Counter = 0; Counter < Cells; ++Counter)
        Counter2 += IsWall[Counter] ? 1 : 0;
    if (Counter2 == 0)
        return;
    if (Counter2 < BombPower)
        BombPower = Counter2;

    const std::int16_t limit = BombPower;
    for (Counter = 1; Counter <= limit; ++Counter) {
        do
            BombCell = static_cast<Cell>(random_->Next() * Cells);
        while (!IsWall[BombCell]);
        IsWall[BombCell] = false;
        IsFloor[BombCell] = true;
        PaintCell = BombCell;
        DrawTile();
    }
}

#include "arena/frmArena.h"

#include "forms/random_source.h"

// One placement: a fresh seed, draws until a cell is free for the piece, the
// piece painted there, its old image erased if the old cell still shows it,
// and the position written last.
template <class Taken>
void frmArena::Place(Cell &next, Cell &position, Painter painter, const forms::PictureBox *holder, Taken taken)
{
    random_->Reseed();
    do
        next = static_cast<Cell>(random_->Next() * Cells);
    while (taken(next));

    PaintCell = next;
    (this->*painter)();
    if (position != next && ShowsSprite(position, holder)) {
        PaintCell = position;
        DrawTile();
    }
    position = next;
}

bool frmArena::IsTileBlocked(Cell cell) const
{
    return IsWall[cell] || IsScatter[cell] || IsBomb[cell] || IsWorm[cell];
}

// Whether a coin other than coin `except` lies on the cell (0 excepts none).
bool frmArena::IsCoinCell(Cell cell, std::int16_t except) const
{
    for (std::int16_t k = 1; k <= Coins; ++k) {
        if (k != except && CoinPos[k] == cell)
            return true;
    }
    return false;
}

void frmArena::PlaceTob()
{
    Place(TobNext, TobPos, &frmArena::MakeItTob, grfTob,
          [this](Cell c) { return c == KorPos || IsTileBlocked(c) || IsCoinCell(c, 0); });
}

void frmArena::PlaceKor()
{
    Place(KorNext, KorPos, &frmArena::MakeItKor, grfKor,
          [this](Cell c) { return c == TobPos || IsTileBlocked(c) || IsCoinCell(c, 0); });
}

void frmArena::PlaceCoin(std::int16_t n)
{
    Place(CoinNext[n], CoinPos[n], &frmArena::MakeItCoin, grfCoin,
          [this, n](Cell c) { return c == TobPos || c == KorPos || IsTileBlocked(c) || IsCoinCell(c, n); });
}

int frmArena::CountFreeTiles() const
{
    int free = 0;
    for (Cell c = 0; c < Cells; ++c)
        free += IsTileBlocked(c) ? 0 : 1;
    return free;
}

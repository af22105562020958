#include "arena/frmArena.h"

#include "forms/picture_box.h"

// A cell is painted by showing the holder's own picture object, never a copy:
// that shared object is what ShowsSprite recognises.
void frmArena::PaintFrom(const forms::PictureBox *holder)
{
    picArena[PaintCell]->SetPicture(holder->picture());
}

// clang-format off
void frmArena::MakeItWall() { PaintFrom(grfWall); }
void frmArena::MakeItFloor() { PaintFrom(grfFloor); }
void frmArena::MakeItScatter() { PaintFrom(grfScatter); }
void frmArena::MakeItBomb() { PaintFrom(grfBomb); }
void frmArena::MakeItWorm() { PaintFrom(grfWorm); }
void frmArena::MakeItCoin() { PaintFrom(grfCoin); }
void frmArena::MakeItTob() { PaintFrom(grfTob); }
void frmArena::MakeItKor() { PaintFrom(grfKor); }
// clang-format on

// Paints cell PaintCell from its tile flags; a cell without one keeps its picture.
void frmArena::DrawTile()
{
    if (IsWall[PaintCell])
        MakeItWall();
    if (IsFloor[PaintCell])
        MakeItFloor();
    if (IsScatter[PaintCell])
        MakeItScatter();
    if (IsBomb[PaintCell])
        MakeItBomb();
    if (IsWorm[PaintCell])
        MakeItWorm();
}

bool frmArena::ShowsSprite(Cell cell, const forms::PictureBox *holder) const
{
    return picArena[cell]->picture() == holder->picture();
}

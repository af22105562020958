/*
 * Reads a level character by character into the tile flags, painting each cell on the way, and
 * clears the flags again on unload. A complete load leaves the file open until UnloadLevel closes
 * it.
 */
#include "arena/frmArena.h"

#include "forms/message_box.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "level_chooser/frmFile.h"

void frmArena::cmdLoad_Click()
{
    LoadLevel();
}

void frmArena::cmdUnload_Click()
{
    UnloadLevel();
}

void frmArena::LoadLevel()
{
    if (txtLevel->text().isEmpty())
        return;
    LevelPath = programFolder_ + QLatin1Char('/') + txtLevel->text();
    QString reason;
    if (!levelFile_.Open(LevelPath, &reason)) {
        forms::MsgBox(this, tr("The level file \"%1\" cannot be opened.\n%2").arg(LevelPath, reason),
                      QStringLiteral("Gridfray"), QMessageBox::Critical);
        return;
    }

    // The loop only sets flags and clears none, so it relies on them all being false when it
    // starts.
    for (LoadCell = 0; LoadCell < static_cast<Cell>(picArena.size()); ++LoadCell) {
        // Line breaks make no cell, wherever they stand.
        std::optional<char> read;
        do
            read = levelFile_.Read();
        while (read && (*read == '\n' || *read == '\r'));
        // LoadCell is also the number of cells read so far: a file that ends after 399 tiles stops
        // here with 399, the number the message shows.
        if (!read) {
            // A level needs all its cells: leave the board as if never loaded.
            levelFile_.Close();
            ClearTileFlags();
            forms::MsgBox(this,
                          tr("The level file \"%1\" holds only %2 of the 400 cells a level needs.")
                              .arg(LevelPath, QString::number(LoadCell)),
                          QStringLiteral("Gridfray"), QMessageBox::Critical);
            return;
        }
        LevelChar = *read;

        // Only ASCII letters change case; every other byte is floor anyway.
        const char tile = (LevelChar >= 'A' && LevelChar <= 'Z') ? char(LevelChar - 'A' + 'a') : LevelChar;
        // Binds to the one array this tile belongs to, which keeps a single flag per cell: 'X'
        // marks IsWall, a space marks IsFloor.
        std::array<bool, Cells> &flags = tile == 'x'   ? IsWall
                                         : tile == 's' ? IsScatter
                                         : tile == 'b' ? IsBomb
                                         : tile == 't' ? IsWorm
                                                       : IsFloor;
        // DrawTile takes its cell from PaintCell and its picture from the flags, so both must be
        // set before the call.
        PaintCell = LoadCell;
        flags[LoadCell] = true;
        DrawTile();
    }

    SetLevelLoadedControls();
    forms::Unload(chooser_);
    picTitle->hide();
}

void frmArena::UnloadLevel()
{
    levelFile_.Close();
    SetNoLevelControls();
    ClearTileFlags();
}

void frmArena::ClearTileFlags()
{
    for (auto *flags : {&IsWall, &IsScatter, &IsFloor, &IsBomb, &IsWorm})
        flags->fill(false);
}

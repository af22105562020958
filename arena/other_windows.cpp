#include "arena/frmArena.h"

#include "forms/text_box.h"
#include "forms/window.h"
#include "help/frmHelp.h"
#include "level_chooser/frmFile.h"

void frmArena::cmdBrowse_Click()
{
    forms::ShowSingle(chooser_, [this] { return new frmFile(programFolder_, txtLevel); });
}

void frmArena::cmdHelp_Click()
{
    forms::ShowSingle(help_, [] { return new frmHelp; });
}

// Closes every window, the main one first; the program ends with the last.
void frmArena::mnuExit_Click()
{
    close();
    forms::Unload(help_);
    forms::Unload(chooser_);
}

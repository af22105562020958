/*
 * Starts the Qt application, creates the game window on the heap, where closing it deletes it, and
 * runs the event loop.
 */
#include "arena/frmArena.h"
#include "forms/font.h"
#include "forms/program_folder.h"
#include "forms/random_source.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    forms::InstallFontSubstitutes();
    auto *arena = new frmArena(forms::ProgramFolder(), std::make_unique<forms::ClockRandom>());
    arena->show();
    arena->activateWindow();
    return app.exec();
}

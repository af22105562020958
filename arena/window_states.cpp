#include "arena/frmArena.h"

#include "forms/picture_box.h"
#include "forms/text_box.h"

#include <QAction>
#include <QPushButton>
#include <QSlider>

// Each transition changes exactly the settings in which its two states
// differ, in a fixed order; nothing else changes them.

// No-level to level-loaded, all but the title picture, which the load hides
// once the chooser is closed.
void frmArena::SetLevelLoadedControls()
{
    cmdUnload->setEnabled(true);
    cmdLoad->setEnabled(false);
    txtLevel->setEnabled(false);
    cmdBrowse->setEnabled(false);
    cmdStart->setEnabled(true);
    mnuUnload->setEnabled(true);
    mnuLoad->setEnabled(false);
    mnuStart->setEnabled(true);
    mnuChoose->setEnabled(false);
}

void frmArena::SetNoLevelControls()
{
    cmdUnload->setEnabled(false);
    cmdBrowse->setEnabled(true);
    mnuChoose->setEnabled(true);
    mnuLoad->setEnabled(true);
    cmdLoad->setEnabled(true);
    txtLevel->setEnabled(true);
    cmdStart->setEnabled(false);
    mnuStart->setEnabled(false);
    picTitle->show();
    mnuUnload->setEnabled(false);
}

// The commands of a running match, set once the pieces stand and the board
// has the focus.
void frmArena::SetInPlayCommands()
{
    cmdSwitchCtrl->setEnabled(false);
    mnuSwitch->setEnabled(false);
    cmdStart->setEnabled(false);
    mnuStart->setEnabled(false);
    cmdUnload->setEnabled(false);
    mnuUnload->setEnabled(false);
    cmdEnd->setEnabled(true);
    mnuEnd->setEnabled(true);
}

// In-play back to level-loaded.
void frmArena::SetMatchEndedControls()
{
    cmdStart->setEnabled(true);
    cmdUnload->setEnabled(true);
    cmdEnd->setEnabled(false);
    picActive->hide();
    cmdSwitchCtrl->setEnabled(true);
    sldBomb->setEnabled(true);
    cmdWSwitch->setEnabled(true);
    txtMaxTime->show();
    tmrGame.stop();
    mnuStart->setEnabled(true);
    mnuEnd->setEnabled(false);
    mnuSwitch->setEnabled(true);
    mnuUnload->setEnabled(true);
}

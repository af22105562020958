/*
 * Turns key-downs on the board into moves of the two players by table lookup, and flips the two
 * settings that the panel buttons switch. CtrlSwitched picks which of a row's two moves runs;
 * WormSelf is only read later, when a player enters a worm tile.
 */
#include "arena/frmArena.h"

#include "forms/keys.h"

#include <QLabel>
#include <QPushButton>
#include <span>

namespace {

struct KeyMove
{
    int keyCode;
    void (frmArena::*normal)();
    void (frmArena::*switched)();
};

} // namespace

// Every cell hands its key-downs here; which cell it was does not matter.
void frmArena::picArena_KeyDown(int /*index*/, int keyCode, Qt::KeyboardModifiers /*shift*/)
{
    if (!InPlay)
        return;

    static constexpr KeyMove arrows[] = {
        {forms::vk::Up, &frmArena::MoveKorUp, &frmArena::MoveTobUp},
        {forms::vk::Down, &frmArena::MoveKorDown, &frmArena::MoveTobDown},
        {forms::vk::Left, &frmArena::MoveKorLeft, &frmArena::MoveTobLeft},
        {forms::vk::Right, &frmArena::MoveKorRight, &frmArena::MoveTobRight},
    };
    // With CtrlSwitched set, W runs MoveKorUp instead of MoveTobUp.
    static constexpr KeyMove letters[] = {
        {forms::vk::W, &frmArena::MoveTobUp, &frmArena::MoveKorUp},
        {forms::vk::S, &frmArena::MoveTobDown, &frmArena::MoveKorDown},
        {forms::vk::A, &frmArena::MoveTobLeft, &frmArena::MoveKorLeft},
        {forms::vk::D, &frmArena::MoveTobRight, &frmArena::MoveKorRight},
    };
    for (const auto &group : {std::span(arrows), std::span(letters)}) {
        for (const KeyMove &move : group) {
            if (move.keyCode == keyCode) {
                (this->*(CtrlSwitched ? move.switched : move.normal))();
                // Leaves the current group only; after an arrow has matched, the letters are still
                // searched.
                break;
            }
        }
    }
}

void frmArena::cmdSwitchCtrl_Click()
{
    CtrlSwitched = !CtrlSwitched;
    // The labels flip by their own text, not by the flag, so their starting texts must agree with
    // CtrlSwitched being false.
    if (lblKorCntrl->text() == QLatin1String("Arrows")) {
        lblKorCntrl->setText(QStringLiteral("WASD"));
        lblTobCntrl->setText(QStringLiteral("Arrows"));
    } else {
        lblKorCntrl->setText(QStringLiteral("Arrows"));
        lblTobCntrl->setText(QStringLiteral("WASD"));
    }
    // The click may have taken the focus from the board, and key-downs reach the game only through
    // a cell.
    FocusArena();
}

void frmArena::cmdWSwitch_Click()
{
    WormSelf = !WormSelf;
    cmdWSwitch->setText(cmdWSwitch->text() == QLatin1String("Enemy") ? QStringLiteral("Self")
                                                                     : QStringLiteral("Enemy"));
}

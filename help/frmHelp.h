#pragma once

#include "forms/fixed_window.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace forms {
class PictureBox;
}

// The help page: fixed texts beside the game's sprites. It stands on its own,
// with no owner, so it can stay open beside a match or after the main window.
class frmHelp : public forms::FixedWindow
{
    Q_OBJECT

public:
    frmHelp();

    QLabel *Label2;
    std::array<QLabel *, 8> Label1;
    std::array<QLabel *, 3> Label3;
    std::array<QLabel *, 2> Label4;
    QFrame *Line1;

    forms::PictureBox *grfKor;
    forms::PictureBox *grfTob;
    forms::PictureBox *grfCoin;
    forms::PictureBox *grfFloor;
    forms::PictureBox *grfWall;
    forms::PictureBox *grfScatter;
    forms::PictureBox *grfBomb;
    forms::PictureBox *grfWorm;
    forms::PictureBox *grfClock;

    QPushButton *cmdOK;

private:
    void cmdOK_Click();
};

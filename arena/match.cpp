#include "arena/frmArena.h"

#include "forms/message_box.h"
#include "forms/number.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <limits>

namespace {
constexpr std::int16_t DefaultTime = 60;
constexpr int Pieces = 2 + frmArena::Coins;
} // namespace

void frmArena::Form_Load()
{
    MaxTime = forms::ToInt16(txtMaxTime->text()).value_or(DefaultTime);
}

void frmArena::cmdStart_Click()
{
    // A key leaves the focus in the time box, and a click into an inactive
    // window moves it unannounced: take the length that the box shows now.
    txtMaxTime_LostFocus();
    // Seven pieces need seven floor cells, or the placement would never end.
    if (const int free = CountFreeTiles(); free < Pieces) {
        forms::MsgBox(this, tr("This level has %1 floor cells; a match needs at least %2.").arg(free).arg(Pieces),
                      QStringLiteral("Gridfray"), QMessageBox::Warning);
        return;
    }
    StartMatch();
}

void frmArena::cmdEnd_Click()
{
    EndMatch();
}

void frmArena::StartMatch()
{
    InPlay = true;
    picActive->show();
    TimeLeft = MaxTime;
    TobScore = 0;
    KorScore = 0;
    sldBomb->setEnabled(false);
    cmdWSwitch->setEnabled(false);
    BombPower = static_cast<std::int16_t>(sldBomb->value() * 5);
    ShowScores();
    PlaceTob();
    PlaceKor();
    for (std::int16_t n = 1; n <= Coins; ++n)
        PlaceCoin(n);
    FocusArena();
    SetInPlayCommands();
    lblTimeLeft->setText(QString::number(MaxTime));
    txtMaxTime->hide();
    tmrGame.start();
}

void frmArena::EndMatch()
{
    InPlay = false;
    SetMatchEndedControls();
}

void frmArena::tmrGame_Timer()
{
    // The shortest length cannot go lower; its first tick ends the match all the same.
    if (TimeLeft > std::numeric_limits<std::int16_t>::min())
        --TimeLeft;
    lblTimeLeft->setText(QString::number(TimeLeft));
    if (TimeLeft <= 0)
        EndMatch();
}

void frmArena::txtMaxTime_LostFocus()
{
    if (const auto length = forms::ToInt16(txtMaxTime->text())) {
        MaxTime = *length;
        return;
    }
    forms::MsgBox(this, QStringLiteral("Invalid time!"), QStringLiteral("Golly!"), QMessageBox::Critical);
    txtMaxTime->setText(QString::number(DefaultTime));
    MaxTime = DefaultTime;
}

void frmArena::ShowScores()
{
    lblKorScore->setText(QString::number(KorScore));
    lblTobScore->setText(QString::number(TobScore));
}

void frmArena::FocusArena()
{
    if (InPlay)
        picArena[1]->setFocus();
}

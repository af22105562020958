#pragma once

#include "forms/sequential_file.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class frmFile;
class frmHelp;

namespace forms {
class PictureBox;
class RandomSource;
class TextBox;
} // namespace forms

// The main window: the board, the side panel, the menus, and the whole game,
// whose state lives in the members below.
class frmArena : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int Cells = 400;
    static constexpr int Columns = 20;
    static constexpr int Coins = 5;

    // Level files are read from `programFolder`; every placement and bomb
    // draws from `random`.
    frmArena(const QString &programFolder, std::unique_ptr<forms::RandomSource> random);
    ~frmArena() override;

    void LoadLevel();
    void UnloadLevel();
    void MakeItWall();
    void MakeItFloor();

    // The board, back to front.
    QFrame *shpBorder;
    std::array<forms::PictureBox *, Cells> picArena;
    forms::PictureBox *picTitle;

    // The side panel.
    std::array<QFrame *, 5> Line1;
    QPushButton *cmdStart;
    QPushButton *cmdEnd;
    QPushButton *cmdLoad;
    forms::PictureBox *grfFloor;
    forms::PictureBox *grfWall;
    forms::PictureBox *grfCoin;
    forms::PictureBox *picActive;
    forms::TextBox *txtLevel;
    QPushButton *cmdBrowse;
    forms::PictureBox *grfScatter;
    QPushButton *cmdUnload;
    QLabel *Label1;
    forms::PictureBox *grfKor;
    QLabel *lblKorScore;
    forms::PictureBox *grfTob;
    QLabel *lblTobScore;
    forms::PictureBox *grfClock;
    forms::TextBox *txtMaxTime;
    QLabel *lblTimeLeft;
    forms::PictureBox *grfBomb;
    QSlider *sldBomb;
    forms::PictureBox *grfWorm;
    QPushButton *cmdWSwitch;
    forms::PictureBox *Picture1;
    QLabel *lblKorCntrl;
    forms::PictureBox *Picture2;
    QLabel *lblTobCntrl;
    QPushButton *cmdSwitchCtrl;
    QPushButton *cmdHelp;
    QTimer tmrGame;

    // The menus.
    QMenu *mnuFile;
    QAction *mnuHelp;
    QAction *mnua;
    QAction *mnuLoad;
    QAction *mnuUnload;
    QAction *mnuChoose;
    QAction *mnuB;
    QAction *mnuExit;
    QMenu *mnuGame;
    QAction *mnuStart;
    QAction *mnuEnd;
    QAction *mnuc;
    QAction *mnuSwitch;

private:
    friend class ArenaProbe; // lets the tests read the game's state

    using Cell = std::int16_t;
    using Painter = void (frmArena::*)();

    // window.cpp
    void CreateBoard();
    void CreatePanel();
    void CreateMenus();
    void SetTabOrder();
    void ConnectEvents();

    // window_states.cpp
    void SetLevelLoadedControls();
    void SetNoLevelControls();
    void SetInPlayCommands();
    void SetMatchEndedControls();

    // level_file.cpp
    void cmdLoad_Click();
    void cmdUnload_Click();
    void ClearTileFlags();

    // painting.cpp
    void PaintFrom(const forms::PictureBox *holder);
    void MakeItScatter();
    void MakeItBomb();
    void MakeItWorm();
    void MakeItCoin();
    void MakeItTob();
    void MakeItKor();
    void DrawTile();
    bool ShowsSprite(Cell cell, const forms::PictureBox *holder) const;

    // placement.cpp
    void PlaceTob();
    void PlaceKor();
    void PlaceCoin(std::int16_t n);
    template <class Taken>
    void Place(Cell &next, Cell &position, Painter painter, const forms::PictureBox *holder, Taken taken);
    bool IsTileBlocked(Cell cell) const;
    bool IsCoinCell(Cell cell, std::int16_t except) const;
    int CountFreeTiles() const;

    // match.cpp
    void Form_Load();
    void cmdStart_Click();
    void cmdEnd_Click();
    void tmrGame_Timer();
    void txtMaxTime_LostFocus();
    void StartMatch();
    void EndMatch();
    void ShowScores();
    void FocusArena();

    // coins_and_bombs.cpp
    void ScoreKor(std::int16_t n);
    void ScoreTob(std::int16_t n);
    void TakeCoin(std::int16_t &score, std::int16_t n);
    void Detonate();

    // moves.cpp
    struct Player;
    Player Tob();
    Player Kor();
    void MoveTobLeft();
    void MoveTobRight();
    void MoveTobUp();
    void MoveTobDown();
    void MoveKorLeft();
    void MoveKorRight();
    void MoveKorUp();
    void MoveKorDown();
    void MoveTob();
    void MoveKor();
    void Move(const Player &mover, const Player &other);

    // keyboard.cpp
    void picArena_KeyDown(int index, int keyCode, Qt::KeyboardModifiers shift);
    void cmdSwitchCtrl_Click();
    void cmdWSwitch_Click();

    // other_windows.cpp
    void cmdBrowse_Click();
    void cmdHelp_Click();
    void mnuExit_Click();

    const QString programFolder_;
    std::unique_ptr<forms::RandomSource> random_;
    QPointer<frmFile> chooser_;
    QPointer<frmHelp> help_;

    // The board model: exactly one flag per cell while a level is loaded.
    std::array<bool, Cells> IsWall{};
    std::array<bool, Cells> IsScatter{};
    std::array<bool, Cells> IsBomb{};
    std::array<bool, Cells> IsWorm{};
    std::array<bool, Cells> IsFloor{};

    // The level file, open from its load to its unload.
    forms::SequentialFile levelFile_;
    QString LevelPath;
    Cell LoadCell = 0;
    char LevelChar = 0;

    Cell PaintCell = 0;

    // Piece positions and placement candidates; coins are numbered 1 to 5,
    // element 0 is unused.
    Cell TobPos = 0;
    Cell KorPos = 0;
    std::array<Cell, Coins + 1> CoinPos{};
    Cell TobNext = 0;
    Cell KorNext = 0;
    std::array<Cell, Coins + 1> CoinNext{};

    // The match.
    bool InPlay = false;
    std::int16_t MaxTime = 0;
    std::int16_t TimeLeft = 0;
    std::int16_t KorScore = 0;
    std::int16_t TobScore = 0;
    std::int16_t BombPower = 0;

    // Working values of a blast and of the moves.
    Cell BombCell = 0;
    std::int16_t Counter = 0;
    std::int16_t Counter2 = 0;

    // The settings the players switch between matches.
    bool WormSelf = false;
    bool CtrlSwitched = false;
};

#pragma once

#include "arena/frmArena.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "scripted_random.h"

// Reads the game's state from a main window, and drives what only the
// window itself calls.
class ArenaProbe
{
public:
    explicit ArenaProbe(frmArena *arena) : a(arena) {}

    // StateSettings() of each window state.
    static inline const QString NoLevelState = QStringLiteral("yyyyynnnnnnyyyyynyn");
    static inline const QString LoadedState = QStringLiteral("nnnnnyyyynnyyyyynnn");
    static inline const QString InPlayState = QStringLiteral("nnnnnnnnnyynnnnnyny");

    enum class Tile { None, Wall, Floor, Scatter, Bomb, Worm, Many };

    Tile TileAt(int cell) const
    {
        const bool flags[] = {a->IsWall[cell], a->IsFloor[cell], a->IsScatter[cell], a->IsBomb[cell], a->IsWorm[cell]};
        int count = 0;
        Tile tile = Tile::None;
        const Tile kinds[] = {Tile::Wall, Tile::Floor, Tile::Scatter, Tile::Bomb, Tile::Worm};
        for (int k = 0; k < 5; ++k) {
            if (flags[k]) {
                ++count;
                tile = kinds[k];
            }
        }
        return count > 1 ? Tile::Many : tile;
    }

    // The board as the level file writes it: x s b t for tiles, . for floor,
    // ? for a cell without a flag, ! for one with several.
    QString Board() const
    {
        QString board;
        for (int cell = 0; cell < frmArena::Cells; ++cell) {
            switch (TileAt(cell)) {
            case Tile::None: board += QLatin1Char('?'); break;
            case Tile::Wall: board += QLatin1Char('x'); break;
            case Tile::Floor: board += QLatin1Char('.'); break;
            case Tile::Scatter: board += QLatin1Char('s'); break;
            case Tile::Bomb: board += QLatin1Char('b'); break;
            case Tile::Worm: board += QLatin1Char('t'); break;
            case Tile::Many: board += QLatin1Char('!'); break;
            }
        }
        return board;
    }

    // Which holder's picture a cell shows, as the holder's name, or "" for none.
    QString Shows(int cell) const
    {
        const forms::Picture *picture = a->picArena[cell]->picture();
        const std::pair<const forms::PictureBox *, const char *> holders[] = {
            {a->grfWall, "wall"}, {a->grfFloor, "floor"}, {a->grfScatter, "scatter"},
            {a->grfBomb, "bomb"}, {a->grfWorm, "worm"},   {a->grfCoin, "coin"},
            {a->grfTob, "tob"},   {a->grfKor, "kor"},     {a->grfClock, "clock"}};
        for (const auto &[holder, name] : holders) {
            if (holder->picture() == picture)
                return QString::fromLatin1(name);
        }
        return picture ? QStringLiteral("other") : QString();
    }

    bool ShowsSprite(int cell, const forms::PictureBox *holder) const
    {
        return a->ShowsSprite(static_cast<frmArena::Cell>(cell), holder);
    }

    int TobPos() const { return a->TobPos; }
    int TobNext() const { return a->TobNext; }
    int KorNext() const { return a->KorNext; }
    int CoinNext(int n) const { return a->CoinNext[n]; }
    int KorPos() const { return a->KorPos; }
    int CoinPos(int n) const { return a->CoinPos[n]; }
    int TobScore() const { return a->TobScore; }
    int KorScore() const { return a->KorScore; }
    int MaxTime() const { return a->MaxTime; }
    int TimeLeft() const { return a->TimeLeft; }
    int BombPower() const { return a->BombPower; }
    bool InPlay() const { return a->InPlay; }
    bool WormSelf() const { return a->WormSelf; }
    bool CtrlSwitched() const { return a->CtrlSwitched; }
    bool LevelFileOpen() const { return a->levelFile_.IsOpen(); }

    // The settings in which the window states differ, y or n each: Load,
    // its item, the level box, >>, its item, Unload, its item, Start, its item,
    // End, its item, Switch, its item, the teleporter mode, the slider; the
    // time box, the in-play picture and the title shown; the timer running.
    QString StateSettings() const
    {
        const bool values[] = {
            a->cmdLoad->isEnabled(),    a->mnuLoad->isEnabled(),    a->txtLevel->isEnabled(),
            a->cmdBrowse->isEnabled(),  a->mnuChoose->isEnabled(),  a->cmdUnload->isEnabled(),
            a->mnuUnload->isEnabled(),  a->cmdStart->isEnabled(),   a->mnuStart->isEnabled(),
            a->cmdEnd->isEnabled(),     a->mnuEnd->isEnabled(),     a->cmdSwitchCtrl->isEnabled(),
            a->mnuSwitch->isEnabled(),  a->cmdWSwitch->isEnabled(), a->sldBomb->isEnabled(),
            a->txtMaxTime->isVisible(), a->picActive->isVisible(),  a->picTitle->isVisible(),
            a->tmrGame.isActive(),
        };
        QString settings;
        for (bool value : values)
            settings += value ? QLatin1Char('y') : QLatin1Char('n');
        return settings;
    }

    // What each cell shows, as Shows() names it.
    QStringList Pictures() const
    {
        QStringList pictures;
        for (int cell = 0; cell < frmArena::Cells; ++cell)
            pictures << Shows(cell);
        return pictures;
    }

    void Tick() { a->tmrGame_Timer(); }
    void PaintCell(int cell) { a->PaintCell = static_cast<frmArena::Cell>(cell); }
    void DrawTile() { a->DrawTile(); }
    void MakeItTob() { a->MakeItTob(); }
    void MakeItKor() { a->MakeItKor(); }
    void MakeItCoin() { a->MakeItCoin(); }

    // Places pieces directly, to set up a scene; the draws come from the
    // window's random source as in play.
    void PlaceTob() { a->PlaceTob(); }
    void PlaceKor() { a->PlaceKor(); }
    void PlaceCoin(int n) { a->PlaceCoin(static_cast<std::int16_t>(n)); }
    void SetScores(int kor, int tob)
    {
        a->KorScore = static_cast<std::int16_t>(kor);
        a->TobScore = static_cast<std::int16_t>(tob);
    }

private:
    frmArena *a;
};

// While it lives, answers every modal message box with OK and keeps what
// each one showed.
class MessageBoxWatcher : public QObject
{
public:
    struct Shown
    {
        QString text;
        QString caption;
        QMessageBox::Icon icon;
        Qt::TextFormat format;
    };

    MessageBoxWatcher()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown.push_back({box->text(), box->windowTitle(), box->icon(), box->textFormat()});
                box->accept();
            }
        });
        timer_.start(5);
    }

    std::vector<Shown> shown;

private:
    QTimer timer_;
};

// A shown, active main window over a folder of test levels, drawing from a script.
struct TestArena
{
    explicit TestArena(const QString &folder = QStringLiteral(GRIDFRAY_FIXTURES_DIR "/levels"))
    {
        auto script = std::make_unique<ScriptedRandom>();
        random = script.get();
        window = new frmArena(folder, std::move(script));
        window->show();
        window->activateWindow();
        active = QTest::qWaitForWindowActive(window);
    }
    ~TestArena() { delete window.data(); }

    frmArena *operator->() const { return window; }
    ArenaProbe probe() const { return ArenaProbe(window); }

    void Load(const QString &level)
    {
        window->txtLevel->setText(level);
        QTest::mouseClick(window->cmdLoad, Qt::LeftButton);
    }

    // Starts a match whose seven placements draw these cells: blue, red,
    // coins 1 to 5 (a rejected draw takes the next one).
    void Start(std::initializer_list<int> draws)
    {
        random->Script(draws);
        QTest::mouseClick(window->cmdStart, Qt::LeftButton);
    }

    // A click as the mouse makes it: through the window, where modality applies.
    void Click(const QWidget *control) { Click(control, control->rect().center()); }
    void Click(const QWidget *control, QPoint place)
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, place));
    }

    QPointer<frmArena> window;
    ScriptedRandom *random;
    bool active = false;
};

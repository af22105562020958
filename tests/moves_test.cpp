/*
 * Presses keys on a prepared board and checks the effects on positions, scores, pictures, board
 * text and reseeds. StartScene loads a level, starts a match and puts both players where the test
 * wants them; StartFor does the same in terms of mover and other. Setting the scene uses up its
 * own random draws, so a test scripts the draws of a key press afterwards, then presses and
 * compares with what it noted before. Cells run from 0 to 399 in rows of 20, so a step sideways
 * changes the number by 1 and a step up or down by 20.
 */
#include "arena_probe.h"
#include "forms/font.h"

#include <QLabel>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <array>

namespace {

using Coins = std::array<int, frmArena::Coins>;

// Out of the way of every scene below.
constexpr Coins FarCoins = {341, 343, 345, 347, 349};
const QString Open = QStringLiteral("open_tiles.txt");

// A match on `level` with blue on `tob`, red on `kor` and the coins on `coins`.
void StartScene(TestArena &arena, int tob, int kor, const Coins &coins = FarCoins, const QString &level = Open)
{
    arena.Load(level);
    // At a run's first start every old position is cell 0: park the players
    // on two spare cells, then place them where the scene wants them.
    arena.Start({392, 394, coins[0], coins[1], coins[2], coins[3], coins[4]});
    // The next scripted draw is the cell the player lands on, so it must be free floor. Moving on
    // from 392 and 394 restores the floor there. Placing pieces reseeds too, which is why tests
    // note the reseed count after the scene is set.
    ArenaProbe probe = arena.probe();
    arena.random->Script({tob});
    probe.PlaceTob();
    arena.random->Script({kor});
    probe.PlaceKor();
}

// The same with the scene told from the mover's side.
void StartFor(TestArena &arena, const QString &mover, int moverCell, int otherCell, const Coins &coins = FarCoins)
{
    if (mover == QLatin1String("tob"))
        StartScene(arena, moverCell, otherCell, coins);
    else
        StartScene(arena, otherCell, moverCell, coins);
}

QString Other(const QString &player)
{
    // Any name but "tob" counts as kor, here and in the two helpers below.
    return player == QLatin1String("tob") ? QStringLiteral("kor") : QStringLiteral("tob");
}

int Pos(const ArenaProbe &probe, const QString &player)
{
    return player == QLatin1String("tob") ? probe.TobPos() : probe.KorPos();
}

int Score(const ArenaProbe &probe, const QString &player)
{
    return player == QLatin1String("tob") ? probe.TobScore() : probe.KorScore();
}

// A key-down on the board cell that has the focus.
void Press(int key)
{
    // Both players are steered from whichever cell has the focus. A failed check leaves just this
    // helper: the failure is recorded, but the calling test goes on to its own checks.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(qobject_cast<forms::PictureBox *>(focus));
    QTest::keyClick(focus, Qt::Key(key));
}

// The cells whose picture differs, in order.
QList<int> Changed(const QStringList &before, const QStringList &after)
{
    QList<int> cells;
    // Both lists must hold an entry for each cell. The result comes out ascending, so expected
    // lists go through Sorted before a comparison.
    for (int cell = 0; cell < frmArena::Cells; ++cell) {
        if (before[cell] != after[cell])
            cells << cell;
    }
    return cells;
}

QList<int> Sorted(QList<int> cells)
{
    std::sort(cells.begin(), cells.end());
    return cells;
}

// For failure messages that name the cells.
QString CellList(const QList<int> &cells)
{
    QStringList names;
    for (int cell : cells)
        names << QString::number(cell);
    return names.join(QLatin1Char(' '));
}

// Remembers which board cells got a paint event.
class PaintRecorder : public QObject
{
public:
    // The map from widget to cell number is needed because an event filter is handed just the
    // object that gets the event.
    explicit PaintRecorder(frmArena *arena)
    {
        for (int cell = 0; cell < frmArena::Cells; ++cell) {
            cells_.insert(arena->picArena[cell], cell);
            arena->picArena[cell]->installEventFilter(this);
        }
    }

    QList<int> painted() const { return Sorted(painted_.values()); }
    void clear() { painted_.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted_.insert(cells_.value(watched));
        // False passes the event on, so the cell is still painted.
        return false;
    }

private:
    QHash<QObject *, int> cells_;
    QSet<int> painted_;
};

void FlushPaints()
{
    // Repaints are posted rather than done at once, and handling one round of events can post
    // more, so a few rounds are run before the record is read or cleared.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class MovesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { forms::InstallFontSubstitutes(); }

    void steps_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // Arrows steer red (kor), the letters blue (tob).
        const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
        const int a = Qt::Key_A, d = Qt::Key_D, w = Qt::Key_W, s = Qt::Key_S;
        QTest::newRow("blue left") << "tob" << 66 << a << 65;
        QTest::newRow("blue up") << "tob" << 66 << w << 46;
        QTest::newRow("blue down") << "tob" << 66 << s << 86;
        QTest::newRow("red right") << "kor" << 66 << right << 67;
        QTest::newRow("red up") << "kor" << 66 << up << 46;
        QTest::newRow("red down") << "kor" << 66 << down << 86;
        // For sideways steps the board is one long run of cells: 40 starts row 2 and 40 - 1 = 39
        // ends row 1, so a step left there is allowed.
        QTest::newRow("blue left across a row end") << "tob" << 40 << a << 39;
        QTest::newRow("blue right across a row end") << "tob" << 59 << d << 60;
        QTest::newRow("red left across a row end") << "kor" << 40 << left << 39;
        QTest::newRow("red right across a row end") << "kor" << 59 << right << 60;
        QTest::newRow("blue left onto cell 0") << "tob" << 1 << a << 0;
        QTest::newRow("red down onto cell 399") << "kor" << 379 << down << 399;
        // Steps that would leave the range 0 to 399 are refused and the player stays: 0 - 1 and
        // 399 + 1 here, and in the rows that follow 7 - 20 = -13 or 380 + 20 = 400.
        QTest::newRow("blue left from cell 0") << "tob" << 0 << a << 0;
        QTest::newRow("red left from cell 0") << "kor" << 0 << left << 0;
        QTest::newRow("blue right from cell 399") << "tob" << 399 << d << 399;
        QTest::newRow("red right from cell 399") << "kor" << 399 << right << 399;
        QTest::newRow("blue up from row 0") << "tob" << 7 << w << 7;
        QTest::newRow("red up from cell 19") << "kor" << 19 << up << 19;
        QTest::newRow("blue down from cell 380") << "tob" << 380 << s << 380;
        QTest::newRow("red down from row 19") << "kor" << 385 << down << 385;
        // The targets from here on are walls: 65 - 20 and 44 + 1 are both 45, 299 + 1 is 300 and
        // 288 + 20 is 308.
        QTest::newRow("blue up into a wall") << "tob" << 65 << w << 65;
        QTest::newRow("red right into a wall") << "kor" << 44 << right << 44;
        QTest::newRow("blue right across a row end into a wall") << "tob" << 299 << d << 299;
        QTest::newRow("red down into a wall") << "kor" << 288 << down << 288;
    }

    // A made step repaints exactly the two cells; a refused one changes nothing.
    void steps()
    {
        QFETCH(QString, player);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        TestArena arena;
        StartFor(arena, player, from, 250);
        const ArenaProbe probe = arena.probe();
        const QStringList before = probe.Pictures();
        const QString board = probe.Board();
        const int reseeds = arena.random->reseeds;

        Press(key);
        QCOMPARE(Pos(probe, player), to);
        QCOMPARE(Pos(probe, Other(player)), 250);
        QCOMPARE(probe.Shows(to), player);
        if (to == from) {
            QCOMPARE(probe.Pictures(), before);
        } else {
            QCOMPARE(probe.Shows(from), QStringLiteral("floor"));
            QCOMPARE(Changed(before, probe.Pictures()), Sorted({from, to}));
        }
        // The board text holds the tiles without the players, so a step must not alter it, though
        // the pictures change.
        QCOMPARE(probe.Board(), board);
        QCOMPARE(arena.random->reseeds, reseeds);
        QCOMPARE(probe.TobScore() + probe.KorScore(), 0);
    }

    void coinTaken_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("coin");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("landing");
        // The first draws fall on cells that are not free for the coin: the
        // taker's cell (it has not moved yet), a wall, the other player, a coin.
        QTest::newRow("blue takes coin 1")
            << "tob" << 100 << int(Qt::Key_D) << 250 << 1 << QList<int>{100, 45, 120} << 120;
        // 140 starts row 7 and the coin lies on 139, the end of row 6. The draws are refused on
        // 250, where blue stands, and on 140, red's own cell, before 121 is taken.
        QTest::newRow("red takes coin 5 across a row end")
            << "kor" << 140 << int(Qt::Key_Left) << 250 << 5 << QList<int>{250, 140, 121} << 121;
        QTest::newRow("blue takes coin 3 beside red")
            << "tob" << 100 << int(Qt::Key_D) << 102 << 3 << QList<int>{102, 341, 122} << 122;
    }

    void coinTaken()
    {
        QFETCH(QString, player);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, other);
        QFETCH(int, coin);
        QFETCH(QList<int>, draws);
        QFETCH(int, landing);
        // Rows must use sideways keys: D goes right and anything else is taken as left, so a
        // vertical key would need its own target here.
        const int target = key == Qt::Key_D ? from + 1 : from - 1;
        Coins coins = FarCoins;
        coins[coin - 1] = target;
        TestArena arena;
        StartFor(arena, player, from, other, coins);
        const ArenaProbe probe = arena.probe();
        const QStringList before = probe.Pictures();
        const int reseeds = arena.random->reseeds;
        for (int cell : draws)
            arena.random->Script({cell});

        Press(key);
        QCOMPARE(Score(probe, player), 1);
        QCOMPARE(Score(probe, Other(player)), 0);
        QCOMPARE(arena->lblKorScore->text(), QString::number(probe.KorScore()));
        QCOMPARE(arena->lblTobScore->text(), QString::number(probe.TobScore()));
        QCOMPARE(probe.CoinPos(coin), landing);
        for (int n = 1; n <= frmArena::Coins; ++n) {
            if (n != coin)
                QCOMPARE(probe.CoinPos(n), coins[n - 1]);
        }
        QCOMPARE(Pos(probe, player), target);
        QCOMPARE(Pos(probe, Other(player)), other);
        QCOMPARE(probe.Shows(target), player);
        QCOMPARE(probe.Shows(from), QStringLiteral("floor"));
        QCOMPARE(probe.Shows(landing), QStringLiteral("coin"));
        QCOMPARE(Changed(before, probe.Pictures()), Sorted({from, target, landing}));
        // One reseed covers all three draws of the coin, and the empty script shows that the two
        // unusable cells were really drawn and passed over.
        QCOMPARE(arena.random->reseeds, reseeds + 1);
        QVERIFY(arena.random->script.empty());
    }

    void coinPlacedBackUnderTheTaker_data()
    {
        QTest::addColumn<QString>("finder");
        QTest::addColumn<int>("key");
        QTest::newRow("found by the taker") << "tob" << int(Qt::Key_A);
        QTest::newRow("found by the other player") << "kor" << int(Qt::Key_Down);
    }

    // The coin may land on the very cell its taker enters: it lies unseen
    // there and is taken again by whoever steps onto that cell next.
    void coinPlacedBackUnderTheTaker()
    {
        QFETCH(QString, finder);
        QFETCH(int, key);
        TestArena arena;
        // Red on 81 stands right above coin 2 on 101, so Down brings it there; blue reaches 101
        // from 100 and can come back from 102.
        StartScene(arena, 100, 81, {341, 101, 345, 347, 349});
        const ArenaProbe probe = arena.probe();

        // The coin is placed before blue's move is made, so 101 counts as free at the draw. Blue's
        // picture then covers the coin.
        arena.random->Script({101});
        Press(Qt::Key_D);
        QCOMPARE(probe.TobScore(), 1);
        QCOMPARE(probe.CoinPos(2), 101);
        QCOMPARE(probe.Shows(101), QStringLiteral("tob"));
        QCOMPARE(probe.Shows(100), QStringLiteral("floor"));

        // Leaving paints plain floor on 101 while the coin's position still says 101: the coin is
        // found by its position, not by its picture.
        Press(Qt::Key_D);
        QCOMPARE(probe.TobPos(), 102);
        QCOMPARE(probe.Shows(101), QStringLiteral("floor"));
        QCOMPARE(probe.CoinPos(2), 101);

        const int score = Score(probe, finder);
        arena.random->Script({140});
        Press(key);
        QCOMPARE(Pos(probe, finder), 101);
        QCOMPARE(Score(probe, finder), score + 1);
        QCOMPARE(probe.CoinPos(2), 140);
        QCOMPARE(probe.Shows(140), QStringLiteral("coin"));
        QCOMPARE(probe.Shows(101), finder);
        QCOMPARE(arena->lblKorScore->text(), QString::number(probe.KorScore()));
        QCOMPARE(arena->lblTobScore->text(), QString::number(probe.TobScore()));
    }

    // The coin under red counts for blue although the step then collides.
    void coinTakenInAStepThatCollides()
    {
        TestArena arena;
        StartScene(arena, 121, 100, {341, 101, 345, 347, 349});
        const ArenaProbe probe = arena.probe();
        arena.random->Script({101});
        Press(Qt::Key_Right);
        QCOMPARE(probe.KorScore(), 1);
        QCOMPARE(probe.CoinPos(2), 101);
        const int reseeds = arena.random->reseeds;

        // Blue's step up goes 121 - 20 = 101. The draws are used in the order coin, red, blue:
        // coin 2 goes to 160, then the collision sends red to 170 and blue to 180. That makes
        // three reseeds.
        arena.random->Script({160, 170, 180});
        Press(Qt::Key_W);
        QCOMPARE(probe.TobScore(), 1);
        QCOMPARE(probe.KorScore(), 1);
        QCOMPARE(arena->lblTobScore->text(), QStringLiteral("1"));
        QCOMPARE(probe.CoinPos(2), 160);
        QCOMPARE(probe.KorPos(), 170);
        QCOMPARE(probe.TobPos(), 180);
        QCOMPARE(probe.Shows(160), QStringLiteral("coin"));
        QCOMPARE(probe.Shows(170), QStringLiteral("kor"));
        QCOMPARE(probe.Shows(180), QStringLiteral("tob"));
        QCOMPARE(probe.Shows(101), QStringLiteral("floor"));
        QCOMPARE(probe.Shows(121), QStringLiteral("floor"));
        QCOMPARE(arena.random->reseeds, reseeds + 3);
    }

    void collisions_data()
    {
        // A row with otherKey 0 has the other player on the target from the start, so otherFrom
        // equals otherAt. Random placement refuses the special tiles, so for those the other
        // player starts one cell away and walks on. `tile` is what the target shows once both are
        // gone.
        QTest::addColumn<QString>("mover");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("otherFrom");
        QTest::addColumn<int>("otherKey");
        QTest::addColumn<int>("otherAt");
        QTest::addColumn<QString>("tile");
        QTest::newRow("blue left onto red across a row end")
            << "tob" << 20 << int(Qt::Key_A) << 19 << 0 << 19 << "floor";
        QTest::newRow("red right onto blue across a row end")
            << "kor" << 39 << int(Qt::Key_Right) << 40 << 0 << 40 << "floor";
        QTest::newRow("blue onto red on a scatterer")
            << "tob" << 166 << int(Qt::Key_A) << 164 << int(Qt::Key_Right) << 165 << "scatter";
        QTest::newRow("red onto blue on a teleporter")
            << "kor" << 226 << int(Qt::Key_Left) << 224 << int(Qt::Key_D) << 225 << "worm";
    }

    // The player on the target goes first, then the mover; the target's tile
    // does nothing (it would reseed again).
    void collisions()
    {
        QFETCH(QString, mover);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, otherFrom);
        QFETCH(int, otherKey);
        QFETCH(int, otherAt);
        QFETCH(QString, tile);
        TestArena arena;
        StartFor(arena, mover, from, otherFrom);
        const ArenaProbe probe = arena.probe();
        if (otherKey) {
            // The scatterer uses these five for its coins. The teleporter, with level scores, uses
            // none, so what is left is cleared; otherwise it would be drawn ahead of 200 and 220.
            arena.random->Script({20, 21, 22, 23, 24});
            Press(otherKey);
            arena.random->script.clear();
        }
        QCOMPARE(Pos(probe, Other(mover)), otherAt);
        const QStringList before = probe.Pictures();
        const int reseeds = arena.random->reseeds;

        arena.random->Script({200, 220});
        Press(key);
        QCOMPARE(Pos(probe, Other(mover)), 200);
        QCOMPARE(Pos(probe, mover), 220);
        QCOMPARE(probe.Shows(200), Other(mover));
        QCOMPARE(probe.Shows(220), mover);
        QCOMPARE(probe.Shows(otherAt), tile);
        QCOMPARE(probe.Shows(from), QStringLiteral("floor"));
        QCOMPARE(Changed(before, probe.Pictures()), Sorted({from, otherAt, 200, 220}));
        // One for each re-placed player. Had the scatterer worked, its five coins would have
        // raised the count further.
        QCOMPARE(arena.random->reseeds, reseeds + 2);
    }

    void bombs_data()
    {
        // `slider` is the position before the start, the blasts are the walls each bomb removes,
        // and `power` is the bomb power left after both.
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("firstBlast");
        QTest::addColumn<int>("secondBlast");
        QTest::addColumn<int>("power");
        // open_tiles.txt has 10 walls and bombs on cells 105 and 106.
        QTest::newRow("more walls than the power") << Open << 1 << 5 << 5 << 5;
        QTest::newRow("as many walls as the power") << Open << 2 << 10 << 0 << 10;
        // Power 15 meets 10 walls: the blast takes all 10 and the power itself drops to 10. The
        // second bomb finds no wall and leaves it there.
        QTest::newRow("fewer walls than the power") << Open << 3 << 10 << 0 << 10;
        QTest::newRow("power 0") << Open << 0 << 0 << 0 << 0;
        // Without a wall the power is not cut: it stays 5 rather than becoming 0.
        QTest::newRow("no walls") << "open_no_walls.txt" << 1 << 0 << 0 << 5;
    }

    // Blue walks over both bombs: each blast turns walls into floor and is
    // used up, without one reseed.
    void bombs()
    {
        QFETCH(QString, level);
        QFETCH(int, slider);
        QFETCH(int, firstBlast);
        QFETCH(int, secondBlast);
        QFETCH(int, power);
        TestArena arena;
        // Set before the scene, because the start inside StartScene reads the slider.
        arena->sldBomb->setValue(slider);
        StartScene(arena, 104, 250, FarCoins, level);
        const ArenaProbe probe = arena.probe();
        QCOMPARE(probe.BombPower(), slider * 5);

        // Blue starts on 104, so each D lands on the next bomb. The draws are not scripted, so the
        // loop checks how many walls went, not which.
        for (const auto &[bomb, removed] : {std::pair{105, firstBlast}, std::pair{106, secondBlast}}) {
            const QString board = probe.Board();
            const QStringList before = probe.Pictures();
            const int reseeds = arena.random->reseeds;
            Press(Qt::Key_D);
            QCOMPARE(probe.TobPos(), bomb);
            QCOMPARE(probe.Shows(bomb), QStringLiteral("tob"));
            // A blast draws its cells without reseeding, unlike a placement.
            QCOMPARE(arena.random->reseeds, reseeds);

            const QString after = probe.Board();
            QCOMPARE(after[bomb], QLatin1Char('.'));
            QList<int> blown;
            for (int cell = 0; cell < frmArena::Cells; ++cell) {
                if (cell != bomb && after[cell] != board[cell]) {
                    QCOMPARE(board[cell], QLatin1Char('x'));
                    QCOMPARE(after[cell], QLatin1Char('.'));
                    QCOMPARE(probe.Shows(cell), QStringLiteral("floor"));
                    blown << cell;
                }
            }
            QCOMPARE(blown.size(), removed);
            QCOMPARE(Changed(before, probe.Pictures()), Sorted(blown + QList<int>{bomb - 1, bomb}));
        }
        QCOMPARE(probe.BombPower(), power);

        Press(Qt::Key_D);
        QCOMPARE(probe.Shows(105), QStringLiteral("floor"));
        QCOMPARE(probe.Shows(106), QStringLiteral("floor"));
        // A used bomb is floor: stepping back onto it is an ordinary step.
        const QString board = probe.Board();
        Press(Qt::Key_A);
        QCOMPARE(probe.TobPos(), 106);
        QCOMPARE(probe.Board(), board);
        for (int cell = 0; cell < frmArena::Cells; ++cell)
            QCOMPARE(probe.Shows(cell) == QLatin1String("wall"), board[cell] == QLatin1Char('x'));
    }

    // A draw that finds no wall, a removed wall among them, is drawn again.
    void blastDrawsUntilItFindsAWall()
    {
        TestArena arena;
        StartScene(arena, 104, 250);
        const ArenaProbe probe = arena.probe();
        const qsizetype drawn = arena.random->drawn.size();
        // The slider is at 1, so five walls must go. 17 is no wall, the first 300 hits and the
        // second finds it gone, 45 hits, 104 is floor, and 301 to 303 make up the five.
        arena.random->Script({17, 300, 300, 45, 104, 301, 302, 303});
        Press(Qt::Key_D);
        const std::vector<int> draws(arena.random->drawn.begin() + drawn, arena.random->drawn.end());
        QCOMPARE(draws, (std::vector<int>{17, 300, 300, 45, 104, 301, 302, 303}));
        const QString board = probe.Board();
        for (int cell : {45, 300, 301, 302, 303})
            QCOMPARE(board[cell], QLatin1Char('.'));
        QCOMPARE(board.count(QLatin1Char('x')), 5);
        QCOMPARE(board.mid(304, 5), QStringLiteral("xxxxx"));
    }

    void scatterer()
    {
        TestArena arena;
        StartScene(arena, 164, 250);
        const ArenaProbe probe = arena.probe();
        const int reseeds = arena.random->reseeds;
        // Coin 1 is refused the mover's cell, the other player's, the
        // scatterer and a wall before it lands.
        arena.random->Script({164, 250, 165, 45, 20, 21, 22, 23, 24});
        // Coin 1 passes over four draws and takes 20, and coins 2 to 5 take 21 to 24, which is the
        // 19 + n checked below.
        Press(Qt::Key_D);
        for (int n = 1; n <= frmArena::Coins; ++n) {
            QCOMPARE(probe.CoinPos(n), 19 + n);
            QCOMPARE(probe.Shows(19 + n), QStringLiteral("coin"));
            QCOMPARE(probe.Shows(FarCoins[n - 1]), QStringLiteral("floor"));
        }
        QCOMPARE(arena.random->reseeds, reseeds + 5);
        QCOMPARE(probe.TobPos(), 165);
        QCOMPARE(probe.Shows(165), QStringLiteral("tob"));
        QCOMPARE(probe.Shows(164), QStringLiteral("floor"));
        QCOMPARE(probe.TobScore(), 0);

        // Stepping off shows the tile again: unlike a bomb, a scatterer is not used up, and coming
        // back from 166 scatters the coins once more.
        Press(Qt::Key_D);
        QCOMPARE(probe.Shows(165), QStringLiteral("scatter"));
        arena.random->Script({30, 31, 32, 33, 34});
        Press(Qt::Key_A);
        QCOMPARE(probe.TobPos(), 165);
        QCOMPARE(arena.random->reseeds, reseeds + 10);
        for (int n = 1; n <= frmArena::Coins; ++n)
            QCOMPARE(probe.Shows(29 + n), QStringLiteral("coin"));
    }

    void teleporter_data()
    {
        QTest::addColumn<QString>("mover");
        QTest::addColumn<bool>("self");
        QTest::addColumn<int>("moverScore");
        QTest::addColumn<int>("otherScore");
        QTest::addColumn<bool>("sendsOther");
        // The other player is sent away when the mover is more than 5 points behind: 8 - 3 = 5
        // does nothing, 8 - 2 = 6 does. Being ahead by 6 has no effect.
        QTest::newRow("enemy, blue 5 behind") << "tob" << false << 3 << 8 << false;
        QTest::newRow("enemy, blue 6 behind") << "tob" << false << 2 << 8 << true;
        QTest::newRow("enemy, red 5 behind") << "kor" << false << 3 << 8 << false;
        QTest::newRow("enemy, red 6 behind") << "kor" << false << 2 << 8 << true;
        QTest::newRow("enemy, blue 6 ahead") << "tob" << false << 8 << 2 << false;
        // In self mode the mover itself is sent, whether it trails or is level.
        QTest::newRow("self, blue 6 behind") << "tob" << true << 2 << 8 << false;
        QTest::newRow("self, red level") << "kor" << true << 0 << 0 << false;
    }

    void teleporter()
    {
        QFETCH(QString, mover);
        QFETCH(bool, self);
        QFETCH(int, moverScore);
        QFETCH(int, otherScore);
        QFETCH(bool, sendsOther);
        TestArena arena;
        // One click switches the teleporter from enemy to self, here before the match starts.
        if (self)
            QTest::mouseClick(arena->cmdWSwitch, Qt::LeftButton);
        StartFor(arena, mover, 224, 250);
        ArenaProbe probe = arena.probe();
        // SetScores takes red's score first, so the order of the arguments turns with the mover.
        if (mover == QLatin1String("tob"))
            probe.SetScores(otherScore, moverScore);
        else
            probe.SetScores(moverScore, otherScore);
        const int reseeds = arena.random->reseeds;

        // The re-placed player is refused the teleporter and the cell of the
        // player who stays; its own cell would be free for it.
        if (self)
            arena.random->Script({250, 225, 260});
        else
            arena.random->Script({224, 225, 260});
        // In self mode 250 holds the other player and 225 is the teleporter, so the mover gets
        // 260. In enemy mode the mover still counts as standing on 224, so 224 and 225 are refused
        // and the other player gets 260. When nobody is sent, no piece is placed and the reseed
        // count stays.
        Press(mover == QLatin1String("tob") ? Qt::Key_D : Qt::Key_Right);
        QCOMPARE(arena.random->reseeds, reseeds + (self || sendsOther ? 1 : 0));
        QCOMPARE(Score(probe, mover), moverScore);
        QCOMPARE(Score(probe, Other(mover)), otherScore);
        QCOMPARE(probe.Shows(224), QStringLiteral("floor"));
        if (self) {
            QCOMPARE(Pos(probe, mover), 260);
            QCOMPARE(probe.Shows(260), mover);
            QCOMPARE(probe.Shows(225), QStringLiteral("worm"));
            QCOMPARE(Pos(probe, Other(mover)), 250);
            return;
        }
        QCOMPARE(Pos(probe, mover), 225);
        QCOMPARE(probe.Shows(225), mover);
        const int other = sendsOther ? 260 : 250;
        QCOMPARE(Pos(probe, Other(mover)), other);
        QCOMPARE(probe.Shows(other), Other(mover));
        if (sendsOther)
            QCOMPARE(probe.Shows(250), QStringLiteral("floor"));

        Press(mover == QLatin1String("tob") ? Qt::Key_D : Qt::Key_Right);
        QCOMPARE(Pos(probe, mover), 226);
        QCOMPARE(probe.Shows(225), QStringLiteral("worm"));
    }

    void repaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("coin");
        QTest::addColumn<QList<int>>("draws");
        QTest::newRow("a step") << 100 << int(Qt::Key_D) << 341 << QList<int>{};
        // Blocked by the wall on 45, so both cell lists must come out empty.
        QTest::newRow("a refused step") << 65 << int(Qt::Key_W) << 341 << QList<int>{};
        QTest::newRow("a coin taken") << 100 << int(Qt::Key_D) << 101 << QList<int>{120};
        // Five walls, as many as the power of 5 that the untouched slider gives, so the blast
        // needs no draw beyond the script.
        QTest::newRow("a bomb") << 104 << int(Qt::Key_D) << 341 << QList<int>{300, 45, 302, 303, 304};
        QTest::newRow("a scatterer") << 164 << int(Qt::Key_D) << 341 << QList<int>{20, 21, 22, 23, 24};
        QTest::newRow("a collision") << 249 << int(Qt::Key_D) << 341 << QList<int>{200, 220};
    }

    // Only the cells whose picture a key-down changes are painted again.
    void repaintsOnlyWhatChanged()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, coin);
        QFETCH(QList<int>, draws);
        TestArena arena;
        StartScene(arena, from, 250, {coin, 343, 345, 347, 349});
        const ArenaProbe probe = arena.probe();
        // The start can leave repaints waiting. They are flushed and then cleared from the record,
        // so what is recorded later comes from the key press.
        PaintRecorder recorder(arena.window);
        FlushPaints();
        const QStringList before = probe.Pictures();
        recorder.clear();
        for (int cell : draws)
            arena.random->Script({cell});

        Press(key);
        FlushPaints();
        // Compared as text so that a failure prints the cell numbers. A cell painted without a
        // change of picture fails just as a missing one does.
        QCOMPARE(CellList(recorder.painted()), CellList(Changed(before, probe.Pictures())));
    }
};

QTEST_MAIN(MovesTest)
#include "moves_test.moc"

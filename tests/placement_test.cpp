#include "arena_probe.h"
#include "forms/font.h"

#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <map>

namespace {

// The seven pieces in the order a match start places them.
const QStringList Pieces = {"tob", "kor", "coin1", "coin2", "coin3", "coin4", "coin5"};

// corner_floor.txt: cells 0 and 1 floor, then a wall, a scatterer, a bomb and
// a teleporter in cells 2 to 5, floor everywhere else.
const std::map<QString, int> Tiles = {{"wall", 2}, {"scatter", 3}, {"bomb", 4}, {"worm", 5}};

// Where the first scripted match puts each piece, in the order of Pieces.
const QList<int> FirstCells = {100, 101, 102, 103, 104, 105, 106};

// A floor cell that no piece holds after the first match.
constexpr int Free = 200;

int CoinNumber(const QString &piece)
{
    return piece.startsWith(QLatin1String("coin")) ? piece.mid(4).toInt() : 0;
}

// The holder whose picture shows the piece, as ArenaProbe::Shows names it.
QString Sprite(const QString &piece)
{
    return CoinNumber(piece) ? QStringLiteral("coin") : piece;
}

void Place(ArenaProbe probe, const QString &piece)
{
    if (piece == QLatin1String("tob"))
        probe.PlaceTob();
    else if (piece == QLatin1String("kor"))
        probe.PlaceKor();
    else
        probe.PlaceCoin(CoinNumber(piece));
}

int Candidate(const ArenaProbe &probe, const QString &piece)
{
    return piece == QLatin1String("tob")   ? probe.TobNext()
           : piece == QLatin1String("kor") ? probe.KorNext()
                                           : probe.CoinNext(CoinNumber(piece));
}

// The seven positions in the order of Pieces.
QList<int> Positions(const ArenaProbe &probe)
{
    QList<int> positions = {probe.TobPos(), probe.KorPos()};
    for (int n = 1; n <= frmArena::Coins; ++n)
        positions << probe.CoinPos(n);
    return positions;
}

QList<int> Candidates(const ArenaProbe &probe)
{
    QList<int> candidates;
    for (const QString &piece : Pieces)
        candidates << Candidate(probe, piece);
    return candidates;
}

// The board as a level load left it, with each piece drawn at its cell.
QStringList WithPieces(QStringList pictures, const QList<int> &cells)
{
    for (int k = 0; k < Pieces.size(); ++k)
        pictures[cells[k]] = Sprite(Pieces[k]);
    return pictures;
}

// The cells of a role: a piece's position after the first match, or a tile.
int CellOf(const QString &role)
{
    const auto tile = Tiles.find(role);
    return tile != Tiles.end() ? tile->second : FirstCells[Pieces.indexOf(role)];
}

} // namespace

class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { forms::InstallFontSubstitutes(); }

    void rejectsCellsNotFreeForThePiece_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("blocker");
        for (const QString &piece : Pieces) {
            for (const QString &blocker : Pieces + QStringList{"wall", "scatter", "bomb", "worm"}) {
                if (blocker != piece)
                    QTest::addRow("%s on %s", qPrintable(piece), qPrintable(blocker)) << piece << blocker;
            }
        }
    }

    void rejectsCellsNotFreeForThePiece()
    {
        QFETCH(QString, piece);
        QFETCH(QString, blocker);
        TestArena arena;
        arena.Load(QStringLiteral("corner_floor.txt"));
        arena.Start({100, 101, 102, 103, 104, 105, 106});
        ArenaProbe probe = arena.probe();
        QCOMPARE(Positions(probe), FirstCells);
        const QStringList before = probe.Pictures();
        const int old = Positions(probe)[Pieces.indexOf(piece)];
        const int reseeds = arena.random->reseeds;
        arena.random->drawn.clear();

        arena.random->Script({CellOf(blocker), Free});
        Place(probe, piece);

        QCOMPARE(arena.random->drawn, (std::vector<int>{CellOf(blocker), Free}));
        QCOMPARE(arena.random->reseeds, reseeds + 1);
        QList<int> positions = FirstCells;
        positions[Pieces.indexOf(piece)] = Free;
        QCOMPARE(Positions(probe), positions);
        QCOMPARE(Candidate(probe, piece), Free);
        QStringList pictures = before;
        pictures[Free] = Sprite(piece);
        pictures[old] = QStringLiteral("floor");
        QCOMPARE(probe.Pictures(), pictures);
    }

    void acceptsItsOwnCellAndStaysDrawn_data()
    {
        QTest::addColumn<QString>("piece");
        for (const QString &piece : Pieces)
            QTest::newRow(qPrintable(piece)) << piece;
    }

    void acceptsItsOwnCellAndStaysDrawn()
    {
        QFETCH(QString, piece);
        TestArena arena;
        arena.Load(QStringLiteral("corner_floor.txt"));
        arena.Start({100, 101, 102, 103, 104, 105, 106});
        ArenaProbe probe = arena.probe();
        const QStringList before = probe.Pictures();
        const int own = CellOf(piece);
        const int reseeds = arena.random->reseeds;
        arena.random->drawn.clear();

        arena.random->Script({own});
        Place(probe, piece);

        QCOMPARE(arena.random->drawn, std::vector<int>{own});
        QCOMPARE(arena.random->reseeds, reseeds + 1);
        QCOMPARE(Positions(probe), FirstCells);
        QCOMPARE(Candidate(probe, piece), own);
        QCOMPARE(probe.Shows(own), Sprite(piece));
        QCOMPARE(probe.Pictures(), before);
    }

    // The old cell is repainted from its tile only while it shows the piece's
    // own sprite; a player or a tile drawn over it stays.
    void erasesTheOldImageOnlyWhereItShows_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("oldShows");
        for (const QString piece : {"tob", "kor", "coin3"}) {
            for (const QString cover : {"tob", "kor", "coin", "wall"}) {
                QTest::addRow("%s under %s", qPrintable(piece), qPrintable(cover))
                    << piece << cover << (cover == Sprite(piece) ? QStringLiteral("floor") : cover);
            }
        }
    }

    void erasesTheOldImageOnlyWhereItShows()
    {
        QFETCH(QString, piece);
        QFETCH(QString, cover);
        QFETCH(QString, oldShows);
        TestArena arena;
        arena.Load(QStringLiteral("corner_floor.txt"));
        arena.Start({100, 101, 102, 103, 104, 105, 106});
        ArenaProbe probe = arena.probe();
        const int old = CellOf(piece);
        probe.PaintCell(old);
        if (cover == QLatin1String("tob"))
            probe.MakeItTob();
        else if (cover == QLatin1String("kor"))
            probe.MakeItKor();
        else if (cover == QLatin1String("coin"))
            probe.MakeItCoin();
        else
            arena->MakeItWall();

        arena.random->Script({Free});
        Place(probe, piece);

        QCOMPARE(probe.Shows(Free), Sprite(piece));
        QCOMPARE(probe.Shows(old), oldShows);
    }

    // All positions are 0 at the first start: only coin 5 may take a floor
    // cell 0, and the pieces that leave cell 0 erase nothing there.
    void firstStartOfARun()
    {
        TestArena arena;
        arena.Load(QStringLiteral("corner_floor.txt"));
        ArenaProbe probe = arena.probe();
        const QStringList level = probe.Pictures();
        QCOMPARE(level[0], QStringLiteral("floor"));
        QCOMPARE(Positions(probe), QList<int>(7, 0));
        QCOMPARE(Candidates(probe), QList<int>(7, 0));

        arena.Start({0, 100, 0, 101, 0, 102, 0, 103, 0, 104, 0, 105, 0});

        QCOMPARE(arena.random->drawn, (std::vector<int>{0, 100, 0, 101, 0, 102, 0, 103, 0, 104, 0, 105, 0}));
        QCOMPARE(arena.random->unscripted, 0);
        QCOMPARE(arena.random->reseeds, 7);
        const QList<int> cells = {100, 101, 102, 103, 104, 105, 0};
        QCOMPARE(Positions(probe), cells);
        QCOMPARE(Candidates(probe), cells);
        QCOMPARE(probe.Pictures(), WithPieces(level, cells));
    }

    // A whole second match on the same board: every draw, every position and
    // every cell's picture. Tobin avoids the old cells of the pieces placed
    // after him, Korvel may take Tobin's old cell, a coin may take the old
    // cell of a coin placed before it, and each old image goes.
    void secondMatchOnTheSameBoard()
    {
        TestArena arena;
        arena.Load(QStringLiteral("corner_floor.txt"));
        ArenaProbe probe = arena.probe();
        const QStringList level = probe.Pictures();
        arena.Start({100, 101, 102, 103, 104, 105, 106});
        QTest::mouseClick(arena->cmdEnd, Qt::LeftButton);
        QCOMPARE(probe.Pictures(), WithPieces(level, FirstCells));
        arena.random->drawn.clear();

        arena.Start({101, 102, 120, // Tobin: Korvel's and coin 1's cells are taken
                     120, 100,      // Korvel: Tobin's new cell, then his old one
                     100, 103, 102, // coin 1: Korvel, coin 2 not yet moved, its own cell
                     102, 101,      // coin 2: coin 1, then Korvel's old cell
                     103,           // coin 3: coin 2's old cell
                     106, 104,      // coin 4: coin 5 not yet moved, then coin 3's old cell
                     105});         // coin 5: coin 4's old cell

        QCOMPARE(arena.random->drawn,
                 (std::vector<int>{101, 102, 120, 120, 100, 100, 103, 102, 102, 101, 103, 106, 104, 105}));
        QCOMPARE(arena.random->reseeds, 14);
        const QList<int> cells = {120, 100, 102, 101, 103, 104, 105};
        QCOMPARE(Positions(probe), cells);
        QCOMPARE(probe.Pictures(), WithPieces(level, cells));
        QCOMPARE(probe.Shows(106), QStringLiteral("floor"));
    }

    // Unload and load keep the positions: the old cells are still taken
    // although the board shows only tiles there.
    void positionsSurviveAReload()
    {
        TestArena arena;
        arena.Load(QStringLiteral("corner_floor.txt"));
        ArenaProbe probe = arena.probe();
        const QStringList level = probe.Pictures();
        arena.Start({100, 101, 102, 103, 104, 105, 106});
        QTest::mouseClick(arena->cmdEnd, Qt::LeftButton);
        QTest::mouseClick(arena->cmdUnload, Qt::LeftButton);
        arena.Load(QStringLiteral("corner_floor.txt"));
        QCOMPARE(Positions(probe), FirstCells);
        QCOMPARE(probe.Pictures(), level);
        arena.random->drawn.clear();

        arena.Start({101, 106, 100, 100, 101, 102, 103, 104, 105, 106});

        QCOMPARE(arena.random->drawn, (std::vector<int>{101, 106, 100, 100, 101, 102, 103, 104, 105, 106}));
        QCOMPARE(Positions(probe), FirstCells);
        QCOMPARE(probe.Pictures(), WithPieces(level, FirstCells));
    }

    // Seven floor cells hold the seven pieces, one each; every kind of
    // blocker comes up along the way.
    void sevenFloorCells()
    {
        TestArena arena;
        arena.Load(QStringLiteral("seven_floor.txt"));
        ArenaProbe probe = arena.probe();
        const QStringList level = probe.Pictures();
        QCOMPARE(level.count(QStringLiteral("floor")), 7);

        arena.Start({0, 41, 25,    // Tobin: wall, scatterer
                     25, 42, 21,   // Korvel: Tobin, bomb
                     43, 21, 22,   // coin 1: teleporter, Korvel
                     22, 23,       // coin 2: coin 1
                     23, 25, 24,   // coin 3: coin 2, Tobin
                     26,           // coin 4
                     24, 21, 27}); // coin 5: coin 3, Korvel

        QCOMPARE(arena.random->drawn,
                 (std::vector<int>{0, 41, 25, 25, 42, 21, 43, 21, 22, 22, 23, 23, 25, 24, 26, 24, 21, 27}));
        QCOMPARE(arena.random->reseeds, 7);
        const QList<int> cells = {25, 21, 22, 23, 24, 26, 27};
        QCOMPARE(Positions(probe), cells);
        QCOMPARE(probe.Pictures(), WithPieces(level, cells));
        QVERIFY(!probe.Pictures().contains(QStringLiteral("floor")));
    }

    // Whatever the draws, cell 0 is left for coin 5 at the first start, and
    // every later start still fills the seven cells.
    void sevenFloorCellsWithCellZero()
    {
        TestArena arena;
        arena.Load(QStringLiteral("seven_corner.txt"));
        ArenaProbe probe = arena.probe();
        const QStringList level = probe.Pictures();
        for (int match = 0; match < 3; ++match) {
            QTest::mouseClick(arena->cmdStart, Qt::LeftButton);
            const QList<int> cells = Positions(probe);
            if (match == 0)
                QCOMPARE(probe.CoinPos(5), 0);
            QList<int> sorted = cells;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
            QCOMPARE(probe.Pictures(), WithPieces(level, cells));
            QCOMPARE(arena.random->reseeds, 7 * (match + 1));
            QTest::mouseClick(arena->cmdEnd, Qt::LeftButton);
        }
        QVERIFY(arena.random->unscripted > 0);
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"

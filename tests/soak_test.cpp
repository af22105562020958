/*
 * Plays long random matches on the shipped levels and on four generated ones, checking the game
 * state after each key. initTestCase writes the generated levels to a temporary folder, soak_data
 * turns both folders into test rows, and soak drives the form through its buttons and keys. Before
 * a key, soak predicts from a snapshot what the key may change; afterwards Broken checks that
 * board, pieces and pictures agree, and the scores are compared with the prediction. Fixed seeds
 * make the test's own choices repeatable.
 */
#include "arena_probe.h"
#include "forms/font.h"
#include "shipped_levels.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

namespace {

constexpr int Matches = 12;
// Together with Matches this makes 12 * 220 = 2640 keys per level.
constexpr int KeysPerMatch = 220;

// soak picks an index with rng() % 8, so that number must follow the length of this array.
const Qt::Key GameKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                            Qt::Key_W,  Qt::Key_S,    Qt::Key_A,    Qt::Key_D};

// The step a key asks for: who, and how far; Q asks for none.
struct Step
{
    bool tob;
    int delta;
};

Step StepFor(Qt::Key key, bool switched)
{
    // Unswitched, the letters move Tobin and the arrows Korvel; switched, it is the other way
    // round. W with switched false compares false == false, so tob is true.
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    // A key outside the eight also ends at +1, so the caller must rule out Q itself. Rows are
    // ignored: left from cell 40 aims at 39, the end of the row above.
    const int delta = (key == Qt::Key_Up || key == Qt::Key_W)     ? -20
                      : (key == Qt::Key_Down || key == Qt::Key_S) ? 20
                      : (key == Qt::Key_Left || key == Qt::Key_A) ? -1
                                                                  : 1;
    return {arrow == switched, delta};
}

QChar TileLetter(const QString &picture)
{
    static const QHash<QString, QChar> letters = {
        {"wall", 'x'}, {"floor", '.'}, {"scatter", 's'}, {"bomb", 'b'}, {"worm", 't'}};
    // A player's picture yields '?', which no board reaching the comparison in Broken contains, so
    // a stray player fails there.
    return letters.value(picture, QLatin1Char('?'));
}

// Everything a key-down must leave true; "" when it holds, else what broke.
QString Broken(const ArenaProbe &probe, const QString &board, const QStringList &pictures)
{
    // Comes first because the later checks rely on one tile letter per cell.
    if (board.contains(QLatin1Char('?')) || board.contains(QLatin1Char('!')))
        return QStringLiteral("a cell without exactly one tile flag");
    const int tob = probe.TobPos();
    const int kor = probe.KorPos();
    if (tob == kor)
        return QStringLiteral("both players on cell %1").arg(tob);
    if (pictures[tob] != QLatin1String("tob") || pictures[kor] != QLatin1String("kor"))
        return QStringLiteral("a player not drawn on its cell");
    // Both players are known to be drawn on their own cells by now, so another count means a
    // leftover picture elsewhere.
    if (pictures.count(QStringLiteral("tob")) != 1 || pictures.count(QStringLiteral("kor")) != 1)
        return QStringLiteral("a player drawn twice");
    if (board[tob] == QLatin1Char('x') || board[tob] == QLatin1Char('b') || board[kor] == QLatin1Char('x')
        || board[kor] == QLatin1Char('b'))
        return QStringLiteral("a player on a wall or a bomb");
    QList<int> coins;
    for (int n = 1; n <= frmArena::Coins; ++n) {
        const int cell = probe.CoinPos(n);
        if (board[cell] != QLatin1Char('.'))
            return QStringLiteral("coin %1 on tile %2 at %3").arg(n).arg(board[cell]).arg(cell);
        if (coins.contains(cell))
            return QStringLiteral("two coins on cell %1").arg(cell);
        coins << cell;
    }
    // The players' cells are exempt from the tile comparison because their sprites cover the tile.
    for (int cell = 0; cell < frmArena::Cells; ++cell) {
        const QString &picture = pictures[cell];
        if (picture == QLatin1String("coin")) {
            if (!coins.contains(cell))
                return QStringLiteral("cell %1 shows a coin that is not there").arg(cell);
        } else if (cell != tob && cell != kor && TileLetter(picture) != board[cell]) {
            return QStringLiteral("cell %1 shows %2 over tile %3").arg(cell).arg(picture).arg(board[cell]);
        }
    }
    return {};
}

// A level of random tiles with at least seven floor cells.
QByteArray RandomLevel(std::mt19937 &rng, int floorPercent)
{
    const char others[] = {'x', 'x', 'x', 'x', 's', 'b', 't', 'X', 'B'};
    QByteArray level;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            // The first seven cells are floor whatever the draw, so even the 3 percent level has a
            // cell for each of the seven pieces.
            const bool floor = int(rng() % 100) < floorPercent || (row == 0 && column < 7);
            level += floor ? '.' : others[rng() % sizeof others];
        }
        level += '\n';
    }
    return level;
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        forms::InstallFontSubstitutes();
        QVERIFY(levels_.isValid());
        // One engine feeds all four levels in turn, so reordering them or changing a percentage
        // alters the levels that follow.
        std::mt19937 rng(7);
        for (const auto &[name, floorPercent] :
             {std::pair{"open", 85}, std::pair{"mixed", 55}, std::pair{"crowded", 25}, std::pair{"walled", 3}}) {
            QFile file(levels_.filePath(QStringLiteral("%1.txt").arg(QLatin1String(name))));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(RandomLevel(rng, floorPercent));
        }
    }

    void soak_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("level");
        const QStringList names = ShippedLevels();
        // Also stops a missing or empty folder from passing unnoticed; the number must change when
        // a level is added.
        QCOMPARE(names.size(), 5);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << ShippedFolder << name;
        for (const QString &name : QDir(levels_.path()).entryList({QStringLiteral("*.txt")}, QDir::Files))
            QTest::newRow(qPrintable(QLatin1String("random ") + name)) << levels_.path() << name;
    }

    // Random matches with random settings and random keys; after every
    // key-down the board, the pieces and the scores must make sense.
    void soak()
    {
        QFETCH(QString, folder);
        QFETCH(QString, level);
        TestArena arena(folder);
        const ArenaProbe probe = arena.probe();
        arena.Load(level);
        QVERIFY(!probe.Board().contains(QLatin1Char('?')));
        // The seed depends on the name alone, so a row run by itself makes the same choices. "ab"
        // gives 97 * 31 + 98 = 3105; overflow just wraps.
        unsigned seed = 0;
        for (QChar c : level)
            seed = seed * 31 + c.unicode();
        std::mt19937 rng(seed);

        for (int match = 0; match < Matches; ++match) {
            arena->sldBomb->setValue(int(rng() % 11));
            if (rng() % 2)
                arena->cmdWSwitch->click();
            if (rng() % 2)
                arena->cmdSwitchCtrl->click();
            // The first match starts on the level loaded above; later ones reload it about one
            // time in four, always between matches.
            if (match > 0 && rng() % 4 == 0) {
                arena->cmdUnload->click();
                arena->cmdLoad->click();
            }
            arena->cmdStart->click();
            QVERIFY(probe.InPlay());
            QString board = probe.Board();
            QStringList pictures = probe.Pictures();
            QCOMPARE(Broken(probe, board, pictures), QString());

            for (int k = 0; k < KeysPerMatch; ++k) {
                const bool game = rng() % 16 != 0;
                const Qt::Key key = game ? GameKeys[rng() % 8] : Qt::Key_Q;
                const Step step = StepFor(key, probe.CtrlSwitched());
                const int from = step.tob ? probe.TobPos() : probe.KorPos();
                const int target = from + step.delta;
                // Read before the key, since the score must be judged by where the coins lay when
                // the step was made.
                QList<int> coins;
                for (int n = 1; n <= frmArena::Coins; ++n)
                    coins << probe.CoinPos(n);
                // Once the match is over, made stays false and further keys must leave the
                // pictures and scores alone.
                const bool made = game && probe.InPlay() && target >= 0 && target < frmArena::Cells
                                  && board[target] != QLatin1Char('x');
                const int taken = made && coins.contains(target) ? 1 : 0;
                const int tobScore = probe.TobScore();
                const int korScore = probe.KorScore();

                QTest::keyClick(QApplication::focusWidget(), key);

                const QString boardAfter = probe.Board();
                const QStringList picturesAfter = probe.Pictures();
                QCOMPARE(Broken(probe, boardAfter, picturesAfter), QString());
                QCOMPARE(probe.TobScore(), tobScore + (step.tob ? taken : 0));
                QCOMPARE(probe.KorScore(), korScore + (step.tob ? 0 : taken));
                if (!made)
                    QCOMPARE(picturesAfter, pictures);
                // The next key is predicted from the state this one left.
                board = boardAfter;
                pictures = picturesAfter;
                if (k % 64 == 0)
                    QCoreApplication::processEvents(); // paint now and then
            }
            arena->cmdEnd->click();
        }
    }

private:
    // A member, so the folder outlives all rows and is removed with the test object.
    QTemporaryDir levels_;
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"

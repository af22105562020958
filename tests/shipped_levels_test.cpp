#include "arena_probe.h"
#include "shipped_levels.h"

#include <QtTest>

namespace {

// Overwrites with walls every cell that can be walked to from `cell`.
void WallUpFrom(QString &board, int cell)
{
    if (cell < 0 || cell >= frmArena::Cells || board[cell] == u'x')
        return;
    // In the mode "Self" nobody gets across a teleporter.
    if (std::exchange(board[cell], u'x') == u't')
        return;
    for (int step : {-1, 1, -frmArena::Columns, frmArena::Columns})
        WallUpFrom(board, cell + step);
}

} // namespace

class ShippedLevelsTest : public QObject
{
    Q_OBJECT

private slots:
    void noSealedPockets_data()
    {
        QTest::addColumn<QString>("level");
        const QStringList names = ShippedLevels();
        QVERIFY(!names.isEmpty());
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    // Pieces land on any free cell, so each must be within walking reach.
    void noSealedPockets()
    {
        QFETCH(QString, level);
        TestArena arena(ShippedFolder);
        MessageBoxWatcher messages;
        arena.Load(level);
        QVERIFY(messages.shown.empty());
        QString board = arena.probe().Board();

        WallUpFrom(board, board.indexOf(u'.'));

        const qsizetype cutOff = board.size() - board.count(u'x');
        QCOMPARE(cutOff, 0);
    }
};

QTEST_MAIN(ShippedLevelsTest)
#include "shipped_levels_test.moc"

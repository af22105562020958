/*
 * Loads level files by name through an arena window and checks what the window then holds: the
 * board string, the picture in each cell, the message boxes and whether the level file is open.
 * ReferenceBoard() reads the expected board directly from the fixture, so the window's result is
 * compared with a separate reading. Rows from a slot ending in _data feed the slot of the same
 * name. A failed load must leave the window as if no level had been loaded, and ready for the next
 * one.
 */
#include "arena_probe.h"
#include "forms/font.h"
#include "forms/text_box.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>
#include <unistd.h>

namespace {

// The board of reference.txt, as the level file writes it.
QString ReferenceBoard()
{
    QFile file(QStringLiteral(GRIDFRAY_FIXTURES_DIR "/levels/reference.txt"));
    // An empty string means that the file did not open; the size check in reads_data() then stops
    // before any row is built on it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).remove(QLatin1Char('\n'));
}

bool InNoLevelState(TestArena &arena)
{
    return arena->cmdLoad->isEnabled() && arena->txtLevel->isEnabled() && !arena->cmdStart->isEnabled()
           && !arena->cmdUnload->isEnabled() && arena->picTitle->isVisible();
}

// The board expected while no level is loaded: 400 question marks, one per cell.
const QString NoFlags = QString(frmArena::Cells, QLatin1Char('?'));

} // namespace

class LevelFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { forms::InstallFontSubstitutes(); }

    void reads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("board");
        const QString reference = ReferenceBoard();
        QCOMPARE(reference.size(), frmArena::Cells);
        // Each of these files must give exactly the board of reference.txt, so every row shares
        // one expected string.
        for (const char *name : {"reference.txt", "crlf.txt", "crlf_end.txt", "cr.txt", "blank_lines.txt", "upper.txt",
                                 "no_breaks.txt", "trailing.txt", "sub/nested.txt"})
            QTest::newRow(name) << name << reference;
        // The byte-order mark's three bytes are three floor cells.
        QTest::newRow("bom.txt") << "bom.txt" << (QStringLiteral("...") + reference).left(frmArena::Cells);
        // The 21st character of the first line lands in cell 20.
        QTest::newRow("long_first_line.txt")
            << "long_first_line.txt"
            << (reference.left(20) + QLatin1Char('s') + reference.mid(20)).left(frmArena::Cells);
        // Floor everywhere except cells 7 to 10, which hold a wall, a scatter, a bomb and a worm.
        QString odd(frmArena::Cells, QLatin1Char('.'));
        odd[7] = QLatin1Char('x');
        odd[8] = QLatin1Char('s');
        odd[9] = QLatin1Char('b');
        odd[10] = QLatin1Char('t');
        QTest::newRow("NUL, tab, digits, bytes 128 to 255") << "bytes.txt" << odd;
    }

    void reads()
    {
        QFETCH(QString, name);
        QFETCH(QString, board);
        TestArena arena;
        MessageBoxWatcher messages;
        arena.Load(name);
        QCOMPARE(messages.shown.size(), size_t(0));
        ArenaProbe probe = arena.probe();
        QCOMPARE(probe.Board(), board);
        // Every cell shows the picture of its tile, and the board is uncovered.
        static const QMap<QChar, QString> pictures = {
            {'x', "wall"}, {'.', "floor"}, {'s', "scatter"}, {'b', "bomb"}, {'t', "worm"}};
        for (int cell = 0; cell < frmArena::Cells; ++cell)
            QCOMPARE(probe.Shows(cell), pictures.value(board[cell]));
        QVERIFY(!arena->picTitle->isVisible());
        // A good load keeps the level file open, while a failed load or an unload must leave it
        // closed.
        QVERIFY(probe.LevelFileOpen());
    }

    // An empty name is not treated as an error: no message appears and no file is opened.
    void emptyNameDoesNothing()
    {
        TestArena arena;
        MessageBoxWatcher messages;
        arena.Load(QString());
        QVERIFY(InNoLevelState(arena));
        QCOMPARE(messages.shown.size(), size_t(0));
        QVERIFY(!arena.probe().LevelFileOpen());
        QCOMPARE(arena.probe().Board(), NoFlags);
    }

    void failedLoads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("says");
        // clang-format off
        QTest::newRow("missing") << "no such level.txt" << "cannot be opened";
        QTest::newRow("a folder") << "sub" << "cannot be opened";
        QTest::newRow("a name through a file") << "reference.txt/x.txt" << "cannot be opened";
        QTest::newRow("short") << "short.txt" << "holds only 385 of the 400 cells";
        // The path leaves the folder, comes back and passes through sub, yet ends at the same
        // short.txt as the row above.
        QTest::newRow("a name with folder parts") << "../levels/../levels/sub/../short.txt" << "holds only 385";
        QTest::newRow("markup in the name") << "<h1>big<br>x" << "/<h1>big<br>x\" cannot be opened";
        // The name must reach the message unchanged, although %1 and %2 are also the markers that
        // QString::arg() replaces.
        QTest::newRow("placeholders in the name") << "%1-%2.txt" << "/%1-%2.txt\" holds only 3 of";
        // clang-format on
    }

    void failedLoads()
    {
        QFETCH(QString, name);
        QFETCH(QString, says);
        TestArena arena;
        MessageBoxWatcher messages;
        arena.Load(name);
        // QCOMPARE returns from the slot on a mismatch, so shown[0] is read only when there is a
        // message.
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].caption, QStringLiteral("Gridfray"));
        QCOMPARE(messages.shown[0].icon, QMessageBox::Critical);
        // Plain text keeps Qt from rendering tags in a file name, as in the markup row.
        QCOMPARE(messages.shown[0].format, Qt::PlainText);
        QVERIFY2(messages.shown[0].text.contains(says), qPrintable(messages.shown[0].text));
        QVERIFY(InNoLevelState(arena));
        QVERIFY(!arena.probe().LevelFileOpen());
        QCOMPARE(arena.probe().Board(), NoFlags);
        // The window recovers: the next load reads a good level.
        arena.Load(QStringLiteral("reference.txt"));
        QCOMPARE(arena.probe().Board(), ReferenceBoard());
    }

    void unreadableFile()
    {
        if (geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("locked.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file has all 400 cells, so its length cannot be what makes the load fail.
        file.write(QByteArray(400, '.'));
        file.close();
        // Only the owner's write permission remains, so opening for reading fails for an ordinary
        // user.
        file.setPermissions(QFileDevice::WriteOwner);
        TestArena arena(folder.path());
        MessageBoxWatcher messages;
        arena.Load(QStringLiteral("locked.txt"));
        QCOMPARE(messages.shown.size(), size_t(1));
        QVERIFY(InNoLevelState(arena));
    }

    void unloadClearsAndLoadRepaints()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        QTest::mouseClick(arena->cmdStart, Qt::LeftButton);
        ArenaProbe probe = arena.probe();
        // The position is kept because the same cell is checked again after the unload and after
        // the reload.
        const int tob = probe.TobPos();
        QCOMPARE(probe.Shows(tob), QStringLiteral("tob"));
        QTest::mouseClick(arena->cmdEnd, Qt::LeftButton);
        QTest::mouseClick(arena->cmdUnload, Qt::LeftButton);
        QCOMPARE(probe.Board(), NoFlags);
        QVERIFY(!probe.LevelFileOpen());
        QVERIFY(arena->picTitle->isVisible());
        // The cells keep their pictures under the title until the next load.
        QCOMPARE(probe.Shows(tob), QStringLiteral("tob"));
        arena.Load(QStringLiteral("reference.txt"));
        // The reload must paint the tile over the old sprite; this cell is floor in reference.txt.
        QCOMPARE(probe.Shows(tob), QStringLiteral("floor"));
        QVERIFY(!probe.ShowsSprite(tob, arena->grfTob));
    }
};

QTEST_MAIN(LevelFileTest)
#include "level_file_test.moc"

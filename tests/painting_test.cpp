/*
 * Checks what the board's cells show on two levels: the picture object a cell holds, asked through
 * ArenaProbe, and the pixels its widget draws, taken with Rendered(). PaintCell() picks the cell
 * that the following MakeItTob(), MakeItKor() or DrawTile() changes, so it has to be called first.
 * Tests that need tiles load a level beforehand.
 */
#include "arena_probe.h"
#include "forms/font.h"
#include "forms/picture.h"
#include "forms/text_box.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Draws the widget off screen at its own size. The format has no alpha, so pixels compare directly
// with opaque colours.
QImage Rendered(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    widget->render(&image);
    return image;
}

} // namespace

class PaintingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { forms::InstallFontSubstitutes(); }

    void cellsStartBlackAndUnpainted()
    {
        TestArena arena;
        ArenaProbe probe = arena.probe();
        for (int cell : {0, 1, 219, 399}) {
            QCOMPARE(probe.Shows(cell), QString());
            const QImage pixels = Rendered(arena->picArena[cell]);
            QCOMPARE(pixels.size(), QSize(25, 25));
            // Both ends of a diagonal and the middle; 24 is the last index of a 25 pixel box.
            for (QPoint p : {QPoint(0, 0), QPoint(12, 12), QPoint(24, 24)})
                QCOMPARE(pixels.pixelColor(p), QColor(Qt::black));
            for (const forms::PictureBox *holder : {arena->grfTob, arena->grfKor, arena->grfCoin, arena->grfFloor})
                QVERIFY(!probe.ShowsSprite(cell, holder));
        }
        // Without tile flags a repaint changes nothing.
        probe.PaintCell(5);
        probe.DrawTile();
        QCOMPARE(probe.Shows(5), QString());
    }

    void aCellShowsTheHoldersOwnPicture()
    {
        TestArena arena;
        ArenaProbe probe = arena.probe();
        probe.PaintCell(7);
        probe.MakeItTob();
        QVERIFY(probe.ShowsSprite(7, arena->grfTob));
        QVERIFY(!probe.ShowsSprite(7, arena->grfKor));
        probe.MakeItKor();
        QVERIFY(!probe.ShowsSprite(7, arena->grfTob));
        QVERIFY(probe.ShowsSprite(7, arena->grfKor));
        // The same pixels in another picture object are another picture.
        QVERIFY(arena->Picture1->picture() != arena->grfKor->picture());
        // Cell 7 holds grfKor's object. Picture1 has the same pixels, as the next line confirms,
        // so just the object's identity tells them apart.
        QVERIFY(arena->picArena[7]->picture() != arena->Picture1->picture());
        QCOMPARE(arena->Picture1->picture()->pixmap().toImage(), arena->grfKor->picture()->pixmap().toImage());
        // Two cells from one holder share its picture.
        probe.PaintCell(8);
        probe.MakeItKor();
        QVERIFY(probe.ShowsSprite(7, arena->grfKor) && probe.ShowsSprite(8, arena->grfKor));
        QCOMPARE(arena->picArena[7]->picture(), arena->picArena[8]->picture());
    }

    void drawTileReplacesAPieceByItsTile()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        ArenaProbe probe = arena.probe();
        for (int cell : {0, 21, 22}) { // a wall, floor and a scatterer
            // Read before the piece covers the tile, to be compared once DrawTile() has put it
            // back.
            const QString tile = probe.Shows(cell);
            probe.PaintCell(cell);
            probe.MakeItTob();
            QCOMPARE(probe.Shows(cell), QStringLiteral("tob"));
            probe.DrawTile();
            QCOMPARE(probe.Shows(cell), tile);
        }
        // The loop compares a cell with its own earlier state; this pins the name itself for one
        // tile.
        QCOMPARE(probe.Shows(22), QStringLiteral("scatter"));
    }

    void aCellDrawsItsPictureUnscaledAtItsCorner()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        // QImage equality also compares the format, so the sprite is converted to the one
        // Rendered() uses.
        const QImage wall = arena->grfWall->picture()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage cell = Rendered(arena->picArena[0]);
        QCOMPARE(cell.copy(0, 0, 24, 24), wall);
        // The box's 25th column and row stay black; neighbours cover them on the board.
        for (int i = 0; i < 25; ++i) {
            QCOMPARE(cell.pixelColor(24, i), QColor(Qt::black));
            QCOMPARE(cell.pixelColor(i, 24), QColor(Qt::black));
        }
    }
};

QTEST_MAIN(PaintingTest)
#include "painting_test.moc"

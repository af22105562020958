// The committed pictures: their file format, the pixels the game's look depends
// on, and that the drawing tool still produces them byte for byte.

#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The macro must be a string literal, since it is joined to the next one at compile time. The
// closing slash lets file names be appended directly.
const QString assets = QStringLiteral(GRIDFRAY_SOURCE_DIR "/assets/");

// The sprite names behind the data rows for file format, resources and redrawing, and behind the
// tool's expected output. A name added here is checked in all four places.
const QStringList holders = {"grfKor",     "grfTob",  "grfCoin", "grfFloor", "grfWall",
                             "grfScatter", "grfBomb", "grfWorm", "grfClock"};

// A file that cannot be opened gives an empty array. Two missing files would therefore compare
// equal, which is why callers comparing two files check for emptiness first.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage picture(const QString &name)
{
    return QImage(assets + name);
}

QImage sprite(const QString &holder)
{
    return picture("sprites/" + holder + ".bmp");
}

// Reads size bytes at position at as a little-endian number, starting with the highest byte. F6 06
// 00 00 gives 0x06F6 = 1782. The cast to quint8 matters: where char is signed, F6 would be
// negative and set all the higher bits. The caller must make sure the bytes exist.
quint32 word(const QByteArray &b, int at, int size)
{
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | quint8(b[at + i]);
    return v;
}

bool isGrey(QRgb c)
{
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

// Mean of one channel over the pixels of a rectangle.
double mean(const QImage &img, const QRect &r, int (*channel)(QRgb) = qRed)
{
    // QRect's bottom() and right() are the last row and column inside it, hence <= in the loops.
    // The rectangle must not be empty, because its area is the divisor. For grey pixels the
    // default red channel stands for all three.
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            sum += channel(img.pixel(x, y));
    return sum / (r.width() * r.height());
}

// Stops at the first pixel that fails, and is true for an empty rectangle. The tests also use it
// negated: !all(...) means that at least one pixel fails. The rectangle must lie inside the image.
bool all(const QImage &img, const QRect &r, const std::function<bool(QRgb)> &test)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!test(img.pixel(x, y)))
                return false;
    return true;
}

// The limits count as near: with target 216 and 3 allowed, 213 and 219 both pass.
bool near(double value, double target, double within)
{
    return qAbs(value - target) <= within;
}

} // namespace

// initTestCase() runs the drawing tool once into a temporary directory, and the two tests at the
// end compare that output with the assets. If it fails, QtTest runs none of the tests. The others
// look at the committed files and the compiled-in resources.
class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void bitmapFile_data();
    void bitmapFile();
    void resource_data();
    void resource();

    void floorTile();
    void wallTile();
    void coin();
    void floorInCorners_data();
    void floorInCorners();
    void arrows();
    void bomb();
    void teleporterFigure();
    void playerFigure_data();
    void playerFigure();
    void playerBackgrounds();
    void clock();

    void title();
    void inPlay();
    void icon_data();
    void icon();

    void regenerated_data();
    void regenerated();
    void toolWritesNothingElse();

private:
    // Removed together with its files when the test object is destroyed, so the tool's output
    // lasts for the whole run.
    QTemporaryDir drawn;
    // Paths relative to the directory above, such as sprites/grfKor.bmp, sorted for
    // toolWritesNothingElse().
    QStringList drawnFiles;
};

void PicturesTest::initTestCase()
{
    QVERIFY(drawn.isValid());
    QProcess tool;
    tool.start(GRIDFRAY_DRAW_TOOL, {drawn.path()});
    // Also false when the tool could not be started, not just after 60 seconds. The exit status is
    // checked before the code because the code means nothing after a crash.
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
    QDirIterator it(drawn.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        drawnFiles << QDir(drawn.path()).relativeFilePath(it.next());
    // The iterator promises no order, and the later list comparison depends on it.
    drawnFiles.sort();
}

void PicturesTest::bitmapFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bytes");
    // A row takes 24 * 3 = 72 bytes, already a multiple of four, so 54 + 72 * 24 = 1782.
    for (const QString &h : holders)
        QTest::newRow(qPrintable(h)) << "sprites/" + h + ".bmp" << 24 << 24 << 1782;
    // Rows are padded to whole 4-byte words.
    QTest::newRow("title") << "title.bmp" << 481 << 481 << 54 + 1444 * 481;
    // Here 93 * 3 = 279 bytes become 280, as 481 * 3 = 1443 become 1444 for the title. The 54 in
    // front is the header.
    QTest::newRow("in play") << "active.bmp" << 93 << 77 << 54 + 280 * 77;
}

void PicturesTest::bitmapFile()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bytes);
    const QByteArray b = contents(assets + name);
    // Comes first, since word() below reads fixed positions and relies on the bytes being there.
    QCOMPARE(b.size(), bytes);
    QCOMPARE(b.left(2), QByteArray("BM"));
    QCOMPARE(word(b, 2, 4), quint32(bytes));
    QCOMPARE(word(b, 10, 4), 54u); // pixels right after the header: no palette
    // The info header's own size; with the 14 bytes of the file header it makes the 54 checked
    // above.
    QCOMPARE(word(b, 14, 4), 40u);
    QCOMPARE(word(b, 18, 4), quint32(width));
    QCOMPARE(word(b, 22, 4), quint32(height)); // positive: rows from the bottom up
    // Bits per pixel: three bytes, so there is no room for alpha.
    QCOMPARE(word(b, 28, 2), 24u);
    QCOMPARE(word(b, 30, 4), 0u); // uncompressed
    const QImage img = picture(name);
    QCOMPARE(img.size(), QSize(width, height));
    QVERIFY(!img.hasAlphaChannel());
}

void PicturesTest::resource_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &h : holders)
        QTest::newRow(qPrintable(h)) << "sprites/" + h + ".bmp";
    QTest::newRow("title") << "title.bmp";
    QTest::newRow("in play") << "active.bmp";
    QTest::newRow("icon") << "gridfray.ico";
}

void PicturesTest::resource()
{
    QFETCH(QString, name);
    const QByteArray compiled = contents(":/" + name);
    // Without this check a picture absent from both the resources and the assets would pass as
    // equal.
    QVERIFY2(!compiled.isEmpty(), qPrintable(":/" + name));
    QCOMPARE(compiled, contents(assets + name));
}

void PicturesTest::floorTile()
{
    const QImage floor = sprite("grfFloor");
    QVERIFY(all(floor, floor.rect(), isGrey));
    // Leaves out the one pixel edge, which is lighter at the top and left and darker at the bottom
    // and right.
    const QRect inside(1, 1, 22, 22);
    QVERIFY(all(floor, inside, [](QRgb c) { return qRed(c) >= 204 && qRed(c) <= 235; }));
    const double insideMean = mean(floor, inside);
    QVERIFY2(near(insideMean, 216, 3), qPrintable(QString::number(insideMean)));
    // Stops one pixel short of the right end, where the light top edge meets the dark right one;
    // that corner is not checked.
    QVERIFY(near(mean(floor, QRect(0, 0, 23, 1)), 228, 4));
    // Measured against the tile's own inside: with a mean of 216 there, the left edge must exceed
    // 222.
    QVERIFY(mean(floor, QRect(0, 1, 1, 22)) > insideMean + 6);
    QVERIFY(near(mean(floor, QRect(0, 23, 24, 1)), 168, 4));
    QVERIFY(near(mean(floor, QRect(23, 1, 1, 22)), 174, 4));
    // Mottled, not flat.
    QVERIFY(!all(floor, inside, [&floor](QRgb c) { return c == floor.pixel(1, 1); }));
}

void PicturesTest::wallTile()
{
    const QImage wall = sprite("grfWall");
    // Green is half of red and blue is zero. The tolerance of one is for rounding odd values: red
    // 65 may have green 32 or 33, while red 64 needs exactly 32.
    auto oneHue = [](QRgb c) { return qBlue(c) == 0 && qAbs(2 * qGreen(c) - qRed(c)) <= 1; };
    const QRect inside(2, 2, 20, 20);
    QVERIFY(all(wall, inside, oneHue));
    QVERIFY(all(wall, inside, [](QRgb c) { return qRed(c) >= 33 && qRed(c) <= 97; }));
    QVERIFY(near(mean(wall, inside), 64, 3));
    QVERIFY(!all(wall, inside, [&wall](QRgb c) { return c == wall.pixel(2, 2); }));

    // The bevel is two pixels wide on every side; the corners between lit and dark are left out.
    for (const QRect &lit : {QRect(2, 0, 20, 2), QRect(0, 2, 2, 20)}) {
        // Single pixels may stray by 10, which leaves room for mottling, but the means below hold
        // the edge as a whole within 3.
        QVERIFY(all(wall, lit,
                    [](QRgb c) { return near(qRed(c), 92, 10) && near(qGreen(c), 70, 10) && near(qBlue(c), 47, 10); }));
        QVERIFY(near(mean(wall, lit, qRed), 92, 3));
        QVERIFY(near(mean(wall, lit, qGreen), 70, 3));
        QVERIFY(near(mean(wall, lit, qBlue), 47, 3));
    }
    for (const QRect &dark : {QRect(2, 22, 20, 2), QRect(22, 2, 2, 20)}) {
        // The dark sides keep the hue of the inside. oneHue ties green and blue to red, so just
        // the red channel needs its own limits.
        QVERIFY(all(wall, dark, oneHue));
        QVERIFY(all(wall, dark, [](QRgb c) { return near(qRed(c), 46, 10); }));
        QVERIFY(near(mean(wall, dark, qRed), 46, 3));
    }
}

void PicturesTest::coin()
{
    const QImage coin = sprite("grfCoin");
    const QImage floor = sprite("grfFloor");
    const QRgb disc = qRgb(255, 102, 0);
    // Green must stay below two thirds of red: the disc colour passes with 102 against 170. Floor
    // grey fails because its blue is too high.
    auto orange = [](QRgb c) { return qRed(c) >= 100 && qBlue(c) < 100 && qGreen(c) < qRed(c) * 2 / 3; };
    // About twenty pixels across both ways, with the disc colour over most of it.
    QVERIFY(all(coin, QRect(2, 11, 20, 2), orange));
    QVERIFY(all(coin, QRect(11, 2, 2, 20), orange));
    // The bars above cover columns and rows 2 to 21. These are the pixels next to their ends, so
    // the coin can be neither narrower nor wider along its middle.
    QVERIFY(!orange(coin.pixel(1, 11)) && !orange(coin.pixel(22, 12)));
    QVERIFY(!orange(coin.pixel(11, 1)) && !orange(coin.pixel(12, 22)));
    // Counts exact matches, since a true comparison adds 1. More than 180 of the square's 400
    // pixels must have the disc colour; edge, slot and corners take the rest.
    int face = 0;
    for (int y = 2; y <= 21; ++y)
        for (int x = 2; x <= 21; ++x)
            face += coin.pixel(x, y) == disc;
    QVERIFY2(face > 180, qPrintable(QString::number(face)));
    // This pixel and the next lie just above and below the slot, which covers rows 7 to 16.
    QCOMPARE(coin.pixel(11, 6), disc);
    QCOMPARE(coin.pixel(11, 17), disc);
    // Right edge darker than the face.
    QVERIFY(qRed(coin.pixel(20, 11)) < 255 && orange(coin.pixel(20, 11)));

    const QRect slot(10, 7, 3, 10);
    QVERIFY(near(mean(coin, slot, qRed), 142, 8));
    QVERIFY(near(mean(coin, slot, qGreen), 69, 8));
    QVERIFY(near(mean(coin, slot, qBlue), 20, 8));
    // The slot's left column is darker than its right one, so a flat slot would fail even with the
    // right means.
    QVERIFY(mean(coin, QRect(10, 7, 1, 10)) < mean(coin, QRect(12, 7, 1, 10)));

    // The shadow at the lower right is the floor, darkened.
    const QRgb shadow = coin.pixel(21, 20);
    QVERIFY(isGrey(shadow) && qRed(shadow) < qRed(floor.pixel(21, 20)));
}

void PicturesTest::floorInCorners_data()
{
    QTest::addColumn<QString>("holder");
    for (const char *h : {"grfCoin", "grfScatter", "grfBomb", "grfWorm"})
        QTest::newRow(h) << h;
}

void PicturesTest::floorInCorners()
{
    QFETCH(QString, holder);
    const QImage img = sprite(holder);
    const QImage floor = sprite("grfFloor");
    // Blocks of 3 by 3 pixels; those starting at 21 reach the last index, 23.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(21, 0), QPoint(0, 21), QPoint(21, 21)})
        for (int y = corner.y(); y < corner.y() + 3; ++y)
            for (int x = corner.x(); x < corner.x() + 3; ++x)
                QVERIFY2(img.pixel(x, y) == floor.pixel(x, y), qPrintable(QString("%1,%2").arg(x).arg(y)));
}

void PicturesTest::arrows()
{
    const QImage scatter = sprite("grfScatter");
    const QImage worm = sprite("grfWorm");
    const QRgb red = qRgb(255, 0, 0);
    // Exact red, without tolerance: the arrow pixels listed below must not be blended with the
    // floor.
    const QList<QPoint> arrowPixels = {
        {7, 2},   {7, 3},   {7, 4},   {7, 5},   {7, 6},   {7, 7},   {7, 8}, // up
        {14, 9},  {16, 7},  {18, 5},  {18, 7},  {16, 5},                    // up and right
        {15, 16}, {18, 16}, {21, 16}, {19, 14}, {19, 18}, {20, 15},         // right
    };
    for (const QPoint &p : arrowPixels) {
        QCOMPARE(scatter.pixel(p), red);
        QCOMPARE(worm.pixel(p), red);
    }
    // Apart from the coin and the figure at the lower left the two tiles are one picture.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (x > 15 || y < 10)
                QVERIFY2(scatter.pixel(x, y) == worm.pixel(x, y), qPrintable(QString("%1,%2").arg(x).arg(y)));

    // The scatterer's small red coin with its darker slot.
    auto reddish = [](QRgb c) { return qRed(c) >= 100 && qGreen(c) == qBlue(c) && qGreen(c) < 130; };
    // The two bars span columns 2 to 13 and rows 10 to 21, so this coin is 12 pixels across.
    // Columns 1 and 14, tested below, must already lie outside it.
    QVERIFY(all(scatter, QRect(2, 15, 12, 2), reddish));
    QVERIFY(all(scatter, QRect(7, 10, 2, 12), reddish));
    QVERIFY(!reddish(scatter.pixel(1, 15)) && !reddish(scatter.pixel(14, 16)));
    QVERIFY(qRed(scatter.pixel(7, 15)) < 200 && qRed(scatter.pixel(4, 15)) == 255);
}

void PicturesTest::bomb()
{
    const QImage bomb = sprite("grfBomb");
    const QImage floor = sprite("grfFloor");
    // Columns 8 to 14 and rows 6 to 21. The two negated checks further down want some green in
    // column 7 and in row 22, so the stick ends there.
    const QRect stick(8, 6, 7, 16);
    QVERIFY(
        all(bomb, stick, [](QRgb c) { return qGreen(c) == 0 && qBlue(c) == 0 && qRed(c) >= 154 && qRed(c) <= 243; }));
    QVERIFY(!all(bomb, QRect(7, 6, 1, 16), [](QRgb c) { return qGreen(c) == 0; }));
    QVERIFY(!all(bomb, QRect(8, 22, 7, 1), [](QRgb c) { return qGreen(c) == 0; }));
    // Dark at the left edge, brightest in the middle, darker again at the right.
    const double left = mean(bomb, QRect(8, 6, 1, 16));
    const double middle = mean(bomb, QRect(11, 6, 1, 16));
    const double right = mean(bomb, QRect(14, 6, 1, 16));
    // With the other channels at zero, red alone gives the brightness. The order from dark to
    // bright is left, right, middle.
    QVERIFY(left < middle && right < middle && left < right);
    QCOMPARE(bomb.pixel(8, 12), qRgb(154, 0, 0));
    QCOMPARE(bomb.pixel(11, 12), qRgb(243, 0, 0));

    // The fuse rises from the top's middle and curls over to the right.
    for (int y = 3; y <= 5; ++y)
        QCOMPARE(bomb.pixel(11, y), qRgb(0, 0, 0));
    for (const QPoint &p : {QPoint(12, 2), QPoint(13, 2), QPoint(14, 2), QPoint(15, 3), QPoint(15, 4)})
        QCOMPARE(bomb.pixel(p), qRgb(0, 0, 0));

    // The shadow lies two pixels right of and below the stick: it reaches column 16 where the
    // stick ends at 14, and starts at row 8 where the stick starts at 6. It must be grey and
    // darker than the floor at the same spot.
    for (int y = 8; y <= 22; ++y)
        for (int x = 15; x <= 16; ++x)
            QVERIFY(isGrey(bomb.pixel(x, y)) && qRed(bomb.pixel(x, y)) < qRed(floor.pixel(x, y)));
    // The part of the shadow below the stick, in the row right under its last one.
    for (int x = 10; x <= 14; ++x)
        QVERIFY(isGrey(bomb.pixel(x, 22)) && qRed(bomb.pixel(x, 22)) < qRed(floor.pixel(x, 22)));
}

void PicturesTest::teleporterFigure()
{
    const QImage worm = sprite("grfWorm");
    // The four tests sort colours by ranges, not exact values, so shading within a part of the
    // figure is allowed. The figure's box is columns 4 to 11 and rows 11 to 22; the loop at the
    // end wants grey outside it.
    auto orange = [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 60 && qGreen(c) < 180 && qBlue(c) < 90; };
    auto paleBlue = [](QRgb c) { return qBlue(c) > 200 && qBlue(c) > qRed(c) + 40 && qGreen(c) > 150; };
    auto teal = [](QRgb c) { return qRed(c) < 40 && qGreen(c) == qBlue(c) && qGreen(c) >= 60 && qGreen(c) < 160; };
    auto darkGrey = [](QRgb c) { return isGrey(c) && qRed(c) < 110; };
    QVERIFY(orange(worm.pixel(7, 13)) && orange(worm.pixel(8, 16)));
    QVERIFY(paleBlue(worm.pixel(6, 14)) && paleBlue(worm.pixel(9, 14)));
    QVERIFY(qRed(worm.pixel(4, 14)) < 100 && qRed(worm.pixel(11, 14)) < 100); // outline
    QVERIFY(teal(worm.pixel(7, 19)) && teal(worm.pixel(7, 20)));
    QVERIFY(darkGrey(worm.pixel(6, 21)) && darkGrey(worm.pixel(9, 22)));
    // Nothing of the figure outside its box: the floor, or the floor in shadow.
    for (int y = 10; y < 24; ++y)
        for (int x = 0; x < 14; ++x)
            if (x < 4 || x > 11 || y < 11 || y > 22)
                QVERIFY(isGrey(worm.pixel(x, y)));
}

// Each row names a rectangle of one flat colour. playerFigure() checks it in both player sprites,
// so a row must hold for both.
void PicturesTest::playerFigure_data()
{
    QTest::addColumn<QRect>("where");
    QTest::addColumn<QRgb>("colour");
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb cyan = qRgb(47, 241, 241);
    const QRgb head = qRgb(255, 128, 64);
    QTest::newRow("head") << QRect(7, 10, 5, 1) << head;
    QTest::newRow("head below the eyes") << QRect(9, 11, 3, 1) << head;
    // The left eye covers columns 8 to 11 and rows 5 to 8. It is split into three rectangles to
    // leave out row 7, where the pupil sits at column 10.
    QTest::newRow("left eye, top") << QRect(8, 5, 4, 2) << white;
    QTest::newRow("left eye, bottom") << QRect(8, 8, 4, 1) << white;
    QTest::newRow("left eye, outer side") << QRect(8, 7, 2, 1) << white;
    QTest::newRow("right eye, top") << QRect(13, 5, 4, 2) << white;
    QTest::newRow("right eye, bottom") << QRect(13, 8, 4, 1) << white;
    QTest::newRow("right eye, outer side") << QRect(15, 7, 2, 1) << white;
    QTest::newRow("left pupil") << QRect(10, 7, 1, 1) << black;
    QTest::newRow("right pupil") << QRect(14, 7, 1, 1) << black;
    QTest::newRow("nose") << QRect(12, 9, 1, 1) << black;
    QTest::newRow("mouth") << QRect(10, 12, 5, 1) << black;
    QTest::newRow("outline left") << QRect(5, 8, 1, 1) << black;
    QTest::newRow("outline right") << QRect(19, 8, 1, 1) << black;
    QTest::newRow("outline top") << QRect(12, 1, 1, 1) << black;
    QTest::newRow("outline chin") << QRect(12, 15, 1, 1) << black;
    QTest::newRow("neck") << QRect(12, 16, 1, 1) << black;
    QTest::newRow("shoulders") << QRect(9, 17, 7, 1) << black;
    QTest::newRow("torso, top") << QRect(11, 18, 3, 1) << cyan;
    QTest::newRow("torso, point") << QRect(12, 19, 1, 1) << cyan;
    QTest::newRow("arm") << QRect(16, 18, 1, 3) << black;
    QTest::newRow("left leg") << QRect(11, 21, 1, 2) << black;
    QTest::newRow("right leg") << QRect(13, 21, 1, 2) << black;
}

void PicturesTest::playerFigure()
{
    QFETCH(QRect, where);
    QFETCH(QRgb, colour);
    // The holder's name is the failure message, which tells which of the two sprites is wrong;
    // QVERIFY2 takes it as a C string.
    for (const char *holder : {"grfKor", "grfTob"})
        QVERIFY2(all(sprite(holder), where, [colour](QRgb c) { return c == colour; }), holder);
}

void PicturesTest::playerBackgrounds()
{
    const QImage kor = sprite("grfKor");
    const QImage tob = sprite("grfTob");
    // Background means the pixels where the two sprites differ. Equal pixels are taken as the
    // shared figure and skipped.
    int background = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const QRgb k = kor.pixel(x, y);
            const QRgb t = tob.pixel(x, y);
            if (k == t)
                continue;
            ++background;
            const QString at = QString("%1,%2").arg(x).arg(y);
            // Red hue at full value, from full red to pale pink ...
            QVERIFY2(qRed(k) == 255 && qGreen(k) == qBlue(k) && qGreen(k) <= 208, qPrintable(at));
            // ... turned to 204 degrees: blue full, red the old minimum, green 40 % of the way down.
            const int min = qGreen(k);
            QVERIFY2(qBlue(t) == 255 && qRed(t) == min, qPrintable(at));
            // For example, (255, 105, 105) in one sprite needs (105, 195, 255) in the other: 255 -
            // 0.4 * 150 = 195. The tolerance of one is for rounding.
            QVERIFY2(qAbs(qGreen(t) - (255 - 0.4 * (255 - min))) <= 1, qPrintable(at));
        }
    }
    // Keeps the loop from passing with nothing compared: two identical sprites would skip all 576
    // pixels.
    QVERIFY(background > 200);
    for (const QPoint &corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 23), QPoint(23, 23)})
        QVERIFY(kor.pixel(corner) != tob.pixel(corner));
    // Both ends of the range show up.
    bool full = false;
    bool pale = false;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            full = full || kor.pixel(x, y) == qRgb(255, 0, 0);
            // The pixel must differ between the sprites, or the white of the eyes, with green at
            // 255, would count as pale background.
            pale = pale || (kor.pixel(x, y) != tob.pixel(x, y) && qGreen(kor.pixel(x, y)) >= 180);
        }
    }
    QVERIFY(full && pale);
    QVERIFY(tob.pixel(23, 23) != tob.pixel(12, 20));
}

void PicturesTest::clock()
{
    const QImage clock = sprite("grfClock");
    const QRgb black = qRgb(0, 0, 0);
    const QRgb face = qRgb(192, 204, 216);
    const QRgb rim = qRgb(255, 153, 0);
    // Eight marks around the centre at (11, 11): four lie 4 pixels away straight, four lie 3
    // pixels away in both directions.
    for (const QPoint &mark : {QPoint(11, 7), QPoint(11, 15), QPoint(7, 11), QPoint(15, 11), QPoint(8, 8),
                               QPoint(14, 8), QPoint(8, 14), QPoint(14, 14)})
        QCOMPARE(clock.pixel(mark), black);
    // The hand runs from the centre diagonally up to the right.
    for (const QPoint &hand : {QPoint(11, 11), QPoint(12, 10), QPoint(13, 9)})
        QCOMPARE(clock.pixel(hand), black);
    // Pixels between the marks and beside the hand must keep the plain face colour, so neither may
    // grow thicker.
    for (const QPoint &p : {QPoint(11, 9), QPoint(9, 11), QPoint(13, 13), QPoint(10, 14), QPoint(14, 10), QPoint(11, 8),
                            QPoint(12, 12), QPoint(10, 10)})
        QCOMPARE(clock.pixel(p), face);
    // From the face outwards: black ring, orange rim, black outline, green.
    const QRgb ray[] = {face, black, rim, black};
    // Walks outwards to the right and downwards at once, over columns and rows 16 to 19; both
    // directions must show the same four colours.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(clock.pixel(16 + i, 11), ray[i]);
        QCOMPARE(clock.pixel(11, 16 + i), ray[i]);
    }
    // The outer outline on the opposite sides: 3 is as far from the centre at 11 as 19 is.
    QCOMPARE(clock.pixel(3, 11), black);
    QCOMPARE(clock.pixel(11, 3), black);
    const QRgb highlight = clock.pixel(6, 6);
    QVERIFY(qRed(highlight) == 255 && qGreen(highlight) > 200 && qBlue(highlight) > 150);

    // Outside the clock only pure green hues at full value, deeper where the shadow falls.
    double upperLeft = 0;
    double lowerRight = 0;
    int upperLeftCount = 0;
    int lowerRightCount = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // Skips the disc of radius 9 around the centre. The outline is 8 away, so a margin of
            // one pixel stays untested.
            if ((x - 11) * (x - 11) + (y - 11) * (y - 11) <= 81)
                continue;
            const QRgb c = clock.pixel(x, y);
            QVERIFY2(qGreen(c) == 255 && qRed(c) == qBlue(c) && qRed(c) <= 153,
                     qPrintable(QString("%1,%2").arg(x).arg(y)));
            (x + y < 23 ? upperLeft : lowerRight) += qRed(c);
            (x + y < 23 ? upperLeftCount : lowerRightCount) += 1;
        }
    }
    // Less red and blue means a deeper green. The mean below the diagonal must be under 80 % of
    // the mean above it.
    QVERIFY(lowerRight / lowerRightCount < upperLeft / upperLeftCount * 0.8);
    // The loop did not look at this pixel: 8 * 8 + 3 * 3 = 73 lies within the skipped 81.
    QCOMPARE(clock.pixel(19, 14), qRgb(0, 255, 0));
}

void PicturesTest::title()
{
    const QImage title = picture("title.bmp");
    QCOMPARE(title.size(), QSize(481, 481));
    // Twenty tiles of 24 pixels make 480; the 481st column and row are a black line.
    for (int i = 0; i < 481; ++i) {
        QCOMPARE(title.pixel(480, i), qRgb(0, 0, 0));
        QCOMPARE(title.pixel(i, 480), qRgb(0, 0, 0));
    }

    // Every tile clear of the panel and of the texts on the bottom row is the floor or the wall sprite.
    const QImage floor = sprite("grfFloor");
    const QImage wall = sprite("grfWall");
    int walls = 0;
    int floors = 0;
    // Stops before the last of the twenty rows, which carries the corner texts.
    for (int r = 0; r < 19; ++r) {
        for (int c = 0; c < 20; ++c) {
            // The tiles the panel may touch: x from 48 to 455 and y from 168 to 335, somewhat more
            // than the rectangle measured below.
            if (r >= 7 && r <= 13 && c >= 2 && c <= 18)
                continue;
            const QImage tile = title.copy(c * 24, r * 24, 24, 24);
            const bool isWall = tile == wall;
            QVERIFY2(isWall || tile == floor, qPrintable(QString("tile %1,%2").arg(c).arg(r)));
            // Border tiles must be walls and stay out of the counts, so the minimum numbers below
            // are about the inside of the board.
            if (r == 0 || c == 0 || c == 19)
                QVERIFY2(isWall, qPrintable(QString("border tile %1,%2").arg(c).arg(r)));
            else
                (isWall ? walls : floors) += 1;
        }
    }
    QVERIFY(walls > 40 && floors > 60);

    // The panel in the middle is orange; the corner texts are white over the walls of the bottom row.
    int orange = 0;
    const QRect panel(60, 180, 360, 120);
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        for (int x = panel.left(); x <= panel.right(); ++x) {
            const QRgb c = title.pixel(x, y);
            orange += qRed(c) > 220 && qGreen(c) > 100 && qGreen(c) < 190 && qBlue(c) < 80;
        }
    // More than half of 360 * 120 = 43200 pixels, which leaves the rest for lettering on the
    // panel.
    QVERIFY2(orange > panel.width() * panel.height() / 2, qPrintable(QString::number(orange)));
    // Counts nearly white pixels in the bottom tile row, from column from up to but not including
    // to.
    auto whitePixels = [&title](int from, int to) {
        int n = 0;
        for (int y = 456; y < 480; ++y)
            for (int x = from; x < to; ++x)
                n += qRed(title.pixel(x, y)) > 240 && qGreen(title.pixel(x, y)) > 240 && qBlue(title.pixel(x, y)) > 240;
        return n;
    };
    QVERIFY(whitePixels(0, 200) > 50);
    QVERIFY(whitePixels(380, 480) > 20);
    // The strip between the two texts has no white at all, so neither may run into the middle.
    QCOMPARE(whitePixels(200, 380), 0);
}

void PicturesTest::inPlay()
{
    const QImage active = picture("active.bmp");
    QCOMPARE(active.size(), QSize(93, 77));
    auto lime = [](QRgb c) { return qGreen(c) >= 200 && qRed(c) >= 140 && qRed(c) < qGreen(c) && qBlue(c) < 80; };
    int limes = 0;
    int blacks = 0;
    for (int y = 0; y < 77; ++y)
        for (int x = 0; x < 93; ++x) {
            limes += lime(active.pixel(x, y));
            blacks += active.pixel(x, y) == qRgb(0, 0, 0);
        }
    // The picture has 93 * 77 = 7161 pixels: over 3580 must be lime and over 895 black.
    QVERIFY(limes > 93 * 77 / 2);
    QVERIFY(blacks > 93 * 77 / 8);
    for (const QPoint &corner : {QPoint(0, 0), QPoint(92, 0), QPoint(0, 76), QPoint(92, 76)})
        QVERIFY(lime(active.pixel(corner)));
    // Streaked: the background is not one flat colour.
    QVERIFY(active.pixel(0, 0) != active.pixel(0, 76) || active.pixel(92, 0) != active.pixel(0, 0));
    // Two lines of letters with a band of background between them.
    int between = 0;
    for (int x = 0; x < 93; ++x)
        between += active.pixel(x, 39) == qRgb(0, 0, 0);
    QCOMPARE(between, 0);
}

void PicturesTest::icon_data()
{
    QTest::addColumn<int>("size");
    // The position of the size in the icon file's directory; the same number selects the image in
    // QImageReader.
    QTest::addColumn<int>("entry");
    QTest::newRow("16") << 16 << 0;
    QTest::newRow("32") << 32 << 1;
}

void PicturesTest::icon()
{
    QFETCH(int, size);
    QFETCH(int, entry);
    const QByteArray ico = contents(assets + "gridfray.ico");
    // The icon file's header: a reserved zero, type 1 for icons, and the number of images.
    QCOMPARE(word(ico, 0, 2), 0u);
    QCOMPARE(word(ico, 2, 2), 1u);
    QCOMPARE(word(ico, 4, 2), 2u);
    // The header takes 6 bytes and a directory entry 16, so entry 1 starts at 22.
    const int at = 6 + 16 * entry;
    QCOMPARE(int(word(ico, at, 1)), size);
    QCOMPARE(int(word(ico, at + 1, 1)), size);
    QCOMPARE(word(ico, at + 6, 2), 8u); // 256 colours
    const int offset = int(word(ico, at + 12, 4));
    const int pixels = size * size;
    // The AND mask has one bit per pixel, with rows padded to 32 bits. Both sizes need 4 bytes a
    // row: 64 bytes for size 16, 128 for size 32.
    const int mask = ((size + 31) / 32 * 4) * size;
    // Bitmap header, 256 palette entries of 4 bytes, one byte per pixel, and the mask. For size 16
    // that is 40 + 1024 + 256 + 64 = 1384.
    QCOMPARE(int(word(ico, at + 8, 4)), 40 + 256 * 4 + pixels + mask);
    QCOMPARE(word(ico, offset + 8, 4), quint32(2 * size)); // the colours and the AND mask, stacked
    QCOMPARE(word(ico, offset + 14, 2), 8u);

    const QIcon windowIcon(":/gridfray.ico");
    QVERIFY(windowIcon.availableSizes().contains(QSize(size, size)));

    QImageReader reader(assets + "gridfray.ico");
    QVERIFY(reader.jumpToImage(entry));
    // Both images are brought to one format with alpha, because QImage equality compares the
    // format and the corners need their transparency.
    const QImage fromIco = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(fromIco.size(), QSize(size, size));
    const QImage png = QImage(assets + QString("gridfray-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(png, fromIco);
    // Opaque in the middle, see-through at the rounded corners.
    QCOMPARE(qAlpha(fromIco.pixel(size / 2, size / 2)), 255);
    QCOMPARE(qAlpha(fromIco.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(fromIco.pixel(size - 1, size - 1)), 0);
}

void PicturesTest::regenerated_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &h : holders)
        QTest::newRow(qPrintable(h)) << "sprites/" + h + ".bmp";
    for (const char *name : {"title.bmp", "active.bmp", "gridfray.ico", "gridfray-16.png", "gridfray-32.png"})
        QTest::newRow(name) << name;
}

void PicturesTest::regenerated()
{
    QFETCH(QString, name);
    const QByteArray fresh = contents(drawn.filePath(name));
    // Tells a file the tool did not write apart from one that came out different.
    QVERIFY2(!fresh.isEmpty(), qPrintable(name));
    QVERIFY2(fresh == contents(assets + name), qPrintable(name + " differs from the committed file"));
}

void PicturesTest::toolWritesNothingElse()
{
    // The full list of the tool's files. Both lists are sorted, so a missing file fails the
    // comparison just as an extra one does.
    QStringList expected = {"title.bmp", "active.bmp", "gridfray.ico", "gridfray-16.png", "gridfray-32.png"};
    for (const QString &h : holders)
        expected << "sprites/" + h + ".bmp";
    expected.sort();
    QCOMPARE(drawnFiles, expected);
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"

// Draws every picture of the game and writes the files into the folder given
// on the command line, laid out as the game's assets folder is.

#include "files.h"
#include "pictures.h"
#include "sprites.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

bool write(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

QByteArray png(const QImage &img)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    // Nothing is shown; the platform is needed only for the fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath("sprites"))
        return 1;

    bool ok = true;
    try {
        for (const Sprite &s : drawSprites())
            ok = write(dir, "sprites/" + s.holder + ".bmp", bmpFile(s.image)) && ok;
        ok = write(dir, "title.bmp", bmpFile(drawTitle(drawFloor(), drawWall()))) && ok;
        ok = write(dir, "active.bmp", bmpFile(drawActive())) && ok;
        const QImage small = drawIcon(16);
        const QImage large = drawIcon(32);
        ok = write(dir, "gridfray.ico", icoFile({small, large})) && ok;
        ok = write(dir, "gridfray-16.png", png(small)) && ok;
        ok = write(dir, "gridfray-32.png", png(large)) && ok;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return ok ? 0 : 1;
}

/*
 * Encodes images as bitmap and icon files in memory. LittleEndian appends fields of fixed width in
 * call order, so the chains of calls are the file layout itself. Both formats share infoHeader and
 * rows padded to 4 bytes. icoFile encodes its images first, since the directory in front of them
 * must state their sizes and offsets.
 */
#include "files.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <stdexcept>

namespace {

// Writes into the caller's byte array, which must outlive it. Values are cut to the field's width,
// so u8(256) writes 0.
class LittleEndian
{
public:
    explicit LittleEndian(QByteArray &bytes) : out(&bytes, QIODevice::WriteOnly)
    {
        // QDataStream writes big-endian unless told otherwise.
        out.setByteOrder(QDataStream::LittleEndian);
    }
    // clang-format off
    LittleEndian &u8(int v) { out << quint8(v); return *this; }
    LittleEndian &u16(int v) { out << quint16(v); return *this; }
    LittleEndian &u32(qint64 v) { out << quint32(v); return *this; }
    LittleEndian &raw(const QByteArray &b) { out.writeRawData(b.constData(), int(b.size())); return *this; }
    // clang-format on

private:
    QDataStream out;
};

// Rounds up to a multiple of 4: 279 becomes 280, while 72 stays 72.
int paddedRow(int bytes)
{
    return (bytes + 3) / 4 * 4;
}

// The fields add up to the 40 bytes that the first one states.
void infoHeader(LittleEndian &out, int width, int height, int bits, int imageBytes)
{
    out.u32(40).u32(width).u32(height).u16(1).u16(bits).u32(0).u32(imageBytes);
    out.u32(3780).u32(3780).u32(0).u32(0); // 96 dpi; palette size from the bit count
}

} // namespace

QByteArray bmpFile(const QImage &img)
{
    const int row = paddedRow(img.width() * 3);
    const int imageBytes = row * img.height();
    QByteArray bytes;
    LittleEndian out(bytes);
    // The pixels start at 54, after 14 bytes of file header and 40 of info header. A 24 x 24 image
    // has 72 * 24 = 1728 bytes of pixels, so its file has 1782.
    out.u8('B').u8('M').u32(54 + imageBytes).u32(0).u32(54);
    infoHeader(out, img.width(), img.height(), 24, imageBytes);
    for (int y = img.height() - 1; y >= 0; --y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            out.u8(qBlue(c)).u8(qGreen(c)).u8(qRed(c));
        }
        for (int pad = img.width() * 3; pad < row; ++pad)
            out.u8(0);
    }
    return bytes;
}

namespace {

QByteArray icoImage(const QImage &img)
{
    std::vector<QRgb> palette;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) == 255)
                palette.push_back(img.pixel(x, y));
    palette.push_back(qRgb(0, 0, 0)); // what a masked pixel holds
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    // The black added above counts too, so 256 other opaque colours are already too many.
    if (palette.size() > 256)
        throw std::runtime_error("icon image has more than 256 colours");
    const auto used = palette.end() - palette.begin();
    // The black filler breaks the sort order, so index searches just the first `used` entries. The
    // colours it is asked for are among them, so lower_bound finds an exact match.
    palette.resize(256, qRgb(0, 0, 0));
    auto index = [&palette, used](QRgb c) {
        return int(std::lower_bound(palette.begin(), palette.begin() + used, c) - palette.begin());
    };

    const int w = img.width();
    const int h = img.height();
    const int maskRow = paddedRow((w + 7) / 8);
    QByteArray bytes;
    LittleEndian out(bytes);
    // An icon states twice its height, because the mask rows follow the colour rows.
    infoHeader(out, w, 2 * h, 8, (paddedRow(w) + maskRow) * h);
    for (QRgb c : palette)
        out.u8(qBlue(c)).u8(qGreen(c)).u8(qRed(c)).u8(0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            out.u8(index(qAlpha(c) == 255 ? c : qRgb(0, 0, 0)));
        }
        for (int pad = w; pad < paddedRow(w); ++pad)
            out.u8(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray bits(maskRow, 0);
        // A set bit marks a pixel that is not fully opaque; the highest bit of a byte is its
        // leftmost pixel.
        for (int x = 0; x < w; ++x)
            if (qAlpha(img.pixel(x, y)) != 255)
                bits[x / 8] = char(bits[x / 8] | (0x80 >> (x % 8)));
        for (char b : bits)
            out.u8(quint8(b));
    }
    return bytes;
}

} // namespace

QByteArray icoFile(const std::vector<QImage> &images)
{
    std::vector<QByteArray> entries;
    for (const QImage &img : images)
        entries.push_back(icoImage(img));
    QByteArray bytes;
    LittleEndian out(bytes);
    out.u16(0).u16(1).u16(int(images.size()));
    // Offsets count from the start of the file: with two images the first lies at 6 + 32 = 38.
    qint64 offset = 6 + 16 * qint64(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // A byte of 0 for the colour count means 256 colours.
        out.u8(images[i].width()).u8(images[i].height()).u8(0).u8(0).u16(1).u16(8);
        out.u32(entries[i].size()).u32(offset);
        offset += entries[i].size();
    }
    for (const QByteArray &e : entries)
        out.raw(e);
    return bytes;
}

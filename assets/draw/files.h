#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// An uncompressed 24-bit bitmap file: 54-byte header, rows bottom up, no palette.
QByteArray bmpFile(const QImage &img);

// An icon file of 8-bit paletted images with AND masks; transparent pixels are masked.
// Each image may use at most 256 colours.
QByteArray icoFile(const std::vector<QImage> &images);

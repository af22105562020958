#pragma once

#include <QFont>
#include <QPainterPath>
#include <QString>

// Text as an outline in one of the Liberation fonts, without hinting, so that
// it is filled by Qt's own rasteriser alike on every run.
QFont liberation(const QString &family, int pixelSize, bool bold, bool italic);
QPainterPath textPath(const QFont &font, const QString &text);

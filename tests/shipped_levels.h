#pragma once

#include <QDir>

inline const QString ShippedFolder = QStringLiteral(GRIDFRAY_SOURCE_DIR "/levels");

// The file names of the levels that come with the game.
inline QStringList ShippedLevels()
{
    QStringList names = QDir(ShippedFolder).entryList({QStringLiteral("*.txt")}, QDir::Files);
    names.removeOne(QStringLiteral("CMakeLists.txt"));
    return names;
}

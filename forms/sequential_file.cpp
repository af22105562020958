/*
 * Reads bytes through one QFile that is used again for each path, so Open closes the previous file
 * before it sets a new name.
 */
#include "forms/sequential_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace forms {

bool SequentialFile::Open(const QString &path, QString *error)
{
    Close();
    if (QFileInfo(path).isDir()) {
        *error = QCoreApplication::translate("SequentialFile", "It is a folder, not a file.");
        return false;
    }
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly)) {
        *error = file_.errorString();
        return false;
    }
    return true;
}

std::optional<char> SequentialFile::Read()
{
    char byte = 0;
    // A read error ends the reading just as the end of the file does.
    if (!file_.getChar(&byte))
        return std::nullopt;
    return byte;
}

void SequentialFile::Close()
{
    file_.close();
}

} // namespace forms

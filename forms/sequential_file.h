#pragma once

#include <QFile>
#include <QString>
#include <optional>

namespace forms {

// A file opened for reading one byte at a time, held open until closed.
class SequentialFile
{
public:
    // False with the reason in *error when the file cannot be opened.
    bool Open(const QString &path, QString *error);
    // The next byte, or nothing at the end of the file.
    std::optional<char> Read();
    void Close();
    bool IsOpen() const { return file_.isOpen(); }

private:
    QFile file_;
};

} // namespace forms

/*
 * Asks Qt for the folder, which requires the application object to exist.
 */
#include "forms/program_folder.h"

#include <QCoreApplication>

namespace forms {

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace forms

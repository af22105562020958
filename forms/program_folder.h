#pragma once

#include <QString>

namespace forms {

// The folder that holds the running program, without a trailing separator.
QString ProgramFolder();

} // namespace forms

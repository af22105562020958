#pragma once

#include <QFont>

namespace forms {

// The layouts were drawn for "MS Sans Serif"; Liberation Sans keeps every
// text inside its fixed rectangle. Call once before any window is made.
void InstallFontSubstitutes();

// "MS Sans Serif" at a size in points, fixed in pixels at 96 dpi so that
// the fixed layouts hold on any screen.
QFont SansSerif(double points);

} // namespace forms

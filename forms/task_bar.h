#pragma once

class QWidget;

namespace forms {

// Asks for no task bar button; call it just before the window appears. Qt has
// no flag for this, so it speaks to X11 itself and does nothing elsewhere.
void KeepOutOfTaskBar(QWidget *window);

} // namespace forms

#pragma once

#include <QPointer>
#include <QWidget>

namespace forms {

// Shows a single-instance window: an open one is only raised and activated,
// otherwise a fresh one is made from its layout. Windows delete themselves
// when closed, so `window` turns null; until the deferred deletion runs it
// still points at a closed window, hence the visibility test.
template <class Window, class Make>
Window *ShowSingle(QPointer<Window> &window, Make make)
{
    if (window && window->isVisible()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    } else {
        window = make();
        window->show();
    }
    // Not every window manager gives a new window the keyboard by itself.
    window->activateWindow();
    return window;
}

// Closes and destroys a window; nothing happens when it is not open.
inline void Unload(QWidget *window)
{
    if (window && window->isVisible())
        window->close();
}

} // namespace forms

/*
 * Adds a hint for the window manager to a window's X11 property, over Qt's own connection. Atom
 * turns a name into the number the protocol uses and waits for the server's reply.
 */
#include "forms/task_bar.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace forms {

namespace {

xcb_atom_t Atom(xcb_connection_t *connection, std::string_view name)
{
    const auto request = xcb_intern_atom(connection, false, name.size(), name.data());
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, request, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb leaves freeing the reply to the caller; a failed request gives null, which free accepts.
    std::free(reply);
    return atom;
}

} // namespace

void KeepOutOfTaskBar(QWidget *window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform offers the interface, but no connection.
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // Appending keeps the states already in the property, where replacing would drop them. winId()
    // creates the native window if there is none yet.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window->winId(), state, XCB_ATOM_ATOM, 32, 1, &skip);
}

} // namespace forms

/*
 * Answers a shortcut event with click(), which does nothing while the button is disabled.
 */
#include "forms/command_button.h"

#include <QEvent>

namespace forms {

bool CommandButton::event(QEvent *event)
{
    if (event->type() != QEvent::Shortcut)
        return QPushButton::event(event);
    click();
    return true;
}

} // namespace forms

#include "forms/text_box.h"

#include <QAction>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace forms {

bool TextBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        const auto actions = window()->findChildren<QAction *>();
        for (const QAction *action : actions) {
            if (action->shortcut() == pressed) {
                // Ignored here, the key goes to the shortcut map; a disabled
                // action passes it back to the box as an ordinary key press.
                event->ignore();
                return true;
            }
        }
    }
    return QLineEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // Alt with a letter is an access key, never text, even when no button takes it.
    if (event->modifiers() & Qt::AltModifier) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Switching windows or opening a popup is no loss of focus within the
    // window; a message box shown from the handler must not raise a second one.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason
        || inLostFocus_)
        return;
    const QScopedValueRollback guard(inLostFocus_, true);
    emit LostFocus();
}

} // namespace forms

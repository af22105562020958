#include "forms/text_box.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <algorithm>

namespace forms {

namespace {

// Drops the mouse press that is on its way to a control.
class PressDropper : public QObject
{
public:
    explicit PressDropper(QWidget *control) : QObject(control)
    {
        control->installEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject *control, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        control->removeEventFilter(this);
        return true;
    }
};

} // namespace

// Whether a key is the shortcut of one of the window's menu items.
bool TextBox::IsMenuShortcut(const QKeyEvent *event) const
{
    const QKeySequence pressed(event->keyCombination());
    const auto actions = window()->findChildren<QAction *>();
    return std::any_of(actions.begin(), actions.end(),
                       [&](const QAction *action) { return action->shortcut() == pressed; });
}

bool TextBox::event(QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked)
        blockedByMessage_ = true;
    if (event->type() == QEvent::ShortcutOverride && IsMenuShortcut(static_cast<QKeyEvent *>(event))) {
        // Ignored here, the key goes to the shortcut map; a disabled menu
        // item passes it back to the box as an ordinary key press.
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // Alt with a letter is an access key, never text, even when no button
    // takes it. A menu key whose item is disabled does nothing either, unless
    // it also means cut, copy or paste: X11 would have Ctrl+U wipe the line.
    const bool editKey =
        event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste);
    if ((event->modifiers() & Qt::AltModifier) || (IsMenuShortcut(event) && !editKey)) {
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
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason || inLostFocus_)
        return;
    const QScopedValueRollback guard(inLostFocus_, true);
    QWidget *next = QApplication::focusWidget();
    blockedByMessage_ = false;
    emit LostFocus();
    // A click moves the focus before its press is delivered. A message shown
    // meanwhile took the release, so the press would hold the control down.
    if (blockedByMessage_ && next && event->reason() == Qt::MouseFocusReason)
        new PressDropper(next);
}

} // namespace forms

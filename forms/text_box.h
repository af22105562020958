#pragma once

#include <QLineEdit>

namespace forms {

// A one-line text box with a lost-focus event. The window's menu shortcuts
// win over the box's own key bindings (Ctrl+C, Ctrl+X, Ctrl+U ...).
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void LostFocus();

protected:
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool IsMenuShortcut(const QKeyEvent *event) const;

    bool inLostFocus_ = false;
    bool blockedByMessage_ = false;
};

} // namespace forms

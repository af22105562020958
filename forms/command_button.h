#pragma once

#include <QPushButton>

namespace forms {

// A button whose access key clicks it at once. Qt's own clicks a moment
// later, even when another command has disabled it meanwhile.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent *event) override;
};

} // namespace forms

#pragma once

#include <QDialog>

namespace forms {

// A window of fixed size with only a close box. It has no owner, so it can lie
// behind the others; it stays out of the task bar and the system places it.
// Enter presses its default button, Esc does nothing, closing deletes it.
class FixedWindow : public QDialog
{
    Q_OBJECT

public:
    FixedWindow(const QString &caption, QSize clientSize);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

} // namespace forms

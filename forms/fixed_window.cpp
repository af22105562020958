#include "forms/fixed_window.h"

#include "forms/font.h"
#include "forms/task_bar.h"

#include <QIcon>
#include <QKeyEvent>

namespace forms {

FixedWindow::FixedWindow(const QString &caption, QSize clientSize)
{
    // Not Qt::Dialog or Qt::Tool: on X11 those belong to the whole program,
    // and window managers hold them in front of its main window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowIcon(QIcon(QStringLiteral(":/gridfray.ico")));
    setFont(SansSerif(8));
    setFixedSize(clientSize);
}

void FixedWindow::keyPressEvent(QKeyEvent *event)
{
    if (!event->matches(QKeySequence::Cancel))
        QDialog::keyPressEvent(event);
}

// QDialog's own handler is left out: it would centre the window.
void FixedWindow::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        KeepOutOfTaskBar(this);
}

} // namespace forms

#include "forms/message_box.h"

#include <QPointer>
#include <QWindow>

namespace forms {

void MsgBox(QWidget *parent, const QString &text, const QString &caption, QMessageBox::Icon icon)
{
    const QPointer<QWidget> window = parent->window();
    const QPointer<QMessageBox> box = new QMessageBox(icon, caption, text, QMessageBox::Ok, window);
    box->setTextFormat(Qt::PlainText);
    QObject::connect(window->windowHandle(), &QWindow::visibleChanged, box, &QDialog::reject);

    // The box's event loop would delete a closed window under the feet of the
    // handler that called us, so the deletion waits until that has returned.
    const bool deletesItself = window->testAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    box->exec();
    delete box;
    if (window && deletesItself) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (!window->isVisible())
            window->deleteLater();
    }
}

} // namespace forms

#pragma once

#include <QMessageBox>
#include <QString>

namespace forms {

// A modal message box with plain text and a single OK button, over the open
// window of `parent`; returns once the box, or that window, is closed.
void MsgBox(QWidget *parent, const QString &text, const QString &caption, QMessageBox::Icon icon);

} // namespace forms

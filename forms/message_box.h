#pragma once

#include <QMessageBox>
#include <QString>

namespace forms {

// A modal message box with a single OK button; returns once it is closed.
void MsgBox(QWidget *parent, const QString &text, const QString &caption, QMessageBox::Icon icon);

} // namespace forms

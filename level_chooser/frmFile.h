#pragma once

#include "forms/fixed_window.h"

#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;

namespace forms {
class FileList;
} // namespace forms

// "Open Level": lists the level files of one folder and writes the chosen
// bare name into the main window's level name box.
class frmFile : public forms::FixedWindow
{
    Q_OBJECT

public:
    // `levelBox` may be deleted while the chooser is open; OK then writes nothing.
    frmFile(const QString &folder, QLineEdit *levelBox);

    forms::FileList *File;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

private:
    void cmdCancel_Click();
    void cmdOK_Click();
    void File_DblClick();
    void Form_Load();

    const QString folder_;
    const QPointer<QLineEdit> levelBox_;
};

#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;

namespace forms {
class FileList;
} // namespace forms

// "Open Level": lists the level files of one folder and writes the chosen
// bare name into the main window's level name box. Deletes itself on close.
class frmFile : public QDialog
{
    Q_OBJECT

public:
    // `levelBox` may be deleted while the chooser is open; OK then writes nothing.
    frmFile(const QString &folder, QLineEdit *levelBox);

    forms::FileList *File;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cmdCancel_Click();
    void cmdOK_Click();
    void File_DblClick();
    void Form_Load();

    const QString folder_;
    const QPointer<QLineEdit> levelBox_;
};

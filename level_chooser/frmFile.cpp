/*
 * Builds a small window around a list of .txt files and passes the picked name to a line edit that
 * belongs to another window. OK and a double click take the same path, while Cancel closes without
 * writing.
 */
#include "level_chooser/frmFile.h"

#include "forms/file_list.h"
#include "forms/twips.h"
#include "forms/window.h"

#include <QLineEdit>
#include <QPushButton>

frmFile::frmFile(const QString &folder, QLineEdit *levelBox)
    : FixedWindow(QStringLiteral("Open Level"), forms::TwipsSize(2175, 3255)), folder_(folder), levelBox_(levelBox)
{
    // Made in tab order.
    File = new forms::FileList(this, QStringLiteral("*.txt"));
    File->setGeometry(forms::TwipsRect(120, 120, 1935, 2235));
    connect(File, &forms::FileList::DblClick, this, &frmFile::File_DblClick);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(forms::TwipsRect(480, 2400, 1215, 375));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmFile::cmdOK_Click);

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setGeometry(forms::TwipsRect(480, 2760, 1215, 375));
    connect(cmdCancel, &QPushButton::clicked, this, &frmFile::cmdCancel_Click);

    // Comes last because it gives the list its folder, so File must exist by now.
    Form_Load();
}

void frmFile::cmdCancel_Click()
{
    forms::Unload(this);
}

void frmFile::cmdOK_Click()
{
    if (levelBox_)
        levelBox_->setText(File->FileName());
    // Closing comes after the name is read, since the list belongs to this window.
    forms::Unload(this);
}

void frmFile::File_DblClick()
{
    cmdOK_Click();
}

void frmFile::Form_Load()
{
    File->SetPath(folder_);
}

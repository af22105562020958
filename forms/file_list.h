#pragma once

#include <QListWidget>
#include <QString>

namespace forms {

// The names of one folder's files that match a pattern, at most one of them
// selected; no folders, so the user cannot leave the folder.
class FileList : public QListWidget
{
    Q_OBJECT

public:
    FileList(QWidget *parent, const QString &pattern);

    // Lists the folder afresh, with nothing selected.
    void SetPath(const QString &folder);
    // The selected file's bare name, or the empty text when none is selected.
    QString FileName() const;

signals:
    void DblClick();

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    const QString pattern_;
};

} // namespace forms

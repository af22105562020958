#include "forms/file_list.h"

#include <QDir>

namespace forms {

FileList::FileList(QWidget *parent, const QString &pattern) : QListWidget(parent), pattern_(pattern)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &FileList::DblClick);
}

void FileList::SetPath(const QString &folder)
{
    clear();
    // Name filters match either case; QDir sorts by name ignoring case.
    addItems(QDir(folder).entryList({pattern_}, QDir::Files));
}

QString FileList::FileName() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

} // namespace forms

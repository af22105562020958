#include "forms/file_list.h"

#include <QDir>

namespace forms {

FileList::FileList(QWidget *parent, const QString &pattern) : QListWidget(parent), pattern_(pattern)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &FileList::DblClick);
    // The current name looks selected, so only a selected name may be current.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (selectedItems().isEmpty())
            selectionModel()->clearCurrentIndex();
    });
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

// The list's own handler is left out: it would make the first name current.
void FileList::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

} // namespace forms

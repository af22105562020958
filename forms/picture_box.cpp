/*
 * Draws a picture known by its pointer and turns key presses into key codes. LoadPicture hands the
 * box's own picture to SetPicture, the way a borrowed one comes in, so paintEvent follows a single
 * pointer whoever owns the picture. A borrowed picture must live as long as it is shown here.
 */
#include "forms/picture_box.h"

#include "forms/keys.h"
#include "forms/picture.h"

#include <QKeyEvent>
#include <QPainter>

namespace forms {

PictureBox::PictureBox(QWidget *parent, Border border) : QFrame(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers every pixel; being opaque also keeps a repaint from
    // spreading to the neighbouring cells that overlap this one.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (border == Border::Sunken) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken); // two pixels wide
    }
}

PictureBox::PictureBox(QWidget *parent, const QString &fileName, QPoint place) : PictureBox(parent, Border::Sunken)
{
    move(place);
    LoadPicture(fileName);
}

// Defined here, where Picture is a complete type, because unique_ptr needs that to delete it.
PictureBox::~PictureBox() = default;

void PictureBox::LoadPicture(const QString &fileName)
{
    // The new picture is made before the old one is freed, so their addresses differ and
    // SetPicture sees a change.
    own_ = std::make_unique<Picture>(fileName);
    SetPicture(own_.get());
    // A 24-pixel picture in the 2-pixel border makes a 28-pixel box; without a border the box
    // keeps its size.
    if (frameWidth() > 0)
        resize(own_->size() + QSize(2 * frameWidth(), 2 * frameWidth()));
}

void PictureBox::SetPicture(const Picture *picture)
{
    if (picture == picture_)
        return;
    picture_ = picture;
    update(contentsRect());
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(inside.intersected(event->rect()), Qt::black);
    if (picture_)
        painter.drawPixmap(inside.topLeft(), picture_->pixmap());
    // QFrame opens a painter of its own on this widget, so ours has to end first.
    painter.end();
    QFrame::paintEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    const int code = VirtualKey(*event);
    if (code == 0) {
        QFrame::keyPressEvent(event);
        return;
    }
    emit KeyDown(code, event->modifiers());
}

} // namespace forms

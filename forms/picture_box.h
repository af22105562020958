#pragma once

#include <QFrame>
#include <memory>

namespace forms {

class Picture;

// A box that shows one picture unscaled at its top-left corner over black.
// It either owns its picture (a sprite holder) or shows one that another box
// owns (a board cell). It takes the keyboard focus and reports key-downs.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    enum class Border { None, Sunken };

    explicit PictureBox(QWidget *parent, Border border = Border::None);
    // A holder: its own picture in a sunken border, sized to it, at `place`.
    PictureBox(QWidget *parent, const QString &fileName, QPoint place);
    ~PictureBox() override;

    // Loads the box's own picture and sizes a bordered box to it.
    void LoadPicture(const QString &fileName);
    // Shows a picture held elsewhere; the box does not own it.
    void SetPicture(const Picture *picture);
    const Picture *picture() const { return picture_; }

signals:
    void KeyDown(int keyCode, Qt::KeyboardModifiers shift);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Picture> own_;
    const Picture *picture_ = nullptr;
};

} // namespace forms

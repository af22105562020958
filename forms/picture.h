#pragma once

#include <QPixmap>
#include <QString>

namespace forms {

// A picture object. Boxes that show the same picture hold a pointer to one
// object, so identity is the object's address: two loads of one file are two
// pictures, however alike their pixels.
class Picture
{
public:
    explicit Picture(const QString &fileName) : pixmap_(fileName) {}
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    const QPixmap &pixmap() const { return pixmap_; }
    QSize size() const { return pixmap_.size(); }

private:
    QPixmap pixmap_;
};

} // namespace forms

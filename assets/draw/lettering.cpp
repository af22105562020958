/*
 * Sets up a font sized in pixels and turns text into an outline whose baseline starts at the
 * origin.
 */
#include "lettering.h"

#include <QFontInfo>

#include <stdexcept>

QFont liberation(const QString &family, int pixelSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    // Qt silently substitutes another family for a missing one, so the resolved name is compared.
    if (QFontInfo(font).family() != family)
        throw std::runtime_error(("font missing: " + family).toStdString());
    return font;
}

QPainterPath textPath(const QFont &font, const QString &text)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

/*
 * Registers a substitute font and builds fonts sized in pixels.
 */
#include "forms/font.h"

#include <cmath>

namespace forms {

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont SansSerif(double points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // 8 points give 10.67, rounded to 11 pixels; 13.5 points give 18.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    return font;
}

} // namespace forms

#include "forms/keys.h"

#include <QKeyEvent>

namespace forms {

namespace {

// Whether a key at the place of W, A, S or D betrays a layout without Latin
// letters. Dvorak's comma and bépo's é do not: those have a W elsewhere.
bool IsFromNonLatinLayout(int key)
{
    constexpr int LastLatin = 0x2ff;
    // Hebrew, and Thai and Arabic with Shift, have punctuation there.
    return (key > LastLatin && key <= QChar::LastValidCodePoint) || key == Qt::Key_Apostrophe || key == Qt::Key_QuoteDbl
           || key == Qt::Key_BracketRight;
}

// Scan codes name a key's place on the keyboard, whatever the layout.
int LetterAt(quint32 scanCode)
{
    switch (scanCode) {
    case 25: return vk::W;
    case 38: return vk::A;
    case 39: return vk::S;
    case 40: return vk::D;
    default: return 0;
    }
}

} // namespace

int VirtualKey(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key; // Qt's letter keys carry the capitals' codes
    switch (key) {
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    default: return IsFromNonLatinLayout(key) ? LetterAt(event.nativeScanCode()) : 0;
    }
}

} // namespace forms

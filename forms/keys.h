#pragma once

class QKeyEvent;

namespace forms {

// Virtual-key codes, the numbers by which the game tells keys apart.
namespace vk {
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int A = 65;
constexpr int D = 68;
constexpr int S = 83;
constexpr int W = 87;
} // namespace vk

// The virtual-key code of a key-down, or 0 for a key without one here.
// Letters give their capital's code whatever Shift and Caps Lock do. On a
// layout without Latin letters, the keys marked W, A, S and D go by their place.
int VirtualKey(const QKeyEvent &event);

} // namespace forms

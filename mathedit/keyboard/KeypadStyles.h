// Styles and a rectangle helper shared by the keypad's keyboards.
#pragma once

#include "toolkit/kit/KitRect.h"

class KitThing;

namespace keypad {

// Separate keys and key grids of the keyboards.
constexpr unsigned short KeyStyle = 0xA000;
constexpr unsigned short GridStyle = 0x8001;

inline KitRect Box(int l, int t, int r, int b) {
    return KitRect(static_cast<short>(l), static_cast<short>(t), static_cast<short>(r), static_cast<short>(b));
}

// Edges of a keypad page's frame.
enum : unsigned { EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8 };
// Fills the window white and draws grey (0x8410) lines along the edges.
void DrawPageFrame(KitThing* window, unsigned edges);

} // namespace keypad

// Styles and a rectangle helper shared by the keypad's keyboards.
#pragma once

#include "toolkit/kit/KitRect.h"

namespace keypad {

// Separate keys and key grids of the keyboards.
constexpr unsigned short KeyStyle = 0xA000;
constexpr unsigned short GridStyle = 0x8001;

inline KitRect Box(int l, int t, int r, int b) {
    return KitRect(static_cast<short>(l), static_cast<short>(t), static_cast<short>(r), static_cast<short>(b));
}

} // namespace keypad

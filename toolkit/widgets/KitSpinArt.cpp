// Painted at compile time from the shapes of KitArtCanvas.h.
#include "toolkit/widgets/KitSpinArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace {
using kit_art::Canvas;

// A solid triangle pointing up or down over the 11 x 6 picture.
constexpr Canvas<11, 6> spinSmallArrow(bool up) {
    Canvas<11, 6> a;
    for (int row = 0; row < 6; ++row) {
        const int y = up ? row : 5 - row;
        a.Box(5 - row, y, 5 + row, y, 0x5ACB);
    }
    return a;
}

// A raised round button with a triangle pointing left or right.
constexpr Canvas<24, 24> spinSideArrow(bool left) {
    Canvas<24, 24> a;
    a.RoundBox(1, 1, 22, 22, 0x8410);
    a.RoundBox(2, 2, 21, 21, 0xF7BE);
    a.Box(3, 12, 20, 20, 0xE73C);
    for (int i = 0; i < 6; ++i) {
        const int x = left ? 8 + i : 15 - i;
        a.Box(x, 12 - i, x, 11 + i, 0x5ACB);
    }
    return a;
}

constexpr auto kSpinSmallUp = spinSmallArrow(true);
constexpr auto kSpinSmallDown = spinSmallArrow(false);
constexpr auto kSpinSideLeft = spinSideArrow(true);
constexpr auto kSpinSideRight = spinSideArrow(false);
constexpr auto kSpinFace = kit_art::ButtonFace<32, 24>(kit_art::kFaceUp);
constexpr auto kSpinFaceSelect = kit_art::ButtonFace<32, 24>(kit_art::kFaceDown);
} // namespace

KitBitmap gbUpArrowBitmap = KitConstBitmap16(kSpinSmallUp.px, 11, 6);
KitBitmap gbDownArrowBitmap = KitConstBitmap16(kSpinSmallDown.px, 11, 6);
KitBitmap gbSpinArrowLeftBitmap = KitConstBitmap16(kSpinSideLeft.px, 24, 24);
KitBitmap gbSpinArrowRightBitmap = KitConstBitmap16(kSpinSideRight.px, 24, 24);
KitBitmap gbSpinBk = KitConstBitmap16(kSpinFace.px, 32, 24);
KitBitmap gbSpinBk_select = KitConstBitmap16(kSpinFaceSelect.px, 32, 24);

// Painted at compile time from the shapes of KitArtCanvas.h.
#include "toolkit/widgets/KitControlArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace {
using kit_art::Canvas;

// One character per pixel, 7 by 11 as the PaintBits call below states. The shape is a triangle
// pointing right, its tip in the middle row.
constexpr const char* kDiamondRows[11] = {
    ".#.....", ".##....", ".###...", ".####..", ".#####.", ".######",
    ".#####.", ".####..", ".###...", ".##....", ".#.....",
};

// The arrow fills just 7 of the 22 rows, each two pixels narrower than the one above. The 7 blank
// rows over it and 8 under it keep it near the middle when the whole bitmap is centred.
constexpr const char* kDownArrowRows[22] = {
    ".................", ".................", ".................", ".................",
    ".................", ".................", ".................", "..#############..",
    "...###########...", "....#########....", ".....#######.....", "......#####......",
    ".......###.......", "........#........", ".................", ".................",
    ".................", ".................", ".................", ".................",
    ".................", ".................",
};

struct CloseLook {
    unsigned short edge, face, cross;
};

// One drawing serves all three states, which differ in colours alone. The face is painted over the
// edge box and is one pixel smaller on each side, which leaves the edge as a ring. Both strokes
// cross at 11.5, the centre of 24 pixels numbered 0 to 23.
constexpr Canvas<24, 24> menuClose(CloseLook k) {
    Canvas<24, 24> a;
    a.RoundBox(1, 1, 22, 22, k.edge);
    a.RoundBox(2, 2, 21, 21, k.face);
    a.Stroke(7.5, 7.5, 15.5, 15.5, 1.2, k.cross);
    a.Stroke(15.5, 7.5, 7.5, 15.5, 1.2, k.cross);
    return a;
}

constexpr Canvas<18, 18> sliderIcon() {
    Canvas<18, 18> a;
    a.Box(2, 8, 15, 9, 0x8410);
    // The knob comes after the track, so that it hides the part of the track behind it.
    a.RoundBox(6, 3, 10, 14, 0x5ACB);
    a.Box(7, 4, 9, 13, 0xDEDB);
    return a;
}

// Three diagonal rows of raised dots toward the bottom-right corner.
constexpr Canvas<13, 13> dragGrip() {
    Canvas<13, 13> a;
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i <= d; ++i) {
            // d counts the diagonals outward from the corner and i the dots along one. d = 0 gives
            // (11, 11); d = 1 gives (7, 11) and (11, 7); d = 2 gives (3, 11), (7, 7) and (11, 3).
            // The farthest pixel touched is 12, the last of the 13, so a wider step or a fourth
            // diagonal needs a larger canvas.
            const int x = 11 - 4 * (d - i), y = 11 - 4 * i;
            a.Box(x - 1, y - 1, x, y, 0xFFFF);
            a.Box(x, y, x + 1, y + 1, 0x8410);
            // Set last, as the boxes before it meet in this pixel.
            a.Set(x, y, 0xBDD7);
        }
    return a;
}

constexpr auto kDiamond = kit_art::PaintBits<7, 11>(kDiamondRows);
constexpr auto kDownArrow = kit_art::PaintBits<17, 22>(kDownArrowRows);
constexpr auto kMenuClose = menuClose({0x8410, 0xEF7D, 0x5ACB});
constexpr auto kMenuClosePush = menuClose({0x4208, 0x5ACB, 0xFFFF});
constexpr auto kMenuCloseDis = menuClose({0xC618, 0xF79E, 0xC618});
constexpr auto kSliderIcon = sliderIcon();
constexpr auto kDrag = dragGrip();
// Each face comes as an up and down pair of one size, so a press can swap them without moving the
// outline.
constexpr auto kRollover = kit_art::ButtonFace<39, 36>(kit_art::kFaceUp);
constexpr auto kRolloverSelect = kit_art::ButtonFace<39, 36>(kit_art::kFaceDown);
constexpr auto kRolloverArrow = kit_art::ButtonFace<24, 36>(kit_art::kFaceUp);
constexpr auto kRolloverArrowSelect = kit_art::ButtonFace<24, 36>(kit_art::kFaceDown);
constexpr auto kCell = kit_art::ButtonFace<41, 36>(kit_art::kFaceUp);
constexpr auto kCellSelect = kit_art::ButtonFace<41, 36>(kit_art::kFaceDown);
} // namespace

// The sizes given here repeat those of the painted arrays and must change together with them. The
// two one-bit shapes also take their ink colour here, while the 16-bit ones carry theirs in the
// pixels.
KitBitmap gbdiamondBitmap = KitConstBitmap1(kDiamond.bytes, 7, 11, 0x5ACB);
KitBitmap gbBigDArrowBitmap = KitConstBitmap1(kDownArrow.bytes, 17, 22, 0x5ACB);
KitBitmap gbMenuCloseBitmap = KitConstBitmap16(kMenuClose.px, 24, 24);
KitBitmap gbMenuClosePushBitmap = KitConstBitmap16(kMenuClosePush.px, 24, 24);
KitBitmap gbMenuCloseDisBitmap = KitConstBitmap16(kMenuCloseDis.px, 24, 24);
KitBitmap gbSliderIconMenuNormalBitmap = KitConstBitmap16(kSliderIcon.px, 18, 18);
KitBitmap gbDragBitmap = KitConstBitmap16(kDrag.px, 13, 13);
KitBitmap gbRolloverButton = KitConstBitmap16(kRollover.px, 39, 36);
KitBitmap gbRolloverButton_select = KitConstBitmap16(kRolloverSelect.px, 39, 36);
KitBitmap gbRolloverArrowButton = KitConstBitmap16(kRolloverArrow.px, 24, 36);
KitBitmap gbRolloverArrowButton_select = KitConstBitmap16(kRolloverArrowSelect.px, 24, 36);
KitBitmap gbDropDownButton = KitConstBitmap16(kCell.px, 41, 36);
KitBitmap gbDropDownButton_select = KitConstBitmap16(kCellSelect.px, 41, 36);

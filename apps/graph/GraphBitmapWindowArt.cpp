// Painted at compile time: a filled triangle on the toolbar face.
#include "apps/graph/GraphBitmapWindowArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace graph_arrow_art {

// dir: 0 up, 1 down, 2 left, 3 right.
template <int W, int H>
constexpr kit_art::Canvas<W, H> Arrow(int dir, bool pressed) {
    // The face is painted first because the triangle is then set pixel by pixel on top of it.
    kit_art::Canvas<W, H> c = kit_art::ButtonFace<W, H>(pressed ? kit_art::kFaceDown : kit_art::kFaceUp);
    const unsigned short ink = pressed ? 0xFFFF : 0x0000;
    // The triangle's tip and the half-width of its base, along its axis.
    const int along = dir < 2 ? H : W;
    const int across = dir < 2 ? W : H;
    // Walks from the tip to the base and leaves four pixels free at both ends: with along 18, a
    // runs from 4 to 13.
    for (int a = 4; a < along - 4; ++a) {
        // The half-width grows from 0 at the tip to across / 2 - 5 at the base. For across 23 and
        // along 18, a = 8 gives 4 * 6 / 9 = 2 and a = 13 gives 6, a base of 13 pixels. Multiplying
        // first matters, as 6 / 9 alone would be 0.
        const int half = (a - 4) * (across / 2 - 5) / (along - 9);
        for (int b = across / 2 - half; b <= across / 2 + half; ++b) {
            // Down and right count from the far edge, so their tip (a = 4) lands on 13 when along
            // is 18.
            const int step = dir == 0 || dir == 2 ? a : along - 1 - a;
            if (dir < 2)
                c.Set(b, step, ink);
            else
                c.Set(step, b, ink);
        }
    }
    return c;
}

constexpr auto kUp = Arrow<23, 18>(0, false);
constexpr auto kDown = Arrow<23, 18>(1, false);
constexpr auto kLeft = Arrow<18, 23>(2, false);
constexpr auto kRight = Arrow<18, 23>(3, false);
constexpr auto kUpInv = Arrow<23, 18>(0, true);
constexpr auto kDownInv = Arrow<23, 18>(1, true);
constexpr auto kLeftInv = Arrow<18, 23>(2, true);
constexpr auto kRightInv = Arrow<18, 23>(3, true);

} // namespace graph_arrow_art

namespace gaa = graph_arrow_art;

// The sizes repeat the canvases' template arguments and must change together with them.
KitBitmap gbGraphArrow[4] = {KitConstBitmap16(gaa::kUp.px, 23, 18), KitConstBitmap16(gaa::kDown.px, 23, 18),
                             KitConstBitmap16(gaa::kLeft.px, 18, 23), KitConstBitmap16(gaa::kRight.px, 18, 23)};
KitBitmap gbGraphArrowInv[4] = {
    KitConstBitmap16(gaa::kUpInv.px, 23, 18), KitConstBitmap16(gaa::kDownInv.px, 23, 18),
    KitConstBitmap16(gaa::kLeftInv.px, 18, 23), KitConstBitmap16(gaa::kRightInv.px, 18, 23)};

// Painted at compile time from strokes.
#include "apps/statwizard/SWToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace {

using Pic = toolbar_art::Picture<toolbar_art::kNoGlyphs>;

// A bell curve over an axis, its right tail filled.
constexpr Pic Density() {
    Pic p;
    p.HLine(2, 21, 15);
    constexpr int heights[] = {0, 0, 1, 1, 2, 3, 5, 7, 9, 11, 12, 12, 11, 9, 7, 5, 3, 2, 1, 1};
    for (int i = 0; i < 20; ++i) {
        const int x = 2 + i;
        const int y = 14 - heights[i];
        p.Set(x, y);
        if (i >= 15) p.VLine(x, y, 14);
    }
    return p;
}

constexpr Pic kGraph = Density();
constexpr Pic kSheet = Pic().Frame(2, 2, 21, 15).HLine(2, 21, 6).HLine(2, 21, 10).VLine(8, 2, 15).VLine(14, 2, 15);

} // namespace

KitBitmap gbb_0005Bitmap = toolbar_art::Bitmap(kGraph);
KitBitmap gbSWSpreadSheetBitmap = toolbar_art::Bitmap(kSheet);

// Painted at compile time from strokes.
#include "apps/statistics/ListEditorToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace list_toolbar_art {

using toolbar_art::Glyph;

// Text draws from this table, so a character used in a picture below needs its 3 x 5 glyph here.
constexpr Glyph kGlyphs[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'Z', {"###", "..#", ".#.", "#..", "###"}}, {'+', {"...", ".#.", "###", ".#.", "..."}},
    {'x', {"...", "#.#", ".#.", "#.#", "..."}},
};

using Pic = toolbar_art::Picture<kGlyphs>;

// A cell grid of n columns over the whole picture.
constexpr Pic Columns(int n) {
    // Multiplying before dividing spreads the remainder over the columns: the inner width of 19
    // puts the dividers at 8 and 14 for n = 3, and at 6, 11 and 16 for n = 4.
    Pic p = Pic().Frame(2, 2, 21, 15).HLine(2, 21, 6);
    for (int i = 1; i < n; ++i) p.VLine(2 + 19 * i / n, 2, 15);
    return p;
}

constexpr Pic kApprox = Pic().Wave(4, 19, 5).Wave(4, 19, 12);
constexpr Pic kWidth2 = Columns(2);
constexpr Pic kWidth3 = Columns(3);
constexpr Pic kWidth4 = Columns(4);
constexpr Pic kDelCell = Pic().Frame(2, 5, 12, 12).Text(15, 6, "x");
constexpr Pic kDelColumn = Pic().Frame(2, 1, 9, 16).HLine(2, 9, 5).Text(15, 6, "x");
constexpr Pic kInsCell = Pic().Frame(2, 5, 12, 12).Text(15, 6, "+");
// The shaft runs down to y = 14 and the four single dots above that end form a downward arrowhead.
// Both sort pictures share the arrow; only the order of the letters tells ascending from
// descending.
constexpr Pic kSortA = Pic().Text(3, 2, "A").Text(3, 10, "Z").VLine(15, 3, 14).Set(14, 13).Set(16, 13).Set(13, 12).Set(17, 12);
constexpr Pic kSortD = Pic().Text(3, 2, "Z").Text(3, 10, "A").VLine(15, 3, 14).Set(14, 13).Set(16, 13).Set(13, 12).Set(17, 12);

constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

} // namespace list_toolbar_art

namespace lta = list_toolbar_art;

KitBitmap gbListApprox = lta::picture(lta::kApprox);
KitBitmap gbListWidth2 = lta::picture(lta::kWidth2);
KitBitmap gbListWidth3 = lta::picture(lta::kWidth3);
KitBitmap gbListWidth4 = lta::picture(lta::kWidth4);
KitBitmap gbListDelCell = lta::picture(lta::kDelCell);
KitBitmap gbListDelColumn = lta::picture(lta::kDelColumn);
KitBitmap gbListInsCell = lta::picture(lta::kInsCell);
KitBitmap gbListSortA = lta::picture(lta::kSortA);
KitBitmap gbListSortD = lta::picture(lta::kSortD);

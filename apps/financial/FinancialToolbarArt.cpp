// Painted at compile time from strokes and 3 x 5 glyphs.
#include "apps/financial/FinancialToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace financial_art {

using toolbar_art::Glyph;

constexpr Glyph kFont[] = {
    {'L', {"#  ", "#  ", "#  ", "#  ", "###"}},
    {'1', {" # ", "## ", " # ", " # ", "###"}},
};

using Pic = toolbar_art::Picture<kFont>;

// A solid arrow pointing left (dir -1) or right (dir 1) in the middle of
// the button; the outline keeps only its edge.
constexpr Pic Arrow(int dir, bool solid) {
    Pic p;
    for (int k = 0; k <= 6; ++k) {
        const int x = dir < 0 ? 5 + k : 18 - k;
        if (solid || k == 0 || k == 6)
            p.VLine(x, 8 - k, 9 + k);
        else
            p.Set(x, 8 - k).Set(x, 9 + k);
    }
    const int x0 = dir < 0 ? 12 : 6, x1 = dir < 0 ? 18 : 12;
    if (solid)
        p.Fill(x0, 6, x1, 11);
    else
        p.HLine(x0, x1, 6).HLine(x0, x1, 11).VLine(dir < 0 ? x1 : x0, 6, 11);
    return p;
}

constexpr Pic kBack = Arrow(-1, true), kBackOff = Arrow(-1, false);
constexpr Pic kForward = Arrow(1, true), kForwardOff = Arrow(1, false);
// Scissors, two sheets, a clipboard.
constexpr Pic kCut = Pic().Frame(4, 11, 8, 15).Frame(14, 11, 18, 15).HLine(7, 15, 10).VLine(9, 2, 9).VLine(13, 2, 9);
constexpr Pic kCopy = Pic().Frame(3, 2, 13, 12).Frame(9, 6, 19, 16).Fill(10, 7, 18, 15);
constexpr Pic kPaste = Pic().Frame(4, 3, 18, 16).Fill(9, 1, 13, 4).HLine(7, 15, 8).HLine(7, 15, 11).HLine(7, 13, 14);
// A list column and a grid.
constexpr Pic kList = Pic().Frame(4, 1, 18, 16).HLine(4, 18, 5).Text(7, 8, "L").Text(12, 8, "1");
constexpr Pic kSheet = Pic().Frame(2, 2, 21, 15).HLine(2, 21, 6).HLine(2, 21, 10).VLine(8, 2, 15).VLine(14, 2, 15);

constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

} // namespace financial_art

namespace fa = financial_art;

KitBitmap gbFinanceBackArrowBitmap = fa::picture(fa::kBack);
KitBitmap gbFinanceBackArrowDisabledBitmap = fa::picture(fa::kBackOff);
KitBitmap gbb_0048Bitmap = fa::picture(fa::kForward);
KitBitmap gbFinanceForwardArrowDisabledBitmap = fa::picture(fa::kForwardOff);
KitBitmap gbb_0042Bitmap = fa::picture(fa::kCut);
KitBitmap gbb_0043Bitmap = fa::picture(fa::kCopy);
KitBitmap gbb_0044Bitmap = fa::picture(fa::kPaste);
KitBitmap gbb_0010Bitmap = fa::picture(fa::kList);
KitBitmap gbSpreadSheetModBmpBitmap = fa::picture(fa::kSheet);

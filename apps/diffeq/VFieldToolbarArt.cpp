// Painted at compile time from 3 x 5 glyphs and strokes.
#include "apps/diffeq/VFieldToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace vfield_art {

using toolbar_art::Glyph;

// Each glyph is five rows of three cells, with '#' marking an inked one. The table holds just the
// characters that the Text calls below draw, so a new letter in a picture needs its glyph added
// here first.
constexpr Glyph kFont[] = {
    {'y', {"# #", "# #", " # ", " # ", "#  "}}, {'x', {"# #", "# #", " # ", "# #", "# #"}},
    {'t', {" # ", "###", " # ", " # ", " ##"}}, {'=', {"   ", "###", "   ", "###", "   "}},
    {'\'', {" # ", " # ", "   ", "   ", "   "}}, {'M', {"# #", "###", "###", "# #", "# #"}},
    {'N', {"# #", "###", "###", "###", "# #"}}, {'1', {" # ", "## ", " # ", " # ", "###"}},
    {'2', {"## ", "  #", " # ", "#  ", "###"}}, {'?', {"## ", "  #", " # ", "   ", " # "}},
};

using Pic = toolbar_art::Picture<kFont>;

// Short strokes of a slope field over the graph area.
constexpr Pic Field(Pic p) {
    // Sixteen strokes on a grid, at x 3, 9, 15, 21 and y 3, 7, 11, 15. Each has three pixels
    // rising to the right, since y counts downwards: the first is (2, 4), (3, 3), (4, 2). The last
    // one ends at (22, 14), so all of them stay inside the 24 x 18 picture.
    for (int y = 3; y <= 15; y += 4)
        for (int x = 3; x <= 21; x += 6)
            p.Set(x, y).Set(x + 1, y - 1).Set(x - 1, y + 1);
    // Set changes p in place, and p is the function's own copy, so the result can be chained
    // further at the call.
    return p;
}

constexpr Pic kGraph = Field(Pic()).Frame(1, 1, 22, 16).Wave(2, 21, 9);
constexpr Pic kSlope = Field(Pic()).Text(16, 12, "1");
constexpr Pic kPhase = Pic().Frame(6, 4, 17, 13).Cross(11, 9).Text(19, 12, "2");
constexpr Pic kNth = Pic().Text(2, 6, "y'=").Text(17, 6, "N");
constexpr Pic kFlow = Field(Pic()).Arc(3, 20, 11, 14, -1).Fill(10, 12, 12, 14);
constexpr Pic kPoint = Pic().HLine(4, 19, 9).VLine(11, 2, 16).Frame(9, 7, 13, 11);
constexpr Pic kValue = Field(Pic()).Text(15, 11, "?");
// The thin and thick strokes cover the same columns and centre on row 9, so that the two style
// buttons differ in thickness alone.
constexpr Pic kThin = Pic().HLine(3, 20, 9);
constexpr Pic kThick = Pic().Fill(3, 8, 20, 10);
constexpr Pic kMain = Pic().Frame(2, 2, 21, 15).Text(8, 6, "M");
constexpr Pic kDelete = Pic().Frame(2, 5, 21, 12).HLine(6, 17, 9).Set(7, 8).Set(8, 7).Set(16, 10).Set(15, 11);
constexpr Pic kTypeY = Pic().Text(7, 6, "y=");
constexpr Pic kTypeXt = Pic().Text(4, 6, "xt=");
// A pointer arrow: the upright is its left edge, the diagonal its right edge, and the points in
// rows 12 to 14 its tail.
constexpr Pic kSelect = Pic().VLine(8, 3, 14).Set(9, 4).Set(10, 5).Set(11, 6).Set(12, 7).Set(13, 8).HLine(10, 13, 9)
                            .Set(9, 13).Set(10, 12).Set(11, 13).Set(12, 14);
constexpr Pic kPan = Pic().Cross(11, 9);
constexpr Pic kStyle = Pic().Frame(2, 2, 21, 15).HLine(4, 19, 9).VLine(11, 4, 14).Dots(4, 13);

constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

} // namespace vfield_art

namespace va = vfield_art;

// These stand outside vfield_art because the header declares them at global scope.
KitBitmap gbVFieldModBitmap = va::picture(va::kGraph);
KitBitmap gbVFieldTypeSFieldBitmap = va::picture(va::kSlope);
KitBitmap gbVFieldTypeVFieldBitmap = va::picture(va::kPhase);
KitBitmap gbVFieldTypeNFieldBitmap = va::picture(va::kNth);
KitBitmap gbVFieldFlowBitmap = va::picture(va::kFlow);
KitBitmap gbVFieldPointBitmap = va::picture(va::kPoint);
KitBitmap gbVFieldValueBitmap = va::picture(va::kValue);
KitBitmap gbBMThick1Bitmap = va::picture(va::kThin);
KitBitmap gbBMThick2Bitmap = va::picture(va::kThick);
KitBitmap gbVFieldMainBitmap = va::picture(va::kMain);
KitBitmap gbVFieldDeleteBitmap = va::picture(va::kDelete);
KitBitmap gbVFieldTypeYBitmap = va::picture(va::kTypeY);
KitBitmap gbVFieldTypeXtBitmap = va::picture(va::kTypeXt);
KitBitmap gbVFieldSelectBitmap = va::picture(va::kSelect);
KitBitmap gbVFieldPanBitmap = va::picture(va::kPan);
KitBitmap gbVFieldStyleBitmap = va::picture(va::kStyle);

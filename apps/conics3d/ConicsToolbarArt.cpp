// Painted at compile time from strokes and 3 x 5 glyphs.
#include "apps/conics3d/ConicsToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace conics_toolbar_art {

using toolbar_art::Glyph;

constexpr Glyph kFont[] = {
    {'y', {"# #", "# #", " # ", " # ", "#  "}},
    {'x', {"# #", "# #", " # ", "# #", "# #"}},
    {'>', {"#  ", " # ", "  #", " # ", "#  "}},
};

using Pic = toolbar_art::Picture<kFont>;

// The ellipse about (cx, cy) with half-axes a and b: for each column the
// outermost row inside it, and for each row the outermost column, so that
// the steep and the flat parts are both closed.
constexpr Pic Ellipse(Pic p, int cx, int cy, int a, int b) {
    const int ab = a * a * b * b;
    for (int x = 0; x <= a; ++x) {
        int y = 0;
        while (x * x * b * b + (y + 1) * (y + 1) * a * a <= ab)
            ++y;
        p.Set(cx + x, cy + y).Set(cx - x, cy + y).Set(cx + x, cy - y).Set(cx - x, cy - y);
    }
    for (int y = 0; y <= b; ++y) {
        int x = 0;
        while ((x + 1) * (x + 1) * b * b + y * y * a * a <= ab)
            ++x;
        p.Set(cx + x, cy + y).Set(cx - x, cy + y).Set(cx + x, cy - y).Set(cx - x, cy - y);
    }
    return p;
}

constexpr Pic kForm = Ellipse(Pic(), 8, 9, 6, 4).Frame(16, 5, 21, 13);
constexpr Pic kFit = Ellipse(Pic().Text(1, 7, "xy").Text(9, 7, ">"), 18, 9, 4, 3);

} // namespace conics_toolbar_art

KitBitmap gbb_0200Bitmap = toolbar_art::Bitmap(conics_toolbar_art::kForm);
KitBitmap gbb_0201Bitmap = toolbar_art::Bitmap(conics_toolbar_art::kFit);

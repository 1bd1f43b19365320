// Painted at compile time from the shapes of KitArtCanvas.h.
#include "toolkit/widgets/QDNotebookArt.h"

#include "toolkit/kit/KitArtCanvas.h"
#include "toolkit/kit/KitThing.h"

namespace {
using kit_art::Canvas;

// A side tab with rounded outer corners; the column towards the page is
// the separator line, grey on a set-back tab and white on the current one.
template <int H>
constexpr Canvas<63, H> sideTab(bool selected, bool pageOnRight) {
    Canvas<63, H> a;
    const auto set = [&](int x, int y, unsigned short c) { a.Set(pageOnRight ? x : 62 - x, y, c); };
    const auto box = [&](int l, int t, int r, int b, unsigned short c) {
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x) set(x, y, c);
    };
    // Face: white when current, else light above and shaded below.
    if (selected) {
        box(1, 1, 61, H - 2, 0xFFFF);
        box(2, 1, 61, 1, 0xFFDF);
    } else {
        box(1, 1, 61, H / 2, 0xF7BE);
        box(1, H / 2 + 1, 61, H - 2, 0xEF7D);
        box(1, H - 3, 61, H - 2, 0xEF5D);
    }
    // Outline, open towards the page.
    box(3, 0, 62, 0, 0x8410);
    box(3, H - 1, 62, H - 1, 0x8410);
    box(0, 3, 0, H - 4, 0x8410);
    set(1, 1, 0x8410);
    set(2, 1, 0x8410);
    set(1, 2, 0x8410);
    set(1, H - 2, 0x8410);
    set(2, H - 2, 0x8410);
    set(1, H - 3, 0x8410);
    set(2, 0, 0xEF7D);
    set(0, 2, 0xEF7D);
    set(2, H - 1, 0xEF7D);
    set(0, H - 3, 0xEF7D);
    box(62, 1, 62, H - 2, selected ? 0xFFFF : 0x8410);
    return a;
}

constexpr auto kV6 = sideTab<31>(false, true);
constexpr auto kV6Select = sideTab<31>(true, true);
constexpr auto kV4 = sideTab<36>(false, true);
constexpr auto kV4Select = sideTab<36>(true, true);
constexpr auto kVR4 = sideTab<36>(false, false);
constexpr auto kVR4Select = sideTab<36>(true, false);
} // namespace

KitBitmap gbSoftkeyV6Tab = KitConstBitmap16(kV6.px, 63, 31);
KitBitmap gbSoftkeyV6Tab_select = KitConstBitmap16(kV6Select.px, 63, 31);
KitBitmap gbSoftkeyV4Tab = KitConstBitmap16(kV4.px, 63, 36);
KitBitmap gbSoftkeyV4Tab_select = KitConstBitmap16(kV4Select.px, 63, 36);
KitBitmap gbSoftkeyVR4Tab = KitConstBitmap16(kVR4.px, 63, 36);
KitBitmap gbSoftkeyVR4Tab_select = KitConstBitmap16(kVR4Select.px, 63, 36);

void QDDrawNotebookFrame(KitThing* notebook) {
    KitScreen* scr = KitThing::Screen();
    if (!scr) return;
    scr->BeginDraw(notebook);
    scr->Rectangle(notebook, notebook->fullRect, KitColor(0x07FF, 0xF99B, KitColor::Fill), 1, 0, 0);
    scr->EndDraw();
}

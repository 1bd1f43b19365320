// Reading texts and ink off a headless toolkit's 16-bit frame buffer: a
// text counts as shown where its glyphs, drawn dark in the font given, lie
// inside an area with every glyph pixel dark and every other pixel of the
// glyphs' tight box light. Guards against dialogs that hold the right
// strings but draw nothing, garbage or a cut text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitRect.h"
#include "toolkit/kit/L16Screen.h"

namespace screentext {

inline bool Dark(uint16_t c) {
    const int r = (c >> 11) * 255 / 31, g = ((c >> 5) & 63) * 255 / 63, b = (c & 31) * 255 / 31;
    return (r * 11 + g * 16 + b * 5) / 32 < 128;
}

// Dark pixels of the screen inside r (clipped to the screen).
inline int Ink(L16Screen& screen, const KitRect& r) {
    const int w = screen.screenRect.Width(), h = screen.screenRect.Height();
    int n = 0;
    for (int y = std::max<int>(r.top, 0); y <= std::min<int>(r.bottom, h - 1); ++y)
        for (int x = std::max<int>(r.left, 0); x <= std::min<int>(r.right, w - 1); ++x)
            n += Dark(screen.Pixels()[y * w + x]);
    return n;
}

inline bool Light(uint16_t c) {
    const int r = (c >> 11) * 255 / 31, g = ((c >> 5) & 63) * 255 / 63, b = (c & 31) * 255 / 31;
    return (r * 11 + g * 16 + b * 5) / 32 >= 240;
}

// Whether text stands whole on the screen within area (2 pixels of slack):
// somewhere there every pixel of its glyphs, drawn in font, is ink and
// every other pixel of their tight box is not.
template <class Ink>
bool ShowsWith(L16Screen& screen, const KitRect& area, const char* text, KitFont* font, Ink&& isInk) {
    constexpr int W = 320, H = 40;
    KitRect padRect(0, 0, W - 1, H - 1);
    L16Screen pad(padRect);
    std::fill(pad.Pixels(), pad.Pixels() + W * H, static_cast<uint16_t>(0xFFFF));
    KitColor ink(0x0000, 0xFFFF);
    pad.DrawTextView(KitPoint(0, 0), text, ink, font, -1, padRect);
    // The glyphs' tight box: a cursor or frame may stand right beside them.
    int x0 = W, y0 = H, x1 = -1, y1 = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (pad.Pixels()[y * W + x] == 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return false;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    const int sw = screen.screenRect.Width(), sh = screen.screenRect.Height();
    const uint16_t* px = screen.Pixels();
    for (int oy = area.top - 2; oy <= area.bottom + 2 - h + 1; ++oy)
        for (int ox = area.left - 2; ox <= area.right + 2 - w + 1; ++ox) {
            if (ox < 0 || oy < 0 || ox + w > sw || oy + h > sh) continue;
            bool match = true;
            for (int y = 0; y < h && match; ++y)
                for (int x = 0; x < w && match; ++x)
                {
                    const uint16_t p = px[(oy + y) * sw + ox + x];
                    match = isInk(p) == (pad.Pixels()[(y0 + y) * W + x0 + x] == 0);
                }
            if (match) return true;
        }
    return false;
}

// Text drawn dark; selected: drawn light on a coloured selection instead.
inline bool Shows(L16Screen& screen, const KitRect& area, const char* text, KitFont* font, bool selected = false) {
    return ShowsWith(screen, area, text, font, [selected](uint16_t p) { return selected ? Light(p) : Dark(p); });
}

// Text drawn in exactly the 16-bit colour given.
inline bool ShowsIn(L16Screen& screen, const KitRect& area, const char* text, KitFont* font, uint16_t colour) {
    return ShowsWith(screen, area, text, font, [colour](uint16_t p) { return p == colour; });
}

} // namespace screentext

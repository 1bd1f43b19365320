// Compile-time painting of the one-bit toolbar pictures of the graph-type
// editors (24 x 18): strokes, frames and text in a 3 x 5 pixel font that
// each picture set brings with it.
#pragma once

#include "toolkit/kit/KitArtCanvas.h"
#include "toolkit/kit/KitScreen.h"

namespace toolbar_art {

constexpr int W = 24, H = 18;

// One character of a font: five rows of three pixels, '#' set.
struct Glyph {
    char c;
    const char* rows[5];
};

// The font of picture sets that draw no text.
inline constexpr Glyph kNoGlyphs[1] = {{'\0', {"...", "...", "...", "...", "..."}}};

template <const auto& Font> struct Picture {
    unsigned char bytes[(W + 7) / 8 * H] = {};
    constexpr Picture& Set(int x, int y) {
        if (x >= 0 && x < W && y >= 0 && y < H)
            bytes[y * ((W + 7) / 8) + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        return *this;
    }
    // Text from (x, y), 4 pixels a character; a character after '_' is
    // underlined (the or-equal signs). Characters outside the font leave a
    // gap.
    constexpr Picture& Text(int x, int y, const char* s) {
        for (; *s; ++s) {
            if (*s == '_') {
                for (int k = -4; k < 0; ++k)
                    Set(x + k, y + 6);
                continue;
            }
            for (const Glyph& g : Font)
                if (g.c == *s)
                    for (int r = 0; r < 5; ++r)
                        for (int k = 0; k < 3; ++k)
                            if (g.rows[r][k] == '#')
                                Set(x + k, y + r);
            x += 4;
        }
        return *this;
    }
    // A straight stroke from (x0, y0) to (x1, y1), both ends set.
    constexpr Picture& Line(int x0, int y0, int x1, int y1) {
        const int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = y1 > y0 ? y0 - y1 : y1 - y0;
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            Set(x0, y0);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
        return *this;
    }
    constexpr Picture& HLine(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x)
            Set(x, y);
        return *this;
    }
    constexpr Picture& VLine(int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            Set(x, y);
        return *this;
    }
    constexpr Picture& Frame(int l, int t, int r, int b) {
        return HLine(l, r, t).HLine(l, r, b).VLine(l, t, b).VLine(r, t, b);
    }
    constexpr Picture& Fill(int l, int t, int r, int b) {
        for (int y = t; y <= b; ++y)
            HLine(l, r, y);
        return *this;
    }
    // Four arrows out of the centre.
    constexpr Picture& Cross(int cx, int cy) {
        return HLine(cx - 7, cx + 7, cy).VLine(cx, cy - 7, cy + 7).Set(cx - 6, cy - 1).Set(cx - 6, cy + 1)
            .Set(cx + 6, cy - 1).Set(cx + 6, cy + 1).Set(cx - 1, cy - 6).Set(cx + 1, cy - 6).Set(cx - 1, cy + 6)
            .Set(cx + 1, cy + 6);
    }
    // A parabola opening down (sign 1) or up (sign -1) through (cx, cy).
    constexpr Picture& Arc(int x0, int x1, int cx, int cy, int sign) {
        for (int x = x0; x <= x1; ++x)
            Set(x, cy + sign * (x - cx) * (x - cx) / 8);
        return *this;
    }
    // A magnifying glass centred on (cx, cy), its handle to the lower right.
    constexpr Picture& Glass(int cx, int cy) {
        return HLine(cx - 2, cx + 2, cy - 4).HLine(cx - 2, cx + 2, cy + 4).VLine(cx - 4, cy - 2, cy + 2)
            .VLine(cx + 4, cy - 2, cy + 2).Set(cx - 3, cy - 3).Set(cx + 3, cy - 3).Set(cx - 3, cy + 3)
            .Set(cx + 3, cy + 3).Set(cx + 5, cy + 5).Set(cx + 6, cy + 6).Set(cx + 7, cy + 7);
    }
    // A sine-like wave of amplitude 3 about row y.
    constexpr Picture& Wave(int x0, int x1, int y) {
        constexpr int d[12] = {0, -1, -2, -3, -2, -1, 0, 1, 2, 3, 2, 1};
        for (int x = x0; x <= x1; ++x)
            Set(x, y + d[(x - x0) % 12]);
        return *this;
    }
    // Five rising dots of two pixels from (x0, y0).
    constexpr Picture& Dots(int x0, int y0) {
        for (int i = 0; i < 5; ++i)
            Set(x0 + 4 * i, y0 - 2 * i).Set(x0 + 4 * i + 1, y0 - 2 * i);
        return *this;
    }
};

// The bitmap record over a picture, drawn in the button state's colour.
template <const auto& Font> constexpr KitBitmap Bitmap(const Picture<Font>& p) {
    return KitConstBitmap1(p.bytes, W, H, 0x0000);
}

} // namespace toolbar_art

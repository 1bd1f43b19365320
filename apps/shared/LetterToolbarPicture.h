// Compile-time painting of one-bit toolbar pictures (24 x 18) from strokes,
// frames, dots and text in a 5 x 7 letter font that each picture set brings
// with it, packed to one bit a pixel so the button can tint them.
#pragma once

#include "toolkit/kit/KitArtCanvas.h"
#include "toolkit/kit/KitScreen.h"

namespace letter_art {

constexpr int W = 24, H = 18;
constexpr unsigned short kInk = 0x0000;

// One character of a font: seven rows of five pixels, '#' set.
struct Glyph {
    char c;
    const char* rows[7];
};

template <const auto& Font> struct Pic {
    kit_art::Canvas<W, H> c;

    constexpr Pic& Line(double x1, double y1, double x2, double y2) {
        c.Stroke(x1, y1, x2, y2, 0.55, kInk);
        return *this;
    }
    constexpr Pic& Frame(int l, int t, int r, int b) {
        c.Frame(l, t, r, b, kInk);
        return *this;
    }
    constexpr Pic& Dot(int x, int y) {
        c.Set(x, y, kInk);
        return *this;
    }
    // Text from (x, y), 6 pixels a character; a character outside the font
    // leaves a gap.
    constexpr Pic& Text(int x, int y, const char* s) {
        for (; *s; ++s, x += 6)
            for (const Glyph& g : Font)
                if (g.c == *s)
                    for (int r = 0; r < 7; ++r)
                        for (int k = 0; k < 5; ++k)
                            if (g.rows[r][k] == '#') c.Set(x + k, y + r, kInk);
        return *this;
    }
    // A character grid from (x, y), '#' for ink.
    template <int N>
    constexpr Pic& Rows(int x, int y, const char* const (&rows)[N]) {
        for (int r = 0; r < N; ++r)
            for (int k = 0; rows[r][k]; ++k)
                if (rows[r][k] == '#') c.Set(x + k, y + r, kInk);
        return *this;
    }
    // A wave of period 12 two pixels high, from x0 to x1 around row y.
    constexpr Pic& Wave(int x0, int x1, int y) {
        constexpr int d[12] = {0, -1, -2, -2, -2, -1, 0, 1, 2, 2, 2, 1};
        for (int x = x0; x <= x1; ++x) {
            c.Set(x, y + d[(x - x0) % 12], kInk);
            c.Set(x, y + d[(x - x0) % 12] + 1, kInk);
        }
        return *this;
    }
    // An ellipse outline centred on (cx, cy).
    constexpr Pic& Ellipse(double cx, double cy, double rx, double ry) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double u = (x - cx) / rx, v = (y - cy) / ry, q = u * u + v * v;
                const double inner = (1 - 1.0 / rx) * (1 - 1.0 / ry);
                if (q <= 1.0 && q >= inner * inner - 0.02) c.Set(x, y, kInk);
            }
        return *this;
    }
    constexpr Pic& Axes() { return Line(2, 9, 21, 9).Line(11, 1, 11, 16); }
    constexpr kit_art::Bits<W, H> Bits() const {
        kit_art::Bits<W, H> b{};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (c.px[y * W + x] != kit_art::kClear)
                    b.bytes[y * ((W + 7) / 8) + x / 8] |= (unsigned char)(0x80 >> (x % 8));
        return b;
    }
};

// The bitmap record over painted bits, drawn in the button state's colour.
constexpr KitBitmap Picture(const kit_art::Bits<W, H>& b) { return KitConstBitmap1(b.bytes, W, H, 0x0000); }

} // namespace letter_art

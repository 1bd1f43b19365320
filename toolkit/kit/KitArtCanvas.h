// Compile-time painting of this project's own artwork: 16-bit canvases
// drawn from a few shapes (discs, boxes, frames, thick strokes), one-bit
// pictures from character grids; KitConstBitmap16/1 make the records over
// them.
#pragma once

#include "toolkit/kit/KitScreen.h"

namespace kit_art {
// The colour that 16-bit pictures leave undrawn.
constexpr unsigned short kClear = 0x0410;

template <int W, int H>
struct Canvas {
    unsigned short px[W * H];

    constexpr Canvas() : px() {
        for (auto& p : px) p = kClear;
    }
    constexpr void Set(int x, int y, unsigned short c) {
        if (x >= 0 && x < W && y >= 0 && y < H) px[y * W + x] = c;
    }
    // Pixels whose centre lies within r of (cx, cy) (half-pixel units: the
    // centre of pixel x is 2x + 1).
    constexpr void Disc(int cx2, int cy2, int r2, unsigned short c) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int dx = 2 * x + 1 - cx2, dy = 2 * y + 1 - cy2;
                if (dx * dx + dy * dy <= r2 * r2) Set(x, y, c);
            }
    }
    constexpr void Box(int l, int t, int r, int b, unsigned short c) {
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x) Set(x, y, c);
    }
    // A box with its four corner pixels left out.
    constexpr void RoundBox(int l, int t, int r, int b, unsigned short c) {
        Box(l + 1, t, r - 1, b, c);
        Box(l, t + 1, r, b - 1, c);
    }
    constexpr void Frame(int l, int t, int r, int b, unsigned short c) {
        for (int x = l; x <= r; ++x) {
            Set(x, t, c);
            Set(x, b, c);
        }
        for (int y = t; y <= b; ++y) {
            Set(l, y, c);
            Set(r, y, c);
        }
    }
    // A stroke of the given half-width from (x1, y1) to (x2, y2), in pixel
    // centres.
    constexpr void Stroke(double x1, double y1, double x2, double y2, double half, unsigned short c) {
        const double vx = x2 - x1, vy = y2 - y1, len2 = vx * vx + vy * vy;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                double t = len2 > 0 ? ((x - x1) * vx + (y - y1) * vy) / len2 : 0;
                t = t < 0 ? 0 : (t > 1 ? 1 : t);
                const double dx = x - (x1 + t * vx), dy = y - (y1 + t * vy);
                if (dx * dx + dy * dy <= half * half) Set(x, y, c);
            }
    }
};

// The face of toolbar buttons: a rounded frame, light above and shaded
// below the middle.
struct FaceLook {
    unsigned short edge, top, bottom;
};
constexpr FaceLook kFaceUp{0x8C71, 0xFFDF, 0xEF5D};
constexpr FaceLook kFaceDown{0x4A69, 0xBDF7, 0xA534};

template <int W, int H>
constexpr Canvas<W, H> ButtonFace(FaceLook k) {
    Canvas<W, H> a;
    a.RoundBox(0, 0, W - 1, H - 1, k.edge);
    a.RoundBox(1, 1, W - 2, H - 2, k.top);
    a.Box(2, H / 2, W - 3, H - 3, k.bottom);
    return a;
}

// A one-bit picture of W x H pixels, rows of (W + 7) / 8 bytes, the first
// pixel in the high bit; '#' in the grid sets a pixel.
template <int W, int H>
struct Bits {
    unsigned char bytes[(W + 7) / 8 * H];
};

template <int W, int H>
constexpr Bits<W, H> PaintBits(const char* const (&rows)[H]) {
    Bits<W, H> b{};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W && rows[y][x]; ++x)
            if (rows[y][x] == '#') b.bytes[y * ((W + 7) / 8) + x / 8] |= (unsigned char)(0x80 >> (x % 8));
    return b;
}
} // namespace kit_art

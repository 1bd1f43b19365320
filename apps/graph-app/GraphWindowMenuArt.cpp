// Painted at compile time from strokes.
#include "apps/graph-app/GraphWindowMenuArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace graph_window_art {

constexpr int W = 24, H = 18;

struct Pic {
    unsigned char bytes[(W + 7) / 8 * H] = {};
    constexpr Pic& Set(int x, int y) {
        if (x >= 0 && x < W && y >= 0 && y < H)
            bytes[y * ((W + 7) / 8) + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        return *this;
    }
    constexpr Pic& HLine(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x)
            Set(x, y);
        return *this;
    }
    constexpr Pic& VLine(int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            Set(x, y);
        return *this;
    }
    constexpr Pic& Frame(int l, int t, int r, int b) { return HLine(l, r, t).HLine(l, r, b).VLine(l, t, b).VLine(r, t, b); }
    // A parabola opening down (sign 1) or up (sign -1) through (cx, cy).
    constexpr Pic& Arc(int x0, int x1, int cx, int cy, int sign) {
        for (int x = x0; x <= x1; ++x)
            Set(x, cy + sign * (x - cx) * (x - cx) / 8);
        return *this;
    }
    constexpr Pic& Glass(int cx, int cy) {
        return HLine(cx - 2, cx + 2, cy - 4).HLine(cx - 2, cx + 2, cy + 4).VLine(cx - 4, cy - 2, cy + 2)
            .VLine(cx + 4, cy - 2, cy + 2).Set(cx - 3, cy - 3).Set(cx + 3, cy - 3).Set(cx - 3, cy + 3)
            .Set(cx + 3, cy + 3).Set(cx + 5, cy + 5).Set(cx + 6, cy + 6).Set(cx + 7, cy + 7);
    }
};

constexpr Pic kEditor = Pic().Frame(3, 2, 20, 15).HLine(6, 17, 6).HLine(6, 17, 9).HLine(6, 13, 12);
constexpr Pic kZoomBox = Pic().Frame(2, 2, 21, 15).Frame(7, 5, 16, 12);
constexpr Pic kZoomFit = Pic().Frame(2, 2, 21, 15).Arc(3, 20, 11, 4, 1);
constexpr Pic kTrace = Pic().Arc(2, 21, 11, 4, 1).Frame(9, 2, 13, 6);
constexpr Pic kRoot = Pic().HLine(1, 22, 12).Arc(2, 21, 11, 4, 1).VLine(4, 10, 14).VLine(18, 10, 14);
constexpr Pic kMax = Pic().Arc(2, 21, 11, 5, 1).HLine(8, 14, 3);
constexpr Pic kMin = Pic().Arc(2, 21, 11, 12, -1).HLine(8, 14, 14);
constexpr Pic kZoomIn = Pic().Glass(9, 8).HLine(7, 11, 8).VLine(9, 6, 10);
constexpr Pic kZoomOut = Pic().Glass(9, 8).HLine(7, 11, 8);

constexpr KitBitmap picture(const Pic& p) { return KitConstBitmap1(p.bytes, W, H, 0x0000); }

} // namespace graph_window_art

namespace gwa = graph_window_art;

KitBitmap gbGraphWindowEditor = gwa::picture(gwa::kEditor);
KitBitmap gbGraphWindowZoomBox = gwa::picture(gwa::kZoomBox);
KitBitmap gbGraphWindowZoomFit = gwa::picture(gwa::kZoomFit);
KitBitmap gbGraphWindowTrace = gwa::picture(gwa::kTrace);
KitBitmap gbGraphWindowRoot = gwa::picture(gwa::kRoot);
KitBitmap gbGraphWindowMax = gwa::picture(gwa::kMax);
KitBitmap gbGraphWindowMin = gwa::picture(gwa::kMin);
KitBitmap gbGraphWindowZoomIn = gwa::picture(gwa::kZoomIn);
KitBitmap gbGraphWindowZoomOut = gwa::picture(gwa::kZoomOut);

// Painted at compile time from strokes.
#include "apps/graph-app/StatToolbarArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace stat_toolbar_art {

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
    constexpr Pic& Fill(int l, int t, int r, int b) {
        for (int y = t; y <= b; ++y)
            HLine(l, r, y);
        return *this;
    }
    // Four arrows out of the centre.
    constexpr Pic& Cross(int cx, int cy) {
        return HLine(cx - 7, cx + 7, cy).VLine(cx, cy - 7, cy + 7).Set(cx - 6, cy - 1).Set(cx - 6, cy + 1)
            .Set(cx + 6, cy - 1).Set(cx + 6, cy + 1).Set(cx - 1, cy - 6).Set(cx + 1, cy - 6).Set(cx - 1, cy + 6)
            .Set(cx + 1, cy + 6);
    }
};

constexpr Pic kList = Pic().Frame(2, 2, 21, 15).VLine(8, 2, 15).VLine(14, 2, 15).HLine(2, 21, 6).HLine(2, 21, 10);
constexpr Pic kSetup = Pic().Fill(3, 10, 6, 15).Fill(10, 4, 13, 15).Fill(17, 7, 20, 15).HLine(1, 22, 16);
constexpr Pic kRun = Pic().Frame(2, 2, 21, 15).Set(5, 5).Set(6, 6).Set(7, 7).Set(6, 8).Set(5, 9).HLine(9, 15, 12);
constexpr Pic kPan = Pic().Cross(11, 8);
constexpr Pic kPan2 = Pic().Frame(1, 0, 22, 17).Cross(11, 8);
constexpr Pic kAutoWindow = Pic().Frame(2, 2, 21, 15).VLine(8, 6, 12).VLine(14, 6, 12).HLine(9, 13, 5).HLine(9, 13, 9);
constexpr Pic kMenuWindow = Pic().Frame(2, 2, 21, 15).HLine(6, 17, 6).HLine(6, 17, 9).HLine(6, 17, 12);

constexpr KitBitmap picture(const Pic& p) { return KitConstBitmap1(p.bytes, W, H, 0x0000); }

} // namespace stat_toolbar_art

namespace sta = stat_toolbar_art;

KitBitmap gbStatList = sta::picture(sta::kList);
KitBitmap gbStatSetup = sta::picture(sta::kSetup);
KitBitmap gbStatRun = sta::picture(sta::kRun);
KitBitmap gbStatPan = sta::picture(sta::kPan);
KitBitmap gbStatPan2 = sta::picture(sta::kPan2);
KitBitmap gbStatAutoWindow = sta::picture(sta::kAutoWindow);
KitBitmap gbStatMenuWindow = sta::picture(sta::kMenuWindow);

// Painted at compile time from strokes.
#include "apps/conics3d/DDDGraphArt.h"

namespace ddd_graph_art {

constexpr int W = 24, H = 18;

struct Pic {
    unsigned char bytes[(W + 7) / 8 * H] = {};
    constexpr Pic& Set(int x, int y) {
        if (x >= 0 && x < W && y >= 0 && y < H)
            bytes[y * ((W + 7) / 8) + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        return *this;
    }
    // A line by whole steps along its longer side.
    constexpr Pic& Line(int x0, int y0, int x1, int y1) {
        const int dx = x1 - x0, dy = y1 - y0;
        const int n = (dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy) ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
        for (int i = 0; i <= n; ++i)
            Set(x0 + (n ? dx * i / n : 0), y0 + (n ? dy * i / n : 0));
        return *this;
    }
};

// A cross in a box.
constexpr Pic kDelete = Pic().Line(4, 3, 19, 3).Line(4, 14, 19, 14).Line(4, 3, 4, 14).Line(19, 3, 19, 14)
                            .Line(8, 5, 15, 12).Line(15, 5, 8, 12);
// A prompt and an entry line.
constexpr Pic kMain = Pic().Line(3, 4, 8, 8).Line(8, 8, 3, 12).Line(11, 13, 20, 13);
// A box in perspective.
constexpr Pic kAxes = Pic().Line(3, 6, 15, 6).Line(15, 6, 15, 16).Line(15, 16, 3, 16).Line(3, 16, 3, 6)
                          .Line(3, 6, 8, 1).Line(15, 6, 20, 1).Line(15, 16, 20, 11).Line(8, 1, 20, 1)
                          .Line(20, 1, 20, 11);

constexpr KitBitmap picture(const Pic& p) { return KitConstBitmap1(p.bytes, W, H, 0x0000); }

} // namespace ddd_graph_art

KitBitmap gbDDDDelete = ddd_graph_art::picture(ddd_graph_art::kDelete);
KitBitmap gbDDDMain = ddd_graph_art::picture(ddd_graph_art::kMain);
KitBitmap gbDDDAxesStyle = ddd_graph_art::picture(ddd_graph_art::kAxes);

// Painted at compile time from a small capital font and strokes, then
// packed to one bit a pixel.
#include "apps/ezettel/EZettelToolbarArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace ezettel_toolbar_art {

constexpr int W = 24, H = 18;
constexpr unsigned short kInk = 0x0000;

struct Glyph {
    char c;
    const char* rows[7];
};
constexpr Glyph kFont[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'x', {"     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
};

struct Pic {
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
    constexpr Pic& Text(int x, int y, const char* s) {
        for (; *s; ++s, x += 6)
            for (const Glyph& g : kFont)
                if (g.c == *s)
                    for (int r = 0; r < 7; ++r)
                        for (int k = 0; k < 5; ++k)
                            if (g.rows[r][k] == '#') c.Set(x + k, y + r, kInk);
        return *this;
    }
    constexpr kit_art::Bits<W, H> Bits() const {
        kit_art::Bits<W, H> b{};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (c.px[y * W + x] != kit_art::kClear)
                    b.bytes[y * ((W + 7) / 8) + x / 8] |= (unsigned char)(0x80 >> (x % 8));
        return b;
    }
};

constexpr auto kMathRow = Pic().Text(0, 5, "x2+").Bits();
constexpr auto kTextRow = Pic().Text(0, 5, "TXT").Line(0, 15, 23, 15).Bits();
// Bars over an axis.
constexpr auto kStatGraph = Pic()
                                .Line(1, 16, 22, 16)
                                .Frame(3, 9, 6, 16)
                                .Frame(8, 4, 11, 16)
                                .Frame(13, 7, 16, 16)
                                .Frame(18, 11, 21, 16)
                                .Bits();
// A page with lines.
constexpr auto kNote = Pic().Frame(4, 1, 19, 16).Line(6, 5, 17, 5).Line(6, 8, 17, 8).Line(6, 11, 14, 11).Bits();
constexpr auto kRunCas = Pic().Text(0, 5, "CAS").Bits();
// Arrows along a slope field.
constexpr auto kVfield = Pic()
                             .Line(11, 1, 11, 16)
                             .Line(2, 9, 21, 9)
                             .Line(3, 5, 7, 3).Line(14, 5, 18, 3)
                             .Line(3, 14, 7, 12).Line(14, 14, 18, 12)
                             .Bits();
// A picture frame with plotted points.
constexpr auto kPictPlot = Pic()
                               .Frame(1, 1, 22, 16)
                               .Line(3, 14, 9, 8).Line(9, 8, 13, 11).Line(13, 11, 20, 3)
                               .Dot(6, 6).Dot(12, 5).Dot(17, 12)
                               .Bits();

constexpr KitBitmap picture(const kit_art::Bits<W, H>& b) { return KitConstBitmap1(b.bytes, W, H, 0x0000); }

} // namespace ezettel_toolbar_art

namespace eta = ezettel_toolbar_art;

KitBitmap gbEZetMathRow = eta::picture(eta::kMathRow);
KitBitmap gbEZetTextRow = eta::picture(eta::kTextRow);
KitBitmap gbEZetModStatGraph = eta::picture(eta::kStatGraph);
KitBitmap gbEZetModNote = eta::picture(eta::kNote);
KitBitmap gbEZetModRunCas = eta::picture(eta::kRunCas);
KitBitmap gbEZetModVfield = eta::picture(eta::kVfield);
KitBitmap gbEZetModPictPlot = eta::picture(eta::kPictPlot);

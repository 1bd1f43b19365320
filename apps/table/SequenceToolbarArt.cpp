// Painted at compile time from 3 x 5 glyphs and strokes.
#include "apps/table/SequenceToolbarArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace sequence_art {

// 24 pixels make 3 bytes a row, so each picture takes 54 bytes.
constexpr int W = 24, H = 18;

struct Glyph {
    char c;
    const char* rows[5];
};
// Each row needs three characters, blanks included, because Text reads all three columns.
constexpr Glyph kFont[] = {
    {'a', {"   ", "## ", "  #", "# #", " ##"}}, {'n', {"   ", "## ", "# #", "# #", "# #"}},
    {'+', {"   ", " # ", "###", " # ", "   "}}, {'-', {"   ", "   ", "###", "   ", "   "}},
    {'/', {"  #", "  #", " # ", "#  ", "#  "}}, {'0', {"###", "# #", "# #", "# #", "###"}},
    {'1', {" # ", "## ", " # ", " # ", "###"}}, {'2', {"###", "  #", "###", "#  ", "###"}},
    {'S', {"###", "#  ", " # ", "#  ", "###"}}, {'C', {"###", "#  ", "#  ", "#  ", "###"}},
    {'X', {"# #", "# #", " # ", "# #", "# #"}}, {'d', {"  #", "  #", " ##", "# #", " ##"}},
};

struct Pic {
    unsigned char bytes[(W + 7) / 8 * H] = {};
    constexpr Pic& Set(int x, int y) {
        // Pixels outside the canvas are dropped, so the drawing calls need no clipping. The
        // leftmost pixel is the highest bit: (10, 2) lands in byte 2 * 3 + 1 = 7 with mask 0x20.
        if (x >= 0 && x < W && y >= 0 && y < H)
            bytes[y * ((W + 7) / 8) + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        return *this;
    }
    constexpr Pic& Text(int x, int y, const char* s) {
        for (; *s; ++s) {
            for (const Glyph& g : kFont)
                if (g.c == *s)
                    for (int r = 0; r < 5; ++r)
                        for (int k = 0; k < 3; ++k)
                            if (g.rows[r][k] == '#')
                                Set(x + k, y + r);
            // Three columns and a gap: "a+1" drawn at 4 puts its glyphs at 4, 8 and 12. A
            // character missing from kFont draws nothing but still takes its place.
            x += 4;
        }
        return *this;
    }
    // Both ends are included, and a start beyond the end draws nothing; VLine works the same way.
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
    // Five dots two pixels wide, rising to the right: from (5, 13) the last one starts at (21, 5).
    constexpr Pic& Dots(int x0, int y0) {
        for (int i = 0; i < 5; ++i)
            Set(x0 + 4 * i, y0 - 2 * i).Set(x0 + 4 * i + 1, y0 - 2 * i);
        return *this;
    }
};

// The tag starts right of the dividing line at 11. Two glyphs reach column 19 and a third would
// cross the frame at 21; an empty tag leaves the bare grid.
constexpr Pic Table(const char* tag) { return Pic().Frame(2, 2, 21, 15).VLine(11, 2, 15).HLine(2, 21, 6).Text(13, 8, tag); }

constexpr Pic kPlot = Pic().HLine(2, 21, 15).VLine(3, 2, 15).Dots(5, 13);
constexpr Pic kWeb = Pic().HLine(2, 21, 15).VLine(3, 2, 15).HLine(5, 12, 12).VLine(12, 6, 12).HLine(12, 18, 6);
constexpr Pic kEditor = Pic().Frame(2, 2, 21, 15).Text(4, 6, "a+1");
constexpr Pic kCalc = Pic().Frame(2, 2, 21, 15).Text(5, 6, "S").Text(10, 6, "a");
constexpr Pic kVarN = Pic().Text(10, 6, "n");
constexpr Pic kDelete = Pic().Frame(2, 2, 21, 15).Text(10, 6, "X");
constexpr Pic kModes[5] = {Table(""), Table("d"), Table("/"), Table("d/"), Table("+")};
// The index combines both parts: 0 and 1 show "a+1", 2 and 3 show "a+2", and an odd index has the
// digit 1.
constexpr Pic kTypes[4] = {Pic().Text(2, 4, "a+1").Text(14, 10, "0"), Pic().Text(2, 4, "a+1").Text(14, 10, "1"),
                           Pic().Text(2, 4, "a+2").Text(14, 10, "0"), Pic().Text(2, 4, "a+2").Text(14, 10, "1")};

// p.bytes points into the picture itself. The pictures passed here are constants with static
// storage, so the pointer stays valid for the whole run; a temporary Pic would not give that.
constexpr KitBitmap picture(const Pic& p) { return KitConstBitmap1(p.bytes, W, H, 0x0000); }

} // namespace sequence_art

namespace sqa = sequence_art;

KitBitmap gbSequencePlot = sqa::picture(sqa::kPlot);
KitBitmap gbSequenceWeb = sqa::picture(sqa::kWeb);
KitBitmap gbSequenceEditor = sqa::picture(sqa::kEditor);
KitBitmap gbSequenceCalc = sqa::picture(sqa::kCalc);
KitBitmap gbSequenceVarN = sqa::picture(sqa::kVarN);
KitBitmap gbSequenceDelete = sqa::picture(sqa::kDelete);
// Listed element by element in the order of kModes, so a new picture has to be added in both
// places and in the array sizes.
KitBitmap gbSequenceModes[5] = {sqa::picture(sqa::kModes[0]), sqa::picture(sqa::kModes[1]),
                                sqa::picture(sqa::kModes[2]), sqa::picture(sqa::kModes[3]),
                                sqa::picture(sqa::kModes[4])};
KitBitmap gbSequenceTypes[4] = {sqa::picture(sqa::kTypes[0]), sqa::picture(sqa::kTypes[1]),
                                sqa::picture(sqa::kTypes[2]), sqa::picture(sqa::kTypes[3])};

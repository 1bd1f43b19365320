// Painted at compile time from 3 x 5 glyphs and strokes.
#include "apps/graph-app/GraphEditorArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace graph_editor_art {

constexpr int W = 24, H = 18;

struct Glyph {
    char c;
    const char* rows[5];
};
constexpr Glyph kFont[] = {
    {'y', {"# #", "# #", " # ", " # ", "#  "}}, {'x', {"# #", "# #", " # ", "# #", "# #"}},
    {'t', {" # ", "###", " # ", " # ", " ##"}}, {'r', {"   ", "# #", "## ", "#  ", "#  "}},
    {'=', {"   ", "###", "   ", "###", "   "}}, {'>', {"#  ", " # ", "  #", " # ", "#  "}},
    {'<', {"  #", " # ", "#  ", " # ", "  #"}}, {'G', {"###", "#  ", "# #", "# #", "###"}},
    {'L', {"#  ", "#  ", "#  ", "#  ", "###"}}, {'E', {"###", "#  ", "## ", "#  ", "###"}},
    {'_', {"   ", "   ", "   ", "   ", "###"}}, {'D', {"## ", "# #", "# #", "# #", "## "}},
    {'S', {"###", "#  ", "###", "  #", "###"}}, {'I', {"###", " # ", " # ", " # ", "###"}},
};

struct Pic {
    unsigned char bytes[(W + 7) / 8 * H] = {};
    constexpr Pic& Set(int x, int y) {
        if (x >= 0 && x < W && y >= 0 && y < H)
            bytes[y * ((W + 7) / 8) + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        return *this;
    }
    // Text from (x, y), 4 pixels a character; a character after '_' is
    // underlined (the or-equal signs).
    constexpr Pic& Text(int x, int y, const char* s) {
        for (; *s; ++s) {
            if (*s == '_') {
                for (int k = -4; k < 0; ++k)
                    Set(x + k, y + 6);
                continue;
            }
            for (const Glyph& g : kFont)
                if (g.c == *s)
                    for (int r = 0; r < 5; ++r)
                        for (int k = 0; k < 3; ++k)
                            if (g.rows[r][k] == '#')
                                Set(x + k, y + r);
            x += 4;
        }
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
    constexpr Pic& Wave(int x0, int x1, int y) {
        constexpr int d[12] = {0, -1, -2, -3, -2, -1, 0, 1, 2, 3, 2, 1};
        for (int x = x0; x <= x1; ++x)
            Set(x, y + d[(x - x0) % 12]);
        return *this;
    }
};

constexpr Pic kDraw = Pic().HLine(2, 21, 9).VLine(11, 2, 16).Wave(2, 21, 9);
constexpr Pic kDynamic = Pic().HLine(2, 21, 12).VLine(11, 4, 16).Wave(2, 21, 12).Text(2, 1, "D");
constexpr Pic kTable = Pic().Frame(2, 2, 21, 15).HLine(2, 21, 6).VLine(11, 2, 15).HLine(2, 21, 10);
constexpr Pic kViewWindow = Pic().Frame(3, 3, 20, 14).HLine(5, 18, 9).VLine(11, 5, 12);
constexpr Pic kTableRange = Pic().Frame(2, 2, 21, 15).Text(4, 6, "<>");
constexpr Pic kSummary = Pic().Frame(2, 2, 21, 15).Text(5, 6, "S").HLine(2, 21, 6).VLine(11, 2, 15);

constexpr Pic kTypes[13] = {
    Pic().Text(6, 6, "y="),  Pic().Text(6, 6, "y>"),  Pic().Text(6, 6, "x>"), Pic().Text(2, 6, "xt yt"),
    Pic().Text(6, 6, "y<"),  Pic().Text(6, 6, "x<"),  Pic().Text(6, 6, "r="), Pic().Text(6, 4, "y>_"),
    Pic().Text(6, 4, "x>_"), Pic().Text(6, 6, "x="),  Pic().Text(6, 4, "y<_"), Pic().Text(6, 4, "x<_"),
    Pic().Frame(4, 3, 19, 14).Wave(4, 19, 9),
};

constexpr KitBitmap picture(const Pic& p) { return KitConstBitmap1(p.bytes, W, H, 0x0000); }

} // namespace graph_editor_art

namespace gea = graph_editor_art;

KitBitmap gbGraphDraw = gea::picture(gea::kDraw);
KitBitmap gbGraphDynamic = gea::picture(gea::kDynamic);
KitBitmap gbGraphTable = gea::picture(gea::kTable);
KitBitmap gbGraphViewWindow = gea::picture(gea::kViewWindow);
KitBitmap gbGraphTableRange = gea::picture(gea::kTableRange);
KitBitmap gbGraphSummaryTable = gea::picture(gea::kSummary);
KitBitmap gbGraphTypes[13] = {
    gea::picture(gea::kTypes[0]),  gea::picture(gea::kTypes[1]),  gea::picture(gea::kTypes[2]),
    gea::picture(gea::kTypes[3]),  gea::picture(gea::kTypes[4]),  gea::picture(gea::kTypes[5]),
    gea::picture(gea::kTypes[6]),  gea::picture(gea::kTypes[7]),  gea::picture(gea::kTypes[8]),
    gea::picture(gea::kTypes[9]),  gea::picture(gea::kTypes[10]), gea::picture(gea::kTypes[11]),
    gea::picture(gea::kTypes[12]),
};

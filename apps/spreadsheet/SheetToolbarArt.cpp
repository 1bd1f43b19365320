// Painted at compile time from 3 x 5 glyphs and strokes.
#include "apps/spreadsheet/SheetToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace sheet_toolbar_art {

using toolbar_art::Glyph;

// Holds just the characters the pictures need; Big leaves a gap for a character without a glyph,
// so new text may need a new entry here.
constexpr Glyph kFont[] = {
    {'0', {"###", "# #", "# #", "# #", "###"}}, {'1', {" # ", "## ", " # ", " # ", "###"}},
    {'2', {"## ", "  #", " # ", "#  ", "###"}}, {'5', {"###", "#  ", "## ", "  #", "## "}},
    {'/', {"  #", "  #", " # ", "#  ", "#  "}}, {'.', {"   ", "   ", "   ", "   ", " # "}},
    {'=', {"   ", "###", "   ", "###", "   "}}, {'x', {"   ", "# #", " # ", "# #", "   "}},
    {'B', {"## ", "# #", "## ", "# #", "## "}}, {'A', {" # ", "# #", "###", "# #", "# #"}},
    {'Z', {"###", "  #", " # ", "#  ", "###"}}, {'+', {"   ", " # ", "###", " # ", "   "}},
    {'-', {"   ", "   ", "###", "   ", "   "}}, {'>', {"#  ", " # ", "  #", " # ", "#  "}},
};

using Pic = toolbar_art::Picture<kFont>;

// A straight stroke between two points.
constexpr Pic Line(Pic p, int x0, int y0, int x1, int y1) {
    const int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = y1 > y0 ? y1 - y0 : y0 - y1;
    // One step per pixel along the longer axis leaves no gaps in the stroke.
    const int n = dx > dy ? dx : dy;
    for (int i = 0; i <= n; ++i) {
        // With equal end points n is 0, and the test avoids a division by zero while still setting
        // the one point. From (12,9) to (19,12), n is 7 and step 3 gives (15,10).
        const int x = n ? x0 + (x1 - x0) * i / n : x0, y = n ? y0 + (y1 - y0) * i / n : y0;
        p.Set(x, y);
    }
    return p;
}

// Text at twice the font's size (6 x 10 a character, 8 apart); bold
// doubles each stroke's width once more.
constexpr Pic Big(Pic p, int x, int y, const char* s, bool bold = false) {
    // Each font dot becomes a block 2 wide and 2 high, or 3 wide when bold. A bold letter is then
    // 7 wide, which still fits the advance of 8.
    for (; *s; ++s, x += 8)
        for (const Glyph& g : kFont)
            if (g.c == *s)
                for (int r = 0; r < 5; ++r)
                    for (int k = 0; k < 3; ++k)
                        if (g.rows[r][k] == '#')
                            for (int dy = 0; dy < 2; ++dy)
                                for (int dx = 0; dx < (bold ? 3 : 2); ++dx) p.Set(x + 2 * k + dx, y + 2 * r + dy);
    return p;
}

// Four text lines of a cell, set off by the alignment: 0 full width, 1
// left, 2 centred, 3 right.
constexpr Pic Lines(int align) {
    Pic p;
    constexpr int lengths[4] = {18, 12, 16, 10};
    for (int i = 0; i < 4; ++i) {
        const int n = align == 0 ? 18 : lengths[i];
        // For the second line of 12 pixels, centring gives x = 3 + 3 = 6 and right alignment x =
        // 21 - 12 = 9, so right-aligned lines all end at column 20.
        const int x = align == 0 || align == 1 ? 3 : align == 2 ? 3 + (18 - n) / 2 : 21 - n;
        p.HLine(x, x + n - 1, 3 + 4 * i);
    }
    return p;
}

// Upright columns (horizontal bars when sideways) of the given heights,
// split at the given part of each (0: not split) and boxed as stacked
// parts; the 100% forms are all of one height.
constexpr Pic Columns(const int (&heights)[3], const int (&splits)[3], bool sideways) {
    Pic p;
    for (int i = 0; i < 3; ++i) {
        // The three bars start at 4, 10 and 16. Sideways they are moved up by 2, so the last one
        // ends at row 17, the bottom of the picture.
        const int a = 4 + 6 * i, b = a + 3;
        if (!sideways) {
            // Heights count upwards from row 16: a height of 13 has its top at row 3, and a split
            // of 6 fills rows 10 to 16.
            p.Frame(a, 16 - heights[i], b, 16);
            if (splits[i]) p.Fill(a, 16 - splits[i], b, 16);
        } else {
            p.Frame(3, a - 2, 3 + heights[i], b - 2);
            if (splits[i]) p.Fill(3, a - 2, 3 + splits[i], b - 2);
        }
    }
    // The axis is drawn just outside the bars, left of sideways ones and below upright ones.
    return sideways ? p.VLine(2, 1, 16) : p.HLine(1, 22, 17);
}

// The points lie at x = 2, 8, 14 and 20. Rows count downwards, so a smaller y is a higher point.
// Passing one result into the next call overlays the lines.
constexpr Pic Polyline(Pic p, const int (&ys)[4]) {
    for (int i = 0; i < 3; ++i) p = Line(p, 2 + 6 * i, ys[i], 2 + 6 * (i + 1), ys[i + 1]);
    return p;
}

constexpr Pic Pie() {
    Pic p;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x) {
            // Doubled coordinates put the centre between pixels, so the circle is symmetric in a
            // picture of even size.
            const int dx = 2 * x + 1 - 24, dy = 2 * y + 1 - 18, d = dx * dx + dy * dy;
            // The limits are in half pixels, which makes a ring between radius 7 and 8. Pixel
            // (12,1) has dx 1 and dy -15, so d is 226, between 196 and 256, and is set.
            if (d <= 16 * 16 && d > 14 * 14) p.Set(x, y);
        }
    p = Line(p, 12, 9, 12, 1);
    return Line(p, 12, 9, 19, 12);
}

constexpr Pic Histogram() {
    Pic p;
    constexpr int heights[5] = {4, 9, 13, 8, 3};
    // Each bar ends at the column where the next begins, so neighbours share an edge: 2 to 6, then
    // 6 to 10.
    for (int i = 0; i < 5; ++i) p.Frame(2 + 4 * i, 16 - heights[i], 6 + 4 * i, 16);
    return p;
}

constexpr Pic BoxWhisker() {
    Pic p;
    // The box with its inner line comes first, then a whisker on each side at row 9 and the two
    // end caps.
    p.Frame(7, 5, 16, 12).VLine(11, 5, 12).HLine(2, 7, 9).HLine(16, 21, 9).VLine(2, 7, 11).VLine(21, 7, 11);
    return p;
}

// The cell grid with its rows or columns, the one named by sign marked.
constexpr Pic RowsOrColumns(bool columns, const char* sign) {
    Pic p;
    // Lines at 6 and 11 cut the frame into three equal bands, and the sign stands to the right of
    // it.
    p.Frame(1, 1, 16, 16);
    if (columns) p.VLine(6, 1, 16).VLine(11, 1, 16);
    else p.HLine(1, 16, 6).HLine(1, 16, 11);
    return p.Text(19, 6, sign);
}

// Three characters of advance 8 starting at x = 1 end at column 22, so this is the longest text
// that fits.
constexpr Pic kDecimalOff = Big(Pic(), 1, 4, "1/2");
constexpr Pic kDecimalOn = Big(Pic(), 1, 4, "0.5");
constexpr Pic kBold = Big(Pic(), 9, 4, "B", true);
constexpr Pic kBasic = Big(Pic(), 9, 4, "B");
constexpr Pic kEvalOn = Big(Pic(), 4, 4, "=5");
constexpr Pic kEvalOff = Big(Pic(), 4, 4, "=x");
constexpr Pic kViewer = Pic().Frame(1, 1, 14, 12).HLine(1, 14, 6).Glass(15, 10);
constexpr Pic kSearch = Pic().Glass(10, 8);
constexpr Pic kSearchAgain = Pic().Glass(8, 8).Text(18, 2, ">");
// The two extra dots beside the end of the stroke make an arrowhead pointing down; only the
// letters change places in the other sort picture.
constexpr Pic kSortUp = Pic().Text(3, 2, "A").Text(3, 10, "Z").VLine(16, 2, 15).Set(15, 14).Set(17, 14);
constexpr Pic kSortDown = Pic().Text(3, 2, "Z").Text(3, 10, "A").VLine(16, 2, 15).Set(15, 14).Set(17, 14);

// The order must stay that of gbSheetCharts, which takes these by index. In the 100% stacked line
// the upper line is flat at row 2, and the 100% columns and bars all have full length.
constexpr Pic kCharts[13] = {
    Polyline(Pic(), {13, 8, 11, 4}),
    Polyline(Polyline(Pic(), {14, 12, 13, 11}), {9, 5, 7, 3}),
    Polyline(Polyline(Pic(), {12, 9, 11, 8}), {2, 2, 2, 2}),
    Columns({8, 13, 10}, {0, 0, 0}, false),
    Columns({8, 13, 10}, {4, 6, 5}, false),
    Columns({14, 14, 14}, {5, 9, 7}, false),
    Columns({10, 18, 14}, {0, 0, 0}, true),
    Columns({10, 18, 14}, {5, 8, 6}, true),
    Columns({18, 18, 18}, {7, 12, 9}, true),
    Pie(),
    Pic().Dots(3, 14).Set(6, 6).Set(7, 6).Set(14, 12).Set(15, 12),
    Histogram(),
    BoxWhisker(),
};

// The bitmaps point into these, so every picture lives as long as the
// program.
constexpr Pic kJustify[4] = {Lines(0), Lines(1), Lines(2), Lines(3)};
constexpr Pic kDeleteRows = RowsOrColumns(false, "-");
constexpr Pic kDeleteColumns = RowsOrColumns(true, "-");
constexpr Pic kInsertRows = RowsOrColumns(false, "+");
constexpr Pic kInsertColumns = RowsOrColumns(true, "+");

// The result points into p, so p has to be one of the static pictures above and not a temporary.
constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

} // namespace sheet_toolbar_art

namespace sta = sheet_toolbar_art;

KitBitmap gbSheetDecimalOff = sta::picture(sta::kDecimalOff);
KitBitmap gbSheetDecimalOn = sta::picture(sta::kDecimalOn);
KitBitmap gbSheetBold = sta::picture(sta::kBold);
KitBitmap gbSheetBasic = sta::picture(sta::kBasic);
KitBitmap gbSheetEvalOn = sta::picture(sta::kEvalOn);
KitBitmap gbSheetEvalOff = sta::picture(sta::kEvalOff);
KitBitmap gbSheetJustify[4] = {
    sta::picture(sta::kJustify[0]), sta::picture(sta::kJustify[1]), sta::picture(sta::kJustify[2]),
    sta::picture(sta::kJustify[3]),
};
KitBitmap gbSheetCellViewer = sta::picture(sta::kViewer);
KitBitmap gbSheetCharts[13] = {
    sta::picture(sta::kCharts[0]),  sta::picture(sta::kCharts[1]),  sta::picture(sta::kCharts[2]),
    sta::picture(sta::kCharts[3]),  sta::picture(sta::kCharts[4]),  sta::picture(sta::kCharts[5]),
    sta::picture(sta::kCharts[6]),  sta::picture(sta::kCharts[7]),  sta::picture(sta::kCharts[8]),
    sta::picture(sta::kCharts[9]),  sta::picture(sta::kCharts[10]), sta::picture(sta::kCharts[11]),
    sta::picture(sta::kCharts[12]),
};
KitBitmap gbSheetDeleteRows = sta::picture(sta::kDeleteRows);
KitBitmap gbSheetDeleteColumns = sta::picture(sta::kDeleteColumns);
KitBitmap gbSheetInsertRows = sta::picture(sta::kInsertRows);
KitBitmap gbSheetInsertColumns = sta::picture(sta::kInsertColumns);
KitBitmap gbSheetSearch = sta::picture(sta::kSearch);
KitBitmap gbSheetSearchAgain = sta::picture(sta::kSearchAgain);
KitBitmap gbSheetSortUp = sta::picture(sta::kSortUp);
KitBitmap gbSheetSortDown = sta::picture(sta::kSortDown);

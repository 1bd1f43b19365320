// Painted at compile time from 3 x 5 glyphs and strokes.
#include "apps/addins/quarkel/QuarkelToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace quarkel_art {

using toolbar_art::Glyph;

// Each glyph is five rows of three cells, top to bottom, with # for an inked cell. The texts
// painted below use only characters listed here, so a label with a new letter needs its glyph
// added first.
constexpr Glyph kFont[] = {
    {'1', {" # ", "## ", " # ", " # ", "###"}}, {'2', {"###", "  #", "###", "#  ", "###"}},
    {'3', {"###", "  #", " ##", "  #", "###"}}, {'A', {" # ", "# #", "###", "# #", "# #"}},
    {'B', {"## ", "# #", "## ", "# #", "## "}}, {'H', {"# #", "# #", "###", "# #", "# #"}},
    {'N', {"# #", "###", "###", "###", "# #"}}, {'R', {"## ", "# #", "## ", "# #", "# #"}},
    {'T', {"###", " # ", " # ", " # ", " # "}}, {'a', {"   ", "## ", " ##", "# #", " ##"}},
    {'c', {"   ", " ##", "#  ", "#  ", " ##"}}, {'e', {"   ", "###", "# #", "## ", " ##"}},
    {'g', {"   ", " ##", "# #", " ##", "## "}}, {'h', {"#  ", "#  ", "## ", "# #", "# #"}},
    {'k', {"#  ", "# #", "## ", "# #", "# #"}}, {'x', {"   ", "# #", " # ", "# #", "   "}},
    {'<', {"  #", " # ", "#  ", " # ", "  #"}}, {'>', {"#  ", " # ", "  #", " # ", "#  "}},
    {'?', {"## ", "  #", " # ", "   ", " # "}}, {'+', {"   ", " # ", "###", " # ", "   "}},
    {'-', {"   ", "   ", "###", "   ", "   "}}, {'r', {"   ", "# #", "## ", "#  ", "#  "}},
};

using Pic = toolbar_art::Picture<kFont>;

// A small periodic table: the two outer towers, the body and the f-rows.
constexpr Pic Table() {
    // The body shares columns 4 and 19 with the inner edges of the towers and row 12 with their
    // bottoms, so the three frames join into one outline. The f-rows lie apart below it, at rows
    // 14 and 16.
    return Pic()
        .Frame(2, 2, 4, 12).Frame(19, 2, 21, 12).Frame(4, 6, 19, 12)
        .HLine(6, 17, 14).HLine(6, 17, 16);
}
constexpr Pic kTable = Table();
constexpr Pic kConstants = Pic().Text(3, 6, "h").Text(9, 6, "c").Text(15, 6, "e").HLine(2, 21, 13);
constexpr Pic kDetail = Pic().Frame(2, 2, 21, 15).Frame(4, 4, 10, 9).HLine(12, 19, 5).HLine(12, 19, 8).HLine(4, 19, 12);
// The arrow's shaft runs along row 9 into a head of two strokes, five cells high at column 9 and
// three at column 10. Column 11 stays blank, so the head does not touch the frame.
constexpr Pic kStore = Pic().Frame(12, 4, 21, 14).Text(14, 7, "x").HLine(2, 9, 9).VLine(9, 7, 11).VLine(10, 8, 10);
constexpr Pic kSearch = Pic().Frame(3, 3, 11, 11).Text(6, 5, "?").HLine(11, 14, 12).HLine(12, 15, 13).HLine(13, 16, 14);
constexpr Pic kBack = Pic().Text(8, 6, "<").Text(12, 6, "<");
constexpr Pic kNext = Pic().Text(8, 6, ">").Text(12, 6, ">");
// The layout pictures start from the same drawing as kTable, so a change in Table() shows in all
// three. The sign goes into the gap above the body, beside the right tower.
constexpr Pic kNormal = Table().Text(17, 1, "-");
constexpr Pic kLarge = Table().Text(17, 1, "+");
constexpr Pic Series(const char* tag) { return Pic().Frame(2, 2, 21, 15).Text(8, 6, tag); }
// The order is the one the header gives for gbQuarkelSeries: index 0 is transition, index 5
// halogen.
constexpr Pic kSeries[6] = {Series("Tr"), Series("Ng"), Series("A1"), Series("A2"), Series("Re"), Series("Ha")};
// The sort pictures share one scheme: the key's text in rows 2 to 6, a rule at row 9 and a plus
// sign in the glyph rows 11 to 15, which still fits the height of 18.
constexpr Pic kSortNumber = Pic().Text(6, 2, "123").HLine(4, 19, 9).Text(8, 11, "+");
constexpr Pic kSortSymbol = Pic().Text(6, 2, "Ag").HLine(4, 19, 9).Text(8, 11, "+");
constexpr Pic kSortName = Pic().Text(4, 2, "Nae").HLine(4, 19, 9).Text(8, 11, "+");
constexpr Pic kSortWeight = Pic().Text(8, 2, "kg").HLine(4, 19, 9).Text(8, 11, "+");

constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

} // namespace quarkel_art

namespace qa = quarkel_art;

KitBitmap gbquarkel_periodtableBitmap = qa::picture(qa::kTable);
KitBitmap gbQuarkelConstants = qa::picture(qa::kConstants);
KitBitmap gbquarkel_periodtable_detailBitmap = qa::picture(qa::kDetail);
KitBitmap gbquarkel_periodtable_storeBitmap = qa::picture(qa::kStore);
KitBitmap gbQuarkelSearch = qa::picture(qa::kSearch);
KitBitmap gbQuarkelBack = qa::picture(qa::kBack);
KitBitmap gbQuarkelNext = qa::picture(qa::kNext);
// These two are the normal and the large layout, in that order; their names do not tell them
// apart.
KitBitmap gbb_0028Bitmap = qa::picture(qa::kNormal);
KitBitmap gbb_0029Bitmap = qa::picture(qa::kLarge);
KitBitmap gbQuarkelSeries[6] = {qa::picture(qa::kSeries[0]), qa::picture(qa::kSeries[1]),
                                qa::picture(qa::kSeries[2]), qa::picture(qa::kSeries[3]),
                                qa::picture(qa::kSeries[4]), qa::picture(qa::kSeries[5])};
KitBitmap gbquarkel_periodtable_sortnumBitmap = qa::picture(qa::kSortNumber);
KitBitmap gbquarkel_periodtable_sortsymbolBitmap = qa::picture(qa::kSortSymbol);
KitBitmap gbquarkel_periodtable_sortnameBitmap = qa::picture(qa::kSortName);
KitBitmap gbquarkel_periodtable_sortweightBitmap = qa::picture(qa::kSortWeight);

// Painted at compile time from 3 x 5 glyphs and strokes.
#include "apps/shared/SequenceToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace sequence_art {

using toolbar_art::Glyph;

// Five strings of three characters make one glyph, top row first. Only a few letters exist, and
// case matters: 'a', 'n' and 'd' are small, 'S', 'C' and 'X' capital.
constexpr Glyph kFont[] = {
    {'a', {"   ", "## ", "  #", "# #", " ##"}}, {'n', {"   ", "## ", "# #", "# #", "# #"}},
    {'+', {"   ", " # ", "###", " # ", "   "}}, {'-', {"   ", "   ", "###", "   ", "   "}},
    {'/', {"  #", "  #", " # ", "#  ", "#  "}}, {'0', {"###", "# #", "# #", "# #", "###"}},
    {'1', {" # ", "## ", " # ", " # ", "###"}}, {'2', {"###", "  #", "###", "#  ", "###"}},
    {'S', {"###", "#  ", " # ", "#  ", "###"}}, {'C', {"###", "#  ", "#  ", "#  ", "###"}},
    {'X', {"# #", "# #", " # ", "# #", "# #"}}, {'d', {"  #", "  #", " ##", "# #", " ##"}},
};

using Pic = toolbar_art::Picture<kFont>;

// The tag starts at (13, 8), inside the lower right cell: the rules at column 11 and row 6 and the
// frame at 21 and 15 leave columns 12 to 20 and rows 7 to 14 for it. A longer tag would run into
// the frame.
constexpr Pic Table(const char* tag) { return Pic().Frame(2, 2, 21, 15).VLine(11, 2, 15).HLine(2, 21, 6).Text(13, 8, tag); }

constexpr Pic kPlot = Pic().HLine(2, 21, 15).VLine(3, 2, 15).Dots(5, 13);
// The strokes after the two axes form one stair step: along row 12, up column 12 to row 6, then
// along row 6.
constexpr Pic kWeb = Pic().HLine(2, 21, 15).VLine(3, 2, 15).HLine(5, 12, 12).VLine(12, 6, 12).HLine(12, 18, 6);
constexpr Pic kEditor = Pic().Frame(2, 2, 21, 15).Text(4, 6, "a+1");
constexpr Pic kCalc = Pic().Frame(2, 2, 21, 15).Text(5, 6, "S").Text(10, 6, "a");
constexpr Pic kVarN = Pic().Text(10, 6, "n");
constexpr Pic kDelete = Pic().Frame(2, 2, 21, 15).Text(10, 6, "X");
// The index is the table mode, so the order is fixed by the modes' numbers.
constexpr Pic kModes[5] = {Table(""), Table("d"), Table("/"), Table("d/"), Table("+")};
// Index 0 to 3 counts the start value fastest: 2 is a(n+2) from a(0).
constexpr Pic kTypes[4] = {Pic().Text(2, 4, "a+1").Text(14, 10, "0"), Pic().Text(2, 4, "a+1").Text(14, 10, "1"),
                           Pic().Text(2, 4, "a+2").Text(14, 10, "0"), Pic().Text(2, 4, "a+2").Text(14, 10, "1")};

constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

} // namespace sequence_art

namespace sqa = sequence_art;

KitBitmap gbb_0163Bitmap = sqa::picture(sqa::kPlot);
KitBitmap gbWebDrawBitmap = sqa::picture(sqa::kWeb);
KitBitmap gbSequenceEditor = sqa::picture(sqa::kEditor);
KitBitmap gbb_0014Bitmap = sqa::picture(sqa::kCalc);
KitBitmap gbb_0077Bitmap = sqa::picture(sqa::kVarN);
KitBitmap gbb_0040Bitmap = sqa::picture(sqa::kDelete);
// Written out element by element; a new mode needs an entry here, in kModes and in the header's
// array size.
KitBitmap gbSequenceModes[5] = {sqa::picture(sqa::kModes[0]), sqa::picture(sqa::kModes[1]),
                                sqa::picture(sqa::kModes[2]), sqa::picture(sqa::kModes[3]),
                                sqa::picture(sqa::kModes[4])};
KitBitmap gbSequenceTypes[4] = {sqa::picture(sqa::kTypes[0]), sqa::picture(sqa::kTypes[1]),
                                sqa::picture(sqa::kTypes[2]), sqa::picture(sqa::kTypes[3])};

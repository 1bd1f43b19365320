// Painted at compile time: the help mark, the unknown application's tag in
// a frame and the notes editor's toolbar. The applications' pictures are
// the strip drop-down's, so that a strip looks as the button that made it.
#include "apps/ezettel/StripArt.h"

#include "apps/ezettel/EZettelToolbarArt.h"
#include "apps/shared/RUNCASToolbarArt.h"
#include "apps/shared/ToolbarPicture.h"

namespace {

using toolbar_art::Glyph;

// Five rows of three cells each, '#' for ink. Upper and lower case are separate entries: 'A' and
// 'a' differ, and "x=a" needs the lower-case ones. A new label below needs its characters listed
// here.
constexpr Glyph kFont[] = {
    {'M', {"# #", "###", "###", "# #", "# #"}}, {'Y', {"# #", "# #", " # ", " # ", " # "}},
    {'=', {"   ", "###", "   ", "###", "   "}}, {'3', {"###", "  #", " ##", "  #", "###"}},
    {'D', {"## ", "# #", "# #", "# #", "## "}}, {'E', {"###", "#  ", "## ", "#  ", "###"}},
    {'A', {" # ", "# #", "###", "# #", "# #"}}, {'N', {"# #", "###", "###", "###", "# #"}},
    {'C', {" ##", "#  ", "#  ", "#  ", " ##"}}, {'L', {"#  ", "#  ", "#  ", "#  ", "###"}},
    {'T', {"###", " # ", " # ", " # ", " # "}}, {'S', {" ##", "#  ", " # ", "  #", "## "}},
    {'G', {" ##", "#  ", "# #", "# #", " ##"}}, {'P', {"## ", "# #", "## ", "#  ", "#  "}},
    {'V', {"# #", "# #", "# #", "# #", " # "}}, {'F', {"###", "#  ", "## ", "#  ", "#  "}},
    {'X', {"# #", "# #", " # ", "# #", "# #"}}, {'?', {"## ", "  #", " # ", "   ", " # "}},
    {'$', {" ##", "## ", " # ", " ##", "## "}}, {'B', {"## ", "# #", "## ", "# #", "## "}},
    {'a', {"   ", " ##", "# #", "# #", " ##"}}, {'R', {"## ", "# #", "## ", "# #", "# #"}},
    {'x', {"   ", "# #", " # ", " # ", "# #"}},
};

using Pic = toolbar_art::Picture<kFont>;

// The tag centred in a frame.
constexpr Pic Tagged(const char* tag) {
    int n = 0;
    while (tag[n]) ++n;
    // Each character takes a four-column step, so the start moves left by two columns per
    // character: one character starts at 12 - 2 = 10, three at 6. The help mark and the variable
    // box use the same places, 10 and 6, written out.
    return Pic().Frame(1, 1, 22, 16).Text(12 - 2 * n, 6, tag);
}

// The bitmaps point into these, which live as long as the program.
constexpr Pic kgbHelpBmpBitmap = Pic().Text(10, 6, "?");
constexpr Pic kgbUnknownModBmpBitmap = Tagged("X");
// Scissors, two sheets, a sheet on a board, a variable box.
constexpr Pic kgbb_0042Bitmap = Pic().Line(6, 2, 16, 12).Line(16, 2, 6, 12).Frame(3, 12, 7, 16).Frame(15, 12, 19, 16);
// The two sheets are equal in size, the second six columns to the right of the first and three
// rows down.
constexpr Pic kgbb_0043Bitmap = Pic().Frame(3, 2, 13, 13).Frame(9, 5, 19, 16);
constexpr Pic kgbb_0044Bitmap = Pic().Frame(4, 3, 18, 16).Fill(8, 1, 14, 4).Frame(10, 8, 20, 17);
constexpr Pic kgbb_0019Bitmap = Pic().Frame(2, 3, 21, 14).Text(6, 6, "x=a");
constexpr Pic kgbBasicFontBitmap = Pic().Text(8, 6, "Aa");
// Bold comes from drawing the same letter twice, one column apart, which thickens its upright
// strokes to two columns.
constexpr Pic kgbBoldFontBitmap = Pic().Text(7, 6, "B").Text(8, 6, "B");
// With one bit per point there is no grey: the greyed state is the plain "Aa" with a line through
// row 8, the middle of the letters' rows 6 to 10.
constexpr Pic kgbBasicFontDisabledBitmap = Pic().Text(8, 6, "Aa").HLine(4, 19, 8);

} // namespace

namespace strip_art {

// Each strip's picture by its module type.
KitBitmap& gbb_0001Bitmap = gbEZetModRunCas;           // 203
// These are references, so nothing is copied: a change to the drop-down's picture shows in the
// strip too.
KitBitmap& gbb_0005Bitmap = gbRunCasModGraph;          // 204
KitBitmap& gbb_0017Bitmap = gbRunCasModGeometry;       // 206
KitBitmap& gbb_0006Bitmap = gbRunCasMod3D;             // 207
KitBitmap& gbb_0002Bitmap = gbRunCasModYEditor;        // 208
KitBitmap& gbb_0003Bitmap = gbRunCasMod3DEditor;       // 209
KitBitmap& gbb_0008Bitmap = gbRunCasModSequence;       // 210
KitBitmap& gbb_0009Bitmap = gbRunCasModConics;         // 211
KitBitmap& gbb_0010Bitmap = gbRunCasModList;           // 212
KitBitmap& gbb_0015Bitmap = gbRunCasModSolve;          // 217
KitBitmap& gbb_0205Bitmap = gbEZetModStatGraph;        // 221
KitBitmap& gbb_0007Bitmap = gbRunCasModConicsGraph;    // 222
KitBitmap& gbSpreadSheetModBmpBitmap = gbRunCasModSpread;      // 229
KitBitmap& gbverifymBitmap = gbRunCasModVerify;                // 230
KitBitmap& gbProbabilityModBmpBitmap = gbRunCasModProbability; // 231
KitBitmap& gbVFieldTypeSFieldBitmap = gbRunCasModVFieldEditor; // 235
KitBitmap& gbFinanceMBitmap = gbRunCasModFinancial;            // 236
KitBitmap& gbb_0012Bitmap = gbEZetModNote;                     // 237
KitBitmap& gbVFieldModBitmap = gbEZetModVfield;                // 239
KitBitmap& gbpictureplot_launchBitmap = gbEZetModPictPlot;     // 244
// From here on the bitmaps are objects of their own instead of references. StripArt.h declares
// each name the same way, so changing the kind of one needs both places.
KitBitmap gbHelpBmpBitmap = toolbar_art::Bitmap(kgbHelpBmpBitmap);
KitBitmap gbUnknownModBmpBitmap = toolbar_art::Bitmap(kgbUnknownModBmpBitmap);
KitBitmap gbb_0042Bitmap = toolbar_art::Bitmap(kgbb_0042Bitmap);
KitBitmap gbb_0043Bitmap = toolbar_art::Bitmap(kgbb_0043Bitmap);
KitBitmap gbb_0044Bitmap = toolbar_art::Bitmap(kgbb_0044Bitmap);
KitBitmap gbb_0019Bitmap = toolbar_art::Bitmap(kgbb_0019Bitmap);
KitBitmap gbBasicFontBitmap = toolbar_art::Bitmap(kgbBasicFontBitmap);
KitBitmap gbBoldFontBitmap = toolbar_art::Bitmap(kgbBoldFontBitmap);
KitBitmap gbBasicFontDisabledBitmap = toolbar_art::Bitmap(kgbBasicFontDisabledBitmap);

} // namespace strip_art

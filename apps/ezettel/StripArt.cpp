// Painted at compile time: a frame with the application's tag.
#include "apps/ezettel/StripArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace {

using toolbar_art::Glyph;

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
    return Pic().Frame(1, 1, 22, 16).Text(12 - 2 * n, 6, tag);
}

// The bitmaps point into these, which live as long as the program.
constexpr Pic kgbb_0001Bitmap = Tagged("M");
constexpr Pic kgbb_0002Bitmap = Tagged("Y=");
constexpr Pic kgbb_0003Bitmap = Tagged("3DE");
constexpr Pic kgbb_0005Bitmap = Tagged("G");
constexpr Pic kgbb_0006Bitmap = Tagged("3D");
constexpr Pic kgbb_0007Bitmap = Tagged("CG");
constexpr Pic kgbb_0008Bitmap = Tagged("AN");
constexpr Pic kgbb_0009Bitmap = Tagged("C");
constexpr Pic kgbb_0010Bitmap = Tagged("L");
constexpr Pic kgbb_0012Bitmap = Tagged("T");
constexpr Pic kgbb_0015Bitmap = Tagged("S");
constexpr Pic kgbb_0017Bitmap = Tagged("GM");
constexpr Pic kgbb_0205Bitmap = Tagged("SG");
constexpr Pic kgbSpreadSheetModBmpBitmap = Tagged("SS");
constexpr Pic kgbverifymBitmap = Tagged("V");
constexpr Pic kgbProbabilityModBmpBitmap = Tagged("P");
constexpr Pic kgbVFieldTypeSFieldBitmap = Tagged("DE");
constexpr Pic kgbFinanceMBitmap = Tagged("$");
constexpr Pic kgbVFieldModBitmap = Tagged("DF");
constexpr Pic kgbpictureplot_launchBitmap = Tagged("PP");
constexpr Pic kgbHelpBmpBitmap = Pic().Text(10, 6, "?");
constexpr Pic kgbUnknownModBmpBitmap = Tagged("X");
// Scissors, two sheets, a sheet on a board, a variable box.
constexpr Pic kgbb_0042Bitmap = Pic().Line(6, 2, 16, 12).Line(16, 2, 6, 12).Frame(3, 12, 7, 16).Frame(15, 12, 19, 16);
constexpr Pic kgbb_0043Bitmap = Pic().Frame(3, 2, 13, 13).Frame(9, 5, 19, 16);
constexpr Pic kgbb_0044Bitmap = Pic().Frame(4, 3, 18, 16).Fill(8, 1, 14, 4).Frame(10, 8, 20, 17);
constexpr Pic kgbb_0019Bitmap = Pic().Frame(2, 3, 21, 14).Text(6, 6, "x=a");
constexpr Pic kgbBasicFontBitmap = Pic().Text(8, 6, "Aa");
constexpr Pic kgbBoldFontBitmap = Pic().Text(7, 6, "B").Text(8, 6, "B");
constexpr Pic kgbBasicFontDisabledBitmap = Pic().Text(8, 6, "Aa").HLine(4, 19, 8);

} // namespace

namespace strip_art {

KitBitmap gbb_0001Bitmap = toolbar_art::Bitmap(kgbb_0001Bitmap);
KitBitmap gbb_0002Bitmap = toolbar_art::Bitmap(kgbb_0002Bitmap);
KitBitmap gbb_0003Bitmap = toolbar_art::Bitmap(kgbb_0003Bitmap);
KitBitmap gbb_0005Bitmap = toolbar_art::Bitmap(kgbb_0005Bitmap);
KitBitmap gbb_0006Bitmap = toolbar_art::Bitmap(kgbb_0006Bitmap);
KitBitmap gbb_0007Bitmap = toolbar_art::Bitmap(kgbb_0007Bitmap);
KitBitmap gbb_0008Bitmap = toolbar_art::Bitmap(kgbb_0008Bitmap);
KitBitmap gbb_0009Bitmap = toolbar_art::Bitmap(kgbb_0009Bitmap);
KitBitmap gbb_0010Bitmap = toolbar_art::Bitmap(kgbb_0010Bitmap);
KitBitmap gbb_0012Bitmap = toolbar_art::Bitmap(kgbb_0012Bitmap);
KitBitmap gbb_0015Bitmap = toolbar_art::Bitmap(kgbb_0015Bitmap);
KitBitmap gbb_0017Bitmap = toolbar_art::Bitmap(kgbb_0017Bitmap);
KitBitmap gbb_0205Bitmap = toolbar_art::Bitmap(kgbb_0205Bitmap);
KitBitmap gbSpreadSheetModBmpBitmap = toolbar_art::Bitmap(kgbSpreadSheetModBmpBitmap);
KitBitmap gbverifymBitmap = toolbar_art::Bitmap(kgbverifymBitmap);
KitBitmap gbProbabilityModBmpBitmap = toolbar_art::Bitmap(kgbProbabilityModBmpBitmap);
KitBitmap gbVFieldTypeSFieldBitmap = toolbar_art::Bitmap(kgbVFieldTypeSFieldBitmap);
KitBitmap gbFinanceMBitmap = toolbar_art::Bitmap(kgbFinanceMBitmap);
KitBitmap gbVFieldModBitmap = toolbar_art::Bitmap(kgbVFieldModBitmap);
KitBitmap gbpictureplot_launchBitmap = toolbar_art::Bitmap(kgbpictureplot_launchBitmap);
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

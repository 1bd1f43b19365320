// Painted at compile time from 3 x 5 glyphs and strokes.
#include "apps/diffcalc/IADiffCalcArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace diffcalc_art {

using toolbar_art::Glyph;

// Each glyph is five rows of three characters, with # for a painted pixel. Picture takes the table
// as a template argument, so it has to stay a constant with static storage. Add a glyph here
// before a Text call below uses a new character.
constexpr Glyph kFont[] = {
    {'D', {"## ", "# #", "# #", "# #", "## "}}, {'E', {"###", "#  ", "## ", "#  ", "###"}},
    {'x', {"   ", "# #", " # ", "# #", "   "}}, {'2', {"## ", "  #", " # ", "#  ", "###"}},
    {'3', {"## ", "  #", " # ", "  #", "## "}}, {'y', {"# #", "# #", " # ", " # ", "#  "}},
    {'?', {"## ", "  #", " # ", "   ", " # "}}, {'\'', {" # ", " # ", "   ", "   ", "   "}},
    {'f', {" ##", " # ", "###", " # ", " # "}},
};

using Pic = toolbar_art::Picture<kFont>;

constexpr Pic kPinch = Pic().Cross(11, 8);
// The calls are chained, each adding to the picture so far. The two single pixels beside the
// line's end at 20 form an arrowhead.
constexpr Pic kMoveE = Pic().Arc(2, 21, 11, 14, -1).Text(9, 1, "E").HLine(15, 20, 3).Set(19, 2).Set(19, 4);
// The same curve and letter as kMoveE, with a frame around the E in place of the arrow.
constexpr Pic kFixE = Pic().Arc(2, 21, 11, 14, -1).Text(9, 1, "E").Frame(15, 1, 20, 6);
// This and kActiveE share the curve; the letter and the small filled square move from the left
// side to the right.
constexpr Pic kActiveD = Pic().Arc(2, 21, 11, 14, -1).Text(5, 1, "D").Fill(4, 8, 6, 10);
constexpr Pic kActiveE = Pic().Arc(2, 21, 11, 14, -1).Text(15, 1, "E").Fill(16, 8, 18, 10);
constexpr Pic kTangentOn = Pic().Arc(2, 21, 11, 12, -1).HLine(2, 21, 15);
// The line of kTangentOn broken into dashes that start every seven pixels, at 2, 9 and 16.
constexpr Pic kTangentOff = Pic().Arc(2, 21, 11, 12, -1).HLine(2, 5, 15).HLine(9, 12, 15).HLine(16, 19, 15);
constexpr Pic kDeterm = Pic().Text(4, 6, "y?").Frame(2, 3, 21, 14);
constexpr Pic kRegLinear = Pic().Dots(3, 14).HLine(2, 21, 16);
constexpr Pic kRegQuad = Pic().Arc(2, 21, 11, 14, -1).Text(17, 1, "2");
constexpr Pic kRegCubic = Pic().Wave(2, 21, 9).Text(17, 1, "3");
// Two waves one row apart give a thicker curve than the single one of kRegCubic.
constexpr Pic kRegSinusoidal = Pic().Wave(2, 21, 9).Wave(2, 21, 10);
constexpr Pic kTableChange = Pic().Frame(2, 2, 21, 15).Text(4, 6, "f'").VLine(11, 2, 15);

constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

// The point labels: ten pixels, two bytes a row.
constexpr unsigned char kLabelD[22] = {0x00, 0x00, 0x3E, 0x00, 0x33, 0x00, 0x31, 0x80, 0x31, 0x80, 0x31,
                                       0x80, 0x31, 0x80, 0x31, 0x80, 0x33, 0x00, 0x3E, 0x00, 0x00, 0x00};
// Ten pixels need two bytes a row, so eleven rows take 22 bytes. The sizes passed to
// KitConstBitmap1 below must change together with the table.
constexpr unsigned char kLabelE[22] = {0x00, 0x00, 0x3F, 0x80, 0x30, 0x00, 0x30, 0x00, 0x3F, 0x00, 0x30,
                                       0x00, 0x30, 0x00, 0x30, 0x00, 0x30, 0x00, 0x3F, 0x80, 0x00, 0x00};

} // namespace diffcalc_art

namespace dca = diffcalc_art;

// These are ordinary global variables, visible to other sources by name, while the constexpr
// pictures above stay local to this one.
KitBitmap gbPinchInOutBitmap = dca::picture(dca::kPinch);
KitBitmap gbMovePointEBitmap = dca::picture(dca::kMoveE);
KitBitmap gbFixPointEBitmap = dca::picture(dca::kFixE);
KitBitmap gbActiveDBitmap = dca::picture(dca::kActiveD);
KitBitmap gbActiveEBitmap = dca::picture(dca::kActiveE);
KitBitmap gbTangentOnBitmap = dca::picture(dca::kTangentOn);
KitBitmap gbTangentOffBitmap = dca::picture(dca::kTangentOff);
KitBitmap gbDetermBitmap = dca::picture(dca::kDeterm);
KitBitmap gbRegLinearBitmap = dca::picture(dca::kRegLinear);
KitBitmap gbRegQuadBitmap = dca::picture(dca::kRegQuad);
KitBitmap gbRegCubicBitmap = dca::picture(dca::kRegCubic);
KitBitmap gbRegSinusoidalBitmap = dca::picture(dca::kRegSinusoidal);
KitBitmap gbTableChangeBitmap = dca::picture(dca::kTableChange);
KitBitmap gbLabelDBitmap = KitConstBitmap1(dca::kLabelD, 10, 11, 0x0000);
KitBitmap gbLabelEBitmap = KitConstBitmap1(dca::kLabelE, 10, 11, 0x0000);

// Painted at compile time from strokes.
#include "apps/pictureplot/PicturePlotToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"
#include "toolkit/kit/KitArtCanvas.h"

namespace picture_plot_art {

using toolbar_art::Glyph;

// Each glyph is five rows of three cells, and the table holds just the characters of "t-x" and
// "t-y"; a new caption character needs its own entry here.
constexpr Glyph kFont[] = {
    {'t', {" # ", "###", " # ", " # ", " ##"}}, {'x', {"   ", "# #", " # ", "# #", "# #"}},
    {'y', {"# #", "# #", " ##", "  #", "## "}}, {'-', {"   ", "   ", "###", "   ", "   "}},
};

using Pic = toolbar_art::Picture<kFont>;

constexpr Pic kSelect = Pic().Line(6, 2, 6, 14).Line(6, 2, 15, 11).Line(15, 11, 10, 11).Line(10, 11, 13, 16)
                            .Line(6, 14, 9, 11);
// The frame spans columns 2 to 21 and rows 2 to 15, which leaves two free cells on every side of a
// 24 x 18 picture.
constexpr Pic kTypePoint = Pic().Frame(2, 2, 21, 15).Cross(11, 8).Fill(10, 7, 12, 9);
// HLine takes two columns and then the row, VLine the column and then two rows. Rows 6 and 10 with
// columns 8 and 14 cut the frame into three by three cells.
constexpr Pic kSheet = Pic().Frame(2, 2, 21, 15).HLine(2, 21, 6).HLine(2, 21, 10).VLine(8, 2, 15).VLine(14, 2, 15);
constexpr Pic kAxes = Pic().HLine(2, 21, 10).VLine(8, 1, 16).Set(20, 9).Set(20, 11).Set(7, 2).Set(9, 2);
constexpr Pic kToY = Pic().Text(3, 7, "t-y").HLine(2, 21, 15).VLine(2, 2, 15);
constexpr Pic kToX = Pic().Text(3, 7, "t-x").HLine(2, 21, 15).VLine(2, 2, 15);
constexpr Pic kBack = Pic().Fill(5, 3, 7, 14).Line(19, 3, 9, 8).Line(9, 9, 19, 14).VLine(19, 3, 14);
constexpr Pic kStop = Pic().Fill(6, 3, 17, 14);
// This is kBack mirrored, each x becoming 23 - x: the bar at 5 to 7 moves to 16 to 18 and the tip
// at 9 to 14. Change both together.
constexpr Pic kNext = Pic().Fill(16, 3, 18, 14).Line(4, 3, 14, 8).Line(14, 9, 4, 14).VLine(4, 3, 14);
constexpr Pic kRegression = Pic().Dots(3, 13).Line(2, 15, 21, 3);

constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

} // namespace picture_plot_art

namespace ppa = picture_plot_art;

KitBitmap gbPPSelect = ppa::picture(ppa::kSelect);
KitBitmap gbPPTypePoint = ppa::picture(ppa::kTypePoint);
KitBitmap gbPPSheet = ppa::picture(ppa::kSheet);
KitBitmap gbPPAxes = ppa::picture(ppa::kAxes);
KitBitmap gbPPToY = ppa::picture(ppa::kToY);
KitBitmap gbPPToX = ppa::picture(ppa::kToX);
KitBitmap gbPPBack = ppa::picture(ppa::kBack);
KitBitmap gbPPStop = ppa::picture(ppa::kStop);
KitBitmap gbPPNext = ppa::picture(ppa::kNext);
KitBitmap gbPPRegression = ppa::picture(ppa::kRegression);

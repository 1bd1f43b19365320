// Painted at compile time from strokes.
#include "apps/graph-app/StatToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"
#include "toolkit/kit/KitArtCanvas.h"

namespace stat_toolbar_art {

using Pic = toolbar_art::Picture<toolbar_art::kNoGlyphs>;

// Strokes count pixels from 0 in the 24 x 18 grid. A frame takes left, top, right and bottom;
// VLine(8, 2, 15) is column 8 from row 2 to 15, and HLine(2, 21, 6) is row 6 from column 2 to 21,
// so both end on the frame.
constexpr Pic kList = Pic().Frame(2, 2, 21, 15).VLine(8, 2, 15).VLine(14, 2, 15).HLine(2, 21, 6).HLine(2, 21, 10);
constexpr Pic kSetup = Pic().Fill(3, 10, 6, 15).Fill(10, 4, 13, 15).Fill(17, 7, 20, 15).HLine(1, 22, 16);
// The five single dots form a small arrow head pointing right, with its tip at (7, 7).
constexpr Pic kRun = Pic().Frame(2, 2, 21, 15).Set(5, 5).Set(6, 6).Set(7, 7).Set(6, 8).Set(5, 9).HLine(9, 15, 12);
constexpr Pic kPan = Pic().Cross(11, 8);
// The cross stays at kPan's position, so it does not jump when the two pictures are swapped.
constexpr Pic kPan2 = Pic().Frame(1, 0, 22, 17).Cross(11, 8);
constexpr Pic kAutoWindow = Pic().Frame(2, 2, 21, 15).VLine(8, 6, 12).VLine(14, 6, 12).HLine(9, 13, 5).HLine(9, 13, 9);
constexpr Pic kMenuWindow = Pic().Frame(2, 2, 21, 15).HLine(6, 17, 6).HLine(6, 17, 9).HLine(6, 17, 12);

constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

} // namespace stat_toolbar_art

namespace sta = stat_toolbar_art;

KitBitmap gbStatList = sta::picture(sta::kList);
KitBitmap gbStatSetup = sta::picture(sta::kSetup);
KitBitmap gbStatRun = sta::picture(sta::kRun);
KitBitmap gbStatPan = sta::picture(sta::kPan);
KitBitmap gbStatPan2 = sta::picture(sta::kPan2);
KitBitmap gbStatAutoWindow = sta::picture(sta::kAutoWindow);
KitBitmap gbStatMenuWindow = sta::picture(sta::kMenuWindow);

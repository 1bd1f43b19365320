// Painted at compile time from strokes.
#include "apps/graph-app/GraphWindowMenuArt.h"

#include "apps/shared/ToolbarPicture.h"
#include "toolkit/kit/KitArtCanvas.h"

namespace graph_window_art {

using Pic = toolbar_art::Picture<toolbar_art::kNoGlyphs>;

// Each call adds a stroke to the picture before it. Coordinates must stay within 24 x 18: columns
// 0 to 23, rows 0 to 17.
constexpr Pic kEditor = Pic().Frame(3, 2, 20, 15).HLine(6, 17, 6).HLine(6, 17, 9).HLine(6, 13, 12);
constexpr Pic kZoomBox = Pic().Frame(2, 2, 21, 15).Frame(7, 5, 16, 12);
constexpr Pic kZoomFit = Pic().Frame(2, 2, 21, 15).Arc(3, 20, 11, 4, 1);
constexpr Pic kTrace = Pic().Arc(2, 21, 11, 4, 1).Frame(9, 2, 13, 6);
// The ticks run from row 10 to row 14, centred on the axis line in row 12.
constexpr Pic kRoot = Pic().HLine(1, 22, 12).Arc(2, 21, 11, 4, 1).VLine(4, 10, 14).VLine(18, 10, 14);
constexpr Pic kMax = Pic().Arc(2, 21, 11, 5, 1).HLine(8, 14, 3);
// Counterpart of kMax: the arc's last argument changes sign and the bar moves from row 3 to row
// 14.
constexpr Pic kMin = Pic().Arc(2, 21, 11, 12, -1).HLine(8, 14, 14);
constexpr Pic kZoomIn = Pic().Glass(9, 8).HLine(7, 11, 8).VLine(9, 6, 10);
// The same as kZoomIn without the vertical stroke, so a change to the glass belongs in both.
constexpr Pic kZoomOut = Pic().Glass(9, 8).HLine(7, 11, 8);

constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

} // namespace graph_window_art

namespace gwa = graph_window_art;

// Not const, to match the extern declarations in the header.
KitBitmap gbGraphWindowEditor = gwa::picture(gwa::kEditor);
KitBitmap gbGraphWindowZoomBox = gwa::picture(gwa::kZoomBox);
KitBitmap gbGraphWindowZoomFit = gwa::picture(gwa::kZoomFit);
KitBitmap gbGraphWindowTrace = gwa::picture(gwa::kTrace);
KitBitmap gbGraphWindowRoot = gwa::picture(gwa::kRoot);
KitBitmap gbGraphWindowMax = gwa::picture(gwa::kMax);
KitBitmap gbGraphWindowMin = gwa::picture(gwa::kMin);
KitBitmap gbGraphWindowZoomIn = gwa::picture(gwa::kZoomIn);
KitBitmap gbGraphWindowZoomOut = gwa::picture(gwa::kZoomOut);

// Painted at compile time from strokes.
#include "apps/statwizard/probability/ProbabilityArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace {

using ProbPic = toolbar_art::Picture<toolbar_art::kNoGlyphs>;

// The face of a five: two-by-two pips near the corners and one in the exact middle of the frame.
constexpr ProbPic kOneDie = ProbPic()
                                .Frame(6, 2, 19, 15)
                                .Fill(8, 4, 9, 5)
                                .Fill(16, 4, 17, 5)
                                .Fill(12, 8, 13, 9)
                                .Fill(8, 12, 9, 13)
                                .Fill(16, 12, 17, 13);
// The first frame ends at column 11 and the second starts at 12, four rows lower, so neither cuts
// into the other.
constexpr ProbPic kTwoDice =
    ProbPic().Frame(1, 2, 11, 12).Fill(3, 4, 4, 5).Fill(8, 9, 9, 10).Frame(12, 6, 22, 16).Fill(16, 10, 17, 11);
// Two walls and a floor, open at the top, with one item centred above the gap between two others.
constexpr ProbPic kContainer =
    ProbPic().VLine(4, 3, 16).VLine(19, 3, 16).HLine(4, 19, 16).Frame(7, 11, 10, 14).Frame(13, 11, 16, 14).Frame(
        10, 6, 13, 9);
// The plus is centred on column 19, row 8, just right of the die.
constexpr ProbPic kAddRun = ProbPic().Frame(4, 3, 15, 14).Fill(7, 6, 8, 7).Fill(11, 10, 12, 11).HLine(16, 22, 8).VLine(
    19, 5, 11);

} // namespace

KitBitmap gbdie236Bitmap = toolbar_art::Bitmap(kOneDie);
KitBitmap gbdie2Bitmap = toolbar_art::Bitmap(kTwoDice);
KitBitmap gbdiecontBitmap = toolbar_art::Bitmap(kContainer);
KitBitmap gbb_0036Bitmap = toolbar_art::Bitmap(kAddRun);

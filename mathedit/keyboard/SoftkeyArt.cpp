// Painted at compile time: a rounded grey frame, a light face that darkens
// a little towards the bottom, and a white highlight row.
#include "mathedit/keyboard/SoftkeyArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace softkey_art {
using kit_art::Canvas;

// Layers are painted from back to front, each over the last, so their order matters. For a height
// of 34 the face covers rows 1 to 32, the first darker tone rows 17 to 31, the darkest band rows
// 30 and 31, and the highlight row 2. The insets are taken from W and H, so the same border fits
// each key size.
template <int W, int H>
constexpr Canvas<W, H> keyFace() {
    Canvas<W, H> a;
    a.RoundBox(0, 0, W - 1, H - 1, 0x8410);
    a.RoundBox(1, 1, W - 2, H - 2, 0xF7BE);
    a.Box(2, H / 2, W - 3, H - 3, 0xEF7D);
    a.Box(2, H - 4, W - 3, H - 3, 0xDEDB);
    a.Box(3, 2, W - 4, 2, 0xFFFF);
    return a;
}

// One face for each key size in use; another size needs its own canvas here and its own bitmap
// below.
constexpr auto k50x34 = keyFace<50, 34>();
constexpr auto k42x34 = keyFace<42, 34>();
constexpr auto k29x34 = keyFace<29, 34>();
constexpr auto k30x30 = keyFace<30, 30>();

// Each string is one pixel row, with '#' for ink. The three arrow sizes follow one rule, a width
// of n and a height of 2n - 1: 5 by 9 here, then 4 by 7 and 3 by 5.
constexpr const char* kLeftRows[9] = {"    #", "   ##", "  ###", " ####", "#####",
                                      " ####", "  ###", "   ##", "    #"};
constexpr const char* kRightRows[9] = {"#    ", "##   ", "###  ", "#### ", "#####",
                                       "#### ", "###  ", "##   ", "#    "};
// The template arguments are width, then height. They must agree with the rows above and with the
// size given to the bitmap below.
constexpr auto kLeft = kit_art::PaintBits<5, 9>(kLeftRows);
constexpr auto kRight = kit_art::PaintBits<5, 9>(kRightRows);

// Scissors.
constexpr const char* kCutRows[13] = {
    "#       #", "#       #", " #     # ", " #     # ", "  #   #  ", "   # #   ", "    #    ",
    "   # #   ", " ### ### ", "#  # #  #", "#  # #  #", "#  # #  #", " ##   ## "};
// A page with an arrow into a second page.
constexpr const char* kCopyRows[13] = {
    "######     ", "#    #     ", "#    #     ", "#  ######  ", "#  #    #  ", "#  #    #  ",
    "####  # #  ", "   # ####  ", "   #  # #  ", "   #    #  ", "   ######  ", "           ", "           "};
// A board with a page on it.
constexpr const char* kPasteRows[13] = {
    "   ###     ", " ### ###   ", " #     #   ", " #  ######  ", " #  #    # ", " #  # ## # ",
    " #  #    # ", " #  # ## # ", " #  #    # ", " #  ###### ", " ####      ", "           ", "           "};
// Two identical chevrons of five rows, stacked without a gap.
constexpr const char* kDoubleUpRows[10] = {
    "    #    ", "   ###   ", "  ## ##  ", " ##   ## ", "##     ##",
    "    #    ", "   ###   ", "  ## ##  ", " ##   ## ", "##     ##"};
// The same ten rows in reverse order, which turns both chevrons over.
constexpr const char* kDoubleDownRows[10] = {
    "##     ##", " ##   ## ", "  ## ##  ", "   ###   ", "    #    ",
    "##     ##", " ##   ## ", "  ## ##  ", "   ###   ", "    #    "};
constexpr const char* kSmallLeftRows[7] = {"   #", "  ##", " ###", "####", " ###", "  ##", "   #"};
constexpr const char* kSmallRightRows[7] = {"#   ", "##  ", "### ", "####", "### ", "##  ", "#   "};
constexpr auto kCut = kit_art::PaintBits<9, 13>(kCutRows);
// The ink fills nine columns and eleven rows; the blank rest pads the icon to the same 11 by 13 as
// the paste icon.
constexpr auto kCopy = kit_art::PaintBits<11, 13>(kCopyRows);
constexpr auto kPaste = kit_art::PaintBits<11, 13>(kPasteRows);
constexpr auto kDoubleUp = kit_art::PaintBits<9, 10>(kDoubleUpRows);
constexpr auto kDoubleDown = kit_art::PaintBits<9, 10>(kDoubleDownRows);
constexpr auto kSmallLeft = kit_art::PaintBits<4, 7>(kSmallLeftRows);
constexpr auto kSmallRight = kit_art::PaintBits<4, 7>(kSmallRightRows);
constexpr const char* kTinyLeftRows[5] = {"  #", " ##", "###", " ##", "  #"};
constexpr const char* kTinyRightRows[5] = {"#  ", "## ", "###", "## ", "#  "};
constexpr auto kTinyLeft = kit_art::PaintBits<3, 5>(kTinyLeftRows);
constexpr auto kTinyRight = kit_art::PaintBits<3, 5>(kTinyRightRows);

} // namespace softkey_art

namespace ska = softkey_art;

// The sizes are written out again and must match the canvas. The pixel arrays are constants at
// namespace scope, so they last as long as the bitmaps made from them.
KitBitmap gbSoftkeyBtn_50_34bk = KitConstBitmap16(ska::k50x34.px, 50, 34);
KitBitmap gbSoftkeyBtn_42_34bk = KitConstBitmap16(ska::k42x34.px, 42, 34);
KitBitmap gbSoftkeyBtn_29_34bk = KitConstBitmap16(ska::k29x34.px, 29, 34);
KitBitmap gbSoftkeyBtn_30_30bk = KitConstBitmap16(ska::k30x30.px, 30, 30);
KitBitmap gbScrollLArrowBitmap = KitConstBitmap1(ska::kLeft.bytes, 5, 9, 0x0000);
KitBitmap gbScrollRArrowBitmap = KitConstBitmap1(ska::kRight.bytes, 5, 9, 0x0000);
// This bitmap and the next two go on the edit keys, whose table holds plain KitBitmap pointers, so
// they cannot be made const without changing that table.
KitBitmap gbCutXBitmap = KitConstBitmap1(ska::kCut.bytes, 9, 13, 0x0000);
KitBitmap gbCopyArrowKeyPadBitmap = KitConstBitmap1(ska::kCopy.bytes, 11, 13, 0x0000);
KitBitmap gbPasteArrowKeyPadBitmap = KitConstBitmap1(ska::kPaste.bytes, 11, 13, 0x0000);
// Ten rows high, unlike the single arrows with their odd heights, so there is no middle row.
KitBitmap gbDoubleUpBitmap = KitConstBitmap1(ska::kDoubleUp.bytes, 9, 10, 0x0000);
KitBitmap gbDoubleDownBitmap = KitConstBitmap1(ska::kDoubleDown.bytes, 9, 10, 0x0000);
KitBitmap gbSmallLArrowBitmap = KitConstBitmap1(ska::kSmallLeft.bytes, 4, 7, 0x0000);
KitBitmap gbSmallRArrowBitmap = KitConstBitmap1(ska::kSmallRight.bytes, 4, 7, 0x0000);
KitBitmap gbTinyLArrowBitmap = KitConstBitmap1(ska::kTinyLeft.bytes, 3, 5, 0x0000);
KitBitmap gbTinyRArrowBitmap = KitConstBitmap1(ska::kTinyRight.bytes, 3, 5, 0x0000);

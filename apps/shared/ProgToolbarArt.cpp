// The program application's toolbar pictures, each the command's short name.
#include "apps/shared/ProgToolbarArt.h"

#include "apps/shared/ToolbarLabel.h"

namespace prog_toolbar_art {

// Every label is drawn to this size and every record below repeats it, so the two must stay in
// step.
constexpr int W = 24, H = 18;

// The text is a template call evaluated during compilation, so no drawing happens at run time. The
// longest words, CLOSE and PASTE, have five letters, which leaves fewer than five of the 24
// columns for each.
constexpr auto kEditor = toolbar_art::Label<W, H>("EDIT");
constexpr auto kNew = toolbar_art::Label<W, H>("NEW");
constexpr auto kOpen = toolbar_art::Label<W, H>("OPEN");
constexpr auto kRun = toolbar_art::Label<W, H>("RUN");
constexpr auto kText = toolbar_art::Label<W, H>("TEXT");
constexpr auto kMain = toolbar_art::Label<W, H>("MAIN");
constexpr auto kClose = toolbar_art::Label<W, H>("CLOSE");
constexpr auto kSave = toolbar_art::Label<W, H>("SAVE");
constexpr auto kCut = toolbar_art::Label<W, H>("CUT");
constexpr auto kCopy = toolbar_art::Label<W, H>("COPY");
constexpr auto kPaste = toolbar_art::Label<W, H>("PASTE");
constexpr auto kFind = toolbar_art::Label<W, H>("FIND");
constexpr auto kNext = toolbar_art::Label<W, H>("NEXT");

} // namespace prog_toolbar_art

namespace pta = prog_toolbar_art;

// The label arrays have static storage and so last as long as these global records.
KitBitmap gbProgEditor = KitConstBitmap1(pta::kEditor.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgNewFile = KitConstBitmap1(pta::kNew.bytes, pta::W, pta::H, 0x0000);
// The numbered names do not tell the picture: this one shows OPEN, gbb_0011Bitmap shows CLOSE,
// gbb_0202Bitmap shows FIND and gbb_0203Bitmap shows NEXT.
KitBitmap gbb_0162Bitmap = KitConstBitmap1(pta::kOpen.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgRun = KitConstBitmap1(pta::kRun.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgTextOutput = KitConstBitmap1(pta::kText.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgMain = KitConstBitmap1(pta::kMain.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbb_0011Bitmap = KitConstBitmap1(pta::kClose.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgSave = KitConstBitmap1(pta::kSave.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgCut = KitConstBitmap1(pta::kCut.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgCopy = KitConstBitmap1(pta::kCopy.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgPaste = KitConstBitmap1(pta::kPaste.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbb_0202Bitmap = KitConstBitmap1(pta::kFind.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbb_0203Bitmap = KitConstBitmap1(pta::kNext.bytes, pta::W, pta::H, 0x0000);

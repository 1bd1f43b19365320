// Painted at compile time from strokes.
#include "apps/shared/FileToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace {

using FilePic = toolbar_art::Picture<toolbar_art::kNoGlyphs>;

constexpr FilePic kNewHistory = FilePic().Frame(6, 1, 17, 16).HLine(8, 15, 5).HLine(8, 15, 8);
// Strokes add to one picture from left to right: the outer outline, a smaller frame sharing its
// top edge, then a block filled down to its bottom edge.
constexpr FilePic kSave = FilePic().Frame(4, 1, 19, 16).Frame(7, 1, 16, 6).Fill(7, 10, 16, 16);

} // namespace

KitBitmap gbb_0035Bitmap = toolbar_art::Bitmap(kNewHistory);
KitBitmap gbb_0037Bitmap = toolbar_art::Bitmap(kSave);

/*
 * Draws the pictures at compile time, adding strokes to a blank picture or to the shared folder
 * outline, and makes the global bitmaps from them.
 */
#include "apps/storage/StorageToolbarArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace storage_toolbar_art {

using Pic = toolbar_art::Picture<toolbar_art::kNoGlyphs>;

// A folder: its tab at the top left, its body below.
constexpr Pic folder() { return Pic().HLine(3, 8, 3).Frame(2, 4, 17, 15).HLine(9, 17, 5); }

// An upward arrow, its tip at (20, 3), its foot running left along row 14.
constexpr Pic kUpper = folder().VLine(20, 3, 14).Set(19, 4).Set(21, 4).Set(18, 5).Set(22, 5).HLine(12, 20, 14);
constexpr Pic kCreate = folder().HLine(7, 13, 10).VLine(10, 7, 13);
constexpr Pic kSearch = Pic().Glass(10, 8);
constexpr Pic kBrowse = folder().Set(7, 10).Set(10, 10).Set(13, 10);
// The glass stands 2 columns further left than in kSearch, which leaves room for the triangle
// pointing right.
constexpr Pic kSearchAgain = Pic().Glass(8, 8).VLine(19, 5, 11).Set(20, 6).Set(20, 10).Set(21, 7).Set(21, 9).Set(22, 8);

} // namespace storage_toolbar_art

namespace sta = storage_toolbar_art;

KitBitmap gbStorageUpperFolder = toolbar_art::Bitmap(sta::kUpper);
KitBitmap gbStorageCreateFolder = toolbar_art::Bitmap(sta::kCreate);
KitBitmap gbStorageSearch = toolbar_art::Bitmap(sta::kSearch);
KitBitmap gbStorageSearchAgain = toolbar_art::Bitmap(sta::kSearchAgain);
KitBitmap gbStorageBrowse = toolbar_art::Bitmap(sta::kBrowse);

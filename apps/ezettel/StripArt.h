// The pictures of strips' buttons (one-bit, 24 x 18): each application's
// picture, the one the worksheet's strip drop-down shows for it; the help
// mark and the mark of an unknown application; and the notes editor's
// toolbar.
#pragma once

#include "toolkit/kit/KitScreen.h"

namespace strip_art {

extern KitBitmap &gbb_0001Bitmap, &gbb_0002Bitmap, &gbb_0003Bitmap, &gbb_0005Bitmap, &gbb_0006Bitmap,
    &gbb_0007Bitmap, &gbb_0008Bitmap, &gbb_0009Bitmap, &gbb_0010Bitmap, &gbb_0012Bitmap, &gbb_0015Bitmap,
    &gbb_0017Bitmap, &gbb_0205Bitmap;
extern KitBitmap &gbSpreadSheetModBmpBitmap, &gbverifymBitmap, &gbProbabilityModBmpBitmap,
    &gbVFieldTypeSFieldBitmap, &gbFinanceMBitmap, &gbVFieldModBitmap, &gbpictureplot_launchBitmap;
extern KitBitmap gbHelpBmpBitmap, gbUnknownModBmpBitmap;
// The notes editor's toolbar: cut, copy, paste, variable manager and the
// font button's plain, bold and greyed states.
extern KitBitmap gbb_0042Bitmap, gbb_0043Bitmap, gbb_0044Bitmap, gbb_0019Bitmap;
extern KitBitmap gbBasicFontBitmap, gbBoldFontBitmap, gbBasicFontDisabledBitmap;

} // namespace strip_art

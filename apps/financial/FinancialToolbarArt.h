// The financial window's toolbar pictures: one-bit, 24 x 18, drawn in the
// colour of the button's state.
#pragma once

#include "toolkit/kit/KitScreen.h"

// Back and Forward, each in its usable and its disabled look (the
// disabled arrow is an outline).
extern KitBitmap gbFinanceBackArrowBitmap, gbFinanceBackArrowDisabledBitmap;
extern KitBitmap gbb_0048Bitmap, gbFinanceForwardArrowDisabledBitmap;
// Cut, Copy and Paste.
extern KitBitmap gbb_0042Bitmap, gbb_0043Bitmap, gbb_0044Bitmap;
// The drop-down's list editor and spreadsheet.
extern KitBitmap gbb_0010Bitmap, gbSpreadSheetModBmpBitmap;

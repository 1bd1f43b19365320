// The wizard's toolbar pictures (one-bit, 24 x 18): the graph of the
// result and the spreadsheet beside the wizard.
#pragma once

#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbb_0005Bitmap;
extern KitBitmap gbSWSpreadSheetBitmap;

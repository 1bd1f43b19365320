// The twelve toolbar pictures of the System application.
#pragma once

#include "core/KitBitmap.h"

extern KitBitmap gbb_0151Bitmap;  // reset
extern KitBitmap gbb_0152Bitmap;  // initialize
extern KitBitmap gbb_0153Bitmap;  // contrast
extern KitBitmap gbb_0154Bitmap;  // power
extern KitBitmap gbb_0155Bitmap;  // language
extern KitBitmap gbb_0156Bitmap;  // keyboard
extern KitBitmap gbb_0207Bitmap;  // shift-key assignment
extern KitBitmap gbb_0160Bitmap;  // memory management
extern KitBitmap gbb_0158Bitmap;  // end screen
extern KitBitmap gbb_0159Bitmap;  // touch panel
extern KitBitmap gbb_0208Bitmap;  // battery
extern KitBitmap gbb_0161Bitmap;  // version

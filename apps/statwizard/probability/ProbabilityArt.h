// The probability application's pictures (one-bit, 24 x 18): the input
// popup's die, two dice and container, and the toolbar's new history, add
// run and save.
#pragma once

#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbdie236Bitmap, gbdie2Bitmap, gbdiecontBitmap;
extern KitBitmap gbb_0035Bitmap, gbb_0036Bitmap, gbb_0037Bitmap;

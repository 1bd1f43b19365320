// The probability application's pictures (one-bit, 24 x 18): the input
// popup's die, two dice and container, and the toolbar's add run (new and
// save are the shared file pictures).
#pragma once

#include "apps/shared/FileToolbarArt.h"
#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbdie236Bitmap, gbdie2Bitmap, gbdiecontBitmap;
extern KitBitmap gbb_0036Bitmap;

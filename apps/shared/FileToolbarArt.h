// The toolbar pictures of a new and a saved history (one-bit, 24 x 18),
// shared by the applications that keep their rows in a main-memory record.
#pragma once

#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbb_0035Bitmap, gbb_0037Bitmap;

// The pictures of the system popups.
#pragma once

#include "core/KitBitmap.h"

extern KitBitmap gbwarningBitmap, gbinit2Bitmap;

// The indicator images of the status bar: battery, pause, program pause and
// shift symbols (16-bit, 0x0410 transparent) and the eight phases of the
// busy spinner (one bit per pixel, rows of 3 bytes).
#pragma once

#include "toolkit/kit/KitScreen.h"

extern const KitBitmap BattaryDataFull;
extern const KitBitmap BattaryBusyPause;
extern const KitBitmap BattaryCommandPause;
extern const KitBitmap BattaryShift;
extern const KitBitmap enzan_bitmap[8];

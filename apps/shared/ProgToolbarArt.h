// The program application's toolbar pictures: one-bit, 24 x 18, each the
// command's short name in small capitals, tinted by the toolbar button.
#pragma once

#include "core/KitBitmap.h"

extern KitBitmap gbProgEditor, gbProgNewFile, gbb_0162Bitmap, gbProgRun, gbProgTextOutput, gbProgMain,
    gbb_0011Bitmap, gbProgSave, gbProgCut, gbProgCopy, gbProgPaste, gbb_0202Bitmap, gbb_0203Bitmap;

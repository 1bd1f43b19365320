// The program application's toolbar pictures: one-bit, 24 x 18, each the
// command's short name in small capitals, tinted by the toolbar button.
#pragma once

#include "core/KitBitmap.h"

extern KitBitmap gbProgEditor, gbProgNewFile, gbProgOpenFile, gbProgRun, gbProgTextOutput, gbProgMain,
    gbProgClose, gbProgSave, gbProgCut, gbProgCopy, gbProgPaste, gbProgSearch, gbProgSearchNext;

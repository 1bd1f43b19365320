// This project's own soft-key artwork: the backgrounds of the four common
// key sizes (16-bit, transparent colour 0x0410) and the one-bit arrows of
// the entry lines' pan keys.
#pragma once

#include "toolkit/kit/KitScreen.h"

// Named by width x height.
extern KitBitmap gbSoftkeyBtn_50_34bk, gbSoftkeyBtn_42_34bk, gbSoftkeyBtn_29_34bk, gbSoftkeyBtn_30_30bk;
// 5 x 9, one bit a pixel.
extern KitBitmap gbScrollLArrowBitmap, gbScrollRArrowBitmap;
// One bit a pixel, drawn in the key's text colour: the keypad's edit keys
// (cut, copy, paste), the page keys of the character keyboards and the
// catalogue's letter-row arrows.
extern KitBitmap gbCutXBitmap, gbCopyArrowKeyPadBitmap, gbPasteArrowKeyPadBitmap;
extern KitBitmap gbDoubleUpBitmap, gbDoubleDownBitmap;
extern KitBitmap gbSmallLArrowBitmap, gbSmallRArrowBitmap;
// 3 x 5: the arrows of the narrow (4-pixel) pan keys of the older entry line.
extern KitBitmap gbTinyLArrowBitmap, gbTinyRArrowBitmap;

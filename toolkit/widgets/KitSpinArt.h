// This project's own artwork of the spin buttons: the arrows of the plain
// spin buttons and the faces of the tab scrollers' arrow buttons, whose
// one-bit arrows are the scroll bars' (KitScrollBar.h). 16-bit pictures
// leave 0x0410 undrawn.
#pragma once

#include "toolkit/kit/KitScreen.h"

// 11 x 6: the arrows of a vertical spin button.
extern KitBitmap gbUpArrowBitmap, gbDownArrowBitmap;
// 24 x 24: the arrows of a horizontal spin button (they set its button widths).
extern KitBitmap gbSpinArrowLeftBitmap, gbSpinArrowRightBitmap;
// 32 x 24: the face of an arrow button, normal and pressed.
extern KitBitmap gbSpinBk, gbSpinBk_select;

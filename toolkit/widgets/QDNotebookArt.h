// This project's own artwork of the product notebooks: the side tabs of
// the keypad's notebooks, open towards the page, and the product frame.
#pragma once

#include "toolkit/kit/KitScreen.h"

// 63 x 31: the left column's compact tabs; 63 x 36: its tabs in the rotated
// display and the right column's tabs. _select is the current tab's.
extern KitBitmap gbSoftkeyV6Tab, gbSoftkeyV6Tab_select;
extern KitBitmap gbSoftkeyV4Tab, gbSoftkeyV4Tab_select;
extern KitBitmap gbSoftkeyVR4Tab, gbSoftkeyVR4Tab_select;

// The product notebooks' frame: a 0x07FF outline filled with 0xF99B over
// the whole rectangle, in its own drawing bracket.
void QDDrawNotebookFrame(KitThing* notebook);

// This project's own artwork of the controls: the menus' arrow, close and
// slider-icon pictures, the status bar's size grip, and the faces and arrow
// of the toolbar's drop-down tool buttons and their palettes. 16-bit
// pictures leave 0x0410 undrawn; one-bit ones are drawn in their colour.
#pragma once

#include "toolkit/kit/KitScreen.h"

// One bit, 7 x 11: the arrow of an entry with a submenu.
extern KitBitmap gbdiamondBitmap;
// 24 x 24: the close button at the right end of a menu bar.
extern KitBitmap gbMenuCloseBitmap, gbMenuClosePushBitmap, gbMenuCloseDisBitmap;
// 18 x 18: the picture of an icon entry of a menu bar.
extern KitBitmap gbSliderIconMenuNormalBitmap;
// 13 x 13: the size grip at the right end of a status bar.
extern KitBitmap gbDragBitmap;
// One bit, 17 x 22: the arrow of a drop-down tool button.
extern KitBitmap gbBigDArrowBitmap;
// 39 x 36 and 24 x 36: the faces of a drop-down tool button's two parts.
extern KitBitmap gbRolloverButton, gbRolloverButton_select;
extern KitBitmap gbRolloverArrowButton, gbRolloverArrowButton_select;
// 41 x 36: the face of a palette cell.
extern KitBitmap gbDropDownButton, gbDropDownButton_select;

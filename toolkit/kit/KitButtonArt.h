// This project's own button artwork: 16-bit images with the transparent
// colour 0x0410 (radio buttons, check boxes, the close button and toolbar
// frames, the title-bar icons).
#pragma once

#include "toolkit/kit/KitScreen.h"

// 24 x 24.
extern KitBitmap gbRadioButtonOnBitmap, gbRadioButtonOffBitmap, gbRadioButtonOnDisBitmap,
    gbRadioButtonOffDisBitmap;
extern KitBitmap gbCheckBoxOnBitmap, gbCheckBoxOffBitmap, gbCheckBoxOnDisBitmap, gbCheckBoxOffDisBitmap;
extern KitBitmap gbSmallCloseButtonBitmap, gbSmallClosePushButtonBitmap;
// 41 x 36.
extern KitBitmap gbToolbarButton, gbToolbarButton_select;
// 17 x 17: the title bar's system-menu, maximise and minimise icons.
extern KitBitmap gbSysButtonBitmap, gbMaxButtonBitmap, gbMinButtonBitmap;

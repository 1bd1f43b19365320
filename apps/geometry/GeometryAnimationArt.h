// The pictures of the animation controls that replace the measurement box:
// the items of the animation menu button and the close button. One-bit,
// 24 x 18, drawn in the colour of the button's state.
#pragma once

#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbGeomAnimeAdd, gbGeomAnimeReplace, gbGeomAnimeTrace, gbGeomAnimeGo, gbGeomAnimeGoCycle,
    gbGeomAnimeGoToAndFro, gbGeomAnimeStop, gbGeomAnimeClose;

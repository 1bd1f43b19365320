// The application's own pictures: the toolbar buttons of its modules
// (one-bit, 24 x 18, drawn in the button state's colour) and the labels
// beside the points D and E on the graph (one-bit, 10 x 11).
#pragma once

#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbPinchInOutBitmap, gbMovePointEBitmap, gbFixPointEBitmap, gbActiveDBitmap, gbActiveEBitmap,
    gbTangentOnBitmap, gbTangentOffBitmap, gbDetermBitmap, gbRegLinearBitmap, gbRegQuadBitmap, gbRegCubicBitmap,
    gbRegSinusoidalBitmap, gbTableChangeBitmap;
extern KitBitmap gbLabelDBitmap, gbLabelEBitmap;

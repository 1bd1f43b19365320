// The graph window's toolbar pictures that the graph editor's toolbar
// does not share: one-bit, 24 x 18, drawn in the button state's colour.
#pragma once

#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbGraphWindowEditor, gbGraphWindowZoomBox, gbGraphWindowZoomFit, gbGraphWindowTrace,
    gbGraphWindowRoot, gbGraphWindowMax, gbGraphWindowMin, gbGraphWindowZoomIn, gbGraphWindowZoomOut;

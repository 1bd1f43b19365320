// Toolbar pictures of the 3D graph windows that the 2D graph windows do
// not share: one-bit, 24 x 18, drawn in the button state's colour.
#pragma once

#include "core/KitBitmap.h"

// Delete in the focused line, the Main application, and the axes/box style.
extern KitBitmap gbDDDDelete, gbDDDMain, gbDDDAxesStyle;

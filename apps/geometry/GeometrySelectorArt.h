// The pictures of the measurement box's selector items: one-bit, 24 x 18,
// drawn in the colour of the button's state.
#pragma once

#include "toolkit/kit/KitScreen.h"

// Angle, supplementary (obtuse) angle, area, circumference, a polygon's
// perimeter, congruence, coordinates, dilatation, direction, equation,
// incidence, length, name, radius, rotation, slope, tangency, the
// transformation action, the dialog or annotation editor, the slider window.
extern KitBitmap gbb_0107Bitmap, gbObtuseAngleBitmap, gbb_0109Bitmap, gbb_0178Bitmap, gbb_lengthBitmap;
extern KitBitmap gbb_0121Bitmap, gbb_0111Bitmap, gbb_0177Bitmap, gbb_0112Bitmap, gbb_0115Bitmap;
extern KitBitmap gbb_0181Bitmap, gbb_0123Bitmap, gbb_0045Bitmap, gbb_0130Bitmap, gbb_0134Bitmap;
extern KitBitmap gbb_0188Bitmap, gbb_0138Bitmap, gbb_0118Bitmap, gbb_0180Bitmap, gbgeometry2_sliderBitmap;

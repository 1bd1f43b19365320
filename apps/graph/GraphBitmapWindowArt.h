// The pictures of the graph's controller buttons: an arrow pointing the
// button's way, and the same arrow inverted while the button is pressed.
// Up and down are 23 x 18 pixels, left and right 18 x 23.
#pragma once

#include "core/KitBitmap.h"

// Up, down, left, right; each with its pressed form.
extern KitBitmap gbGraphArrow[4];
extern KitBitmap gbGraphArrowInv[4];

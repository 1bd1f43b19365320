// The toolbar pictures of the conics editor's own commands: Insert Conics
// Form (gbb_0200Bitmap, an ellipse beside an empty form) and Fit into
// Conics Form (gbb_0201Bitmap, an equation in x and y turned into an
// ellipse).
#pragma once

#include "core/KitBitmap.h"

extern KitBitmap gbb_0200Bitmap, gbb_0201Bitmap;

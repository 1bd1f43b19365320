// The list editor's own toolbar pictures: one-bit, 24 x 18, drawn in the
// button state's colour.
#pragma once

#include "toolkit/kit/KitScreen.h"

// Approx, the three cell widths (2, 3 and 4 columns), delete cell, delete
// column, insert cell, sort ascending and descending.
extern KitBitmap gbListApprox, gbListWidth2, gbListWidth3, gbListWidth4, gbListDelCell, gbListDelColumn,
    gbListInsCell, gbListSortA, gbListSortD;

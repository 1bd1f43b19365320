// The picture plot's toolbar pictures: one-bit, 24 x 18, drawn in the
// colour of the button's state over the shared toolbar face.
#pragma once

#include "toolkit/kit/KitScreen.h"

// The x-y graph over its picture; t-x and t-y, the sheet.
extern KitBitmap gbPicturePlotLaunch, gbPicturePlotTY, gbPicturePlotTX, gbPicturePlotSheet;

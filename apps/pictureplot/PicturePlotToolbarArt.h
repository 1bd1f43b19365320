// The picture-plot graph window's toolbar pictures: one-bit, 24 x 18,
// drawn in the colour of the button's state.
#pragma once

#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbPPSelect, gbPPTypePoint, gbPPSheet, gbPPAxes, gbPPToY, gbPPToX, gbPPBack, gbPPStop, gbPPNext,
    gbPPRegression;

// The toolbar pictures of the statistics graph window that the other graph
// windows do not share: one-bit, 24 x 18, drawn in the button state's
// colour.
#pragma once

#include "toolkit/kit/KitScreen.h"

// List editor, StatGraph settings, calculation window, the two states of
// Pan, and the automatic and menu view-window modes.
extern KitBitmap gbStatList, gbStatSetup, gbStatRun, gbStatPan, gbStatPan2, gbStatAutoWindow, gbStatMenuWindow;

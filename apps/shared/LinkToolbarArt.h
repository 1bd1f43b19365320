// The Communication screen's toolbar pictures: one-bit, 24 x 18, drawn in
// the colour of the button's state over the shared toolbar face.
#pragma once

#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbLinkTransmit, gbLinkReceive, gbLinkVariableManager;

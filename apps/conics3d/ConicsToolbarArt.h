// The toolbar pictures of the conics editor's own commands: Insert Conics
// Form (an ellipse beside an empty form) and Fit into Conics Form (an
// equation in x and y turned into an ellipse).
#pragma once

#include "core/KitBitmap.h"

extern KitBitmap gbConicsForm, gbConicsFit;

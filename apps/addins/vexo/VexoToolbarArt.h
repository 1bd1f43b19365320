// The tutor's toolbar pictures (one-bit, 29 x 24; the x-in-R one 31 x 24).
#pragma once

#include "core/KitBitmap.h"

extern KitBitmap gbVexoNewZone, gbVexoTop, gbVexoPrev, gbVexoAnd, gbVexoOr, gbVexoNoSolution, gbVexoXinR;

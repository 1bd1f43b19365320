// Names of the length units of measurements.
#pragma once

#include "core/QDString.h"

// 1 "mm", 2 "cm", 3 "m", 4 "km", 5 "in", 6 "ft", 7 "yd", 8 "mi", any other
// number empty; squared appends the superscript two.
QDString GetUnitMain(int unit, bool squared);

// Texts of the graph window's prompts and found-point labels.
#pragma once

#include "core/QDString.h"
#include "numbers/obcd.h"

// "(x,y)" with 6 significant digits each.
QDString MakeDispString(obcd* x, obcd* y);
// The index of the smallest value, the first on ties; 0 below two values.
int SearchMin(unsigned* values, int count);

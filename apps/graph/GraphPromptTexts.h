// Texts of the graph window's prompts and found-point labels.
#pragma once

#include "core/QDString.h"
#include "numbers/obcd.h"

// "(x,y)", each value fitted to 6 characters with its minus sign before
// them.
QDString MakeDispString(obcd* x, obcd* y);
// The index of the smallest value, the first on ties; 0 below two values.
int SearchMin(unsigned* values, int count);

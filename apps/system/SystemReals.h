// System reals: 12-byte obcd values kept as variables of the folder
// "system" under two-byte names (for example the stored angle mode).
#pragma once

#include "numbers/obcd.h"

// Copies the variable's 12 bytes into value; non-zero when it cannot be read
// (value then unchanged).
int ReadSystemRealData(const char* name, obcd* value);
// Overwrites the variable's 12 bytes; non-zero on failure.
int WriteSystemRealData(const char* name, const obcd* value);

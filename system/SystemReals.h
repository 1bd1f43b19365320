// System reals: 12-byte obcd values kept as variables of the folder
// "system" (view-window values, statistical results and other system
// variables, often under two-byte names). Results are main-memory error
// numbers (0 success).
#pragma once

#include "numbers/obcd.h"

// Copies the variable's 12 bytes into value; value is unchanged on failure.
int ReadSystemRealData(const char* name, obcd* value);
int WriteSystemRealData(const char* name, const obcd* value);
// Creates the variable (type 1, 12 bytes) with the value.
int CreateSystemReal(const char* name, const obcd* value);

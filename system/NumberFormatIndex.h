// Number formats chosen by one index, as the set-up lists offer them.
#pragma once

// Index 0 or less: format 3, digits 1; 1-2: Normal (0) with digits = index;
// 3-12: Fix (1) with 0-9 digits; 13 on: Sci (2) with index - 13 digits.
// Answers 1 for index 0 or less and from 23 on, else 0.
int NumberFormatFromIndex(int index, int* format, int* digits);
// The list index of a format: Normal 1 at 1 (2 for other digits), Fix at
// digits + 3, Sci at digits + 13; any other format 0.
int IndexFromNumberFormat(int format, int digits);

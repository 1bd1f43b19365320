// The median-median line y = a·x + b: the points sorted by x and split in
// three groups (equal x values kept in one group unless the frequencies
// are not whole numbers), the median x and y of each group, the slope
// through the outer summary points and the intercept averaging all three.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// The median-median record: eight values in this order.
enum CalMedMedField { MED_A, MED_B, MED_X1, MED_Y1, MED_X2, MED_Y2, MED_X3, MED_Y3, MED_FIELDS };

// x, y and frequency lists, the frequency flag (0: every point once) and
// the record. Answers an error number, 0 on success: 53 for fewer than 3
// points of nonzero frequency, a group left empty, or a result that is no
// number; 9 all frequencies 0 or lists of different lengths. The caller's
// lists are not changed.
uint16_t Cal_Med_Med(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag,
                     obcd* record);

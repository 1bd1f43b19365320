// The data of the iterative fits (sinusoidal, logistic) in ordinary memory:
// the x and y lists read once, checked as every regression checks its data
// lists, and sorted by x; with the rounded sums and the final class check
// that the fits share. Working copies in main memory would not fit beside
// two lists of 9,999 points, and the caller's lists are never changed.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

struct RegPoints {
    std::vector<obcd> x, y;
};

// The list check of x, then of y (65, 4, 16 or 8), then the counts: 9 for
// more than 9,999 points, 53 for fewer than `fewest`, 9 when y's length
// differs; every element read as a real number.
uint16_t RegReadPoints(const CalListRef* x, const CalListRef* y, uint32_t fewest, RegPoints* points);
// Ascending by x; points with equal x keep their order.
void RegSortByX(RegPoints* points);
// Σ v with rounded addition and one break test per element: 0, the break's
// 1, or the error number the sum carries.
uint16_t RegRoundedSum(const std::vector<obcd>& v, obcd* sum);
// The sums of the fits: a sum reporting 9 counts as 0.
uint16_t RegSumOrZero(const std::vector<obcd>& v, obcd* sum);
// Rounds record[from..to] in place and classifies each: the first failure
// is answered as 15 or 44 when so reported, else 53.
uint16_t RegClassify(obcd* record, int from, int to);

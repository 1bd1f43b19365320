// The modes of a data list: the most frequent values, in ascending order.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// With useFrequencies 0 every value counts once and f is not read. The
// modes replace the list modeList (built complete before the old one goes);
// count receives the number of modes and frequency their frequency.
// Answers the error number without writing the outputs: 1, 4, 8, 9, 16,
// 53 or 65.
uint16_t Cal_ModList(const CalListRef* x, const CalListRef* f, uint16_t useFrequencies, const CalListRef* modeList,
                     obcd* count, obcd* frequency);

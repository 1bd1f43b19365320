// The character tables of the alphabet keyboards.
#pragma once

#include "mathedit/keyboard/AbcKeyboards.h"

// The four row strings of each contents slot (0 normal, 1 shift, 2 caps
// lock, 3 caps lock and shift) of a keyboard type; null rows for a slot
// that the type leaves to case toggling.
struct AbcLetterLayout {
    const char* slots[4][4];
};
const AbcLetterLayout& AbcLetters(int softkeyType);

extern const AbcCharPage* const kAbcMathPages;   // 4 pages
extern const AbcCharPage* const kAbcAbrPages;    // 5 pages
extern const AbcCharPage* const kAbcSymbolPages; // 3 pages

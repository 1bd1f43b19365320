// The layout tables of the grid keyboards: what every key shows and sends,
// upright and sideways, with their Line forms (each template key typing its
// linear text instead).
#pragma once

#include "mathedit/keyboard/SoftkeyInfo.h"

enum class KeyTableKind { Math1, Math2, Math3, Trig, Advance, Number };

struct KeyTable {
    const SOFTKEY_INFO* keys;
    int count;
};

// Upright: 24 records of the math keyboards (4 + 4 x 5), 25 of Number.
// Sideways: 26 of the math keyboards (7, 8, 8, 3), 27 of Number (8, 8, 8, 3).
KeyTable UprightKeyTable(KeyTableKind kind, bool line);
KeyTable SidewaysKeyTable(KeyTableKind kind, bool line);

// The sideways Var keyboard: the letters a to z as text keys.
KeyTable SidewaysVarTable();
// The upright Var keyboard's bracket key.
extern const SOFTKEY_INFO kVarParenthesesKey;

// A value field of the numeric solver: a text field that knows its row
// (1-99 for the variables in list order, 3002 and 3003 for the bounds).
#pragma once

#include <string>

#include "toolkit/kit/KitString.h"

class NumSolveString : public KitString {
public:
    enum : unsigned short { FieldId = 3001, RowLower = 3002, RowUpper = 3003 };

    NumSolveString(const KitRect& rect, const char* text, unsigned short id, unsigned short style, short maxLength);
    NumSolveString(short x, short y, const char* text, unsigned short id, unsigned short style, short maxLength);
    NumSolveString(short x, short y, short width, const char* text, unsigned short id, unsigned short style,
                   short maxLength);

    unsigned short row = 0;
    // The text the window last put here for a real value: while the field
    // still shows it, the value is stored already. (Re-reading it could
    // fail: the default bounds lie beyond what an entry can evaluate.)
    std::string storedText;
    bool holdsStored = false;

    bool ShowsStoredValue() const;
    void ShowStoredValue(const char* text);
};

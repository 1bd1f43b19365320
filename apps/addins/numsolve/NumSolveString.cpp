/*
 * Fills a field with text that is already stored and later tells whether that text still stands
 * unedited, so a caller can avoid storing it again.
 */
#include "apps/addins/numsolve/NumSolveString.h"

NumSolveString::NumSolveString(const KitRect& rect, const char* text, unsigned short id, unsigned short style,
                               short maxLength)
    : KitString(rect, text, id, style, maxLength, 1) {}

NumSolveString::NumSolveString(short x, short y, const char* text, unsigned short id, unsigned short style,
                               short maxLength)
    : KitString(x, y, text, id, style, maxLength, 1) {}

NumSolveString::NumSolveString(short x, short y, short width, const char* text, unsigned short id,
                               unsigned short style, short maxLength)
    : KitString(x, y, width, text, id, style, maxLength, 1) {}

// The flag keeps an empty field that was never filled from matching the empty storedText.
bool NumSolveString::ShowsStoredValue() const { return holdsStored && storedText == (GetText() ? GetText() : ""); }

void NumSolveString::ShowStoredValue(const char* text) {
    DataSet(text ? text : "");
    // Read back from the field, so the later comparison uses what DataSet left there.
    storedText = GetText() ? GetText() : "";
    holdsStored = true;
}

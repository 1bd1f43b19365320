// The equation of the conics editor handed to the variable-slider window:
// kept in main memory under the two-byte name 0xE45C of "system", absent
// when the editor holds no equation.
#pragma once

#include "core/QDString.h"

class KitThing;

// Deletes the variable and, for a text with characters, writes it again
// (type 5, the text's bytes, its size the byte length plus 4 rounded down
// to a multiple of 4). 0 or the main-memory error.
int StoreConicSliderText(const QDString& text);
// The calculator text of the first math window below the window, empty
// when it has none.
QDString ConicEditorText(KitThing* editor);

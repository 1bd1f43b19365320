// The toolbar pictures of the sequence windows that the graph windows do
// not share: one-bit, 24 x 18, drawn in the colour of the button's state.
#pragma once

#include "toolkit/kit/KitScreen.h"

// Sequence plot, web graph, sequence editor, calculation window, variable
// n and delete.
extern KitBitmap gbSequencePlot, gbSequenceWeb, gbSequenceEditor, gbSequenceCalc, gbSequenceVarN, gbSequenceDelete;
// The table modes 0-4 (plain, difference, quotient, both, sum) and the
// recursion kinds a(n+1) from a(0) or a(1), a(n+2) from a(0) or a(1).
extern KitBitmap gbSequenceModes[5];
extern KitBitmap gbSequenceTypes[4];

// The toolbar pictures of the sequence windows that the graph windows do
// not share: one-bit, 24 x 18, drawn in the colour of the button's state.
#pragma once

#include "toolkit/kit/KitScreen.h"

// Sequence plot (gbb_0163Bitmap), web graph, sequence editor, calculation
// window (gbb_0014Bitmap), variable n (gbb_0077Bitmap) and delete
// (gbb_0040Bitmap).
extern KitBitmap gbb_0163Bitmap, gbWebDrawBitmap, gbSequenceEditor, gbb_0014Bitmap, gbb_0077Bitmap, gbb_0040Bitmap;
// The table modes 0-4 (plain, difference, quotient, both, sum) and the
// recursion kinds a(n+1) from a(0) or a(1), a(n+2) from a(0) or a(1).
extern KitBitmap gbSequenceModes[5];
extern KitBitmap gbSequenceTypes[4];

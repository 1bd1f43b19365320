// The worksheet's own toolbar pictures: one-bit, 24 x 18, tinted by the
// button. The other pictures of its toolbar are shared with Main and the
// spreadsheet.
#pragma once

#include "toolkit/kit/KitScreen.h"

// The text/math button: a calculation row, a text row.
extern KitBitmap gbEZetMathRow, gbEZetTextRow;
// Strips that Main's launcher does not offer.
extern KitBitmap gbEZetModStatGraph, gbEZetModNote, gbEZetModRunCas, gbEZetModVfield, gbEZetModPictPlot;

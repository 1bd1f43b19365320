// The graph editor's toolbar pictures: one-bit, 24 x 18, drawn in the
// colour of the button's state over the shared toolbar face.
#pragma once

#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbGraphDraw, gbGraphDynamic, gbGraphTable, gbGraphViewWindow, gbGraphTableRange,
    gbGraphSummaryTable;
// The 13 type pictures in the drop-down's order: y=, y>, x>, parametric,
// y<, x<, r=, y>=, x>=, x=, y<=, x<=, shade.
extern KitBitmap gbGraphTypes[13];

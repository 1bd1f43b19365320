// The pictures of the spreadsheet's toolbar (24 x 18, one bit): cell
// formats, the chart kinds, rows and columns, search and sort.
#pragma once

#include "toolkit/kit/KitScreen.h"

extern KitBitmap gbSheetDecimalOff, gbSheetDecimalOn, gbSheetBold, gbSheetBasic, gbSheetEvalOn, gbSheetEvalOff;
// Default, left, centre, right.
extern KitBitmap gbSheetJustify[4];
extern KitBitmap gbSheetCellViewer;
// In the drop-down's order: line, stacked line, 100% stacked line, column,
// stacked column, 100% stacked column, bar, stacked bar, 100% stacked bar,
// pie, scatter, histogram, box-whisker.
extern KitBitmap gbSheetCharts[13];
extern KitBitmap gbSheetDeleteRows, gbSheetDeleteColumns, gbSheetInsertRows, gbSheetInsertColumns;
extern KitBitmap gbSheetSearch, gbSheetSearchAgain, gbSheetSortUp, gbSheetSortDown;

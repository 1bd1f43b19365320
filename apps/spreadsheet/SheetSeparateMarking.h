// Separate markings: two whole columns (or two whole rows) pressed one
// after the other are kept as two ranges, which the chart and statistics
// commands join into one (CamouflageCellRange).
#pragma once

#include "apps/spreadsheet/QDCellRange.h"

// How a press relates to the selection before it.
enum : int { kMarkingJoin = 0, kMarkingReplace = 1, kMarkingSame = 2, kMarkingFresh = 3 };

// The eight corners of the current and the pressed range.
struct RANGE_DATA {
    int current[4];
    int pressed[4];
};

// Phase 0: the press relation (join, replace, same; fresh when previous's
// separate flag was set, which it clears). Phase 1: whether the release
// ends the marking as one block. Other phases 0.
int CheckSeparateMarking(QDCellRange* previous, QDCellRange* pressed, int phase);
int CheckSeparateMarkingLButtonDown(RANGE_DATA* data);
int CheckSeparateMarkingLButtonUp(RANGE_DATA* data);
// The words of a fresh marking made by a press: a column-letter press
// (count 1, kind 2), a row-number press (1, 1), a cell or the corner (0, 0).
void PressWords(const QDCellRange& pressed, int& count, int& kind);
// Two markings joined into one range from the first to the last; false
// when a row marking meets a column marking.
bool CamouflageCellRange(const QDCellRange* a, const QDCellRange* b, QDCellRange* out);

/*
 * Holds where a chart's data lie and tells how the separate marking relates to the series.
 * Construction normalizes the three ranges, both ways of copying share one routine, and the two
 * queries read nothing but dataRange and seriesInRows.
 */
#include "apps/charts/SpreadsheetGraphLocation.h"

#include "apps/spreadsheet/QDSpreadSheetDocument.h"

SpreadsheetGraphLocation::SpreadsheetGraphLocation(QDSpreadSheetDocument* doc, const QDCellRange& first,
                                                   const QDCellRange& second, const QDCellRange& data, short rows)
    : selection(doc, data), dataRange(data), firstBlock(first), secondBlock(second), seriesInRows(rows) {
    // A block marked up or to the left arrives with its corners swapped;
    // the series count from the top-left corner.
    for (QDCellRange* r : {&dataRange, &firstBlock, &secondBlock}) r->RelativeNormalizeNoHeaderExpand();
}

SpreadsheetGraphLocation::SpreadsheetGraphLocation(const SpreadsheetGraphLocation& other) { CopyContents(other); }

SpreadsheetGraphLocation& SpreadsheetGraphLocation::operator=(const SpreadsheetGraphLocation& other) {
    if (this != &other) CopyContents(other);
    return *this;
}

// The copy constructor and the assignment both end here, so a new field must be added by hand.
// colorLink is left out: a copy-constructed object has the default 0, an assigned one keeps its
// own.
void SpreadsheetGraphLocation::CopyContents(const SpreadsheetGraphLocation& other) {
    selection = other.selection;
    dataRange = other.dataRange;
    firstBlock = other.firstBlock;
    secondBlock = other.secondBlock;
    seriesInRows = other.seriesInRows;
    captionRow = other.captionRow;
    captionCol = other.captionCol;
    liveData = other.liveData;
}

// With separateCount 2, kind 2 and seriesInRows 0 give true here and false in Along; seriesInRows
// 1 swaps the two answers.
bool SpreadsheetGraphLocation::Across() const {
    return dataRange.separateCount >= kSeparateMax &&
           ((dataRange.separateKind == 2 && seriesInRows == 0) || (dataRange.separateKind == 1 && seriesInRows == 1));
}

bool SpreadsheetGraphLocation::Along() const {
    return dataRange.separateCount >= kSeparateMax &&
           ((dataRange.separateKind == 2 && seriesInRows == 1) || (dataRange.separateKind == 1 && seriesInRows == 0));
}

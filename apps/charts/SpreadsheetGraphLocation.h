// Where a chart's data lie in a sheet: the sheet and the range whose corner
// is the origin of every cell lookup, the range shown (with the separate
// marking it came from), the two marked blocks, the orientation of the
// series and the caption row and column.
#pragma once

#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/QDSpreadSheetSelection.h"

class CachedSpreadGraphData;
class QDReadFile;
class QDSpreadSheetDocument;
class QDWriteFile;

class SpreadsheetGraphLocation {
public:
    // The grid's largest number of separate markings.
    static constexpr int kSeparateMax = 2;

    SpreadsheetGraphLocation() = default;
    SpreadsheetGraphLocation(QDSpreadSheetDocument* doc, const QDCellRange& firstBlock,
                             const QDCellRange& secondBlock, const QDCellRange& dataRange, short seriesInRows);
    // Every field but the colour-link copy.
    SpreadsheetGraphLocation(const SpreadsheetGraphLocation& other);
    SpreadsheetGraphLocation& operator=(const SpreadsheetGraphLocation& other);
    void CopyContents(const SpreadsheetGraphLocation& other);

    // The marking lies across the series (only the first and last series
    // are data) or along them (only the first and last points are).
    bool Across() const;
    bool Along() const;

    QDSpreadSheetSelection selection;
    QDCellRange dataRange;
    QDCellRange firstBlock;
    QDCellRange secondBlock;
    short seriesInRows = 0;
    short captionRow = 0;
    short captionCol = 0;
    unsigned char colorLink = 0;
    // The cached series an open chart window shows; not owned.
    CachedSpreadGraphData* liveData = nullptr;
};

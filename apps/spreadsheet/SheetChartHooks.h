// The sheet's active chart. Its description belongs to the charts, which
// sit above the sheet: the document keeps it as a counted object and reaches
// it only through these hooks, which the charts fill when the program
// loads. Without them the sheet has no chart and skips a stored one.
#pragma once

#include "apps/spreadsheet/QDCellRange.h"

class QDMainFrame;
class QDModuleWindow;
class QDReadFile;
struct KitRect;
class QDSpreadSheetDocument;
class QDWriteFile;
class SpreadsheetGraphDescription;

struct SheetChartHooks {
    // A description read from the stream, its data range's marking given
    // (held once); null with the stream's error set for a bad record.
    SpreadsheetGraphDescription* (*read)(QDReadFile& file, int separateCount, int separateKind) = nullptr;
    void (*write)(QDWriteFile& file, SpreadsheetGraphDescription* chart) = nullptr;
    void (*hold)(SpreadsheetGraphDescription* chart) = nullptr;
    void (*release)(SpreadsheetGraphDescription* chart) = nullptr;
    int (*graphType)(SpreadsheetGraphDescription* chart) = nullptr;
    QDCellRange (*dataRange)(SpreadsheetGraphDescription* chart) = nullptr;
    // A new chart of kind type over range of doc (held once), with the
    // display flags of previous when there is one.
    SpreadsheetGraphDescription* (*create)(QDSpreadSheetDocument* doc, const QDCellRange& firstBlock,
                                           const QDCellRange& secondBlock, const QDCellRange& range, bool rows,
                                           int type, SpreadsheetGraphDescription* previous) = nullptr;
    // The chart window over r showing doc's active chart; newChart after
    // the user charted a selection, restoreColors when a stored chart is
    // shown again. Null when it cannot be built.
    QDModuleWindow* (*openWindow)(const KitRect& r, QDMainFrame* frame, QDSpreadSheetDocument* doc, bool newChart,
                                  bool restoreColors) = nullptr;
    // The colours the user gave points of the chart's shown series that
    // differ from their cells are remembered for the series built next.
    void (*keepUnmatchedColours)(SpreadsheetGraphDescription* chart) = nullptr;
    // The chart's series orientation (true: series run in rows).
    bool (*seriesInRows)(SpreadsheetGraphDescription* chart) = nullptr;
    // Write the orientation or colour link into doc's active chart; a
    // chart shared with an undo record is copied first, so the record
    // keeps the chart as it was.
    void (*setSeriesInRows)(QDSpreadSheetDocument* doc, bool rows) = nullptr;
    void (*setColorLink)(QDSpreadSheetDocument* doc, bool on) = nullptr;
    // The statistics of the last regression of doc's active chart worked
    // out afresh from the cells and stored as the system's results, as the
    // chart's own regression stores them: 0, or the error to show.
    int (*regressionStatistics)(QDSpreadSheetDocument* doc) = nullptr;
};

SheetChartHooks& sheetChartHooks();

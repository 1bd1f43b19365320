// The window around a sheet whose chart an undo step of the chart swaps
// (the spreadsheet's window, the picture plot's sheet): what the step asks
// of it.
#pragma once

class QDSpreadSheetDocument;
class SpreadsheetGraphDescription;

class SheetChartOwner {
public:
    virtual ~SheetChartOwner() = default;
    // The sheet shown now: a step outlives a sheet the window replaced.
    virtual QDSpreadSheetDocument* ChartSheet() const = 0;
    // The description (null for none) becomes the sheet's active one, and
    // the chart beside the sheet follows; count: the undo and redo steps
    // the record took before this one.
    virtual void OnGraphUndo(SpreadsheetGraphDescription* description, int count) = 0;
    virtual void UpdateMenu() = 0;
};

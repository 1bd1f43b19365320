// The spreadsheet's one-step undo records. A cell record keeps a whole copy
// of the sheet (sharing its cells until either side writes); undoing swaps
// that copy with the live sheet, so undoing again redoes. The chart record
// swaps the sheet's chart settings the same way.
#pragma once

#include "toolkit/widgets/QDUndo.h"

class CachedSpreadGraphData;
class CalcGraph;
class QDSpreadSheetDocument;
class SheetChartOwner;
class SpreadsheetGraphDescription;

class QDSpreadSheetUndoThing : public QDUndoThing {
public:
    // The snapshot is a copy of doc; when the copy fails it stays empty.
    explicit QDSpreadSheetUndoThing(QDSpreadSheetDocument* doc);
    ~QDSpreadSheetUndoThing() override;
    void Undo() override;
    bool HasOwner() override { return false; }
    void Release() override;
    bool HasSnapshot() const { return snapshot != nullptr; }
    // Whether there is room for a snapshot (the memory error shown when
    // not); replaceable, so that a change without an undo step can be run.
    using RoomFn = bool (*)();
    static RoomFn& Room();

    QDSpreadSheetDocument* document;
    QDSpreadSheetDocument* snapshot = nullptr;  // owned
    unsigned char regressionColor = 0;
    CachedSpreadGraphData* cachedData = nullptr;
    CalcGraph* chart = nullptr;
    unsigned short color = 0;
    int column = 0;
    int row = 0;
};

// Swaps the sheet's active chart, its orientation and colour link; the
// window hands the chart to the sheet it shows now and shows the chart.
class QDSpreadSheetGraphUndoThing : public QDUndoThing {
public:
    QDSpreadSheetGraphUndoThing(SheetChartOwner* window, QDSpreadSheetDocument* doc);
    ~QDSpreadSheetGraphUndoThing() override;
    void Undo() override;
    bool HasOwner() override { return false; }
    void Release() override {}

    // The sheet of the step: the window's sheet at the time, or document
    // without a window.
    QDSpreadSheetDocument* Sheet() const;

    SheetChartOwner* window;
    QDSpreadSheetDocument* document;
    unsigned char graphAsRows = 0;
    unsigned char colorLink = 0;
    int undoCount = 0;
    // The other chart (held), or null.
    SpreadsheetGraphDescription* chart = nullptr;
};

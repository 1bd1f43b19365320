// Walks over the cells of a sheet, one virtual operation per cell. The walk
// owns the rules every many-cell operation shares: column by column and
// row by row, missing cells made only when asked, the visited cell stored
// back, the break key and the memory check after each cell. A visitor
// lives on the stack for one operation.
#pragma once

#include "apps/spreadsheet/QDCellAdjustment.h"

class PSheetCell;
class SheetCell;
class QDSpreadSheetDocument;

class QDSpreadSheetVisitor {
public:
    explicit QDSpreadSheetVisitor(QDSpreadSheetDocument* doc) : document(doc) {}
    virtual ~QDSpreadSheetVisitor() = default;

    virtual void VisitRange(QDCellRange range) = 0;
    virtual void ApplyToCell(PSheetCell&) {}
    virtual void FormatCell(PSheetCell&) {}
    // The whole sheet: all rows and all columns.
    void VisitSheet() { VisitRange(QDCellRange(0, 0, 0, 0)); }
    // Whether the walk must stop after a cell: the break key (when polled),
    // a cell holding a break (it goes back to "to be evaluated" and the sheet
    // is marked for a full recalculation), or too little memory.
    bool CellBreakCheck(PSheetCell& cell, bool withCell);
    // Stops the walk after a break (marking the sheet for a full
    // recalculation when asked) or when memory runs short; true when it did.
    bool WalkStops(bool broken, bool markDirty);

    QDSpreadSheetDocument* document;
    short currentRow = 0;
    short currentCol = 0;
    unsigned char writeBack = 1;
    unsigned char create = 1;
    unsigned char clip = 1;
    unsigned char breakCheck = 0;
    unsigned char progress = 0;
    unsigned char stop = 0;
};

class QDSpreadSheetDataVisitor : public QDSpreadSheetVisitor {
public:
    using QDSpreadSheetVisitor::QDSpreadSheetVisitor;
    void VisitRange(QDCellRange range) override { ApplyToRange(range); }
    void ApplyToRange(QDCellRange range);
    void ApplyToColumns(int c0, int c1) { ApplyToRange(QDCellRange(1, c0, sheetgrid::kRows, c1)); }
    void ApplyToRows(int r0, int r1) { ApplyToRange(QDCellRange(r0, 1, r1, sheetgrid::kCols)); }
};

// Formats ranges: formats given to whole columns or rows live on the header
// entries, and where a formatted row crosses a formatted column the cell
// carries the union of both. The whole sheet formats the default cell.
class QDSpreadSheetFormatVisitor : public QDSpreadSheetVisitor {
public:
    using QDSpreadSheetVisitor::QDSpreadSheetVisitor;
    void VisitRange(QDCellRange range) override { FormatRange(range); }
    void ApplyToCell(PSheetCell& cell) override { FormatCell(cell); }
    void FormatRange(QDCellRange range);
    void FormatColumns(int c0, int c1) { FormatRange(QDCellRange(0, c0, sheetgrid::kRows, c1)); }
    void FormatRows(int r0, int r1) { FormatRange(QDCellRange(r0, 0, r1, sheetgrid::kCols)); }

    virtual void FormatReference(const QDCellReference& ref, bool create);
    virtual void FormatColumnHeader(int col, bool create);
    virtual void FormatRowHeader(int row, bool create);
    void FormatColumnHeaders(const QDCellRange& range, bool cross);
    void FormatRowHeaders(const QDCellRange& range, bool cross);
    void CopyFormattingToIntersectingRow(int col);
    void CopyFormattingToIntersectingCol(int row);
    // The existing header entries of the range's columns (rows) formatted.
    void ApplyToColumnHeaders(QDCellRange range);
    void ApplyToRowHeaders(QDCellRange range);
    void ApplyToColumnHeader(int col);
    void ApplyToRowHeader(int row);
    void ApplyFinish();

private:
    // The break key and the memory after a position; a break marks the
    // sheet for a full recalculation.
    bool PositionCheck();
};

// The union of two header formats on a cell (bold or either, the first
// justification that is set, decimal only when both are, the first's
// number display, eval mode when either has it); a new cell also takes the
// second header's colours. Nothing when either header is missing.
void FormatUnionFromHeaders(PSheetCell& cell, const SheetCell* first, const SheetCell* second, bool made);
// Same bold, eval mode, justification, decimal mode, colours (and width
// when asked); the number display is not compared.
bool CompareFormatting(const SheetCell* a, const SheetCell* b, bool withWidth);

// States 5 and 6 become 2, 2 stays, every other state 0.
class QDSheetResetStatusVisitor : public QDSpreadSheetDataVisitor {
public:
    explicit QDSheetResetStatusVisitor(QDSpreadSheetDocument* doc) : QDSpreadSheetDataVisitor(doc) { create = 0; }
    void ApplyToCell(PSheetCell& cell) override;
};

// Every cell to be evaluated (state 2).
class QDSheetSetDirtyStatusVisitor : public QDSpreadSheetDataVisitor {
public:
    explicit QDSheetSetDirtyStatusVisitor(QDSpreadSheetDocument* doc) : QDSpreadSheetDataVisitor(doc) { create = 0; }
    void ApplyToCell(PSheetCell& cell) override;
};

// Evaluates the cells of a range and folds their states; stops at the first
// circular or invalid one.
class QDSheetComputeStatusVisitor : public QDSpreadSheetDataVisitor {
public:
    explicit QDSheetComputeStatusVisitor(QDSpreadSheetDocument* doc) : QDSpreadSheetDataVisitor(doc) {
        create = 0;
        writeBack = 0;
    }
    void ApplyToCell(PSheetCell& cell) override;
    int status = 1;
};

class QDSheetEvaluateVisitor : public QDSpreadSheetDataVisitor {
public:
    explicit QDSheetEvaluateVisitor(QDSpreadSheetDocument* doc) : QDSpreadSheetDataVisitor(doc) { create = 0; }
    void ApplyToCell(PSheetCell& cell) override;
};

// Formulas follow inserted or deleted rows and columns.
class QDSheetAdjustRefVisitor : public QDSpreadSheetDataVisitor {
public:
    QDSheetAdjustRefVisitor(QDSpreadSheetDocument* doc, const QDCellAdjustment& adjustment)
        : QDSpreadSheetDataVisitor(doc), adjustment(adjustment) {
        create = 0;
    }
    void ApplyToCell(PSheetCell& cell) override;
    QDCellAdjustment adjustment;
};

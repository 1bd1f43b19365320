// The sheet: a sparse grid of at most 999 rows by 64 columns stored column
// by column, header arrays of format cells for the columns and the rows, a
// default cell giving every empty position its format, and the flags that
// drive saving, redrawing and recalculation. Rows and columns are 1-based
// here; column arrays are indexed by column - 1 and hold cells by row - 1.
#pragma once

#include <vector>

#include "apps/spreadsheet/QDCellArray.h"
#include "apps/spreadsheet/QDCellRange.h"
#include "core/streams/QDObjectFactory.h"
#include "core/streams/QDSizedDocument.h"

class CachedSpreadGraphData;
class CalcGraph;
class MathInputArray;
class QDExpression;
class QDSpreadSheetSelection;
class QDString;
class SheetDataCell;
class SpreadsheetGraphDescription;
struct StyleSetting;
struct alg_expr_node;

class QDSpreadSheetDocument : public QDSizedDocument {
public:
    static constexpr int kDocType = 0x80E4;
    static constexpr int kVersion = 11;
    static constexpr int kStoredType = kDocType & 0x7FFF;  // 228
    static constexpr int kMaxRows = 999;
    static constexpr int kMaxCols = 64;
    static constexpr short kColumnWidth = 40;
    static constexpr short kDefaultColumnWidth = 80;
    static constexpr short kRowHeight = 22;
    static constexpr int kNoChart = 5;

    // Rows and cols below 1 count as 1.
    QDSpreadSheetDocument(short rows = 1, short cols = 1);
    ~QDSpreadSheetDocument() override;

    // A new default cell, no cells, the modified flags set.
    void Destroy();
    // Every column and header entry released; rows and columns 0.
    void DestroyCells();
    // At least one row and one column.
    void Validate();
    // Rows and columns raised to what the headers describe.
    void UpdateDimFromHeaders();

    // Cell access, 1-based; null or the default format where there is none.
    SheetCell* GetAtCell(int row, int col) const;
    SheetCell* GetCell(const QDCellReference& ref) const { return GetAtCell(ref.row, ref.col); }
    SheetDataCell* GetDataCell(int row, int col) const;
    SheetDataCell* SafeGetDataCell(int row, int col) const;
    // The cell, else column-header entry col, else row-header entry row,
    // else the default cell.
    SheetCell* SafeGetCell(int row, int col) const;
    QDSpreadCellArray* GetColumn(int i) const;
    // Takes ownership of array at 0-based index i (the previous one is
    // deleted); raises the column count to at least i.
    void SetColumn(int i, QDSpreadCellArray* array);
    // Stores a cell (null removes it) within the grid, raising the extent;
    // outside it the cell is released and warning 1504 is pending.
    void SetAtCell(int row, int col, SheetCell* cell);
    void SetCell(const QDCellReference& ref, SheetDataCell* cell);
    SheetCell* CloneDefaultCell() const;
    SheetDataCell* CloneDefaultDataCell(const QDCellReference& ref) const;
    // The format into cell from row-header entry row, else column-header
    // entry col, else the default cell.
    void AttributeHeaderCopy(SheetCell* cell, int row, int col) const;

    QDCellRange SheetRange() const;
    // rows - row + 1 (high word) and columns - col + 1 (low word), each at
    // least 0.
    unsigned DeltaRemainingSize(const QDCellReference& ref) const;
    // Absolute, with its last row and column cut to the used extent.
    void Clip(QDCellRange& range) const;

    // Arrays only; n entries at a 1-based position.
    void InsertRows(int row, int n);
    void InsertColumns(int col, int n);
    void DeleteRows(int row, int n);
    void DeleteColumns(int col, int n);
    // The user's operations: references follow first, then the arrays move
    // (within the grid, with "Cannot add row or column" past it), then the
    // changed-data step.
    void InsertRows(const QDCellRange& range);
    void InsertColumns(const QDCellRange& range);
    void DeleteRows(const QDCellRange& range);
    void DeleteColumns(const QDCellRange& range);
    // Every formula's references adjusted for rows and cols inserted (or,
    // negative, deleted) at range.
    void AdjustReferences(const QDCellRange& range, int rows, int cols);

    // Shares other's cells, default cell and headers; not its chart or
    // flags. False when memory ran out (what was copied stays).
    bool Copy(const QDSpreadSheetDocument* other);
    QDSpreadSheetDocument& operator=(const QDSpreadSheetDocument& other);
    // The part of range inside src's extent, shared, moved to (1, 1).
    bool Copy(const QDSpreadSheetDocument* src, const QDCellRange& range);

    // The user's range operations (QDSheetTraverseVisitor.cpp,
    // QDSheetFillVisitor.cpp, QDSheetFormatVisitors.cpp).
    // Whole rows or columns (or the whole sheet) trimmed to the block
    // holding their content; true when they hold nothing (range becomes
    // its first cell). Other ranges are left alone (false).
    bool TrimRange(QDCellRange& range);
    // The smallest block holding the content of any range; answers as
    // TrimRange.
    bool CompactRange(QDCellRange& range);
    // Empty columns without a format removed from the right.
    void CompactDocument();
    // Each cell of range takes templateCell, its references moved by its
    // distance from range's first cell plus offset.
    void Fill(QDCellReference offset, const QDCellRange& range, SheetDataCell* templateCell, bool clone);
    // A typed entry into every cell of range; false when it is refused.
    bool Fill(const QDCellRange& range, const QDString& entry);
    // One copied cell into every cell of target.
    void PasteFill(const QDSpreadSheetSelection* source, QDCellRange& target);
    // The elements of a list down from start; what passes row 999 is
    // dropped with "Data outside range".
    void Sequence(QDCellReference start, const QDExpression& elements);
    // The style dialog's colour items from a range (state 3: mixed).
    void SetPreSettingDialog(StyleSetting& setting, QDCellRange range);
    // Bit 0 of which: the character colour, bit 1 the area colour.
    void SetCellColor(StyleSetting& setting, QDCellRange range, unsigned char which);

    // Pasting (QDSpreadSheetPaste.cpp). A copied block at target, its
    // formulas moved by the distance it travels; an empty copied position
    // empties its target.
    void Paste(const QDSpreadSheetSelection* source, QDCellReference target);
    void Paste(MathInputArray* array, QDCellReference target);
    // A CAS value: a list down the column (an inner list across its row),
    // a matrix as a block, anything else into one cell. False for no value
    // or an error.
    bool Paste(const alg_expr_node* value, QDCellReference target);
    void PasteNestableExpression(const alg_expr_node* node, int row, int col, bool nest);
    void PasteList(const alg_expr_node* node, int row, int col, bool down, bool nest);
    void PasteExpression(const alg_expr_node* node, int row, int col);
    void PasteFormula(const alg_expr_node* node, int row, int col);
    // A text in double quotes is a text cell (quotes removed, evaluation
    // off); mode 0 sets evaluation on, 1 off, 2 keeps the cell's.
    void PasteCell(const char* text, int row, int col, int mode);
    static bool isQuoted(const char* text);
    // Tab-separated text from target; past column 64 is dropped silently.
    void PasteCSV(const QDString& text, QDCellReference target);

    // One-step undo (QDSpreadSheetUndoThing.cpp): a snapshot of the sheet
    // becomes the main frame's undo object; false when none could be made
    // (no memory, or no frame to keep it).
    bool SetUndo();
    bool SetUndoColor(unsigned short colour, bool regression, int row, int col, CalcGraph* chart,
                      CachedSpreadGraphData* data);
    // The colour to keep for the next swap.
    unsigned short SetUndoCachedColor(unsigned short colour, int row, int col, CalcGraph* chart,
                                      CachedSpreadGraphData* data);
    unsigned short SetUndoRegressionColor(unsigned short colour, CalcGraph* chart);

    // Recalculates the whole sheet in one pass (cells that name others
    // evaluate those first); ReEvaluate marks every cell to be evaluated at
    // the next pass.
    void Evaluate();
    void ReEvaluate();

    // Message 3887 (folded) to the main frame with this document, then the
    // pending warning.
    void SendChangedData();
    void SetAllModified(bool on) { modified = allModified = on; }
    bool IsModified();

    // The active chart's kind; kNoChart without one.
    int GraphType() const;
    bool HasActiveGraph() const { return activeGraph != nullptr; }
    SpreadsheetGraphDescription* GetActiveGraph() const { return activeGraph; }
    // Holds chart (counted) as the active one; null drops it.
    void SetActiveGraph(SpreadsheetGraphDescription* chart);
    // The active chart's orientation; the document's flag without a chart.
    bool GraphAsRows() const;
    // Set the document's flag and the active chart's field.
    void SetGraphAsRows(bool on);
    bool GetColorLink() const { return colorLink; }
    void SetColorLink(bool on);

    int DocType() override { return kDocType; }
    int Version() override { return kVersion; }
    void WriteRawData(QDWriteFile& file) override;
    // From the version word of the document header on.
    void Read(QDReadFile& file) override;

    int ColumnArrayCount() const { return static_cast<int>(columnArrays.size()); }

    int warning = 0;
    bool modified = false;
    bool allModified = true;
    bool needsEvaluation = true;
    bool markAllDirty = false;
    bool graphAsRows = false;
    bool colorLink = false;
    int rows = 0;
    int columns = 0;
    QDSpreadSheetHeader columnHeader{kDefaultColumnWidth, kMaxCols + 1};
    QDSpreadSheetHeader rowHeader{kRowHeight, kMaxRows + 1};
    PSheetCell defaultCell;

private:
    void ReadRawData(QDReadFile& file, int version);
    void DeleteColumnArrays();
    // The chart's data-range words as read (no chart is kept yet).
    SpreadsheetGraphDescription* activeGraph = nullptr;
    unsigned short chartSeparateCount = 0;
    unsigned short chartSeparateKind = 0;
    std::vector<QDSpreadCellArray*> columnArrays;  // owned; entries may be null
};

// Makes sheets met in streams (embedded sheets, type 228).
class SpreadSheetFactory : public QDObjectFactory {
public:
    static constexpr int kType = 6;
    int Type() override { return kType; }
    QDSequenceableObject* CreateObjectOfType(int type) override;
};

// One 0-based row across the columns.
class QDSpreadSheetRowIterator {
public:
    QDSpreadSheetRowIterator(const QDSpreadSheetDocument* doc, int row) : doc(doc), row(row) {}
    void SetColumn(int i) { column = i; }
    QDSpreadSheetRowIterator& operator++() {
        ++column;
        return *this;
    }
    SheetCell* Object() const { return (*this)[column]; }
    SheetCell* operator[](int i) const;
    int Column() const { return column; }

private:
    const QDSpreadSheetDocument* doc;
    int row;
    int column = 0;
};

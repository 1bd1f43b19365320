// Grids of math objects in rows and columns: the content of matrices and
// vectors, of equation systems and of piecewise objects. The array's own
// cursor positions are the column boundaries of row m_cursorRow; inside,
// the cursor lives in the cells, jumping from the edge of one cell to the
// nearest place of its neighbour and leaving the grid only from its outer
// cells. Cells are addressed (row, column) from (0, 0).
//
// An array always has at least one row and one column and at most
// kMaxCells cells; every layout and cursor table is read within its size.
#pragma once

#include <memory>
#include <vector>

#include "mathedit/LMOFunctional.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/windows/RectArray.h"

// The scratch record of one layout pass, sized for the array.
struct ArrayLayout {
    ArrayLayout(int rows, int columns);
    QDRectWithBaseline& Cell(int row, int column) { return m_cells[row * m_columns + column]; }

    std::vector<QDRectWithBaseline> m_cells;
    std::vector<short> m_rowBottom;
    std::vector<short> m_columnRight;
    short m_columns;
    // The pass's result: the array's box and baseline.
    QDRect m_rect;
    short m_baseline = 0;
};

class MathInputArray : public LinearMathObject {
public:
    // The most cells a grid holds: every cell index and column boundary
    // stays a 16-bit cursor index.
    static constexpr int kMaxCells = 0x7FFF;

    MathInputArray(short rows, short columns);

    using LinearMathObject::ConvertToText;
    using LinearMathObject::Delete;
    using LinearMathObject::Insert;
    using LinearMathObject::InsertText;

    // ---- virtual operations ----------------------------------------------
    int Type() const override { return KindArray; }
    void SetOrigin(const QDPoint& point) override;
    short Baseline() override { return m_baseline; }
    void ComputeBoundingBox(SCWindow* window) override;
    void ComputeBoundingBox2(SCWindow* window) override;
    void Draw(SCWindow* window, short from) override;
    void SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) override;
    // Rows in brackets: [1,2],[3,4].
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    void ConvertToText(MathTextStream& stream, int from, int to) override;
    QDPoint GetCursorLocation(short index) override;
    QDLine CursorLine(short index) override;
    QDRect SelectionBox(short from, short to) override;
    short ClosestCursorIndex(const QDPoint& point) override;
    short LeftCursorIndex(const QDPoint& point) override;
    short RightCursorIndex(const QDPoint& point) override;
    CursorLocation ClosestCursorLocation(const QDPoint& point) override;
    int MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) override;
    int GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) override;
    CLinearMathObject GetSubObject(SCInterval interval) override;
    // Removes the columns of the stretch.
    CLinearMathObject Delete(SCInterval interval) override;
    CLinearMathObject Delete(const CursorSelection& selection, CursorLocation& cursor) override;
    CLinearMathObject Delete(const CLinearMathObject& target, CursorDirection direction, CursorLocation& cursor,
                             DeleteResult& result) override;
    // Nothing goes beside cells at the array's own level.
    CLinearMathObject Insert(CLinearMathObject& object, short index, CursorLocation& cursor) override;
    CLinearMathObject InsertText(const char* text, short index, CursorLocation& cursor) override;
    CLinearMathObject Insert(CursorLocation& cursor, CLinearMathObject& object) override;
    CLinearMathObject InsertText(CursorLocation& cursor, const char* text) override;
    MathInputArray* GetArray() override { return this; }
    void ApplyFunctional(LMOFunctional* functional) override;
    void GatherStatistics(MathObjectStatistics& statistics) override;

    // ---- appended virtual operations -------------------------------------
    virtual AlignmentStyle RowAlignment() { return AlignCentre; }
    virtual AlignmentStyle ColumnAlignment() { return AlignLeft; }
    // Every place answers a cell: one outside the grid an empty one.
    virtual CLinearMathObject GetElement(short row, short column) = 0;
    virtual void SetElement(short row, short column, const CLinearMathObject& element);
    virtual void DrawSymbol(SCWindow*) {}
    virtual QDString SymbolName() { return QDString("sum"); }

    // ---- own operations ----------------------------------------------------
    short Rows() const { return m_rows; }
    short Columns() const { return m_columns; }
    void ConvertToTextNoBrackets(MathTextStream& stream, CursorSelection* selection);
    void ConvertToText(MathTextStream& stream, CursorSelection* selection, bool brackets);
    QDRect SubmatrixBox(short firstRow, short firstColumn, short lastRow, short lastColumn);
    // Enters a cell of the cursor row from the array's own index.
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction);
    // The place that stands for the array's own index i, where input can
    // go: the start of cell i of the cursor row, or the end of its last cell
    // for the index past it (nested grids entered the same way).
    CursorLocation CellLocation(short index);
    // The start (or the end) of a slot; a grid is entered through its cells.
    static CursorLocation SlotEdge(const CLinearMathObject& slot, bool end);
    int MoveCursorLocationOwnCursor(CursorLocation& location, CursorDirection direction, bool deep);
    // Row, column and block deletions answer a new array; the block's
    // cells become empty when it spans neither every row nor every column.
    CLinearMathObject DeleteSubmatrix(const CursorSelection& selection, CursorLocation& cursor);
    CLinearMathObject DeleteRows(short first, short count);
    CLinearMathObject DeleteColumns(short first, short count);
    // One layout pass from the box's current top-left corner.
    void DoLayout(ArrayLayout& layout);

    // The grid size an array of at least one cell can take: rows and
    // columns of at least 1, at most kMaxCells cells.
    static void ClampSize(int& rows, int& columns);

protected:
    CLinearMathObject Self() { return CLinearMathObject(this); }
    // The column boundary x of index i (the left edge for i < 1).
    short BoundaryX(const ArrayLayout& layout, int index) const;
    // The array without the columns first..first + count - 1, its cells
    // cloned or shared.
    CLinearMathObject WithoutColumns(short first, short count, bool clone);

    short m_rows;
    short m_columns;
    short m_baseline = 0;
    short m_cursorRow = 0;
};

// The array that stores its cells.
class SMathInputArray : public MathInputArray {
public:
    // Every cell a new empty text leaf.
    SMathInputArray(short rows, short columns);
    // Source cells cloned where they exist, new empty cells elsewhere (to
    // grow or shrink an array).
    SMathInputArray(MathInputArray* source, short rows, short columns);
    SMathInputArray(MathInputArray* source, short firstRow, short firstColumn, short rows, short columns);
    // Takes a block of rows x columns handles allocated with new[].
    SMathInputArray(CLinearMathObject* cells, short rows, short columns);
    ~SMathInputArray() override;

    LinearMathObject* Clone() override;
    void WriteData(QDWriteFile& file) override;
    CLinearMathObject GetElement(short row, short column) override;
    void SetElement(short row, short column, const CLinearMathObject& element) override;

private:
    void Allocate();

    std::unique_ptr<CLinearMathObject[]> m_cells;
};

// A rectangular block of another array's cells: a selected block and its
// copy as a sub-object. It stores no cells of its own.
class MathInputSubarray : public MathInputArray {
public:
    MathInputSubarray(CLinearMathObject base, short firstRow, short firstColumn, short lastRow, short lastColumn);
    ~MathInputSubarray() override;

    int Type() const override { return KindSubarray; }
    void SetOrigin(const QDPoint& point) override;
    QDRect SelectionBox(short from, short to) override;
    LinearMathObject* Clone() override;
    MathInputArray* GetBaseArray() override;
    bool IsSubmatrix(LinearMathObject* object) override;
    // Stored as the array of its cells, so a reader sees an array body.
    void WriteData(QDWriteFile& file) override;
    CLinearMathObject GetElement(short row, short column) override;
    void SetElement(short row, short column, const CLinearMathObject& element) override;

    // The box: the union of its cells' boxes, moved to cell (0, 0)'s
    // top-left corner.
    void ComputeLocation();
    short FirstRow() const { return m_firstRow; }
    short FirstColumn() const { return m_firstColumn; }
    const CLinearMathObject& Base() const { return m_base; }

private:
    MathInputArray* BaseArray() const;

    CLinearMathObject m_base;
    short m_firstRow;
    short m_firstColumn;
};

// Finds the array cell whose subtree holds an object, and the object that
// is or frames that array.
class InArrayElementFunctional : public LMOFunctional {
public:
    explicit InArrayElementFunctional(LinearMathObject* target) : m_target(target) {}
    void ApplyRecursive(LinearMathObject* object) override;
    void Apply(LinearMathObject* object) override;

    LinearMathObject* m_target;
    CLinearMathObject m_element;
    short m_row = -1;
    short m_column = -1;
};

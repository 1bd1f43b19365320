/*
 * Lays out, edits and writes a grid of math objects. The common base reaches its cells through
 * GetElement and SetElement; the stored array keeps them itself, while a block passes both calls
 * on to a range of its base array. Cell boxes have to be computed first, because DoLayout arranges
 * copies of them in a temporary layout from which size, origins, cursor places and selection boxes
 * are read, and which is built anew for each question. Cursor moves and edits are offered to the
 * cells, and the grid steps in when a cell reports its edge or when whole rows, columns or blocks
 * are meant. Edits inside cells return the same grid, whereas taking out rows, columns or a block
 * returns a new one.
 */
#include "mathedit/MathInputArray.h"

#include "core/streams/QDWriteFile.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/StringMathObject.h"

namespace {

// Makes a new leaf on each call, so two empty cells do not share one object. Empty cells are
// leaves with no text rather than null, which lets the loops below call methods on a cell without
// testing it.
CLinearMathObject arrayEmptyCell() { return CLinearMathObject(new StringMathObject("")); }

int arrayClamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

int cellWidth(const QDRect& r) { return r.right - r.left; }

} // namespace

// Working storage for one DoLayout run: a box for each cell, a bottom edge for each row and a
// right edge for each column.
ArrayLayout::ArrayLayout(int rows, int columns)
    : m_cells(static_cast<size_t>(rows) * columns), m_rowBottom(rows), m_columnRight(columns),
      m_columns(static_cast<short>(columns)) {}

// ------------------------------------------------------------ construction

void MathInputArray::ClampSize(int& rows, int& columns) {
    // Columns are settled first and rows get what is left, so that rows times columns stays within
    // kMaxCells. With a limit of 100, say, 30 columns would allow 100 / 30 = 3 rows. Zero and
    // negative sizes become 1.
    columns = arrayClamp(columns, 1, kMaxCells);
    rows = arrayClamp(rows, 1, kMaxCells / columns);
}

MathInputArray::MathInputArray(short rows, short columns) {
    int r = rows;
    int c = columns;
    ClampSize(r, c);
    m_rows = static_cast<short>(r);
    m_columns = static_cast<short>(c);
    // The grid's own cursor places lie between columns and run from 0 to m_columns, so the length
    // does not depend on the number of rows.
    m_length = m_columns;
}

// The base has no storage, so the element is dropped here; both derived arrays override this.
void MathInputArray::SetElement(short, short, const CLinearMathObject&) {}

// ------------------------------------------------------------------ layout

void MathInputArray::DoLayout(ArrayLayout& layout) {
    // Works from the grid's present corner on copies of the cell boxes and leaves the cells where
    // they are; SetOrigin is what carries the result over to them.
    const short x0 = m_boundingBox.left;
    const short y0 = m_boundingBox.top;
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c) {
            const CLinearMathObject cell = GetElement(r, c);
            layout.Cell(r, c) = QDRectWithBaseline(cell->m_boundingBox, cell->Baseline());
        }
    // Rows: left to right on one baseline, each overlapping the one above
    // by a pixel.
    QDPoint point(x0, y0);
    int rowsBottom = y0;
    for (short r = 0; r < m_rows; ++r) {
        RectArray row;
        for (short c = 0; c < m_columns; ++c)
            row.Add(&layout.Cell(r, c));
        const QDRectWithBaseline box = row.AlignHorizontalBaseline(point);
        layout.m_rowBottom[r] = box.bottom;
        rowsBottom = box.bottom;
        point.SetY(box.bottom - 1);
    }
    // Half the total height less 8: rows running from y 100 to 139 give 40 / 2 - 8 = 12.
    layout.m_baseline = QDSaturate16((rowsBottom - y0 + 1) / 2 - 8);
    // Columns: moved sideways only, 10 pixels apart.
    point = QDPoint(x0, y0);
    for (short c = 0; c < m_columns; ++c) {
        RectArray column;
        int widest = 0;
        for (short r = 0; r < m_rows; ++r) {
            column.Add(&layout.Cell(r, c));
            if (cellWidth(layout.Cell(r, c)) > widest)
                widest = cellWidth(layout.Cell(r, c));
        }
        column.AlignVertical(point, ColumnAlignment(), false);
        // The widest cell sets the right edge, however the narrower ones are aligned. From x 0,
        // columns 20 and 30 wide end at 20 and 60, since the second one starts at 20 + 10 = 30.
        layout.m_columnRight[c] = QDSaturate16(point.x + widest);
        point.SetX(layout.m_columnRight[c] + 10);
    }
    layout.m_rect.left = x0;
    layout.m_rect.top = y0;
    // There is at least one column, because ClampSize and clampBlock both keep the count at 1 or
    // more.
    layout.m_rect.right = layout.m_columnRight[m_columns - 1];
    layout.m_rect.SetBottom(rowsBottom);
}

void MathInputArray::ComputeBoundingBox(SCWindow* window) {
    // The cells must be measured before DoLayout, which reads their boxes and baselines. The
    // layout starts at the grid's old corner, so this changes its size and not its place.
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c)
            GetElement(r, c)->ComputeBoundingBox(window);
    ArrayLayout layout(m_rows, m_columns);
    DoLayout(layout);
    m_boundingBox = layout.m_rect;
    m_baseline = layout.m_baseline;
}

void MathInputArray::ComputeBoundingBox2(SCWindow* window) {
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c)
            GetElement(r, c)->ComputeBoundingBox2(window);
    ArrayLayout layout(m_rows, m_columns);
    DoLayout(layout);
    m_boundingBox = layout.m_rect;
    m_baseline = layout.m_baseline;
}

void MathInputArray::SetOrigin(const QDPoint& point) {
    // The base call comes first because DoLayout starts from the corner of m_boundingBox; run
    // earlier, it would place the cells around the old corner.
    LinearMathObject::SetOrigin(point);
    ArrayLayout layout(m_rows, m_columns);
    DoLayout(layout);
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c) {
            const QDRectWithBaseline& cell = layout.Cell(r, c);
            // Goes through the cell's own SetOrigin so that a nested grid moves its cells along
            // with it.
            GetElement(r, c)->SetOrigin(QDPoint(cell.left, cell.top));
        }
}

void MathInputArray::Draw(SCWindow* window, short from) {
    // The start is a column and applies to each row alike; a negative one counts as 0. The cells
    // that are drawn are drawn whole.
    for (short r = 0; r < m_rows; ++r)
        for (short c = from < 0 ? 0 : from; c < m_columns; ++c)
            GetElement(r, c)->Draw(window, 0);
}

void MathInputArray::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c)
            GetElement(r, c)->SetColorAndTitle(color, title, unitWidth);
}

// --------------------------------------------------------- cursor geometry

short MathInputArray::BoundaryX(const ArrayLayout& layout, int index) const {
    // Index 0 is the left edge of the grid, and index k the right edge of column k - 1. With
    // columns ending at 20 and 60, index 1 gives 20, and 2 or more gives 60.
    if (index < 1)
        return m_boundingBox.left;
    return layout.m_columnRight[arrayClamp(index, 1, m_columns) - 1];
}

QDPoint MathInputArray::GetCursorLocation(short index) {
    ArrayLayout layout(m_rows, m_columns);
    DoLayout(layout);
    return QDPoint(BoundaryX(layout, index), static_cast<short>((m_boundingBox.top + m_boundingBox.bottom) / 2));
}

// Columns ending at 20 and 60 put the bar for index 1 at 25, halfway to the next column at 30. The
// last index gets the same 5 pixels, so its bar stands at 65, outside the grid's box.
QDLine MathInputArray::CursorLine(short index) {
    ArrayLayout layout(m_rows, m_columns);
    DoLayout(layout);
    // Between two columns the bar stands in the middle of the gap.
    const short x = index < 1 ? m_boundingBox.left : QDSaturate16(BoundaryX(layout, index) + 5);
    return QDLine(QDPoint(x, m_boundingBox.top), QDPoint(x, m_boundingBox.bottom));
}

QDRect MathInputArray::SelectionBox(short from, short to) {
    ArrayLayout layout(m_rows, m_columns);
    DoLayout(layout);
    QDRect box;
    // The box begins where the column before ends and so takes in the gap: with right edges 20 and
    // 60, places 1 to 2 cover x 20 to 60, although column 1 starts at 30.
    box.left = BoundaryX(layout, from);
    box.top = m_boundingBox.top;
    box.right = BoundaryX(layout, to);
    box.bottom = m_boundingBox.bottom;
    return box;
}

// Last row and last column are inclusive, unlike the end of SelectionBox, which is a cursor place.
// The block is bounded above by the bottom of the row before it, and by the top of the grid for
// row 0.
QDRect MathInputArray::SubmatrixBox(short firstRow, short firstColumn, short lastRow, short lastColumn) {
    ArrayLayout layout(m_rows, m_columns);
    DoLayout(layout);
    const int lastR = arrayClamp(lastRow, 0, m_rows - 1);
    const int lastC = arrayClamp(lastColumn, 0, m_columns - 1);
    QDRect box;
    box.left = BoundaryX(layout, firstColumn);
    box.top = firstRow < 1 ? m_boundingBox.top : layout.m_rowBottom[arrayClamp(firstRow, 1, m_rows) - 1];
    box.right = layout.m_columnRight[lastC];
    box.bottom = layout.m_rowBottom[lastR];
    return box;
}

short MathInputArray::ClosestCursorIndex(const QDPoint& point) {
    ArrayLayout layout(m_rows, m_columns);
    DoLayout(layout);
    for (short j = 0; j + 1 < m_columns; ++j)
        if (point.x < (layout.m_columnRight[j] + layout.m_columnRight[j + 1]) / 2)
            return j;
    return m_columns;
}

short MathInputArray::LeftCursorIndex(const QDPoint& point) {
    ArrayLayout layout(m_rows, m_columns);
    DoLayout(layout);
    // The first column that ends right of the point decides, so a gap counts with the column after
    // it. With right edges 20 and 60, x 10 gives 0, x 25 gives 1 and x 60 gives 2.
    for (short j = 0; j < m_columns; ++j)
        if (point.x < layout.m_columnRight[j])
            return j;
    return m_columns;
}

short MathInputArray::RightCursorIndex(const QDPoint& point) {
    if (point.x < m_boundingBox.left)
        return 0;
    ArrayLayout layout(m_rows, m_columns);
    DoLayout(layout);
    // Same column as in LeftCursorIndex, but the place behind it: x 25 gives 2 here and 1 there,
    // so the two together enclose the column under the point. Right of the grid both give
    // m_columns.
    for (short j = 0; j < m_columns; ++j)
        if (point.x < layout.m_columnRight[j])
            return static_cast<short>(j + 1);
    return m_columns;
}

CursorLocation MathInputArray::CellLocation(short index) {
    if (index < 0)
        index = 0;
    // A cursor row that no longer fits the grid falls back to row 0.
    const short row = m_cursorRow >= 0 && m_cursorRow < m_rows ? m_cursorRow : 0;
    // A place before a column becomes the start of that cell; the place behind the last column has
    // no cell after it and becomes the end of the last one.
    if (index < m_columns)
        return SlotEdge(GetElement(row, index), false);
    return SlotEdge(GetElement(row, static_cast<short>(m_columns - 1)), true);
}

CursorLocation MathInputArray::SlotEdge(const CLinearMathObject& slot, bool end) {
    LinearMathObject* object = slot.Get();
    MathInputArray* grid = object ? object->GetArray() : nullptr;
    // GetArray may hand out an array that is not the object itself, hence the comparison. If the
    // slot is itself a grid, CellLocation goes down into it, and so on until a cell that is no
    // grid holds the cursor.
    if (grid && static_cast<LinearMathObject*>(grid) == object)
        return grid->CellLocation(end ? grid->m_columns : 0);
    return CursorLocation(slot, end && object ? object->m_length : 0);
}

CursorLocation MathInputArray::ClosestCursorLocation(const QDPoint& point) {
    ArrayLayout layout(m_rows, m_columns);
    DoLayout(layout);
    // The last row is preset, so a point below the grid lands there; the loop looks for an earlier
    // row whose bottom lies below the point.
    short row = static_cast<short>(m_rows - 1);
    for (short r = 0; r + 1 < m_rows; ++r)
        if (point.y < layout.m_rowBottom[r]) {
            row = r;
            break;
        }
    // A click up to 4 pixels right of a column still belongs to it; beside
    // the grid the cursor goes into its outer cells, since nothing can be
    // typed at the grid's own level.
    for (short c = 0; c + 1 < m_columns; ++c)
        if (point.x < layout.m_columnRight[c] + 5)
            return GetElement(row, c)->ClosestCursorLocation(point);
    return GetElement(row, static_cast<short>(m_columns - 1))->ClosestCursorLocation(point);
}

// ------------------------------------------------------------ cursor moves

int MathInputArray::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    // Right enters the column after the place at its start, left the column before it at its end:
    // from place 1, left goes to the end of column 0. The location is left alone when the answer
    // is CursorAtEdge.
    const short index = location.m_index;
    if (direction == CursorRight && index >= 0 && index < m_columns) {
        location = SlotEdge(GetElement(m_cursorRow, index), false);
        return CursorMoved;
    }
    if (direction == CursorLeft && index > 0 && index <= m_columns) {
        location = SlotEdge(GetElement(m_cursorRow, static_cast<short>(index - 1)), true);
        return CursorMoved;
    }
    return CursorAtEdge;
}

int MathInputArray::MoveCursorLocationOwnCursor(CursorLocation& location, CursorDirection direction, bool deep) {
    // A shallow move steps over a whole column, a deep one enters the cell. Up and down have no
    // meaning between columns and answer CursorAtEdge, which lets an enclosing grid change the
    // row.
    if (direction == CursorRight && location.m_index < m_columns) {
        if (deep)
            return TryMoveCursorIntoSubObject(location, direction);
        ++location.m_index;
        return CursorMoved;
    }
    if (direction == CursorLeft && location.m_index > 0) {
        if (deep)
            return TryMoveCursorIntoSubObject(location, direction);
        --location.m_index;
        return CursorMoved;
    }
    return CursorAtEdge;
}

int MathInputArray::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    if (location.m_object.Get() == this)
        return MoveCursorLocationOwnCursor(location, direction, deep);
    short edgeRow = -1;
    short edgeColumn = -1;
    // The test of edgeRow ends the outer loop, since the break below leaves just the inner one.
    // Cells that do not hold the cursor answer CursorNotHere and are passed by.
    for (short r = 0; r < m_rows && edgeRow < 0; ++r)
        for (short c = 0; c < m_columns; ++c) {
            const int answer = GetElement(r, c)->MoveCursorLocation(location, direction, deep);
            if (answer == CursorMoved)
                return CursorMoved;
            if (answer == CursorAtEdge) {
                edgeRow = r;
                edgeColumn = c;
                break;
            }
        }
    if (edgeRow < 0)
        return CursorNotHere;
    // From the edge of a cell to the nearest place of its neighbour.
    short row = edgeRow;
    short column = edgeColumn;
    switch (direction) {
    case CursorUp:
        // At the rim of the grid the edge is reported upwards with the location unchanged by the
        // grid, so that an enclosing grid can go on to its own neighbouring cell.
        if (row == 0)
            return CursorAtEdge;
        --row;
        break;
    case CursorDown:
        if (row == m_rows - 1)
            return CursorAtEdge;
        ++row;
        break;
    case CursorLeft:
        if (column == 0)
            return CursorAtEdge;
        --column;
        break;
    case CursorRight:
        if (column == m_columns - 1)
            return CursorAtEdge;
        ++column;
        break;
    }
    // Read before the location is replaced: the old position picks the place in the neighbour, so
    // that moving up or down stays near the same x.
    const QDPoint here = location.CursorCenter();
    location = GetElement(row, column)->ClosestCursorLocation(here);
    return CursorMoved;
}

// --------------------------------------------------------------- selection

int MathInputArray::GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) {
    // The answer is 0 when neither end lies in here, 1 for a alone, 2 for b alone and 3 when both
    // were found and out is filled. The base call covers ends that sit on the grid's own level.
    const int own = LinearMathObject::GetSelection(a, b, out);
    if (own == 3)
        return 3;
    short ia = own == 1 ? a.m_index : -1;
    short ib = own == 2 ? b.m_index : -1;
    short ra = -1;
    short rb = -1;
    for (short i = 0; i < m_rows; ++i)
        for (short j = 0; j < m_columns; ++j) {
            const int answer = GetElement(i, j)->GetSelection(a, b, out);
            // Both ends lie in one cell, which has already set the selection more finely than
            // whole cells could.
            if (answer == 3)
                return 3;
            if (answer == 1) {
                ra = i;
                ia = j;
            } else if (answer == 2) {
                rb = i;
                ib = j;
            }
        }
    if (ia == -1) {
        if (ib == -1)
            return 0;
        // The end is lifted to the grid's own level, with the column as its index, so that the
        // caller gets a place at this object instead of one deep in a cell.
        b = CursorLocation(Self(), ib);
        return 2;
    }
    if (ib == -1) {
        a = CursorLocation(Self(), ia);
        return 1;
    }
    // An end without a row sits on the grid's own level. The selection then is a range of whole
    // columns rather than a block.
    if (ra == -1 || rb == -1) {
        out = CursorSelection(Self(), ia, ib);
    } else {
        // Ends in two cells: the block of whole cells between them.
        const short firstColumn = ia < ib ? ia : ib;
        const short lastColumn = ia < ib ? ib : ia;
        // Rows and columns are sorted separately, as the ends may lie on either diagonal: cells
        // (2, 0) and (0, 3) give rows 0 to 2 and columns 0 to 3.
        CLinearMathObject block(new MathInputSubarray(Self(), ra < rb ? ra : rb, firstColumn, ra < rb ? rb : ra,
                                                      lastColumn));
        out = CursorSelection(block, 0, block->m_length);
    }
    return 3;
}

// -------------------------------------------------------------------- text

void MathInputArray::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    ConvertToText(stream, selection, true);
}

void MathInputArray::ConvertToTextNoBrackets(MathTextStream& stream, CursorSelection* selection) {
    ConvertToText(stream, selection, false);
}

void MathInputArray::ConvertToText(MathTextStream& stream, CursorSelection* selection, bool brackets) {
    // A selection on the grid itself is a column range and is written as such; other selections
    // are passed on for the cells to deal with.
    if (selection && selection->m_object.Get() == this) {
        ConvertToTextRangeSelected(stream, selection->m_start, selection->m_end);
        return;
    }
    // Two rows a, b and c, d come out as [a,b],[c,d], or as a,b,c,d without brackets.
    for (short r = 0; r < m_rows; ++r) {
        if (r > 0) {
            // Text goes out together with a cursor place; the comma between two rows is tied to
            // the end of the row above.
            const CLinearMathObject previous = GetElement(static_cast<short>(r - 1), static_cast<short>(m_columns - 1));
            stream.Write(CursorLocation(previous, previous->m_length), ",");
        }
        if (brackets)
            stream.Write(CursorLocation(GetElement(r, 0), 0), "[");
        for (short c = 0; c < m_columns; ++c) {
            const CLinearMathObject cell = GetElement(r, c);
            cell->ConvertToText(stream, selection);
            if (c + 1 < m_columns)
                stream.Write(CursorLocation(cell, cell->m_length), ",");
        }
        if (brackets)
            stream.Write(CursorLocation(GetElement(r, static_cast<short>(m_columns - 1)), m_length), "]");
    }
}

void MathInputArray::ConvertToText(MathTextStream& stream, int, int) { ConvertToText(stream, nullptr); }

// ----------------------------------------------------------------- editing

CLinearMathObject MathInputArray::Insert(CLinearMathObject&, short, CursorLocation&) { return Self(); }

CLinearMathObject MathInputArray::InsertText(const char*, short, CursorLocation&) { return Self(); }

CLinearMathObject MathInputArray::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    // Nothing can be inserted between columns, so a cursor on the grid's own level leaves the grid
    // as it is. Otherwise the answer of a cell takes its place, since an insertion may turn the
    // cell into another object.
    if (cursor.m_object.Get() == this)
        return Self();
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c)
            SetElement(r, c, GetElement(r, c)->Insert(cursor, object));
    return Self();
}

CLinearMathObject MathInputArray::InsertText(CursorLocation& cursor, const char* text) {
    if (cursor.m_object.Get() == this)
        return Self();
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c)
            SetElement(r, c, GetElement(r, c)->InsertText(cursor, text));
    return Self();
}

CLinearMathObject MathInputArray::GetSubObject(SCInterval interval) {
    // The interval counts columns: 1 to 3 of a 4-column grid gives a block of columns 1 and 2 over
    // the full height. That block reads and writes the cells of this grid; it is no copy.
    const short s = static_cast<short>(arrayClamp(interval.start, 0, m_columns));
    const short e = static_cast<short>(arrayClamp(interval.end, 0, m_columns));
    if (s == 0 && e == m_columns)
        return Self();
    if (s >= e)
        return arrayEmptyCell();
    return CLinearMathObject(
        new MathInputSubarray(Self(), 0, s, static_cast<short>(m_rows - 1), static_cast<short>(e - 1)));
}

CLinearMathObject MathInputArray::Delete(SCInterval interval) {
    const int s = arrayClamp(interval.start, 0, m_columns);
    const int e = arrayClamp(interval.end, 0, m_columns);
    if (s >= e)
        return Self();
    // With false the shorter grid takes the same cell objects instead of clones, unlike
    // DeleteColumns.
    return WithoutColumns(static_cast<short>(s), static_cast<short>(e - s), false);
}

CLinearMathObject MathInputArray::Delete(const CursorSelection& selection, CursorLocation& cursor) {
    LinearMathObject* object = selection.m_object.Get();
    // This test has to come first: a block is an object of its own, not found in the cells, and
    // DeleteSubmatrix casts the selected object to a block.
    if (object && object != this && object->IsSubmatrix(this))
        return DeleteSubmatrix(selection, cursor);
    if (object == this)
        return LinearMathObject::Delete(selection, cursor);
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c)
            SetElement(r, c, GetElement(r, c)->Delete(selection, cursor));
    return Self();
}

CLinearMathObject MathInputArray::DeleteSubmatrix(const CursorSelection& selection, CursorLocation& cursor) {
    auto* block = static_cast<MathInputSubarray*>(selection.m_object.Get());
    const short firstRow = block->FirstRow();
    const short firstColumn = block->FirstColumn();
    // A block over the full width takes its rows out, one over the full height its columns; a
    // smaller one cannot leave a hole, so its cells are emptied. A block over the whole grid takes
    // the first way and leaves one empty cell.
    if (block->Columns() >= m_columns) {
        CLinearMathObject result = DeleteRows(firstRow, block->Rows());
        auto* array = result->GetArray();
        // The cursor goes to the row that moved up, or to the last one if the end was cut off:
        // deleting rows 2 and 3 of 4 leaves 2 rows, so row 1 is taken.
        const short row = static_cast<short>(firstRow < array->Rows() - 1 ? firstRow : array->Rows() - 1);
        cursor = CursorLocation(array->GetElement(row, 0), 0);
        return result;
    }
    if (block->Rows() >= m_rows) {
        CLinearMathObject result = DeleteColumns(firstColumn, block->Columns());
        auto* array = result->GetArray();
        const short column = static_cast<short>(firstColumn < array->Columns() - 1 ? firstColumn : array->Columns() - 1);
        cursor = CursorLocation(array->GetElement(0, column), 0);
        return result;
    }
    // The cells are emptied in a copy, so this grid keeps its contents and the caller works on
    // with the result.
    auto* array = new SMathInputArray(this, m_rows, m_columns);
    for (short r = 0; r < block->Rows(); ++r)
        for (short c = 0; c < block->Columns(); ++c) {
            const int row = firstRow + r;
            const int column = firstColumn + c;
            if (row < m_rows && column < m_columns)
                array->SetElement(static_cast<short>(row), static_cast<short>(column), arrayEmptyCell());
        }
    CLinearMathObject result(array);
    cursor = CursorLocation(array->GetElement(firstRow, firstColumn), 0);
    return result;
}

CLinearMathObject MathInputArray::DeleteRows(short first, short count) {
    // A start outside the grid is brought to its border, and a count that runs over the end is
    // cut: from row 3 of 4, a count of 5 removes 1 row.
    const int from = arrayClamp(first, 0, m_rows);
    const int n = arrayClamp(count, 0, m_rows - from);
    // A grid has at least one cell, so removing the last row leaves a 1 x 1 grid with an empty
    // cell.
    if (n >= m_rows)
        return CLinearMathObject(new SMathInputArray(1, 1));
    const int rows = m_rows - n;
    auto* cells = new CLinearMathObject[static_cast<size_t>(rows) * m_columns];
    for (int r = 0, source = 0; r < rows; ++r, ++source) {
        // Jumps over the removed rows once: with 4 rows and rows 1 and 2 removed, result row 0
        // comes from row 0 and result row 1 from row 3.
        if (source == from)
            source += n;
        for (short c = 0; c < m_columns; ++c)
            cells[r * m_columns + c] = CLinearMathObject(GetElement(static_cast<short>(source), c)->Clone());
    }
    // The constructor takes over the block of cells and frees it; it must not be deleted here.
    return CLinearMathObject(new SMathInputArray(cells, static_cast<short>(rows), m_columns));
}

CLinearMathObject MathInputArray::DeleteColumns(short first, short count) { return WithoutColumns(first, count, true); }

CLinearMathObject MathInputArray::WithoutColumns(short first, short count, bool clone) {
    const int from = arrayClamp(first, 0, m_columns);
    const int n = arrayClamp(count, 0, m_columns - from);
    if (n >= m_columns)
        return CLinearMathObject(new SMathInputArray(1, 1));
    const int columns = m_columns - n;
    auto* cells = new CLinearMathObject[static_cast<size_t>(m_rows) * columns];
    for (short r = 0; r < m_rows; ++r)
        for (int c = 0, source = 0; c < columns; ++c, ++source) {
            if (source == from)
                source += n;
            const CLinearMathObject cell = GetElement(r, static_cast<short>(source));
            // Without cloning, the old and the new grid hold the same objects, so a change inside
            // a cell shows in both.
            cells[r * columns + c] = clone ? CLinearMathObject(cell->Clone()) : cell;
        }
    return CLinearMathObject(new SMathInputArray(cells, m_rows, static_cast<short>(columns)));
}

CLinearMathObject MathInputArray::Delete(const CLinearMathObject& target, CursorDirection direction,
                                         CursorLocation& cursor, DeleteResult& result) {
    // A grid cannot remove itself; the answer hands that to the caller, which holds it.
    if (target.Get() == this) {
        result = DeleteIsTarget;
        return Self();
    }
    // Rows are looked at before the cells are asked, because a cell that is the target knows
    // nothing of the row it stands in. In a 1 x 1 grid this leaves one empty cell.
    if (m_columns == 1) {
        // Deleting a whole element of a column removes its row.
        for (short r = 0; r < m_rows && result == DeleteNotFound; ++r)
            if (GetElement(r, 0).Get() == target.Get()) {
                CLinearMathObject shorter = DeleteRows(r, 1);
                result = DeleteDone;
                cursor = CursorLocation(shorter->GetArray()->GetElement(0, 0), 0);
                return shorter;
            }
    }
    // The result doubles as the stop sign, so the caller has to pass in DeleteNotFound; with
    // another value no cell is asked.
    for (short r = 0; r < m_rows && result == DeleteNotFound; ++r)
        for (short c = 0; c < m_columns && result == DeleteNotFound; ++c)
            SetElement(r, c, GetElement(r, c)->Delete(target, direction, cursor, result));
    return Self();
}

// ------------------------------------------------------ visiting, storage

void MathInputArray::ApplyFunctional(LMOFunctional* functional) {
    // Row by row, and the walk numbers of the tree depend on this order: a clone of the same size
    // is visited alike, which is how a cursor finds its cell in the copy.
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c)
            functional->ApplyRecursive(GetElement(r, c).Get());
}

void MathInputArray::GatherStatistics(MathObjectStatistics& statistics) {
    LinearMathObject::GatherStatistics(statistics);
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c)
            GetElement(r, c)->GatherStatistics(statistics);
}

// ---------------------------------------------------------- stored array

void SMathInputArray::Allocate() {
    // Uses the sizes the base constructor kept after clamping, not those asked for. Cell (row,
    // column) lies at row * m_columns + column.
    m_cells.reset(new CLinearMathObject[static_cast<size_t>(m_rows) * m_columns]);
}

SMathInputArray::SMathInputArray(short rows, short columns) : MathInputArray(rows, columns) {
    Allocate();
    for (int i = 0; i < m_rows * m_columns; ++i)
        m_cells[i] = arrayEmptyCell();
}

SMathInputArray::SMathInputArray(MathInputArray* source, short rows, short columns)
    : SMathInputArray(source, 0, 0, rows, columns) {}

SMathInputArray::SMathInputArray(MathInputArray* source, short firstRow, short firstColumn, short rows,
                                 short columns)
    : MathInputArray(rows, columns) {
    Allocate();
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c) {
            // Places the source does not cover become empty cells: taking 3 rows from row 1 of a
            // 2-row source gives one cloned row and two empty ones. A null source gives an empty
            // grid.
            const int row = firstRow + r;
            const int column = firstColumn + c;
            const bool inside = source && row >= 0 && column >= 0 && row < source->Rows() && column < source->Columns();
            m_cells[r * m_columns + c] =
                inside ? CLinearMathObject(source->GetElement(static_cast<short>(row), static_cast<short>(column))->Clone())
                       : arrayEmptyCell();
        }
}

SMathInputArray::SMathInputArray(CLinearMathObject* cells, short rows, short columns) : MathInputArray(rows, columns) {
    // Owns the caller's block from here on and frees it at the end of the constructor; the cell
    // objects live on through the handles copied below.
    std::unique_ptr<CLinearMathObject[]> given(cells);
    Allocate();
    // A block that is not rows x columns (a size the grid refused) gives
    // what fits; missing cells are empty.
    const bool sizeKept = rows == m_rows && columns == m_columns;
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c) {
            const bool available = given && (sizeKept || (rows >= 1 && columns >= 1 && r < rows && c < columns));
            // Read with the width the caller laid the block out in, stored with the width the grid
            // kept; the two differ when the size was clamped.
            CLinearMathObject cell = available ? given[r * columns + c] : CLinearMathObject();
            m_cells[r * m_columns + c] = cell.Get() ? cell : arrayEmptyCell();
        }
}

SMathInputArray::~SMathInputArray() = default;

LinearMathObject* SMathInputArray::Clone() { return new SMathInputArray(this, m_rows, m_columns); }

CLinearMathObject SMathInputArray::GetElement(short row, short column) {
    // A place outside the grid reads as an empty cell, never as nothing.
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return arrayEmptyCell();
    return m_cells[row * m_columns + column];
}

void SMathInputArray::SetElement(short row, short column, const CLinearMathObject& element) {
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return;
    // Null is turned into an empty leaf here, which keeps the rule that a stored cell can be used
    // without a test.
    m_cells[row * m_columns + column] = element.Get() ? element : arrayEmptyCell();
}

void SMathInputArray::WriteData(QDWriteFile& file) {
    file.WriteWord(static_cast<unsigned short>(m_rows));
    file.WriteWord(static_cast<unsigned short>(m_columns));
    for (int i = 0; i < m_rows * m_columns; ++i)
        m_cells[i]->Write(file);
}

// ----------------------------------------------------------------- block

namespace {

// Keeps a block inside its base array with at least one cell.
void clampBlock(MathInputArray* base, short& firstRow, short& firstColumn, short& lastRow, short& lastColumn) {
    // A missing base counts as 1 x 1. The first row and column are clamped before the last ones,
    // which are bounded by them: rows 2 to 1 in a base of 3 become row 2 alone.
    const int rows = base ? base->Rows() : 1;
    const int columns = base ? base->Columns() : 1;
    firstRow = static_cast<short>(arrayClamp(firstRow, 0, rows - 1));
    firstColumn = static_cast<short>(arrayClamp(firstColumn, 0, columns - 1));
    lastRow = static_cast<short>(arrayClamp(lastRow, firstRow, rows - 1));
    lastColumn = static_cast<short>(arrayClamp(lastColumn, firstColumn, columns - 1));
}

MathInputArray* baseArrayOf(const CLinearMathObject& o) { return o.Get() ? o->GetArray() : nullptr; }

} // namespace

MathInputSubarray::MathInputSubarray(CLinearMathObject base, short firstRow, short firstColumn, short lastRow,
                                     short lastColumn)
    : MathInputArray(1, 1), m_base(base) {
    // The 1 x 1 size given to the base class is a placeholder until the range has been fitted to
    // the base array.
    clampBlock(baseArrayOf(base), firstRow, firstColumn, lastRow, lastColumn);
    m_firstRow = firstRow;
    m_firstColumn = firstColumn;
    m_rows = static_cast<short>(lastRow - firstRow + 1);
    m_columns = static_cast<short>(lastColumn - firstColumn + 1);
    m_length = m_columns;
    // Has to come last, since it reads the cells through GetElement, which needs the offsets and
    // sizes set above.
    ComputeLocation();
}

MathInputSubarray::~MathInputSubarray() = default;

MathInputArray* MathInputSubarray::BaseArray() const { return baseArrayOf(m_base); }

CLinearMathObject MathInputSubarray::GetElement(short row, short column) {
    MathInputArray* base = BaseArray();
    if (!base || row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return arrayEmptyCell();
    // The block holds no cells: in a block starting at (1, 1), its cell (0, 1) is cell (1, 2) of
    // the base.
    return base->GetElement(static_cast<short>(m_firstRow + row), static_cast<short>(m_firstColumn + column));
}

void MathInputSubarray::SetElement(short row, short column, const CLinearMathObject& element) {
    MathInputArray* base = BaseArray();
    if (!base || row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return;
    // Writes land in the base array, so editing a block changes the array it was taken from.
    base->SetElement(static_cast<short>(m_firstRow + row), static_cast<short>(m_firstColumn + column), element);
}

void MathInputSubarray::ComputeLocation() {
    const CLinearMathObject first = GetElement(0, 0);
    // Starting from the first cell's box keeps an empty box at the origin out of the union.
    QDCompactRect box = first->m_boundingBox;
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c)
            box.Union(GetElement(r, c)->m_boundingBox);
    m_boundingBox = box;
    LinearMathObject::SetOrigin(QDPoint(first->m_boundingBox.left, first->m_boundingBox.top));
}

// Skips the array version on purpose of placement: that one would lay out the cells again, and
// they stand where the base array put them.
void MathInputSubarray::SetOrigin(const QDPoint& point) { LinearMathObject::SetOrigin(point); }

QDRect MathInputSubarray::SelectionBox(short from, short to) {
    MathInputArray* base = BaseArray();
    if (!base)
        return QDRect();
    // Turns cursor places into inclusive columns of the base: places 0 to 2 in a block that starts
    // at column 1 become columns 1 to 2.
    return base->SubmatrixBox(m_firstRow, static_cast<short>(m_firstColumn + from),
                              static_cast<short>(m_firstRow + m_rows - 1), static_cast<short>(m_firstColumn + to - 1));
}

LinearMathObject* MathInputSubarray::Clone() {
    // The whole base is cloned, since a block has no cells of its own to copy; the new block
    // covers the same range and holds the cloned base through its handle.
    CLinearMathObject copy(m_base.Get() ? m_base->Clone() : nullptr);
    return new MathInputSubarray(copy, m_firstRow, m_firstColumn, static_cast<short>(m_firstRow + m_rows - 1),
                                 static_cast<short>(m_firstColumn + m_columns - 1));
}

MathInputArray* MathInputSubarray::GetBaseArray() {
    return m_base.Get() ? m_base->GetBaseArray() : nullptr;
}

// Compares with the direct base, so a block over another block is not a submatrix of the array
// beneath that one.
bool MathInputSubarray::IsSubmatrix(LinearMathObject* object) { return object && object == m_base.Get(); }

void MathInputSubarray::WriteData(QDWriteFile& file) {
    // Same order as the stored array: rows, columns, then the cells row by row, with the size of
    // the block and not that of its base.
    file.WriteWord(static_cast<unsigned short>(m_rows));
    file.WriteWord(static_cast<unsigned short>(m_columns));
    for (short r = 0; r < m_rows; ++r)
        for (short c = 0; c < m_columns; ++c)
            GetElement(r, c)->Write(file);
}

// ------------------------------------------------------ containing element

void InArrayElementFunctional::ApplyRecursive(LinearMathObject* object) {
    // A row of -1 means nothing has been found yet. The object is tested before its children, so
    // with nested arrays the outermost one that holds the target gives the answer.
    if (m_row == -1)
        Apply(object);
    if (m_row == -1)
        object->ApplyFunctional(this);
}

void InArrayElementFunctional::Apply(LinearMathObject* object) {
    MathInputArray* array = object ? object->GetArray() : nullptr;
    if (!array || !m_target)
        return;
    // The target is this array or a block over it, so no cell holds it; the block's first cell is
    // reported, or (0, 0) for the array.
    if (array == m_target->GetBaseArray()) {
        m_element = CLinearMathObject(object);
        if (m_target->Type() == LinearMathObject::KindSubarray) {
            auto* block = static_cast<MathInputSubarray*>(m_target);
            m_row = block->FirstRow();
            m_column = block->FirstColumn();
        } else {
            m_row = 0;
            m_column = 0;
        }
        return;
    }
    // A cell counts as holding itself.
    for (short r = 0; r < array->Rows(); ++r)
        for (short c = 0; c < array->Columns(); ++c) {
            LinearMathObject* cell = array->GetElement(r, c).Get();
            if (cell && (cell == m_target || cell->Contains(m_target))) {
                // The answer is the object that carries the array, not the cell; row and column
                // say which cell holds the target.
                m_element = CLinearMathObject(object);
                m_row = r;
                m_column = c;
            }
        }
}

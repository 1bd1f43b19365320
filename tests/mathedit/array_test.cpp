#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MathTestSupport.h"
#include "core/streams/MemoryFileSystem.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MathTemplates.h"
#include "mathedit/MatrixMathObject.h"

namespace array_tests {

using namespace mathtest;

// A rows x columns array of text leaves, row by row.
SMathInputArray* Grid(short rows, short columns, std::vector<std::string> texts = {}) {
    auto* a = new SMathInputArray(rows, columns);
    for (size_t i = 0; i < texts.size(); ++i)
        a->SetElement(static_cast<short>(i / columns), static_cast<short>(i % columns), Leaf(texts[i].c_str()));
    return a;
}

CLinearMathObject Matrix(SMathInputArray* a) { return CLinearMathObject(new MatrixMathObject(CLinearMathObject(a))); }

MathInputArray* ArrayIn(const CLinearMathObject& o) { return o->GetArray(); }

std::string CellText(MathInputArray* a, short r, short c) { return Text(a->GetElement(r, c)); }

short W(const CLinearMathObject& o) { return static_cast<short>(o->m_boundingBox.right - o->m_boundingBox.left); }
short H(const CLinearMathObject& o) { return static_cast<short>(o->m_boundingBox.bottom - o->m_boundingBox.top); }

// Guards the bracketed text of arrays and matrices and the places their
// separators map back to.
TEST(MathArray, TextWithAndWithoutRowBrackets) {
    kittest::Toolkit kit;
    SMathInputArray* a = Grid(2, 2, {"1", "2", "3", "4"});
    CLinearMathObject array(a);
    EXPECT_EQ(Text(array), "[1,2],[3,4]");
    MathTextStringStream plain;
    a->ConvertToTextNoBrackets(plain, nullptr);
    EXPECT_EQ(plain.Text(), QDString("1,2,3,4"));
    RecordingStream pieces;
    array->ConvertToText(pieces, nullptr);
    ASSERT_EQ(pieces.pieces.size(), 11u);
    EXPECT_EQ(pieces.pieces[4], (Piece{"]", a->GetElement(0, 1).Get(), 2, false}));
    EXPECT_EQ(pieces.pieces[5], (Piece{",", a->GetElement(0, 1).Get(), 1, false}));

    EXPECT_EQ(Text(Matrix(Grid(2, 2, {"1", "2", "3", "4"}))), "[[1,2],[3,4]]");
    EXPECT_EQ(Text(Matrix(Grid(1, 1, {"5"}))), "[[5]]");
    EXPECT_EQ(Text(Matrix(Grid(2, 1, {"1", "2"}))), "[[1],[2]]");
}

// Guards the mend: an array always has at least one row and one column
// and no more cells than fit, and its geometry reads only its own tables.
TEST(MathArray, SizesStayWithinOneCellAndTheLimit) {
    MathScreen s;
    const struct {
        short rows, columns;
        short wantRows, wantColumns;
    } cases[] = {{0, 0, 1, 1}, {-3, 5, 1, 5}, {4, -1, 4, 1}, {1000, 1000, 32, 1000}, {2, 3, 2, 3}};
    for (const auto& c : cases) {
        SMathInputArray a(c.rows, c.columns);
        EXPECT_EQ(a.Rows(), c.wantRows) << c.rows << "x" << c.columns;
        EXPECT_EQ(a.Columns(), c.wantColumns) << c.rows << "x" << c.columns;
        EXPECT_EQ(a.m_length, c.wantColumns);
        EXPECT_LE(a.Rows() * a.Columns(), MathInputArray::kMaxCells);
    }
    // A caller's block of an impossible size gives one empty cell.
    SMathInputArray none(new CLinearMathObject[1], 0, 3);
    EXPECT_EQ(none.Rows(), 1);
    EXPECT_EQ(none.Columns(), 3);
    EXPECT_EQ(none.GetElement(0, 2)->m_length, 0);
    EXPECT_EQ(none.GetElement(5, 0)->m_length, 0);
    // A block never reaches outside its array.
    CLinearMathObject grid(Grid(3, 1, {"a", "b", "c"}));
    CLinearMathObject beyond(new MathInputSubarray(grid, 2, 0, 7, 4));
    EXPECT_EQ(Text(beyond), "[c]");

    CLinearMathObject array(Grid(2, 2, {"1", "2", "3", "4"}));
    auto* a = ArrayIn(array);
    s.Layout(array, QDPoint(10, 20));
    const QDPoint farRight = array->GetCursorLocation(99);
    EXPECT_EQ(farRight.x, array->m_boundingBox.right);
    EXPECT_EQ(array->GetCursorLocation(-5).x, 10);
    EXPECT_EQ(array->SelectionBox(-2, 99).right, array->m_boundingBox.right);
    EXPECT_EQ(a->SubmatrixBox(-1, -1, 9, 9).bottom, array->m_boundingBox.bottom);
    EXPECT_EQ(array->CursorLine(7).start.x, array->m_boundingBox.right + 5);
}

// Guards the grid layout: rows on their baselines overlapping by a pixel,
// left-aligned columns 10 pixels apart, the baseline 8 below the middle.
TEST(MathArray, LayoutInRowsAndColumns) {
    MathScreen s;
    SMathInputArray* a = Grid(2, 2, {"100", "2", "3", "4"});
    a->SetElement(1, 1, CLinearMathObject(new DivideMathObject(Leaf("1"), Leaf("2"))));
    CLinearMathObject array(a);
    s.Layout(array, QDPoint(10, 20));
    const CLinearMathObject c00 = a->GetElement(0, 0), c01 = a->GetElement(0, 1);
    const CLinearMathObject c10 = a->GetElement(1, 0), c11 = a->GetElement(1, 1);
    EXPECT_EQ(c00->m_boundingBox.left, 10);
    EXPECT_EQ(c10->m_boundingBox.left, 10);
    EXPECT_EQ(c01->m_boundingBox.left, 10 + W(c00) + 10);
    EXPECT_EQ(c11->m_boundingBox.left, 10 + W(c00) + 10);
    EXPECT_EQ(c00->m_boundingBox.top, 20);
    EXPECT_EQ(c11->m_boundingBox.top, c00->m_boundingBox.bottom - 1);
    EXPECT_EQ(c10->m_boundingBox.bottom - c10->Baseline(), c11->m_boundingBox.bottom - c11->Baseline());
    const int h = array->m_boundingBox.bottom - array->m_boundingBox.top + 1;
    EXPECT_EQ(array->Baseline(), h / 2 - 8);
    EXPECT_EQ(array->m_boundingBox.right, c01->m_boundingBox.left + (W(c01) > W(c11) ? W(c01) : W(c11)));
}

// Guards the grid's hit tests and cursor indices.
TEST(MathArray, HitTestsAndIndices) {
    MathScreen s;
    SMathInputArray* a = Grid(2, 2, {"10", "2", "3", "4"});
    CLinearMathObject array(a);
    s.Layout(array, QDPoint(10, 20));
    const short firstRight = a->GetElement(0, 0)->m_boundingBox.right;
    const short y = static_cast<short>(a->GetElement(0, 0)->m_boundingBox.top + 3);
    // Beside the grid the cursor goes into the outer cell of the row: the
    // grid's own level takes no input.
    EXPECT_EQ(array->ClosestCursorLocation(QDPoint(9, y)), CursorLocation(a->GetElement(0, 0), 0));
    EXPECT_EQ(array->ClosestCursorLocation(QDPoint(static_cast<short>(firstRight + 4), y)).m_object.Get(),
              a->GetElement(0, 0).Get());
    EXPECT_EQ(array->ClosestCursorLocation(QDPoint(static_cast<short>(firstRight + 5), y)).m_object.Get(),
              a->GetElement(0, 1).Get());
    EXPECT_EQ(array->ClosestCursorLocation(QDPoint(static_cast<short>(array->m_boundingBox.right + 5), y)),
              CursorLocation(a->GetElement(0, 1), 1));
    const short low = static_cast<short>(array->m_boundingBox.bottom - 2);
    EXPECT_EQ(array->ClosestCursorLocation(QDPoint(12, low)).m_object.Get(), a->GetElement(1, 0).Get());
    EXPECT_EQ(array->LeftCursorIndex(QDPoint(static_cast<short>(firstRight - 1), y)), 0);
    EXPECT_EQ(array->LeftCursorIndex(QDPoint(firstRight, y)), 1);
    EXPECT_EQ(array->RightCursorIndex(QDPoint(9, y)), 0);
    EXPECT_EQ(array->RightCursorIndex(QDPoint(12, y)), 1);
    EXPECT_EQ(array->RightCursorIndex(QDPoint(300, y)), 2);

    CLinearMathObject column(Grid(3, 1, {"1", "2", "3"}));
    s.Layout(column);
    EXPECT_EQ(column->ClosestCursorIndex(QDPoint(0, 0)), 1);
}

// Guards cursor moves in the grid: from a cell's edge to the nearest place
// of the neighbour, out only from the outer cells.
TEST(MathArray, CursorJumpsBetweenCells) {
    MathScreen s;
    SMathInputArray* a = Grid(2, 2, {"1", "2", "3", "4"});
    CLinearMathObject array(a);
    s.Layout(array, QDPoint(0, 0));
    CursorLocation at(a->GetElement(0, 0), 1);
    EXPECT_EQ(array->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(a->GetElement(0, 1), 0));
    EXPECT_EQ(array->MoveCursorLocation(at, CursorDown, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(a->GetElement(1, 1), 0));
    EXPECT_EQ(array->MoveCursorLocation(at, CursorDown, true), CursorAtEdge);
    at = CursorLocation(a->GetElement(0, 1), 1);
    EXPECT_EQ(array->MoveCursorLocation(at, CursorRight, true), CursorAtEdge);
    at = CursorLocation(a->GetElement(1, 0), 0);
    EXPECT_EQ(array->MoveCursorLocation(at, CursorUp, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), a->GetElement(0, 0).Get());
    EXPECT_EQ(array->MoveCursorLocation(at, CursorLeft, true), CursorAtEdge);
    CursorLocation elsewhere(Leaf("q"), 0);
    EXPECT_EQ(array->MoveCursorLocation(elsewhere, CursorLeft, true), CursorNotHere);
    // The array's own positions: deep steps enter a cell of the cursor row.
    at = CursorLocation(array, 1);
    EXPECT_EQ(array->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(a->GetElement(0, 1), 0));
    at = CursorLocation(array, 1);
    EXPECT_EQ(array->MoveCursorLocation(at, CursorLeft, false), CursorMoved);
    EXPECT_EQ(at, CursorLocation(array, 0));
    EXPECT_EQ(array->MoveCursorLocation(at, CursorLeft, true), CursorAtEdge);
}

// Guards deletion of columns, rows and blocks: each answers a new array of
// the right size with the cursor in the stated cell.
TEST(MathArray, DeletingColumnsRowsAndBlocks) {
    kittest::Toolkit kit;
    CLinearMathObject tall(Grid(3, 2, {"a", "b", "c", "d", "e", "f"}));
    CLinearMathObject none = tall->Delete(SCInterval{0, 2});
    EXPECT_EQ(ArrayIn(none)->Rows(), 1);
    EXPECT_EQ(ArrayIn(none)->Columns(), 1);
    EXPECT_EQ(Text(none), "[]");
    CLinearMathObject right = tall->Delete(SCInterval{0, 1});
    EXPECT_EQ(Text(right), "[b],[d],[f]");
    EXPECT_EQ(ArrayIn(right)->GetElement(1, 0).Get(), ArrayIn(tall)->GetElement(1, 1).Get());

    // A 1 x 1 block in the middle of 3 x 3: that cell emptied.
    CLinearMathObject square(Grid(3, 3, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    CursorLocation cursor;
    CLinearMathObject block(new MathInputSubarray(square, 1, 1, 1, 1));
    CLinearMathObject hole = square->Delete(CursorSelection(block, 0, 1), cursor);
    EXPECT_EQ(Text(hole), "[1,2,3],[4,,6],[7,8,9]");
    EXPECT_EQ(cursor, CursorLocation(ArrayIn(hole)->GetElement(1, 1), 0));
    EXPECT_NE(ArrayIn(hole)->GetElement(0, 0).Get(), ArrayIn(square)->GetElement(0, 0).Get());

    // A whole row: the row below moves up and takes the cursor; the last
    // row deleted leaves the cursor in the new last row.
    CLinearMathObject middleRow(new MathInputSubarray(tall, 1, 0, 1, 1));
    CLinearMathObject shorter = tall->Delete(CursorSelection(middleRow, 0, 2), cursor);
    EXPECT_EQ(Text(shorter), "[a,b],[e,f]");
    EXPECT_EQ(cursor, CursorLocation(ArrayIn(shorter)->GetElement(1, 0), 0));
    CLinearMathObject lastRow(new MathInputSubarray(tall, 2, 0, 2, 1));
    CLinearMathObject cut = tall->Delete(CursorSelection(lastRow, 0, 2), cursor);
    EXPECT_EQ(Text(cut), "[a,b],[c,d]");
    EXPECT_EQ(cursor, CursorLocation(ArrayIn(cut)->GetElement(1, 0), 0));
    // A whole column.
    CLinearMathObject lastColumn(new MathInputSubarray(square, 0, 2, 2, 2));
    CLinearMathObject narrow = square->Delete(CursorSelection(lastColumn, 0, 1), cursor);
    EXPECT_EQ(Text(narrow), "[1,2],[4,5],[7,8]");
    EXPECT_EQ(cursor, CursorLocation(ArrayIn(narrow)->GetElement(0, 1), 0));

    // Deleting a whole element of a one-column array removes its row.
    CLinearMathObject column(Grid(3, 1, {"x", "y", "z"}));
    DeleteResult r = DeleteNotFound;
    CLinearMathObject two = column->Delete(ArrayIn(column)->GetElement(1, 0), CursorLeft, cursor, r);
    EXPECT_EQ(r, DeleteDone);
    EXPECT_EQ(Text(two), "[x],[z]");
    EXPECT_EQ(cursor, CursorLocation(ArrayIn(two)->GetElement(0, 0), 0));
    r = DeleteNotFound;
    EXPECT_EQ(tall->Delete(ArrayIn(tall)->GetElement(0, 0), CursorLeft, cursor, r).Get(), tall.Get());
    EXPECT_EQ(r, DeleteIsTarget);
}

// Guards sub-objects and selections of the grid: whole columns as blocks,
// ends in two cells as the block of cells between them.
TEST(MathArray, BlocksAsSubObjectsAndSelections) {
    MathScreen s;
    SMathInputArray* a = Grid(2, 2, {"1", "2", "3", "4"});
    CLinearMathObject array(a);
    s.Layout(array, QDPoint(10, 20));
    EXPECT_EQ(array->GetSubObject(SCInterval{0, 2}).Get(), array.Get());
    CLinearMathObject right = array->GetSubObject(SCInterval{1, 2});
    ASSERT_EQ(right->Type(), LinearMathObject::KindSubarray);
    EXPECT_TRUE(right->IsSubmatrix(array.Get()));
    EXPECT_EQ(right->GetBaseArray(), a);
    EXPECT_EQ(Text(right), "[2],[4]");
    EXPECT_EQ(array->GetSubObject(SCInterval{1, 1})->Type(), LinearMathObject::KindText);
    // The block's box is its cells' union, its selection box its columns.
    EXPECT_EQ(right->m_boundingBox.left, a->GetElement(0, 1)->m_boundingBox.left);
    EXPECT_EQ(right->SelectionBox(0, 1).right, array->m_boundingBox.right);

    CursorLocation from(a->GetElement(1, 1), 0);
    CursorLocation to(a->GetElement(0, 0), 1);
    CursorSelection out;
    EXPECT_EQ(array->GetSelection(from, to, out), 3);
    ASSERT_EQ(out.m_object->Type(), LinearMathObject::KindSubarray);
    auto* block = static_cast<MathInputSubarray*>(out.m_object.Get());
    EXPECT_EQ(block->Rows(), 2);
    EXPECT_EQ(block->Columns(), 2);
    EXPECT_EQ(out.m_end, 2);

    // One end at the array's own level: a stretch of its columns.
    CursorLocation own(array, 0);
    CursorLocation cell(a->GetElement(0, 1), 0);
    EXPECT_EQ(array->GetSelection(own, cell, out), 3);
    EXPECT_EQ(out, CursorSelection(array, 0, 1));
    CursorLocation inside(a->GetElement(0, 0), 0);
    CursorLocation outside(Leaf("q"), 0);
    EXPECT_EQ(array->GetSelection(inside, outside, out), 1);
    EXPECT_EQ(inside, CursorLocation(array, 0));

    // A copy keeps the block over the copy's array.
    CLinearMathObject matrix = Matrix(Grid(2, 2, {"1", "2", "3", "4"}));
    CLinearMathObject bottom(new MathInputSubarray(CLinearMathObject(ArrayIn(matrix)), 1, 0, 1, 1));
    CLinearMathObject copy(matrix->Clone());
    const CursorSelection moved = matrix->MoveSelectionToCopy(copy.Get(), CursorSelection(bottom, 0, 2));
    ASSERT_EQ(moved.m_object->Type(), LinearMathObject::KindSubarray);
    EXPECT_TRUE(moved.m_object->IsSubmatrix(ArrayIn(copy)));
    EXPECT_EQ(Text(moved.m_object), "[3,4]");
    EXPECT_EQ(moved.m_end, 2);
}

// Guards the search for the matrix cell that holds an object, which the
// matrix templates use to grow the matrix around the cursor.
TEST(MathArray, ContainingElementAndInsideMatrix) {
    kittest::Toolkit kit;
    SMathInputArray* a = Grid(2, 1, {"1", ""});
    CLinearMathObject deep = Leaf("x");
    CLinearMathObject cellRow = RowOf({Leaf("y"), BoxWith(deep)});
    a->SetElement(1, 0, cellRow);
    CLinearMathObject matrix = Matrix(a);
    CLinearMathObject root = RowOf({Leaf("2"), matrix});
    short row = 0, column = 0;
    CLinearMathObject owner = root->ContainingArrayElement(deep.Get(), row, column);
    EXPECT_EQ(owner.Get(), matrix.Get());
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);
    // A cell that is itself a row counts as holding itself.
    owner = root->ContainingArrayElement(cellRow.Get(), row, column);
    EXPECT_EQ(owner.Get(), matrix.Get());
    EXPECT_EQ(row, 1);
    EXPECT_TRUE(root->InsideMatrix(cellRow.Get()));
    EXPECT_TRUE(root->InsideMatrix(a));
    // A leaf outside any array.
    CLinearMathObject two = AsRow(root)->Member(0);
    owner = root->ContainingArrayElement(two.Get(), row, column);
    EXPECT_FALSE(owner.Get());
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
    EXPECT_FALSE(root->InsideMatrix(two.Get()));
    // A block: its first cell.
    CLinearMathObject block(new MathInputSubarray(CLinearMathObject(a), 1, 0, 1, 0));
    owner = root->ContainingArrayElement(block.Get(), row, column);
    EXPECT_EQ(owner.Get(), matrix.Get());
    EXPECT_EQ(row, 1);
}

// Guards the stored array: its size as words, then its cells; a block is
// stored as the array of its cells so a reader finds an array body.
TEST(MathArray, StoredAsSizeAndCells) {
    kittest::Toolkit kit;
    const streamtest::Bytes one{2, 1, 0, 0, 0, 0, 1, '1'};
    const streamtest::Bytes two{2, 1, 0, 0, 0, 0, 1, '2'};
    auto join = [](std::initializer_list<streamtest::Bytes> parts) {
        streamtest::Bytes out;
        for (const auto& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    CLinearMathObject matrix = Matrix(Grid(1, 2, {"1", "2"}));
    EXPECT_EQ(streamtest::WriteTwoPass([&](QDWriteFile& f) { matrix->Write(f); }),
              join({{18, 16, 0, 1, 0, 2}, one, two}));
    CLinearMathObject block(new MathInputSubarray(CLinearMathObject(ArrayIn(matrix)), 0, 1, 0, 1));
    EXPECT_EQ(streamtest::WriteTwoPass([&](QDWriteFile& f) { block->Write(f); }), join({{17, 0, 1, 0, 1}, two}));
}

// Guards the matrix brackets: serifs and thick vertical strokes inside the
// content box, in the annotation colour when set.
TEST(MatrixObject, BracketsAndEntering) {
    MathScreen s;
    SMathInputArray* a = Grid(2, 2, {"1", "2", "3", "4"});
    CLinearMathObject matrix = Matrix(a);
    s.Layout(matrix, QDPoint(10, 20));
    s.Draw(matrix);
    const QDCompactRect& b = matrix->m_boundingBox;
    const int L = b.left + 1, T = b.top, R = b.right - 1, B = b.bottom;
    for (int x = L + 3; x <= L + 7; ++x) {
        EXPECT_EQ(s.At(x, T + 7), 0x0000) << x;
        EXPECT_EQ(s.At(x, B - 8), 0x0000) << x;
    }
    for (int y = T + 7; y <= B - 8; ++y) {
        EXPECT_EQ(s.At(L + 3, y), 0x0000) << y;
        EXPECT_EQ(s.At(L + 4, y), 0x0000) << y;
        EXPECT_EQ(s.At(R - 4, y), 0x0000) << y;
        EXPECT_EQ(s.At(R - 3, y), 0x0000) << y;
    }
    for (int x = R - 7; x <= R - 4; ++x)
        EXPECT_EQ(s.At(x, T + 7), 0x0000) << x;
    EXPECT_EQ(s.At(L + 2, T + 7), MathScreen::kPaper);
    EXPECT_EQ(s.At(L + 8, T + 7), MathScreen::kPaper);
    EXPECT_EQ(s.At(L + 3, T + 6), MathScreen::kPaper);
    EXPECT_EQ(a->GetElement(0, 0)->m_boundingBox.left, L + 10);
    EXPECT_EQ(a->GetElement(0, 0)->m_boundingBox.top, T + 1);

    // Entering lands in cell (0, 0), from the right at the end of row 0.
    CursorLocation at(matrix, 0);
    EXPECT_EQ(matrix->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(a->GetElement(0, 0), 0));
    at = CursorLocation(matrix, 1);
    EXPECT_EQ(matrix->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(a->GetElement(0, 1), 1));
    EXPECT_EQ(matrix->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(matrix, 1));
    EXPECT_TRUE(matrix->ContainsMatrix() || matrix->GetArray() == a);
}

// Guards the list: its text, its braces (with tip pixels only when taller
// than 11) and that it is not an array.
TEST(MatrixObject, ListBracesAndText) {
    MathScreen s;
    CLinearMathObject list(new ListMathObject(Leaf("1,2,3")));
    EXPECT_EQ(Text(list), "{1,2,3}");
    EXPECT_EQ(list->GetArray(), nullptr);
    CLinearMathObject holder = RowOf({Leaf("x"), list});
    EXPECT_FALSE(holder->ContainsMatrix());

    s.Layout(list, QDPoint(10, 20));
    s.Draw(list);
    const QDCompactRect& b = list->m_boundingBox;
    QDRect r;
    r.SetInts(b.left + 1 + 2, b.top + 1 + 4, b.left + 1 + 12, b.bottom - 1 - 5);
    const int h = r.bottom - r.top;
    ASSERT_GT(h, 11);
    const int m = (r.top + r.bottom) / 2;
    EXPECT_EQ(s.At(r.left, m), 0x0000);
    EXPECT_EQ(s.At(r.left + 1, m - 1), 0x0000);
    EXPECT_EQ(s.At(r.left + 2, m + 1), 0x0000);
    for (int y = r.top + 2; y <= m - 2; ++y) {
        EXPECT_EQ(s.At(r.left + 2, y), 0x0000) << y;
        EXPECT_EQ(s.At(r.left + 3, y), 0x0000) << y;
    }
    for (int x = r.left + 3; x <= r.left + 5; ++x) {
        EXPECT_EQ(s.At(x, r.top + 1), 0x0000) << x;
        EXPECT_EQ(s.At(x, r.bottom - 1), 0x0000) << x;
    }
    // The right brace mirrors it.
    QDRect q;
    q.SetInts(b.right - 1 - 12, b.top + 1 + 4, b.right - 1 - 2, b.bottom - 1 - 5);
    EXPECT_EQ(s.At(q.right, m), 0x0000);
    EXPECT_EQ(s.At(q.right - 3, r.top + 2), 0x0000);
    EXPECT_EQ(s.At(q.right - 2, r.top + 2), 0x0000);

    // A brace at most 11 pixels high: no tip, serifs one pixel closer.
    MathScreen small;
    QDRect little;
    little.SetInts(20, 20, 30, 30);
    small.kit.Begin();
    DrawBrace(small.window, little, 1, 0x0000);
    small.kit.End();
    EXPECT_EQ(small.At(20, 25), MathScreen::kPaper);
    EXPECT_EQ(small.At(21, 25), 0x0000);
    EXPECT_EQ(small.At(22, 21), 0x0000);
    EXPECT_EQ(small.At(24, 21), 0x0000);
    EXPECT_EQ(small.At(25, 21), MathScreen::kPaper);
    EXPECT_EQ(small.window->lineWidth, 1);
}

// Guards the equation system: its solve text, the cursor through equations
// then variables, tall variables hanging below, and its brace and bar.
TEST(MatrixObject, EquationSystem) {
    MathScreen s;
    SMathInputArray* equations = Grid(2, 1, {"x+y=1", "x-y=3"});
    CLinearMathObject variables = Leaf("x,y");
    CLinearMathObject system(new SimEqMathObject(CLinearMathObject(equations), variables));
    EXPECT_EQ(Text(system), "solve({x+y=1,x-y=3},{x,y})");
    EXPECT_EQ(Text(CLinearMathObject(new SimEqMathObject(CLinearMathObject(Grid(1, 1, {"a=1"})), Leaf("")))),
              "solve({a=1},{})");
    EXPECT_EQ(system->GetArray(), equations);

    s.Layout(system, QDPoint(10, 20));
    const QDCompactRect& b = system->m_boundingBox;
    EXPECT_EQ(equations->m_boundingBox.left, b.left + 1 + 8);
    EXPECT_EQ(equations->m_boundingBox.top, b.top + 3);
    EXPECT_EQ(variables->m_boundingBox.left, equations->m_boundingBox.right + 8);
    EXPECT_EQ(variables->m_boundingBox.top, equations->m_boundingBox.bottom - 22);
    s.Draw(system);
    const int bar = b.left + 1 + (equations->m_boundingBox.right - equations->m_boundingBox.left) + 12;
    for (int y = b.top + 5; y <= b.top + (equations->m_boundingBox.bottom - equations->m_boundingBox.top); ++y)
        EXPECT_EQ(s.At(bar, y), 0x0000) << y;
    EXPECT_GT(s.Ink(b.left + 1, b.top + 5, b.left + 6, b.top + 30), 0);

    CursorLocation at(equations->GetElement(1, 0), 5);
    EXPECT_EQ(system->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(variables, 0));
    at = CursorLocation(variables, 3);
    EXPECT_EQ(system->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(system, 1));
    // Into the equations the cursor goes through their cells, never to the
    // grid's own level (a key typed there was lost).
    at = CursorLocation(variables, 0);
    EXPECT_EQ(system->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(equations->GetElement(0, 0), 5));
    at = CursorLocation(system, 0);
    EXPECT_EQ(system->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(equations->GetElement(0, 0), 0));

    // Variables taller than 25: the box grows below, and so does the
    // baseline, so the equations keep their place on the line.
    CLinearMathObject shortSystem(new SimEqMathObject(CLinearMathObject(Grid(2, 1, {"x+y=1", "x-y=3"})), Box(10, 20)));
    s.Layout(shortSystem, QDPoint(10, 20));
    const int baseline = shortSystem->Baseline();
    const int height = shortSystem->m_boundingBox.bottom - shortSystem->m_boundingBox.top;
    CLinearMathObject tall = Box(10, 40);
    CLinearMathObject tallSystem(new SimEqMathObject(CLinearMathObject(Grid(2, 1, {"x+y=1", "x-y=3"})), tall));
    s.Layout(tallSystem, QDPoint(10, 20));
    EXPECT_EQ(tallSystem->m_boundingBox.bottom - tallSystem->m_boundingBox.top, height + (40 - 25));
    EXPECT_EQ(tallSystem->Baseline(), baseline + (40 - 25));
}

// Guards the matrix and equation templates: new objects, growth of the
// matrix the cursor is in, one more equation for a system.
TEST(MatrixObject, TemplatesBuildAndGrow) {
    kittest::Toolkit kit;
    unsigned char cursorShown = 1, selectionShown = 0;
    CursorSelection selection;
    CursorLocation cursor;
    // Nothing selected, the cursor outside any matrix: a new 2 x 1 matrix.
    CLinearMathObject root = Leaf("ab");
    cursor = CursorLocation(root, 1);
    MatrixTemplate column(2, 1);
    column.AdjustSelectionAndCursor(root, selectionShown, selection, cursorShown, cursor);
    EXPECT_EQ(selectionShown, 0);
    CLinearMathObject fresh = column.CreateObject(cursor, cursorShown, selection, selectionShown);
    EXPECT_EQ(Text(fresh), "[[],[]]");
    EXPECT_EQ(cursor, CursorLocation(fresh->GetArray()->GetElement(0, 0), 0));
    EXPECT_EQ(cursorShown, 1);

    // The cursor inside a 2 x 2 matrix: the matrix becomes the argument and
    // grows to 3 x 2 with the cursor in the new row.
    SMathInputArray* cells = Grid(2, 2, {"1", "2", "3", "4"});
    CLinearMathObject matrix = Matrix(cells);
    CLinearMathObject line = RowOf({Leaf("2"), matrix});
    cursor = CursorLocation(cells->GetElement(1, 1), 1);
    cursorShown = 1;
    selectionShown = 0;
    MatrixTemplate rows(2, 1);
    rows.AdjustSelectionAndCursor(line, selectionShown, selection, cursorShown, cursor);
    EXPECT_EQ(selectionShown, 1);
    EXPECT_EQ(cursorShown, 0);
    EXPECT_EQ(selection, CursorSelection(matrix, 0, 1));
    rows.SetArgument(selection.SubObject());
    CLinearMathObject grown = rows.CreateObject(cursor, cursorShown, selection, selectionShown);
    EXPECT_EQ(Text(grown), "[[1,2],[3,4],[,]]");
    EXPECT_EQ(cursor, CursorLocation(grown->GetArray()->GetElement(2, 0), 0));

    // 2 x 2 and 1 x 2 templates on a 2 x 3 matrix.
    const struct {
        short rows, columns;
        short wantRows, wantColumns, cursorRow, cursorColumn;
    } cases[] = {{2, 2, 3, 4, 0, 3}, {2, 1, 3, 3, 2, 0}, {1, 2, 2, 4, 0, 3}};
    for (const auto& c : cases) {
        MatrixTemplate t(c.rows, c.columns);
        t.SetArgument(Matrix(Grid(2, 3, {"1", "2", "3", "4", "5", "6"})));
        CLinearMathObject m = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(m->GetArray()->Rows(), c.wantRows) << c.rows << "x" << c.columns;
        EXPECT_EQ(m->GetArray()->Columns(), c.wantColumns) << c.rows << "x" << c.columns;
        EXPECT_EQ(cursor, CursorLocation(m->GetArray()->GetElement(c.cursorRow, c.cursorColumn), 0));
        EXPECT_EQ(CellText(m->GetArray(), 1, 2), "6");
    }

    // Any matrix template on an equation system adds one equation.
    CLinearMathObject variables = Leaf("x");
    CLinearMathObject system(new SimEqMathObject(CLinearMathObject(Grid(1, 1, {"x=1"})), variables));
    MatrixTemplate square(2, 2);
    square.SetArgument(system);
    CLinearMathObject more = square.CreateObject(cursor, cursorShown, selection, selectionShown);
    EXPECT_EQ(Text(more), "solve({x=1,},{x})");
    EXPECT_EQ(cursor, CursorLocation(more->GetArray()->GetElement(1, 0), 0));
    EXPECT_EQ(static_cast<SimEqMathObject*>(more.Get())->Variables().Get(), variables.Get());

    SimEqTemplate equations(2, 1);
    CLinearMathObject sys = equations.CreateObject(cursor, cursorShown, selection, selectionShown);
    EXPECT_EQ(Text(sys), "solve({,},{})");
    EXPECT_EQ(cursor, CursorLocation(sys->GetArray()->GetElement(0, 0), 0));
    SimEqTemplate again(2, 1);
    again.SetArgument(sys);
    EXPECT_EQ(Text(again.CreateObject(cursor, cursorShown, selection, selectionShown)), "solve({,,},{})");
}

} // namespace array_tests

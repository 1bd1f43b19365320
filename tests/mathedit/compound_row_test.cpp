#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "mathedit/CompoundLinearMathObject.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/OBCDMathObject.h"

namespace compound_row_tests {

using namespace mathtest;

CLinearMathObject Pair(CLinearMathObject a, CLinearMathObject b) {
    return CLinearMathObject(new CompoundLinearMathObject(a, b));
}
CLinearMathObject Fraction(const char* a, const char* b) {
    return CLinearMathObject(new DivideMathObject(Leaf(a), Leaf(b)));
}

// Guards the clipboard's text test: only non-empty trees of text leaves and
// rows are text; a two-dimensional object or a number anywhere is not.
TEST(ContentTests, IsString) {
    kittest::Toolkit kit;
    const struct {
        CLinearMathObject object;
        bool isString;
    } cases[] = {
        {CLinearMathObject(), false},
        {Leaf(""), false},
        {Leaf("ab"), true},
        {RowOf({Leaf("a"), BoldLeaf("b")}), true},
        {RowOf({Leaf("a"), Pair(Leaf("b"), Leaf("c"))}), true},
        {RowOf({Leaf("a"), Fraction("1", "2")}), false},
        {Fraction("1", "2"), false},
        {RowOf({Leaf("a"), CLinearMathObject(new OBCDMathObject(QDString("2"), obcd{}))}), false},
        {Pair(Leaf("x"), Fraction("1", "2")), false},
    };
    int k = 0;
    for (const auto& c : cases)
        EXPECT_EQ(c.object.IsString(), c.isString) << k++;
}

// Guards the multi-line test: only the last character of each leaf reached
// through rows counts; two-dimensional objects are not entered.
TEST(ContentTests, ContainsMultiLine) {
    kittest::Toolkit kit;
    const struct {
        CLinearMathObject object;
        bool multiLine;
    } cases[] = {
        {CLinearMathObject(), false},
        {Leaf("ab\r"), true},
        {Leaf("ab"), false},
        {Leaf("a\rb"), false},
        {Pair(Leaf("a"), Leaf("b\r")), true},
        {RowOf({Fraction("1", "2"), Pair(Leaf("a"), Leaf("b\r"))}), true},
        {RowOf({Leaf("a\r"), Fraction("1", "2")}), true},
        {RowOf({Leaf("a"), CLinearMathObject(new DivideMathObject(Leaf("x\r"), Leaf("y")))}), false},
        {CLinearMathObject(new DivideMathObject(Leaf("x\r"), Leaf("y"))), false},
    };
    int k = 0;
    for (const auto& c : cases)
        EXPECT_EQ(ContainsMultiLineMathObject(c.object.Get()), c.multiLine) << k++;
}

// Guards the binary row's indices: the parts' indices run on, locations in
// a part are lifted to the row, and the sub-objects and deletions of the
// stated stretches.
TEST(CompoundRow, IndicesSubObjectsAndDeletion) {
    MathScreen s;
    CLinearMathObject ab = Leaf("ab"), cd = Leaf("cd");
    CLinearMathObject row = Pair(ab, cd);
    auto* r = static_cast<CompoundLinearMathObject*>(row.Get());
    EXPECT_EQ(row->m_length, 4);
    EXPECT_EQ(row->Type(), LinearMathObject::KindRow);
    s.Layout(row, QDPoint(0, 0));
    const QDPoint atB = ab->GetCursorLocation(1);
    EXPECT_EQ(row->ClosestCursorLocation(atB), CursorLocation(row, 1));
    const QDPoint atD = cd->GetCursorLocation(1);
    EXPECT_EQ(row->ClosestCursorLocation(atD), CursorLocation(row, 3));
    EXPECT_EQ(row->GetCursorLocation(2), cd->GetCursorLocation(0));
    EXPECT_EQ(Text(row), "abcd");

    EXPECT_EQ(row->GetSubObject(SCInterval{0, 4}).Get(), row.Get());
    EXPECT_EQ(row->GetSubObject(SCInterval{0, 2}).Get(), ab.Get());
    EXPECT_EQ(row->GetSubObject(SCInterval{2, 4}).Get(), cd.Get());
    EXPECT_EQ(Text(row->GetSubObject(SCInterval{1, 3})), "bc");
    EXPECT_EQ(Text(row->GetSubObject(SCInterval{3, 4})), "d");

    RecordingStream range;
    row->ConvertToText(range, 1, 3);
    ASSERT_EQ(range.pieces.size(), 2u);
    EXPECT_EQ(range.pieces[0].text + range.pieces[1].text, "bc");
    CursorSelection marked(row, 1, 3);
    EXPECT_EQ(row->ConvertToText(&marked), QDString("aselect(bc)d"));

    // Deleting edits the parts in place, as every edit does.
    CLinearMathObject all = row->Delete(SCInterval{0, 4});
    EXPECT_EQ(all->Type(), LinearMathObject::KindText);
    EXPECT_EQ(all->m_length, 0);
    CLinearMathObject right = row->Delete(SCInterval{0, 2});
    EXPECT_EQ(right.Get(), cd.Get());
    CLinearMathObject middle = row->Delete(SCInterval{1, 3});
    ASSERT_EQ(middle->Type(), LinearMathObject::KindRow);
    auto* m = static_cast<CompoundLinearMathObject*>(middle.Get());
    EXPECT_EQ(Text(m->Left()), "a");
    EXPECT_EQ(Text(m->Right()), "d");
    (void)r;
}

// Guards the binary row's cursor: shallow steps within its length, deep
// steps into the parts, and each answer flattened to the row.
TEST(CompoundRow, CursorMoves) {
    kittest::Toolkit kit;
    CLinearMathObject ab = Leaf("ab"), cd = Leaf("cd");
    CLinearMathObject row = Pair(ab, cd);
    CursorLocation at(row, 4);
    EXPECT_EQ(row->MoveCursorLocation(at, CursorRight, false), CursorAtEdge);
    EXPECT_EQ(row->MoveCursorLocation(at, CursorLeft, false), CursorMoved);
    EXPECT_EQ(at, CursorLocation(row, 3));
    at = CursorLocation(row, 1);
    EXPECT_EQ(row->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(row, 2));
    EXPECT_EQ(row->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(row, 3));
    at = CursorLocation(row, 3);
    EXPECT_EQ(row->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(row, 2));
    EXPECT_EQ(row->MoveCursorLocation(at, CursorUp, true), CursorAtEdge);
    CursorLocation elsewhere(Leaf("z"), 0);
    EXPECT_EQ(row->MoveCursorLocation(elsewhere, CursorRight, true), CursorNotHere);

    // Selections in the row's own indices.
    CursorLocation a(row, 1), b(row, 3);
    CursorSelection out;
    EXPECT_EQ(row->GetSelection(a, b, out), 3);
    EXPECT_EQ(out, CursorSelection(row, 1, 3));
}

// Guards the binary row's editing: the part holding the index edits, the
// length follows, the cursor is lifted, and a part emptied by a deletion
// leaves the other part as the result.
TEST(CompoundRow, Editing) {
    kittest::Toolkit kit;
    CLinearMathObject row = Pair(Leaf("ab"), Leaf("cd"));
    CursorLocation cursor;
    EXPECT_EQ(row->InsertText("X", 3, cursor).Get(), row.Get());
    EXPECT_EQ(Text(row), "abcXd");
    EXPECT_EQ(row->m_length, 5);
    EXPECT_EQ(cursor, CursorLocation(row, 4));
    cursor = CursorLocation(row, 1);
    row->InsertText(cursor, "Y");
    EXPECT_EQ(Text(row), "aYbcXd");
    EXPECT_EQ(cursor, CursorLocation(row, 2));

    auto* r = static_cast<CompoundLinearMathObject*>(row.Get());
    CLinearMathObject left = r->Left();
    CursorSelection wholeLeft(left, 0, left->m_length);
    CLinearMathObject result = row->Delete(wholeLeft, cursor);
    EXPECT_EQ(Text(result), "cXd");
    EXPECT_EQ(cursor, CursorLocation(result, 0));

    CLinearMathObject box = Box(10, 20);
    CLinearMathObject row2 = Pair(Leaf("a"), box);
    DeleteResult found = DeleteNotFound;
    row2->Delete(box, CursorLeft, cursor, found);
    EXPECT_EQ(found, DeleteIsTarget);
    MathObjectStatistics stats;
    row2->GatherStatistics(stats);
    EXPECT_EQ(stats.m_objects, 3);
    CLinearMathObject copy(row2->Clone());
    EXPECT_EQ(copy->Type(), LinearMathObject::KindRow);
    EXPECT_EQ(Text(copy), "aF");
    EXPECT_FALSE(copy->Contains(box.Get()));
}

// Guards the binary row's layout: the part with less height above its
// baseline moves down so both baselines meet.
TEST(CompoundRow, LayoutOnOneBaseline) {
    MathScreen s;
    CLinearMathObject x = Leaf("x");
    CLinearMathObject tall = Fraction("1", "2");
    CLinearMathObject row = Pair(x, tall);
    s.Layout(row, QDPoint(5, 7));
    auto* r = static_cast<CompoundLinearMathObject*>(row.Get());
    short dyLeft = 0, dyRight = 0;
    r->ComputeDeltaY(dyLeft, dyRight);
    EXPECT_GT(dyLeft, 0);
    EXPECT_EQ(dyRight, 0);
    EXPECT_EQ(x->m_boundingBox.top, 7 + dyLeft);
    EXPECT_EQ(tall->m_boundingBox.top, 7);
    EXPECT_EQ(tall->m_boundingBox.left, 5 + (x->m_boundingBox.right - x->m_boundingBox.left));
    EXPECT_EQ(x->m_boundingBox.bottom - x->Baseline(), tall->m_boundingBox.bottom - tall->Baseline());
    EXPECT_EQ(row->m_boundingBox.right - row->m_boundingBox.left,
              (x->m_boundingBox.right - x->m_boundingBox.left) + (tall->m_boundingBox.right - tall->m_boundingBox.left));
    EXPECT_EQ(row->Baseline(), std::max(x->Baseline(), tall->Baseline()));
}

} // namespace compound_row_tests

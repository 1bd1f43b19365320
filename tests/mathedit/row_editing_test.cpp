#include <gtest/gtest.h>

#include <string>

#include "MathTestSupport.h"

namespace row_editing_tests {

using namespace mathtest;

int MemberSum(const CLinearMathObject& row) {
    int sum = 0;
    for (int k = 0; k < AsRow(row)->MemberCount(); ++k)
        sum += AsRow(row)->Member(k)->m_length;
    return sum;
}

// Guards deleting stretches of rows: partial members are cut, whole ones
// removed, and the row comes back in normal form.
TEST(MathRowEditing, DeletesStretches) {
    kittest::Toolkit kit;
    CLinearMathObject row = RowOf({Leaf("abcd"), Box(), Leaf("xy")});
    EXPECT_EQ(Describe(row->Delete(SCInterval{2, 5})), "'abxy'");

    row = RowOf({Leaf("abcd"), Box(), Leaf("xy")});
    EXPECT_EQ(Describe(row->Delete(SCInterval{0, 7})), "''");
    row = RowOf({Leaf("abcd"), Box(), Leaf("xy")});
    EXPECT_EQ(Describe(row->Delete(SCInterval{1, 2})), "row['acd' box 'xy']");
    row = RowOf({Leaf("abcd"), Box(), Leaf("xy")});
    EXPECT_EQ(Describe(row->Delete(SCInterval{4, 4})), "row['abcd' box 'xy']");
    row = RowOf({Leaf("abcd"), Box(), BoldLeaf("xy")});
    EXPECT_EQ(Describe(row->Delete(SCInterval{3, 6})), "row['abc' 'y'b]");
}

// Guards copying a stretch out: whole members are shared, cut members are
// new, an empty stretch asks the member that holds it.
TEST(MathRowEditing, CopiesStretchesOut) {
    kittest::Toolkit kit;
    CLinearMathObject box = Box();
    CLinearMathObject row = RowOf({Leaf("abcd"), box, Leaf("xy")});
    CLinearMathObject part = row->GetSubObject(SCInterval{1, 6});
    EXPECT_EQ(Describe(part), "row['bcd' box 'x']");
    EXPECT_EQ(AsRow(part)->Member(1), box.Get());
    EXPECT_EQ(row->GetSubObject(SCInterval{4, 5}).Get(), box.Get());
    EXPECT_EQ(Describe(row->GetSubObject(SCInterval{0, 4})), "'abcd'");
    CLinearMathObject bold = RowOf({BoldLeaf("abc"), Box()});
    EXPECT_EQ(Describe(bold->GetSubObject(SCInterval{1, 1})), "''b");
    EXPECT_EQ(Describe(row), "row['abcd' box 'xy']");
}

// Guards deleting a selection: a member emptied by it disappears, and a
// row left with one member hands over to it with the cursor at the right
// end.
TEST(MathRowEditing, DeletesSelections) {
    kittest::Toolkit kit;
    CLinearMathObject box = Box();
    CLinearMathObject leaf = Leaf("xy");
    CLinearMathObject row = RowOf({box, leaf});
    CursorLocation cursor;
    CLinearMathObject result = row->Delete(CursorSelection(leaf, 0, 2), cursor);
    EXPECT_EQ(result.Get(), box.Get());
    EXPECT_EQ(cursor, CursorLocation(box, 1));

    leaf = Leaf("xy");
    row = RowOf({leaf, box});
    result = row->Delete(CursorSelection(leaf, 0, 2), cursor);
    EXPECT_EQ(result.Get(), box.Get());
    EXPECT_EQ(cursor, CursorLocation(box, 0));

    leaf = Leaf("xy");
    CLinearMathObject other = Box();
    row = RowOf({box, leaf, other});
    result = row->Delete(CursorSelection(leaf, 0, 2), cursor);
    EXPECT_EQ(Describe(result), "row[box box]");
    EXPECT_EQ(cursor, CursorLocation(row, 1));

    leaf = Leaf("abc");
    row = RowOf({leaf, Box()});
    result = row->Delete(CursorSelection(leaf, 1, 2), cursor);
    EXPECT_EQ(Describe(result), "row['ac' box]");
    EXPECT_EQ(cursor, CursorLocation(row, 1));

    row = RowOf({Leaf("abc"), Box()});
    result = row->Delete(CursorSelection(row, 2, 4), cursor);
    EXPECT_EQ(Describe(result), "'ab'");
    EXPECT_EQ(cursor, CursorLocation(result, 2));
}

// Guards insertion at every depth: the cursor ends after the insertion, in
// the row's indices when it stood directly in a member.
TEST(MathRowEditing, InsertsAtTheCursor) {
    kittest::Toolkit kit;
    CLinearMathObject box = Box();
    CLinearMathObject row = RowOf({Leaf("ab"), box});
    CursorLocation cursor(row, 1);
    row = row->InsertText("x", 1, cursor);
    EXPECT_EQ(Describe(row), "row['axb' box]");
    EXPECT_EQ(cursor, CursorLocation(row, 2));

    CLinearMathObject other = Box();
    cursor = CursorLocation(row, 3);
    row = row->Insert(cursor, other);
    EXPECT_EQ(Describe(row), "row['axb' box box]");
    EXPECT_EQ(AsRow(row)->Member(1), other.Get());
    EXPECT_EQ(cursor, CursorLocation(row, 4));

    CLinearMathObject leaf(AsRow(row)->Member(0));
    cursor = CursorLocation(leaf, 1);
    CLinearMathObject bold = BoldLeaf("Z");
    row = row->Insert(cursor, bold);
    EXPECT_EQ(Describe(row), "row['a' 'Z'b 'xb' box box]");
    EXPECT_EQ(cursor, CursorLocation(row, 2));

    CLinearMathObject part = Leaf("num");
    AsBox(box)->m_part = part;
    cursor = CursorLocation(part, 1);
    const short before = row->m_length;
    EXPECT_EQ(row->InsertText(cursor, "y").Get(), row.Get());
    EXPECT_EQ(Describe(part), "'nyum'");
    EXPECT_EQ(cursor, CursorLocation(part, 2));
    EXPECT_EQ(row->m_length, before);

    CLinearMathObject plain = RowOf({Leaf("ab"), Box()});
    cursor = CursorLocation(plain, 2);
    LinearMathObject::Format format;
    format.SetBold();
    plain = plain->InsertText(cursor, "cd", format);
    EXPECT_EQ(Describe(plain), "row['ab' 'cd'b box]");
    cursor = CursorLocation(plain, 4);
    plain = plain->InsertText(cursor, "\rz", format);
    EXPECT_EQ(Describe(plain), "row['ab' 'cd'b '\rz' box]");
}

// Guards text with a line break typed inside a two-dimensional object: it
// goes beside the object, on the side where the cursor stands.
TEST(MathRowEditing, LineBreakTextGoesBesideTwoDimensionalObjects) {
    MathScreen s;
    for (const bool rightHalf : {true, false}) {
        CLinearMathObject part = Leaf("num");
        CLinearMathObject box = BoxWith(part, 40, 20);
        CLinearMathObject row = RowOf({Leaf("q"), box});
        s.Layout(row);
        CursorLocation cursor(part, rightHalf ? 3 : 0);
        row = row->InsertText(cursor, "\rz");
        EXPECT_EQ(Describe(part), "'num'");
        if (rightHalf) {
            EXPECT_EQ(Describe(row), "row['q' box '\rz']");
            EXPECT_EQ(cursor, CursorLocation(row, 4));
        } else {
            EXPECT_EQ(Describe(row), "row['q\rz' box]");
            EXPECT_EQ(cursor, CursorLocation(row, 3));
        }
    }
}

// Guards the format questions and bold formatting over several members.
TEST(MathRowEditing, FormatsAcrossMembers) {
    kittest::Toolkit kit;
    LinearMathObject::Format bold;
    bold.SetBold();
    CLinearMathObject boxes = RowOf({Box(), Box()});
    EXPECT_TRUE(boxes->CanFormatAt(CursorLocation(boxes, 1)));
    EXPECT_FALSE(boxes->CanFormatSelection(CursorSelection(boxes, 0, 2)));
    EXPECT_FALSE(boxes->CanFormatAt(CursorLocation(Leaf("x"), 0)));

    CLinearMathObject mixed = RowOf({BoldLeaf("ab"), Leaf("cd")});
    LinearMathObject::Format common;
    common.SetBold();
    EXPECT_TRUE(mixed->GetFormatOfSelection(CursorSelection(mixed, 0, 4), common));
    EXPECT_TRUE(common.IsNull());
    EXPECT_TRUE(mixed->GetFormatOfSelection(CursorSelection(mixed, 0, 2), common));
    EXPECT_TRUE(common.IsBold());
    EXPECT_TRUE(mixed->GetFormatOfSelection(CursorSelection(mixed, 1, 1), common));
    EXPECT_TRUE(common.IsNull());
    EXPECT_TRUE(mixed->GetFormatAt(CursorLocation(mixed, 2), common));
    EXPECT_FALSE(common.IsBold());
    EXPECT_TRUE(mixed->CanFormatSelection(CursorSelection(mixed, 1, 3)));

    CLinearMathObject row = RowOf({Leaf("ab"), BoldLeaf("cd"), Leaf("ef")});
    CursorSelection all(row, 0, 6);
    CLinearMathObject result = row->FormatSelection(&all, bold);
    EXPECT_EQ(Describe(result), "'abcdef'b");
    EXPECT_EQ(all, CursorSelection(result, 0, 6));

    row = RowOf({Leaf("ab"), Box(), Leaf("cd")});
    CursorSelection across(row, 1, 4);
    result = row->FormatSelection(&across, bold);
    EXPECT_EQ(Describe(result), "row['a' 'b'b box 'c'b 'd']");
    EXPECT_EQ(across, CursorSelection(result, 1, 4));
}

// Guards the targeted deletion's answers: found at the row, found in a
// member, or not found.
TEST(MathRowEditing, TargetedDeletionReportsWhereItFoundTheTarget) {
    kittest::Toolkit kit;
    CLinearMathObject box = Box();
    CLinearMathObject row = RowOf({Leaf("a"), box});
    CursorLocation cursor;
    DeleteResult result = DeleteNotFound;
    EXPECT_EQ(row->Delete(box, CursorLeft, cursor, result).Get(), row.Get());
    EXPECT_EQ(result, DeleteIsTarget);
    result = DeleteNotFound;
    row->Delete(row, CursorLeft, cursor, result);
    EXPECT_EQ(result, DeleteIsTarget);
    result = DeleteNotFound;
    row->Delete(Box(), CursorLeft, cursor, result);
    EXPECT_EQ(result, DeleteNotFound);
}

// Guards the limit of cursor indices: a row's length is always the sum of
// its members, and an edit that would take it past 32767 is refused
// whole, leaving the row and the cursor as they were.
TEST(MathRowEditing, RefusesEditsPastTheLargestIndex) {
    kittest::Toolkit kit;
    CLinearMathObject part = Leaf("p");
    CLinearMathObject box = BoxWith(part);
    CLinearMathObject big = Leaf(std::string(30000, 'a').c_str());
    CLinearMathObject row = RowOf({big, box, BoldLeaf(std::string(2766, 'b').c_str())});
    ASSERT_EQ(row->m_length, 32767);
    const std::string text = Text(row);

    CursorLocation cursor(row, 5);
    EXPECT_EQ(row->InsertText(cursor, "c").Get(), row.Get());
    EXPECT_EQ(cursor, CursorLocation(row, 5));
    CLinearMathObject extra = Box();
    EXPECT_EQ(row->Insert(cursor, extra).Get(), row.Get());
    cursor = CursorLocation(big, 7);
    EXPECT_EQ(row->InsertText(cursor, "c").Get(), row.Get());
    EXPECT_EQ(row->Insert(cursor, extra).Get(), row.Get());
    cursor = CursorLocation(box, 1);
    EXPECT_EQ(row->InsertText(cursor, "c").Get(), row.Get());
    EXPECT_EQ(cursor, CursorLocation(box, 1));
    EXPECT_EQ(Text(row), text);
    EXPECT_EQ(row->m_length, MemberSum(row));
    EXPECT_EQ(big->m_length, 30000);

    // Inside a two-dimensional part the row does not grow.
    cursor = CursorLocation(part, 1);
    EXPECT_EQ(row->InsertText(cursor, "q").Get(), row.Get());
    EXPECT_EQ(Describe(part), "'pq'");
    EXPECT_EQ(row->m_length, 32767);

    EXPECT_EQ(LinearMathObject::Concatenate(Leaf(std::string(20000, 'a').c_str()),
                                            BoldLeaf(std::string(20000, 'b').c_str()), nullptr)
                  .Get(),
              nullptr);

    // Two leaves whose joined bytes the string type cannot hold stay apart.
    std::string wide;
    for (int i = 0; i < 10000; ++i)
        wide += "\xEC\x41";
    CLinearMathObject pair = RowOf({Leaf(wide.c_str()), Leaf(wide.c_str())});
    CLinearMathObject merged = AsRow(pair)->OnMembersChanged(nullptr, VectoredCompoundLinearMathObject::Container::Iterator());
    ASSERT_EQ(merged.Get(), pair.Get());
    EXPECT_EQ(AsRow(pair)->MemberCount(), 2);
    EXPECT_EQ(pair->m_length, 20000);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(static_cast<StringMathObject*>(AsRow(pair)->Member(k))->Text().ByteLength(), 20000);
}

} // namespace row_editing_tests

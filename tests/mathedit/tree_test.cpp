#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "mathedit/windows/MultiLineMathInput.h"

namespace tree_tests {

using namespace mathtest;

// Guards the kind codes that storage writes and the base dispatches on.
TEST(MathTree, KindCodes) {
    kittest::Toolkit kit;
    EXPECT_EQ(Leaf("a")->Type(), 2);
    EXPECT_EQ(RowOf({Box(), Box()})->Type(), 35);
    EXPECT_EQ(CLinearMathObject(new MultiLineMathInput(Leaf("a")))->Type(), 24);
    EXPECT_TRUE(Leaf("a")->IsTextLeaf());
    EXPECT_TRUE(RowOf({})->IsRow());
}

// Guards the walk numbering that carries cursors into undo copies: the
// root is 0, every object of the tree has one number, the same in a clone.
TEST(MathTree, WalkNumbering) {
    kittest::Toolkit kit;
    CLinearMathObject part = Leaf("n");
    CLinearMathObject box = BoxWith(part);
    CLinearMathObject first = Leaf("a");
    CLinearMathObject last = BoldLeaf("c");
    CLinearMathObject row = RowOf({first, box, last});
    EXPECT_EQ(row->GetChildObjectNumber(row.Get()), 0);
    // A leaf is met twice (on the way down and by its own visit).
    EXPECT_EQ(row->GetChildObjectNumber(first.Get()), 1);
    EXPECT_EQ(row->GetChildObjectNumber(box.Get()), 3);
    EXPECT_EQ(row->GetChildObjectNumber(part.Get()), 4);
    EXPECT_EQ(row->GetChildObjectNumber(last.Get()), 6);
    EXPECT_EQ(row->GetChildObjectNumber(Leaf("x").Get()), -1);
    EXPECT_FALSE(row->IsInside(Leaf("x").Get()));
    EXPECT_TRUE(row->IsInside(part.Get()));
    EXPECT_EQ(row->FindChildObjectAtNumber(-1), nullptr);
    EXPECT_EQ(row->FindChildObjectAtNumber(0), row.Get());
    EXPECT_EQ(row->FindChildObjectAtNumber(2), first.Get());
    EXPECT_EQ(row->FindChildObjectAtNumber(4), part.Get());
    EXPECT_EQ(row->FindChildObjectAtNumber(99), nullptr);

    CLinearMathObject copy(row->Clone());
    LinearMathObject* copiedBox = AsRow(copy)->Member(1);
    EXPECT_EQ(row->GetObjectInCopy(copy.Get(), box.Get()), copiedBox);
    EXPECT_EQ(row->GetObjectInCopy(copy.Get(), part.Get()), static_cast<TestBox*>(copiedBox)->m_part.Get());
    EXPECT_EQ(row->MoveCursorToCopy(copy.Get(), CursorLocation(part, 1)).m_index, 1);
}

// Guards the searches: a kind with parts searches below itself only.
TEST(MathTree, Searches) {
    kittest::Toolkit kit;
    CLinearMathObject leaf = Leaf("a");
    CLinearMathObject box = Box();
    CLinearMathObject row = RowOf({leaf, box});
    EXPECT_FALSE(row->Contains(row.Get()));
    EXPECT_TRUE(row->Contains(box.Get()));
    EXPECT_TRUE(leaf->Contains(leaf.Get()));
    EXPECT_FALSE(leaf->Contains(box.Get()));
    EXPECT_FALSE(row->ContainsMatrix());
}

// Guards the whole-object forms of the line operations on objects that are
// not multi-line text.
TEST(MathTree, LineOperationsOnPlainObjects) {
    MathScreen s;
    CLinearMathObject leaf = Leaf("abc");
    CursorLocation cursor(leaf, 2);
    CLinearMathObject cleared = leaf->ClearLine(cursor);
    EXPECT_EQ(Describe(cleared), "''");
    EXPECT_EQ(cursor, CursorLocation(cleared, 0));

    CLinearMathObject row = RowOf({Leaf("ab"), Box()});
    cursor = CursorLocation(row, 1);
    EXPECT_EQ(Describe(row->ClearLines(CursorSelection(row, 0, 1), cursor)), "''");

    leaf = Leaf("abc");
    EXPECT_EQ(leaf->GetLineOrParagraphSelection(CursorLocation(leaf, 1), true, 3), CursorSelection(leaf, 0, 3));
    EXPECT_EQ(leaf->TrimLineInterval(1, 2).start, 1);
    EXPECT_EQ(leaf->TrimLineEnd(3), 3);
    EXPECT_EQ(leaf->UnwrapLines(cursor).Get(), leaf.Get());
    EXPECT_TRUE(leaf->IsPointBefore(QDPoint(1, 50), QDPoint(2, 0)));
    EXPECT_FALSE(Box()->IsPointBefore(QDPoint(3, 0), QDPoint(2, 50)));

    s.Layout(leaf);
    const short w = s.kit.screen->TextWidth("a", MathFontOfRole(RegularTextFontRole), -1);
    EXPECT_EQ(leaf->ClosestCursorLocationRightOf(QDPoint(static_cast<short>(w / 2 + 1), 10)).m_index, 1);
    EXPECT_EQ(leaf->ClosestCursorLocationRightOf(QDPoint(static_cast<short>(w / 2), 10)).m_index, 1);
    EXPECT_EQ(leaf->ClosestCursorLocationRightOf(QDPoint(0, 10)).m_index, 0);
}

// Guards formatted text insertion: text that begins with a line break is
// inserted plain.
TEST(MathTree, FormattedTextInsertion) {
    kittest::Toolkit kit;
    LinearMathObject::Format bold;
    bold.SetBold();
    CLinearMathObject leaf = Leaf("ab");
    CursorLocation cursor(leaf, 1);
    CLinearMathObject result = leaf->InsertText(cursor, "\rz", bold);
    EXPECT_EQ(Describe(result), "'a\rzb'");
    result = result->InsertText(cursor, "q", bold);
    EXPECT_EQ(Describe(result), "row['a\rz' 'q'b 'b']");
    EXPECT_EQ(cursor, CursorLocation(result, 4));
    result = result->InsertText(cursor, "w", LinearMathObject::Format());
    EXPECT_EQ(Describe(result), "row['a\rz' 'q'b 'wb']");
}

// Guards the parenthesis count that fractions and roots balance their
// texts with; a parenthesis that is the second byte of a character is not
// one.
TEST(MathTree, ParenthesisCheck) {
    const struct {
        const char* text;
        int answer;
        int missing;
    } cases[] = {{"(a", 1, 1}, {"a))", 2, 2}, {"(a)(b)", 0, 0}, {"\xEC(a", 0, 0}, {"((\xED)", 1, 2}};
    for (const auto& c : cases) {
        int missing = -7;
        EXPECT_EQ(LinearMathObject::CheckParenthesis(QDString(c.text), missing), c.answer) << c.text;
        EXPECT_EQ(missing, c.missing) << c.text;
    }
    int missing = -7;
    EXPECT_EQ(LinearMathObject::CheckParenthesis(QDString(""), missing), 1);
    EXPECT_EQ(missing, -7);
}

} // namespace tree_tests

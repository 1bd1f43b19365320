#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace cursor_tests {

using namespace mathtest;

// Guards selections built from two ends in either order and the test for
// "nothing selected" that the windows use to enable commands.
TEST(MathCursor, SelectionsOrderTheirEndsAndKnowWhenTheyAreTrivial) {
    kittest::Toolkit kit;
    CLinearMathObject leaf = Leaf("abcdefgh");
    const CursorSelection s(leaf, 7, 3);
    EXPECT_EQ(s.m_start, 3);
    EXPECT_EQ(s.m_end, 7);
    EXPECT_EQ(s, CursorSelection(leaf, 3, 7));
    EXPECT_NE(s, CursorSelection(Leaf("abcdefgh"), 3, 7));

    EXPECT_TRUE(CursorSelection().IsTrivial());
    EXPECT_FALSE(CursorSelection(Leaf(""), 0, 0).IsTrivial());
    EXPECT_TRUE(CursorSelection(leaf, 2, 2).IsTrivial());
    EXPECT_FALSE(CursorSelection(leaf, 2, 3).IsTrivial());

    const CursorLocation at(leaf, 4);
    EXPECT_EQ(at.AsSelection(), CursorSelection(leaf, 4, 4));
    EXPECT_EQ((at + 2).m_index, 6);
    EXPECT_EQ((at + 2).m_object.Get(), leaf.Get());
}

// Guards cursors kept across a deletion: indices after the deleted stretch
// move back by its width, others stay, other objects are untouched.
TEST(MathCursor, LocationsFollowADeletion) {
    kittest::Toolkit kit;
    CLinearMathObject leaf = Leaf("abcdefghij");
    CursorSelection deleted(leaf, 3, 7);
    const struct {
        short before, after;
    } cases[] = {{9, 5}, {7, 3}, {5, 5}, {2, 2}};
    for (const auto& c : cases) {
        CursorLocation at(leaf, c.before);
        EXPECT_EQ(at.AdjustForDeletion(deleted), c.after) << c.before;
        EXPECT_EQ(at.m_index, c.after);
    }
    CursorLocation elsewhere(Leaf("abcdefghij"), 9);
    EXPECT_EQ(elsewhere.AdjustForDeletion(deleted), 9);
}

// Guards the cursor geometry of locations and selections without an object
// and the one-rectangle rule of selections outside multi-line text.
TEST(MathCursor, GeometryOfLocationsAndSelections) {
    MathScreen screen;
    EXPECT_EQ(CursorLocation().CursorCenter(), QDPoint(0, 0));
    EXPECT_EQ(CursorLocation().CursorLine().start, QDPoint(0, 0));
    EXPECT_EQ(CursorLocation().CursorLine().end, QDPoint(0, 0));

    CLinearMathObject leaf = Leaf("abcd");
    screen.Layout(leaf, QDPoint(10, 20));
    const CursorSelection s(leaf, 1, 3);
    bool last = false;
    const QDRect first = s.MultiSelectionBox(0, last);
    EXPECT_TRUE(last);
    EXPECT_EQ(first, s.SelectionBox());
    last = false;
    EXPECT_EQ(s.MultiSelectionBox(1, last), QDRect());
    EXPECT_TRUE(last);
    bool untouched = false;
    EXPECT_EQ(CursorSelection().MultiSelectionBox(0, untouched), QDRect());
    EXPECT_FALSE(untouched);

    const QDPoint mid((first.left + first.right) / 2, (first.top + first.bottom) / 2);
    EXPECT_TRUE(s.IsInside(mid));
    EXPECT_FALSE(s.IsInside(QDPoint(first.right + 1, mid.y)));
    EXPECT_FALSE(CursorSelection().IsInside(mid));
    EXPECT_EQ(CursorLocation(leaf, 2).CursorCenter(), leaf->GetCursorLocation(2));
}

// Guards GetSelection: both ends in one object give that object's stretch
// in order; one end gives 1 or 2.
TEST(MathCursor, TwoLocationsInOneObjectMakeASelection) {
    kittest::Toolkit kit;
    CLinearMathObject leaf = Leaf("abcdef");
    CursorLocation a(leaf, 5);
    CursorLocation b(leaf, 2);
    CursorSelection out;
    EXPECT_EQ(leaf->GetSelection(a, b, out), 3);
    EXPECT_EQ(out, CursorSelection(leaf, 2, 5));
    CursorLocation away(Leaf("x"), 0);
    EXPECT_EQ(leaf->GetSelection(a, away, out), 1);
    EXPECT_EQ(leaf->GetSelection(away, b, out), 2);
    EXPECT_EQ(leaf->GetSelection(away, away, out), 0);
}

} // namespace cursor_tests

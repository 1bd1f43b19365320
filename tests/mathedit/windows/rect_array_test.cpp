#include <gtest/gtest.h>

#include "mathedit/windows/RectArray.h"

namespace rect_array_tests {

QDRectWithBaseline Box(int width, int height, int descent) {
    QDRectWithBaseline b;
    b.right = static_cast<short>(width);
    b.bottom = static_cast<short>(height);
    b.m_baseline = static_cast<short>(descent);
    return b;
}

// Guards stacking: right and centred alignment against the widest box, the
// running y with stacking, the vertical place kept without it.
TEST(RectArray, StackingAlignsOnTheWidest) {
    QDRectWithBaseline narrow = Box(10, 5, 0), wide = Box(20, 7, 0);
    RectArray a;
    a.Add(&narrow);
    a.Add(&wide);
    QDRect all = a.AlignVertical(QDPoint(100, 50), AlignRight, true);
    EXPECT_EQ(narrow.left, 110);
    EXPECT_EQ(narrow.top, 50);
    EXPECT_EQ(wide.left, 100);
    EXPECT_EQ(wide.top, 55);
    EXPECT_EQ(all, QDRect(QDCompactRect(100, 50, 120, 62)));
    a.AlignVertical(QDPoint(0, 0), AlignCentre, false);
    EXPECT_EQ(narrow.left, 5);
    EXPECT_EQ(narrow.top, 50);
    a.AlignVertical(QDPoint(3, 0), AlignLeft, true);
    EXPECT_EQ(narrow.left, 3);
    EXPECT_EQ(wide.top, 5);
}

// Guards placing in a row: tops, bottoms or centres against the tallest,
// advancing or not.
TEST(RectArray, RowAlignsOnTheTallest) {
    QDRectWithBaseline low = Box(4, 6, 0), high = Box(6, 10, 0);
    RectArray a;
    a.Add(&low);
    a.Add(&high);
    QDRect all = a.AlignHorizontal(QDPoint(10, 20), AlignBottom, true);
    EXPECT_EQ(low.left, 10);
    EXPECT_EQ(low.top, 24);
    EXPECT_EQ(high.left, 14);
    EXPECT_EQ(high.top, 20);
    EXPECT_EQ(all, QDRect(QDCompactRect(10, 20, 20, 30)));
    a.AlignHorizontal(QDPoint(0, 0), AlignCentre, false);
    EXPECT_EQ(low.left, 0);
    EXPECT_EQ(high.left, 0);
    EXPECT_EQ(low.top, 2);
}

// Guards baseline alignment: every baseline on one line, the result as
// tall as the largest ascent plus the largest descent.
TEST(RectArray, BaselineAlignmentAndCompounds) {
    QDRectWithBaseline first = Box(5, 10, 3), second = Box(7, 6, 1);
    RectArray a;
    a.Add(&first);
    a.Add(&second);
    const QDRectWithBaseline all = a.AlignHorizontalBaseline(QDPoint(10, 20));
    EXPECT_EQ(first.top, 20);
    EXPECT_EQ(second.top, 22);
    EXPECT_EQ(second.left, 15);
    EXPECT_EQ(all.bottom - all.top, 10);
    EXPECT_EQ(all.Baseline(), 3);
    EXPECT_EQ(all.right, 22);
    int value = 0;
    EXPECT_EQ(a.FurthestBaseline(value), 0);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(a.TotalWidth(), 12);

    CompoundRectangle both(&a);
    EXPECT_EQ(QDCompactRect(both), QDCompactRect(10, 20, 22, 30));
    both.Translate(QDPoint(2, 3));
    EXPECT_EQ(first.left, 12);
    EXPECT_EQ(first.top, 23);
    EXPECT_EQ(second.top, 25);
    EXPECT_EQ(both.left, 12);

    // A compound with a baseline takes part in another alignment as one box.
    BaselinedCompound block(&a, 4);
    QDRectWithBaseline other = Box(3, 20, 0);
    RectArray line;
    line.Add(&block);
    line.Add(&other);
    line.AlignHorizontalBaseline(QDPoint(0, 0));
    EXPECT_EQ(block.top, 20 - (10 - 4));
    EXPECT_EQ(first.top, block.top);
    EXPECT_EQ(other.left, 12);
}

// Guards the member queries of an empty array: no box is read, the answer
// is a defined "none" and every box and total is empty.
TEST(RectArray, EmptyArrayAnswersNone) {
    RectArray a;
    int value = 99;
    EXPECT_EQ(a.WidestMember(value), -1);
    EXPECT_EQ(value, 0);
    value = 99;
    EXPECT_EQ(a.TallestMember(value), -1);
    EXPECT_EQ(value, 0);
    value = 99;
    EXPECT_EQ(a.FurthestBaseline(value), -1);
    EXPECT_EQ(value, 0);
    value = 99;
    EXPECT_EQ(a.HighestBaseline(value), -1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(a.TotalWidth(), 0);
    EXPECT_EQ(a.TotalHeight(), 0);
    EXPECT_EQ(a.AlignVertical(QDPoint(4, 5), AlignCentre, true), QDRect(QDCompactRect(4, 5, 4, 5)));
    const QDRectWithBaseline line = a.AlignHorizontalBaseline(QDPoint(4, 5));
    EXPECT_EQ(line.right - line.left, 0);
    EXPECT_EQ(line.Baseline(), 0);
    CompoundRectangle none(&a);
    EXPECT_EQ(QDCompactRect(none), QDCompactRect(0, 0, 0, 0));
}

} // namespace rect_array_tests

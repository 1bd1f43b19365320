/*
 * Checks the arithmetic of KitRect and KitPoint, whose coordinates are 16-bit and whose right and
 * bottom edges belong to the rectangle, so a width is right - left + 1. The cases are worked
 * values for packing, overlap, union, shrinking, shifting, centring and subtraction. The last test
 * also depends on the global display orientation and sets it back to upright at its end.
 */
#include <gtest/gtest.h>

#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitRect.h"

namespace kitrect_tests {

KitRect R(short l, short t, short r, short b) { return KitRect(l, t, r, b); }

TEST(KitRect, PackedFormPutsLeftInTheLowestHalf) {
    EXPECT_EQ(R(0, 0, 2143, 2143).Pack(), 0x085f085f00000000ull);
    EXPECT_EQ(KitRect::Unpack(0x085f085f00000000ull), R(0, 0, 2143, 2143));
    // A negative x must stay within its own half: -1 becomes 0xFFFF and must not spread into the y
    // above it.
    EXPECT_EQ(KitPoint(-1, 2).Pack(), 0x0002FFFFu);
}

TEST(KitRect, EdgesAreInclusive) {
    const KitRect a = R(0, 0, 9, 9);
    EXPECT_TRUE(a.Contains(KitPoint(9, 9)));
    EXPECT_FALSE(a.Contains(KitPoint(10, 9)));
    EXPECT_TRUE(a.Overlap(R(9, 0, 20, 9)));  // touching along one column
    EXPECT_FALSE(a.Overlap(R(10, 0, 20, 9)));
    EXPECT_TRUE(a.Contains(R(0, 0, 9, 9)));
    EXPECT_FALSE(a.Contains(R(0, 0, 10, 9)));
}

TEST(KitRect, IntersectionOfDisjointRectanglesIsEmpty) {
    KitRect a = R(0, 0, 5, 5);
    a &= R(10, 10, 20, 20);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_LT(a.right, a.left);
    KitRect u = R(0, 0, 5, 5);
    u |= R(10, -3, 20, 4);
    EXPECT_EQ(u, R(0, -3, 20, 5));
}

TEST(KitRect, ShrinkingClampsAtTheMovedCorner) {
    KitRect a = R(0, 0, 3, 3);
    a -= 5;
    // Left and top move to 5, while right and bottom would drop to -2. They stop at the moved
    // corner, which leaves one pixel and not an inverted rectangle.
    EXPECT_EQ(a, R(5, 5, 5, 5));
    KitRect thin = R(4, 4, 4, 10);
    thin--;
    EXPECT_EQ(thin.right, thin.left);
    KitRect g = R(1, 1, 2, 2);
    g++;
    EXPECT_EQ(g, R(0, 0, 3, 3));
}

TEST(KitRect, ProtectedShiftSaturatesOnlyTheFarEdges) {
    KitRect a = R(32600, 0, 32700, 10);
    a.ProtectedShift(100, 0);
    // 32700 + 100 passes the 16-bit limit and is held at 32767, where a plain shift would wrap to
    // a negative edge.
    EXPECT_EQ(a.right, 32767);
    EXPECT_EQ(a.left, 32700);
    KitRect b = R(-32700, -32700, 0, 0);
    b.ProtectedShift(-100, -100);
    EXPECT_EQ(b.left, -32768);
    EXPECT_EQ(b.top, -32768);
}

TEST(KitRect, Centring) {
    EXPECT_EQ(R(0, 0, 319, 527).Center(), KitPoint(160, 264));
    KitRect a = R(0, 0, 4, 4);
    a.Center(R(10, 10, 30, 30), 1);
    // The middle of 10..30 is 20 and the width is 5, so x runs from 18 to 22. Mode 1 moves only
    // horizontally, mode 2 only vertically.
    EXPECT_EQ(a, R(18, 0, 22, 4));
    a.Center(KitPoint(50, 50), 2);
    EXPECT_EQ(a, R(18, 48, 22, 52));
}

TEST(KitRect, SubtractionKeepsTheLargestOutsidePiece) {
    struct Case {
        KitRect self, other, expect;
    };
    const Case cases[] = {
        {R(0, 0, 9, 9), R(20, 20, 30, 30), R(0, 0, 9, 9)},     // no overlap
        {R(0, 0, 9, 9), R(-5, 5, 15, 20), R(0, 0, 9, 4)},       // within horizontally: part above
        {R(0, 0, 9, 9), R(-5, -5, 15, 3), R(0, 4, 9, 9)},       // part below
        {R(0, 0, 9, 9), R(6, -5, 20, 20), R(0, 0, 5, 9)},       // within vertically: left part
        {R(0, 0, 9, 9), R(-5, -5, 3, 20), R(4, 0, 9, 9)},       // right part
        {R(0, 0, 9, 9), R(2, 5, 20, 20), R(0, 0, 9, 4)},        // above (50) beats left (20)
        {R(0, 0, 9, 9), R(5, 2, 20, 20), R(0, 0, 4, 9)},        // left (50) beats above (20)
        {R(0, 0, 9, 9), R(5, 5, 20, 20), R(0, 0, 4, 9)},        // tie goes to the left strip
    };
    for (const Case& c : cases) {
        KitRect a = c.self;
        a ^= c.other;
        EXPECT_EQ(a, c.expect) << c.other.left << "," << c.other.top;
    }
    KitRect covered = R(2, 2, 5, 5);
    covered ^= R(0, 0, 9, 9);
    // Nothing is left of a covered rectangle: top becomes bottom + 1, which reads as empty.
    EXPECT_EQ(covered.top, 6);
    EXPECT_EQ(covered.bottom, 5);
}

TEST(KitRect, SidewayAdjustment) {
    QD_SetDisplayOrientation(0, 0);
    KitRect a;
    EXPECT_EQ(a.SetSideway(3, 130, 316, 280, 1), 1);
    EXPECT_EQ(a, R(3, 130, 316, 280));

    QD_SetDisplayOrientation(1, 0);
    EXPECT_EQ(a.SetSideway(3, 130, 316, 280, 1), 1);
    // Turned, the rectangle moves 104 right and 104 up with its size kept.
    EXPECT_EQ(a, R(107, 26, 420, 176));
    EXPECT_EQ(a.SetSideway(9, 50, 288, 111, 1), 0);
    // 50 - 104 would be above the screen, so the top stops at 0, the height stays, and the answer
    // is 0.
    EXPECT_EQ(a, R(113, 0, 392, 61));
    KitRect b = R(0, 0, 10, 10);
    EXPECT_EQ(b.ShiftSideway(5, 5, 0), 1);
    // With the last argument 0, y gets no upward move: 5 stays 5, while x becomes 5 + 104.
    EXPECT_EQ(b, R(109, 5, 119, 15));
    QD_SetDisplayOrientation(0, 0);
}

}  // namespace kitrect_tests

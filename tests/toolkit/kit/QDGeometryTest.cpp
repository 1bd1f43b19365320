/*
 * Checks the 16-bit geometry types on plain values, with no screen or toolkit set up. Most inputs
 * sit near -32768 and 32767, where a sum that wrapped would change sign and show at once.
 * Rectangles are covered before line clipping, whose table is written in compact rectangles that
 * are widened to QDRect for the call. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "toolkit/kit/QDGeometry.h"

namespace {

// Guards against coordinates that wrap around the 16-bit range instead of
// stopping at its limits.
TEST(Geometry, PointArithmeticSaturates) {
    QDPoint p(32000, 0);
    p.Offset(1000, 0);
    EXPECT_EQ(p, QDPoint(32767, 0));
    QDPoint q(-32000, 0);
    q.Offset(QDPoint(-1000, 0));
    EXPECT_EQ(q, QDPoint(-32768, 0));
    EXPECT_EQ(QDPoint(30000, -30000) + QDPoint(30000, -30000), QDPoint(32767, -32768));
    EXPECT_EQ(QDPoint(-30000, 30000) - QDPoint(30000, -30000), QDPoint(-32768, 32767));
    // Negation does not saturate like the sums above: 32768 has no 16-bit value, and -32768 is
    // expected back unchanged.
    EXPECT_EQ(-QDPoint(-32768, 5), QDPoint(-32768, -5));
    QDPoint s;
    s.SetInts(40000, -40000);
    EXPECT_EQ(s, QDPoint(32767, -32768));
    KitPoint k = QDPoint(3, -4);
    EXPECT_EQ(k, KitPoint(3, -4));
}

// Guards against rectangles left inverted or edges that wrap.
TEST(Geometry, CompactRectangleEdges) {
    EXPECT_EQ(QDCompactRect(10, 20, 0, 5), QDCompactRect(0, 5, 10, 20));
    EXPECT_EQ(QDCompactRect(QDPoint(4, 9), QDPoint(1, 2)), QDCompactRect(1, 2, 4, 9));
    QDCompactRect r;
    // Both limits and order are at work: 40000 stops at 32767, -40000 at -32768, and the two then
    // swap so that left is the smaller.
    r.SetInts(40000, 0, -40000, 3);
    EXPECT_EQ(r, QDCompactRect(-32768, 0, 32767, 3));
    r.SetLeft(50);  // one edge: not normalised
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.right, 32767);

    QDCompactRect e(0, 0, 32760, 10);
    e.Expand(10);
    EXPECT_EQ(e, QDCompactRect(-10, -10, 32767, 20));
    QDCompactRect m(0, 0, 32760, 10);
    m.MoveRightEdge(100);
    m.MoveTop(-5);
    EXPECT_EQ(m.right, 32767);
    EXPECT_EQ(m.top, -5);

    const QDCompactRect box(0, 0, 10, 10);
    // All four edges belong to the box, so x = 10 is inside and 11 is the first column outside.
    for (QDPoint p : {QDPoint(0, 5), QDPoint(10, 5), QDPoint(5, 0), QDPoint(5, 10)})
        EXPECT_TRUE(box.IsInside(p)) << p.x << "," << p.y;
    EXPECT_FALSE(box.IsInside(QDPoint(11, 5)));
    QDCompactRect u(0, 0, 1, 1);
    u.Union(QDCompactRect(-3, 2, 0, 7));
    EXPECT_EQ(u, QDCompactRect(-3, 0, 1, 7));

    QDRect t(0, 0, 10, 10);
    // The right edge comes to 10 + 32760 = 32770 and reads back as 32767, so the compact width
    // shrinks from 10 to 7.
    t.Translate(QDPoint(32760, -32760));
    EXPECT_EQ(QDCompactRect(t), QDCompactRect(32760, -32760, 32767, -32750));
    EXPECT_EQ(t.Baseline(), 0);
}

// The expected line is compared for rejected lines too. In the corner case the start moves along
// the slope from (-5, 4) to (0, -1); both ends are then above the top edge, so visible is 0.
struct ClipCase {
    QDLine line;
    QDCompactRect rect;
    int visible;
    QDLine expected;
};

// Guards against clipped end points off the rectangle's edge and rejected
// lines that come back moved.
TEST(Geometry, LineClipping) {
    const ClipCase cases[] = {
        {QDLine({-10, 5}, {110, 5}), {0, 0, 100, 10}, 1, QDLine({0, 5}, {100, 5})},
        {QDLine({-10, -10}, {20, 20}), {0, 0, 10, 10}, 1, QDLine({0, 0}, {10, 10})},
        {QDLine({-20, 1}, {-5, 8}), {0, 0, 10, 10}, 0, QDLine({-20, 1}, {-5, 8})},
        {QDLine({2, 2}, {8, 8}), {0, 0, 10, 10}, 1, QDLine({2, 2}, {8, 8})},
        {QDLine({5, -20}, {5, 30}), {0, 0, 10, 10}, 1, QDLine({5, 0}, {5, 10})},
        // Passes by a corner: rejected once one end is moved.
        {QDLine({-5, 4}, {4, -5}), {0, 0, 10, 10}, 0, QDLine({0, -1}, {4, -5})},
        // Spans wider than 32 bits of product.
        {QDLine({-32768, -32768}, {32767, 32767}), {0, 0, 10, 10}, 1, QDLine({0, 0}, {10, 10})},
    };
    for (const ClipCase& c : cases) {
        // Starts at -1, which is neither answer, so a Clip that never sets it fails.
        int visible = -1;
        QDLine out = c.line.Clip(QDRect(c.rect), visible);
        EXPECT_EQ(visible, c.visible) << c.line.start.x << "," << c.line.start.y;
        EXPECT_EQ(out.start, c.expected.start) << c.line.start.x << "," << c.line.start.y;
        EXPECT_EQ(out.end, c.expected.end) << c.line.start.x << "," << c.line.start.y;
    }
    const QDLine unit;
    EXPECT_EQ(unit.start, QDPoint(0, 0));
    EXPECT_EQ(unit.end, QDPoint(1, 0));
    const QDLine l({7, -2}, {3, 9});
    EXPECT_EQ(l.Left(), 3);
    EXPECT_EQ(l.Right(), 7);
    EXPECT_EQ(l.Top(), -2);
    EXPECT_EQ(l.Bottom(), 9);
    EXPECT_EQ(QDLine::setoutcode(-1, 11, QDRect(0, 0, 10, 10)), 8 | 2);
}

// Guards against rounding away from zero and inverted intervals.
TEST(Geometry, MidPointsAndIntervals) {
    EXPECT_EQ(MidPoint({1, 1}, {2, 2}), QDPoint(1, 1));
    // The exact middle is -1.5; dropping the fraction gives -1, where rounding down would give -2.
    EXPECT_EQ(MidPoint({-1, -1}, {-2, -2}), QDPoint(-1, -1));
    EXPECT_EQ(MidPoint({32767, -32768}, {32767, -32768}), QDPoint(32767, -32768));
    // The intervals do not meet: the later start is 7 and the earlier end 5, so the result is
    // empty at 7.
    const SCInterval i = Intersection({0, 5}, {7, 9});
    EXPECT_EQ(i.start, 7);
    EXPECT_EQ(i.end, 7);
    const SCInterval j = Intersection({0, 5}, {3, 9});
    EXPECT_EQ(j.start, 3);
    EXPECT_EQ(j.end, 5);
    const SCInterval u = Union({4, 5}, {-2, 3});
    EXPECT_EQ(u.start, -2);
    EXPECT_EQ(u.end, 5);
}

} // namespace

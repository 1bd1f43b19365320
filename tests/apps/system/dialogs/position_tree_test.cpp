// The layout tree moves widgets into cells: rows share out their width
// between flexible children, groups place children one after another and
// stop at their far edge, and alignment centres a widget in its cell.
#include <gtest/gtest.h>

#include <memory>

#include "apps/shared/dialogs/PositionTree.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitThing.h"

namespace {

// A leaf whose cell is recorded (no widget).
PositionRect* Leaf(short width, short height, bool fixed) {
    auto* r = new PositionRect(KitRect(0, 0, static_cast<short>(width - 1), static_cast<short>(height - 1)));
    r->SetFixed(fixed);
    return r;
}

TEST(PositionTree, RowSharesFreeWidthAmongFlexibleCells) {
    struct Case {
        short rowLeft, rowWidth, labelWidth, controlWidth;
        short labelLeft, labelRight, controlLeft, controlRight;
    };
    const Case cases[] = {
        // free width 314 - 3 * 8 - 200 = 90: the label's cell is 91 wide.
        {0, 314, 60, 200, 8, 98, 106, 305},
        {20, 314, 60, 200, 28, 118, 126, 325},
        // Fixed wider than the row: no free width, a one-pixel label cell;
        // the control stops at the row's right edge.
        {0, 150, 60, 200, 8, 8, 16, 215},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowWidth);
        PositionRow row(KitRect(c.rowLeft, 10, static_cast<short>(c.rowLeft + c.rowWidth - 1), 40));
        PositionRect* label = Leaf(c.labelWidth, 20, false);
        PositionRect* control = Leaf(c.controlWidth, 26, true);
        row.Add(label);
        row.Add(control);
        for (int pass = 0; pass < 2; ++pass) {  // laying out again gives the same cells
            row.Position();
            EXPECT_EQ(label->current, KitRect(c.labelLeft, 10, c.labelRight, 29));
            EXPECT_EQ(control->current, KitRect(c.controlLeft, 10, c.controlRight, 35));
        }
    }
}

TEST(PositionTree, ColumnStacksAndStopsAtItsBottom) {
    PositionColumn column(KitRect(5, 0, 100, 60));
    PositionRect* a = Leaf(50, 30, false);
    PositionRect* b = Leaf(50, 30, false);
    PositionRect* c = Leaf(50, 30, false);
    column.Add(a);
    column.Add(b);
    column.Add(c);
    column.Position();
    EXPECT_EQ(a->current, KitRect(5, 6, 54, 35));
    EXPECT_EQ(b->current, KitRect(5, 41, 54, 70));  // 35 + 6
    EXPECT_EQ(c->current, KitRect(5, 60, 54, 89));  // past the bottom: stays at it

    PositionColumn empty(KitRect(0, 0, 10, 10));
    empty.Position();
    EXPECT_EQ(empty.current, KitRect(0, 0, 10, 10));
}

TEST(PositionTree, AlignmentPlacesWidgetInsideItsCell) {
    kittest::Toolkit kit;
    struct Case {
        int horizontal, vertical;
        KitRect expected;
    };
    // An 11 x 5 widget in a 20 x 20 cell at (100, 200).
    const Case cases[] = {
        {PositionAlignCentre, PositionAlignCentre, KitRect(104, 207, 114, 211)},
        {PositionAlignStart, PositionAlignStart, KitRect(100, 200, 110, 204)},
        {PositionAlignEnd, PositionAlignEnd, KitRect(109, 215, 119, 219)},
        {3, 3, KitRect(100, 200, 110, 204)},  // 3 acts as left and top
    };
    for (const Case& c : cases) {
        KitThing widget(KitRect(-40, 300, -30, 304), 1, 0);
        PositionThing cell(&widget, KitRect(100, 200, 119, 219));
        cell.SetAlignment(c.horizontal, c.vertical);
        cell.Position();
        EXPECT_EQ(widget.fullRect, c.expected) << c.horizontal << "," << c.vertical;
    }
}

} // namespace

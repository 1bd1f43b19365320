// Selecting and dragging with the pen, the Edit menu's Cut, Copy, Paste and
// Delete, ready-made shapes fitted into the view, and drags between
// windows: a selection must move (or be copied) by exactly the offset
// dragged, a tap must not turn into a drop, and a drop must bring what the
// other window dragged.
#include "PenSupport.h"

#include "apps/geometry-objects/GAnnotation.h"
#include "apps/geometry/GeometryClipboard.h"
#include "apps/geometry/GeometrySelectionModes.h"
#include "core/QDClipboard.h"
#include "toolkit/kit/KitPresentationManager.h"

using namespace geomwin;

namespace {

using W = GeometryModuleWindow;

class PenSelection : public PenTest {
protected:
    std::vector<gobject*> Selected() {
        std::vector<gobject*> out;
        for (gobject* o : Order())
            if (o->selected()) out.push_back(o);
        return out;
    }
    std::vector<std::string> Places(geometry_type t) {
        std::vector<std::string> out;
        for (gobject* o : OfType(t)) out.push_back(XY(o));
        return out;
    }
};

// A window that is dragged from and gives one item when asked, as another
// application's window does.
class DragSource : public KitWindow {
public:
    explicit DragSource(QDClipboard* (*make)()) : KitWindow(KitRect(0, 0, 10, 10), 0), make(make) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == 3854) {
            ++asked;
            static_cast<QDDragAndDropObject*>(m.pointer)->Replace(make());
            return 0;
        }
        return KitWindow::Message(m);
    }
    QDClipboard* (*make)();
    int asked = 0;
};

} // namespace

TEST_F(PenSelection, TapsSelectAndEmptySpaceDeselects) {
    gpoint* a = Point("1", "1");
    gpoint* b = Point("-2", "-2");
    Click(W::CmdSelect);
    Tap(P("1", "1"));
    EXPECT_EQ(Selected(), std::vector<gobject*>{a});
    Tap(P("-2", "-2"));
    EXPECT_EQ(Selected().size(), 2u) << "a tap adds to the selection";
    EXPECT_NE(Doc()->current_selection.Get(), nullptr);
    Tap(P("3", "-3"));
    EXPECT_TRUE(Selected().empty());
    (void)b;
}

// The whole selection follows a press on any of its objects; a drag back
// to where it started moves nothing.
TEST_F(PenSelection, DraggingTheSelectionMovesItByTheOffset) {
    Point("1", "1");
    Point("-2", "-2");
    Point("3", "-1");
    Click(W::CmdSelect);
    Tap(P("1", "1"));
    Tap(P("-2", "-2"));
    Drag(P("1", "1"), P("2", "2"));
    EXPECT_EQ(Places(gtype::kPoint), (std::vector<std::string>{"2,2", "-1,-1", "3,-1"}));
    EXPECT_EQ(Selected().size(), 2u);
    EXPECT_EQ(ModeId(), W::CmdSelect);

    Down(P("2", "2"));
    MoveTo(P("0", "0"));
    MoveTo(P("2", "2"));
    Up(P("2", "2"));
    EXPECT_EQ(Places(gtype::kPoint), (std::vector<std::string>{"2,2", "-1,-1", "3,-1"}));
    EXPECT_EQ(Selected().size(), 2u);

    // Undo takes the move back whole.
    Drag(P("2", "2"), P("2", "1"));
    EXPECT_EQ(Places(gtype::kPoint), (std::vector<std::string>{"2,1", "-1,-2", "3,-1"}));
    w->Undo();
    EXPECT_EQ(Places(gtype::kPoint), (std::vector<std::string>{"2,2", "-1,-1", "3,-1"}));
}

TEST_F(PenSelection, TheCopyToolLeavesTheSelectionAndAddsCopiesAtTheOffset) {
    // Made one by one: the order of a call's arguments is the compiler's.
    gpoint* a = Point("0", "0");
    gpoint* b = Point("2", "0");
    Segment(a, b);
    Click(W::CmdSelectCopy);
    Tap(P("1", "0"));
    ASSERT_EQ(Selected().size(), 1u);
    Drag(P("1", "0"), P("1", "-2"));
    EXPECT_EQ(OfType(gtype::kSegment).size(), 2u);
    EXPECT_EQ(Places(gtype::kPoint), (std::vector<std::string>{"0,0", "2,0", "2,-2", "0,-2"}));
    EXPECT_EQ(ModeId(), W::CmdSelectCopy);
}

// The pen shaking by a pixel over the view must not flicker highlights on
// and off: moves under 2 pixels each way are no moves.
TEST_F(PenSelection, JitterBelowTwoPixelsLeavesTheHighlight) {
    gpoint* a = Point("0", "0");
    Click(W::CmdSelect);
    const KitPoint at = Screen(P("0", "0"));
    // 7 pixels off is outside the pick box, 6 inside it.
    SendAt(MsgPointerDown, KitPoint(static_cast<short>(at.x + 7), at.y));
    SendAt(MsgPointerMove, KitPoint(static_cast<short>(at.x + 6), at.y));
    EXPECT_EQ(w->snapObject, nullptr);
    SendAt(MsgPointerMove, KitPoint(static_cast<short>(at.x + 5), at.y));
    EXPECT_EQ(w->snapObject, a);
    SendAt(MsgPointerUp, KitPoint(static_cast<short>(at.x + 5), at.y));
}

TEST_F(PenSelection, SelectDeselectTogglesOnlyTheTappedObject) {
    gpoint* a = Point("1", "1");
    gpoint* b = Point("-2", "-2");
    Select({a, b});
    Click(W::CmdSelectDeselect);
    EXPECT_EQ(ModeId(), W::CmdSelectDeselect);
    Tap(P("1", "1"));
    EXPECT_EQ(Selected(), std::vector<gobject*>{b});
    Tap(P("1", "1"));
    EXPECT_EQ(Selected().size(), 2u);
    Tap(P("3", "3"));
    EXPECT_EQ(Selected().size(), 2u) << "empty space changes nothing";
}

// A point's box is 7 x 7; a figure's spans it; nothing selected, the view.
TEST_F(PenSelection, SelectionBoxes) {
    gpoint* a = Point("1", "1");
    Select({a});
    QDRect r = w->GetSelectionRect();
    EXPECT_EQ(r.right - r.left + 1, 7);
    EXPECT_EQ(r.bottom - r.top + 1, 7);
    const KitPoint s = Screen(P("1", "1"));
    EXPECT_EQ(r.left + 3, s.x - View()->clientRect.left);

    gsegment* level = Segment(Point("-2", "-1"), Point("2", "-1"));
    Select({level});
    r = w->GetSelectionRect();
    EXPECT_EQ(r.bottom - r.top + 1, 7) << "a level segment gets height";
    EXPECT_GT(r.right - r.left, 100);

    Select({});
    r = w->GetSelectionRect();
    EXPECT_EQ(r.right - r.left, View()->clientRect.right - View()->clientRect.left);
}

TEST_F(PenSelection, CutCopyPasteAndDeleteFromTheEditMenu) {
    gpoint* a = Point("1", "1");
    Point("-2", "-2");
    Select({a});
    Click(W::CmdCopy);
    ASSERT_NE(kit.frame->GetClipboard(), nullptr);
    // Without the grid, 10 pixels right and down.
    Click(W::CmdPaste);
    auto points = OfType(gtype::kPoint);
    ASSERT_EQ(points.size(), 3u);
    const s_vector tenPixels = w->PixelsToWorld(10, 10);
    EXPECT_TRUE(Near(points[2]->as_point().x, R("1") + tenPixels.x, "1E-9")) << XY(points[2]);
    EXPECT_TRUE(Near(points[2]->as_point().y, R("1") + tenPixels.y, "1E-9")) << XY(points[2]);
    EXPECT_EQ(Selected(), std::vector<gobject*>{points[2]}) << "the pasted copy is the selection";

    // With the grid shown, one grid step.
    Doc()->grid_shown = true;
    Select({a});
    Click(W::CmdPaste);
    EXPECT_EQ(XY(OfType(gtype::kPoint).back()), "2,0");

    Click(W::CmdDelete);
    EXPECT_EQ(OfType(gtype::kPoint).size(), 3u);
    Select({a});
    Click(W::CmdCut);
    EXPECT_EQ(OfType(gtype::kPoint).size(), 2u);
    Click(W::CmdPaste);
    EXPECT_EQ(OfType(gtype::kPoint).size(), 3u) << "what was cut comes back";

    // Keyboard input is typed, never pasted.
    kit.frame->SetClipboard(new QDKeyboardClipboard("x^2+y^2=4"));
    Click(W::CmdPaste);
    EXPECT_EQ(Order().size(), 3u);
    // The Delete key does what the menu does.
    Select({OfType(gtype::kPoint)[0]});
    KitMessage backspace(MsgKeyDown, w, nullptr, 8);
    w->Message(backspace);
    EXPECT_EQ(OfType(gtype::kPoint).size(), 2u);
}

// A tap of the ready-made shape tools fills the view less 40 pixels all
// round; a dragged rectangle holds the shape.
TEST_F(PenSelection, ShapesFitTheRectangleOrTheInsetView) {
    struct Case {
        QDPoint a, b;
        QDRect expected;
    };
    const Case cases[] = {
        {QDPoint(100, 100), QDPoint(103, 160), QDRect(40, 40, 259, 359)},
        {QDPoint(100, 100), QDPoint(160, 104), QDRect(40, 40, 259, 359)},
        {QDPoint(160, 150), QDPoint(100, 100), QDRect(100, 100, 160, 150)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeometrySpecialShapeMode::ShapeRectangle(c.a, c.b, 300, 400), c.expected)
            << c.a.x << "," << c.a.y;

    Click(2108);
    EXPECT_EQ(ModeId(), 2108);
    Tap(P("0", "0"));
    EXPECT_EQ(OfType(gtype::kSegment).size(), 4u);
    auto points = OfType(gtype::kPoint);
    ASSERT_EQ(points.size(), 4u);
    const KitRect& v = View()->clientRect;
    const s_point topLeft = w->ToWorld(QDPoint(40, 40));
    const s_point bottomRight = w->ToWorld(QDPoint(static_cast<short>(v.right - v.left - 40),
                                                   static_cast<short>(v.bottom - v.top - 40)));
    SCReal xmin = points[0]->as_point().x, xmax = xmin, ymin = points[0]->as_point().y, ymax = ymin;
    for (gobject* p : points) {
        const s_point q = p->as_point();
        if (q.x < xmin) xmin = q.x;
        if (q.x > xmax) xmax = q.x;
        if (q.y < ymin) ymin = q.y;
        if (q.y > ymax) ymax = q.y;
    }
    EXPECT_TRUE(Near(xmin, topLeft.x, "0.1")) << S(xmin) << " " << S(topLeft.x);
    EXPECT_TRUE(Near(xmax, bottomRight.x, "0.1")) << S(xmax) << " " << S(bottomRight.x);
    EXPECT_TRUE(Near(ymax, topLeft.y, "0.1")) << S(ymax) << " " << S(topLeft.y);
    EXPECT_TRUE(Near(ymin, bottomRight.y, "0.1")) << S(ymin) << " " << S(bottomRight.y);
    EXPECT_EQ(ModeId(), W::CmdSelect) << "one shape per choice of the tool";
    w->Undo();
    EXPECT_TRUE(Order().empty());
}

// While the drawing waits for drops, a tap in it is a tap; a release of a
// press made in another window drops what that window drags.
TEST_F(PenSelection, OnlyAPressFromElsewhereDrops) {
    DragSource source([]() -> QDClipboard* { return new QDTextClipboard("x^2+y^2=4"); });
    kit.pm->SetDragObject(&source);
    w->InstallMode(w->NewDropWaitMode());
    Tap(P("1", "1"));
    EXPECT_TRUE(Order().empty());

    // The press in the other window makes it the drag's source again (every
    // release ends a drag).
    kit.pm->SetDragObject(&source);
    // Hovering in: the view inverts while something is there to drop.
    SCEvent enter;
    enter.type = SCEvent::PenEntered;
    View()->OnMouseEnterEvent(enter);
    auto* wait = dynamic_cast<GeometryWaitForDropMode*>(View()->mode.Get());
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->inverted);
    Up(P("1", "1"));
    EXPECT_FALSE(wait->inverted);
    ASSERT_EQ(Order().size(), 1u) << "the dragged text arrives";
    w->Undo();
    EXPECT_TRUE(Order().empty()) << "a drop is undone as one change";
    kit.pm->SetDragObject(nullptr);
}

// A figure dragged out of one drawing into another arrives linked: moving
// it at home moves it there, and dropping it again adds nothing.
TEST_F(PenSelection, AFigureDraggedToAnotherDrawingArrivesLinked) {
    auto* other = new GeometryModuleWindow(QDMainFrame::FullAppRectangle(), kit.frame, nullptr, false);
    GeometryDocument* there = other->Document();
    gpoint* a = Point("1", "1");
    Select({a});
    Click(W::CmdSelect);
    // The press on the selection starts the drag; leaving the view hands
    // the selection over.
    Down(P("1", "1"));
    MoveTo(P("1.5", "1"));
    KitMessage leave(MsgPointerExit, View(), nullptr);
    View()->Message(leave);
    EXPECT_TRUE(w->HaveDrop()) << "the view is the drag's source";
    other->InstallMode(other->NewDropWaitMode());
    SCEvent up;
    up.type = SCEvent::PenUp;
    up.point = QDPoint(50, 50);
    other->View()->ProcessEvent(up);
    ASSERT_EQ(there->engine.display_list.live().size(), 1u);
    gobject* linked = there->engine.display_list.live()[0];
    EXPECT_EQ(XY(linked), "1,1");
    EXPECT_EQ(there->HotLinks().GetSize() > 0, true);

    // Dropped again: the figure is linked already.
    EXPECT_FALSE(other->DoDrop(QDPoint(60, 60)));
    EXPECT_EQ(there->engine.display_list.live().size(), 1u);
    kit.pm->SetDragObject(nullptr);
    delete other;
}

// The geometry window under the pen: pick boxes, snap highlights and the
// status texts, moving the selection, and the measurement box with the
// measurements and labels made from the selection.
#include "GeometryWindowSupport.h"

#include "apps/geometry-objects/GAnnotation2D.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GPolygon.h"
#include "toolkit/widgets/QDDropDownButton.h"

using namespace geomwin;

namespace {

using W = GeometryModuleWindow;


// Fixture for working the geometry window by pen. Its helpers turn what the window reports into
// plain values: the object found under the pen, the measurements in the drawing and the screen row
// of a label.
class GeometryPen : public GeometryWindowTest {
protected:
    // The window hands the object back through a reference argument. It starts as null here, so a
    // miss reads as null even if the call leaves the argument untouched.
    gobject* Found(QDPoint pen, bool select) {
        gobject* found = nullptr;
        w->HighlightSelectEntity(pen, select, found);
        return found;
    }
    // Keeps the drawing order, so a measurement made later comes after the earlier ones and
    // made[0] is the oldest. The cast is sound only because the type is checked first.
    std::vector<gmeasurement*> Measurements() {
        std::vector<gmeasurement*> out;
        for (gobject* o : Order())
            if (o->type() == gtype::kMeasurement) out.push_back(static_cast<gmeasurement*>(o));
        return out;
    }
    // The screen row of a label's top.
    int Row(gobject* o) { return World()->WorldToScreen(o->as_point()).y; }
};

} // namespace

TEST_F(GeometryPen, PixelOffsetsBecomeWorldOffsetsAtTheViewsScales) {
    World()->xPixelsPerUnit = R("20");
    World()->yPixelsPerUnit = R("10");
    // Ten pixels at 20 per unit are 0.5 in x, and ten at 10 per unit are 1 in y. The y offset
    // changes sign because screen rows grow downwards while world y grows upwards.
    const s_vector d = w->PixelsToWorld(10, 10);
    EXPECT_TRUE(Near(d.x, "0.5"));
    EXPECT_TRUE(Near(d.y, "-1"));
    // The box reaches 6 pixels to each side of the pen: 100 - 6 = 94 is the left edge. Both edges
    // belong to the box, hence the + 1 that makes its width 13.
    const QDRect box = w->ScreenPickBox(QDPoint(100, 50));
    EXPECT_EQ(box.right - box.left + 1, 13);
    EXPECT_EQ(box.bottom - box.top + 1, 13);
    EXPECT_EQ(box.left, 94);
}

TEST_F(GeometryPen, TheStatusBarNamesWhatThePenSnapsTo) {
    gpoint* a = Point("-3", "2");
    // The two segments cross at the origin, which is an end of neither, so that snap can only come
    // from the crossing. The point (1,1) lies on s1 alone.
    gsegment* s1 = Segment(Point("-2", "-2"), Point("2", "2"));
    gsegment* s2 = Segment(Point("-2", "2"), Point("2", "-2"));
    (void)s1;
    (void)s2;
    struct Case {
        const char* where;
        s_point at;
        std::string status;
    };
    const Case cases[] = {
        {"on A", P("-3", "2"), "Snap to " + std::string(a->StringInfo().Text())},
        {"where the segments cross", P("0", "0"), "Snap to Intersection"},
        {"on one segment", P("1", "1"), "Snap to " + std::string(s1->StringInfo().Text())},
        // Empty space: the pen's position, cleaned.
        {"nowhere", P("3", "-1"), "(3,-1)"},
    };
    for (const Case& c : cases) {
        const QDPoint pen = Pen(c.at);
        // The highlight is refreshed before the status, so the text is taken with the snap target
        // of this same pen position and not of the case before it.
        w->HighlightSnapEntities(pen);
        w->UpdateStatusBar(pen);
        EXPECT_EQ(Status(), c.status) << c.where;
    }
    // The last case was empty space, so the target found by the earlier cases has to be gone
    // again.
    EXPECT_EQ(w->snapObject, nullptr);
    w->HighlightSnapEntities(Pen(P("-3", "2")));
    EXPECT_EQ(w->snapObject, a);
    EXPECT_EQ(w->snapCode, 1);
}

TEST_F(GeometryPen, DraggingReportsAPointsNewPlaceOrTheOffset) {
    gpoint* a = Point("1", "1");
    gpoint* b = Point("2", "1");
    World()->xPixelsPerUnit = R("20");
    World()->yPixelsPerUnit = R("20");
    Select({a});
    // At 20 pixels per unit, 20 right and 40 up are the offset (1,2). With one point selected the
    // status gives its new place, (1,1) + (1,2) = (2,3). With two selected no single place would
    // do, and the offset itself is shown after "d:".
    w->UpdateStatusOnMove(20, -40);
    EXPECT_EQ(Status(), "(2,3)");
    Select({a, b});
    w->UpdateStatusOnMove(20, -40);
    EXPECT_EQ(Status(), "d:(1,2)");
}

TEST_F(GeometryPen, ATappedObjectIsSelectedAndAMissClearsTheSelection) {
    gsegment* s = Segment(Point("0", "0"), Point("3", "4"));
    // The pen is at the middle of the segment, away from both end points, so the segment itself is
    // found. Its length is the root of 9 + 16, the 5 expected in the box.
    EXPECT_EQ(Found(Pen(P("1.5", "2")), true), s);
    EXPECT_TRUE(s->selected());
    ASSERT_NE(w->CurrentSelection(), nullptr);
    // The segment's length shows in the box, its selector beside it.
    EXPECT_EQ(Box(), "5");
    ASSERT_NE(w->measureSelectButton, nullptr);
    EXPECT_EQ(w->measureSelectButton->ButtonId(), 2070);
    EXPECT_TRUE(Enabled(2214));   // Measurement > Length
    EXPECT_TRUE(Enabled(2302));   // Slider > Length
    EXPECT_FALSE(Enabled(2218));  // no radius
    EXPECT_FALSE(Enabled(2303));

    // A miss with select on is more than a null result: the selection, the box text, the selector
    // button and the menu items that depended on the segment all have to be reset with it.
    EXPECT_EQ(Found(Pen(P("-4", "4")), true), nullptr);
    EXPECT_FALSE(s->selected());
    EXPECT_EQ(w->CurrentSelection(), nullptr);
    EXPECT_EQ(Box(), "");
    EXPECT_EQ(w->measureSelectButton, nullptr);
    EXPECT_FALSE(Enabled(2214));
}

TEST_F(GeometryPen, ADraggedSelectionMovesAndIsUndoable) {
    gpoint* a = Point("1", "1");
    World()->xPixelsPerUnit = R("20");
    World()->yPixelsPerUnit = R("20");
    Select({a});
    // The two pens are 20 pixels right and 40 up apart, so the point moves by (1,2). Only the
    // difference between them matters, and neither has to lie on the point.
    w->MoveSelectedEntities(QDPoint(100, 100), QDPoint(120, 60));
    EXPECT_EQ(XY(a), "2,3");
    w->Undo();
    // The point is looked up in the list again, so the check does not depend on the object behind
    // a still being the one in the drawing after the undo.
    EXPECT_EQ(XY(Doc()->engine.display_list.at(0)), "1,1");
}

TEST_F(GeometryPen, PinningSavesTheStateEvenOfAnEmptyDrawing) {
    w->PinSelection(true, true);
    // With nothing drawn the frame gets no undo item. The same call made once a point exists
    // registers the window.
    EXPECT_EQ(kit.frame->UndoThing(), nullptr);
    Point("1", "1");
    w->PinSelection(true, true);
    EXPECT_EQ(kit.frame->UndoThing(), static_cast<QDUndoThing*>(w));
    // Empties the frame's undo slot, so that the frame no longer points to the window when the
    // fixture is taken down.
    kit.frame->SetUndoThing(nullptr);
}

TEST_F(GeometryPen, MeasurementsTakeTheirCaptionsFromWhatTheyMeasure) {
    gsegment* s = Segment(Point("0", "0"), Point("3", "4"));
    // The circle is built by hand, so it has to be added to the engine and the constraints
    // resolved before it is selected and measured.
    auto* c = new gcircle(Point("5", "5"), Point("6", "5"));
    Doc()->engine.add(c);
    Doc()->engine.resolve_constraints();
    struct Case {
        gobject* selected;
        unsigned short kind;
        const char* caption;
    };
    // Different command numbers may share a caption, as 2214 and 2070 do. A kind without a word of
    // its own, 2064, still gets the colon and the space.
    const Case cases[] = {
        {s, 2214, "Length: "}, {s, 2070, "Length: "},  {c, 2204, "Circum: "}, {s, 2211, "Eq: "},
        {c, 2218, "Radius: "}, {s, 2220, "Slope: "},   {s, 2207, "Coord: "},  {s, 2210, "Dir: "},
        {c, 2203, "Area: "},   {s, 2064, ": "},
    };
    for (const Case& k : cases) {
        Select({k.selected});
        EXPECT_EQ(std::string(w->GetInitialMeasurementName(k.kind).Text()), k.caption) << k.kind;
    }
}

TEST_F(GeometryPen, NewMeasurementsStackInTheFirstFreeRow) {
    gsegment* s = Segment(Point("0", "0"), Point("3", "4"));
    Select({s});
    Click(2214);
    std::vector<gmeasurement*> made = Measurements();
    ASSERT_EQ(made.size(), 1u);
    gmeasurement* first = made[0];
    EXPECT_EQ(std::string(first->Caption().Text()), "Length: ");
    // It is selected alone and its value shows in the box.
    EXPECT_TRUE(first->selected());
    EXPECT_FALSE(s->selected());
    EXPECT_EQ(Box(), "Length: ");
    EXPECT_EQ(kit.frame->UndoThing(), static_cast<QDUndoThing*>(w));

    // The segment has to be selected again, because the first measurement took the selection over
    // and the command works on whatever is selected.
    Select({s});
    Click(2214);
    made = Measurements();
    ASSERT_EQ(made.size(), 2u);
    int width = 0, h = 0;
    View()->GetTextSize(QDString("X"), width, h, nullptr);
    // A row is the height of a line of text plus 2 pixels. Row 0 is taken by the first label, so
    // the second lands exactly one row below it.
    EXPECT_EQ(Row(made[1]) - Row(made[0]), h + 2);

    // A hidden label leaves its row free.
    made[0]->set_visible(false);
    Select({s});
    Click(2214);
    made = Measurements();
    ASSERT_EQ(made.size(), 3u);
    // The third label takes the hidden one's row instead of going below the second, so rows are
    // given by what is visible and not by how many labels exist.
    EXPECT_EQ(Row(made[2]), Row(made[0]));
    kit.frame->SetUndoThing(nullptr);
}

TEST_F(GeometryPen, AValueTypedInTheBoxGoesToTheSelection) {
    gpoint* a = Point("1", "1");
    Select({a});
    w->UpdateMeasureButton();
    w->UpdateEditDisplay(false);
    ASSERT_EQ(Box(), "[1,1]");
    // The name item of the selector: the box shows the name, and a typed
    // name renames the point.
    Click(2073);
    EXPECT_EQ(Box(), "A");
    // Setting the data only fills the box. The confirmed signal is what carries the name to the
    // point, which also turns its name on.
    w->measurementBox->DataSet("P");
    Click(W::CmdMeasurementBox, W::SignalConfirmed);
    EXPECT_EQ(std::string(a->get_name().Text()), "P");
    EXPECT_EQ(Box(), "P");
    EXPECT_TRUE(a->name_shown());
    kit.frame->SetUndoThing(nullptr);
}

TEST_F(GeometryPen, TextLabelsComeFromTheTextDialogAndBlankTextMakesNone) {
    // Neither answer types anything, so OK with a blank text has to end like Cancel: no object is
    // added, and the view is back in select mode.
    WithDialog(Ok(), [&] { Click(W::CmdText); });
    EXPECT_EQ(Doc()->engine.count(), 0);
    WithDialog(Cancel(), [&] { Click(W::CmdText); });
    EXPECT_EQ(Doc()->engine.count(), 0);
    EXPECT_EQ(View()->mode->Id(), W::CmdSelect);
}

TEST_F(GeometryPen, TheSideCountDialogStartsAtSixAndCancelMakesNone) {
    int sides = 0;
    std::string shown;
    // The steps in braces run while the dialog is up: the first reads the field, the second
    // presses the button. The last argument is the call that opens the dialog, and sides is set
    // only when that call returns.
    WithDialog({[&] {
                    auto* field = FindIn<KitString>(ModalWindow());
                    ASSERT_NE(field, nullptr);
                    // The text may be null, and a std::string must not be built from a null
                    // pointer.
                    shown = field->GetText() ? field->GetText() : "";
                },
                Press(1003)},
               [&] { sides = w->GetSides(); });
    EXPECT_EQ(shown, "6");
    EXPECT_EQ(sides, -1);
    EXPECT_FALSE(w->dialogOpen);
}

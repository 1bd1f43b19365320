// Filling and emptying the selected figure in one step: a polygon by its
// own object in the drawing, an arc by the polygon of its sector, a circle
// by its shaded flag; each step undoable, other selections left alone.
#include <gtest/gtest.h>

#include "GeometryWindowSupport.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GCircle.h"

using namespace geomwin;

namespace {

class FillToggle : public GeometryWindowTest {
protected:
    int Polygons() {
        int n = 0;
        for (gobject* o : Order()) n += o->type() == gtype::kPolygon;
        return n;
    }
};

} // namespace

TEST_F(FillToggle, APolygonSelectionFilesAndRemovesItsPolygon) {
    gpoint* a = Point("0", "0");
    gpoint* b = Point("4", "0");
    gpoint* c = Point("0", "3");
    gsegment* sides[] = {Segment(a, b), Segment(b, c), Segment(c, a)};
    Select({sides[0], sides[1], sides[2]});
    ASSERT_NE(w->CurrentSelection(), nullptr);
    ASSERT_EQ(w->CurrentSelection()->type(), 6);

    w->TogglePolygonFromSelection();
    Settle();
    EXPECT_EQ(Polygons(), 1);
    w->TogglePolygonFromSelection();
    Settle();
    EXPECT_EQ(Polygons(), 0);
    // Undo brings back the polygon the second step took out.
    Click(GeometryModuleWindow::CmdUndo);
    EXPECT_EQ(Polygons(), 1);
}

TEST_F(FillToggle, AnArcFillsItsSectorAndStaysSelected) {
    gpoint* centre = Point("0", "0");
    gpoint* start = Point("2", "0");
    gpoint* end = Point("0", "2");
    garc* arc = Doc()->CreateArc(start, end, centre, 0, 0);
    ASSERT_NE(arc, nullptr);
    Doc()->engine.add(arc);
    Doc()->engine.resolve_constraints();
    Select({arc});
    ASSERT_EQ(w->CurrentSelection()->type(), 4);

    w->TogglePolygonFromSelection();
    Settle();
    EXPECT_EQ(Polygons(), 1);
    ASSERT_NE(w->CurrentSelection(), nullptr);
    EXPECT_EQ(w->CurrentSelection()->Object(0), arc) << "the arc is selected again";
    w->TogglePolygonFromSelection();
    Settle();
    EXPECT_EQ(Polygons(), 0);
}

TEST_F(FillToggle, ACircleTogglesItsShadeAndOtherKindsAreLeftAlone) {
    gpoint* centre = Point("0", "0");
    gpoint* on = Point("2", "0");
    gcircle* circle = Doc()->CreateCircle(centre, on);
    ASSERT_NE(circle, nullptr);
    Doc()->engine.add(circle);
    Doc()->engine.resolve_constraints();
    Select({circle});
    ASSERT_EQ(w->CurrentSelection()->type(), 4);

    w->TogglePolygonFromSelection();
    Settle();
    EXPECT_TRUE(circle->shaded());
    Click(GeometryModuleWindow::CmdUndo);
    EXPECT_FALSE(circle->shaded());
    w->TogglePolygonFromSelection();
    w->TogglePolygonFromSelection();
    Settle();
    EXPECT_FALSE(circle->shaded());

    // A point selection, and no selection at all, change nothing.
    Select({on});
    w->TogglePolygonFromSelection();
    Doc()->SelectAll(false);
    w->TogglePolygonFromSelection();
    EXPECT_FALSE(on->shaded());
    EXPECT_FALSE(circle->shaded());
    EXPECT_EQ(Polygons(), 0);
}

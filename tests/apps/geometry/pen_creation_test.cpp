// The drawing tools under the pen: each tool's gesture makes its figure
// (and only then), a figure given up part way leaves the tool ready for a
// new one, and the third points of ellipses and conics follow the rules
// that fix them.
#include "PenSupport.h"

#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GCentralConic.h"
#include "apps/geometry-objects/GEllipse3Points.h"
#include "apps/geometry/GeometryCreationModes.h"

using namespace geomwin;

namespace {

using W = GeometryModuleWindow;

class PenTools : public PenTest {};

} // namespace

// A tool that makes nothing or the wrong kind fails here: every figure
// from the tool's own gesture, chosen as the menu chooses it.
TEST_F(PenTools, EachToolMakesItsFigureFromItsGesture) {
    struct Case {
        unsigned short command;
        int points;  // 2: tap, drag; 3: tap, drag, drag
        geometry_type made;
    };
    const Case cases[] = {
        {W::CmdSegment, 2, gtype::kSegment}, {W::CmdLine, 2, gtype::kLine},
        {W::CmdRay, 2, gtype::kRay},         {W::CmdVector, 2, gtype::kVector},
        {W::CmdCircle, 2, gtype::kCircle},   {W::CmdArc, 3, gtype::kArc},
        {2030, 3, gtype::kEllipse3Points},   {2031, 3, gtype::kCentralConic},
        {2032, 3, gtype::kCentralConic},     {2033, 3, gtype::kCentralConic},
    };
    for (const Case& c : cases) {
        w->OnClear();
        Click(c.command);
        EXPECT_EQ(ModeId(), c.command);
        Tap(P("0", "0"));
        Drag(P("2", "0"), P("2", "1"));
        if (c.points == 3) Drag(P("-1", "2"), P("0", "3"));
        EXPECT_EQ(OfType(c.made).size(), 1u) << c.command;
    }
}

TEST_F(PenTools, CentralConicsTakeTheKindOfTheirTool) {
    const std::pair<unsigned short, conic_type> tools[] = {
        {2031, CONIC_ELLIPSE}, {2032, CONIC_HYPERBOLA}, {2033, CONIC_PARABOLA}};
    for (auto [command, kind] : tools) {
        w->OnClear();
        Click(command);
        Tap(P("-2", "0"));
        Drag(P("2", "0"), P("2", "0"));
        Drag(P("0", "3"), P("0", "3"));
        auto conics = OfType(gtype::kCentralConic);
        ASSERT_EQ(conics.size(), 1u) << command;
        EXPECT_EQ(static_cast<gcentral_conic*>(conics[0])->kind_made, kind) << command;
    }
}

// Releasing the second drag on the first point gives one point, no
// figure; leaving the view mid-drag drops the figure; keys are the tool's
// only while a figure is under way.
TEST_F(PenTools, AFigureGivenUpLeavesTheToolReady) {
    Click(W::CmdSegment);
    Tap(P("1", "1"));
    Drag(P("1", "1"), P("1", "1"));
    EXPECT_TRUE(OfType(gtype::kSegment).empty());
    EXPECT_EQ(OfType(gtype::kPoint).size(), 1u);

    SCEvent key;
    key.type = SCEvent::Key;
    key.code = '5';
    EXPECT_EQ(View()->OnKeyEvent(key), 0) << "an idle tool passes keys on";
    Tap(P("-2", "-2"));
    EXPECT_EQ(View()->mode->OnKeyEvent(key), 1) << "a figure under way swallows them";

    // Out of the view during the second drag: the next tap is a new first
    // point, so the drag after it makes the segment from there.
    Down(P("3", "3"));
    MoveTo(P("3", "2"));
    KitMessage leave(MsgPointerExit, View(), nullptr);
    View()->Message(leave);
    Up(P("3", "2"));
    EXPECT_TRUE(OfType(gtype::kSegment).empty());
    EXPECT_EQ(View()->mode->OnKeyEvent(key), 0);
    Tap(P("4", "0"));
    Drag(P("4", "2"), P("4", "2"));
    auto segments = OfType(gtype::kSegment);
    ASSERT_EQ(segments.size(), 1u);
    s_point a, b;
    segments[0]->end_points(a, b);
    EXPECT_EQ(S(a.x), "4");
    EXPECT_EQ(S(b.y), "2");
}

// The sides chain from where the last ended; a side ending on the first
// vertex closes the polygon, and the next tap starts a new one.
TEST_F(PenTools, PolygonsChainSidesUntilTheyClose) {
    Click(2038);
    Tap(P("0", "0"));
    Drag(P("0", "0"), P("3", "0"));
    Drag(P("3", "0"), P("3", "3"));
    Drag(P("3", "3"), P("0", "0"));
    EXPECT_EQ(OfType(gtype::kSegment).size(), 3u);
    EXPECT_EQ(OfType(gtype::kPoint).size(), 3u);
    auto* mode = dynamic_cast<CreatePolygonMode*>(View()->mode.Get());
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->state, -1) << "closed";

    // A new polygon: its first tap is a new vertex, not the end of the last.
    Tap(P("-3", "-3"));
    Drag(P("-3", "-3"), P("-1", "-3"));
    EXPECT_EQ(OfType(gtype::kSegment).size(), 4u);
    EXPECT_EQ(OfType(gtype::kPoint).size(), 5u);
    EXPECT_EQ(mode->state, 1);
}

// Wherever the pen goes, the ellipse's third point stays on the line
// through the centre at right angles to the major axis.
TEST_F(PenTools, TheEllipsesThirdPointStaysOnTheMinorAxis) {
    Click(2030);
    Tap(P("0", "0"));
    Drag(P("2", "1"), P("2", "1"));
    Drag(P("3", "3"), P("1", "4"));
    auto ellipses = OfType(gtype::kEllipse3Points);
    ASSERT_EQ(ellipses.size(), 1u);
    // The points in the order made: centre, end of the major axis, third.
    auto points = OfType(gtype::kPoint);
    ASSERT_EQ(points.size(), 3u);
    const s_point centre = points[0]->as_point();
    const s_vector major = points[1]->as_point() - centre, minor = points[2]->as_point() - centre;
    EXPECT_EQ(XY(points[1]), "2,1");
    EXPECT_TRUE(Near(major * minor, "0", "1E-9")) << XY(points[0]) << " " << XY(points[2]);
    const s_point third = points[2]->as_point();
    EXPECT_FALSE(Near(third.y, "0", "0.5")) << "the pen's height along the minor axis counts";
}

// What the pen shows while it moves: for a parabola the directrix and a
// marker at the focus, gone once the figure is made.
TEST_F(PenTools, ThePreviewsShowTheFigureUnderWay) {
    Click(2033);
    Tap(P("-2", "-1"));
    Drag(P("2", "-1"), P("2", "-1"));
    Down(P("0", "2"));
    MoveTo(P("0", "2"));
    // The marker is a cross of 5 pixels, its centre drawn twice.
    const KitPoint focus = Screen(P("0", "2")), away = Screen(P("-3", "3"));
    const uint16_t background = kit.At(away.x, away.y);
    EXPECT_NE(kit.At(focus.x + 2, focus.y), background) << "focus marker";
    EXPECT_NE(kit.At(focus.x, focus.y - 2), background) << "focus marker";
    const KitPoint onDirectrix = Screen(P("1", "-1"));
    EXPECT_NE(kit.At(onDirectrix.x, onDirectrix.y), background) << "directrix";
    EXPECT_EQ(kit.At(onDirectrix.x, onDirectrix.y - 6), background);
    Up(P("0", "2"));
    EXPECT_EQ(OfType(gtype::kCentralConic).size(), 1u);

}

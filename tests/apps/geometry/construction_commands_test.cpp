// The window's constructions from selected objects and the meeting points
// of lines and circles: what each makes, where the engine places it, and
// that a selection the construction cannot use makes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "GeometryDocumentSupport.h"
#include "SelectionTestSupport.h"
#include "apps/geometry-objects/GGraph.h"
#include "apps/geometry-objects/GraphDialogAnswers.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/launcher/MessageWindowUser.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitTestSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTie.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/system/SystemTestSupport.h"
#include "core/storage/MCSFolders.h"
#include "system/Messages.h"

using namespace geomdoc;

namespace {

class Constructions : public FlagsKept {
protected:
    void SetUp() override {
        FlagsKept::SetUp();
        Qd_SetLangNo(1);
        unsigned char folder = 0;
        BMCSCreateFolder("system", &folder);
        w = std::make_unique<GeometryModuleWindow>(KitRect(0, 30, 319, 400), nullptr, nullptr, false);
        d = w->Document();
    }
    void TearDown() override {
        w.reset();
        FlagsKept::TearDown();
    }

    gpoint* Point(const char* x, const char* y) { return d->CreatePoint(P(x, y), true); }
    gsegment* Segment(gpoint* a, gpoint* b) {
        auto* s = new gsegment(a, b);
        d->engine.add(s);
        d->engine.resolve_constraints();
        return s;
    }
    gline* Line(const char* a, const char* b, const char* c) {
        auto* l = new gline(s_line(R(a), R(b), R(c)));
        d->engine.add(l);
        return l;
    }
    gbasic_circle* Circle(const char* x, const char* y, const char* r) {
        auto* c = new DrawnCircle(s_circle(R(x), R(y), R(r)));
        d->engine.add(c);
        return c;
    }
    std::vector<gobject*> Objects() {
        std::vector<gobject*> out;
        gob_list_iterator it(&d->engine.object_list);
        while (gobject* o = it.next()) out.push_back(o);
        return out;
    }
    // Only these objects selected, as a tap on each would leave them.
    void Select(std::initializer_list<gobject*> objects) {
        for (gobject* o : Objects()) o->set_selected(false);
        for (gobject* o : objects) o->set_selected(true);
        d->FindCurrentSelection();
    }
    // The points the engine holds, in filing order, that are not among the
    // given ones.
    std::vector<gpoint*> NewPoints(std::initializer_list<gobject*> old) {
        std::vector<gpoint*> out;
        for (gobject* o : Objects()) {
            auto* p = dynamic_cast<gpoint*>(o);
            if (!p || std::find(old.begin(), old.end(), o) != old.end()) continue;
            out.push_back(p);
        }
        return out;
    }
    int Count(geometry_type t) {
        int n = 0;
        for (gobject* o : Objects())
            if (o->type() == t) ++n;
        return n;
    }

    systest::MainMemory mcs;
    systest::Toolkit kit;
    std::unique_ptr<GeometryModuleWindow> w;
    GeometryDocument* d = nullptr;
};

} // namespace

// The two meeting points of a line and a circle, and the point two lines
// share, each tied to both figures.
TEST_F(Constructions, IntersectionsOfSelectedFigures) {
    gline* l = Line("0", "1", "0"); // y = 0
    gbasic_circle* c = Circle("0", "0", "2");
    Select({l, c});
    ASSERT_TRUE(w->CreatePointAtIntersection());
    auto made = NewPoints({});
    ASSERT_EQ(made.size(), 2u);
    std::vector<std::string> at{XY(made[0]), XY(made[1])};
    std::sort(at.begin(), at.end());
    EXPECT_EQ(at, (std::vector<std::string>{"-2,0", "2,0"}));
    EXPECT_EQ(Count(gtype::kOpposite), 1);

    gline* m = Line("1", "0", "-1"); // x = 1
    Select({l, m});
    ASSERT_TRUE(w->CreatePointAtIntersection());
    made = NewPoints({made[0], made[1]});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(XY(made[0]), "1,0");
}

// A line that misses the circle still gets two points, one unit either
// side of the foot of the perpendicular from the centre; so do circles
// apart, across the middle of their centres.
TEST_F(Constructions, FiguresThatDoNotMeetGetStartingPointsBesideTheirClosestPlace) {
    // y = 5 misses the circle of radius 1: a circle drawn free takes the
    // points where they start.
    gline* l = Line("0", "1", "-5");
    gbasic_circle* c = Circle("0", "0", "1");
    w->CreateLineCircleIntersection(l, c, true);
    auto made = NewPoints({});
    ASSERT_EQ(made.size(), 2u);
    std::vector<std::string> at{XY(made[0]), XY(made[1])};
    std::sort(at.begin(), at.end());
    EXPECT_EQ(at, (std::vector<std::string>{"-1,5", "1,5"}));

    gbasic_circle* a = Circle("0", "0", "1");
    gbasic_circle* b = Circle("4", "0", "1");
    w->CreateCircleCircleIntersection(a, b, true);
    made = NewPoints({made[0], made[1]});
    ASSERT_EQ(made.size(), 2u);
    at = {XY(made[0]), XY(made[1])};
    std::sort(at.begin(), at.end());
    EXPECT_EQ(at, (std::vector<std::string>{"2,-1", "2,1"}));
}

// Segments with a common end make one angle and one bisector; lines cross
// in two angles and get both.
TEST_F(Constructions, AngleBisectorsOfSegmentsAndLines) {
    gpoint* o = Point("0", "0");
    gsegment* s1 = Segment(o, Point("2", "0"));
    gsegment* s2 = Segment(o, Point("0", "2"));
    Select({s1, s2});
    EXPECT_TRUE(w->CreateAngleBisector());
    EXPECT_EQ(Count(gtype::kAngleBisector), 1);

    Select({Line("0", "1", "0"), Line("1", "0", "0")});
    EXPECT_TRUE(w->CreateAngleBisector());
    EXPECT_EQ(Count(gtype::kAngleBisector), 3);
}

// The perpendicular bisector and the midpoint of a segment are built on its
// ends, the same as on its two selected points.
TEST_F(Constructions, BisectorAndMidpointOfASegmentOrTwoPoints) {
    gpoint* a = Point("0", "0");
    gpoint* b = Point("4", "2");
    gsegment* s = Segment(a, b);
    Select({s});
    ASSERT_TRUE(w->CreateMidpoint());
    auto made = NewPoints({a, b});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(XY(made[0]), "2,1");
    ASSERT_TRUE(w->CreatePerpendicularBisector());
    EXPECT_EQ(Count(gtype::kPerpendicularBisector), 1);

    Select({a, b});
    ASSERT_TRUE(w->CreatePerpendicularBisector());
    EXPECT_EQ(Count(gtype::kPerpendicularBisector), 2);
}

// A parallel and a perpendicular through the selected point, each held at
// its angle to the selected line.
TEST_F(Constructions, LinesAtAnAngleThroughAPoint) {
    gpoint* p = Point("1", "3");
    gline* l = Line("0", "1", "0"); // y = 0
    Select({p, l});
    ASSERT_TRUE(w->CreateLineAtAngle(SCReal()));
    ASSERT_TRUE(w->CreateLineAtAngle(R("1.5707963267948966")));
    int parallel = 0, perpendicular = 0;
    for (gobject* o : Objects()) {
        if (o->type() != gtype::kLine || o == l) continue;
        const s_line m = o->as_line();
        EXPECT_TRUE(Near(m.a * R("1") + m.b * R("3") + m.c, SCReal())) << "through the point";
        if (Near(m.a, SCReal())) ++parallel;
        if (Near(m.b, SCReal())) ++perpendicular;
    }
    EXPECT_EQ(parallel, 1);
    EXPECT_EQ(perpendicular, 1);
    EXPECT_EQ(Count(gtype::kAngle), 2);
}

// A selection a construction cannot use makes nothing; the bisectors say
// what they need in the status bar.
TEST_F(Constructions, UnsuitableSelectionsMakeNothing) {
    gpoint* p = Point("0", "0");
    Select({p});
    const int before = d->engine.count();
    EXPECT_FALSE(w->CreatePerpendicularBisector());
    EXPECT_FALSE(w->CreateAngleBisector());
    EXPECT_FALSE(w->CreateMidpoint());
    EXPECT_FALSE(w->CreateLineAtAngle(SCReal()));
    EXPECT_FALSE(w->CreatePointAtIntersection());
    EXPECT_EQ(d->engine.count(), before);
}

// A line locked tangent to a circle gets its point of contact once; circles
// locked together get their common point.
TEST_F(Constructions, LockedTangencyAddsThePointOfContactOnce) {
    gline* l = Line("0", "1", "-3"); // y = 3
    gbasic_circle* c = Circle("0", "0", "2");
    Select({l, c});
    GeometryObjectSelector selector(&d->engine.display_list, GeometryObjectSelector::kEverything);
    PGeometrySelection s(selector.get_current_selection());
    ASSERT_TRUE(s);
    ASSERT_EQ(s->type(), 14);
    s->SetDisplayType(kSelectTangent);
    ASSERT_TRUE(s->OnLockConstraint(&d->engine, nullptr));
    s->AfterLock(w.get());
    auto made = NewPoints({});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->exists());
    EXPECT_TRUE(Near(distance(made[0]->as_point(), l->as_line()), SCReal(), "1E-9"));
    EXPECT_TRUE(Near(distance(made[0]->as_point(), c->as_circle()), SCReal(), "1E-9"));
    s->AfterLock(w.get());
    EXPECT_EQ(NewPoints({}).size(), 1u);
}

namespace {

// Graph objects come from the real graph dialog, answered from the idle
// loop; an error window is confirmed.
class GraphFromDialog : public seltest::Drawing {
protected:
    void SetUp() override {
        seltest::Drawing::SetUp();
        Qd_SetLangNo(1);
        window = std::make_unique<GeometryModuleWindow>(KitRect(0, 30, 319, 400), nullptr, nullptr, false);
        launchertest::MessageWindowUser::seen.clear();
        launchertest::MessageWindowUser::button = 1002;
        SetKitIdleHandler(&GraphFromDialog::Idle);
    }
    void TearDown() override {
        SetKitIdleHandler(kittest::failOnIdle);
        graphdialog::Answer() = nullptr;
        window.reset();
        kit.Drain();
        CalcBusyDispOFF();
        seltest::Drawing::TearDown();
    }
    static void Idle() {
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
            if (t->type == KitThing::TypeMessageWindow) {
                launchertest::MessageWindowUser::Press();
                return;
            }
        graphdialog::AnswerDialog();
    }
    static std::function<void(GeoGraphDialog*)> Type(int index, const char* text) {
        return [=](GeoGraphDialog* d) {
            LabeledMathWindow* w = d->line ? d->line->GetMathWindow(index) : nullptr;
            ASSERT_NE(w, nullptr);
            w->entry->SetMathOrText(text, true, false);
            graphdialog::Press(d, 1002);
        };
    }
    kittest::Toolkit kit;
    std::unique_ptr<GeometryModuleWindow> window;
};

} // namespace

TEST_F(GraphFromDialog, PlottableGraphsAreFiledOthersReported) {
    struct Case {
        const char* what;
        int kind;
        std::function<void(GeoGraphDialog*)> answer;
        const char* message; // null: filed
    };
    const Case cases[] = {
        {"a function", gtype::kFunction, Type(0, "x^2"), nullptr},
        {"an empty angle range", gtype::kPolar, Type(2, "0"), "Domain"},
        {"a formula no graph shows", gtype::kFunction, Type(0, "1+\xEE\x01"), "Invalid Function"},
    };
    for (const Case& c : cases) {
        launchertest::MessageWindowUser::seen.clear();
        graphdialog::Answer() = c.answer;
        const int before = window->Document()->engine.count();
        std::unique_ptr<ggraph> refused;
        ggraph* g = window->CreateGraph(c.kind);
        ASSERT_NE(g, nullptr) << c.what;
        EXPECT_EQ(window->lastGraphType, c.kind) << c.what;
        if (c.message) {
            refused.reset(g);
            EXPECT_EQ(window->Document()->engine.count(), before) << c.what;
            ASSERT_EQ(launchertest::MessageWindowUser::seen.size(), 1u) << c.what;
            EXPECT_EQ(launchertest::MessageWindowUser::seen[0].text, c.message);
        } else {
            EXPECT_EQ(window->Document()->engine.count(), before + 1) << c.what;
            EXPECT_TRUE(launchertest::MessageWindowUser::seen.empty());
        }
    }
    graphdialog::Answer() = [](GeoGraphDialog* d) { graphdialog::Press(d, 1003); };
    EXPECT_EQ(window->CreateGraph(gtype::kFunction), nullptr);
}

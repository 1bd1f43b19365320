// Ready-made figures dragged into a rectangle: where their vertices go, the
// congruences and angles that keep them of their kind, and regular n-gons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GeometryDocumentSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GCongruence.h"
#include "apps/geometry-objects/GNGon.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/SpecialShapes.h"

using namespace geomdoc;

namespace special_shapes_tests {

class Shapes : public FlagsKept {};

s_region Drag(const char* x0, const char* y0, const char* x1, const char* y1) {
    return s_region(R(x0), R(y0), R(x1), R(y1));
}

int CountOf(GeometryDocument& d, geometry_type kind) {
    int n = 0;
    for (gobject* o : d.engine.object_list.live())
        if (o->type() == kind) ++n;
    return n;
}

int Congruences(GeometryDocument& d) {
    return CountOf(d, gtype::kCongruence3) + CountOf(d, gtype::kCongruence4);
}

SCReal Length(gsegment* s) { return (s->p2()->as_point() - s->p1()->as_point()).length(); }

// Coordinates to ten digits: the solver may leave a trace of rounding.
std::string Coord(const SCReal& r) { return r.AsRoundedString(10).Text(); }

std::string At(gobject* p) { return Coord(p->as_point().x) + "," + Coord(p->as_point().y); }

std::string Vertices(const PolygonGenerator& g) {
    std::string s;
    for (gpoint* p : g.points) s += "(" + At(p) + ")";
    return s;
}

struct Figure {
    const char* name;
    std::function<PolygonGenerator*()> make;
    const char* vertices; // in a 20 x 10 drag from (0, 0)
    int congruences;
    int angles;
    // The vertices satisfy the constraints as placed (the equilateral
    // triangle's stored height is rounded: solving evens it out).
    bool exact = true;
};

TEST_F(Shapes, FiguresFillTheDragWithTheirConstraints) {
    const Figure figures[] = {
        {"kite", [] { return new KiteGenerator; }, "(10,10)(20,7)(10,0)(0,7)", 2, 0},
        {"rhombus", [] { return new RhombusGenerator; }, "(0,5)(10,10)(20,5)(10,0)", 3, 0},
        {"trapezium", [] { return new TrapeziumGenerator; }, "(0,0)(4,10)(14,10)(20,0)", 0, 1},
        {"parallelogram", [] { return new ParallellogramGenerator; }, "(0,0)(4,10)(20,10)(16,0)", 2, 0},
        {"rectangle", [] { return new RectangleGenerator; }, "(0,0)(0,10)(20,10)(20,0)", 2, 1},
        // Isotropic figures sit in the square centred in the drag.
        {"square", [] { return new SquareGenerator; }, "(5,0)(5,10)(15,10)(15,0)", 3, 1},
        {"isosceles", [] { return new IsoscelesGenerator; }, "(0,0)(10,10)(20,0)", 1, 0},
        {"scalene", [] { return new ScaleneTriangleGenerator; }, "(0,0)(14,10)(20,0)", 0, 0},
        {"equilateral", [] { return new EquilateralGenerator; }, "(5,0)(10,8.66025)(15,0)", 2, 0, false},
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.name);
        GeometryDocument d;
        d.grid_shown = false;
        std::unique_ptr<PolygonGenerator> g(f.make());
        s_region drag = Drag("0", "0", "20", "10");
        g->CreateShape(&d, drag);
        EXPECT_EQ(Vertices(*g), f.vertices);
        const int n = g->count;
        EXPECT_EQ(CountOf(d, gtype::kPoint), n);
        EXPECT_EQ(CountOf(d, gtype::kSegment), n);
        for (int i = 0; i < n; ++i) {
            ASSERT_NE(g->segments[static_cast<size_t>(i)], nullptr);
            EXPECT_EQ(g->segments[static_cast<size_t>(i)]->p1(), g->points[static_cast<size_t>(i)]);
            EXPECT_EQ(g->segments[static_cast<size_t>(i)]->p2(), g->points[static_cast<size_t>((i + 1) % n)]);
        }
        EXPECT_EQ(std::string(g->points[0]->get_name().Text()), "A");
        EXPECT_EQ(Congruences(d), f.congruences);
        EXPECT_EQ(CountOf(d, gtype::kAngle), f.angles);
        EXPECT_EQ(d.engine.resolve_constraints(), 0);
        if (f.exact) { EXPECT_EQ(Vertices(*g), f.vertices) << "the figure already satisfies its constraints"; }
        for (int i = 0; i < n && f.congruences == n - 1; ++i)
            EXPECT_TRUE(Near(Length(g->segments[static_cast<size_t>(i)]), Length(g->segments[0]), "1E-9")) << i;
    }
}

// A dragged vertex keeps the figure of its kind: the rhombus's sides stay
// equal, the rectangle's corner square.
TEST_F(Shapes, DraggedVerticesKeepTheKind) {
    GeometryDocument d;
    d.grid_shown = false;
    RhombusGenerator rhombus;
    s_region drag = Drag("0", "0", "20", "10");
    rhombus.CreateShape(&d, drag);
    ASSERT_EQ(d.engine.resolve_constraints(), 0);
    rhombus.points[1]->set_point(P("10", "14"));
    d.engine.make_vertex_old(rhombus.points[1]);
    ASSERT_EQ(d.engine.resolve_constraints(), 0);
    const SCReal side = Length(rhombus.segments[0]);
    for (gsegment* s : rhombus.segments) EXPECT_TRUE(Near(Length(s), side, "1E-9")) << Vertices(rhombus);
}

// With a grid finer than a quarter of the drag, the vertices go to grid
// points; the rectangle's corners then still make it axis-parallel.
TEST_F(Shapes, OnAFineGridVerticesAreGridPoints) {
    GeometryDocument d;
    d.grid_shown = true;
    d.grid_spacing = R("1");
    RectangleGenerator g;
    s_region drag = Drag("0.3", "0.2", "20.4", "10.1");
    g.CreateShape(&d, drag);
    EXPECT_EQ(Vertices(g), "(0,0)(0,10)(20,10)(20,0)");

    // A grid as coarse as a quarter of the drag is left alone.
    GeometryDocument coarse;
    coarse.grid_shown = true;
    coarse.grid_spacing = R("5");
    ScaleneTriangleGenerator t;
    s_region small = Drag("0.3", "0", "20.3", "10");
    t.CreateShape(&coarse, small);
    EXPECT_EQ(Vertices(t), "(0.3,0)(14.3,10)(20.3,0)");
}

TEST_F(Shapes, RegularPolygonsTurnAboutTheMappedCentre) {
    GeometryDocument d;
    d.grid_shown = false;
    RegularNGonGenerator g(6);
    s_region drag = Drag("0", "0", "20", "10");
    g.CreateShape(&d, drag);
    ASSERT_EQ(CountOf(d, gtype::kNGon), 1);
    gngon* ngon = nullptr;
    for (gobject* o : d.engine.object_list.live())
        if (o->type() == gtype::kNGon) ngon = static_cast<gngon*>(o);
    ASSERT_NE(ngon, nullptr);
    EXPECT_EQ(ngon->sides(), 6);
    EXPECT_EQ(At(ngon->centre()), "10,5");
    EXPECT_FALSE(ngon->centre()->visible());
    EXPECT_TRUE(ngon->centre()->get_name().IsEmpty());
    gpoint* first = ngon->corner();
    EXPECT_EQ(At(first), "10,9");
    EXPECT_EQ(std::string(first->get_name().Text()), "A");
    // Vertex B is A turned clockwise by 60 degrees about the centre.
    gpoint* second = nullptr;
    for (gobject* o : d.engine.object_list.live())
        if (o->type() == gtype::kPoint && std::string(static_cast<gpoint*>(o)->get_name().Text()) == "B")
            second = static_cast<gpoint*>(o);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Near(second->as_point().x, "13.4641016151378", "1E-12")) << XY(second);
    EXPECT_TRUE(Near(second->as_point().y, "7", "1E-12")) << XY(second);
    EXPECT_EQ(CountOf(d, gtype::kSegment), 6);
    EXPECT_EQ(CountOf(d, gtype::kNGonPoint), 6);
    EXPECT_EQ(CountOf(d, gtype::kNGonCenter), 1);
    EXPECT_EQ(CountOf(d, gtype::kCircle), 1);
    EXPECT_EQ(d.engine.resolve_constraints(), 0);

    struct Sides {
        int entered, made;
    };
    for (const Sides& s : {Sides{25, 20}, Sides{20, 20}, Sides{3, 3}, Sides{2, 0}}) {
        GeometryDocument other;
        RegularNGonGenerator n(s.entered);
        s_region r = Drag("0", "0", "10", "10");
        n.CreateShape(&other, r);
        EXPECT_EQ(CountOf(other, gtype::kSegment), s.made) << s.entered;
    }
}

} // namespace special_shapes_tests

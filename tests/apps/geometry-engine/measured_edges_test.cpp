// Edges that carry a measured number or vector, and points bound to curves
// by their parameter and animated along them.
#include <gtest/gtest.h>

#include <memory>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GCentralConic.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GCongruence.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/graphics/LineMeets.h"
#include "cas/support/NumericFixture.h"
#include "numbers/format/RealConstants.h"
#include "system/GeometrySetupFlags.h"

using namespace geomtest;
using planetest::P;
using planetest::S;

namespace {

// The line through two points given as text.
gline* Line(const char* x1, const char* y1, const char* x2, const char* y2) {
    // The gline is a fresh heap object that the caller owns; the tests in this file wrap it in a
    // unique_ptr at once.
    return new gline(line_tp_tp(P(x1, y1), P(x2, y2), s_line()));
}

// Writes an edge alone (its ends first, so references resolve) and reads it
// back into a fresh object of the same kind; the second write must give the
// same bytes.
template <typename Edge>
void ExpectRoundTrip(Edge& e, const char* what) {
    // An edge built on one object has a null second end. It is skipped here and again on reading,
    // because the reader takes references strictly in the order they were written.
    const Bytes first = Record([&](QDWriteFile& f) {
        f.WriteObject(e.first);
        if (e.second) f.WriteObject(e.second);
        f.WriteObject(&e);
    });
    GeometryReader in(first);
    // Ends are read before the edge so that its references have something to resolve to. Locals
    // are destroyed in reverse order, so the edge that was read back goes before the ends it
    // joins.
    std::unique_ptr<gobject> a(gobject::read_reference(in.file()));
    std::unique_ptr<gobject> b(e.second ? gobject::read_reference(in.file()) : nullptr);
    std::unique_ptr<gobject> back(gobject::read_reference(in.file()));
    // An ASSERT leaves just this helper, not the calling test, so `what` has to say which kind of
    // edge failed.
    ASSERT_FALSE(in.file().ErrorFlag()) << what;
    ASSERT_NE(dynamic_cast<Edge*>(back.get()), nullptr) << what;
    const Bytes again = Record([&](QDWriteFile& f) {
        f.WriteObject(a.get());
        if (b) f.WriteObject(b.get());
        f.WriteObject(back.get());
    });
    EXPECT_EQ(Hex(first), Hex(again)) << what;
}

// A polar graph whose points are those of the x axis: the parameter is x.
class PolarAxis : public XAxis {
public:
    // Changing the reported type is enough to make code that asks for the kind treat the curve as
    // polar, while projection stays that of XAxis and parameters remain easy to predict.
    geometry_type type() const override { return gtype::kPolar; }
};

} // namespace

// A distance between two lines takes 2 because it settles both direction and offset, where a
// distance from a point takes 1. A definition takes all the freedom its object has: 3 for a circle
// (centre and radius), 2 for a point.
TEST(MeasuredEdges, FreedomRemovedByKind) {
    std::unique_ptr<gline> l1(Line("0", "0", "1", "0")), l2(Line("0", "1", "1", "1"));
    std::unique_ptr<gpoint> p(Pt("0", "2")), q(Pt("3", "4"));
    std::unique_ptr<gbasic_circle> c(new gbasic_circle());
    basic_geomobj circle_value, point_value;
    circle_value.set_circle(s_circle());
    point_value.set_point(s_point());
    struct Case {
        std::unique_ptr<edge> e;
        int dof;
        bool scalar;
    };
    // The edges hold raw pointers to the objects above. The array is declared after them, so it is
    // destroyed first and no edge outlives its ends.
    Case cases[] = {
        {std::make_unique<gdistance>(l1.get(), l2.get(), R("1")), 2, true},
        {std::make_unique<gdistance>(p.get(), l1.get(), R("2")), 1, true},
        {std::make_unique<gdistance>(p.get(), q.get(), R("5")), 1, true},
        {std::make_unique<gangle>(l1.get(), l2.get(), R("1")), 1, true},
        {std::make_unique<gradius>(c.get(), R("1")), 1, true},
        {std::make_unique<gdirection>(l1.get(), s_vector(R("1"), R("0"))), 1, true},
        {std::make_unique<gdefinition>(c.get(), circle_value), 3, false},
        {std::make_unique<gdefinition>(p.get(), point_value), 2, false},
        {std::make_unique<gvector_difference>(p.get(), q.get(), s_vector(R("3"), R("2"))), 2, false},
    };
    // Iterated by reference since a Case holds a unique_ptr and can't be copied. This `c` hides
    // the circle of the same name.
    for (Case& c : cases) {
        EXPECT_EQ(c.e->dof(), c.dof) << c.e->type();
        EXPECT_EQ(c.e->is_scalar(), c.scalar) << c.e->type();
    }
}

// The distance comes from the positions of the ends, whichever order they are given in. It is
// unsigned: (0, -2) is 2 from the x axis, just as (0, 2) is. A point paired with a circle measures
// 0.
TEST(MeasuredEdges, MeasuredDistanceByTheKindsOfTheEnds) {
    std::unique_ptr<gpoint> o(Pt("0", "0")), a(Pt("3", "4")), above(Pt("0", "2")), below(Pt("0", "-2"));
    std::unique_ptr<gline> axis(Line("0", "0", "1", "0")), high(Line("0", "3", "1", "3"));
    std::unique_ptr<gbasic_circle> circle(new gbasic_circle());
    struct Case {
        gobject *x, *y;
        const char* want;
    };
    for (const Case& c : {Case{o.get(), a.get(), "5"}, Case{above.get(), axis.get(), "2"},
                          Case{axis.get(), below.get(), "2"}, Case{axis.get(), high.get(), "3"},
                          Case{o.get(), circle.get(), "0"}}) {
        // The stored length is 1, which equals none of the wanted results, so returning the stored
        // number instead of measuring would fail every case.
        gdistance d(c.x, c.y, R("1"));
        EXPECT_TRUE(Near(d.measured_distance(), c.want)) << c.want << " " << S(d.measured_distance());
    }
}

TEST(MeasuredEdges, ScalingUseAndThePlacedBit) {
    // Segments hold their ends by count: the points live on the heap.
    gpoint* a = Pt("0", "0");
    // This point is shared by both segments, which is why the ends are counted and not put in
    // unique_ptrs. The two holders keep the segments, and through them the points, until the test
    // ends.
    gpoint* b = Pt("1", "0");
    gpoint* c = Pt("1", "1");
    gsegment* s1 = new gsegment(a, b);
    gsegment* s2 = new gsegment(b, c);
    SCGObject hold1(s1), hold2(s2);
    std::unique_ptr<gcongruence3> mark(new gcongruence3());
    // A distance can set the scale of a drawing when its value is nonzero and its ends are
    // suitable. A length of 0 gives no scale, and neither does a distance with a congruence mark
    // as an end.
    EXPECT_TRUE(gdistance(a, b, R("1")).should_use_for_scaling_drawing());
    EXPECT_FALSE(gdistance(a, b, R("0")).should_use_for_scaling_drawing());
    EXPECT_FALSE(gdistance(mark.get(), a, R("1")).should_use_for_scaling_drawing());

    gdistance d(a, b, R("1"));
    gangle angle(s1, s2, R("1"));
    gradius r(a, R("1"));
    // Each edge is first made undefined and then given the number 2. For the distance and the
    // angle the new number also sets the placed bit again; the radius stores the 2 but stays
    // unplaced.
    for (gobject* e : {static_cast<gobject*>(&d), static_cast<gobject*>(&angle), static_cast<gobject*>(&r)}) {
        e->set_defined(false);
        e->set_scalar(R("2"));
    }
    EXPECT_TRUE(d.placed());
    EXPECT_TRUE(angle.placed());
    EXPECT_FALSE(r.placed()) << "a radius keeps its placed bit";
    EXPECT_TRUE(Near(r.value(), "2"));
}

// The axis has normal (0, 1). Against (0.6, 0.8) the dot product is 0.8, giving inside 0 and side
// 1. Reversing the second normal makes it -0.8 and swaps both flags, and asking for the obtuse
// angle swaps them in the same way.
TEST(AngleFlags, LinesThroughTheOriginDecideByTheirNormals) {
    // Both seed points are the crossing: only the normals and the obtuse
    // rule are left.
    struct Case {
        const char *a, *b;
        int obtuse;
        int inside, side;
    };
    for (const Case& c : {Case{"0.6", "0.8", 0, 0, 1}, Case{"0.6", "0.8", 1, 1, 0}, Case{"-0.6", "-0.8", 0, 1, 0}}) {
        // The three numbers are a, b and c of ax + by + c = 0, so this is y = 0 with normal (0,
        // 1). The sign of the whole triple matters here, although it doesn't change the line.
        std::unique_ptr<gline> axis(new gline(s_line(R("0"), R("1"), R("0"))));
        std::unique_ptr<gline> other(new gline(s_line(R(c.a), R(c.b), R("0"))));
        // Neither flag can legally be -1, so an output that was left unwritten shows up as a
        // failure.
        int inside = -1, side = -1;
        gangle::compute_flags(axis.get(), other.get(), inside, side, c.obtuse);
        EXPECT_EQ(inside, c.inside) << c.a << " " << c.obtuse;
        EXPECT_EQ(side, c.side) << c.a << " " << c.obtuse;
    }
}

TEST(AngleFlags, SeedsOffBothLinesDecideByTheirSides) {
    // y = 1 and x = 1: seeds (0, 1) and (1, 0), their middle (0.5, 0.5)
    // on neither line.
    std::unique_ptr<gline> h(new gline(s_line(R("0"), R("1"), R("-1"))));
    // The same line x = 1 is written below with all signs reversed. Together the two forms show
    // that the flags depend on the normal's sense and not just on the set of points.
    std::unique_ptr<gline> v(new gline(s_line(R("1"), R("0"), R("-1"))));
    int inside = -1, side = -1;
    gangle::compute_flags(h.get(), v.get(), inside, side, 0);
    // d1 = 0.5 - 1 < 0, d2 = 0.5 - 1 < 0: the same side, so inside; the
    // directions (1, 0) and (0, -1) give a negative cross product, and side
    // is then inverted.
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(side, 1);
    // Turning the second line's normal puts the middle on its other side.
    std::unique_ptr<gline> v2(new gline(s_line(R("-1"), R("0"), R("1"))));
    // At the middle (0.5, 0.5) this form gives -0.5 + 1 = 0.5, while y - 1 still gives -0.5. The
    // signs now differ, so inside becomes 0.
    gangle::compute_flags(h.get(), v2.get(), inside, side, 0);
    EXPECT_EQ(inside, 0);
    // Directions (1, 0) and (0, 1): positive cross product, not inverted.
    EXPECT_EQ(side, 1);
}

TEST(AngleFlags, SegmentsAtAnObtuseValueAndCopies) {
    // Two segments crossing at their middles: only the normals and the
    // obtuse rule decide.
    gsegment* s1 = new gsegment(Pt("-1", "0"), Pt("1", "0"));
    // Both segments have their middle at (0, 0), so the seed points coincide there. The end points
    // are handed straight to the segments, whose counts keep them alive.
    gsegment* s2 = new gsegment(Pt("-1", "-1"), Pt("1", "1"));
    SCGObject hold1(s1), hold2(s2);
    int in_plain, side_plain, in_obtuse, side_obtuse;
    gangle::compute_flags(s1, s2, in_plain, side_plain, 0);
    gangle::compute_flags(s1, s2, in_obtuse, side_obtuse, 1);
    // The constructor chooses the obtuse rule from the value in radians. 1 is below pi/2 (about
    // 1.571) and must match the flags computed with 0; 2 is above it and must match those computed
    // with 1.
    gangle one(s1, s2, R("1")), two(s1, s2, R("2"));
    EXPECT_EQ(one.inside(), in_plain != 0);
    EXPECT_EQ(one.side(), side_plain != 0);
    EXPECT_EQ(two.inside(), in_obtuse != 0);
    EXPECT_EQ(two.side(), side_obtuse != 0);

    // A copy works its bits out from the lines it joins.
    std::unique_ptr<gline> h(new gline(s_line(R("0"), R("1"), R("-1"))));
    std::unique_ptr<gline> v(new gline(s_line(R("-1"), R("0"), R("1"))));
    // The new ends are the lines y = 1 and x = 1 with the second normal reversed, the pair that
    // gave inside 0 and side 1 in the test before. The expected bits follow from these lines, not
    // from the segments.
    std::unique_ptr<edge> copy(one.copy_edge(h.get(), v.get()));
    auto* angle = dynamic_cast<gangle*>(copy.get());
    ASSERT_NE(angle, nullptr);
    EXPECT_FALSE(angle->inside());
    EXPECT_TRUE(angle->side());
    EXPECT_TRUE(Near(angle->value(), "1"));
}

TEST(MeasuredEdges, CopiesKeepTheirNumbersExceptTheRadius) {
    std::unique_ptr<gpoint> a(Pt("0", "0")), b(Pt("1", "0")), c(Pt("2", "0"));
    std::unique_ptr<gline> l(Line("0", "0", "1", "0"));
    gradius r(a.get(), R("3"));
    // A radius refuses to be copied even when a valid new end is offered, so callers of copy_edge
    // must be ready for null.
    EXPECT_EQ(r.copy_edge(b.get(), nullptr), nullptr);
    // The new ends are 1 apart, yet the copy holds 3: the number is carried over, not measured
    // again. The source edge is a temporary that is gone after this statement, so the copy can't
    // lean on it.
    std::unique_ptr<edge> d(gdistance(a.get(), b.get(), R("3")).copy_edge(b.get(), c.get()));
    EXPECT_TRUE(Near(d->value(), "3"));
    EXPECT_EQ(d->first, b.get());
    // A direction joins one object, so the second end is null, and its quantity is read back
    // through as_vector instead of value.
    std::unique_ptr<edge> dir(gdirection(l.get(), s_vector(R("0"), R("1"))).copy_edge(l.get(), nullptr));
    EXPECT_TRUE(Near(dir->as_vector().y, "1"));
    std::unique_ptr<edge> diff(gvector_difference(a.get(), b.get(), s_vector(R("1"), R("2"))).copy_edge(b.get(), c.get()));
    EXPECT_TRUE(Near(diff->as_vector().y, "2"));
}

TEST(MeasuredEdges, RecordsRoundTrip) {
    std::unique_ptr<gpoint> a(Pt("0", "0")), b(Pt("3", "4"));
    std::unique_ptr<gline> l1(new gline(s_line(R("0"), R("1"), R("-1"))));
    std::unique_ptr<gline> l2(new gline(s_line(R("1"), R("0"), R("-1"))));
    gdistance d(a.get(), b.get(), R("5"));
    ExpectRoundTrip(d, "distance");
    gangle angle(l1.get(), l2.get(), R("0.5"));
    // With flags of 0, a record that dropped them would still compare equal. These two lines give
    // nonzero flags, so the byte comparison really covers them.
    ASSERT_NE(angle.flags, 0);
    ExpectRoundTrip(angle, "angle");
    gradius r(a.get(), R("2.5"));
    ExpectRoundTrip(r, "radius");
    gdirection dir(l1.get(), s_vector(R("0.6"), R("0.8")));
    ExpectRoundTrip(dir, "direction");
    gvector_difference diff(a.get(), b.get(), s_vector(R("3"), R("4")));
    ExpectRoundTrip(diff, "vector difference");
}

namespace {

// A point on a path with an animation over [t0, t1].
struct Animated {
    // Member order matters. Point and path must be built before the animation that uses them, and
    // the animation, declared last, is destroyed first. The struct takes ownership of the path
    // passed as `on`.
    std::unique_ptr<gpoint> point;
    std::unique_ptr<XAxis> path;
    std::unique_ptr<ganimation> a;
    Animated(const char* x, const char* t0, const char* t1, XAxis* on = new XAxis)
        : point(Pt(x, "1")), path(on), a(new ganimation(point.get(), path.get(), R("99"), R(t0), R(t1))) {}
};

} // namespace

TEST(PointAnimation, RelativePositions) {
    // Equal bounds leave a range of length 0. The relative position is then defined as 0, which
    // avoids dividing by 3 - 3.
    Animated flat("4", "3", "3");
    EXPECT_TRUE(Near(flat.a->t_relative(R("5")), "0"));
    Animated range("4", "2", "6");
    EXPECT_TRUE(Near(range.a->t, "4")) << "t comes from the point's projection, not the argument";
    // (5 - 2) / (6 - 2) = 0.75. The initial position below uses the projected parameter in the
    // same way: (4 - 2) / 4 = 0.5.
    EXPECT_TRUE(Near(range.a->t_relative(R("5")), "0.75"));
    EXPECT_TRUE(Near(range.a->initial_t_relative(), "0.5"));
    Animated ten("1", "0", "10");
    // Setting goes the other way, from fraction to parameter: 0 + 0.5 · (10 - 0) = 5.
    ten.a->set_t_relative(R("0.5"));
    EXPECT_TRUE(Near(ten.a->t, "5"));
    // The animation runs from curve to point: the path is its source and the point its sink.
    EXPECT_TRUE(ten.a->is_source(ten.path.get()));
    EXPECT_TRUE(ten.a->is_sink(ten.point.get()));
}

// The editor's texts are evaluated by the CAS.
class AnimationBounds : public castest::NumericTest {};

TEST_F(AnimationBounds, TextsFromTheEditor) {
    Animated a("1", "0", "10");
    struct Case {
        const char *s0, *s1;
        bool ok;
        const char *t0, *t1;
    };
    // The cases share one animation, so their order counts. The first is accepted but leaves the
    // bounds at 0 and 10; the second fails on 1/0 and changes neither bound, although its other
    // text is valid. The third finally moves them, with 1+2 evaluated to 3.
    for (const Case& c : {Case{"1", "2000000", true, "0", "10"}, Case{"1/0", "3", false, "0", "10"},
                          Case{"2", "1+2", true, "2", "3"}}) {
        QDString s0(c.s0), s1(c.s1);
        EXPECT_EQ(a.a->set_bounds(s0, s1), c.ok) << c.s0 << " " << c.s1;
        EXPECT_TRUE(Near(a.a->t0, c.t0)) << c.s0 << " " << S(a.a->t0);
        EXPECT_TRUE(Near(a.a->t1, c.t1)) << c.s1 << " " << S(a.a->t1);
    }
    // New bounds take the point's position afresh.
    EXPECT_TRUE(Near(a.a->t, "1"));

    // On a polar graph the texts are in the measurement angle unit.
    const int before = GetGeometrySETUP_FLAG(2);
    SetGeometrySETUP_FLAG(2, 2);
    ASSERT_EQ(GetGeometryAngleFormat(), 0);
    Animated polar("1", "0", "1", new PolarAxis);
    QDString zero("0"), half("180");
    // 180 is read as degrees and stored as pi radians. The display text converts it back, so the
    // user sees the number that was typed.
    EXPECT_TRUE(polar.a->set_bounds(zero, half));
    EXPECT_TRUE(Near(polar.a->t1, SCReal(real_Pi), "1E-13")) << S(polar.a->t1);
    EXPECT_EQ(std::string(polar.a->t1_display().Text()), "180");
    SetGeometrySETUP_FLAG(2, before);
}

TEST(PointAnimation, ReadingStartsFromTheStoredInitialParameter) {
    // The point (0, 2) projects onto the unit circle at a quarter turn.
    std::unique_ptr<gpoint> p(Pt("0", "2"));
    std::unique_ptr<gbasic_circle> circle(new gbasic_circle());
    ganimation a(p.get(), circle.get(), SCReal(), R("0"), R("1"));
    ASSERT_TRUE(Near(a.initial_t, "0.25"));
    // The current parameter is moved away from the initial 0.25 so that the two can be told apart
    // after reading. Were 0.9 part of the record, the second write would carry 0.25 in its place
    // and the round trip would differ.
    a.t = R("0.9");
    a.step = R("0.05");
    ExpectRoundTrip(a, "animation");
    // Recorded again here because ExpectRoundTrip keeps its objects to itself, and the fields of
    // the animation read back are needed below.
    const Bytes bytes = Record([&](QDWriteFile& f) {
        f.WriteObject(p.get());
        f.WriteObject(circle.get());
        f.WriteObject(&a);
    });
    GeometryReader in(bytes);
    std::unique_ptr<gobject> p2(gobject::read_reference(in.file()));
    std::unique_ptr<gobject> c2(gobject::read_reference(in.file()));
    std::unique_ptr<gobject> back(gobject::read_reference(in.file()));
    auto* b = dynamic_cast<ganimation*>(back.get());
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(Near(b->t, "0.25"));
    EXPECT_TRUE(Near(b->step, "0.05"));
    EXPECT_EQ(b->projection_mode, gon_curve::kProject);
}

TEST(PointAnimation, CopiesOfSelectionsAndEdges) {
    Animated a("4", "2", "6");
    // A selection never takes an animation along.
    gob_list target;
    // The result is null and not an error, so code that copies a selection has to skip such
    // entries.
    EXPECT_EQ(a.a->copy_to_list(&target), nullptr);
    // An on-curve edge keeps its mode.
    gon_curve on(a.point.get(), a.path.get(), 5);
    // The 5 is an arbitrary choice that differs from what a default would be expected to give, so
    // a copy that reset the mode would be noticed.
    std::unique_ptr<edge> copy(on.copy_edge(a.point.get(), a.path.get()));
    EXPECT_EQ(static_cast<gon_curve*>(copy.get())->projection_mode, 5);
    // A copied animation starts from the point's projection with the same
    // bounds.
    std::unique_ptr<edge> moved(a.a->copy_edge(a.point.get(), a.path.get()));
    auto* m = static_cast<ganimation*>(moved.get());
    EXPECT_TRUE(Near(m->t0, "2"));
    EXPECT_TRUE(Near(m->t1, "6"));
    EXPECT_TRUE(Near(m->t, "4"));
}

TEST(PointAnimation, RemovalGivesBackTheIncidenceTheCurveNeeds) {
    constraint_engine e;
    gpoint* c = Pt("0", "0");
    gpoint* p = Pt("1", "0");
    gpoint* other = Pt("0", "1");
    for (gpoint* q : {c, p, other}) e.add(q);
    auto* circle = new gcircle(c, p);
    e.add(circle);
    // The circle through p depends on an edge that keeps p on it. An animation of p along the
    // circle takes that role, so when it is removed the circle must get a plain incidence again.
    edge* before = circle->incidence_edge();
    ASSERT_NE(before, nullptr);
    ganimation on_point(p, circle, SCReal(), R("0"), R("1"));
    on_point.replace_needed_incidences(&e);
    // Just the addresses are compared; `before` is not dereferenced once it has been replaced.
    EXPECT_NE(circle->incidence_edge(), before);
    EXPECT_EQ(circle->incidence_edge()->first, p);
    // A point the circle does not need gets nothing back.
    const int count = e.count();
    // `other` also lies on the circle, at (0, 1), but doesn't define it. Position alone must not
    // bring in an edge, which the unchanged object count confirms.
    ganimation on_other(other, circle, SCReal(), R("0"), R("1"));
    on_other.replace_needed_incidences(&e);
    EXPECT_EQ(e.count(), count);

    // A central conic takes a fresh on-curve edge for its point.
    gpoint* f1 = Pt("-3", "0");
    gpoint* f2 = Pt("3", "0");
    gpoint* q = Pt("0", "4");
    for (gpoint* x : {f1, f2, q}) e.add(x);
    // The foci are at (-3, 0) and (3, 0), and (0, 4) is 5 from each, so the ellipse has half axes
    // 5 and 4. Here q defines the conic as p did the circle.
    auto* conic = new gcentral_conic(f1, f2, q, CONIC_ELLIPSE);
    e.add(conic);
    gobject* old_on = as_gobject(conic->m_on_curve_edge);
    ganimation on_conic(q, conic, SCReal(), R("0"), R("1"));
    on_conic.replace_needed_incidences(&e);
    ASSERT_NE(as_gobject(conic->m_on_curve_edge), nullptr);
    EXPECT_NE(as_gobject(conic->m_on_curve_edge), old_on);
    EXPECT_EQ(static_cast<gon_curve*>(as_gobject(conic->m_on_curve_edge))->projection_mode, gon_curve::kProject);
}

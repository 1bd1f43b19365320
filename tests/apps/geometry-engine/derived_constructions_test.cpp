/*
 * Runs derived construction steps, first one at a time on hand-made objects and then inside a
 * whole constraint_engine. The DerivedConstructions tests build a step over its inputs and output,
 * settle it, and compare the output's value and its exists() flag, often changing an input and
 * running the same step again. The DerivedSolving tests file the objects in an engine, and most of
 * them solve, drag a point and solve again, so that a dependency is followed from whichever end
 * was moved.
 */
#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/DerivedConstructions.h"
#include "apps/geometry-objects/GCongruence.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTie.h"
#include "apps/geometry-objects/GTransform.h"

using namespace geomtest;

namespace {

// Puts each new object into one list and returns the pointer with its own type, so making and
// filing fit in one expression. Tests declare the holder before the steps, so the list outlives
// the steps that point at its objects.
struct DHolder {
    gob_list all;
    template <typename T>
    T* operator()(T* o) {
        all.add(o);
        return o;
    }
};

// The arguments are the coefficients of a x + b y + c = 0, and (a, b) is the normal. So "0", "-1",
// "2" is y = 2 with its normal pointing down.
gline* DLine(const char* a, const char* b, const char* c) { return new gline(s_line(R(a), R(b), R(c))); }

// Brings a new step to its first result. Later runs in these tests call perhaps_do_construction
// alone, so one preparation has to serve for inputs that are moved, hidden or shown again
// afterwards.
void DSettle(construction& c) {
    c.set_output_dof();
    c.prepare_construction();
    c.perhaps_do_construction();
}

// Moves a point as a drag does and solves.
int DDrag(constraint_engine& e, gpoint* p, const char* x, const char* y) {
    p->set_point(planetest::P(x, y));
    // The engine is told of the point after its new position is set and before the solve. The
    // solver's result is handed on, and callers take 0 as success.
    e.make_vertex_old(p);
    return e.resolve_constraints();
}

} // namespace

TEST(DerivedConstructions, MidpointModesPlaceTheMidpointOrTheMirroredEnd) {
    struct Case {
        int mode;
        const char* want;
    };
    // Mode 1 takes the mean of the ends, ((0+2)/2, (0+4)/2) = 1,2. Mode 0 treats the first point
    // as the middle and mirrors the second through it, 2*0-2 and 2*0-4, which gives -2,-4.
    for (const Case& k : {Case{1, "1,2"}, Case{0, "-2,-4"}}) {
        DHolder h;
        gpoint* a = h(Pt("0", "0"));
        gpoint* b = h(Pt("2", "4"));
        // The output starts away from both wanted results, so a step that did nothing would fail.
        gpoint* out = h(Pt("7", "7"));
        construct_mid_point step(a, b, out, k.mode);
        DSettle(step);
        EXPECT_EQ(XY(out), k.want);
        // A missing end hides the output and keeps its value.
        b->set_placed(false);
        step.perhaps_do_construction();
        EXPECT_FALSE(out->exists());
        EXPECT_EQ(XY(out), k.want);
    }
}

TEST(DerivedConstructions, MirrorImagesOfPointsAndLines) {
    DHolder h;
    gline* mirror = h(DLine("1", "0", "-1"));  // x = 1
    gpoint* on = h(Pt("1", "5"));
    gpoint* off = h(Pt("3", "2"));
    gpoint* image = h(Pt("0", "0"));
    // A point on the mirror is its own image. The next step writes to the same output, so it must
    // replace this result.
    construct_reflection stays(on, mirror, image);
    DSettle(stays);
    EXPECT_EQ(XY(image), "1,5");
    // Across x = 1 the abscissa 3 becomes 2*1-3 = -1, and the ordinate stays 2.
    construct_reflection moves(off, mirror, image);
    DSettle(moves);
    EXPECT_EQ(XY(image), "-1,2");

    // The image of y = 0 in x = 1 is y = 0 again; its orientation is the
    // output's as drawn, and a normal exactly across it counts as opposite.
    struct Case {
        const char* out_b;
        const char* out_a;
        const char* want_b;
    };
    // The fields are b first, then a, the reverse of the order DLine takes. Drawn normals (0,-1)
    // and (0,1) keep their sign in the result. The third, (1,0), has dot product 0 with the
    // image's normal (0,1), and so b becomes -1.
    for (const Case& k : {Case{"-1", "0", "-1"}, Case{"1", "0", "1"}, Case{"0", "1", "-1"}}) {
        gline* source = h(DLine("0", "1", "0"));
        gline* out = h(DLine(k.out_a, k.out_b, "0"));
        construct_reflection step(source, mirror, out);
        DSettle(step);
        EXPECT_TRUE(Near(out->as_line().b, k.want_b)) << k.out_a << "," << k.out_b;
    }
    // The mirror line of a reflection keeps +1 on a perpendicular normal.
    greflection* r = h(new greflection(s_line(R("0"), R("1"), R("0"))));
    gline* drawn = h(DLine("1", "0", "0"));
    // This step goes from the transformation to the line: drawn takes over the mirror y = 0 held
    // in r. Its old normal (1,0) is perpendicular to (0,1), and here the tie gives +1, unlike the
    // third case above.
    construct_l_reflection back(r, drawn);
    DSettle(back);
    EXPECT_TRUE(Near(drawn->as_line().b, "1"));
}

TEST(DerivedConstructions, AnAngleBisectorOfParallelLinesDisappearsAndReturns) {
    DHolder h;
    gline* l1 = h(DLine("0", "1", "0"));   // y = 0
    gline* l2 = h(DLine("0", "-1", "2"));  // y = 2, normal down
    gline* out = h(DLine("0", "1", "-1"));
    // Normals opposite: the bisector between them along the same side does
    // not exist.
    construct_angle_bisector_mid_line step(l1, l2, 1, 1, out);
    // With signs 1 and 1 the coefficients add up to (0,1,0) + (0,-1,2) = (0,0,2), which has no
    // normal and is no line.
    DSettle(step);
    EXPECT_FALSE(out->exists());
    // Reversing the second line's normal gives the mid-parallel y = 1.
    construct_angle_bisector_mid_line mid(l1, l2, 1, -1, out);
    DSettle(mid);
    EXPECT_TRUE(out->exists());
    // With the second sign reversed, (0,1,0) - (0,-1,2) = (0,2,-2), which is y = 1. The quotient c
    // / b is compared because it does not depend on the line's scale or orientation.
    EXPECT_TRUE(Near(out->as_line().c / out->as_line().b, "-1"));
    // Crossing lines: the bisector of y = 0 and x = 0 through the origin.
    l2->set_line(s_line(R("1"), R("0"), R("0")));
    // The first step runs again without new preparation, though its lines are no longer parallel.
    // Now (0,1,0) + (1,0,0) = (1,1,0), so a equals b and c is 0.
    step.perhaps_do_construction();
    EXPECT_TRUE(out->exists());
    EXPECT_TRUE(Near(out->as_line().a, out->as_line().b));
    EXPECT_TRUE(Near(out->as_line().c, "0"));
}

TEST(DerivedConstructions, ImagesUnderATransformationAndTheirPreimages) {
    struct Case {
        int inverse;
        const char* want;
    };
    // The translation adds 1 to x: the image of 3,3 is 4,3, and with inverse set the step gives
    // the preimage 2,3.
    for (const Case& k : {Case{0, "4,3"}, Case{1, "2,3"}}) {
        DHolder h;
        gtranslation* t = h(new gtranslation(s_vector(R("1"), R("0"))));
        gpoint* source = h(Pt("3", "3"));
        gpoint* image = h(Pt("0", "0"));
        construct_transformation_image step(t, source, image, k.inverse);
        DSettle(step);
        EXPECT_EQ(XY(image), k.want);
        EXPECT_TRUE(image->exists());
    }
}

TEST(DerivedConstructions, TransformationsFollowWhatDefinesThemAndBack) {
    DHolder h;
    gpoint* c = h(Pt("1", "1"));
    grotation* r = h(new grotation(s_point(), SCReal(real_Pi)));
    construct_central_transform_p from(c, r);
    DSettle(from);
    // The rotation was made about a default point and must now turn about c. A half turn about
    // (1,1) takes (2,1) to (0,1).
    EXPECT_EQ(planetest::S((r->xform * planetest::P("2", "1")).x), "0");
    gpoint* p = h(Pt("9", "9"));
    // The opposite direction: the centre is read out of the rotation into p, which starts
    // elsewhere.
    construct_p_central_transform to(r, p);
    DSettle(to);
    EXPECT_EQ(XY(p), "1,1");
    // A missing centre hides the transformation until it returns.
    c->set_placed(false);
    from.perhaps_do_construction();
    EXPECT_FALSE(r->exists());
    c->set_placed(true);
    from.perhaps_do_construction();
    EXPECT_TRUE(r->exists());

    // The reflection that maps one point onto another.
    gpoint* a = h(Pt("0", "0"));
    gpoint* b = h(Pt("4", "0"));
    greflection* m = h(new greflection(s_line()));
    construct_reflection_p_p pp(a, b, m);
    // The mirror becomes x = 2, halfway between the two points, so (0,0) lands on x = 4.
    DSettle(pp);
    EXPECT_EQ(planetest::S((m->xform * planetest::P("0", "0")).x), "4");

    // A translation by a vector object's value.
    gpoint* v = h(Pt("2", "5"));
    gtranslation* t = h(new gtranslation(s_vector()));
    // The coordinates of the point v serve as the vector (2,5), so y = 1 goes to 6.
    construct_translation_v tv(v, t);
    DSettle(tv);
    EXPECT_EQ(planetest::S((t->xform * planetest::P("1", "1")).y), "6");
}

TEST(DerivedConstructions, ADefinitionRunsAloneAndNeverTouchesTheFlags) {
    DHolder h;
    gpoint* out = h(Pt("0", "0"));
    basic_geomobj v;
    v.set_point(planetest::P("3", "4"));
    auto* def = h(new gdefinition(out, v));
    EXPECT_EQ(def->dof(), 2);
    out->set_placed(false);
    // The output is hidden before the step runs. The step writes the value 3,4 but must leave the
    // output hidden and undefined, where the other steps here set that state from their inputs.
    construct_ob_definition step(def, out);
    DSettle(step);
    EXPECT_EQ(XY(out), "3,4");
    EXPECT_FALSE(out->exists());
    EXPECT_FALSE(out->defined());
}

TEST(DerivedConstructions, ACongruenceStepHandsItsLengthOnInTheSameSolve) {
    DHolder h;
    gpoint* a = h(Pt("0", "0"));
    gpoint* b = h(Pt("3", "4"));
    gpoint* c = h(Pt("10", "0"));
    gpoint* mark = h(Pt("0", "0"));
    gpoint* d = h(Pt("11", "0"));
    auto* dist = h(new gdistance(mark, d, R("0")));
    // The length from a to b goes into dist, and mark is put on c. The distance was made with the
    // value 0, so the 5 below (sides 3 and 4) can only come from the step.
    construct_congruence_endpoint step(a, b, c, dist, mark);
    step.prepare_construction();
    // Already in place while the sequence is being built.
    EXPECT_EQ(planetest::S(dist->value()), "5");
    // Ten is printed as 1E1 in this text form.
    EXPECT_EQ(XY(mark), "1E1,0");
    b->set_point(planetest::P("0", "2"));
    step.perhaps_do_construction();
    EXPECT_EQ(planetest::S(dist->value()), "2");
    // With one end of the source missing there is no length to hand on, so the distance becomes
    // undefined and mark disappears.
    a->set_placed(false);
    step.perhaps_do_construction();
    EXPECT_FALSE(dist->defined());
    EXPECT_FALSE(mark->exists());
}

TEST(DerivedSolving, AnImageFollowsItsSourceAndASourceFollowsItsImage) {
    constraint_engine e;
    gpoint* c = Pt("0", "0");
    gpoint* a = Pt("2", "0");
    // The centre is locked so that a drag has to be answered by the source or the image and not by
    // moving the centre.
    c->set_locked(true);
    e.add(c);
    e.add(a);
    grotation* r = e.add_rotation(c, SCReal(real_Pi) / R("2"));
    gobject* image = e.create_or_get_transformed_object(r, a, nullptr, 0, 0, 0);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_EQ(XY(image), "0,2");

    ASSERT_EQ(DDrag(e, a, "3", "0"), 0);
    EXPECT_EQ(XY(image), "0,3");
    // Dragging the image moves the source by the inverse turn.
    ASSERT_EQ(DDrag(e, static_cast<gpoint*>(image), "-1", "0"), 0);
    EXPECT_EQ(XY(image), "-1,0");
    // The inverse quarter turn takes (x, y) to (y, -x), so -1,0 comes from 0,1.
    EXPECT_EQ(XY(a), "0,1");
    EXPECT_TRUE(a->exists());
}

TEST(DerivedSolving, ATranslatedLineKeepsItsOrientation) {
    constraint_engine e;
    gpoint* v = Pt("0", "1");
    v->set_locked(true);
    e.add(v);
    gtranslation* t = e.add_translation(v);
    gline* l = new gline(s_line(R("0"), R("-1"), R("0")));  // y = 0, normal down
    e.add(l);
    gobject* image = e.create_or_get_transformed_object(t, l, nullptr, 0, 0, 0);
    ASSERT_EQ(e.resolve_constraints(), 0);
    // Moved up by 1, the line is (0,-1,1): still y = 1 when divided by b, with the normal still
    // down.
    const s_line m = image->as_line();
    EXPECT_TRUE(Near(m.b, "-1"));
    EXPECT_TRUE(Near(m.c / m.b, "-1"));
}

TEST(DerivedSolving, TiesKeepMidpointsAndBisectorsWhicheverIsDragged) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("4", "0");
    gpoint* m = Pt("1", "1");
    for (gpoint* p : {a, b, m}) e.add(p);
    e.add_no_display(new gmidpoint(a, b, m));
    auto* bisector = new gperpendicular_bisector(a, b, nullptr);
    e.add_no_display(bisector);
    // The tie was given no line of its own, yet once filed it must offer one as its result.
    ASSERT_NE(bisector->result(), nullptr);
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_EQ(XY(m), "2,0");
    const s_line l = bisector->result()->as_line();
    // The bisector of 0,0 and 4,0 is x = 2, so c / a is -2 for either orientation.
    EXPECT_TRUE(Near(l.c / l.a, "-2"));

    ASSERT_EQ(DDrag(e, b, "4", "4"), 0);
    EXPECT_EQ(XY(m), "2,2");
    // The midpoint dragged: an end is mirrored through it.
    ASSERT_EQ(DDrag(e, m, "3", "2"), 0);
    EXPECT_EQ(XY(m), "3,2");
    // The test does not fix which end is mirrored. It checks the mean of both ends, which holds in
    // either case.
    const s_point pa = a->as_point(), pb = b->as_point();
    EXPECT_TRUE(Near((pa.x + pb.x) / R("2"), "3"));
    EXPECT_TRUE(Near((pa.y + pb.y) / R("2"), "2"));
}

TEST(DerivedSolving, CongruentSegmentsKeepEqualLengths) {
    // Disjoint segments (four end points) and segments sharing a point.
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared);
        constraint_engine e;
        gpoint* a = Pt("0", "0");
        gpoint* b = Pt("3", "4");
        gpoint* c = shared ? a : Pt("10", "0");
        gpoint* d = Pt("12", "0");
        a->set_locked(true);
        // In the shared case a appears twice in this list, and the check keeps it from being added
        // again.
        for (gpoint* p : {a, b, c, d})
            if (!e.object_list.contains(p)) e.add(p);
        auto* ab = new gsegment(a, b);
        auto* cd = new gsegment(c, d);
        e.add(ab);
        e.add(cd);
        e.add_congruence(ab, cd);
        ASSERT_EQ(e.resolve_constraints(), 0);
        auto length = [](gpoint* p, gpoint* q) { return (q->as_point() - p->as_point()).length(); };
        EXPECT_TRUE(Near(length(a, b), length(c, d))) << planetest::S(length(c, d));
        // With a locked at the origin, b at 0,7 makes the first segment 7 long, and the second has
        // to follow.
        ASSERT_EQ(DDrag(e, b, "0", "7"), 0);
        EXPECT_TRUE(Near(length(c, d), "7")) << planetest::S(length(c, d));
    }
}

TEST(DerivedSolving, APerpendicularBisectorIsFoundFromEitherLine) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("4", "0");
    gline* base = new gline(s_line(R("0"), R("1"), R("0")));
    gline* other = new gline(s_line(R("1"), R("0"), R("-9")));
    for (gobject* o : std::initializer_list<gobject*>{a, b, base, other}) e.add(o);
    auto* pb = new gperpendicular_bisector(a, b, nullptr);
    e.add_no_display(pb);
    auto* l = static_cast<gline*>(pb->result());
    // The line base runs through both points by its coordinates, but that is not enough: the
    // answer turns true only when both incidences are filed. No solve is needed.
    EXPECT_FALSE(e.have_perpendicular_bisector(l, base));
    e.add_no_display(new gincidence(a, base));
    e.add_no_display(new gincidence(b, base));
    EXPECT_TRUE(e.have_perpendicular_bisector(l, base));
    EXPECT_TRUE(e.have_perpendicular_bisector(base, l));
    EXPECT_FALSE(e.have_perpendicular_bisector(l, other));
    // The order of the lines counts here: with base first the answer is false, while
    // have_perpendicular_bisector accepts both orders.
    EXPECT_FALSE(e.is_perpendicular_bisector(pb, base, l));
}

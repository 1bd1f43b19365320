#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/BisectorSolvers.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/ConicSteps.h"
#include "apps/geometry-objects/ConicTangentLines.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/graphics/PlaneDistances.h"

using namespace geomtest;

namespace {

struct KHolder {
    gob_list all;
    template <typename T>
    T* operator()(T* o) {
        all.add(o);
        return o;
    }
};

void KSettle(construction& c) {
    c.set_output_dof();
    c.prepare_construction();
    c.perhaps_do_construction();
}

bool KNear(const s_point& p, const char* x, const char* y) {
    return Near(p.x, x, "1E-10") && Near(p.y, y, "1E-10");
}

std::string KXY(const s_point& p) { return planetest::S(p.x) + "," + planetest::S(p.y); }

// The foci in x order.
void Foci(gellipse* k, s_point& left, s_point& right) {
    s_ellipse v = k->conic;
    v.get_foci(left, right);
    if (right.x < left.x) std::swap(left, right);
}

} // namespace

TEST(ConicSteps, AMovedFocusReplacesTheNearerFocusAndKeepsTheMinorAxis) {
    struct Case {
        const char* x;
        const char *left, *right;
    };
    // Foci (±3, 0), semi-minor axis 4.
    for (const Case& k : {Case{"5", "-3", "5"}, Case{"-4", "-4", "3"}}) {
        KHolder h;
        gellipse* c = h(new gellipse(
            ellipse_foci_semi_minor_axis(planetest::P("-3", "0"), planetest::P("3", "0"), R("4"), CONIC_ELLIPSE)));
        gpoint* f = h(Pt(k.x, "0"));
        auto* e = h(new gconic_focus(f, c, 1));
        construct_central_conic_focus step(c, e, c->kind());
        KSettle(step);
        s_point l, r;
        Foci(c, l, r);
        EXPECT_TRUE(KNear(l, k.left, "0")) << KXY(l);
        EXPECT_TRUE(KNear(r, k.right, "0")) << KXY(r);
        EXPECT_TRUE(Near(c->conic.semi_minor_axis(), "4", "1E-10"));
        EXPECT_EQ(c->dof(), 0);
    }
}

// An edge without a figure at its other end (as a damaged drawing holds)
// leaves the step unconstructible and the conic as it was.
TEST(ConicSteps, AFocusEdgeWithoutItsPointIsNotConstructible) {
    KHolder h;
    const s_ellipse before =
        ellipse_foci_semi_minor_axis(planetest::P("-3", "0"), planetest::P("3", "0"), R("4"), CONIC_ELLIPSE);
    gellipse* c = h(new gellipse(before));
    auto* e = h(new gconic_focus(nullptr, c, 1));
    construct_central_conic_focus step(c, e, c->kind());
    step.prepare_construction();
    EXPECT_FALSE(step.is_constructible());
    EXPECT_FALSE(step.inputs_exist());
    step.perhaps_do_construction();
    EXPECT_TRUE(Near(c->conic.semi_minor_axis(), "4", "1E-10"));
}

TEST(ConicSteps, EllipsesFromTheirCentreAndAxisPoints) {
    KHolder h;
    const s_ellipse start(planetest::P("0", "0"), planetest::P("2", "0"), planetest::P("0", "1"), CONIC_ELLIPSE);
    // The axis point moved onto the old second axis keeps the first
    // semi-axis length 2 for the other axis.
    gellipse* c = h(new gellipse(start));
    gpoint* centre = h(Pt("0", "0"));
    gpoint* axis = h(Pt("0", "3"));
    auto* ec = h(new gellipse_center(centre, c));
    auto* ea = h(new gellipse_axis_point(axis, c));
    construct_ellipse_c_ax step(c, ec, ea);
    KSettle(step);
    EXPECT_TRUE(KNear(c->conic.p1, "0", "3")) << KXY(c->conic.p1);
    EXPECT_TRUE(KNear(c->conic.p2, "-2", "0")) << KXY(c->conic.p2);

    // Two axis points moved: the centre stays on the circle over them.
    gellipse* d = h(new gellipse(start));
    gpoint* a1 = h(Pt("4", "0"));
    gpoint* a2 = h(Pt("0", "2"));
    auto* e1 = h(new gellipse_axis_point(a1, d));
    auto* e2 = h(new gellipse_axis_point(a2, d));
    construct_ellipse_ax_ax two(d, e1, e2);
    KSettle(two);
    EXPECT_TRUE(KNear(d->conic.p0, "0", "0")) << KXY(d->conic.p0);

    // Moved onto its centre: shape and kind stay.
    gellipse* m = h(new gellipse(start));
    gpoint* to = h(Pt("5", "5"));
    auto* em = h(new gellipse_center(to, m));
    construct_ellipse_c moved(m, em);
    KSettle(moved);
    EXPECT_TRUE(KNear(m->conic.p1, "7", "5")) << KXY(m->conic.p1);
}

TEST(ConicSteps, AParabolaThroughAMovedPointKeepsItsFocus) {
    KHolder h;
    const s_point focus = planetest::P("0", "1");
    gellipse* c = h(new gellipse(parabola_focus_directrix(focus, s_line(R("0"), R("1"), R("1")))));
    ASSERT_EQ(c->kind(), CONIC_PARABOLA);
    gpoint* p = h(Pt("4", "2"));
    auto* on = h(new gon_curve(p, c));
    construct_central_conic_oncurve step(c, on, c->kind());
    KSettle(step);
    s_point f;
    s_line d;
    c->conic.get_focus_directrix(f, d);
    EXPECT_TRUE(KNear(f, "0", "1")) << KXY(f);
    EXPECT_TRUE(Near(fabs(distance(p->as_point(), d)), distance(p->as_point(), f), "1E-10"));
    EXPECT_TRUE(istiny(d.a));
}

TEST(ConicSteps, SpecialPointsKeepTheirEndAndFocus) {
    KHolder h;
    gellipse* c = h(new gellipse(
        s_ellipse(planetest::P("0", "0"), planetest::P("2", "0"), planetest::P("0", "1"), CONIC_ELLIPSE)));
    gpoint* far = h(Pt("-2", "0"));
    auto* e = h(new gellipse_axis_point(far, c));
    construct_c_ellipse_special_point step(far, e, false);
    KSettle(step);
    EXPECT_EQ(step.axis(), 1);
    EXPECT_TRUE(KNear(far->as_point(), "-2", "0"));
    // Turned a quarter: the far end of the first axis.
    c->set_conic(s_ellipse(planetest::P("0", "0"), planetest::P("0", "2"), planetest::P("-1", "0"), CONIC_ELLIPSE));
    step.perhaps_do_construction();
    EXPECT_TRUE(KNear(far->as_point(), "0", "-2")) << XY(far);

    // Focus index 1 is the second focus the conic reports.
    gellipse* k = h(new gellipse(
        ellipse_foci_semi_minor_axis(planetest::P("-3", "0"), planetest::P("3", "0"), R("4"), CONIC_ELLIPSE)));
    s_point f1, f2;
    k->conic.get_foci(f1, f2);
    gpoint* q = h(Pt("9", "9"));
    auto* fe = h(new gconic_focus(q, k, 1));
    construct_c_conic_focus focus(q, fe);
    KSettle(focus);
    EXPECT_TRUE(Near(q->as_point().x, f2.x, "1E-10")) << XY(q);
    k->set_placed(false);
    focus.perhaps_do_construction();
    EXPECT_FALSE(q->exists());
}

TEST(ConicSteps, TangentsFromAPointKeepTheirSideAndVanishInside) {
    KHolder h;
    gellipse* circle = h(new gellipse(s_ellipse()));
    gpoint* p = h(Pt("2", "0"));
    // Through (2, 0) touching at (0.5, √0.75), its normal away from the
    // centre.
    gline* l = h(new gline(s_line(R("0.5"), R("0.8660254037844386"), R("-1"))));
    auto* through = h(new gincidence(p, l));
    auto* touches = h(new gellipse_tangency(l, circle));
    construct_l_tp_tangent_to_conic step(l, through, touches);
    KSettle(step);
    auto contact_y = [&] {
        s_line m = l->as_line();
        m.normalise();
        return -(m.b * m.c);
    };
    EXPECT_TRUE(Near(contact_y(), "0.8660254037844386", "1E-10"));
    p->set_point(planetest::P("0.5", "0"));
    step.perhaps_do_construction();
    EXPECT_FALSE(l->exists());
    p->set_point(planetest::P("3", "0"));
    step.perhaps_do_construction();
    EXPECT_TRUE(l->exists());
    EXPECT_GT(contact_y(), SCReal());

    // A tangent that keeps its direction moves to the nearer touching line.
    gline* flat = h(new gline(s_line(R("0"), R("1"), R("-0.9"))));
    auto* t = h(new gellipse_tangency(flat, circle));
    construct_l_tangent_to_conic keep(flat, t);
    KSettle(keep);
    EXPECT_TRUE(Near(flat->as_line().c, "-1", "1E-10"));
    EXPECT_TRUE(Near(flat->as_line().b, "1"));
}

TEST(ConicSolving, AConicThroughAPointFollowsItsFociAndThePoint) {
    constraint_engine e;
    auto* k = new gellipse(s_ellipse());
    gpoint* f1 = Pt("-3", "0");
    gpoint* f2 = Pt("3", "0");
    gpoint* p = Pt("0", "4");
    e.add(k);
    for (gpoint* q : {f1, f2, p}) e.add(q);
    e.add_no_display(new gconic_focus(f1, k, 0));
    e.add_no_display(new gconic_focus(f2, k, 1));
    e.add_no_display(new gon_curve(p, k));
    ASSERT_EQ(e.resolve_constraints(), 0);
    // Foci (±3, 0) through (0, 4): the ellipse (0, 0), (5, 0), (0, 4).
    EXPECT_TRUE(KNear(k->conic.p0, "0", "0")) << KXY(k->conic.p0);
    EXPECT_TRUE(Near(fabs(k->conic.p1.x), "5", "1E-10")) << KXY(k->conic.p1);
    EXPECT_TRUE(Near(fabs(k->conic.p2.y), "4", "1E-10")) << KXY(k->conic.p2);

    p->set_point(planetest::P("0", "3"));
    e.make_vertex_old(p);
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_TRUE(Near(k->conic.semi_minor_axis(), "3", "1E-10"));
    f2->set_point(planetest::P("5", "0"));
    e.make_vertex_old(f2);
    ASSERT_EQ(e.resolve_constraints(), 0);
    s_point l, r;
    Foci(k, l, r);
    EXPECT_TRUE(KNear(r, "5", "0")) << KXY(r);
    EXPECT_TRUE(KNear(l, "-3", "0")) << KXY(l);
    EXPECT_TRUE(Near(distance(p->as_point(), l) + distance(p->as_point(), r),
                     distance(k->conic.p1, l) + distance(k->conic.p1, r), "1E-10"));
}

TEST(ConicSolving, UndoRestoresAMovedConicAndRedoes) {
    constraint_engine e;
    auto* k = new gellipse(s_ellipse());
    e.add(k);
    e.save_state_for_undo();
    k->apply_transform(translate(s_vector(R("2"), R("0"))));
    EXPECT_TRUE(KNear(k->conic.p0, "2", "0"));
    e.undo();
    EXPECT_TRUE(KNear(k->conic.p0, "0", "0")) << KXY(k->conic.p0);
    e.undo();
    EXPECT_TRUE(KNear(k->conic.p0, "2", "0")) << KXY(k->conic.p0);
}

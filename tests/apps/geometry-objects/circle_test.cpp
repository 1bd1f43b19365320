/*
 * Exercises circles both as bare curves, given by a centre and a radius, and as figures tied to a
 * centre point and a point they pass through. Measures, projection, picks and drawing are checked
 * on stack objects with no engine, drawing by counting lit pixels on a canvas. Tests of links,
 * deletion and images fill a constraint_engine first, adding points before the circle that uses
 * them, and a dragged point shows in the circle once resolve_constraints has run. Images under a
 * transform are found by type among the engine's objects. The last test asks which construction
 * step fits an object, without solving anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CurveTestSupport.h"
#include "apps/geometry-engine/CircleConstructions.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/geometry-objects/PointConstructions.h"
#include "apps/graphics/SRegion.h"
#include "numbers/format/RealConstants.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;
using planetest::S;

namespace {

// A square centred on (x, y) with half side h, so the default is 0.2 units wide. Around("2", "0")
// spans x from 1.9 to 2.1 and so straddles the outline of a circle of radius 2 about the origin.
s_region Around(const char* x, const char* y, const char* h = "0.1") {
    return s_region(P(x, y) - s_point(R(h), R(h)), P(x, y) + s_point(R(h), R(h)));
}

} // namespace

TEST(BasicCircle, TheUnitCircleAndItsParameter) {
    gbasic_circle c;
    EXPECT_EQ(c.type(), gtype::kBasicCircle);
    EXPECT_EQ(c.ce_type(), cetype::kCircle);
    EXPECT_EQ(c.actual_type(), gtype::kCircle);
    EXPECT_TRUE(c.name_shown());
    EXPECT_FALSE(c.radius_fixed());
    s_region box;
    ASSERT_TRUE(c.has_bounding_box(box, false));
    EXPECT_EQ(S(box.xmin) + " " + S(box.ymin) + " " + S(box.xmax) + " " + S(box.ymax), "-1 -1 1 1");
    // The parameter counts turns, not radians: 0.25 is a quarter turn anticlockwise from east,
    // which is (0, 1). The small tolerance leaves room for rounding in the trigonometry.
    const s_point top = c.evaluate(R("0.25"));
    EXPECT_TRUE(Near(top.x, "0", "1E-14") && Near(top.y, "1", "1E-14")) << S(top.x) << "," << S(top.y);
    // Bit 1 of the display word makes the engine take it as line-like.
    c.ui_flags |= 2u;
    EXPECT_EQ(c.actual_type(), gtype::kSegment);
}

TEST(BasicCircle, ProjectionGivesAParameterInOneTurn) {
    gbasic_circle c(s_circle(R("1"), R("1"), R("2")));
    SCReal t;
    // (3, 3) lies at 45 degrees from the centre (1, 1), so the nearest point is 2·√½ = √2 further
    // along each axis and the parameter is 45/360 = 0.125.
    const s_point q = c.project_point_on_curve(P("3", "3"), t);
    const SCReal root2 = sqrt(R("2"));
    EXPECT_TRUE(Near(q.x, R("1") + root2, "1E-13") && Near(q.y, R("1") + root2, "1E-13"));
    EXPECT_TRUE(Near(t, "0.125", "1E-14")) << S(t);
    // Straight below the centre is 270 degrees. The parameter must come out as 0.75, not as the
    // equivalent -0.25 that a signed angle would give.
    c.project_point_on_curve(P("1", "-5"), t);
    EXPECT_TRUE(Near(t, "0.75", "1E-14")) << S(t);
}

TEST(BasicCircle, AreaAndPerimeter) {
    struct Case {
        const char* r;
        std::string area, perimeter;
    };
    // At radius 2 area and perimeter are both 4π, so that case cannot tell one from the other;
    // radius 1 can, with π against 2π. The comparison is of printed text, so every shown digit
    // counts.
    for (const Case& c : {Case{"2", "1.25663706143592E1", "1.25663706143592E1"},
                          Case{"1", S(SCReal(real_Pi)), S(SCReal(real_2pi))}}) {
        gbasic_circle circle(s_circle(R("0"), R("0"), R(c.r)));
        EXPECT_EQ(S(circle.area()), c.area) << c.r;
        EXPECT_EQ(S(circle.perimeter()), c.perimeter) << c.r;
    }
}

TEST(BasicCircle, PicksNeedAnExistingNumericCircle) {
    gbasic_circle c(s_circle(R("0"), R("0"), R("2")));
    EXPECT_TRUE(c.intersects_region(Around("2", "0")));
    // The centre is inside the disc but far from the outline, and a pick needs the curve itself to
    // pass through the region.
    EXPECT_FALSE(c.intersects_region(Around("0", "0")));
    // Hidden figures are the caller's to skip.
    c.set_visible(false);
    EXPECT_TRUE(c.intersects_region(Around("2", "0")));
    c.set_visible(true);
    c.set_exists(false);
    EXPECT_FALSE(c.intersects_region(Around("2", "0")));
    // With an indeterminate radius even a region reaching 1E99 each way must miss, so a size that
    // cannot be compared is never taken for a hit.
    gbasic_circle undefined(s_circle(R("0"), R("0"), SCReal(SC_INDETERMINATE)));
    EXPECT_FALSE(undefined.intersects_region(s_region(R("-1E99"), R("-1E99"), R("1E99"), R("1E99"))));
    // A circle of radius zero shrinks to its centre. The region here contains that point, and
    // still there is no hit.
    gbasic_circle zero(s_circle(R("5"), R("5"), R("0")));
    EXPECT_FALSE(zero.intersects_region(Around("5", "5")));
}

TEST(BasicCircleDisplay, OutlineLabelFillAndHandles) {
    Canvas canvas;
    gbasic_circle c(s_circle(R("0"), R("0"), R("4")));
    c.name(QDString("c"));
    c.set_name_shown(false);
    // Drawn without its name, this count is the baseline that the labelled drawing must exceed
    // below.
    const int plain = canvas.InkOf([&](SCWorldWindow* w) { c.draw(w); });
    EXPECT_GT(plain, 0);
    // The outline passes 60 pixels east of the centre.
    const QDPoint east = canvas.Screen("4", "0");
    // Rounding to whole pixels can put the outline on either of two neighbouring columns, so both
    // are accepted.
    EXPECT_TRUE(canvas.Lit(east.x, east.y) || canvas.Lit(east.x - 1, east.y));
    // The label sits north of (0, 2), inside the circle's upper half.
    c.set_name_shown(true);
    const int named = canvas.InkOf([&](SCWorldWindow* w) { c.draw(w); });
    EXPECT_GT(named, plain);
    const QDPoint anchor = canvas.Screen("0", "2");
    const QDPoint centre = canvas.Screen("0", "0");
    EXPECT_GT(canvas.Ink(anchor.x - 8, anchor.y - 16, anchor.x + 8, anchor.y), 0);
    // The centre is blank while only outline and label are drawn, so the colour read there after
    // the fill can come only from the fill.
    EXPECT_EQ(canvas.Ink(centre.x - 5, centre.y - 5, centre.x + 5, centre.y + 5), 0);

    // No fill by default; a colour fills the disc.
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { c.draw_shaded(w); }), 0);
    c.area_color = 0x07FF;
    // The radius is 60 pixels, so the full disc is about 11300 pixels; 3000 is a loose lower bound
    // that an outline alone would not reach.
    EXPECT_GT(canvas.InkOf([&](SCWorldWindow* w) { c.draw_shaded(w); }), 3000);
    EXPECT_EQ(canvas.At(centre.x, centre.y), 0x07FF);
    // A circle far larger than the window fills all of it.
    gbasic_circle huge(s_circle(R("0"), R("0"), R("100000")));
    huge.area_color = 0x07FF;
    const int all = canvas.InkOf([&](SCWorldWindow* w) { huge.draw_shaded(w); });
    const KitRect& client = canvas.window->clientRect;
    // The client rectangle includes its right and bottom edges, hence the one added to each
    // difference.
    EXPECT_EQ(all, (client.right - client.left + 1) * (client.bottom - client.top + 1));

    // Nothing at all for a circle that does not exist or is hidden.
    for (bool exists : {false, true}) {
        // The two passes are missing but visible, then existing but hidden, so each condition has
        // to suppress all drawing by itself.
        c.set_exists(exists);
        c.set_visible(!exists);
        EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) {
            c.draw(w);
            c.draw_shaded(w);
            c.highlight(w, true);
        }),
                  0);
    }
}

TEST(Circle, ThroughAPointAboutACentre) {
    constraint_engine e;
    gpoint* centre = Pt("1", "1");
    gpoint* p = Pt("4", "5");
    e.add(centre);
    e.add(p);
    auto* c = new gcircle(centre, p);
    // From (1, 1) to (4, 5) is 3 across and 4 up, so the radius is 5. It is already known from the
    // constructor, before the circle joins the engine.
    EXPECT_TRUE(Near(c->radius(), "5"));
    EXPECT_TRUE(c->exists());
    EXPECT_TRUE(c->placed());
    EXPECT_FALSE(c->radius_fixed());
    EXPECT_TRUE(c->requires_incidence_with(p));
    EXPECT_FALSE(c->requires_incidence_with(centre));
    e.add(c);
    // Its two edges: the point on it, the centre at its centre.
    ASSERT_NE(c->incidence_edge(), nullptr);
    ASSERT_NE(c->concentric_edge(), nullptr);
    EXPECT_EQ(c->incidence_edge()->first, p);
    EXPECT_EQ(c->concentric_edge()->first, centre);
    // Dragging the point takes the radius with it.
    p->set_point(P("1", "3"));
    // The point now lies 2 above the centre (1, 1). The centre must stay put and the radius give
    // way, from 5 to 2.
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_TRUE(Near(c->radius(), "2", "1E-12")) << S(c->radius());
    EXPECT_TRUE(Near(c->as_circle().cx, "1", "1E-12"));
    ExpectEngineRoundTrip(e);
}

TEST(Circle, DeletedWithEitherPointAndCopiedWithBoth) {
    constraint_engine e;
    gpoint* centre = Pt("0", "0");
    gpoint* p = Pt("2", "0");
    centre->name(QDString("A"));
    p->name(QDString("B"));
    e.add(centre);
    e.add(p);
    auto* c = new gcircle(centre, p);
    c->name(QDString("c1"));
    e.add(c);

    gob_list copies;
    gobject* copy = c->copy_to_list(&copies);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), gtype::kCircle);
    EXPECT_EQ(std::string(copy->get_name().Text()), "c1");
    EXPECT_TRUE(copies.contains(copy));
    // Copying again into the same list returns the first copy instead of making a second, so
    // figures that share an object can share its copy. The marks left on the sources are cleared
    // afterwards, and the clearing has to reach the centre as well as the circle.
    EXPECT_EQ(c->copy_to_list(&copies), copy);
    c->clear_index_pointers();
    EXPECT_EQ(c->index_pointer, nullptr);
    EXPECT_EQ(centre->index_pointer, nullptr);

    // Selecting the circle chooses its points by implication.
    c->set_selected(true);
    c->set_implied_selections();
    EXPECT_TRUE(centre->selected_in_consequence());
    EXPECT_TRUE(p->selected_in_consequence());

    e.delete_object(p);
    EXPECT_TRUE(c->is_deleted());
}

TEST(Circle, ImagesAreCirclesUnderSimilaritiesAndEllipsesOtherwise) {
    struct Case {
        const char* name;
        transform t;
        geometry_type image;
    };
    // The first four maps keep shape, so a circle stays a circle. The last stretches x by 2 and
    // leaves y alone, which no circle can represent.
    const Case cases[] = {
        {"rotation", rotate(R("1")), gtype::kCircle},
        {"translation", translate(s_vector(R("2"), R("1"))), gtype::kCircle},
        {"reflection", reflect_in_x_axis(), gtype::kCircle},
        {"dilatation", dilate(R("3")), gtype::kCircle},
        {"affine", scalexy(R("2"), R("1")), gtype::kEllipse},
    };
    for (const Case& c : cases) {
        constraint_engine e;
        gpoint* centre = Pt("1", "0");
        gpoint* p = Pt("2", "0");
        e.add(centre);
        e.add(p);
        auto* circle = new gcircle(centre, p);
        circle->name(QDString("c"));
        e.add(circle);
        auto* t = new gtransform(c.t);
        e.add(t);
        circle->add_transformed_object(&e, t, nullptr, 1, 0x0660, 254);
        const std::vector<gobject*> images = OfType(e, c.image);
        // The source is itself of type kCircle and is found along with a circular image, giving 2;
        // an elliptical image is alone in its type.
        ASSERT_EQ(images.size(), c.image == gtype::kCircle ? 2u : 1u) << c.name;
        // Either of the two may come first in the list, so the image is picked as the one that is
        // not the source.
        gobject* image = images.front() == circle ? images.back() : images.front();
        EXPECT_EQ(std::string(image->get_name().Text()), "c'") << c.name;
        EXPECT_EQ(image->line_color, 0x0660) << c.name;
        if (c.image == gtype::kEllipse) {
            auto* k = static_cast<gellipse*>(image);
            SCReal major, minor;
            k->get_ellipse_axis_lengths(major, minor);
            // The source has radius 1, from (1, 0) to (2, 0), so the stretch gives 2 and 1: these
            // lengths are half axes, not full ones.
            EXPECT_TRUE(Near(major, "2", "1E-12") && Near(minor, "1", "1E-12")) << S(major) << " " << S(minor);
        }
    }
}

TEST(BasicCircle, ImagesFollowTheirSource) {
    constraint_engine e;
    auto* c = new gbasic_circle(s_circle(R("1"), R("0"), R("1")));
    e.add(c);
    auto* t = new gtransform(translate(s_vector(R("0"), R("5"))));
    e.add(t);
    c->add_transformed_object(&e, t, nullptr, 0, 0, 254);
    const std::vector<gobject*> circles = OfType(e, gtype::kBasicCircle);
    ASSERT_EQ(circles.size(), 2u);
    gobject* image = circles.front() == c ? circles.back() : circles.front();
    EXPECT_TRUE(Near(image->as_circle().cy, "5"));
    // A later change of the source moves the image; the inverse maps back.
    c->set_circle(s_circle(R("2"), R("0"), R("3")));
    // The update is called directly, with no resolve. The source at (2, 0) with radius 3 moves up
    // by 5 to (2, 5), its radius unchanged.
    c->update_transformed_object(image, t->xform, 0, 0);
    EXPECT_TRUE(Near(image->as_circle().cx, "2") && Near(image->as_circle().cy, "5") && Near(image->radius(), "3"));
    // A third argument of 1 applies the inverse map, so the same source goes 5 down instead, to a
    // centre height of -5.
    c->update_transformed_object(image, t->xform, 1, 0);
    EXPECT_TRUE(Near(image->as_circle().cy, "-5"));
    // An ellipse image takes the mapped circle as its conic.
    gellipse stretched;
    // This ellipse belongs to no engine; the update needs just the target object. Radius 3
    // stretched by 2 and 1 gives half axes 6 and 3.
    c->update_transformed_object(&stretched, scalexy(R("2"), R("1")), 0, 0);
    SCReal major, minor;
    stretched.get_ellipse_axis_lengths(major, minor);
    EXPECT_TRUE(Near(major, "6", "1E-12") && Near(minor, "3", "1E-12"));
}

TEST(CircleMatching, FreePointsCirclesAndAnimations) {
    // What the engine asks of each: whether a step fits, and which.
    auto step = [](gobject* o) {
        // The degree is set afresh before matching, since edges are added between calls. When
        // nothing fits, the pointer stays null and the result is empty; otherwise the caller owns
        // the step, and unique_ptr deletes it.
        o->set_graph_degree();
        construction* c = nullptr;
        o->match_construction(c, true);
        return std::unique_ptr<construction>(c);
    };
    constraint_engine e;
    gpoint* free_point = Pt("0", "0");
    // The fixed state is lifted so that the point counts as free. With no edges on it, the step
    // that fits is the one that leaves it in place.
    free_point->set_temporarily_fixed(false);
    e.add(free_point);
    EXPECT_NE(dynamic_cast<null_construction*>(step(free_point).get()), nullptr);

    // A circle of free radius held by three distances.
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("4", "0");
    gpoint* c = Pt("0", "4");
    for (gpoint* p : {a, b, c}) e.add(p);
    auto* circle = new DrawnCircle(s_circle(R("1"), R("1"), R("1")));
    e.add(circle);
    // Three distances match the three unknowns of a free circle, its centre's two coordinates and
    // its radius. The figures need not satisfy them, because the step is matched here and not
    // carried out.
    for (gpoint* p : {a, b, c}) e.add_no_display(new gdistance(p, circle, R("1")));
    EXPECT_NE(dynamic_cast<construct_c_d_d_d*>(step(circle).get()), nullptr);

    // An animation alone places a point on its curve; a circle it does not.
    auto* path = new gbasic_circle(s_circle(R("0"), R("0"), R("3")));
    gpoint* moving = Pt("3", "0");
    moving->set_temporarily_fixed(false);
    auto* round = new DrawnCircle(s_circle(R("3"), R("0"), R("1")));
    // The casts give the braced list a single element type; three different pointer types would
    // not compile in this loop.
    for (gobject* o : {static_cast<gobject*>(path), static_cast<gobject*>(moving), static_cast<gobject*>(round)})
        e.add(o);
    e.add_no_display(new ganimation(moving, path, SCReal(), R("0"), R("1")));
    e.add_no_display(new ganimation(round, path, SCReal(), R("0"), R("1")));
    EXPECT_NE(dynamic_cast<construct_p_animation*>(step(moving).get()), nullptr);
    EXPECT_EQ(step(round), nullptr);
}

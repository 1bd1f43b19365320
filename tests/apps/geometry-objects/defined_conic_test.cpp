// Conics held by their points: ellipses from a centre and two axis points,
// and conics from foci and a point or from a focus and a directrix.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CurveTestSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GCentralConic.h"
#include "apps/geometry-objects/GEllipse3Points.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTransform.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;
using planetest::S;

namespace {

// The image of a figure under t that is not the figure itself.
gobject* ImageOf(constraint_engine& e, gobject* source, geometry_type type) {
    for (gobject* o : OfType(e, type))
        if (o != source) return o;
    return nullptr;
}

} // namespace

TEST(ThreePointEllipse, EdgesHiddenHelpersAndSolving) {
    constraint_engine e;
    gpoint* c = Pt("0", "0");
    gpoint* a1 = Pt("3", "0");
    gpoint* a2 = Pt("0", "2");
    for (gpoint* p : {c, a1, a2}) e.add(p);
    auto* k = new gellipse3points(c, a1, a2);
    EXPECT_TRUE(k->keep_axis_point2);
    EXPECT_EQ(std::string(k->StringInfo().Text()), "Ellipse");
    e.add(k);
    ASSERT_NE(k->right_angle_edge(), nullptr);
    EXPECT_TRUE(Near(k->right_angle_edge()->value(), "1.570796326794896619"));
    const std::vector<gobject*> segments = OfType(e, gtype::kSegment);
    ASSERT_EQ(segments.size(), 2u);
    for (gobject* s : segments) EXPECT_FALSE(s->visible());
    EXPECT_TRUE(k->requires_incidence_with(a1) && k->requires_incidence_with(a2));
    EXPECT_FALSE(k->requires_incidence_with(c));
    ExpectEngineRoundTrip(e);

    // The solver places the ellipse on its points: A1 dragged along the
    // first axis gives the longer axis; A1 turned onto the y axis turns the
    // ellipse and moves A2 to keep the right angle at C.
    a1->set_point(P("4", "0"));
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_TRUE(Near(k->area(), "25.13274122871834590770", "1E-10")) << S(k->area());
    EXPECT_TRUE(Near(k->conic.p1.x, "4") && Near(k->conic.p1.y, "0")) << S(k->conic.p1.x);
    a1->set_point(P("0", "3"));
    ASSERT_EQ(e.resolve_constraints(), 0);
    const s_vector u = a1->as_point() - c->as_point(), v = a2->as_point() - c->as_point();
    EXPECT_TRUE(Near(u.x * v.x + u.y * v.y, "0", "1E-10")) << XY(a2);
    EXPECT_TRUE(Near(v.length(), "2", "1E-10")) << XY(a2);
    EXPECT_TRUE(Near(k->conic.p1.x, a1->as_point().x) && Near(k->conic.p1.y, a1->as_point().y));
    EXPECT_TRUE(Near(k->conic.p2.x, a2->as_point().x) && Near(k->conic.p2.y, a2->as_point().y));
    EXPECT_TRUE(Near((k->conic.p0 - c->as_point()).length(), "0"));

    // Deleting a point takes the ellipse and its hidden segments.
    e.delete_object(a1);
    EXPECT_TRUE(k->is_deleted());
    for (gobject* s : segments) EXPECT_TRUE(s->is_deleted());
}

TEST(ThreePointEllipse, DegenerateOnesDrawThroughTheCentre) {
    Canvas canvas;
    // A1 on C: the segment from A2 to its mirror through C.
    gellipse3points flat(Pt("0", "0"), Pt("0", "0"), Pt("0", "3"));
    flat.set_name_shown(false);
    canvas.InkOf([&](SCWorldWindow* w) { flat.draw(w); });
    for (const char* y : {"3", "-3", "0"}) {
        const QDPoint p = canvas.Screen("0", y);
        EXPECT_GT(canvas.Ink(p.x - 1, p.y - 1, p.x + 1, p.y + 1), 0) << y;
    }
    const QDPoint off = canvas.Screen("2", "0");
    EXPECT_EQ(canvas.Ink(off.x - 1, off.y - 1, off.x + 1, off.y + 1), 0);

    // The name of an ellipse whose longer semi-axis is the second one goes
    // midway along it.
    gellipse3points tall(Pt("0", "0"), Pt("1", "0"), Pt("0", "4"));
    tall.name(QDString("e"));
    const int with_name = canvas.InkOf([&](SCWorldWindow* w) { tall.draw(w); });
    tall.set_name_shown(false);
    const int without = canvas.InkOf([&](SCWorldWindow* w) { tall.draw(w); });
    EXPECT_GT(with_name, without);
    tall.set_name_shown(true);
    canvas.InkOf([&](SCWorldWindow* w) { tall.draw(w); });
    const QDPoint label = canvas.Screen("0", "2");
    EXPECT_GT(canvas.Ink(label.x - 8, label.y - 16, label.x + 8, label.y - 2), 0);
}

TEST(ThreePointEllipse, ImagesLoseTheRightAngleAndMayPlaceTheirSecondPoint) {
    struct Case {
        const char* name;
        gtransform* t;
        bool keep;
    };
    const Case cases[] = {
        {"rotation", new grotation(P("0", "0"), R("1.5707963267948966")), false},
        {"reflection", new greflection(s_line(R("0"), R("1"), R("0"))), true},
        {"affine", new gtransform(scalexy(R("2"), R("1"))), true},
    };
    for (const Case& c : cases) {
        constraint_engine e;
        gpoint* centre = Pt("0", "0");
        gpoint* a1 = Pt("2", "0");
        gpoint* a2 = Pt("0", "1");
        a1->set_selected(true);
        a1->line_color = 0x0660;
        a2->line_color = 0x0660;
        a2->area_color = 254;
        for (gpoint* p : {centre, a1, a2}) e.add(p);
        auto* k = new gellipse3points(centre, a1, a2);
        k->name(QDString("E"));
        e.add(k);
        e.add(c.t);
        k->add_transformed_object(&e, c.t, nullptr, 0, 0x633F, 254);
        auto* image = static_cast<gellipse3points*>(ImageOf(e, k, gtype::kEllipse3Points));
        ASSERT_NE(image, nullptr) << c.name;
        EXPECT_EQ(image->right_angle_edge(), nullptr) << c.name;
        EXPECT_EQ(image->keep_axis_point2, c.keep) << c.name;
        EXPECT_EQ(std::string(image->get_name().Text()), "E'") << c.name;
        // A selected point coloured 0x0660 has an image coloured 0x633F; an
        // unselected one keeps its colour; 254 stays.
        EXPECT_EQ(image->axis_point1()->line_color, 0x633F) << c.name;
        EXPECT_EQ(image->axis_point2()->line_color, 0x0660) << c.name;
        EXPECT_EQ(image->axis_point2()->area_color, 254) << c.name;
        if (c.keep) continue;
        // The rotated ellipse's A2 goes onto the perpendicular of C A1' at
        // |C A2'|, counter-clockwise, the first time it is drawn.
        image->axis_point2()->set_point(P("1", "1"));
        image->conic = s_ellipse(P("0", "0"), P("0", "2"), P("1", "1"), CONIC_ELLIPSE);
        Canvas canvas;
        canvas.InkOf([&](SCWorldWindow* w) { image->draw(w); });
        const s_point moved = image->axis_point2()->as_point();
        EXPECT_TRUE(Near(moved.x, -sqrt(R("2")), "1E-12") && Near(moved.y, "0", "1E-12")) << XY(image->axis_point2());
    }
}

TEST(ThreePointEllipse, RecordsByDocumentVersion) {
    constraint_engine e;
    gpoint* c = Pt("0", "0");
    gpoint* a1 = Pt("3", "0");
    gpoint* a2 = Pt("0", "2");
    for (gpoint* p : {c, a1, a2}) e.add(p);
    auto* k = new gellipse3points(c, a1, a2);
    e.add(k);
    k->keep_axis_point2 = false;
    const Bytes bytes = Record([&](QDWriteFile& f) { f.WriteObject(k); });
    for (int version : {11, 10}) {
        GeometryReader in(bytes);
        in.file().SetDocumentVersion(static_cast<unsigned short>(version));
        gobject::begin_read_collection();
        SCGObject back(gobject::read_reference(in.file()));
        for (gobject* o : gobject::end_read_collection()) SCGObject settle(o);
        auto* read = dynamic_cast<gellipse3points*>(as_gobject(back));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->keep_axis_point2, version == 10) << version;
        EXPECT_NE(read->right_angle_edge(), nullptr);
        // Version 10 has no int for it: everything before it is read.
        EXPECT_EQ(in.file().ErrorFlag(), false) << version;
    }
}

TEST(CentralConic, FociAndAPointOrAFocusAndADirectrix) {
    constraint_engine e;
    gpoint* f1 = Pt("-3", "0");
    gpoint* f2 = Pt("3", "0");
    gpoint* q = Pt("0", "4");
    for (gpoint* p : {f1, f2, q}) e.add(p);
    auto* k = new gcentral_conic(f1, f2, q, CONIC_ELLIPSE);
    SCReal major, minor;
    k->get_ellipse_axis_lengths(major, minor);
    EXPECT_TRUE(Near(major, "5", "1E-12") && Near(minor, "4", "1E-12"));
    EXPECT_EQ(k->get_m_type(), CONIC_ELLIPSE);
    e.add(k);
    EXPECT_TRUE(k->requires_incidence_with(q));
    ASSERT_NE(as_gobject(k->m_on_curve_edge), nullptr);
    ASSERT_EQ(e.resolve_constraints(), 0);
    q->set_point(P("0", "8"));
    ASSERT_EQ(e.resolve_constraints(), 0);
    k->get_ellipse_axis_lengths(major, minor);
    EXPECT_TRUE(Near(minor, "8", "1E-10")) << S(minor);
    ExpectEngineRoundTrip(e);

    // The parabola of a focus and a directrix: no point on it needs an
    // incidence, and letting go of its edges leaves nothing dangling.
    auto* d = new gline(s_line(R("0"), R("1"), R("1")));
    gpoint* f = Pt("0", "1");
    e.add(d);
    e.add(f);
    auto* p = new gcentral_conic(d, f);
    e.add(p);
    EXPECT_EQ(p->kind(), CONIC_PARABOLA);
    EXPECT_TRUE(Near(p->conic.p0.y, "0", "1E-12"));
    EXPECT_FALSE(p->requires_incidence_with(f));
    EXPECT_EQ(as_gobject(p->m_on_curve_edge), nullptr);
    p->clean_for_deletion();
    ExpectEngineRoundTrip(e);
}

TEST(CentralConic, DegenerateOnesDrawASegmentOrNothing) {
    Canvas canvas;
    // Q between the foci: the segment between them.
    gcentral_conic flat(Pt("0", "0"), Pt("4", "0"), Pt("2", "0"), CONIC_ELLIPSE);
    flat.set_name_shown(false);
    canvas.InkOf([&](SCWorldWindow* w) { flat.draw(w); });
    for (const char* x : {"0.2", "2", "3.8"}) {
        const QDPoint p = canvas.Screen(x, "0");
        EXPECT_TRUE(canvas.Lit(p.x, p.y)) << x;
    }
    const QDPoint beyond = canvas.Screen("5", "0");
    EXPECT_FALSE(canvas.Lit(beyond.x, beyond.y));
    // A hyperbola whose point lies on the focal line outside the foci, and
    // one with both foci in one place: nothing.
    gcentral_conic outside(Pt("0", "0"), Pt("4", "0"), Pt("6", "0"), CONIC_HYPERBOLA);
    gcentral_conic together(Pt("1", "1"), Pt("1", "1"), Pt("3", "1"), CONIC_HYPERBOLA);
    for (gcentral_conic* k : {&outside, &together}) {
        k->set_name_shown(false);
        EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { k->draw(w); }), 0);
    }
    EXPECT_EQ(canvas.window->lineWidth, 1);
}

TEST(CentralConic, ImagesAndCopiesFollowTheirDefiningObjects) {
    constraint_engine e;
    gpoint* f1 = Pt("-3", "0");
    gpoint* f2 = Pt("3", "0");
    gpoint* q = Pt("0", "4");
    for (gpoint* p : {f1, f2, q}) e.add(p);
    auto* k = new gcentral_conic(f1, f2, q, CONIC_HYPERBOLA);
    k->name(QDString("h"));
    e.add(k);
    auto* t = new gtransform(translate(s_vector(R("0"), R("1"))));
    e.add(t);
    k->add_transformed_object(&e, t, nullptr, 0, 0, 254);
    auto* image = static_cast<gcentral_conic*>(ImageOf(e, k, gtype::kCentralConic));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->kind_made, CONIC_HYPERBOLA);
    EXPECT_TRUE(Near(as_gobject(image->m_focus1)->as_point().y, "1"));
    EXPECT_EQ(std::string(image->get_name().Text()), "h'");

    // Selecting the conic chooses its three points.
    k->set_selected(true);
    k->set_implied_selections();
    EXPECT_TRUE(f1->selected_in_consequence() && f2->selected_in_consequence() && q->selected_in_consequence());
    // Marked with a focus, it marks its edges and points tentatively.
    f1->set_marked_for_deletion(true);
    k->perhaps_mark_for_deletion();
    ASSERT_TRUE(k->marked_for_deletion());
    k->mark_tentative_deletions();
    EXPECT_TRUE(as_gobject(k->m_on_curve_edge)->tentative_deletion());
    EXPECT_TRUE(q->tentative_deletion());
}

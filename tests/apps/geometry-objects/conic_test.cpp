/*
 * Exercises one conic class that holds an ellipse, hyperbola, parabola or line pair as a kind plus
 * three points. The earlier tests build values through a small helper and check measures, texts,
 * value exchange, undo, transforms and records. Later ones place conics in an engine to see
 * whether a construction step is found, or draw them on a canvas and count or probe lit pixels.
 * Several tests carry one conic through a chain of changes, so their steps depend on the order in
 * which they stand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CurveTestSupport.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GCentralConic.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/graphics/SRegion.h"
#include "numbers/format/RealConstants.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;
using planetest::S;

namespace {

// What the points mean depends on the kind. For an ellipse they are the centre and the ends of two
// half axes; for a parabola the first is the vertex and the second the focus, so (0, 0) and (0,
// 0.25) give y = x².
s_ellipse Conic(const char* x0, const char* y0, const char* x1, const char* y1, const char* x2, const char* y2,
                conic_type t) {
    return s_ellipse(P(x0, y0), P(x1, y1), P(x2, y2), t);
}

std::string Text(const QDString& s) { return s.Text(); }

} // namespace

TEST(Conic, MeasuresOfAnEllipse) {
    const SCReal pi(real_Pi), two_pi(real_2pi);
    // The same ellipse is given twice with its axis ends swapped. Major must be 3 both times, so
    // the lengths are sorted and do not follow the order of the points.
    for (const s_ellipse& v : {Conic("0", "0", "3", "0", "0", "2", CONIC_ELLIPSE),
                               Conic("0", "0", "0", "2", "3", "0", CONIC_ELLIPSE)}) {
        gellipse k(v);
        SCReal major, minor;
        k.get_ellipse_axis_lengths(major, minor);
        EXPECT_TRUE(Near(major, "3", "1E-13") && Near(minor, "2", "1E-13"));
        EXPECT_TRUE(Near(k.area(), R("6") * pi, "1E-12")) << S(k.area());
        // The expected perimeter is the approximation 2 pi sqrt((a² + b²) / 2), not the exact
        // elliptic integral. With half axes 3 and 2 the root is taken of (9 + 4) / 2 = 6.5.
        EXPECT_TRUE(Near(k.perimeter(), two_pi * sqrt(R("6.5")), "1E-12")) << S(k.perimeter());
    }
    // The second axis end lies a quarter turn on from the first.
    gellipse k(Conic("1", "1", "1", "3", "5", "1", CONIC_ELLIPSE));
    s_point q1, q2;
    // The axis points keep the given order and are not sorted by length. From the centre (1, 1)
    // the first end is 2 up, at (1, 3); a quarter turn anticlockwise points left, so the second is
    // 4 to the left at (-3, 1), opposite the given (5, 1).
    k.get_ellipse_axis_points(q1, q2);
    EXPECT_TRUE(Near(q1.x, "1", "1E-13") && Near(q1.y, "3", "1E-13"));
    EXPECT_TRUE(Near(q2.x, "-3", "1E-13") && Near(q2.y, "1", "1E-13")) << S(q2.x) << "," << S(q2.y);
    // Compatible kinds for a typed-in value.
    struct Case {
        conic_type own, offered;
        bool ok;
    };
    // Ellipses and hyperbolas may replace each other, and a parabola only takes a parabola. A line
    // pair is refused even by another line pair.
    for (const Case& c : {Case{CONIC_ELLIPSE, CONIC_HYPERBOLA, true}, Case{CONIC_HYPERBOLA, CONIC_ELLIPSE, true},
                          Case{CONIC_ELLIPSE, CONIC_PARABOLA, false}, Case{CONIC_PARABOLA, CONIC_PARABOLA, true},
                          Case{CONIC_PARABOLA, CONIC_ELLIPSE, false}, Case{CONIC_LINE_PAIR, CONIC_LINE_PAIR, false}}) {
        gellipse own(Conic("0", "0", "1", "0", "0", "1", c.own));
        EXPECT_EQ(own.compatible_type(Conic("0", "0", "1", "0", "0", "1", c.offered)), c.ok) << c.own << c.offered;
    }
}

TEST(Conic, TextsAndValueExchange) {
    for (conic_type t : {CONIC_ELLIPSE, CONIC_HYPERBOLA, CONIC_PARABOLA}) {
        gellipse k(Conic("0", "0", "1", "0", "0", "1", t));
        // The texts say "Ellipse" for each of these kinds, so they cannot be used to tell the
        // kinds apart.
        EXPECT_EQ(Text(k.StringInfo()), "Ellipse");
        EXPECT_EQ(Text(k.SnapToString()), "Snap to Ellipse");
    }
    // Starting from a hyperbola makes the change of kind visible when the circle's value is copied
    // in.
    gellipse k(Conic("0", "0", "3", "0", "0", "1", CONIC_HYPERBOLA));
    gbasic_circle circle(s_circle(R("1"), R("2"), R("4")));
    ASSERT_TRUE(k.accepts_data(&circle));
    k.copy_data(&circle);
    EXPECT_EQ(k.kind(), CONIC_ELLIPSE);
    SCReal major, minor;
    k.get_ellipse_axis_lengths(major, minor);
    // The circle of radius 4 about (1, 2) becomes an ellipse with two equal half axes and its
    // centre kept.
    EXPECT_TRUE(Near(major, "4") && Near(minor, "4") && Near(k.conic.p0.y, "2"));
    EXPECT_TRUE(k.same_data(&circle));
    gbasic_circle other(s_circle(R("1"), R("2"), R("4.1")));
    EXPECT_FALSE(k.same_data(&other));

    // Arcs are refused; a central conic is taken with its value.
    garc arc(Pt("1", "0"), Pt("0", "1"), Pt("0", "0"));
    EXPECT_FALSE(k.accepts_data(&arc));
    // The foci are 3 from the centre and the point (0, 4) is 5 from each of them. The distances
    // add up to 10, so the major half axis is 5 and the minor one is sqrt(25 - 9) = 4.
    gcentral_conic foci(Pt("-3", "0"), Pt("3", "0"), Pt("0", "4"), CONIC_ELLIPSE);
    ASSERT_TRUE(k.accepts_data(&foci));
    k.copy_data(&foci);
    EXPECT_TRUE(k.same_data(&foci));
    k.get_ellipse_axis_lengths(major, minor);
    EXPECT_TRUE(Near(major, "5", "1E-12") && Near(minor, "4", "1E-12"));

    // A locked conic keeps its value whatever is offered.
    k.set_locked(true);
    EXPECT_FALSE(k.accepts_data(&circle));
    EXPECT_FALSE(k.accepts_data(&foci));
}

TEST(Conic, UndoTransformAndImages) {
    gellipse k(Conic("0", "0", "2", "0", "0", "1", CONIC_ELLIPSE));
    k.name(QDString("e"));
    k.save_state_for_undo();
    k.conic = Conic("5", "5", "6", "5", "5", "6", CONIC_HYPERBOLA);
    k.name(QDString("f"));
    // Undo exchanges the saved state with the current one, name included. The first call brings
    // back the ellipse "e", and the second acts as a redo and returns the hyperbola "f".
    k.undo();
    EXPECT_EQ(k.kind(), CONIC_ELLIPSE);
    EXPECT_TRUE(Near(k.conic.p1.x, "2"));
    EXPECT_EQ(Text(k.get_name()), "e");
    k.undo();
    EXPECT_EQ(k.kind(), CONIC_HYPERBOLA);
    EXPECT_EQ(Text(k.get_name()), "f");

    // A map that keeps the kind keeps the conic; one that changes it, or
    // leaves no conic, ends it.
    gellipse stays(Conic("0", "0", "2", "0", "0", "1", CONIC_ELLIPSE));
    stays.apply_transform(rotate(R("1")));
    EXPECT_TRUE(stays.exists());
    EXPECT_EQ(stays.kind(), CONIC_ELLIPSE);
    gellipse flat(Conic("0", "0", "2", "0", "0", "1", CONIC_ELLIPSE));
    // Scaling y by 0 shrinks the half axis (0, 1) to nothing, which leaves no ellipse.
    flat.apply_transform(scalexy(R("1"), R("0")));
    EXPECT_FALSE(flat.exists());

    constraint_engine e;
    auto* source = new gellipse(Conic("0", "0", "2", "0", "0", "1", CONIC_ELLIPSE));
    e.add(source);
    auto* t = new gtransform(translate(s_vector(R("3"), R("0"))));
    e.add(t);
    source->add_transformed_object(&e, t, nullptr, 0, 0xF986, 254);
    std::vector<gobject*> conics = OfType(e, gtype::kEllipse);
    ASSERT_EQ(conics.size(), 2u);
    // The image is picked as the one that is not the source, so the test does not depend on the
    // order in which the engine lists its conics.
    auto* image = static_cast<gellipse*>(conics.front() == source ? conics.back() : conics.front());
    EXPECT_TRUE(Near(image->conic.p0.x, "3"));
    EXPECT_EQ(image->line_color, 0xF986);
    source->conic = Conic("1", "0", "2", "0", "1", "1", CONIC_ELLIPSE);
    // The source centre is now at x = 1 and the image must land at 1 - 3 = -2, so with these
    // arguments the translation is applied backwards.
    source->update_transformed_object(image, t->xform, 1, 0);
    EXPECT_TRUE(Near(image->conic.p0.x, "-2"));
    ExpectEngineRoundTrip(e);
}

TEST(Conic, TangentAtTheProjectedPoint) {
    // The ellipse x²/4 + y² = 1 at (2, 0): the line x = 2.
    gellipse k(Conic("0", "0", "2", "0", "0", "1", CONIC_ELLIPSE));
    // The point (3, 0) lies off the curve. It is first projected to (2, 0), and the tangent is
    // taken there.
    const s_line l = k.tangent(P("3", "0"), SCReal());
    // The line may come back with either sign, hence the absolute value. Checking that a * 2 + c
    // is 0 works for both signs.
    EXPECT_TRUE(Near(fabs(l.a), "1", "1E-12") && Near(l.b, "0", "1E-12"));
    EXPECT_TRUE(Near(l.a * R("2") + l.c, "0", "1E-12"));
    // The curve base answers the line x = 0.
    class Bare : public gcurve {};
    const s_line x0 = Bare().tangent(P("1", "1"), SCReal());
    EXPECT_TRUE(Near(x0.a, "1") && Near(x0.b, "0") && Near(x0.c, "0"));
}

TEST(Conic, RecordsAndOlderVersions) {
    gellipse k(Conic("1", "2", "3", "4", "5", "6", CONIC_HYPERBOLA));
    const Bytes bytes = Record([&](QDWriteFile& f) { f.WriteObject(&k); });
    // The same bytes are read under two object versions. Under version 2 the stored kind is not
    // used and the conic comes back as an ellipse, though its points are still read.
    for (int version : {10, 2}) {
        // Reading moves through the stream, so each version gets a reader of its own.
        GeometryReader in(bytes);
        in.file().SetObjectVersion(static_cast<short>(version));
        std::unique_ptr<gobject> read(gobject::read_reference(in.file()));
        auto* back = dynamic_cast<gellipse*>(read.get());
        ASSERT_NE(back, nullptr) << version;
        EXPECT_EQ(back->kind(), version == 2 ? CONIC_ELLIPSE : CONIC_HYPERBOLA) << version;
        EXPECT_TRUE(Near(back->conic.p2.y, "6")) << version;
        // Only the version that keeps the kind can be written back to identical bytes.
        if (version == 10) { EXPECT_EQ(Hex(Record([&](QDWriteFile& f) { f.WriteObject(back); })), Hex(bytes)); }
    }
}

TEST(ConicMatching, ByLoadAndEdgeKinds) {
    // A free conic stays; locked with a centre edge it has no step.
    {
        auto* k = new gellipse;
        SCGObject hold(k);
        // The degree is set before matching is tried, here and in the cases below.
        k->set_graph_degree();
        construction* c = nullptr;
        EXPECT_TRUE(k->match_construction(c, true));
        // Deleting a null pointer does nothing, so this holds whether or not a construction was
        // made.
        delete c;
    }
    {
        constraint_engine e;
        auto* k = new gellipse(Conic("0", "0", "2", "0", "0", "1", CONIC_ELLIPSE));
        gpoint* centre = Pt("0", "0");
        e.add(k);
        e.add(centre);
        e.add_no_display(new gellipse_center(centre, k));
        k->set_locked(true);
        k->set_graph_degree();
        // The load has to be 4 for the refusal below to test the intended case, so anything else
        // stops the test here.
        ASSERT_EQ(k->load(), 4);
        construction* c = nullptr;
        EXPECT_FALSE(k->match_construction(c, false));
    }
    // An on-curve point and a focus: a parabola has no step, an ellipse
    // has one unless the point is also one of its foci.
    struct Case {
        conic_type kind;
        bool point_is_focus;
        bool match;
    };
    for (const Case& c : {Case{CONIC_PARABOLA, false, false}, Case{CONIC_ELLIPSE, false, true},
                          Case{CONIC_HYPERBOLA, false, true}, Case{CONIC_ELLIPSE, true, false}}) {
        constraint_engine e;
        auto* k = new gellipse(Conic("0", "0", "2", "0", "0", "1", c.kind));
        gpoint* on = Pt("2", "0");
        gpoint* f = Pt("1", "0");
        for (gobject* o : {static_cast<gobject*>(k), static_cast<gobject*>(on), static_cast<gobject*>(f)}) e.add(o);
        // The on-curve edge is filed before the focus edges because the last check takes the
        // conic's front edge to be this one.
        e.add_no_display(new gon_curve(on, k));
        e.add_no_display(new gconic_focus(f, k, 0));
        if (c.point_is_focus) {
            // The on-curve point is the other focus too; that edge is
            // eliminated, so it does not load the conic.
            auto* second = new gconic_focus(on, k, 1);
            e.add_no_display(second);
            second->set_eliminated(true);
        }
        k->set_graph_degree();
        // The eliminated focus edge adds nothing, so the remaining degree is 3 in every row.
        ASSERT_EQ(k->unelim_graph_degree(), 3) << c.kind;
        // The load is set by hand to equal that degree, so matching can be tried without running
        // an elimination first.
        k->set_load(3);
        construction* made = nullptr;
        EXPECT_EQ(k->match_construction(made, false), c.match) << c.kind << " " << c.point_is_focus;
        EXPECT_EQ(k->oncurve_eliminable(k->adjacent_edges_now().front()), !c.point_is_focus);
    }
}

TEST(ConicDrawing, PiecesThicknessAndLimits) {
    struct Offsets {
        int pen;
        std::vector<int> want;
    };
    // Offsets come in pairs from the outside in, pen / 2 pairs in all: none for 1, one for 3, two
    // for 4 and three for 6. The middle line, at offset 0, is not in the list.
    for (const Offsets& c : {Offsets{1, {}}, Offsets{3, {-1, 1}}, Offsets{4, {-2, 2, -1, 1}},
                             Offsets{6, {-3, 3, -2, 2, -1, 1}}}) {
        // Room for the three pairs of pen 6, the widest tried here. A wider pen in the table would
        // need a larger array.
        int out[6];
        const int n = ThicknessOffsets(c.pen, out);
        EXPECT_EQ(std::vector<int>(out, out + n), c.want) << c.pen;
    }
    // A parabola half visible from 0 to 10: 4 chords to 1, then 16; 8 and
    // 16 with a pen wider than 3.
    for (int pen : {1, 4}) {
        ParabolaPiece pieces[2];
        // The range is cut at 1, so the short stretch near the vertex gets its own chords and the
        // rest, from 1 to 10, gets 16 at either pen.
        ASSERT_EQ(ParabolaPieces(R("0"), R("10"), pen, pieces), 2);
        EXPECT_EQ(pieces[0].chords, pen > 3 ? 8 : 4);
        EXPECT_TRUE(Near(pieces[0].s1, "1") && Near(pieces[1].s0, "1") && Near(pieces[1].s1, "10"));
        EXPECT_EQ(pieces[1].chords, 16);
    }
    ParabolaPiece one[2];
    // A range that ends at 4 is not cut and stays in one piece.
    EXPECT_EQ(ParabolaPieces(R("0"), R("4"), 1, one), 1);
    // The unit hyperbola seen through [-3, 3] x [-2, 2]: each quarter from 0
    // to the larger of acosh 3 and asinh 2.
    SCReal s0, s1;
    // The region is given as xmin, ymin, xmax, ymax.
    ASSERT_TRUE(HyperbolaLimits(s_region(R("-3"), R("-2"), R("3"), R("2")), transform(), s0, s1));
    EXPECT_TRUE(Near(s0, "0"));
    // The curve leaves through the side at x = 3, where acosh 3 is about 1.76, and through the top
    // at y = 2, where asinh 2 is about 1.44. The larger value, 1.76, is the limit.
    const SCReal a = acosh(R("3")), b = asinh(R("2"));
    EXPECT_TRUE(Near(s1, a < b ? b : a, "1E-13")) << S(s1);
    // Out of reach: nothing.
    EXPECT_FALSE(HyperbolaLimits(s_region(R("-0.5"), R("-2"), R("0.5"), R("2")), transform(), s0, s1));
    // Both coordinates are negative throughout this region, and the parabola in its standard
    // position does not reach it.
    EXPECT_FALSE(ParabolaLimits(s_region(R("-3"), R("-3"), R("-1"), R("-1")), transform(), s0, s1));
}

TEST(ConicDrawing, AnimationRanges) {
    const s_region view(R("-3"), R("-2"), R("3"), R("2"));
    struct Case {
        conic_type kind;
        const char *px, *py;
        std::string t0, t1;
    };
    // Worked out in the same way as the limit of the unit hyperbola, because the ranges are
    // compared below as exact text and not within a tolerance.
    const SCReal r1 = [] {
        const SCReal a = acosh(R("3")), b = asinh(R("2"));
        return a < b ? b : a;
    }();
    const Case cases[] = {
        {CONIC_ELLIPSE, "1", "0", "0", "1"},
        // Right arm, both quarters in view: [3 - r1, 3 + s1] with s1 = r1.
        {CONIC_HYPERBOLA, "1", "0", S(R("3") - r1), S(R("3") + r1)},
        {CONIC_HYPERBOLA, "-1", "0", S(R("-3") - r1), S(R("-3") + r1)},
    };
    // The point passed in selects the arm of a hyperbola. The right arm's range is centred on 3
    // and the left arm's on -3, so with a limit of about 1.76 they run from 1.24 to 4.76 and from
    // -4.76 to -1.24.
    for (const Case& c : cases) {
        gellipse k(Conic("0", "0", "1", "0", "0", "1", c.kind));
        // Both ends start at 9, which no row expects, so an end that is not written shows up as a
        // failure.
        SCReal t0 = R("9"), t1 = R("9");
        k.get_parameter_limits(view, P(c.px, c.py), t0, t1);
        EXPECT_EQ(S(t0), c.t0) << c.kind << " " << c.px;
        EXPECT_EQ(S(t1), c.t1) << c.kind << " " << c.px;
    }
    // y = x² with its focus (0, 1/4): each half over the wider of the
    // view's width (3) and the x its height reaches (sqrt 2).
    gellipse parabola(Conic("0", "0", "0", "0.25", "0", "0", CONIC_PARABOLA));
    SCReal t0, t1;
    parabola.get_parameter_limits(view, P("0", "0"), t0, t1);
    EXPECT_TRUE(Near(t0, "-3", "1E-12") && Near(t1, "3", "1E-12")) << S(t0) << " " << S(t1);
    // Here the height decides: the view is only 1 wide on each side, but the curve reaches y = 4
    // at x = 2, so the range is -2 to 2.
    parabola.get_parameter_limits(s_region(R("-1"), R("-1"), R("1"), R("4")), P("0", "0"), t0, t1);
    EXPECT_TRUE(Near(t0, "-2", "1E-12") && Near(t1, "2", "1E-12")) << S(t0) << " " << S(t1);
    // A line pair leaves the range alone.
    gellipse pair(Conic("0", "0", "1", "0", "0", "1", CONIC_LINE_PAIR));
    // An arbitrary value that must still be there after the call.
    t0 = R("7");
    pair.get_parameter_limits(view, P("0", "0"), t0, t1);
    EXPECT_TRUE(Near(t0, "7"));
}

TEST(ConicDrawing, OnScreen) {
    Canvas canvas;
    gellipse k(Conic("0", "0", "4", "0", "0", "2", CONIC_ELLIPSE));
    // With the name off, the ink counted is that of the curve alone, and this count is the
    // baseline for the thick drawing below.
    k.set_name_shown(false);
    const int thin = canvas.InkOf([&](SCWorldWindow* w) { k.draw(w); });
    EXPECT_GT(thin, 100);
    const QDPoint east = canvas.Screen("4", "0");
    // One pixel of slack on each side allows for rounding in the drawn curve.
    EXPECT_GT(canvas.Ink(east.x - 1, east.y - 1, east.x + 1, east.y + 1), 0);
    // Selected at thickness 4: copies out to 3 pixels.
    k.set_thickness(4);
    k.set_selected(true);
    // Copies out to 3 pixels on both sides make seven passes with the middle one. They may
    // overlap, so the test only asks for more than four times the thin ink.
    EXPECT_GT(canvas.InkOf([&](SCWorldWindow* w) { k.draw(w); }), thin * 4);
    // Drawing a thick conic must leave the window's own line width at 1 for whatever is drawn
    // next.
    EXPECT_EQ(canvas.window->lineWidth, 1);
    k.set_selected(false);
    k.set_thickness(1);
    // The name of a plain conic sits at its centre.
    k.name(QDString("e"));
    k.set_name_shown(true);
    // Only the drawing matters here. The name is looked for in a box just above the centre.
    canvas.InkOf([&](SCWorldWindow* w) { k.draw(w); });
    const QDPoint centre = canvas.Screen("0", "0");
    EXPECT_GT(canvas.Ink(centre.x - 8, centre.y - 16, centre.x + 8, centre.y), 0);
    k.set_name_shown(false);

    // Its 37 points all outside the view: nothing, though the view lies
    // inside it.
    gellipse around(Conic("0", "0", "40", "0", "0", "40", CONIC_ELLIPSE));
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { around.draw(w); }), 0);
    // Fills: an ellipse fills, hyperbolas and parabolas never do.
    k.area_color = 0x07FF;
    canvas.InkOf([&](SCWorldWindow* w) { k.draw_shaded(w); });
    EXPECT_EQ(canvas.At(centre.x, centre.y), 0x07FF);
    gellipse h(Conic("0", "0", "1", "0", "0", "1", CONIC_HYPERBOLA));
    h.area_color = 0x07FF;
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { h.draw_shaded(w); }), 0);

    // Hyperbolas, parabolas and line pairs draw in view.
    h.set_name_shown(false);
    EXPECT_GT(canvas.InkOf([&](SCWorldWindow* w) { h.draw(w); }), 100);
    const QDPoint vertex = canvas.Screen("1", "0"), middle = canvas.Screen("0", "0");
    EXPECT_GT(canvas.Ink(vertex.x - 1, vertex.y - 1, vertex.x + 1, vertex.y + 1), 0);
    // The arms start at x = 1 and x = -1, so the space around the centre stays empty.
    EXPECT_EQ(canvas.Ink(middle.x - 3, middle.y - 3, middle.x + 3, middle.y + 3), 0);
    gellipse p(Conic("0", "0", "0", "0.25", "0", "0", CONIC_PARABOLA));
    p.set_name_shown(false);
    EXPECT_GT(canvas.InkOf([&](SCWorldWindow* w) { p.draw(w); }), 50);
    gellipse pair(Conic("0", "0", "1", "0", "0", "1", CONIC_LINE_PAIR));
    // The pair is given a name so that the ink limit below can show that the name is not drawn.
    pair.name(QDString("n"));
    const int lines = canvas.InkOf([&](SCWorldWindow* w) { pair.draw(w); });
    // The two axes across the view, and no name.
    EXPECT_GE(lines, 290 + 140);
    // One full row and one full column are the most that two axes can light, so more ink would
    // mean something else was drawn.
    EXPECT_LE(lines, 300 + 151);

    // Bad values draw, fill and pick nothing.
    gellipse none(Conic("0", "0", "1", "0", "0", "1", CONIC_INVALID));
    // The kind is valid here and only the centre is undefined, so a check of the kind alone would
    // not catch this conic.
    gellipse undefined(s_ellipse(s_point(SCReal(SC_INDETERMINATE), R("0")), P("1", "0"), P("0", "1"), CONIC_ELLIPSE));
    for (gellipse* bad : {&none, &undefined}) {
        bad->area_color = 0x07FF;
        EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) {
            bad->draw(w);
            bad->draw_shaded(w);
        }),
                  0);
        // The region would take in any ordinary conic of this size, so a miss can only come from
        // the bad values.
        EXPECT_FALSE(bad->intersects_region(s_region(R("-1E9"), R("-1E9"), R("1E9"), R("1E9"))));
    }
    // A conic that does not exist picks nothing; a hidden one still picks.
    k.set_exists(false);
    EXPECT_FALSE(k.intersects_region(s_region(R("3.9"), R("-0.1"), R("4.1"), R("0.1"))));
    // Restored before hiding, so that the last check depends on visibility alone. The small box
    // surrounds the axis end (4, 0).
    k.set_exists(true);
    k.set_visible(false);
    EXPECT_TRUE(k.intersects_region(s_region(R("3.9"), R("-0.1"), R("4.1"), R("0.1"))));
}

TEST(ConicDrawing, HandlesAndBox) {
    Canvas canvas;
    gellipse k(Conic("0", "0", "4", "0", "0", "2", CONIC_ELLIPSE));
    s_region box;
    ASSERT_TRUE(k.has_bounding_box(box, false));
    EXPECT_TRUE(Near(box.xmin, "-4", "1E-12") && Near(box.xmax, "4", "1E-12"));
    EXPECT_TRUE(Near(box.ymin, "-2", "1E-12") && Near(box.ymax, "2", "1E-12"));
    gellipse h(Conic("0", "0", "1", "0", "0", "1", CONIC_HYPERBOLA));
    // The arms of a hyperbola run on without end, so there is no box to report.
    EXPECT_FALSE(h.has_bounding_box(box, false));

    // Handles at 45 degrees in standard coordinates.
    canvas.InkOf([&](SCWorldWindow* w) { k.highlight(w, true); });
    // The sine and cosine of 45 degrees are both sqrt(0.5), about 0.707, which puts the handle
    // near (2.83, 1.41) on the curve.
    const SCReal c = sqrt(R("0.5"));
    const QDPoint handle = canvas.world->WorldToScreen(s_point(R("4") * c, R("2") * c));
    EXPECT_GT(canvas.Ink(handle.x - 1, handle.y - 1, handle.x + 1, handle.y + 1), 0);
    // A line pair's handles are those of its two lines.
    gellipse pair(Conic("0", "0", "1", "0", "0", "1", CONIC_LINE_PAIR));
    const int pair_ink = canvas.InkOf([&](SCWorldWindow* w) { pair.highlight(w, true); });
    // Lines are given by a, b, c in ax + by + c = 0, so (0, 1, 0) is y = 0 and (1, 0, 0) is x = 0.
    gline x_axis(s_line(R("0"), R("1"), R("0"))), y_axis(s_line(R("1"), R("0"), R("0")));
    // Both lines are drawn in one pass, so pixels they share where they cross are counted once, as
    // they are for the pair.
    const int lines_ink = canvas.InkOf([&](SCWorldWindow* w) {
        x_axis.highlight(w, true);
        y_axis.highlight(w, true);
    });
    // Without this check, two empty drawings would also count as equal.
    EXPECT_GT(pair_ink, 0);
    EXPECT_EQ(pair_ink, lines_ink);
}

// Points, lines and segments in a drawing: how segments tie their ends,
// follow them, go with them and are copied; the graph questions figures
// answer (shared lines and points, distances, implied selections).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GCongruence.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTie.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/graphics/LineMeets.h"

using namespace geomtest;
using planetest::P;
using planetest::S;

namespace {

gpoint* Named(const char* name, const char* x, const char* y) {
    gpoint* p = Pt(x, y);
    p->name(QDString(name));
    return p;
}

// A at (0, 0), B at (1, 0) and C at (1, 1), filed.
std::tuple<gpoint*, gpoint*, gpoint*> Corner(constraint_engine& e) {
    gpoint* a = Named("A", "0", "0");
    gpoint* b = Named("B", "1", "0");
    gpoint* c = Named("C", "1", "1");
    for (gpoint* p : {a, b, c}) e.add(p);
    return {a, b, c};
}

std::string Name(gobject* o) { return o ? o->get_name().Text() : std::string("null"); }

// The incidence edges that tie p to figure.
int Incidences(gobject* p, gobject* figure) {
    int n = 0;
    for (edge* e : p->adjacent_edges_now())
        if (e->type() == gtype::kIncidence && e->first == p && e->second == figure) ++n;
    return n;
}

} // namespace

TEST(SegmentInDrawing, FilingTiesBothEndsAndTheSegmentFollowsThem) {
    constraint_engine e;
    gpoint* a = Named("A", "0", "0");
    gpoint* b = Named("B", "2", "0");
    e.add(a);
    e.add(b);
    auto* ab = new gsegment(a, b);
    e.add(ab);
    EXPECT_EQ(Incidences(a, ab), 1);
    EXPECT_EQ(Incidences(b, ab), 1);
    EXPECT_EQ(ab->incidence1()->type(), gtype::kIncidence);
    EXPECT_FALSE(e.display_list.contains(ab->incidence1()));
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_EQ(XY(a), "0,0");
    EXPECT_EQ(XY(b), "2,0");

    // Moving an end moves the segment's line; its direction stays A to B.
    b->set_point(P("2", "2"));
    e.set_dirty();
    ASSERT_EQ(e.resolve_constraints(), 0);
    const s_line l = ab->as_line();
    EXPECT_TRUE(Near(l.a, "-0.7071067811865475")) << S(l.a);
    EXPECT_TRUE(Near(l.b, "0.7071067811865475")) << S(l.b);
    EXPECT_TRUE(Near(l.c, "0", "1E-15"));
    EXPECT_EQ(S(ab->as_vector().y), "2");

    // Read back, the segment still holds its incidences and follows B.
    const Bytes bytes = Record([&](QDWriteFile& f) { e.Write(f); });
    GeometryReader r(bytes);
    constraint_engine back;
    back.Read(r.file());
    ASSERT_TRUE(r.file().IsNotError());
    gsegment* read = nullptr;
    for (gobject* o : back.display_list.live())
        if (o->type() == gtype::kSegment) read = static_cast<gsegment*>(o);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Incidences(read->p2(), read), 1);
    read->p2()->set_point(P("4", "0"));
    ASSERT_EQ(back.resolve_constraints(), 0);
    EXPECT_TRUE(Near(read->as_line().b, "1"));
    EXPECT_TRUE(ab->exists());
}

TEST(SegmentInDrawing, DeletionTakesUnusedEndsAndClearingKeepsTheIncidences) {
    constraint_engine e;
    auto [a, b, c] = Corner(e);
    auto* ab = new gsegment(a, b);
    auto* bc = new gsegment(b, c);
    e.add(ab);
    e.add(bc);
    e.add(new gdistance(a, c, R("2")));

    // Clearing the constraints drops the distance only.
    e.clear_constraints();
    EXPECT_EQ(e.count(), 9);
    EXPECT_EQ(Incidences(a, ab), 1);

    // AB goes with A; B stays for BC.
    e.delete_object(ab);
    EXPECT_TRUE(ab->is_deleted());
    EXPECT_TRUE(a->is_deleted());
    EXPECT_FALSE(b->is_deleted());
    EXPECT_FALSE(bc->is_deleted());
    EXPECT_EQ(Incidences(b, ab), 0);
    // Deleting C takes BC, and B with it now that nothing uses it.
    e.delete_object(c);
    EXPECT_EQ(e.count(), 0);
}

TEST(SegmentInDrawing, UndoRestoresTheCongruenceNumberWithTheValue) {
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("1", "0");
    gsegment s(a, b);
    s.congruence_number = 2;
    s.save_state_for_undo();
    s.congruence_number = 5;
    s.set_line(s_line(R("1"), R("0"), R("0")));
    s.undo();
    EXPECT_EQ(s.congruence_number, 2);
    EXPECT_TRUE(Near(s.as_line().b, "1"));
    s.undo();
    EXPECT_EQ(s.congruence_number, 5);
}

TEST(StraightFigures, ParameterProjectionAndDistances) {
    gpoint* a = Pt("1", "1");
    gpoint* b = Pt("3", "1");
    gsegment s(a, b);
    EXPECT_EQ(S(s.evaluate(R("0.25")).x), "1.5");
    EXPECT_EQ(XY(a), S(s.evaluate(R("0")).x) + "," + S(s.evaluate(R("0")).y));
    EXPECT_EQ(S(s.location().x), "2");
    EXPECT_EQ(S(s.seed_point().x), "2");

    // Beyond P2: the foot on the extension, t above 1.
    SCReal t;
    const s_point q = s.project_point_on_curve(P("4", "5"), t);
    EXPECT_TRUE(Near(q.x, "4"));
    EXPECT_TRUE(Near(q.y, "1"));
    EXPECT_TRUE(Near(t, "1.5"));

    // Coincident ends: parameter 0.
    gpoint* c = Pt("2", "2");
    gpoint* d = Pt("2", "2");
    gsegment dot(c, d);
    dot.project_point_on_curve(P("7", "7"), t);
    EXPECT_EQ(S(t), "0");

    // Distances: to the piece between the ends, to the whole line, to a
    // point; -1 once hidden.
    gline x(s_line(R("0"), R("1"), R("0")));
    gpoint p(P("3", "4"));
    struct Case {
        const char* what;
        SCReal got;
        const char* want;
    };
    for (const Case& k : {Case{"segment", s.distance_to_point(P("0", "1")), "1"},
                          Case{"line", x.distance_to_point(P("5", "-2")), "-2"},
                          Case{"point", p.distance_to_point(P("0", "0")), "5"}})
        EXPECT_TRUE(Near(k.got, k.want)) << k.what << " " << S(k.got);
    s.set_visible(false);
    x.set_visible(false);
    p.set_visible(false);
    EXPECT_EQ(S(s.distance_to_point(P("0", "1"))), "-1");
    EXPECT_EQ(S(x.distance_to_point(P("0", "1"))), "-1");
    EXPECT_EQ(S(p.distance_to_point(P("0", "1"))), "-1");
    // A segment whose end is gone is gone too.
    s.set_visible(true);
    b->set_exists(false);
    EXPECT_EQ(S(s.distance_to_point(P("0", "1"))), "-1");

    // A line's direction is its unit normal turned; a segment's the ends'
    // difference.
    EXPECT_EQ(S(x.as_vector().x), "1");
    EXPECT_EQ(S(s.as_vector().x), "2");
    s_region box;
    EXPECT_FALSE(x.has_bounding_box(box, false));
    ASSERT_TRUE(s.has_bounding_box(box, false));
    EXPECT_EQ(S(box.xmax), "3");
}

TEST(StraightFigures, SharedLinesAndPoints) {
    constraint_engine e;
    gpoint* a = Named("A", "0", "0");
    gpoint* b = Named("B", "2", "0");
    gpoint* c = Named("C", "2", "2");
    gpoint* d = Named("D", "5", "5");
    gpoint* on = Named("E", "1", "0");
    for (gpoint* p : {a, b, c, d, on}) e.add(p);
    auto* ab = new gsegment(a, b);
    auto* bc = new gsegment(b, c);
    ab->name(QDString("ab"));
    bc->name(QDString("bc"));
    e.add(ab);
    e.add(bc);
    e.add(new gincidence(on, ab));
    auto* g = new gline(s_line(R("1"), R("0"), R("-5")));
    g->name(QDString("g"));
    e.add(g);
    e.add(new gincidence(d, g));
    // M, the midpoint of A and C, stands for A and C.
    gpoint* m = Named("M", "1", "1");
    e.add(m);
    e.add_no_display(new gmidpoint(a, c, m));

    const struct {
        gpoint* p;
        gpoint* q;
        const char* shared;
    } cases[] = {
        {a, b, "ab"}, {b, a, "ab"}, {on, a, "ab"}, {b, c, "bc"}, {a, c, "null"}, {a, d, "null"}, {d, c, "null"},
        // A and C share no line, nor does M with anything it is not the
        // midpoint of.
        {m, b, "null"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(Name(k.p->shares_line(k.q)), k.shared) << Name(k.p) << Name(k.q);

    // A midpoint on a segment: M of A and E (both on AB) shares AB.
    gpoint* n = Named("N", "0.5", "0");
    e.add(n);
    e.add_no_display(new gmidpoint(a, on, n));
    EXPECT_EQ(Name(n->shares_line(d)), "ab");
    // Asked from an end, the midpoint's tie is not followed.
    EXPECT_EQ(Name(a->shares_line(d)), "null");

    // A point on an arc shares it with the arc's ends, not with its centre.
    gpoint* centre = Named("K", "10", "0");
    gpoint* start = Named("P", "11", "0");
    gpoint* end = Named("Q", "10", "1");
    gpoint* onArc = Named("R", "10.7", "0.7");
    for (gpoint* p : {centre, start, end, onArc}) e.add(p);
    auto* arc = new garc(start, end, centre);
    arc->name(QDString("arc"));
    e.add(arc);
    e.add(new gincidence(onArc, arc));
    EXPECT_EQ(Name(onArc->shares_line(end)), "arc");
    EXPECT_EQ(Name(onArc->shares_line(start)), "arc");
    EXPECT_EQ(Name(onArc->shares_line(centre)), "null");

    EXPECT_EQ(Name(ab->shares_point(bc)), "B");
    EXPECT_EQ(Name(bc->shares_point(ab)), "B");
    EXPECT_EQ(Name(ab->shares_point(g)), "null");
    EXPECT_EQ(ab->shared_point(bc), b);
}

TEST(StraightFigures, ImpliedSelectionsCarryTheEnds) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("1", "0");
    gpoint* c = Pt("0", "3");
    gpoint* free = Pt("7", "7");
    for (gpoint* p : {a, b, c, free}) e.add(p);
    auto* ab = new gsegment(a, b);
    e.add(ab);
    auto* y = new gline(s_line(R("1"), R("0"), R("0")));
    e.add(y);
    e.add(new gincidence(c, y));

    ab->set_selected(true);
    e.object_list.set_implied_selections();
    EXPECT_TRUE(a->selected_in_consequence());
    EXPECT_TRUE(b->selected_in_consequence());
    EXPECT_FALSE(c->selected_in_consequence());
    y->set_selected(true);
    e.object_list.set_implied_selections();
    EXPECT_TRUE(c->selected_in_consequence());
    EXPECT_FALSE(free->selected_in_consequence());
}

TEST(StraightFigures, CopiesShareTheirEndsAndKeepTheirClass) {
    constraint_engine e;
    auto [a, b, c] = Corner(e);
    auto* ab = new gsegment(a, b);
    auto* bc = new gvector(b, c);
    bc->name(QDString("r"));
    bc->line_color = 0x001F;
    bc->set_thickness(3);
    auto* g = new gline(s_line(R("0"), R("1"), R("-4")));
    g->name(QDString("g"));
    e.add(ab);
    e.add(bc);
    e.add(g);

    gob_list copies;
    e.object_list.clear_index_pointers();
    gobject* ab2 = ab->copy_to_list(&copies);
    gobject* bc2 = bc->copy_to_list(&copies);
    gobject* g2 = g->copy_to_list(&copies);
    // Asked again in the same copy: the same copy.
    EXPECT_EQ(ab->copy_to_list(&copies), ab2);
    // A, B, AB, C, the vector, the line: B once.
    EXPECT_EQ(copies.count_live(), 6);
    ASSERT_EQ(ab2->type(), gtype::kSegment);
    ASSERT_EQ(bc2->type(), gtype::kVector);
    auto* s2 = static_cast<gsegment*>(ab2);
    auto* v2 = static_cast<gvector*>(bc2);
    EXPECT_EQ(s2->p2(), v2->p1());
    EXPECT_NE(s2->p1(), a);
    EXPECT_EQ(Name(v2->p2()), "C");
    EXPECT_EQ(XY(v2->p2()), "1,1");
    EXPECT_EQ(Name(v2), "r");
    EXPECT_EQ(v2->line_color, 0x001F);
    EXPECT_EQ(v2->thickness(), 3);
    EXPECT_EQ(g2->type(), gtype::kLine);
    EXPECT_TRUE(Near(g2->as_line().c, "-4"));
    EXPECT_EQ(Name(g2), "g");

    // A clone is a fresh figure at the same place: a segment's clone is a
    // plain line.
    std::unique_ptr<gobject> pc(a->clone());
    EXPECT_EQ(XY(pc.get()), "0,0");
    EXPECT_EQ(Name(pc.get()), "");
    EXPECT_TRUE(pc->temporarily_fixed());
    std::unique_ptr<gobject> sc(ab->clone());
    EXPECT_EQ(sc->type(), gtype::kLine);
}

TEST(StraightFigures, ImageOfASegmentJoinsTheImagesOfItsEnds) {
    constraint_engine e;
    gpoint* a = Named("A", "0", "0");
    gpoint* b = Named("B", "1", "0");
    gpoint* v = Pt("0", "2");
    v->set_locked(true);
    for (gpoint* p : {a, b, v}) e.add(p);
    auto* ray = new gsemi_infinite_line(a, b);
    ray->name(QDString("r"));
    e.add(ray);
    b->set_selected(true);
    b->line_color = 0x0660;
    gtranslation* t = e.add_translation(v);
    e.add_transformed_object(t, ray, nullptr, 1, 2, 3);
    ASSERT_EQ(e.resolve_constraints(), 0);

    gsemi_infinite_line* image = nullptr;
    for (gobject* o : e.display_list.live())
        if (o != ray && o->type() == gtype::kRay) image = static_cast<gsemi_infinite_line*>(o);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Name(image), "r'");
    EXPECT_EQ(image->line_color, 2);
    EXPECT_EQ(XY(image->p1()), "0,2");
    EXPECT_EQ(XY(image->p2()), "1,2");
    EXPECT_EQ(Name(image->p2()), "B'");
    // The selected end's image takes the next colour of the cycle.
    EXPECT_EQ(image->p2()->line_color, vertex::GetNextObjectColor(0x0660));
    EXPECT_EQ(image->p1()->line_color, a->line_color);
    // It follows its source.
    a->set_point(P("-1", "0"));
    e.set_dirty();
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_EQ(XY(image->p1()), "-1,2");
}

TEST(StraightFigures, WhatTheEngineAsksOfThem) {
    // The engine knows figures only as gobjects: a figure drawn between two
    // points must tell its ends and carry a class number, any other must
    // not, or distances and angles measure from the wrong places and marks
    // number the wrong figures.
    // Figures hold each other by count: all live on the heap.
    gpoint* a = Pt("1", "2");
    gpoint* b = Pt("4", "6");
    auto* segment = new gsegment(a, b);
    auto* vector = new gvector(b, a);
    auto* ray = new gsemi_infinite_line(a, b);
    auto* open = new gsegment();
    auto* line = new gline(s_line(R("0"), R("1"), R("0")));
    SCGObject hold[] = {SCGObject(a), SCGObject(b), SCGObject(segment), SCGObject(vector),
                        SCGObject(ray), SCGObject(open), SCGObject(line)};
    struct Case {
        gobject* figure;
        bool ends;
        const char* from;
        const char* to;
        bool numbered;
    };
    for (const Case& c : {Case{segment, true, "1,2", "4,6", true}, Case{vector, true, "4,6", "1,2", true},
                          Case{ray, true, "1,2", "4,6", true}, Case{open, false, "", "", true},
                          Case{line, false, "", "", false}, Case{a, false, "", "", false}}) {
        s_point p, q;
        ASSERT_EQ(c.figure->end_points(p, q), c.ends) << c.from;
        if (c.ends) {
            EXPECT_EQ(S(p.x) + "," + S(p.y), c.from);
            EXPECT_EQ(S(q.x) + "," + S(q.y), c.to);
        }
        EXPECT_EQ(c.figure->congruence_number_slot() != nullptr, c.numbered);
    }
    segment->congruence_number = 7;
    EXPECT_EQ(*segment->congruence_number_slot(), 7);

    auto* mark = new gcongruence4(segment, vector);
    SCGObject holdMark(mark);
    gobject* first = nullptr;
    gobject* second = nullptr;
    ASSERT_TRUE(mark->congruent_segments(first, second));
    EXPECT_EQ(first, segment);
    EXPECT_EQ(second, vector);
    EXPECT_FALSE(segment->congruent_segments(first, second));
}

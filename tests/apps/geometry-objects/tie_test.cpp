// Midpoints, bisectors and curve tangents stay tied to what they were
// built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "CurveTestSupport.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTie.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;
using planetest::S;

TEST(Midpoint, TheEliminatedEdgeChoosesWhatIsComputed) {
    struct Case {
        bool dep2, dep3;
        const char* which;
        const char* want;
    };
    // A (0, 0), B (4, 2), M (1, 1).
    for (const Case& c : {Case{true, true, "M", "2,1"}, Case{false, true, "M", "2,1"}, Case{true, false, "B", "2,2"},
                          Case{false, false, "A", "-2,0"}}) {
        constraint_engine e;
        gpoint* a = Pt("0", "0");
        gpoint* b = Pt("4", "2");
        gpoint* m = Pt("1", "1");
        for (gpoint* p : {a, b, m}) e.add(p);
        auto* tie = new gmidpoint(a, b, m);
        e.add_no_display(tie);
        ASSERT_NE(tie->dependency(2), nullptr);
        tie->dependency(1)->set_eliminated(c.dep2);
        tie->dependency(2)->set_eliminated(c.dep3);
        std::unique_ptr<construction> step(tie->create_construction());
        step->prepare_construction();
        step->do_construction();
        gobject* out = c.which[0] == 'M' ? m : c.which[0] == 'B' ? static_cast<gobject*>(b) : a;
        EXPECT_EQ(XY(out), c.want) << c.which << " " << c.dep2 << c.dep3;
    }
}

TEST(Midpoint, MarksSelectionsAndCopies) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("4", "2");
    gpoint* m = Pt("2", "1");
    for (gpoint* p : {a, b, m}) e.add(p);
    auto* tie = new gmidpoint(a, b, m);
    e.add_no_display(tie);
    EXPECT_EQ(tie->ce_basic_type(), cetype::kConstructed);
    tie->set_graph_degree();
    EXPECT_EQ(tie->load(), 6);

    // Any of its three points marks it.
    for (gpoint* p : {a, m}) {
        p->set_marked_for_deletion(true);
        tie->perhaps_mark_for_deletion();
        EXPECT_TRUE(tie->marked_for_deletion());
        p->set_marked_for_deletion(false);
        tie->set_marked_for_deletion(false);
    }
    // Chosen by implication only with all three.
    a->set_selected(true);
    b->set_selected(true);
    tie->perhaps_select();
    EXPECT_FALSE(tie->selected_in_consequence());
    m->set_selected_in_consequence(true);
    tie->perhaps_select();
    EXPECT_TRUE(tie->selected_in_consequence());

    // A copy of the same kind, made once, its edges still to come.
    gob_list target;
    gobject* copy = tie->copy_to_list(&target);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), gtype::kMidpoint);
    EXPECT_TRUE(target.contains(copy));
    EXPECT_EQ(static_cast<gtie*>(copy)->dependency(0), nullptr);
    EXPECT_EQ(tie->copy_to_list(&target), copy);
}

TEST(Bisectors, LinesMadeOnceAndSigns) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("4", "0");
    e.add(a);
    e.add(b);
    auto* perpendicular = new gperpendicular_bisector(a, b, nullptr);
    e.add_no_display(perpendicular);
    ASSERT_NE(perpendicular->result(), nullptr);
    const s_line l = perpendicular->result()->as_line();
    EXPECT_TRUE(Near(fabs(l.a), "1") && Near(l.a * R("2") + l.c, "0", "1E-12"));
    const int count = e.count();
    // Added again (as after reading), it finds its line and makes none.
    perpendicular->on_added_to_constraint_engine(&e);
    EXPECT_EQ(e.count(), count);

    // Two bisectors of one pair of lines differ only in the second sign.
    auto* h = new gline(s_line(R("0"), R("1"), R("-1")));
    auto* v = new gline(s_line(R("1"), R("0"), R("-1")));
    e.add(h);
    e.add(v);
    gangle_bisector plus(h, v, 1), minus(h, v, -1);
    EXPECT_EQ(plus.sign1, minus.sign1);
    EXPECT_EQ(plus.sign2, -minus.sign2);
    // Seeds (0, 1) and (1, 0), middle (0.5, 0.5): below y = 1, left of x = 1.
    EXPECT_EQ(plus.sign1, 1);
    EXPECT_EQ(plus.sign2, -1);
    // Segments decide by their middles. On y = 3 and x = 1 the feet of
    // the origin give the middle (0.5, 1.5), left of x = 1; the segments'
    // middles (5, 3) and (1, 1) give (3, 2), right of it.
    auto* h3 = new gline(s_line(R("0"), R("1"), R("-3")));
    e.add(h3);
    gangle_bisector lines(h3, v, 1);
    auto* s1 = new gsegment(Pt("4", "3"), Pt("6", "3"));
    auto* s2 = new gsegment(Pt("1", "0"), Pt("1", "2"));
    SCGObject hold1(s1), hold2(s2);
    s1->set_line(s_line(R("0"), R("1"), R("-3")));
    s2->set_line(s_line(R("1"), R("0"), R("-1")));
    gangle_bisector segments(s1, s2, 1);
    EXPECT_EQ(lines.sign1, 1);
    EXPECT_EQ(segments.sign1, 1);
    EXPECT_EQ(lines.sign2, -1);
    EXPECT_EQ(segments.sign2, 1);
    std::unique_ptr<gobject> same(segments.create_same_type(s1, s2, nullptr));
    EXPECT_EQ(static_cast<gangle_bisector*>(same.get())->sign2, 1);
}

TEST(CurveTangent, FollowsItsCurveAndPointAndGoesWithThem) {
    constraint_engine e;
    auto* k = new gellipse(s_ellipse(P("0", "0"), P("2", "0"), P("0", "1"), CONIC_ELLIPSE));
    gpoint* p = Pt("2", "0");
    gpoint* other = Pt("0", "1");
    auto* line = new gline(s_line());
    for (gobject* o : {static_cast<gobject*>(k), static_cast<gobject*>(p), static_cast<gobject*>(other),
                       static_cast<gobject*>(line)})
        e.add(o);
    e.add_no_display(new gon_curve(p, k));
    e.add_no_display(new gon_curve(other, k));
    auto* tie = new gcurve_tangent(k, p, line);
    e.add_no_display(tie);
    // The curve and the point feed the tie, the tie feeds the line.
    EXPECT_EQ(tie->dependency(0)->first, k);
    EXPECT_EQ(tie->dependency(1)->first, p);
    EXPECT_EQ(tie->dependency(2)->second, line);
    EXPECT_TRUE(k->is_tangent_point(p));
    EXPECT_FALSE(k->is_tangent_point(other));
    ASSERT_EQ(e.resolve_constraints(), 0);
    // At (2, 0) the tangent of x²/4 + y² = 1 is x = 2.
    const s_line l = line->as_line();
    EXPECT_TRUE(Near(fabs(l.a), "1", "1E-10") && Near(l.b, "0", "1E-10") && Near(l.a * R("2") + l.c, "0", "1E-10"))
        << S(l.a) << " " << S(l.b) << " " << S(l.c);

    // Choosing the curve and the line chooses the point and the tie.
    k->set_selected(true);
    line->set_selected(true);
    tie->perhaps_select();
    EXPECT_TRUE(tie->selected_in_consequence());
    EXPECT_TRUE(p->selected_in_consequence());

    // Marking the curve marks the tie, its edges and the line, not the point.
    k->set_marked_for_deletion(true);
    tie->perhaps_mark_for_deletion();
    EXPECT_TRUE(tie->marked_for_deletion());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(tie->dependency(i)->marked_for_deletion()) << i;
    EXPECT_TRUE(line->marked_for_deletion());
    EXPECT_FALSE(p->marked_for_deletion());
    k->set_marked_for_deletion(false);
    e.unmark_all();
    e.delete_object(k);
    EXPECT_TRUE(line->is_deleted());
}

TEST(Ties, ARecordCannotMakeATieHoldTheArcThatHoldsIt) {
    constraint_engine e;
    gpoint* p = Pt("-2", "0");
    gpoint* q = Pt("2", "0");
    gpoint* c = Pt("0", "0");
    for (gpoint* x : {p, q, c}) e.add(x);
    auto* arc = new garc(p, q, c, 1, 0);
    e.add(arc);
    gobject* tie = arc->midpoint_object();
    ASSERT_NE(tie, nullptr);
    // The arc is object 1 of its record; its midpoint tie follows inside
    // it, and the tie's first figure comes right after the tie's common
    // record. Pointing that figure at object 1 makes the two hold each other.
    Bytes bytes = Record([&](QDWriteFile& f) { f.WriteObject(arc); });
    const Bytes common = Record([&](QDWriteFile& f) { tie->gobject::Write(f); });
    const auto at = std::search(bytes.begin(), bytes.end(), common.begin(), common.end());
    ASSERT_NE(at, bytes.end());
    const size_t figure = static_cast<size_t>(at - bytes.begin()) + common.size();
    ASSERT_LE(figure + 4, bytes.size());
    const unsigned char arc_number[4] = {0, 0, 0, 1};
    std::copy(arc_number, arc_number + 4, bytes.begin() + static_cast<std::ptrdiff_t>(figure));

    GeometryReader in(bytes);
    in.file().SetDocumentVersion(11);
    gobject::begin_read_collection();
    auto* back = dynamic_cast<garc*>(gobject::read_reference(in.file()));
    const std::vector<gobject*> made = gobject::end_read_collection();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(in.file().ErrorFlag());
    auto* read_tie = dynamic_cast<gmidpoint*>(back->midpoint_object());
    ASSERT_NE(read_tie, nullptr);
    EXPECT_EQ(read_tie->object1(), nullptr);
    // Every object read goes with the arc's last handle (the leak checker
    // reports a cycle).
    SCGObject hold(back);
    for (gobject* o : made) SCGObject release(o);
}

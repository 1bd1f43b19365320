#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include <algorithm>

#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/GCongruence.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GNGon.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTie.h"
#include "apps/geometry-objects/GTransform.h"

using namespace geomtest;

namespace {

Bytes EngineRecord(constraint_engine& e) {
    return Record([&](QDWriteFile& f) { e.Write(f); });
}

// A drawing with a piece of everything the record holds.
void BuildDrawing(constraint_engine& e) {
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("4", "0");
    gpoint* c = Pt("0", "3");
    a->name(QDString("A"));
    a->set_locked(true);
    b->line_color = 0xF986;
    for (gpoint* p : {a, b, c}) e.add(p);
    auto* ab = new gsegment(a, b);
    auto* ac = new gsegment(a, c);
    e.add(ab);
    e.add(ac);
    e.add_congruence(ab, ac);
    e.add(new gdistance(b, c, R("5")));
    grotation* r = e.add_rotation(a, R("1"));
    e.create_or_get_transformed_object(r, b, a, 0, 0x633F, 254);
    auto* plot = new gpointplot(4);
    plot->add_point(R("1"), R("2"));
    e.add(plot);
}

} // namespace

TEST(EngineRecord, AnEmptyEngineWritesTwoEmptyLists) {
    constraint_engine e;
    EXPECT_EQ(Hex(EngineRecord(e)), "0A000000000A00000000");
}

TEST(EngineRecord, APointValueHasItsFixedLayout) {
    gpoint p(planetest::P("1", "2"));
    const Bytes b = Record([&](QDWriteFile& f) { p.value.Write(f); });
    ASSERT_EQ(b.size(), 12u + 36u);
    EXPECT_EQ(Hex(Bytes(b.begin(), b.begin() + 12)), "40000000D03696B000000007");
}

TEST(EngineRecord, ReadingThenWritingGivesTheSameBytes) {
    constraint_engine e;
    BuildDrawing(e);
    const Bytes first = EngineRecord(e);

    constraint_engine back;
    GeometryReader r(first);
    back.Read(r.file());
    ASSERT_TRUE(r.file().IsNotError());
    EXPECT_EQ(back.count(), e.count());
    EXPECT_EQ(back.display_list.count_live(), e.display_list.count_live());
    EXPECT_EQ(EngineRecord(back), first);

    // The display list holds back-references only: a version byte, one
    // four-byte number each, then 0.
    const size_t shown = static_cast<size_t>(e.display_list.count_live());
    const size_t tail = 1 + 4 * shown + 4;
    ASSERT_GT(first.size(), tail);
    EXPECT_EQ(first[first.size() - tail], 0x0A);
}

TEST(EngineRecord, ReadingResetsTheStateAndRebuildsOnTheFirstSolve) {
    constraint_engine e;
    BuildDrawing(e);
    e.save_state_for_undo();
    EXPECT_EQ(e.resolve_constraints(), 0);
    const Bytes bytes = EngineRecord(e);

    constraint_engine back;
    gpoint* stale = Pt("9", "9");
    back.add(stale);
    back.save_state_for_undo();
    GeometryReader r(bytes);
    back.Read(r.file());
    ASSERT_TRUE(r.file().IsNotError());
    EXPECT_EQ(back.get_undo_state(), 0);
    EXPECT_TRUE(back.is_dirty());
    EXPECT_EQ(back.get_sequence()->count(), 0);
    // The distance fixes the scale; the locked point does not.
    EXPECT_EQ(back.get_scale_counter(), 1);
    EXPECT_EQ(back.count(), e.count());

    EXPECT_EQ(back.resolve_constraints(), 0);
    EXPECT_GT(back.get_sequence()->count(), 0);
    // The congruence classes and the names came back with the objects.
    int marks = 0;
    for (gobject* o : back.object_list.live()) {
        if (auto* s = dynamic_cast<gsegment*>(o)) {
            EXPECT_EQ(s->congruence_number, 1);
        }
        if (dynamic_cast<gcongruence3*>(o)) {
            ++marks;
            EXPECT_NE(static_cast<gcongruence3*>(o)->shared(), nullptr);
        }
    }
    EXPECT_EQ(marks, 1);
}

// A damaged record's class numbers come back dense: a mark draws as many
// ticks as its class number, and a number near 2^31 took the drawing for
// minutes.
TEST(EngineRecord, ClassNumbersOfARecordComeBackDense) {
    for (bool deleted : {false, true}) {
        SCOPED_TRACE(deleted);
        constraint_engine e;
        BuildDrawing(e);
        gsegment* last = nullptr;
        for (gobject* o : e.object_list.live())
            if (auto* s = dynamic_cast<gsegment*>(o)) {
                s->congruence_number = 0x7FFFFFF0;
                last = s;
            }
        // A segment kept for undo, which the live objects leave out.
        if (deleted) last->set_deletion_state(gobject::kDeleted);
        const Bytes bytes = EngineRecord(e);

        constraint_engine back;
        GeometryReader r(bytes);
        back.Read(r.file());
        // The deleted segment's mark refers to it: the record counts as
        // damaged then, and the mark may still reach it.
        EXPECT_EQ(r.file().IsNotError(), !deleted);
        // Each segment, and each a mark reaches (which draws its ticks).
        int segments = 0;
        for (gobject* o : back.object_list.items()) {
            if (auto* s = dynamic_cast<gsegment*>(o)) {
                ++segments;
                EXPECT_EQ(s->congruence_number, 1);
            }
            if (auto* mark = dynamic_cast<gcongruence*>(o))
                for (gsegment* s : {mark->l0(), mark->l1()}) {
                    if (s) {
                        EXPECT_EQ(s->congruence_number, 1);
                    }
                }
        }
        EXPECT_GE(segments, 1);
    }
    // A record the engine wrote itself reads back unchanged.
    constraint_engine e;
    BuildDrawing(e);
    const Bytes written = EngineRecord(e);
    constraint_engine again;
    GeometryReader r2(written);
    again.Read(r2.file());
    EXPECT_EQ(EngineRecord(again), written);
}

TEST(EngineRecord, DamagedRecordsPutTheStreamInError) {
    constraint_engine e;
    BuildDrawing(e);
    const Bytes good = EngineRecord(e);
    // Cut at several places: the reader stops with an error and the engine
    // still solves and writes.
    for (size_t cut : {size_t(1), size_t(5), size_t(40), good.size() / 2, good.size() - 3}) {
        SCOPED_TRACE(cut);
        constraint_engine back;
        GeometryReader r(Bytes(good.begin(), good.begin() + static_cast<long>(cut)));
        back.Read(r.file());
        EXPECT_FALSE(r.file().IsNotError());
        back.resolve_constraints();
        EngineRecord(back);
    }
    // An object of another kind in a length envelope, where a geometry
    // object should be: refused, and freed with the engine.
    {
        Bytes bad = {0x0A, 0, 0, 0, 1, 0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0x27, 0x0F, 0, 0, 0, 0};
        constraint_engine back;
        GeometryReader r(bad);
        back.Read(r.file());
        EXPECT_FALSE(r.file().IsNotError());
        EXPECT_EQ(back.count(), 0);
    }
    // An unknown type code.
    {
        Bytes bad = {0x0A, 0, 0, 0, 1, 0, 0, 0, 9};
        constraint_engine back;
        GeometryReader r(bad);
        back.Read(r.file());
        EXPECT_FALSE(r.file().IsNotError());
        EXPECT_EQ(back.count(), 0);
    }
}

TEST(EngineRecord, LinksOutsideTheDrawingAreRefused) {
    // An edge whose ends are not in the object list, and a display entry
    // that is not in it either.
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("1", "0");
    auto* d = new gdistance(a, b, R("1"));
    gob_list objects;
    objects.add(d);
    gob_list shown;
    shown.add(a);
    const Bytes bytes = Record([&](QDWriteFile& f) {
        objects.Write(f);
        shown.Write(f);
    });
    constraint_engine back;
    GeometryReader r(bytes);
    back.Read(r.file());
    EXPECT_FALSE(r.file().IsNotError());
    EXPECT_EQ(back.count(), 0);
    EXPECT_EQ(back.display_list.count_live(), 0);
    EXPECT_EQ(back.resolve_constraints(), 0);
    delete b;
}

TEST(EngineRecord, EdgesWhoseEndsLeadBackAreRefused) {
    // Edges whose ends are edges: rings, and chains of edges each ending at
    // the one before. Copies follow the ends, so a ring (or a chain too
    // deep) would copy without end: a ring goes, a chain keeps its first 32
    // edges.
    struct Case {
        const char* shape;
        int ring, chain, kept;
    };
    for (const Case& c : {Case{"ring of two", 2, 0, 0}, Case{"ring of three", 3, 0, 0},
                          Case{"chain of 40", 0, 40, 32}, Case{"chain of 2", 0, 2, 2}}) {
        SCOPED_TRACE(c.shape);
        gpoint* a = Pt("0", "0");
        gpoint* b = Pt("1", "0");
        gob_list objects;
        objects.add(a);
        objects.add(b);
        std::vector<edge*> edges;
        for (int i = 0; i < c.ring + c.chain; ++i) {
            gobject* before = edges.empty() ? static_cast<gobject*>(a) : edges.back();
            edges.push_back(new gdistance(before, b, R("1")));
            objects.add(edges.back());
        }
        if (c.ring) edges.front()->first = edges.back();
        const Bytes bytes = Record([&](QDWriteFile& f) {
            objects.Write(f);
            objects.Write(f);
        });
        constraint_engine back;
        GeometryReader r(bytes);
        back.Read(r.file());
        ASSERT_EQ(r.file().IsNotError(), c.kept == c.ring + c.chain);
        EXPECT_EQ(back.count(), 2 + c.kept);
        back.object_list.select_all(true);
        gob_list copies;
        back.object_list.copy_selected_entities(&copies);
        EXPECT_EQ(copies.count_live(), back.count());
        back.object_list.clear_index_pointers();
        back.resolve_constraints();
        EngineRecord(back);
    }
}

TEST(EngineRecord, DerivedFiguresComeBackAndSolveAsBefore) {
    constraint_engine e;
    std::vector<gpoint*> corners;
    add_regular_ngon(e, planetest::P("0", "0"), planetest::P("2", "0"), 5, &corners);
    gpoint* m = Pt("9", "9");
    e.add(m);
    e.add_no_display(new gmidpoint(corners[0], corners[1], m));
    auto* k = new gellipse(s_ellipse());
    e.add(k);
    auto* f = Pt("-3", "0");
    f->set_locked(true);
    e.add(f);
    e.add_no_display(new gconic_focus(f, k, 0));
    auto* bisector = new gangle_bisector(new gline(s_line(R("0"), R("1"), R("0"))),
                                         new gline(s_line(R("1"), R("0"), R("0"))), -1);
    e.add(bisector->object1());
    e.add(bisector->object2());
    e.add_no_display(bisector);
    ASSERT_EQ(e.resolve_constraints(), 0);
    const Bytes first = EngineRecord(e);

    constraint_engine back;
    GeometryReader r(first);
    back.Read(r.file());
    ASSERT_TRUE(r.file().IsNotError());
    EXPECT_EQ(back.count(), e.count());
    EXPECT_EQ(Hex(EngineRecord(back)), Hex(first));
    ASSERT_EQ(back.resolve_constraints(), 0);
    int ngons = 0, ties = 0;
    for (gobject* o : back.object_list.live()) {
        if (auto* g = dynamic_cast<gngon*>(o)) {
            ++ngons;
            EXPECT_EQ(g->sides(), 5);
            EXPECT_NE(g->centre(), nullptr);
        }
        if (auto* t = dynamic_cast<gangle_bisector*>(o)) {
            ++ties;
            EXPECT_EQ(t->sign2, bisector->sign2);
        }
        if (auto* c = dynamic_cast<gellipse*>(o)) {
            s_point f1, f2;
            c->conic.get_foci(f1, f2);
            EXPECT_TRUE(Near(f1.x, "-3", "1E-10")) << planetest::S(f1.x);
        }
    }
    EXPECT_EQ(ngons, 1);
    EXPECT_EQ(ties, 1);

    // A polygon of fewer than three sides is refused.
    Bytes bad = first;
    const Bytes five = {0, 0, 0, 5};
    auto at = std::search(bad.begin(), bad.end(), five.begin(), five.end());
    ASSERT_NE(at, bad.end());
    at[3] = 1;
    constraint_engine damaged;
    GeometryReader d(bad);
    damaged.Read(d.file());
    EXPECT_FALSE(d.file().IsNotError());
    damaged.resolve_constraints();
}

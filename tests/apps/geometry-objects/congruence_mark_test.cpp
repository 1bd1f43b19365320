// Congruence marks as figures: their ticks, selection by their segments,
// copies and records that cannot leave a mark without its points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CurveTestSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GCongruence.h"
#include "apps/geometry-objects/GSegment.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;

namespace {

// Two horizontal segments 8 units long, the second 3 units above the first.
struct TwoSegments {
    constraint_engine e;
    // Members are initialised in declaration order, so the points have to stay above the segments
    // that are built from them.
    gpoint* a = Pt("-4", "0");
    gpoint* b = Pt("4", "0");
    gpoint* c = Pt("-4", "3");
    gpoint* d = Pt("4", "3");
    gsegment* low = new gsegment(a, b);
    gsegment* high = new gsegment(c, d);
    // Points go into the engine before the segments that end on them.
    TwoSegments() {
        for (gpoint* p : {a, b, c, d}) e.add(p);
        e.add(low);
        e.add(high);
    }
};

} // namespace

TEST(CongruenceMark, TicksFillInFromTheMiddleTwoPixelsApart) {
    struct Case {
        int number;
        // Ticks at these pixel offsets from the middle along the segment.
        std::vector<int> at;
    };
    // Ticks are filled in the order 0, +2, -2, +4, so an even number leaves the group off centre:
    // 2 ticks stand at 0 and 2, not at -1 and 1. Number 0 draws nothing.
    const Case cases[] = {{1, {0}}, {2, {0, 2}}, {3, {0, 2, -2}}, {4, {0, 2, -2, 4}}, {0, {}}};
    for (const Case& k : cases) {
        TwoSegments s;
        auto* mark = new gcongruence4(s.low, s.high);
        mark->line_color = 0xF800;
        s.e.add(mark);
        s.low->congruence_number = k.number;
        s.high->congruence_number = k.number;
        Canvas canvas;
        // The total catches stray pixels outside the window probed below. For number 3 it must be
        // 3 * 7 * 2 = 42.
        const int ink = canvas.InkOf([&](SCWorldWindow* w) { mark->draw(w); });
        // 7 pixels a tick on each segment.
        EXPECT_EQ(ink, static_cast<int>(k.at.size()) * 7 * 2) << k.number;
        // The height text also picks the colour. Ticks on the segment at y = 0 take the mark's
        // line_color, while those at y = 3 are expected in 0x0000.
        for (const char* y : {"0", "3"}) {
            const QDPoint m = canvas.Screen("0", y);
            const uint16_t colour = y[0] == '0' ? 0xF800 : 0x0000;
            // The largest offset is 4, so going to 5 on both sides checks the empty columns
            // between the ticks and one beyond the last.
            for (int dx = -5; dx <= 5; ++dx) {
                const bool tick = std::find(k.at.begin(), k.at.end(), dx) != k.at.end();
                // Seven rows, from -3 to 3, make up one tick. The row at -4 is tested separately
                // to show that the tick ends there.
                for (int dy = -3; dy <= 3; ++dy)
                    EXPECT_EQ(canvas.Lit(m.x + dx, m.y + dy), tick) << k.number << " " << y << " " << dx << "," << dy;
                if (tick) { EXPECT_EQ(canvas.At(m.x + dx, m.y), colour); }
                EXPECT_FALSE(canvas.Lit(m.x + dx, m.y - 4));
            }
        }
    }
}

TEST(CongruenceMark, HiddenOrMissingSegmentsAndSelection) {
    TwoSegments s;
    auto* mark = new gcongruence4(s.low, s.high);
    s.e.add(mark);
    // Both numbers must be above 0 here, since a mark with number 0 has no ticks and every ink
    // check below would pass or fail for the wrong reason.
    s.low->congruence_number = s.high->congruence_number = 1;
    Canvas canvas;
    EXPECT_GT(canvas.InkOf([&](SCWorldWindow* w) { mark->draw(w); }), 0);
    // The mark's own hidden bit is not looked at; its segments' are.
    mark->set_visible(false);
    EXPECT_GT(canvas.InkOf([&](SCWorldWindow* w) { mark->draw(w); }), 0);
    s.high->set_visible(false);
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { mark->draw(w); }), 0);
    // Shown again first, so that the missing ink below can only come from the segment that no
    // longer exists.
    s.high->set_visible(true);
    s.low->set_exists(false);
    EXPECT_FALSE(mark->exists());
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { mark->draw(w); }), 0);

    // Chosen with both of its segments, not with one.
    s.low->set_selected(true);
    mark->perhaps_select();
    EXPECT_FALSE(mark->selected_in_consequence());
    // The two segments are chosen in different ways, one directly and one in consequence. Either
    // way counts towards choosing the mark.
    s.high->set_selected_in_consequence(true);
    mark->perhaps_select();
    EXPECT_TRUE(mark->selected_in_consequence());
}

TEST(CongruenceMark, CopiesJoinTheCopiedSegmentsAndGetTheirEdgesInAnEngine) {
    struct Case {
        const char* name;
        bool shared;
        int edges;
    };
    // The expected edges match the distinct end points of the two segments: a, b, c, d when they
    // are disjoint, and a, b, c when a is shared.
    for (const Case& k : {Case{"disjoint", false, 4}, Case{"shared end", true, 3}}) {
        SCOPED_TRACE(k.name);
        constraint_engine e;
        gpoint* a = Pt("0", "0");
        gpoint* b = Pt("2", "0");
        gpoint* c = Pt("0", "2");
        gpoint* d = Pt("5", "5");
        for (gpoint* p : {a, b, c, d}) e.add(p);
        auto* s1 = new gsegment(a, b);
        auto* s2 = k.shared ? new gsegment(a, c) : new gsegment(c, d);
        e.add(s1);
        e.add(s2);
        gcongruence* mark = e.add_congruence(s1, s2);
        mark->line_color = 0x07FF;

        gob_list copies;
        // Copying the mark also brings in copies of its segments. Each original's index_pointer
        // then leads to its copy, which is what the l0 and l1 checks below compare against.
        auto* copy = dynamic_cast<gcongruence*>(mark->copy_to_list(&copies));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->type(), mark->type());
        // A second request gives back the copy already made instead of adding another to the list.
        EXPECT_EQ(mark->copy_to_list(&copies), copy);
        EXPECT_EQ(copy->l0(), s1->index_pointer);
        EXPECT_EQ(copy->l1(), s2->index_pointer);
        EXPECT_EQ(copy->line_color, 0x07FF);
        EXPECT_EQ(copy->area_color, 0);
        // The cast relies on add_congruence having made a gcongruence3 for two segments with a
        // common end.
        if (k.shared) { EXPECT_EQ(static_cast<gcongruence3*>(copy)->shared(), a->index_pointer); }

        // In a second drawing the copy makes its own auxiliary edges.
        constraint_engine other;
        for (gobject* o : copies.items()) other.add(o);
        int edges = 0;
        for (gobject* o : other.object_list.live())
            if (o->is_edge() && static_cast<edge*>(o)->second == copy) ++edges;
        EXPECT_EQ(edges, k.edges);
        // Locals are destroyed in reverse order, the second engine first, so the originals' links
        // to the copies are cleared while both engines still stand.
        mark->clear_index_pointers();
        s1->clear_index_pointers();
        s2->clear_index_pointers();
    }
}

// Builds an inconsistent mark in memory, writes it, and checks that the reader raises the error
// flag yet still returns a mark that every later call can cope with.
TEST(CongruenceMark, ARecordOfSegmentsWithoutACommonPointIsAStreamError) {
    TwoSegments s;
    // Written as if the two segments shared a point.
    auto* mark = new gcongruence3(s.low, s.high, s.a);
    s.e.add_no_display(mark);
    const Bytes bytes = Record([&](QDWriteFile& f) { f.WriteObject(mark); });
    GeometryReader in(bytes);
    // The version is set before anything is read from the record.
    in.file().SetDocumentVersion(11);
    gobject::begin_read_collection();
    // The outermost object is held before the collection ends, and each collected object then
    // passes through a short-lived holder of its own.
    SCGObject back(gobject::read_reference(in.file()));
    for (gobject* o : gobject::end_read_collection()) SCGObject settle(o);
    auto* read = dynamic_cast<gcongruence3*>(as_gobject(back));
    ASSERT_NE(read, nullptr);
    // A bad record does not give a null object, so a caller has to look at the error flag as well
    // as the pointer.
    EXPECT_TRUE(in.file().ErrorFlag());
    EXPECT_EQ(read->shared(), nullptr);
    // No far ends to use: nothing drawn, prepared, filed or matched.
    Canvas canvas;
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { read->draw(w); }), 0);
    read->prepare_contents(read);
    EXPECT_EQ(read->create_construction(), nullptr);
    EXPECT_FALSE(read->exists());
    constraint_engine e;
    // Called directly on an engine that never received the mark, so a count of 0 shows that no
    // auxiliary edges were filed.
    read->on_added_to_constraint_engine(&e);
    EXPECT_EQ(e.count(), 0);
}

// Constraint edges: the record, marks spread along edges, which kinds the
// clearing of constraints keeps, copies, and the perpendicular offset.
#include <gtest/gtest.h>

#include <memory>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/StructuralEdges.h"

using namespace geomtest;
using planetest::P;

TEST(GeometryEdges, RecordsEndWithBothEnds) {
    gpoint p(P("0", "0"));
    gpoint q(P("1", "1"));
    gincidence both(&p, &q);
    gradius one(&p, R("2"));
    // The edge record: common record, then object references; a missing
    // second end is the null reference.
    const Bytes b = Record([&](QDWriteFile& f) {
        f.WriteObject(&both);
        f.WriteObject(&one);
    });
    GeometryReader in(b);
    auto* e1 = dynamic_cast<gincidence*>(gobject::read_reference(in.file()));
    auto* e2 = dynamic_cast<gradius*>(gobject::read_reference(in.file()));
    ASSERT_TRUE(e1 && e2);
    ASSERT_TRUE(in.file().IsNotError());
    EXPECT_EQ(e1->first->type(), gtype::kPoint);
    EXPECT_EQ(e1->second->type(), gtype::kPoint);
    EXPECT_EQ(e2->first, e1->first);
    EXPECT_EQ(e2->second, nullptr);
    EXPECT_TRUE(Near(e2->value(), "2"));
    // An edge with one end: its record ends with the null reference.
    const Bytes lone = Record([&](QDWriteFile& f) { one.edge::Write(f); });
    EXPECT_EQ(Hex(Bytes(lone.end() - 4, lone.end())), "00000000");
    for (QDSequenceableObject* o : {static_cast<QDSequenceableObject*>(e1->first),
                                    static_cast<QDSequenceableObject*>(e1->second), static_cast<QDSequenceableObject*>(e1),
                                    static_cast<QDSequenceableObject*>(e2)})
        delete o;
}

TEST(GeometryEdges, ClearingConstraintsKeepsTheStructuralKinds) {
    Figure a;
    Figure b;
    struct Case {
        std::unique_ptr<edge> e;
        bool kept;
        int dof;
    };
    Case cases[] = {
        {std::make_unique<gincidence>(&a, &b), false, 1},     {std::make_unique<gtangency>(&a, &b), false, 1},
        {std::make_unique<gellipse_tangency>(&a, &b), false, 1}, {std::make_unique<gdependency>(&a, &b), false, 2},
        {std::make_unique<gopposite>(&a, &b), false, 0},      {std::make_unique<gconcentric>(&a, &b), true, 2},
        {std::make_unique<gellipse_center>(&a, &b), true, 2}, {std::make_unique<gellipse_axis_point>(&a, &b), true, 1},
        {std::make_unique<gconic_focus>(&a, &b, 1), true, 2}, {std::make_unique<gparabola_directrix>(&a, &b), true, 1},
        {std::make_unique<gngon_center>(&a, &b), true, 2},    {std::make_unique<gngon_point>(&a, &b, 3), true, 2},
    };
    for (Case& c : cases) {
        c.e->on_mark_constraints_for_deletion();
        EXPECT_EQ(c.e->tentative_deletion(), !c.kept) << c.e->type();
        EXPECT_EQ(c.e->dof(), c.dof) << c.e->type();
        // Every structural kind copies itself with its index.
        std::unique_ptr<edge> copy(c.e->copy_edge(&b, &a));
        ASSERT_NE(copy, nullptr) << c.e->type();
        EXPECT_EQ(copy->type(), c.e->type());
        EXPECT_EQ(copy->first, &b);
        EXPECT_EQ(copy->second, &a);
        if (auto* indexed = dynamic_cast<indexed_edge*>(c.e.get())) {
            EXPECT_EQ(static_cast<indexed_edge*>(copy.get())->index, indexed->index);
        }
    }
    gradius r(&a, R("1"));
    EXPECT_EQ(r.copy_edge(&b, nullptr), nullptr);
}

TEST(GeometryEdges, MarksSpreadFromEitherEnd) {
    Figure a;
    Figure b;
    gincidence e(&a, &b);
    gradius one(&a, R("1"));
    e.perhaps_mark_for_deletion();
    EXPECT_FALSE(e.marked_for_deletion());
    b.set_marked_for_deletion(true);
    e.perhaps_mark_for_deletion();
    EXPECT_TRUE(e.marked_for_deletion());

    // A surviving edge keeps both ends; a marked one keeps nothing.
    a.set_tentative_deletion(true);
    b.set_tentative_deletion(true);
    e.unmark_used_tentative_deletions();
    EXPECT_TRUE(a.tentative_deletion() && b.tentative_deletion());
    e.set_marked_for_deletion(false);
    e.unmark_used_tentative_deletions();
    EXPECT_FALSE(a.tentative_deletion() || b.tentative_deletion());

    // Selected in consequence only when every end is chosen.
    b.set_selected_in_consequence(true);
    e.perhaps_select();
    EXPECT_FALSE(e.selected_in_consequence());
    a.set_selected(true);
    e.perhaps_select();
    one.perhaps_select();
    EXPECT_TRUE(e.selected_in_consequence());
    EXPECT_TRUE(one.selected_in_consequence());
}

TEST(GeometryEdges, OffsetPerpendicularMovesASegmentSideways) {
    struct Case {
        const char *x1, *y1, *x2, *y2, *d;
        const char* q;
    };
    const Case cases[] = {
        {"0", "0", "0", "0", "1", "1,0 1,0"},
        {"0", "0", "2", "0", "1", "0,1 2,1"},
        {"0", "0", "0", "3", "2", "-2,0 -2,3"},
        {"1", "1", "4", "5", "-5", "5,-2 8,2"},
        {"0", "0", "2", "0", "0", "0,0 2,0"},
    };
    for (const Case& c : cases) {
        s_point q1, q2;
        edge::offset_perpendicular(P(c.x1, c.y1), P(c.x2, c.y2), R(c.d), q1, q2);
        const std::string got = planetest::S(q1.x) + "," + planetest::S(q1.y) + " " + planetest::S(q2.x) + "," +
                                planetest::S(q2.y);
        EXPECT_EQ(got, c.q) << c.x2 << "," << c.y2 << " by " << c.d;
    }
}

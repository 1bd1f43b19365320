/*
 * Checks the bookkeeping of the constraint_engine without running its solver: what it files when
 * objects are added, and what deletion, undo, rescaling, congruence marks and transformed images
 * change. Most tests build a small drawing, call one operation and read back the two lists, the
 * counters and the flags of the objects. A deleted object is at first only marked and undo can
 * bring it back; the next save_state_for_undo removes it for good, so its flags are read before
 * that. An object the engine declines to file stays with the test, which deletes it.
 */
#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "apps/geometry-objects/GeometryNameGenerator.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GCongruence.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTransform.h"

using namespace geomtest;

namespace {

// Six free points and the segments AB, CD, EF, GH of a congruence drawing.
struct Segments {
    constraint_engine engine;
    gpoint* p[8];
    gsegment* s[4];
    Segments() {
        // The points have different x values and alternate between y = 0 and y = 1, so no two
        // coincide.
        for (int i = 0; i < 8; ++i) {
            const std::string x = std::to_string(i);
            p[i] = new gpoint(planetest::P(x.c_str(), (i % 2) ? "1" : "0"));
            engine.add(p[i]);
        }
        // Segment i joins points 2i and 2i+1, for example s[1] joins p[2] and p[3]. No two
        // segments share an end, so marks between them are of the four-point kind.
        for (int i = 0; i < 4; ++i) {
            s[i] = new gsegment(p[2 * i], p[2 * i + 1]);
            engine.add(s[i]);
        }
    }
    // Class numbers in the order of s. A segment that no mark reaches shows 0.
    std::vector<int> Classes() const {
        std::vector<int> out;
        for (gsegment* x : s) out.push_back(x->congruence_number);
        return out;
    }
};

} // namespace

TEST(EngineCongruence, MarksJoinClassesAndDeletingAMarkSplitsThem) {
    Segments d;
    d.engine.add_congruence(d.s[0], d.s[1]);
    gcongruence* second = d.engine.add_congruence(d.s[1], d.s[2]);
    // The marks s[0]-s[1] and s[1]-s[2] meet in s[1], so all three segments form class 1, and s[3]
    // stays outside.
    EXPECT_EQ(d.Classes(), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(d.engine.highest_congruence_number(), 1);

    d.engine.delete_object(second);
    // The classes are worked out again from the marks that are left. Only s[0]-s[1] remains, so
    // s[2] falls back to 0.
    d.engine.compute_congruence_classes();
    EXPECT_EQ(d.Classes(), (std::vector<int>{1, 1, 0, 0}));
}

TEST(EngineCongruence, ClassNumbersStayDense) {
    // Marks numbered 1..3 in list order (newest first): the second is
    // overwritten by the third on the same two segments, so the classes
    // carry the numbers 1 and 3 until they are compressed to 1 and 2.
    Segments d;
    d.engine.add_congruence(d.s[2], d.s[3]);
    // Filed directly, because add_congruence would not file a second mark on the same two
    // segments. The ends are swapped, which makes no difference to the class.
    d.engine.add_no_display(new gcongruence4(d.s[3], d.s[2]));
    d.engine.add_congruence(d.s[0], d.s[1]);
    EXPECT_EQ(d.Classes(), (std::vector<int>{1, 1, 2, 2}));
    // The numbering is run stage by stage to show the gap. From the newest, the mark on s[0] and
    // s[1] gets 1, the direct one 2 and the oldest 3; the last two lie on the same segments, so 2
    // is lost. Compressing turns 3 into 2.
    d.engine.set_congruence_numbers();
    d.engine.merge_congruence_numbers();
    EXPECT_EQ(d.Classes(), (std::vector<int>{1, 1, 3, 3}));
    d.engine.compress_congruence_numbers();
    EXPECT_EQ(d.Classes(), (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(d.engine.highest_congruence_number(), 2);
}

TEST(EngineCongruence, SharedEndPointChoosesTheMarkAndADuplicateIsNotFiled) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("1", "0");
    gpoint* c = Pt("0", "1");
    gpoint* x = Pt("5", "5");
    for (gpoint* q : {a, b, c, x}) e.add(q);
    auto* ab = new gsegment(a, b);
    auto* ac = new gsegment(a, c);
    auto* cx = new gsegment(c, x);
    for (gsegment* s : {ab, ac, cx}) e.add(s);

    // Both segments start at a, so the mark is of the three-point kind and keeps a as its shared
    // point. The segments ab and cx have no common end and get the four-point kind.
    gcongruence* m3 = e.add_congruence(ab, ac);
    EXPECT_EQ(m3->type(), gtype::kCongruence3);
    EXPECT_EQ(static_cast<gcongruence3*>(m3)->shared(), a);
    EXPECT_EQ(e.add_congruence(ab, cx)->type(), gtype::kCongruence4);
    // The lookup ignores the order of the two segments.
    EXPECT_EQ(e.get_congruence(ac, ab), m3);

    const int before = e.count();
    gcongruence* again = e.add_congruence(ac, ab);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, m3);
    EXPECT_EQ(e.count(), before);
    // The call returned a new mark that the engine did not take in, so it has to be freed here.
    delete again;
}

TEST(EngineScaling, FirstDistanceRescalesTheDrawing) {
    struct Case {
        const char* name;
        bool lockA, lockC, lockD;
        const char* a;
        const char* b;
        int counter;
    };
    // The points are 2 apart and the distance asks for 6, so the factor is 3. About the origin, 1
    // and 3 become 3 and 9. About the locked point at x = 1, the other goes to 1+3*2 = 7. With two
    // locked points nothing moves, but the distance is still counted.
    const Case cases[] = {
        {"free: about the origin", false, false, false, "3,0", "9,0", 1},
        {"one locked point: about it", true, false, false, "1,0", "7,0", 1},
        {"two locked points: nothing", false, true, true, "1,0", "3,0", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        constraint_engine e;
        std::vector<transform> seen;
        e.set_transform_handler(new RecordingHandler(&seen));
        gpoint* a = Pt("1", "0");
        gpoint* b = Pt("3", "0");
        gpoint* c = Pt("0", "5");
        gpoint* d = Pt("2", "5");
        for (gpoint* q : {a, b, c, d}) e.add(q);
        a->set_locked(k.lockA);
        c->set_locked(k.lockC);
        d->set_locked(k.lockD);
        // The rescaling happens inside add, before any solve.
        e.add(new gdistance(a, b, R("6")));
        EXPECT_EQ(XY(a), k.a);
        EXPECT_EQ(XY(b), k.b);
        EXPECT_EQ(e.get_scale_counter(), k.counter);
        // The handler hears of a transformation only when the drawing was really scaled. lockC is
        // set only in the case with two locked points.
        EXPECT_EQ(seen.size(), (k.lockC ? 0u : 1u));
    }
}

TEST(EngineScaling, OnlyTheFirstLengthScalesAndTinyLengthsOnlyCount) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("2", "0");
    gpoint* c = Pt("0", "4");
    for (gpoint* q : {a, b, c}) e.add(q);
    // One of the lengths is zero, so there is no usable factor: the points stay, but the counter
    // goes up.
    e.perhaps_transform_geometry(R("5"), R("0"));
    EXPECT_EQ(XY(b), "2,0");
    EXPECT_EQ(e.get_scale_counter(), 1);
    // The points are 4 apart and the distance asks for 1, which would shrink the drawing to a
    // quarter. The counter is already 1, so nothing is scaled and it only rises to 2.
    e.add(new gdistance(a, c, R("1")));
    EXPECT_EQ(XY(c), "0,4");
    EXPECT_EQ(e.get_scale_counter(), 2);
    int locked = 0, fixing = 0;
    // This counts what is filed in the engine, not the counter: one distance and no locked point.
    // The direct call above left no object behind.
    e.get_scaling_information(locked, fixing);
    EXPECT_EQ(fixing, 1);
    EXPECT_EQ(locked, 0);
}

TEST(EngineAdding, TheSameConstraintTwiceIsFiledOnce) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("6", "0");
    e.add(a);
    e.add(b);
    e.add(new gdistance(a, b, R("6")));
    const int before = e.count();
    // The ends in reverse order make the same constraint, so both orders have to be recognized.
    for (bool reversed : {false, true}) {
        auto* again = new gdistance(reversed ? b : a, reversed ? a : b, R("6"));
        EXPECT_TRUE(e.is_duplicate(again));
        e.add(again);
        EXPECT_EQ(e.count(), before);
        // Since add did not file it, the object still belongs to the test.
        delete again;
    }
    // A different kind between the same points is no duplicate.
    auto* other = new TestEdge(a, b, gtype::kAngle, cetype::kAngle, 1);
    EXPECT_FALSE(e.is_duplicate(other));
    e.add(other);
    EXPECT_EQ(e.count(), before + 1);
    // Null is accepted by both ways of adding and changes nothing.
    e.add(nullptr);
    e.add_no_display(nullptr);
    EXPECT_EQ(e.count(), before + 1);
}

TEST(EngineAdding, NewestObjectsComeFirstAndDisplayKeepsTheOrderAdded) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("1", "0");
    gpoint* c = Pt("2", "0");
    e.add(a);
    e.add(b);
    e.add_no_display(c);
    // This goes to the front of both lists. The object list is then 3,0 c b a, and the display
    // list is 3,0 a b, without c, which was added undisplayed.
    e.add_to_head(new gpoint(planetest::P("3", "0")));
    EXPECT_EQ(e.object_list.at(0)->as_point().x, R("3"));
    EXPECT_EQ(e.object_list.at(1), c);
    EXPECT_EQ(e.object_list.at(3), a);
    ASSERT_EQ(e.display_list.count_live(), 3);
    EXPECT_EQ(e.display_list.at(1), a);
    EXPECT_EQ(e.display_list.at(2), b);
    EXPECT_FALSE(e.display_list.contains(c));
}

TEST(EngineDeletion, DependentsGoWithAnObjectAndUndoRedoes) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("1", "0");
    gpoint* c = Pt("0", "1");
    for (gpoint* q : {a, b, c}) e.add(q);
    auto* ab = new gsegment(a, b);
    auto* ac = new gsegment(a, c);
    e.add(ab);
    e.add(ac);
    e.add_congruence(ab, ac);
    auto* bc = new gdistance(b, c, R("2"));
    e.add(bc);
    e.save_state_for_undo();
    // Five figures, the incidences of the segments' ends, the mark with its
    // three auxiliary edges, the distance.
    EXPECT_EQ(e.count(), 14);

    e.delete_object(a);
    // The segments on A and the mark on them go; B, C and their distance stay.
    EXPECT_EQ(e.count(), 3);
    EXPECT_TRUE(a->is_deleted());
    EXPECT_TRUE(ab->is_deleted());
    EXPECT_FALSE(bc->is_deleted());
    EXPECT_TRUE(e.is_dirty());

    // Undo switches between two states: the first call brings back all that went with a, and the
    // second takes it away again.
    e.undo();
    EXPECT_EQ(e.count(), 14);
    EXPECT_FALSE(a->is_deleted());
    e.undo();
    EXPECT_EQ(e.count(), 3);
}

// A shown edge whose end only the object list held: the end is freed when
// the object list lets go of it, and the display list must not clean the
// edge against it a second time.
TEST(EngineDeletion, AShownEdgeIsCleanedOnceAfterItsHiddenEndIsFreed) {
    constraint_engine e;
    gpoint* b = Pt("1", "0");
    gpoint* c = Pt("0", "1");
    // Without display, the end points are in the object list only, while the edge between them is
    // in both lists.
    e.add_no_display(b);
    e.add_no_display(c);
    auto* bc = new gdistance(b, c, R("2"));
    e.add(bc);
    e.save_state_for_undo();
    e.delete_object(b);
    EXPECT_TRUE(bc->is_deleted());
    // The second save makes the deletion final and lets go of b and bc. Only c is left, so the
    // edge may no longer be touched after this line.
    e.save_state_for_undo();
    EXPECT_EQ(e.count(), 1);
    EXPECT_TRUE(e.display_list.live().empty());
    // C still knows no edge.
    EXPECT_TRUE(c->adjacent_edges_now().empty());
}

TEST(EngineUndo, AnAddedObjectGoesAndComesBackWithTheScaling) {
    constraint_engine e;
    std::vector<transform> seen;
    e.set_transform_handler(new RecordingHandler(&seen));
    gpoint* a = Pt("1", "0");
    gpoint* b = Pt("3", "0");
    e.add(a);
    e.add(b);
    e.save_state_for_undo();
    // The state is 0 before a save, 1 after it and 2 after an undo.
    EXPECT_EQ(e.get_undo_state(), 1);
    auto* d = new gdistance(a, b, R("6"));
    e.add(d);
    // The distance 6 between points 2 apart scales by 3 about the origin, so 3,0 becomes 9,0.
    EXPECT_EQ(XY(b), "9,0");
    EXPECT_EQ(e.get_scale_counter(), 1);

    e.undo();
    EXPECT_EQ(e.get_undo_state(), 2);
    EXPECT_TRUE(d->is_deleted());
    // Undoing the distance also undoes the scaling it caused, and the counter returns to 0, so a
    // later first length could scale again.
    EXPECT_EQ(XY(b), "3,0");
    EXPECT_EQ(e.get_scale_counter(), 0);
    EXPECT_EQ(e.display_list.count_live(), 2);
    ASSERT_EQ(seen.size(), 2u);
    // The handler is told of the way back as well: the second transformation is the inverse and
    // takes 9 to 3.
    EXPECT_TRUE(Near((seen[1] * s_point(R("9"), R("0"))).x, "3"));

    e.undo();
    EXPECT_FALSE(d->is_deleted());
    EXPECT_EQ(XY(b), "9,0");
    EXPECT_EQ(e.get_scale_counter(), 1);
    EXPECT_EQ(e.display_list.count_live(), 3);
}

TEST(EngineUndo, NothingHappensBeforeASave) {
    constraint_engine e;
    gpoint* a = Pt("1", "0");
    e.add(a);
    // Without a saved state there is nothing to return to, so the point stays and the state
    // remains 0.
    e.undo();
    EXPECT_FALSE(a->is_deleted());
    EXPECT_EQ(e.get_undo_state(), 0);
}

namespace {

struct Names : GeometryNameListener {
    std::vector<std::string> released;
    void ReleaseName(const QDString& n) override { released.push_back(n.Text()); }
};

} // namespace

TEST(EngineDeletion, NamesOfObjectsRemovedForGoodAreToldOnce) {
    constraint_engine e;
    Names names;
    e.set_name_listener(&names);
    gpoint* a = Pt("0", "0");
    a->name(QDString("A"));
    gpoint* b = Pt("1", "0");
    e.add(a);
    e.add(b);
    e.delete_object(a);
    // The name is held back while undo could still restore the point. It is released once, by the
    // save that removes the point for good.
    EXPECT_TRUE(names.released.empty());
    e.save_state_for_undo();
    EXPECT_EQ(names.released, (std::vector<std::string>{"A"}));
    EXPECT_EQ(e.object_list.size(), 1);
    EXPECT_EQ(e.display_list.size(), 1);
}

TEST(EngineDeletion, NamesGoBackInTheOrderTheObjectsWereMade) {
    struct Case {
        std::vector<int> deleted;  // of the points A, B, C
        const char* next;
    };
    // Deleting B alone makes D the next name, so a name comes back only if it was the last one
    // given out. With B and C gone, B is told first and has no effect, then C comes back. In the
    // opposite order B would be free as well and come next.
    const Case cases[] = {{{2}, "C"}, {{1, 2}, "C"}, {{1}, "D"}, {{0, 1, 2}, "C"}};
    for (const Case& c : cases) {
        constraint_engine e;
        GeometryNameGenerator names;
        e.set_name_listener(&names);
        gpoint* points[3];
        for (int i = 0; i < 3; ++i) {
            points[i] = Pt("0", "0");
            points[i]->name(names.NewName(GeometryNameGenerator::kPointName));
            e.add(points[i]);
        }
        for (int i : c.deleted) e.delete_object(points[i]);
        e.save_state_for_undo();
        EXPECT_EQ(std::string(names.NewName(GeometryNameGenerator::kPointName).Text()), c.next) << c.deleted.size();
    }
}

TEST(EngineMoving, TranslationWaitsForNoLockAndNoOnCurveConstraint) {
    constraint_engine e;
    gpoint* a = Pt("1", "1");
    e.add(a);
    e.translate_if_possible(s_vector(R("2"), R("3")));
    EXPECT_EQ(XY(a), "3,4");
    a->set_locked(true);
    // The same call that moved the point from 1,1 to 3,4 has no effect once the point is locked.
    e.translate_if_possible(s_vector(R("2"), R("3")));
    EXPECT_EQ(XY(a), "3,4");
}

TEST(EngineClearing, ConstraintsAndLocksGoFiguresStay) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("3", "0");
    e.add(a);
    e.add(b);
    auto* ab = new gsegment(a, b);
    e.add(ab);
    auto* d = new gdistance(a, b, R("3"));
    e.add(d);
    a->set_locked(true);
    // The distance is deleted and the lock on a is lifted, while the points and the segment stay.
    e.clear_constraints();
    EXPECT_TRUE(d->is_deleted());
    EXPECT_FALSE(a->is_deleted());
    EXPECT_FALSE(ab->is_deleted());
    EXPECT_FALSE(a->locked());
}

TEST(EngineTransformations, ImagesAreMadeOnceAndNamedAfterTheOriginal) {
    constraint_engine e;
    gpoint* c = Pt("0", "0");
    gpoint* a = Pt("1", "0");
    a->name(QDString("A"));
    e.add(c);
    e.add(a);
    grotation* r = e.add_rotation(c, SCReal(real_Pi) / R("2"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->defining_object(), c);
    EXPECT_FALSE(e.display_list.contains(r));

    // A quarter turn takes 1,0 to 0,1. Of the last three arguments, the middle one shows up as the
    // line colour of the image.
    gobject* image = e.create_or_get_transformed_object(r, a, nullptr, 4, 5, 6);
    ASSERT_NE(image, nullptr);
    // Half of pi is not exact as a number, so x is compared with a tolerance instead of as text.
    EXPECT_TRUE(Near(image->as_point().x, "0", "1E-15"));
    EXPECT_TRUE(Near(image->as_point().y, "1"));
    EXPECT_EQ(image->get_name().Text(), std::string("A'"));
    EXPECT_EQ(image->line_color, 5);
    EXPECT_TRUE(e.display_list.contains(image));
    // An existing image is returned as it is, even when the display arguments differ.
    EXPECT_EQ(e.create_or_get_transformed_object(r, a, nullptr, 0, 0, 0), image);
    // The point the transformation keeps is its own image.
    EXPECT_EQ(e.create_or_get_transformed_object(r, c, c, 0, 0, 0), c);

    // Deleting the centre takes the rotation and the image edges with it.
    e.delete_object(c);
    EXPECT_TRUE(r->is_deleted());
    // The image is a point in its own right: it loses its tie to the original but stays in the
    // drawing.
    EXPECT_FALSE(image->is_deleted());
}

TEST(GeometryNames, CutByWholeCharactersAndDashedForImages) {
    struct Case {
        const char* name;
        std::string dashed;
    };
    gpoint p(planetest::P("0", "0"));
    p.name(QDString("ABCDEFGHIJKLMNO"));
    // A name holds 14 bytes, so the last of these 15 letters is dropped.
    EXPECT_EQ(std::string(p.get_name().Text()), "ABCDEFGHIJKLMN");
    // 13 bytes and a two-byte character: the character does not fit.
    p.name(QDString("ABCDEFGHIJKLM\xEE\x92"));
    EXPECT_EQ(std::string(p.get_name().Text()), "ABCDEFGHIJKLM");
    // The dash needs a byte of its own. A name that already fills all 14 is copied without it.
    const Case cases[] = {{"A", "A'"}, {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN"}};
    for (const Case& k : cases) {
        gpoint source(planetest::P("0", "0"));
        source.name(QDString(k.name));
        gpoint image(planetest::P("0", "0"));
        image.copy_name_added_dash(&source);
        EXPECT_EQ(std::string(image.get_name().Text()), k.dashed);
    }
    gpoint unnamed(planetest::P("0", "0"));
    gpoint kept(planetest::P("0", "0"));
    kept.name(QDString("K"));
    // An original without a name leaves the name of the target as it was.
    kept.copy_name_added_dash(&unnamed);
    EXPECT_EQ(std::string(kept.get_name().Text()), "K");
}

// Selections of a drawing: the counted handle, the record written and read
// back (kinds the application has not built are read past), and how a
// typed value is locked into the constraint engine.
#include <gtest/gtest.h>

#include <string>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry-objects/GeometrySelectionText.h"
#include "cas/kernel/Modes.h"
#include "cas/support/NumericFixture.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "system/GeometrySetupFlags.h"

using namespace geomtest;

namespace {

// Counts the selections alive.
struct Counted : GeometrySelection {
    // Constructor and destructor move this in step, so 0 at the end of a scope means that every
    // Counted made there has been deleted.
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};

// A one-object kind that answers kind code 1.
struct OneObject : SingleEntityGeometrySelection {
    using SingleEntityGeometrySelection::SingleEntityGeometrySelection;
    // Must agree with MakeOneObject: the code written to a record is the one the maker is asked
    // for when it is read back.
    int type() override { return 1; }
};

// Holds the distance between two points at the typed value.
struct DistanceLock : GeometrySelection {
    // Plain pointers that hold no count; the points have to outlive the lock, and in these tests
    // the engine they are added to keeps them.
    gobject* a;
    gobject* b;
    // Cleared by a test to play a display type for which there is no constraint.
    bool offers = true;
    DistanceLock(gobject* p, gobject* q) : a(p), b(q) {}
    // Builds a new edge on each call. Null text gives the distance 1; text that does not evaluate
    // gives no edge at all, so the caller has to expect null.
    edge* CorrespondingConstraint(QDString* text) override {
        if (!offers) return nullptr;
        SCReal d = R("1");
        if (text && !AsScalar(text, d)) return nullptr;
        return new gdistance(a, b, d);
    }
};

// Null for any other kind is what leaves a handle empty after its record has been read.
GeometrySelection* MakeOneObject(int kind) { return kind == 1 ? new OneObject : nullptr; }

// The test maker for one test; the application's comes back afterwards.
struct KindMakerScope {
    // SetKindMaker returns the maker it replaces, so this one initializer both installs the test
    // maker and remembers the earlier one.
    PGeometrySelection::KindMaker previous = PGeometrySelection::SetKindMaker(&MakeOneObject);
    // Done in the destructor so that a failed ASSERT, which returns from the test early, still
    // puts the old maker back.
    ~KindMakerScope() { PGeometrySelection::SetKindMaker(previous); }
};

// A selection record read as a document reads it: the objects it meets
// are collected and settled afterwards.
PGeometrySelection ReadSelection(QDReadFile& file) {
    // Has to be open before Read, or the objects made during the read would not be in the list
    // that is settled below.
    gobject::begin_read_collection();
    PGeometrySelection back;
    back.Read(file);
    // Each handle takes a count and drops it at once. Objects the selection holds survive because
    // it is already filled; one that nothing holds goes here.
    for (gobject* o : gobject::end_read_collection()) SCGObject settle(o);
    return back;
}

// A record of bare integers in the given order, with no objects, for the cases where only the
// header codes matter.
Bytes Ints(std::initializer_list<int> values) {
    return Record([&](QDWriteFile& f) {
        for (int v : values) f.WriteInt(v);
    });
}

// Typed values go through the CAS, in the graph angle unit of the
// geometry set-up (put back after each test).
class TypedSelections : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        saved_graph_angle = GetGeometrySETUP_FLAG(3);
    }
    void TearDown() override {
        // Put back before the base class tears down, the reverse of the order in SetUp.
        SetGeometrySETUP_FLAG(3, saved_graph_angle);
        castest::NumericTest::TearDown();
    }
    int saved_graph_angle = 0;
};

} // namespace

TEST(GeometrySelections, HandlesShareOneSelectionAndTheLastReleaseDeletesIt) {
    {
        PGeometrySelection first(new Counted);
        EXPECT_EQ(first->reference_count, 1);
        PGeometrySelection second(first);
        EXPECT_EQ(first->reference_count, 2);
        second = first; // the same selection: nothing changes
        EXPECT_EQ(first->reference_count, 2);
        PGeometrySelection other(new Counted);
        EXPECT_EQ(Counted::alive, 2);
        // The old selection's count falls from 1 to 0 and it is deleted; the shared one's rises
        // from 2 to 3.
        other = first; // the old one had only this handle
        EXPECT_EQ(Counted::alive, 1);
        EXPECT_EQ(first->reference_count, 3);
        // Empties this handle only. The selection lives on under first and other, so the count
        // goes from 3 to 2.
        second.DeleteSelection();
        EXPECT_FALSE(second);
        EXPECT_EQ(first->reference_count, 2);
    }
    // Leaving the block released first and other, taking the count from 2 to 0.
    EXPECT_EQ(Counted::alive, 0);
}

TEST(GeometrySelections, BaseAnswersAndMathInputOfAMixedSelection) {
    MultipleEntityGeometrySelection mixed;
    EXPECT_EQ(mixed.type(), 0);
    EXPECT_EQ(mixed.GetSelectorButton(), nullptr);
    EXPECT_EQ(mixed.Object(0), nullptr);
    mixed.SetDisplayType(kSelectSlope);
    EXPECT_EQ(mixed.LastDisplayType(), kSelectSlope);
    // Starts non-empty to show that OwnDisplay clears the text even when it answers false.
    QDString text("left over");
    EXPECT_FALSE(mixed.OwnDisplay(nullptr, text));
    EXPECT_TRUE(text.IsEmpty());
    CLinearMathObject math;
    mixed.AsMathInput(math);
    ASSERT_TRUE(math.IsValidObject());
    EXPECT_TRUE(math->ConvertToText().IsEmpty());
}

TEST(GeometrySelections, RecordOfOneObjectReadsBackWithTheObject) {
    KindMakerScope maker;
    constraint_engine e;
    gpoint* p = Pt("1", "2");
    e.add(p);
    PGeometrySelection out(new OneObject(p));
    out->SetDisplayType(kSelectCoordinates);
    const Bytes bytes = Record([&](QDWriteFile& f) {
        out.Write(f);
        // A marker after the record: reading 77 at the end proves that Read took exactly what
        // Write put out, no more and no less.
        f.WriteInt(77);
    });
    GeometryReader in(bytes);
    PGeometrySelection back = ReadSelection(in.file());
    ASSERT_TRUE(back);
    EXPECT_FALSE(in.file().ErrorFlag());
    EXPECT_EQ(back->type(), 1);
    EXPECT_EQ(back->reference_count, 1);
    EXPECT_EQ(back->DisplayType(), kSelectCoordinates);
    ASSERT_NE(back->Object(0), nullptr);
    EXPECT_EQ(XY(back->Object(0)), "1,2");
    EXPECT_EQ(back->Object(1), nullptr);
    EXPECT_EQ(in.file().ReadInt(), 77);
}

TEST(GeometrySelections, DisplayTypeKeepsItsLow16Bits) {
    KindMakerScope maker;
    // 65536 is 2^16, so the stored number differs from kSelectLength only above the low 16 bits.
    GeometryReader in(Ints({65536 + kSelectLength}));
    MultipleEntityGeometrySelection s;
    // Read on the selection itself starts at the display type; the kind code in front of it
    // belongs to the handle's record.
    s.Read(in.file());
    EXPECT_EQ(s.DisplayType(), kSelectLength);
}

// Kinds that no maker builds leave the handle empty but read all their
// record, so what follows still lines up; a code that is no kind is a
// damaged record.
TEST(GeometrySelections, UnbuiltKindsAreReadPastAndUnknownCodesAreErrors) {
    KindMakerScope maker;
    constraint_engine e;
    gpoint* p = Pt("0", "0");
    gpoint* q = Pt("1", "0");
    e.add(p);
    e.add(q);
    struct Case {
        int kind;
        int objects;
        int flags;
    };
    // Each case gives the kind, then how many objects and trailing integers its record carries.
    // Kind 17, for example, is written as 17, the display type, p, q, 1, 1 and then the marker 77.
    for (Case c : {Case{0, 0, 0}, Case{101, 0, 0}, Case{21, 0, 0}, Case{4, 1, 0}, Case{26, 2, 0}, Case{13, 2, 0},
                   Case{15, 2, 1}, Case{17, 2, 2}}) {
        const Bytes bytes = Record([&](QDWriteFile& f) {
            f.WriteInt(c.kind);
            f.WriteInt(kSelectTangent);
            if (c.objects > 0) f.WriteObject(p);
            if (c.objects > 1) f.WriteObject(q);
            for (int i = 0; i < c.flags; ++i) f.WriteInt(1);
            f.WriteInt(77);
        });
        GeometryReader in(bytes);
        PGeometrySelection back = ReadSelection(in.file());
        EXPECT_FALSE(back) << c.kind;
        // A kind that is merely not built must not raise the error flag, or the rest of the
        // document could not be read.
        EXPECT_FALSE(in.file().ErrorFlag()) << c.kind;
        EXPECT_EQ(in.file().ReadInt(), 77) << c.kind;
    }
    for (int kind : {11, 20, 27, 100, -1}) {
        GeometryReader in(Ints({kind, kSelectLength}));
        PGeometrySelection back;
        back.Read(in.file());
        EXPECT_FALSE(back) << kind;
        EXPECT_TRUE(in.file().ErrorFlag()) << kind;
    }
}

TEST_F(TypedSelections, NumbersAreTypedInTheGraphAngleUnit) {
    // Evaluating in the graph unit must not leak into the kernel, so its mode is compared with
    // this after every case.
    const int kernel_mode = alg_get_angle_mode();
    struct Case {
        int stored; // the geometry set-up's graph angle item
        const char* text;
        const char* value;
    };
    // With 3 stored, 100 is a right angle and its sine 1; with 2, the unit is degrees. cos(0)+2 is
    // 3 in any unit, so the last case checks evaluation and the kernel mode only.
    for (Case c : {Case{3, "sin(100)", "1"}, Case{2, "sin(30)", "0.5"}, Case{1, "cos(0)+2", "3"}}) {
        SetGeometrySETUP_FLAG(3, c.stored);
        QDString text(c.text);
        SCReal value;
        EXPECT_TRUE(GeometrySelection::AsScalar(&text, value)) << c.text;
        EXPECT_TRUE(Near(value, c.value)) << c.text;
        EXPECT_EQ(alg_get_angle_mode(), kernel_mode) << c.text;
    }
    for (const char* text : {"1/0", "x_undefined_name", ""}) {
        QDString typed(text);
        SCReal value;
        EXPECT_FALSE(GeometrySelection::AsScalar(&typed, value)) << text;
    }
}

TEST_F(TypedSelections, LockAddsTheConstraintOnceAndUnlockTakesItAway) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("3", "0");
    e.add(a);
    e.add(b);
    // With a fixed, only b can move to meet the distance.
    a->set_locked(true);
    ASSERT_EQ(e.resolve_constraints(), 0);
    DistanceLock s(a, b);
    EXPECT_FALSE(s.IsLocked(&e));

    QDString five("2+3");
    EXPECT_TRUE(s.OnLockConstraint(&e, &five));
    EXPECT_TRUE(s.Locked());
    // b may settle in any direction from a, so the test checks the squared length, 5 * 5 = 25, and
    // not a position.
    EXPECT_TRUE(Near(b->as_point().x * b->as_point().x + b->as_point().y * b->as_point().y, "25"));
    // Counted after the first lock, so it includes the new constraint.
    const int objects = e.count();
    EXPECT_TRUE(s.IsLocked(&e));
    ASSERT_NE(s.FindEquivalentConstraint(&e), nullptr);

    // An equal constraint is already held: nothing is added.
    QDString again("5");
    // "5" and "2+3" are different texts with the same value; the match is on the value.
    EXPECT_TRUE(s.OnLockConstraint(&e, &again));
    EXPECT_EQ(e.count(), objects);

    s.OnUnlockConstraint(&e);
    EXPECT_FALSE(s.Locked());
    EXPECT_FALSE(s.IsLocked(&e));
    EXPECT_EQ(s.FindEquivalentConstraint(&e), nullptr);

    // No constraint for the text, or none for the display type.
    QDString junk("1/0");
    // 1/0 does not evaluate, so CorrespondingConstraint returns null and there is nothing to add.
    EXPECT_FALSE(s.OnLockConstraint(&e, &junk));
    s.offers = false;
    // The same text locked before, so only the cleared offers flag can make this fail.
    EXPECT_FALSE(s.OnLockConstraint(&e, &five));
    EXPECT_FALSE(s.Locked());
}

TEST_F(TypedSelections, LockThatCannotBeSolvedIsTakenOutAgain) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("3", "0");
    gpoint* c = Pt("0", "4");
    gpoint* d = Pt("9", "9");
    for (gpoint* p : {a, b, c, d}) e.add(p);
    // Leaves c as the only point free to move.
    for (gpoint* p : {a, b, d}) p->set_locked(true);
    e.add(new gdistance(a, c, R("1")));
    e.add(new gdistance(b, c, R("7")));
    ASSERT_EQ(e.resolve_constraints(), 0);
    // Taken before the attempt: an equal count afterwards shows that the refused distance did not
    // stay in the engine.
    const int objects = e.count();
    // c already has distances to two locked points, so a third to the locked d leaves it no
    // freedom to satisfy it.
    DistanceLock s(d, c);
    QDString two("2");
    EXPECT_FALSE(s.OnLockConstraint(&e, &two));
    EXPECT_FALSE(s.Locked());
    EXPECT_EQ(e.count(), objects);
    EXPECT_FALSE(s.IsLocked(&e));
}

TEST(GeometrySelections, NameLockRenamesAndShowsTheNameButIsNeverHeld) {
    constraint_engine e;
    gpoint* p = Pt("0", "0");
    e.add(p);
    OneObject s(p);
    s.SetDisplayType(kSelectName);
    QDString name("Apex");
    // For the name display type the text becomes the object's name. The call succeeds, yet adds no
    // constraint, which is why both lock questions below answer false.
    EXPECT_TRUE(s.OnLockConstraint(&e, &name));
    EXPECT_STREQ(p->get_name().Text(), "Apex");
    EXPECT_TRUE(p->ui_flags & gobject::kNameShown);
    EXPECT_FALSE(s.IsLocked(&e));
    EXPECT_FALSE(s.Locked());
    EXPECT_FALSE(s.MemberIsMarkedForDeletion());
    // The selection's answer follows the mark on its member, with nothing set on the selection
    // itself.
    p->set_marked_for_deletion(true);
    EXPECT_TRUE(s.MemberIsMarkedForDeletion());
    p->set_marked_for_deletion(false);
}

TEST(GeometrySelections, TypedPairsSplitAtTheirOuterComma) {
    struct Case {
        const char* text;
        bool ok;
        const char* x;
        const char* y;
    };
    // The split is at the first comma outside inner brackets: in (f(1,2),3) the comma within f is
    // passed over, and in (1,2,3) the later one stays in the second half. The outer brackets must
    // be present and of one kind, so [1,2) fails.
    for (Case c : {Case{"(1,2)", true, "1", "2"}, Case{"[3,4]", true, "3", "4"},
                   Case{"(f(1,2),3)", true, "f(1,2)", "3"}, Case{"[[1,2],(3,4)]", true, "[1,2]", "(3,4)"},
                   Case{"(1,2,3)", true, "1", "2,3"}, Case{"1,2", false, "", ""}, Case{"(1,2", false, "", ""},
                   Case{"(1)", false, "", ""}, Case{"[1,2)", false, "", ""}, Case{"", false, "", ""}}) {
        QDString text(c.text);
        QDString x;
        QDString y;
        EXPECT_EQ(StringAsPoint(&text, x, y), c.ok) << c.text;
        // On failure the contents of x and y are not checked, so callers should not rely on them.
        if (!c.ok) continue;
        EXPECT_STREQ(x.Text(), c.x) << c.text;
        EXPECT_STREQ(y.Text(), c.y) << c.text;
        EXPECT_STREQ(text.Text(), c.text) << "the typed text is left alone";
    }
}

TEST_F(TypedSelections, TypedPairsAreEvaluatedOrLeaveTheVectorAlone) {
    SetGeometrySETUP_FLAG(3, 2); // degrees
    QDString good("(cos(60),2^3)");
    // Starts at values that neither half gives, so the checks below can pass only if both
    // coordinates were written.
    s_vector v(R("7"), R("7"));
    ASSERT_TRUE(StringAsPoint(&good, v));
    EXPECT_TRUE(Near(v.x, "0.5"));
    EXPECT_TRUE(Near(v.y, "8"));
    QDString bad("(1,x_undefined_name)");
    EXPECT_FALSE(StringAsPoint(&bad, v));
    // The first half of the bad pair evaluates to 1, but x is still 0.5: nothing is stored until
    // both halves have succeeded.
    EXPECT_TRUE(Near(v.x, "0.5"));
}

// A selected point: its coordinates and name, the display type the next
// point selection starts with, a typed position that moves and fixes the
// point (or leaves it where it was), and its record read back through the
// kinds this application builds.
#include <gtest/gtest.h>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/PointGeometrySelection.h"
#include "cas/support/NumericFixture.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"

using namespace geomtest;

namespace {

// gtest builds this fixture anew for each test, so every test gets its own engine e. Only the
// remembered display type can pass from one test to the next.
class PointSelection : public castest::NumericTest {
protected:
    // The display types are process-wide: start from the defaults whatever
    // ran before.
    void SetUp() override {
        castest::NumericTest::SetUp();
        ResetGeometryStaticGlobals();
    }
    void TearDown() override {
        // A test may end with kSelectName remembered, so the reset here keeps that choice from
        // reaching whatever runs next in the process.
        ResetGeometryStaticGlobals();
        castest::NumericTest::TearDown();
    }
    constraint_engine e;
};

} // namespace

TEST_F(PointSelection, ShowsCoordinatesOrName) {
    gpoint* p = Pt("1.23456789", "-2");
    e.add(p);
    p->name(QDString("P"));
    PointGeometrySelection s(p);
    s.SetDisplayType(kSelectCoordinates);
    // Coordinates are shown to six significant digits, so 1.23456789 reads 1.23457, while -2 gets
    // no padding.
    EXPECT_STREQ(s.AsString(kSelectCoordinates).Text(), "[1.23457,-2]");
    EXPECT_STREQ(s.StatusString().Text(), "[1.23457,-2]");
    EXPECT_TRUE(s.IsVector());
    EXPECT_TRUE(Near(s.AsVector(kSelectCoordinates).y, "-2"));
    CLinearMathObject math;
    s.AsMathInput(math);
    ASSERT_TRUE(math.IsValidObject());
    // The math input is a column of two one-element rows, not the flat pair that the string shows.
    EXPECT_STREQ(math->ConvertToText().Text(), "[[1.23457],[-2]]");
    s.SetDisplayType(kSelectName);
    EXPECT_STREQ(s.AsString(kSelectName).Text(), "P");
    // The same selection is a vector or not depending on its display type, so callers must ask
    // again after changing it.
    EXPECT_FALSE(s.IsVector());
}

TEST_F(PointSelection, NextPointStartsWithTheLastDisplayTypeUntilReset) {
    gpoint* p = Pt("0", "0");
    e.add(p);
    // Each line makes a new temporary selection, so the remembered type can't come from the object
    // itself. SetDisplayType on one temporary must be visible to the next.
    EXPECT_EQ(PointGeometrySelection(p).LastDisplayType(), kSelectCoordinates);
    PointGeometrySelection(p).SetDisplayType(kSelectName);
    EXPECT_EQ(PointGeometrySelection(p).LastDisplayType(), kSelectName);
    ResetGeometryStaticGlobals();
    EXPECT_EQ(PointGeometrySelection(p).LastDisplayType(), kSelectCoordinates);
}

TEST_F(PointSelection, TypedPositionMovesAndFixesThePoint) {
    gpoint* p = Pt("1", "1");
    e.add(p);
    ASSERT_EQ(e.resolve_constraints(), 0);
    PointGeometrySelection s(p);
    s.SetDisplayType(kSelectCoordinates);
    QDString bad("(1,x_undefined_name)");
    // x_undefined_name gives no number, so the entry is refused before it has any effect: the
    // point neither moves nor gets locked.
    EXPECT_FALSE(s.OnLockConstraint(&e, &bad));
    EXPECT_EQ(XY(p), "1,1");
    EXPECT_FALSE(p->locked());

    QDString plain("(3,4)");
    EXPECT_TRUE(s.OnLockConstraint(&e, &plain));
    EXPECT_EQ(XY(p), "3,4");
    EXPECT_TRUE(p->locked());
    EXPECT_TRUE(s.IsLocked(&e));
    // Already fixed: held, nothing moves.
    QDString elsewhere("(7,7)");
    // True means that the point is fixed, not that the typed text was used.
    EXPECT_TRUE(s.OnLockConstraint(&e, &elsewhere));
    EXPECT_EQ(XY(p), "3,4");

    s.OnUnlockConstraint(&e);
    EXPECT_FALSE(p->locked());
    EXPECT_FALSE(s.IsLocked(&e));
}

TEST_F(PointSelection, PositionTheDrawingCannotHoldLeavesThePointFree) {
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("3", "0");
    e.add(a);
    e.add(b);
    a->set_locked(true);
    // With a locked at the origin, this distance keeps b on a circle of radius 3. The typed (5,0)
    // lies 5 away, so the lock has to fail and b must be back at 3,0, unlocked.
    e.add(new gdistance(a, b, R("3")));
    ASSERT_EQ(e.resolve_constraints(), 0);
    PointGeometrySelection s(b);
    s.SetDisplayType(kSelectCoordinates);
    QDString far("(5,0)");
    EXPECT_FALSE(s.OnLockConstraint(&e, &far));
    EXPECT_FALSE(s.Locked());
    EXPECT_FALSE(b->locked());
    EXPECT_EQ(XY(b), "3,0");
}

TEST_F(PointSelection, NameLockLeavesTheNameHiddenAndIsNeverHeld) {
    gpoint* p = Pt("0", "0");
    e.add(p);
    // The name is hidden first so that the check of ui_flags below can tell setting a name from
    // showing it.
    p->set_ui(gobject::kNameShown, false);
    PointGeometrySelection s(p);
    s.SetDisplayType(kSelectName);
    QDString name("Q");
    EXPECT_TRUE(s.OnLockConstraint(&e, &name));
    EXPECT_STREQ(p->get_name().Text(), "Q");
    EXPECT_FALSE(p->ui_flags & gobject::kNameShown);
    EXPECT_FALSE(s.IsLocked(&e));
    // The lock is set on the point directly, because locking by name never fixes it. Unlocking
    // while the name is displayed must then leave that lock alone.
    p->set_locked(true);
    s.OnUnlockConstraint(&e);
    EXPECT_TRUE(p->locked()) << "unlocking a name frees nothing";
}

TEST_F(PointSelection, RecordReadsBackAsAPointSelection) {
    gpoint* p = Pt("4", "5");
    e.add(p);
    PGeometrySelection out(new PointGeometrySelection(p));
    out->SetDisplayType(kSelectName);
    const Bytes bytes = Record([&](QDWriteFile& f) { out.Write(f); });
    GeometryReader in(bytes);
    // Objects created while reading are gathered between begin and end, so Read has to stand
    // between the two calls.
    gobject::begin_read_collection();
    PGeometrySelection back;
    back.Read(in.file());
    for (gobject* o : gobject::end_read_collection()) SCGObject settle(o);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type(), 7);
    EXPECT_NE(dynamic_cast<PointGeometrySelection*>(back.Get()), nullptr);
    EXPECT_EQ(back->DisplayType(), kSelectName);
    // The argument decides the text, not the stored kSelectName, and 4,5 shows that the point
    // itself came back with the record.
    EXPECT_STREQ(back->AsString(0).Text(), "[4,5]");
}

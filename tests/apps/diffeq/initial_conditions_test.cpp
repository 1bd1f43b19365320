// Initial conditions and their owning lists: stored layouts of every
// version, picking and hit tests on cached curves, and the lists' rules for
// gaps, kinds and deletion.
#include <string>
#include <vector>

#include "DiffEqTestSupport.h"
#include "apps/diffeq/IC.h"

using namespace diffeqtest;
using streamtest::Bytes;

namespace {

// Joins the stored values in position order, the unplotted ones too, so a test sees gaps and
// padding as well as the plotted pair.
std::string Values(const IC& c) {
    std::string s;
    for (int i = 0; i < c.values.count; ++i) s += (i ? " " : "") + S(c.values[i]);
    return s;
}

std::string Points(const BCDPointArray& a) {
    std::string s;
    for (int i = 0; i < a.Count(); ++i) {
        SCReal x;
        SCReal y;
        a.GetAt(i, x, y);
        s += (i ? " " : "") + S(x) + "," + S(y);
    }
    return s;
}

// The capacity has to be set before the first AddPoint, because a full array drops further points.
BCDPointArray Curve(std::initializer_list<std::pair<const char*, const char*>> points) {
    BCDPointArray a;
    a.SetCapacity(static_cast<int>(points.size()));
    for (const auto& p : points) a.AddPoint(B(p.first), B(p.second));
    return a;
}

// Puts x at position 0 and y at position 1. SetPoint leaves the state off, so it is switched on
// here; otherwise Select would refuse the condition.
IC Condition(const char* x, const char* y) {
    IC c(0, 1);
    c.SetPoint(R(x), R(y));
    c.state = IC::On;
    return c;
}

} // namespace

// Older documents lay conditions out differently; each layout must read
// into the same model, and a write is always the newest layout.
TEST(InitialCondition, EveryStoredLayoutReads) {
    // The expected values also fix the defaults for what a layout lacks: version 2 has no state
    // byte and reads as state 1, versions below 5 have no style byte and read as style 1, and
    // versions below 9 have no t range and read as 0 0.
    struct Case {
        int version;
        std::string values;
        int state;
        int style;
        std::string tRange;
    };
    const Case cases[] = {
        {2, "1.5 -2", 1, 1, "0 0"},
        {3, "1.5 -2", 3, 1, "0 0"},
        {5, "1.5 -2", 3, 2, "0 0"},
        {7, "4 1.5 -2", 3, 2, "0 0"},
        {9, "4 1.5 -2", 3, 2, "-1 6"},
    };
    for (const Case& c : cases) {
        const Bytes bytes = Stored([&](QDWriteFile& f) {
            // From version 7 two integers come first and a third value stands before the plotted
            // pair, so the 4 becomes value 0 and the values read "4 1.5 -2".
            if (c.version >= 7) {
                f.WriteInt(3);
                f.WriteInt(3);
                f.WriteDouble(B("4"));
            }
            f.WriteDouble(B("1.5"));
            f.WriteDouble(B("-2"));
            if (c.version >= 3) f.WriteByte(3);
            if (c.version >= 5) f.WriteByte(2);
            if (c.version >= 9) {
                f.WriteDouble(B("6"));  // out of order: read back sorted
                f.WriteDouble(B("-1"));
            }
        });
        VersionedReader in(bytes, c.version);
        IC ic;
        // The cache is filled beforehand so that the count of 0 after Read shows that reading
        // empties it.
        ic.cache = Curve({{"1", "1"}, {"2", "2"}});
        ic.Read(in.file());
        EXPECT_EQ(in.file().GetErrorCode(), 0) << c.version;
        EXPECT_EQ(Values(ic), c.values) << c.version;
        EXPECT_EQ(ic.state, c.state) << c.version;
        EXPECT_EQ(ic.lineStyle, c.style) << c.version;
        EXPECT_EQ(S(ic.tMin) + " " + S(ic.tMax), c.tRange) << c.version;
        EXPECT_EQ(ic.cache.Count(), 0) << "a read condition has no curve yet";

        // Writes back what was just read and reads it as version 20. Defaults filled in for an old
        // layout must survive too: the version 2 case comes back with state 1 and style 1.
        const Bytes again = Stored([&](QDWriteFile& f) { ic.Write(f); });
        VersionedReader newest(again, 20);
        IC back;
        back.Read(newest.file());
        EXPECT_EQ(Values(back), Values(ic));
        EXPECT_EQ(back.state, ic.state);
        EXPECT_EQ(back.lineStyle, ic.lineStyle);
        EXPECT_EQ(S(back.tMin) + " " + S(back.tMax), S(ic.tMin) + " " + S(ic.tMax));
    }
}

TEST(InitialCondition, ValuesAreAddressedByPositionAndGrowOnWriting) {
    IC c(2, 4);
    EXPECT_EQ(c.state, IC::Off) << "a new condition starts off until its caller fills it";
    // Reading past the end answers undefined and does not grow the array: the list of values below
    // still ends at position 4.
    EXPECT_EQ(S(c.GetAt(7)), "undef");
    // The plotted positions are 2 and 4, so storing 3 and -1 needs five values; the positions in
    // between are filled with 0.
    c.SetPoint(R("3"), R("-1"));
    EXPECT_EQ(Values(c), "0 0 3 0 -1");
    EXPECT_EQ(c.GetSelected(), 0) << "still off";
    c.state = IC::On;
    EXPECT_TRUE(c.IsDrawable());
    c.SetY(B("undef"));
    EXPECT_FALSE(c.IsDrawable()) << "a plotted value that is not a number";
    EXPECT_EQ(c.GetSelected(), 0);
    // The y value is still undefined here, yet a marker answers -1 where the on state answered 0.
    c.state = IC::Marker;
    EXPECT_EQ(c.GetSelected(), -1);

    // The ends are sorted before they are compared and stored. 5 and -2 are kept as -2 and 5, so
    // passing -2 and 5 next changes nothing and returns false.
    EXPECT_TRUE(c.SetTMinMax(B("5"), B("-2")));
    EXPECT_EQ(S(c.tMin) + " " + S(c.tMax), "-2 5");
    EXPECT_FALSE(c.SetTMinMax(B("-2"), B("5"))) << "unchanged";
}

// Picking moves a condition to its picked states and back; the curve's
// first point is never a snap target.
TEST(InitialCondition, PicksItsStartPointBeforeItsCurve) {
    IC c = Condition("0", "0");
    // SetCache also works out the bounding box of the curve; ymax 4 comes from the last point, (2,
    // 4).
    c.SetCache(Curve({{"-1", "-1"}, {"0", "0"}, {"1", "1"}, {"2", "4"}}));
    EXPECT_EQ(S(c.box.xmin) + " " + S(c.box.xmax) + " " + S(c.box.ymin) + " " + S(c.box.ymax), "-1 2 -1 4");

    SCReal x;
    SCReal y;
    // This region holds both the start point and the curve's point (0, 0). The state PickedPoint
    // shows that the start is tried first.
    EXPECT_TRUE(c.Select(s_region(R("-0.5"), R("-0.5"), R("0.5"), R("0.5")), x, y, false));
    EXPECT_EQ(c.state, IC::PickedPoint);
    // The region around (2, 4) misses the start, so the curve is tried next, and x and y receive
    // the point that was hit.
    EXPECT_TRUE(c.Select(s_region(R("1.5"), R("3.5"), R("2.5"), R("4.5")), x, y, false));
    EXPECT_EQ(c.state, IC::PickedCurve);
    EXPECT_EQ(S(x) + "," + S(y), "2,4");
    EXPECT_FALSE(c.Select(s_region(R("1.5"), R("3.5"), R("2.5"), R("4.5")), x, y, true))
        << "only the start point may be picked";
    EXPECT_EQ(c.state, IC::On) << "a missed pick drops back to on";

    // The point is passed in and overwritten. (-1, -1.2) lies 0.2 from point 0, but that one is
    // skipped, so index 1 wins and p becomes (0, 0).
    s_point p(R("-1"), R("-1.2"));
    EXPECT_EQ(c.ClosestPoint(p), 1) << "point 0 is not considered";
    EXPECT_EQ(S(p.x) + "," + S(p.y), "0,0");

    // With a single cached point nothing is left after skipping point 0, so both the snap and the
    // hit test fail even though (5, 5) matches exactly.
    IC single = Condition("0", "0");
    single.SetCache(Curve({{"5", "5"}}));
    s_point q(R("5"), R("5"));
    EXPECT_EQ(single.ClosestPoint(q), -1);
    EXPECT_FALSE(single.IntersectsCurve(s_region(R("4"), R("4"), R("6"), R("6")), x, y));

    // The region holds the start point; the off state alone makes the pick fail.
    IC off = Condition("0", "0");
    off.state = IC::Off;
    EXPECT_FALSE(off.Select(s_region(R("-1"), R("-1"), R("1"), R("1")), x, y, false));
}

TEST(PointArray, NeverGrowsAndAnswersUndefinedBeyondItsPoints) {
    BCDPointArray a;
    a.SetCapacity(2);
    a.AddPoint(B("1"), B("2"));
    a.AddPoint(B("3"), B("4"));
    a.AddPoint(B("5"), B("6"));
    EXPECT_EQ(Points(a), "1,2 3,4") << "a full array drops the point";
    obcd x;
    obcd y;
    // Index 2 is where the dropped point would have been. A failed read still sets both outputs to
    // undefined rather than leaving them as they were.
    EXPECT_FALSE(a.GetAt(2, x, y));
    EXPECT_EQ(S(x) + S(y), "undefundef");
    a.Reverse();
    EXPECT_EQ(Points(a), "3,4 1,2");

    BCDPointArray b;
    b.SetCapacity(10);
    b.AddPoint(B("7"), B("8"));
    // Shrink cuts the capacity from 10 down to the one point in use and keeps that point.
    b.Shrink();
    EXPECT_EQ(b.Capacity(), 1);
    EXPECT_EQ(Points(b), "7,8");
}

// A change of field kind makes the old starting points meaningless.
TEST(ConditionList, ANewKindDeletesTheConditions) {
    ICList list;
    list.SetAt(0, B("1"), B("2"), B("0"), 3);
    list.SetType(1);
    EXPECT_EQ(list.GetSize(), 1) << "the first kind set keeps what is there";
    // Setting the same kind again must keep the conditions; the later change from 1 to 2 is what
    // empties the list.
    list.SetType(1);
    EXPECT_EQ(list.GetSize(), 1);
    list.SetType(2);
    EXPECT_EQ(list.GetSize(), 0);
}

TEST(ConditionList, SharesItsPlottedPositionsAndDeletesWhatIsNotOn) {
    ICList list;
    list.SetIndices(1, 2);
    list.SetAt(0, B("5"), B("6"), B("0"), 3);
    list.SetAt(1, B("7"), B("undef"), B("0"), 3);
    list.SetAt(2, B("8"), B("9"), B("0"), 3);
    // Storing at index 4 when the list has three entries leaves a null entry at index 3, which
    // counts towards the size of 5.
    list.SetAt(4, B("1"), B("1"), B("0"), 3);
    ASSERT_EQ(list.GetSize(), 5);
    EXPECT_EQ(Values(*list.ICAt(0)), "0 5 6");
    EXPECT_EQ(list.ICAt(0)->state, IC::Off) << "the caller switches a new condition on";
    // Entry 2 is left off on purpose, and entry 1 is on but has an undefined y, so DeleteSelected
    // meets both reasons to delete.
    for (int i : {0, 1, 4}) list.ICAt(i)->state = IC::On;

    // The plotted positions belong to the list, so moving y to position 0 changes what is read
    // from an existing condition: entry 0 holds 0 5 6 and now answers (5, 0).
    list.SetYAxisIndex(0);
    SCReal x;
    SCReal y;
    ASSERT_TRUE(list.GetAt(0, x, y));
    EXPECT_EQ(S(x) + "," + S(y), "5,0");
    EXPECT_FALSE(list.GetAt(3, x, y)) << "a gap";
    // Position 2 must be plotted again before the deletion, because entry 1 has its undefined
    // value there.
    list.SetYAxisIndex(2);

    // Of the five entries, 1 and 2 are deleted. Entry 0 stays, the gap moves from 3 to 1 and the
    // last condition from 4 to 2.
    EXPECT_TRUE(list.DeleteSelected());
    ASSERT_EQ(list.GetSize(), 3) << "the off and undefined ones go, the gap stays";
    EXPECT_EQ(Values(*list.ICAt(0)), "0 5 6");
    EXPECT_EQ(list.ICAt(1), nullptr);
    EXPECT_EQ(Values(*list.ICAt(2)), "0 1 1");
    EXPECT_FALSE(list.RemoveAt(1)) << "a null entry is not removed";
    EXPECT_FALSE(list.RemoveAt(9));
}

// A list with gaps writes every element it holds, and a reader skips null
// entries without leaving gaps of its own.
TEST(ConditionList, StoredListsKeepEveryElement) {
    ICList list;
    list.SetAt(1, B("1"), B("2"), B("0"), 2);
    list.SetAt(3, B("3"), B("4"), B("0"), 2);
    const Bytes bytes = Stored([&](QDWriteFile& f) { list.Write(f); });
    // The conditions were stored at 1 and 3, yet after Write the list holds just two entries. That
    // is why ICAt(1) further down is the condition 3 4.
    EXPECT_EQ(list.GetSize(), 2);
    VersionedReader in(bytes, 20);
    ICList back;
    back.Read(in.file());
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(Values(*back.ICAt(0)), "1 2");
    EXPECT_EQ(Values(*back.ICAt(1)), "3 4");

    // Null entries in the stream: count 3, present 0, present 1 and a condition, present 0.
    const Bytes withNulls = Stored([&](QDWriteFile& f) {
        f.WriteWord(3);
        f.WriteByte(0);
        f.WriteByte(1);
        list.ICAt(1)->Write(f);
        f.WriteByte(0);
    });
    VersionedReader nulls(withNulls, 20);
    // The list still holds two conditions from the read before; ending with one shows that Read
    // replaces the contents instead of adding to them.
    back.Read(nulls.file());
    ASSERT_EQ(back.GetSize(), 1);
    EXPECT_EQ(Values(*back.ICAt(0)), "3 4");

    // A count that runs past the data keeps what was read.
    Bytes cut = bytes;
    // Byte 1 belongs to the count word at the front, so the stream now promises more conditions
    // than the two that follow. Read reports an error but keeps those two.
    cut[1] = 9;
    VersionedReader damaged(cut, 20);
    back.Read(damaged.file());
    EXPECT_NE(damaged.file().GetErrorCode(), 0);
    EXPECT_EQ(back.GetSize(), 2);
}

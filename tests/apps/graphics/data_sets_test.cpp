// Arrays of BCD values with their stored form, and the data sets over them.
#include "PlaneTestSupport.h"

#include <memory>

#include "apps/graphics/DataSets.h"
#include "apps/graphics/OBCDArray.h"
#include "core/streams/MemoryFileSystem.h"

using namespace planetest;

namespace {

// The room has to be made first, because AddDataPoint does not enlarge the array; values beyond
// the capacity are dropped.
OBCDArray Values(std::initializer_list<const char*> values, int capacity) {
    OBCDArray a;
    a.Resize(capacity);
    for (const char* v : values) a.AddDataPoint(R(v));
    return a;
}

// Lists the first count values and not the unused slots up to the capacity.
std::string Contents(const OBCDArray& a) {
    std::string s;
    for (int i = 0; i < a.count; ++i) s += (i ? " " : "") + S(SCReal(a[i]));
    return s;
}

TEST(OBCDArray, GrowsOnlyWhenAskedAndKeepsWhatFits) {
    OBCDArray a = Values({"1", "2", "3", "4"}, 3);
    EXPECT_EQ(Contents(a), "1 2 3") << "a full array drops the value";

    OBCDArray b = Values({"7", "8"}, 10);
    // Writing past the count but within the capacity is allowed and raises the count to index + 1,
    // here from 2 to 6. Index 10 equals the capacity and is refused.
    EXPECT_TRUE(b.SetAt(5, R("9").Value()));
    EXPECT_EQ(b.count, 6);
    EXPECT_FALSE(b.SetAt(10, R("1").Value()));
    EXPECT_FALSE(b.SetAt(-1, R("1").Value()));
    obcd out;
    EXPECT_FALSE(b.GetAt(10, out));
    // The two forms of GetAt differ after a failure: the obcd one leaves a value that is not a
    // number, while the SCReal below reads 0.
    EXPECT_TRUE(SCReal(out).IsNotANumber());
    SCReal r;
    EXPECT_FALSE(b.GetAt(-1, r));
    EXPECT_EQ(S(r), "0");
    EXPECT_TRUE(b.GetAt(5, r));
    EXPECT_EQ(S(r), "9");

    OBCDArray c = Values({"1", "2", "3", "4"}, 5);
    c.Resize(2);
    EXPECT_EQ(c.capacity, 2);
    EXPECT_EQ(Contents(c), "1 2");
    // Shrinking to 2 discarded the other values for good: the new room brings back neither them
    // nor the old count.
    c.Resize(8);
    EXPECT_EQ(c.capacity, 8);
    EXPECT_EQ(c.count, 2);
    c.Collapse(100);
    EXPECT_EQ(c.capacity + c.count, 0);
    EXPECT_EQ(c.data, nullptr);

    OBCDArray d = Values({"1", "2", "3"}, 3);
    d.Reverse();
    EXPECT_EQ(Contents(d), "3 2 1");
    OBCDArray copy = d;
    // Writes through the copy, which would show up in d if the two shared their storage.
    copy[0] = R("5").Value();
    EXPECT_EQ(Contents(d), "3 2 1") << "copies own their values";
    EXPECT_EQ(copy.capacity, 3);
}

TEST(OBCDArray, StoredFormIsCapacityCountAndValues) {
    using namespace streamtest;
    const OBCDArray a = Values({"1.5", "-2"}, 4);
    const Bytes bytes = WriteTwoPass([&](QDWriteFile& f) { a.Write(f); });
    // 8 bytes of header and 12 for each of the two values. The two unused slots are not stored,
    // though the capacity of 4 survives the round trip.
    ASSERT_EQ(bytes.size(), 32u);
    // Both header numbers are four bytes long with the highest byte first.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{0, 0, 0, 4, 0, 0, 0, 2}));
    Reader r(bytes);
    OBCDArray back;
    back.Read(r.file);
    EXPECT_EQ(r.file.GetErrorCode(), 0);
    EXPECT_EQ(back.capacity, 4);
    EXPECT_EQ(Contents(back), "1.5 -2");
}

TEST(OBCDArray, DamagedStoredArraysLeaveItEmptyAndTheStreamInError) {
    using namespace streamtest;
    const struct {
        const char* what;
        // The header is 8 bytes, capacity then count. The fourth case promises nine values, 108
        // bytes, but three bytes follow.
        Bytes bytes;
    } cases[] = {
        {"negative capacity", {0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 0}},
        {"count above capacity", {0, 0, 0, 1, 0, 0, 0, 2}},
        {"negative count", {0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"more values than bytes", {0, 0, 0, 9, 0, 0, 0, 9, 1, 2, 3}},
        {"huge capacity", {0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"cut in the header", {0, 0, 0, 4, 0}},
    };
    for (const auto& c : cases) {
        Reader r(c.bytes);
        // Filled beforehand, so that the zero counts below show that Read emptied it and not that
        // it began empty.
        OBCDArray a = Values({"1", "2"}, 3);
        a.Read(r.file);
        EXPECT_NE(r.file.GetErrorCode(), 0) << c.what;
        EXPECT_EQ(a.capacity, 0) << c.what;
        EXPECT_EQ(a.count, 0) << c.what;
    }
    // A large capacity with few stored values is sound: the room is the
    // array's, not the stream's.
    Reader ok(Bytes{0, 0, 0x10, 0, 0, 0, 0, 0});
    OBCDArray a;
    a.Read(ok.file);
    EXPECT_EQ(ok.file.GetErrorCode(), 0);
    // 0x1000 slots would take 49152 bytes, far more than the stream holds, so Read must measure
    // the count against the stream and not the capacity.
    EXPECT_EQ(a.capacity, 4096);
}

TEST(DataSet, BracketsInAProgression) {
    // The values are 0, 0.5, 1, 1.5 and 2. For 1.2 the position is 1.2 / 0.5 = 2.4, so i = 2 and f
    // = 0.4. An x that falls on a value belongs to the interval below it with f = 1, except the
    // first, which has none below.
    RangeDataSet set(R("0"), R("0.5"), 5);
    const struct {
        const char* x;
        bool inside;
        int i;
        const char* f;
    } cases[] = {
        {"1.2", true, 2, "0.4"}, {"2", true, 3, "1"},   {"0", true, 0, "0"},
        {"0.5", true, 0, "1"},   {"-1", false, 0, ""},  {"2.1", false, 0, ""},
    };
    for (const auto& c : cases) {
        int i = -7;
        SCReal f;
        EXPECT_EQ(set.GetBracket(R(c.x), i, f), c.inside) << c.x;
        if (c.inside) { EXPECT_TRUE(i == c.i && Near(f, c.f)) << c.x << ": " << i << " " << S(f); }
    }
    EXPECT_EQ(S(set.GetRange().lo) + " " + S(set.GetRange().hi), "0 2");
    int i = 0;
    SCReal f;
    EXPECT_FALSE(RangeDataSet(R("0"), R("1"), 1).GetBracket(R("0"), i, f)) << "one value has no interval";
    // The position would be 2E300, far beyond an int, so it has to be refused rather than
    // converted.
    EXPECT_FALSE(set.GetBracket(R("1E300"), i, f));
    EXPECT_FALSE(set.GetBracket(R("undef"), i, f));
    // Counting down: x still lies at position i + f.
    RangeDataSet down(R("10"), R("-2"), 4);
    // The values are 10, 8, 6 and 4, so 7 lies at position 1.5, and 8 - 0.5·2 gives 7 back.
    // Asserted because i and f are used next.
    ASSERT_TRUE(down.GetBracket(R("7"), i, f));
    EXPECT_TRUE(Near(down.Interpolate(i, f), "7")) << i << " " << S(f);
}

TEST(DataSet, ValuesInterpolateAndCopy) {
    SimpleDataSet set;
    // Three values in room for five, so indices 3 and 4 are unused slots and 5 is outside the
    // array; the reads below give 0 in both cases.
    set.values = Values({"0", "4", "8"}, 5);
    set.name = QDString("xs");
    // A quarter of the way from the value at 1 to the next: 4 + 0.25·(8 - 4) = 5.
    EXPECT_EQ(S(set.Interpolate(1, R("0.25"))), "5");
    EXPECT_EQ(set.Count(), 3);
    EXPECT_EQ(S(set(4)), "0") << "slots up to the capacity read as they are";
    EXPECT_EQ(S(set(5)), "0");
    EXPECT_EQ(S(set(-1)), "0");
    // clone hands over a new object that the caller must delete; through the base pointer it still
    // answers with its own kind's values.
    std::unique_ptr<DataSet> copy(set.clone());
    EXPECT_EQ(copy->Count(), 3);
    EXPECT_EQ(S((*copy)(2)), "8");
    EXPECT_EQ(Text(copy->name), "xs");
    RangeDataSet range(R("1"), R("2"), 3);
    std::unique_ptr<DataSet> r(range.clone());
    EXPECT_EQ(S((*r)(2)), "5");
}

} // namespace

// A calculation page's field store: registration, values, the flags it
// shares with the system record, the fields a new page takes over, and its
// stream form in main memory (also when the stream is damaged).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "apps/financial/FinancialCalculation.h"
#include "StoredInts.h"
#include "apps/system/SystemTestSupport.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDMCSFiles.h"
#include "numbers/DoubleBackend.h"
#include "system/FinancialFormat.h"

namespace fincalc {

using fintest::Ints;
using systest::MainMemory;

// A catalogue is a run of entries that ends at key -1. This one has seven keys, and the end marker
// is counted with them, which gives the field count of 8 checked below.
constexpr FinancialInfo::FieldInfo kSeven[] = {{10, 0, 0}, {11, 0, 0}, {12, 0, 0}, {3, 0, 0},
                                               {4, 0, 0},  {5, 0, 0},  {20, 0, 0}, {-1, 0, 0}};
// Shares keys 12 and 3 with the catalogue above and adds 30, so a copy between the two can show
// taken, skipped and untouched fields.
constexpr FinancialInfo::FieldInfo kOther[] = {{12, 0, 0}, {3, 0, 0}, {30, 0, 0}, {-1, 0, 0}};
// Flag 1 is left out on purpose: the tests use it as a flag that the page does not own.
constexpr FinancialInfo::SettingsInfo kSettings[] = {{0, nullptr, 0, nullptr}, {2, nullptr, 0, nullptr},
                                                     {7, nullptr, 0, nullptr}, {-1, nullptr, 0, nullptr}};

// Builds engine numbers from doubles, in the order given.
std::vector<obcd> Values(std::initializer_list<double> list) {
    std::vector<obcd> v;
    for (double d : list) {
        obcd x;
        DoubleToNormalOBCD(&x, d);
        v.push_back(x);
    }
    return v;
}

// Reads a field back as doubles. The count bounds the loop, so a field without values gives an
// empty list and its null pointer is never followed.
std::vector<double> Read(const FinancialCalculation& c, int key) {
    std::vector<double> out;
    const obcd* v = c.GetValue(key);
    for (int k = 0; k < c.GetValueCount(key); ++k)
        out.push_back(NormalOBCDToDouble(&v[k]));
    return out;
}

// Writes the calculation twice, before and after Realize, and looks at the error code only when
// both passes are done. A failed ASSERT leaves just this helper; the calling test goes on.
void Store(const FinancialCalculation& c) {
    QDWriteMCSFile file("calc", "main", MCS_TYPE_MEM);
    c.Write(file);
    file.Realize();
    c.Write(file);
    ASSERT_EQ(file.GetErrorCode(), 0);
}

// Opens the variable afresh for each load and passes on the answer of Read, which is false for a
// damaged stream.
bool Load(FinancialCalculation& c) {
    QDReadMCSFile file("calc", "main", MCS_TYPE_MEM);
    return c.Read(file);
}

TEST(FinancialCalculation, FieldsFollowTheCatalogueOnce) {
    FinancialCalculation c;
    // Before any catalogue is registered, every index asked for has to answer with the end marker.
    EXPECT_EQ(c.GetField(0), -1);
    c.RegisterFields(kSeven);
    EXPECT_EQ(c.GetFieldCount(), 8);
    EXPECT_EQ(c.GetField(6), 20);
    EXPECT_EQ(c.GetField(0), 10);
    // Index 7 is the end marker's own place; -1 and 100 lie outside the list. All three give the
    // same answer, so a caller can walk the fields until it meets -1.
    for (int outside : {7, -1, 100})
        EXPECT_EQ(c.GetField(outside), -1) << outside;
    c.RegisterFields(kOther);
    EXPECT_EQ(c.GetFieldCount(), 8) << "a second catalogue replaced the first";

    const std::vector<obcd> two = Values({1.5, -2});
    // Key 99 is not in the catalogue. The value is dropped without creating a field, so fields
    // must be registered before they are set.
    c.SetValue(99, two.data(), 2);
    EXPECT_EQ(c.FindData(99), nullptr);
    EXPECT_EQ(c.GetValue(99), nullptr);
    EXPECT_EQ(c.GetValueCount(99), 0);
    c.SetValue(11, two.data(), 2);
    EXPECT_EQ(Read(c, 11), (std::vector<double>{1.5, -2}));
    // A second set replaces the whole list: {1.5, -2} becomes {-2}, with nothing left of the
    // longer one.
    c.SetValue(11, two.data() + 1, 1);
    EXPECT_EQ(Read(c, 11), (std::vector<double>{-2}));
    c.ClearValue(11);
    EXPECT_EQ(c.GetValue(11), nullptr);
    EXPECT_EQ(c.GetValueCount(11), 0);

    FinancialCalculation empty;
    // A catalogue with no keys still counts its end marker, hence 1 and not 0.
    const FinancialInfo::FieldInfo none[] = {{-1, 0, 0}};
    empty.RegisterFields(none);
    EXPECT_EQ(empty.GetFieldCount(), 1);
    EXPECT_EQ(empty.GetField(0), -1);
}

TEST(FinancialCalculation, FlagsShareTheSystemRecord) {
    MainMemory mcs;
    // Set before the settings are registered, because registration is when the page copies the
    // system's values.
    ASSERT_EQ(SetFinSETUP_FLAG(7, 2), 1);
    FinancialCalculation c;
    c.RegisterSettings(kSettings);
    EXPECT_EQ(c.GetFlagCount(), 4);
    EXPECT_EQ(c.EnumFlag(2), 7);
    EXPECT_EQ(c.EnumFlag(3), -1);
    EXPECT_EQ(c.GetFlag(7), 2);
    // No line here sets flag 2, so this is the value the system record started with.
    EXPECT_EQ(c.GetFlag(2), 2);
    EXPECT_EQ(c.GetFlag(0), 0);
    // A flag the page does not own reads -1, which differs from a flag that is 0.
    EXPECT_EQ(c.GetFlag(1), -1);

    // SetFlag changes the page's copy and the system record together.
    c.SetFlag(0, 1);
    c.SetFlag(1, 1);  // not the page's: neither here nor in the system
    EXPECT_EQ(c.GetFlag(0), 1);
    EXPECT_EQ(GetFinSETUP_FLAG(0), 1);
    EXPECT_EQ(GetFinSETUP_FLAG(1), 0);

    c.RegisterFields(kSeven);
    const std::vector<obcd> one = Values({4});
    c.SetValue(3, one.data(), 1);
    // Changes the system record behind the page's back, so that its own copies (flag 0 at 1, flag
    // 7 at 2) are now out of step.
    ASSERT_EQ(SetFinSETUP_FLAG(0, 0), 1);
    ASSERT_EQ(SetFinSETUP_FLAG(7, 1), 1);
    // Drops the values only. Clear, further down, also loads the flags again from the system
    // record.
    c.ClearData();
    EXPECT_EQ(c.GetValueCount(3), 0);
    EXPECT_EQ(c.GetFlag(0), 1) << "ClearData reloaded the flags";
    c.Clear();
    EXPECT_EQ(c.GetFlag(0), 0);
    EXPECT_EQ(c.GetFlag(7), 1);

    // The page's values go back into the system flags together.
    c.FindFlag(2)->value = 1;
    // Writing through FindFlag touches only the page's copy; the system record follows at
    // UpdateSystemFlags.
    c.FindFlag(7)->value = 0;
    c.UpdateSystemFlags();
    EXPECT_EQ(GetFinSETUP_FLAG(2), 1);
    EXPECT_EQ(GetFinSETUP_FLAG(7), 0);
}

TEST(FinancialCalculation, NewPageTakesOverSharedFieldsOnly) {
    FinancialCalculation from, to;
    from.RegisterFields(kSeven);
    to.RegisterFields(kOther);
    const std::vector<obcd> v = Values({1, 2, 3});
    from.SetValue(12, v.data(), 3);
    from.SetValue(3, v.data(), 1);
    from.SetValue(10, v.data(), 2);
    to.SetValue(30, v.data() + 2, 1);
    // Two values stand here beforehand, so the single value copied in must replace them and not
    // merge with them.
    to.SetValue(3, v.data(), 2);
    // Keys 12 and 3 exist on both sides and are copied. Key 30 is unknown to the source and keeps
    // its value, and key 10 is not added to the target.
    to.InheritDataFrom(&from);
    EXPECT_EQ(Read(to, 12), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Read(to, 3), (std::vector<double>{1}));
    EXPECT_EQ(Read(to, 30), (std::vector<double>{3}));
    EXPECT_EQ(to.FindData(10), nullptr);
    // Inheriting from itself must leave the values alone; clearing a field before copying it would
    // lose them.
    to.InheritDataFrom(&to);
    EXPECT_EQ(Read(to, 12), (std::vector<double>{1, 2, 3}));
}

TEST(FinancialCalculation, StreamRoundTripKeepsKeysValuesAndFlags) {
    MainMemory mcs;
    FinancialCalculation c;
    c.RegisterFields(kOther);
    c.RegisterSettings(kSettings);
    const std::vector<obcd> v = Values({-1000, 0.125, 3e40});
    c.SetValue(12, v.data(), 3);
    c.SetValue(30, v.data() + 1, 1);
    // Set on the page only, so the stream has to take the flag from the page and not from the
    // system record.
    c.FindFlag(2)->value = 1;
    Store(c);
    const std::vector<unsigned char> stored = MainMemory::read("main", "calc");
    ASSERT_GE(stored.size(), 12u);
    // The stream opens with the field count (three keys and the end marker), then the first key,
    // 12, and its value count, 3.
    EXPECT_EQ(std::vector<unsigned char>(stored.begin(), stored.begin() + 12), Ints({4, 12, 3}));

    // Makes the system differ from the stored page: a flag reloaded from the system would read 0
    // below, not 1.
    ASSERT_EQ(SetFinSETUP_FLAG(2, 0), 1);
    FinancialCalculation back;
    // Nothing is registered before the load; keys and flags come from the stream alone.
    ASSERT_TRUE(Load(back));
    back.RegisterFields(kSeven);      // a stored page keeps its keys
    back.RegisterSettings(kSettings);  // and the flag values it had
    EXPECT_EQ(back.GetFieldCount(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(back.GetField(k), c.GetField(k));
    ASSERT_EQ(back.GetValueCount(12), 3);
    // Compares the bytes, so the numbers must come back exactly, not merely close after a
    // conversion to double.
    EXPECT_EQ(std::memcmp(back.GetValue(12), v.data(), 3 * sizeof(obcd)), 0);
    EXPECT_EQ(Read(back, 30), (std::vector<double>{0.125}));
    // Key 3 was stored with no values: the field is there, but its value pointer stays null.
    EXPECT_EQ(back.GetValue(3), nullptr);
    EXPECT_EQ(back.GetFlag(2), 1);
    EXPECT_EQ(back.GetFlag(7), 0);
    EXPECT_EQ(back.EnumFlag(3), -1);
}

// Counts larger than the stream stop at its end: the read fails quickly and
// keeps only whole entries; a count below the end marker is refused.
TEST(FinancialCalculation, DamagedStreamsFailWithoutTrustingTheirCounts) {
    MainMemory mcs;
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        int fields;  // whole entries kept
    };
    // The ints run: field count with its end marker, then key, value count and values for each
    // field, then flag count and flags. In the first row keys 5 and 6 are whole before the data
    // ends, so two are kept. In the second, key 5 promises values that never come and is dropped.
    const Case cases[] = {
        {"huge field count", Ints({0x7FFFFFFF, 5, 0, 6, 0}), 2},
        {"huge value count", Ints({2, 5, 0x7FFFFFF0, 1, 1}), 0},
        {"negative value count", Ints({2, 5, -1, 1}), 0},
        {"huge flag count", Ints({1, 0x40000000, 0, 1}), 0},
        {"field count 0", Ints({0, 1}), 0},
        {"negative flag count", Ints({1, -7}), 0},
        {"cut before a value count", Ints({2, 5}), 0},
    };
    for (const Case& c : cases) {
        // The variable of the previous row has to go before the next one is created under the same
        // name.
        BMCSDeleteVariable("main", "calc");
        ASSERT_EQ(MainMemory::create("main", "calc", c.bytes, MCS_TYPE_MEM), 0) << c.what;
        FinancialCalculation calc;
        EXPECT_FALSE(Load(calc)) << c.what;
        // One is added for the end marker, which must close the list even after a failed read: two
        // whole entries count as 3.
        EXPECT_EQ(calc.GetFieldCount(), c.fields + 1) << c.what;
        EXPECT_EQ(calc.GetField(c.fields), -1) << c.what;
    }
}

} // namespace fincalc

// The financial set-up flags in main memory: a read leaves the record as it
// is, a write that cannot reach main memory says so, and the format
// dialog's choices map onto the stored values.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "apps/system/SystemTestSupport.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/FinancialFormat.h"

namespace {

using systest::MainMemory;

std::vector<int> Flags() {
    std::vector<int> v;
    for (int i = 0; i < FinancialFormat::kFlags; ++i)
        v.push_back(GetFinSETUP_FLAG(i));
    return v;
}

// Leaves `left` bytes of main memory free.
void FillMemory(uint32_t left) {
    uint32_t total = 0, used = 0, freeBytes = 0;
    ASSERT_EQ(BMCSGetCapacity(&total, &used, &freeBytes), 0);
    ASSERT_GT(freeBytes, left + MCS_ENTRY_SIZE);
    ASSERT_EQ(BMCSCreateVariable("@APLWORK", "filler", MCS_TYPE_STRING, freeBytes - left - MCS_ENTRY_SIZE, nullptr),
              0);
}

const std::vector<int> kDefaults = {0, 0, 2, 0, 1, 0, 0, 0, 1};

TEST(FinancialFlags, ReadsLeaveMainMemoryAlone) {
    MainMemory mcs;
    EXPECT_EQ(Flags(), kDefaults);
    EXPECT_EQ(MainMemory::type("system", "FinaForm"), -1) << "a read made the record";
    for (int index : {-1, 9, 255})
        EXPECT_EQ(GetFinSETUP_FLAG(index), -1) << index;

    ASSERT_EQ(SetFinSETUP_FLAG(1, 1), 1);
    const std::vector<unsigned char> stored = MainMemory::read("system", "FinaForm");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(GetFinSETUP_FLAG(1), 1);
    EXPECT_EQ(MainMemory::read("system", "FinaForm"), stored);
}

TEST(FinancialFlags, WritesKeepTheLowByteAndIgnoreOtherIndexes) {
    MainMemory mcs;
    struct Case {
        int index, value;
        std::vector<int> flags;
    };
    const Case cases[] = {
        {7, 2, {0, 0, 2, 0, 1, 0, 0, 2, 1}},
        {0, 0x101, {1, 0, 2, 0, 1, 0, 0, 2, 1}},
        {9, 1, {1, 0, 2, 0, 1, 0, 0, 2, 1}},
        {-1, 1, {1, 0, 2, 0, 1, 0, 0, 2, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetFinSETUP_FLAG(c.index, c.value), 1) << c.index;
        EXPECT_EQ(Flags(), c.flags) << c.index;
    }
}

// With no room for the record the write answers 0, and the flag reads as
// before rather than as the value that was lost.
TEST(FinancialFlags, LostWriteIsReported) {
    MainMemory mcs;
    FillMemory(0);
    EXPECT_EQ(SetFinSETUP_FLAG(0, 1), 0);
    EXPECT_EQ(GetFinSETUP_FLAG(0), 0);
    EXPECT_EQ(Flags(), kDefaults);
}

TEST(FinancialFlags, DialogChoicesMapAroundTheStoredValueOfChoiceZero) {
    struct Case {
        int index, stored, choice;
    };
    // Flags 2, 7 and 8 pass through; the others have two choices.
    const Case cases[] = {{0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {3, 0, 0}, {3, 1, 1}, {4, 1, 0},
                          {4, 0, 1}, {5, 0, 0}, {5, 1, 1}, {6, 0, 0}, {6, 1, 1}, {2, 2, 2}, {7, 1, 1}, {8, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(FinaMapToUIFormat(c.index, c.stored), c.choice) << c.index << "=" << c.stored;
        EXPECT_EQ(FinaMapToInternalFormat(c.index, c.choice), c.stored) << c.index << " choice " << c.choice;
    }
}

} // namespace

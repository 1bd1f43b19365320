#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "apps/system/SetupFlagsReload.h"
#include "apps/system/SystemTestSupport.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/FinancialFormat.h"
#include "system/FourierSetupFlag.h"
#include "system/GeometrySetupFlags.h"
#include "system/SetupFlags.h"

namespace setup_flags_tests {

using systest::MainMemory;

// Main memory as the registry leaves it: the two set-up records exist,
// "StupFLG3" does not.
class SetupFlags : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(saved, GetGSETUP_FLAG_BUFFER(), sizeof saved);
        ASSERT_EQ(MainMemory::create("system", "StupFLG1", std::vector<unsigned char>(40, 0)), 0);
        ASSERT_EQ(MainMemory::create("@REV3", "StupFLG2", std::vector<unsigned char>(12, 0)), 0);
    }
    void TearDown() override { std::memcpy(GetGSETUP_FLAG_BUFFER(), saved, sizeof saved); }
    MainMemory mcs;
    unsigned char saved[GSETUP_FLAG_COPY_SIZE];
};

// The third record is made on first need, on a read as on a write, so no
// write of flags 52-54 is lost.
TEST_F(SetupFlags, ThirdRecordIsMadeOnFirstReadOrWrite) {
    EXPECT_EQ(GetGSETUP_FLAG(53), 0);
    EXPECT_EQ(MainMemory::read("system", "StupFLG3"), (std::vector<unsigned char>{2, 0, 0, 0}));
    EXPECT_EQ(MainMemory::type("system", "StupFLG3"), MCS_TYPE_STRING);
    EXPECT_EQ(GetGSETUP_FLAG(52), 2);

    ASSERT_EQ(BMCSDeleteVariable("system", "StupFLG3"), 0);
    EXPECT_EQ(SetGSETUP_FLAG(54, 7), 0);
    EXPECT_EQ(MainMemory::read("system", "StupFLG3"), (std::vector<unsigned char>{2, 0, 0, 7}));
    EXPECT_EQ(GetGSETUP_FLAG(54), 7);
    EXPECT_EQ(GetColorSETUP_FlagPosition(53), 2);
    EXPECT_EQ(GetColorSETUP_FlagPosition(51), -1);
}

// Each flag lands in its own record byte; writing the value a flag already
// holds is told apart and still rewrites it.
TEST_F(SetupFlags, FlagsLandInTheirRecordBytes) {
    EXPECT_EQ(SetGSETUP_FLAG(2, 1), 0);
    EXPECT_EQ(SetGSETUP_FLAG(2, 1), 1);
    EXPECT_EQ(SetGSETUP_FLAG(39, 0x1FF), 0);  // cut to 8 bits
    EXPECT_EQ(SetGSETUP_FLAG(44, 9), 0);
    const auto first = MainMemory::read("system", "StupFLG1");
    EXPECT_EQ(first[2], 1);
    EXPECT_EQ(first[39], 0xFF);
    EXPECT_EQ(MainMemory::read("@REV3", "StupFLG2")[4], 9);
    EXPECT_EQ(GetGSETUP_FLAG_BUFFER()[44], 9);

    // Flags 40-51 are read from their record, 0-39 from the copy.
    unsigned char b = 5;
    BMCSOverWriteData("@REV3", "StupFLG2", 4, 1, &b);
    BMCSOverWriteData("system", "StupFLG1", 2, 1, &b);
    EXPECT_EQ(GetGSETUP_FLAG(44), 5);
    EXPECT_EQ(GetGSETUP_FLAG(2), 1);
    EXPECT_EQ(GSETUP_MCS2GLB_FLAG(), 0);
    EXPECT_EQ(GetGSETUP_FLAG(2), 5);
}

// Flag numbers outside 0-54 are refused instead of reaching past the
// flags, and a write whose record is missing reports the failure.
TEST_F(SetupFlags, BadNumbersAndMissingRecordsAreReported) {
    const std::vector<unsigned char> before = MainMemory::read("system", "StupFLG1");
    for (int n : {-1, 55, 1000}) {
        EXPECT_EQ(GetGSETUP_FLAG(n), -1) << n;
        EXPECT_EQ(SetGSETUP_FLAG(n, 1), -1) << n;
    }
    EXPECT_EQ(MainMemory::read("system", "StupFLG1"), before);

    ASSERT_EQ(BMCSDeleteVariable("@REV3", "StupFLG2"), 0);
    EXPECT_EQ(SetGSETUP_FLAG(45, 3), -1);
    EXPECT_EQ(GetGSETUP_FLAG(45), 3);  // the global copy stands in
}

// The reset writes every default byte for byte, keeps the two unused flags'
// record bytes, and resets the financial and geometry settings too.
TEST_F(SetupFlags, ResetWritesTheDefaults) {
    std::vector<unsigned char> second(12, 0xAA);
    ASSERT_EQ(MainMemory::create("@REV3", "StupFLG2", second), 0);
    ASSERT_GE(Initial_GSYSTEM_FLAG(), 0);

    const std::vector<unsigned char> first = {0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1,    1,    2, 2, 1, 0, 0,
                                              0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1,    0, 0x81, 0, 0, 0x45, 0x0D};
    EXPECT_EQ(MainMemory::read("system", "StupFLG1"), first);
    EXPECT_EQ(MainMemory::read("@REV3", "StupFLG2"),
              (std::vector<unsigned char>{0xAA, 0, 0, 0, 4, 1, 0, 2, 2, 1, 0xAA, 0}));
    EXPECT_EQ(GetGSETUP_FLAG_BUFFER()[40], 0);
    EXPECT_EQ(GetGSETUP_FLAG_BUFFER()[50], 0);
    EXPECT_EQ(MainMemory::read("system", "StupFLG3"), (std::vector<unsigned char>{2, 0, 0xFF, 0}));
    EXPECT_EQ(GetGeometrySETUP_FLAG(1), 0);  // length unit: stored 255
    EXPECT_EQ(GetGeometrySETUP_FLAG(5), 2);

    const std::vector<unsigned char> header = {12, 8, 1, 0, 'F', 'i', 'n', 'a', 'n', 'c', 'i', 'a', 'l', 0,   0,
                                               0,  'F', 'o', 'r', 'm', 'a', 't', 0, 0, 1, 0};
    std::vector<unsigned char> finance = header;
    for (unsigned char b : {9, 0, 0, 2, 0, 1, 0, 0, 0, 1})
        finance.push_back(b);
    std::vector<unsigned char> stored = MainMemory::read("system", "FinaForm");
    ASSERT_GE(stored.size(), finance.size());
    stored.resize(finance.size());
    EXPECT_EQ(stored, finance);
    EXPECT_EQ(MainMemory::type("system", "FinaForm"), MCS_TYPE_MEM);
    EXPECT_EQ(GetFinSETUP_FLAG(8), 1);
    EXPECT_EQ(GetFinSETUP_FLAG(9), -1);

    // A record cut within its flags reads as the defaults, not as the flags
    // before the cut over the defaults; a shorter count keeps the rest.
    // (Records are stored in whole words.)
    struct Cut {
        const char* what;
        std::vector<unsigned char> tail;
        std::vector<int> flags;
    };
    const Cut cuts[] = {
        {"cut after five flags", {9, 7, 7, 7, 7, 7}, {0, 0, 2, 0, 1, 0, 0, 0, 1}},
        {"a count of two", {2, 7, 7, 0, 0, 0}, {7, 7, 2, 0, 1, 0, 0, 0, 1}},
    };
    for (const Cut& c : cuts) {
        std::vector<unsigned char> record = header;
        record.insert(record.end(), c.tail.begin(), c.tail.end());
        ASSERT_EQ(BMCSDeleteVariable("system", "FinaForm"), 0) << c.what;
        ASSERT_EQ(MainMemory::create("system", "FinaForm", record, MCS_TYPE_MEM), 0) << c.what;
        std::vector<int> read;
        for (int i = 0; i < FinancialFormat::kFlags; ++i) read.push_back(GetFinSETUP_FLAG(i));
        EXPECT_EQ(read, c.flags) << c.what;
    }

    // Without the registry's records the reset says it failed.
    ASSERT_EQ(BMCSDeleteVariable("system", "StupFLG1"), 0);
    EXPECT_EQ(Initial_GSYSTEM_FLAG(), -1);
}

// The packed accessors change only their own bits.
TEST_F(SetupFlags, PackedFlagsKeepTheirOtherBits) {
    SetGSETUP_FLAG(GSETUP_FOURIER, 0x81);
    SetFourierSETUP_FLAG(0, 0x13);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_FOURIER), 0x83);
    EXPECT_EQ(GetFourierSETUP_FLAG(0), 3);
    EXPECT_EQ(GetFourierSETUP_FLAG(1), 1);
    EXPECT_EQ(GetFourierSETUP_FLAG(2), -1);
    EXPECT_EQ(SetFourierSETUP_FLAG(2, 1), 0);
    SetFourierSETUP_FLAG(1, 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_FOURIER), 0x03);

    struct Case {
        int item, value, flag, stored, readBack;
    };
    const Case cases[] = {
        {5, 1, 54, 1, 1}, {5, 2, 54, 0, 2}, {5, 3, 54, 2, 3}, {4, 3, 39, 0x0C, 3}, {1, 0, 53, 255, 0},
    };
    for (const Case& c : cases) {
        SetGSETUP_FLAG(39, 0);
        SetGeometrySETUP_FLAG(c.item, c.value);
        EXPECT_EQ(GetGSETUP_FLAG(c.flag), c.stored) << c.item << " " << c.value;
        EXPECT_EQ(GetGeometrySETUP_FLAG(c.item), c.readBack) << c.item << " " << c.value;
    }
    SetGeometrySETUP_FLAG(5, 1);
    EXPECT_EQ(GetGSETUP_FLAG(38) & 0x80, 0x80);
    SetGeometrySETUP_FLAG(5, 2);
    EXPECT_EQ(GetGSETUP_FLAG(38) & 0x80, 0);
}

} // namespace setup_flags_tests

/*
 * Checks two groups of services against a fresh main memory: the settings kept as items of folder
 * @REV3, with the icon record and the system reals beside them, and the presentation folders with
 * the chosen presentation number. The tests work from both sides: they call a setter and look at
 * the raw bytes through MainMemory, or plant raw bytes and call a getter. Some values are also
 * kept outside main memory, so a test that plants bytes has to call ResetModeFlags before it reads
 * them back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "SystemTestSupport.h"
#include "apps/shared/PersonalSettings.h"
#include "apps/system/PresentationRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSPrimitives.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

namespace personal_settings_tests {

using systest::MainMemory;
using Bytes = std::vector<unsigned char>;

// The kept values would outlast the mcs member and reach the next test, so they are forgotten on
// both sides of each one. As a member, mcs is built before SetUp and destroyed after TearDown, so
// both resets run while main memory is up.
class PersonalSettings : public ::testing::Test {
protected:
    void SetUp() override { ResetModeFlags(); }
    void TearDown() override { ResetModeFlags(); }
    MainMemory mcs;
};

// Settings are stored as the stated items, big-endian except the power-save
// word, and made when they do not exist yet.
TEST_F(PersonalSettings, ItemsHaveTheirStoredBytes) {
    ASSERT_EQ(SetSoftkeyType(2), 0);
    ASSERT_EQ(SetEchoAns(1), 0);
    ASSERT_EQ(SetPowerSaveMode(6), 0);
    ASSERT_EQ(SetModeFlag("freeform", 1), 0);
    EXPECT_EQ(MainMemory::read("@REV3", "softkey"), (Bytes{0, 0, 0, 2}));
    EXPECT_EQ(MainMemory::type("@REV3", "softkey"), MCS_TYPE_MEM);
    EXPECT_EQ(MainMemory::read("@REV3", "echoans"), (Bytes{0, 0, 0, 1}));
    EXPECT_EQ(MainMemory::read("@REV3", "pow_save"), (Bytes{6, 0, 0, 0}));
    EXPECT_EQ(MainMemory::read("@REV3", "freeform"), (Bytes{0, 0, 0, 1}));
    EXPECT_EQ(GetSoftkeyType(), 2);
    EXPECT_EQ(GetPowerSaveMode(), 6);
    EXPECT_EQ(GetModeFlagEx("freeform"), 1);
    // -1 reports a missing item and cannot be mistaken for a flag of 0 or 1.
    EXPECT_EQ(GetModeFlagEx("nothing"), -1);
    EXPECT_EQ(GetModeFlag(), 0);
}

// Defaults stand in for items that are missing or hold no valid value, and
// a stored 0 or 1 is read in either byte order.
TEST_F(PersonalSettings, ReadersTakeEitherByteOrderAndDefaults) {
    EXPECT_EQ(GetSoftkeyType(), 1);
    EXPECT_EQ(GetPowerSaveMode(), 3);
    struct Case {
        Bytes stored;
        int softkey;
        int flag;
    };
    // Both readers get the same bytes but accept different values: 3 is a softkey type in either
    // byte order but no flag, so it gives 3 and 0, while 9 and 7 are valid for neither and give
    // the defaults 1 and 0.
    const Case cases[] = {
        {{0, 0, 0, 3}, 3, 0},  // big-endian 3: not a 0/1 word
        {{3, 0, 0, 0}, 3, 0},  // native 3
        {{9, 0, 0, 0}, 1, 0},
        {{1, 0, 0, 0}, 1, 1},  // native 1
        {{0, 0, 0, 1}, 1, 1},  // big-endian 1
        {{7, 0, 0, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        // The items of the row before have to go before new ones are created. The results are
        // ignored because the first row may find nothing to delete.
        BMCSDeleteVariable("@REV3", "softkey");
        BMCSDeleteVariable("@REV3", "imgchar");
        ASSERT_EQ(MainMemory::create("@REV3", "softkey", c.stored, MCS_TYPE_MEM), 0);
        ASSERT_EQ(MainMemory::create("@REV3", "imgchar", c.stored, MCS_TYPE_MEM), 0);
        // Without this the getters could answer with the values kept from the row before.
        ResetModeFlags();
        EXPECT_EQ(GetSoftkeyType(), c.softkey) << int(c.stored[0]) << int(c.stored[3]);
        EXPECT_EQ(GetImaginaryCharInfo(), c.flag) << int(c.stored[0]) << int(c.stored[3]);
    }
    // 4 is still a softkey type and 5 is not, in line with 7 and 9 falling back to the default
    // above.
    EXPECT_EQ(IsSoftKeyData(4), 1);
    EXPECT_EQ(IsSoftKeyData(5), 0);
}

// The kept values answer without main memory until they are forgotten.
TEST_F(PersonalSettings, KeptValuesUntilReset) {
    EXPECT_EQ(GetEchoAns(), 1);
    // 0 differs from the default 1, so the checks below can tell a kept value from a default.
    ASSERT_EQ(SetEchoAns(0), 0);
    ASSERT_EQ(BMCSDeleteVariable("@REV3", "echoans"), 0);
    // The item is gone, so this 0 can only be the kept value.
    EXPECT_EQ(GetEchoAns(), 0);
    ResetModeFlags();
    EXPECT_EQ(GetEchoAns(), 1);

    ASSERT_EQ(MainMemory::create("@REV3", "fontset", {0, 0, 0, 1}, MCS_TYPE_MEM), 0);
    EXPECT_EQ(GetFontInfo(), 0);  // the stored font set is not read
    SetFontInfo(2);
    EXPECT_EQ(GetFontInfo(), 2);

    SetImaginaryCharInfo(1);
    EXPECT_EQ(GetImaginaryChar(), 0xEEAF);
    SetImaginaryCharInfo(0);
    EXPECT_EQ(GetImaginaryChar(), 0xEE01);
}

// The launcher's record keeps its eight bytes.
TEST_F(PersonalSettings, IconRecordAndSystemReals) {
    unsigned char icon[8] = {};
    EXPECT_NE(GetIconData(icon), 0);
    // The record is made with zero bytes, so the data compared below can only come from
    // SetIconData.
    ASSERT_EQ(MainMemory::create("@REV3", "ICONBOOT", Bytes(8, 0), MCS_TYPE_MEM), 0);
    const unsigned char data[8] = {0x10, 0, 0, 0x11, 1, 2, 3, 4};
    ASSERT_EQ(SetIconData(data), 0);
    ASSERT_EQ(GetIconData(icon), 0);
    EXPECT_EQ(std::memcmp(icon, data, 8), 0);

    obcd five, read;
    Cal_setn_OBC(5, &five);
    ASSERT_EQ(CreateSystemReal("\xED\xB8" "min", &five), 0);
    EXPECT_EQ(MainMemory::type("system", "\xED\xB8" "min"), MCS_TYPE_REAL);
    ASSERT_EQ(ReadSystemRealData("\xED\xB8" "min", &read), 0);
    // Comparing the 12 bytes asks for the same stored form, not just an equal number.
    EXPECT_EQ(std::memcmp(read.b, five.b, 12), 0);
    obcd seven;
    Cal_setn_OBC(7, &seven);
    ASSERT_EQ(WriteSystemRealData("\xED\xB8" "min", &seven), 0);
    // read still holds five here, so a read that did nothing would fail the comparison with seven.
    ReadSystemRealData("\xED\xB8" "min", &read);
    EXPECT_EQ(std::memcmp(read.b, seven.b, 12), 0);
    EXPECT_NE(ReadSystemRealData("none", &read), 0);
    EXPECT_EQ(std::memcmp(read.b, seven.b, 12), 0);  // unchanged on failure
}

// Builds a small presentation, talk, next to the system items. The setup flag buffer lies outside
// main memory, so it is saved as the first step of SetUp: TearDown runs even when an assertion in
// SetUp stops it, and then still has valid bytes to put back.
class Presentations : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(saved, GetGSETUP_FLAG_BUFFER(), sizeof saved);
        unsigned char number = 0;
        ASSERT_EQ(BMCSCreateFolder("Presystm", &number), 0);
        ASSERT_EQ(MainMemory::create("Presystm", "PreFilNo", {0, 0, 0, 0}), 0);
        ASSERT_EQ(MainMemory::create("@REV3", "StupFLG2", Bytes(12, 0)), 0);
        ASSERT_EQ(BMCSCreateFolder("talk", &number), 0);
        char folder[9] = "talk", name[9] = "FilKanri";
        // The list of 5 elements and the 4 stored in FilNumbr agree on four pages.
        ASSERT_EQ(ClibCreateList(folder, name, 8, 5, MCS_TYPE_STRING), 0);
        ASSERT_EQ(MainMemory::create("talk", "FilNumbr", {0, 0, 0, 4}), 0);
        ASSERT_EQ(MainMemory::create("talk", "page1", {0, 0, 0, 0}, MCS_TYPE_PICTURE), 0);
    }
    void TearDown() override { std::memcpy(GetGSETUP_FLAG_BUFFER(), saved, sizeof saved); }
    MainMemory mcs;
    unsigned char saved[GSETUP_FLAG_COPY_SIZE];
};

// Choosing a presentation also switches the screen-copy target, and leaves
// main memory's redraw flags alone.
TEST_F(Presentations, ChoiceSetsTheScreenCopyTarget) {
    // Four different nonzero words, so that a cleared or swapped one shows in the final
    // comparison.
    const uint32_t flags[4] = {1, 2, 3, 4};
    BMCSWriteReDrawFlag(flags);
    // The presentation calls report success as 1, where the storage calls report it as 0.
    ASSERT_EQ(SetPresentationNumber(3), 1);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_SCREEN_COPY_TO), 1);
    unsigned char n = 0;
    ASSERT_EQ(GetPresentationNumber(&n), 1);
    EXPECT_EQ(n, 3);
    ASSERT_EQ(SetPresentationNumber(255), 1);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_SCREEN_COPY_TO), 0);
    uint32_t after[4];
    BMCSReadReDrawFlag(after);
    EXPECT_EQ(std::memcmp(after, flags, sizeof flags), 0);
}

// A presentation's page list has one element more than it has pages.
TEST_F(Presentations, FolderChecksAndPages) {
    EXPECT_EQ(IsValidPresentation("talk"), 1);
    EXPECT_EQ(IsValidPresentation("none"), 0);
    EXPECT_EQ(IsPresentationLocked("talk"), 0);
    // The lock goes on one item, not on the folder, and is enough to make the whole presentation
    // count as locked.
    BMCSVariableLockOn("talk", "FilNumbr");
    EXPECT_EQ(IsPresentationLocked("talk"), 1);
    int count = -1;
    ASSERT_EQ(GetPresentationPageCount("talk", &count), 1);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(GetPresentationPageCount("none", &count), 0);
    EXPECT_EQ(IsPresentationPageValid("talk", "page1"), 1);
    // FilNumbr exists in the folder too, but as a string item; page1 was created with the picture
    // type.
    EXPECT_EQ(IsPresentationPageValid("talk", "FilNumbr"), 0);
}

} // namespace personal_settings_tests

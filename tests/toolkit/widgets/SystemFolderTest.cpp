// The system-folder and flag functions over a fresh main memory: what they
// leave in which folder, their errors, and what a failure puts back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/storage/ClibSystemFolder.h"
#include "core/streams/SystemFolderSnapshot.h"
#include "system/SetupFlags.h"
#include "tests/core/storage/McsFixture.h"
#include "toolkit/widgets/QDVariables.h"
#include "toolkit/widgets/QuickFlags.h"
#include "toolkit/widgets/SystemFlags.h"
#include "toolkit/widgets/SystemFolder.h"
#include "core/storage/SystemVariableSave.h"

namespace {

const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

class SystemFolderTest : public McsTest {
public:
    // Main memory as the registry leaves it, with the flag records made.
    void SetUp() override {
        std::memcpy(savedFlags, GetGSETUP_FLAG_BUFFER(), sizeof savedFlags);
        McsTest::SetUp();
        ASSERT_EQ(create("system", "StupFLG1", 40), 0);
        ASSERT_EQ(create("@REV3", "StupFLG2", 12), 0);
        ASSERT_GE(Initial_GSYSTEM_FLAG(), 0);
    }
    void TearDown() override {
        McsTest::TearDown();
        std::memcpy(GetGSETUP_FLAG_BUFFER(), savedFlags, sizeof savedFlags);
    }
    unsigned char savedFlags[GSETUP_FLAG_COPY_SIZE];
    static bool has(const char* folder, const char* name) {
        return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
    }
    static std::string current() {
        char name[9] = {};
        BMCSGetCurrentFolder(name, nullptr, nullptr);
        return name;
    }
};

// Writing a variable must not read past the caller's data, and a rewrite of
// the same shape must not move the variable.
TEST_F(SystemFolderTest, WriteVariableReadsOnlyTheLengthAndPadsWithZeros) {
    auto five = std::make_unique<unsigned char[]>(5);
    std::memcpy(five.get(), "ABCDE", 5);
    ASSERT_EQ(QDWriteVariable(U("main"), U("V"), MCS_TYPE_STRING, 5, five.get()), 0);
    EXPECT_EQ(read("main", "V"), (std::vector<unsigned char>{'A', 'B', 'C', 'D', 'E', 0, 0, 0}));

    unsigned char* before = nullptr;
    BMCSSearchVariable("main", "V", nullptr, nullptr, &before, nullptr);
    auto seven = std::make_unique<unsigned char[]>(7);
    std::memcpy(seven.get(), "abcdefg", 7);
    ASSERT_EQ(QDWriteVariable(U("main"), U("V"), MCS_TYPE_STRING, 7, seven.get()), 0);
    unsigned char* after = nullptr;
    BMCSSearchVariable("main", "V", nullptr, nullptr, &after, nullptr);
    EXPECT_EQ(after, before);
    EXPECT_EQ(read("main", "V"), (std::vector<unsigned char>{'a', 'b', 'c', 'd', 'e', 'f', 'g', 0}));

    // Another type: the variable is made anew with that type.
    ASSERT_EQ(QDWriteVariable(U("main"), U("V"), MCS_TYPE_REAL, 2, seven.get()), 0);
    unsigned char type = 0;
    BMCSSearchVariable("main", "V", &type, nullptr, nullptr, nullptr);
    EXPECT_EQ(type, MCS_TYPE_REAL);
    EXPECT_EQ(read("main", "V"), (std::vector<unsigned char>{'a', 'b', 0, 0}));
}

// A copy or rename of a missing variable must leave the destination alone.
TEST_F(SystemFolderTest, CopyAndRenameCheckTheSourceFirst) {
    ASSERT_EQ(create("main", "DEST", 4, 7), 0);
    EXPECT_NE(QDCopyVariable(U("main"), U("NONE"), U("main"), U("DEST")), 0);
    EXPECT_NE(QDRenameVariable(U("main"), U("NONE"), U("DEST")), 0);
    EXPECT_EQ(read("main", "DEST"), (std::vector<unsigned char>{7, 7, 7, 7}));

    ASSERT_EQ(create("main", "SRC", 8, 1), 0);
    EXPECT_EQ(QDCopyVariable(U("main"), U("SRC"), U("main"), U("DEST")), 0);
    EXPECT_EQ(read("main", "DEST").size(), 8u);
    EXPECT_EQ(QDRenameVariable(U("main"), U("SRC"), U("DEST")), 0);
    EXPECT_FALSE(has("main", "SRC"));
    EXPECT_EQ(read("main", "DEST"), std::vector<unsigned char>(8, 1));
}

// Clearing a folder must name a folder, and unlocks what it is told to.
TEST_F(SystemFolderTest, ClearFolder) {
    EXPECT_EQ(QDClearFolder(U(""), true), 64);
    EXPECT_EQ(QDClearFolder(U("nofolder"), true), 64);
    ASSERT_EQ(create("main", "A", 4), 0);
    ASSERT_EQ(create("main", "B", 4), 0);
    BMCSVariableLockOn("main", "B");
    EXPECT_EQ(QDClearFolder(U("main"), true), 0);
    EXPECT_TRUE(names("main").empty());
}

// The kept current folder comes back, or "main" when it is gone.
TEST_F(SystemFolderTest, SaveAndRestoreContext) {
    ASSERT_EQ(BMCSCreateFolder("work", nullptr), 0);
    ASSERT_EQ(BMCSSetCurrentFolder("work", nullptr, nullptr), 0);
    ASSERT_EQ(SaveContext(), 0);
    EXPECT_EQ(read("@REV3", "SaveCtxt"), (std::vector<unsigned char>{'w', 'o', 'r', 'k', 0, 0, 0, 0}));
    ASSERT_EQ(BMCSSetCurrentFolder("main", nullptr, nullptr), 0);
    EXPECT_EQ(RestoreContext(), 0);
    EXPECT_EQ(current(), "work");
    EXPECT_FALSE(has("@REV3", "SaveCtxt"));

    ASSERT_EQ(SaveContext(), 0);
    ASSERT_EQ(BMCSSetCurrentFolder("main", nullptr, nullptr), 0);
    ASSERT_EQ(BMCSDeleteFolder("work"), 0);
    EXPECT_EQ(RestoreContext(), 0);
    EXPECT_EQ(current(), "main");
    EXPECT_FALSE(has("@REV3", "SaveCtxt"));

    EXPECT_NE(RestoreContext(), 0); // nothing kept

    ASSERT_EQ(create("@REV3", "SaveCtxt", 8, 0), 0);
    EXPECT_EQ(RestoreContext(), 0);
    EXPECT_TRUE(has("@REV3", "SaveCtxt")); // an empty name changes nothing
}

// The flag copies in "@REV2" must bring back the flags as they were.
TEST_F(SystemFolderTest, SystemFlagCopiesRoundTrip) {
    const auto flg1 = read("system", "StupFLG1");
    const auto flg2 = read("@REV3", "StupFLG2");
    ASSERT_EQ(flg1.size(), 40u);
    ASSERT_EQ(SaveSystemFlags(true), 0);
    EXPECT_EQ(read("@REV2", "StupCPY1"), flg1);
    EXPECT_EQ(read("@REV2", "StupCPY2"), flg2);
    EXPECT_TRUE(has("@REV2", "StupCPY3"));

    SetGSETUP_FLAG(3, flg1[3] + 1);
    SetGSETUP_FLAG(45, flg2[5] + 1);
    EXPECT_EQ(RestoreSystemFlags(true), 0);
    EXPECT_EQ(read("system", "StupFLG1"), flg1);
    EXPECT_EQ(read("@REV3", "StupFLG2"), flg2);
    EXPECT_EQ(GetGSETUP_FLAG(3), flg1[3]); // the global buffer follows
    EXPECT_TRUE(names("@REV2").empty());

    // Without the flag only StupFLG2 is kept; a missing one is an error.
    ASSERT_EQ(BMCSDeleteVariable("@REV3", "StupFLG2"), 0);
    EXPECT_NE(SaveSystemFlags(false), 0);
    EXPECT_TRUE(names("@REV2").empty());
}

// The guards put the flags back; the quick one never writes main memory.
TEST_F(SystemFolderTest, FlagGuards) {
    const int before = GetGSETUP_FLAG(1);
    const auto memory = snapshot();
    {
        QuickFlags quick;
        quick.SetFlag(1, before + 1);
        EXPECT_EQ(GetGSETUP_FLAG(1), before + 1);
    }
    EXPECT_EQ(GetGSETUP_FLAG(1), before);
    EXPECT_TRUE(snapshot() == memory);

    const unsigned char flag2 = GetGSETUP_FLAG_BUFFER()[2];
    MCSRedrawFlags saved;
    saved.Read();
    {
        PreserveAllFlags all;
        BMCSSetReDrawOn();
        SetGSETUP_FLAG(2, flag2 + 1);
    }
    MCSRedrawFlags now;
    now.Read();
    EXPECT_TRUE(now == saved);
    EXPECT_EQ(GetGSETUP_FLAG_BUFFER()[2], flag2);
    EXPECT_EQ(read("system", "StupFLG1")[2], flag2);
}

// The answer is cleared without asking for a redraw unless told to.
TEST_F(SystemFolderTest, ClearAnsKeepsTheRedrawFlags) {
    BMCSSetReDrawOff();
    MCSRedrawFlags off;
    off.Read();
    ClearAns(false);
    MCSRedrawFlags now;
    now.Read();
    EXPECT_TRUE(now == off);
}

} // namespace

#include "apps/shared/registry/SystemDataRegistry.h"

namespace {

const unsigned char* U2(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

// The rebuild keeps the history and the eZettel screen, and a stored image
// of the running version is only uncompressed.
TEST_F(SystemFolderTest, RebuildKeepsHistoryAndScreen) {
    ASSERT_EQ(create("@APLWORK", "History", 12, 0x5A), 0);
    ASSERT_EQ(create("system", "eScreen", 8, 0x33), 0);
    ASSERT_EQ(create("system", "Marker", 4, 1), 0);
    ASSERT_EQ(InitSystemFolder(), 0);
    EXPECT_EQ(read("@APLWORK", "History"), std::vector<unsigned char>(12, 0x5A));
    EXPECT_FALSE(has("@APLWORK", "SaveHist"));
    EXPECT_EQ(read("system", "eScreen"), std::vector<unsigned char>(8, 0x33));
    EXPECT_FALSE(has("system", "Marker"));
    EXPECT_TRUE(has("@REV2", "InitSys"));
    EXPECT_FALSE(has("@REV2", "StupCPY2"));

    // An image of the running version is taken as it is.
    ASSERT_EQ(create("system", "Marker", 4, 2), 0);
    ASSERT_EQ(CompressSystemFolder(U2("@REV2"), U2("InitSys")), 0);
    ASSERT_EQ(BMCSDeleteVariable("system", "Marker"), 0);
    EXPECT_EQ(InitSystemFolder(), 0);
    EXPECT_TRUE(has("system", "Marker"));
}

// An image made by another registry version is rebuilt and replaced.
TEST_F(SystemFolderTest, RebuildReplacesAnImageOfAnotherVersion) {
    ASSERT_TRUE(RegistInitVersionFlag());
    obcd old = V_3_0004();
    ASSERT_TRUE(RegistCreateVersionFlag(&old));
    ASSERT_EQ(create("system", "Marker", 4, 2), 0);
    ASSERT_EQ(CompressSystemFolder(U2("@REV2"), U2("InitSys")), 0);
    ASSERT_TRUE(RegistInitVersionFlag());
    ASSERT_EQ(BMCSDeleteVariable("system", "Marker"), 0);

    EXPECT_EQ(InitSystemFolder(), 0);
    EXPECT_FALSE(has("system", "Marker"));
    obcd now{}, current = RegistCurrentVersion();
    GetRegVersion(&now);
    EXPECT_EQ(std::memcmp(&now, &current, sizeof now), 0);
    // The new image holds the running version: the next rebuild only
    // uncompresses it.
    ASSERT_EQ(create("system", "Marker", 4, 3), 0);
    EXPECT_EQ(InitSystemFolder(), 0);
    EXPECT_FALSE(has("system", "Marker"));
}

// A rebuild that fails part-way must put back what it moved aside.
TEST_F(SystemFolderTest, FailedRebuildPutsBackWhatItMoved) {
    ASSERT_EQ(create("@APLWORK", "History", 12, 0x5A), 0);
    ASSERT_EQ(create("system", "eScreen", 8, 0x33), 0);
    ASSERT_EQ(create("system", "Marker", 4, 1), 0);
    ASSERT_EQ(BMCSDeleteVariable("@REV3", "StupFLG2"), 0);
    EXPECT_NE(InitSystemFolder(), 0);
    EXPECT_EQ(read("@APLWORK", "History"), std::vector<unsigned char>(12, 0x5A));
    EXPECT_FALSE(has("@APLWORK", "SaveHist"));
    EXPECT_TRUE(has("system", "eScreen"));
    EXPECT_FALSE(has("@APLWORK", "eScreen"));
    EXPECT_TRUE(has("system", "Marker"));
    EXPECT_TRUE(names("@REV2").empty());
}

// An eZettel document swaps the system folder and gives it back whole.
TEST_F(SystemFolderTest, EZettelOpenAndCloseRoundTrip) {
    ASSERT_EQ(create("system", "Marker", 4, 9), 0);
    ASSERT_EQ(BMCSCreateFolder("work", nullptr), 0);
    ASSERT_EQ(BMCSSetCurrentFolder("work", nullptr, nullptr), 0);
    ASSERT_EQ(Open_eZetMCS(), 0);
    EXPECT_EQ(current(), "eZet");
    EXPECT_FALSE(has("system", "Marker"));
    EXPECT_TRUE(has("@REV2", "PackData"));

    ASSERT_EQ(create("@REV1", "eZetSave", 16, 7, MCS_TYPE_MEM), 0);
    ASSERT_EQ(create("@REV1", "Other", 4), 0);
    ASSERT_EQ(create("eZet", "x", 4), 0);
    EXPECT_EQ(Close_eZetMCS(), 0);
    EXPECT_EQ(read("system", "Marker"), std::vector<unsigned char>(4, 9));
    EXPECT_EQ(current(), "work");
    EXPECT_EQ(names("@REV1"), std::vector<std::string>{"eZetSave"});
    EXPECT_EQ(read("@REV1", "eZetSave"), std::vector<unsigned char>(16, 7));
    EXPECT_TRUE(names("@REV2").empty());
    MCSFolderRecord* record = nullptr;
    EXPECT_NE(BMCSSearchFolder("eZet", &record, nullptr), 0);
}

// A close whose package cannot be unpacked must delete nothing.
TEST_F(SystemFolderTest, CloseWithoutPackageChangesNothing) {
    ASSERT_EQ(BMCSCreateFolder("eZet", nullptr), 0);
    ASSERT_EQ(create("eZet", "x", 4), 0);
    ASSERT_EQ(create("@REV2", "Keep", 4), 0);
    ASSERT_EQ(create("system", "eScreen", 8, 0x33), 0);
    EXPECT_NE(Close_eZetMCS(), 0);
    EXPECT_TRUE(has("eZet", "x"));
    EXPECT_TRUE(has("@REV2", "Keep"));
    EXPECT_TRUE(has("system", "eScreen"));
}

// Opening needs room for a second system folder.
TEST_F(SystemFolderTest, UnpackNeedsRoom) {
    EXPECT_EQ(IsEnableUnpack(), 0);
    fillMemory(1000);
    EXPECT_EQ(IsEnableUnpack(), 80);
    EXPECT_EQ(Open_eZetMCS(), 80);
    EXPECT_FALSE(has("@REV2", "PackData"));
}

} // namespace

// Wiping the storage drive after a reset, the room in its root, and the
// launcher record put back afterwards.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "apps/storage/StorageReset.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageTestSupport.h"

namespace storage_reset_test {

using Bytes = std::vector<unsigned char>;

struct StorageReset : storagetest::Drive {
    void Folder(const std::string& rest) const { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Host(rest)))); }
    std::vector<std::string> Root() const {
        std::vector<std::string> names;
        for (const QString& n : QDir(QString::fromStdString(flash)).entryList(QDir::AllEntries | QDir::Hidden |
                                                                               QDir::System | QDir::NoDotAndDotDot))
            names.push_back(n.toStdString());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Guards the reset of the drive: folders with their contents, read-only
// and hidden files all go, each entry is counted, and the read-only guard
// is back afterwards.
TEST_F(StorageReset, DeletesEverythingInTheRoot) {
    Folder("docs/inner");
    PutHost(Host("docs/inner/a.txt"), "a");
    PutHost(Host("top.csv"), "1,2");
    PutHost(Host(".hidden"), "h");
    PutHost(Host("locked.bin"), "l");
    ASSERT_EQ(chmod(Host("locked.bin").c_str(), 0444), 0);
    int count = 5;
    EXPECT_EQ(DeleteAllFlashData(nullptr, &count, 0, 0), 0);
    EXPECT_EQ(count, 9);
    EXPECT_TRUE(Root().empty());
    EXPECT_EQ(StorageAPI::Dfile_GetROnlyEnableFlag(), 1);
    EXPECT_TRUE(Exists(flash));
}

// Guards add-in and language files: kept on request (and then the drive
// is not formatted, which would take them), deleted otherwise; only the
// root's own files count as such.
TEST_F(StorageReset, AddinFilesAreKeptOnRequest) {
    const struct {
        int keep;
        std::vector<std::string> left;
    } cases[] = {
        {1, {"Game.Q2E", "fr.LNG"}},
        {0, {}},
    };
    for (const auto& c : cases) {
        PutHost(Host("Game.Q2E"), "add-in");
        PutHost(Host("fr.LNG"), "language");
        PutHost(Host("note.txt"), "n");
        Folder("tools.q2e");
        PutHost(Host("tools.q2e/x.q2e"), "x");
        int count = 0;
        EXPECT_EQ(DeleteAllFlashData(nullptr, &count, 0, c.keep), 0) << c.keep;
        EXPECT_EQ(count, 4) << c.keep;
        EXPECT_EQ(Root(), c.left) << c.keep;
    }
}

// Guards a deletion that fails: its error is answered, not 0, and the
// drive is not formatted afterwards (the format would remove the file the
// deletion could not reach). Here a host file whose name the drive writes
// as more than 256 bytes.
TEST_F(StorageReset, AFailedDeletionIsAnsweredAndStopsTheFormat) {
    const std::string unreachable(86, '\x01');
    PutHost(Host(unreachable), "x");
    PutHost(Host("b.txt"), "b");
    int count = 0;
    EXPECT_EQ(DeleteAllFlashData(nullptr, &count, 0, 0), DFILE_ERR_PATH_LONG);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Root(), std::vector<std::string>{unreachable});
}

// Guards the root-folder rule of a drive on a host drive root: a long name
// takes two of 512 entries; at 510 only a short new name fits.
TEST_F(StorageReset, RoomInTheRootOfAHostDrive) {
    EXPECT_TRUE(IsMakeFileIn("E:\\", "x", "\\\\fls0\\averyverylongname"));
    for (int i = 0; i < 508; ++i)
        PutHost(Host("f" + std::to_string(i)), "");
    PutHost(Host("longer than 12"), "");  // two entries: 510 in use
    const char* const shortName = "\\\\fls0\\twelve.chars";
    const char* const longName = "\\\\fls0\\thirteen.char";
    EXPECT_TRUE(IsMakeFileIn("E:\\", "x", shortName));
    EXPECT_FALSE(IsMakeFileIn("E:\\", "x", longName));
    EXPECT_TRUE(IsMakeFileIn("E:\\", "", longName));          // nothing to check
    EXPECT_TRUE(IsMakeFileIn("C:\\data\\", "x", longName));   // no root-folder limit
    EXPECT_TRUE(IsMakeFile("x", longName));                   // the drive's own folder
    PutHost(Host("g"), "");
    EXPECT_FALSE(IsMakeFileIn("E:\\", "x", shortName));
}

struct AfterReset : ::testing::Test {
    void SetUp() override { ASSERT_EQ(BMCSInitial(), 0); }
    void TearDown() override { BMCSFreeBlock(); }
    static Bytes Read(const char* folder, const char* name, unsigned char* type = nullptr) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, type, nullptr, &data, &size) != 0)
            return {};
        return {data, data + size};
    }
};

// Guards the launcher record after a reset: 12 bytes of type 78 holding
// 0, 1, 1 as the host keeps integers; an existing record is left alone.
TEST_F(AfterReset, TheDummyLauncherRecord) {
    CreateSameConditionAfterInit after;
    EXPECT_EQ(after.MakeDummyIconMenuData(), 1);
    unsigned char type = 0;
    const Bytes want = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(Read("@REV3", "ICONMENP", &type), want);
    EXPECT_EQ(type, 78);
    const Bytes mine = {2, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0};
    ASSERT_EQ(BMCSOverWriteData("@REV3", "ICONMENP", 0, 12, mine.data()), 0);
    EXPECT_EQ(after.MakeDummyIconMenuData(), 0);
    EXPECT_EQ(Read("@REV3", "ICONMENP"), mine);
}

// Guards what follows an initialization: every group's registry file is
// made again, and the launcher record only when asked for.
TEST_F(AfterReset, AfterAnInitialization) {
    for (int dummyMenu : {0, 1}) {
        for (const char* file : {"Setup", "Graph", "Stat", "Solve", "Runcas", "Calc"})
            BMCSDeleteVariable("@REV3", file);
        BMCSDeleteVariable("@REV3", "ICONMENP");
        CreateSameConditionAfterInit().CreateSameConditionAfterInit_Main(dummyMenu);
        for (const char* file : {"Setup", "Graph", "Stat", "Solve", "Runcas", "Calc"})
            EXPECT_FALSE(Read("@REV3", file).empty()) << file;
        EXPECT_EQ(Read("@REV3", "ICONMENP").size(), dummyMenu ? 12u : 0u);
    }
}

} // namespace storage_reset_test

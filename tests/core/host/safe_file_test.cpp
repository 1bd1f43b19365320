#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <string>

#include "core/host/SafeFile.h"
#include "support/DeviceNode.h"
#include "support/FifoWatchdog.h"
#include "support/InterruptedSave.h"

namespace safe_file_test {

namespace fs = std::filesystem;
using safefile::Target;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The names in the folder.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// A folder of its own ("home") beside another ("elsewhere") that a save
// in home must never reach.
class SafeFile : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/safe_file_testXXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        home = root / "home";
        elsewhere = root / "elsewhere";
        fs::create_directories(home / "sub");
        fs::create_directories(elsewhere);
    }
    void TearDown() override { fs::remove_all(root); }

    // Every regular file below root, links left out: a save leaves no
    // temporary file behind.
    int RegularFiles() const {
        int n = 0;
        for (const auto& e : fs::recursive_directory_iterator(root))
            n += e.symlink_status().type() == fs::file_type::regular;
        return n;
    }

    fs::path root, home, elsewhere;
};

// What is at a name decides whether a save may replace it: only a regular
// file or nothing, reached through links that stay in the folder. A
// refused save changes nothing, and nothing is read from a file of
// another kind or waited for.
TEST_F(SafeFile, SavesOnlyOverRegularFilesInTheirFolder) {
    struct Case {
        const char* name;
        std::function<void()> make;  // puts the thing at home/"x"
        Target kind;
        fs::path written;  // the file that gets the bytes; empty when refused
        bool readable;     // OpenForReading opens it
    };
    const fs::path x = home / "x";
    const fs::path outside = elsewhere / "other";
    const Case cases[] = {
        {"regular file", [&] { WriteAll(x, "old"); }, Target::Regular, x, true},
        {"absent", [] {}, Target::Absent, x, false},
        {"FIFO", [&] { ASSERT_EQ(mkfifo(x.c_str(), 0644), 0); }, Target::NotRegular, {}, false},
        {"device", [&] { testsupport::MakeDeviceNode(x.string()); }, Target::NotRegular, {}, false},
        {"folder", [&] { fs::create_directory(x); }, Target::NotRegular, {}, false},
        {"link inside the folder", [&] { WriteAll(home / "sub/real", "old"); fs::create_symlink("sub/real", x); },
         Target::Regular, home / "sub/real", true},
        {"link out of the folder", [&] { WriteAll(outside, "old"); fs::create_symlink(outside, x); },
         Target::OutsideFolder, {}, true},
        {"relative link out of the folder", [&] { WriteAll(outside, "old"); fs::create_symlink("../elsewhere/other", x); },
         Target::OutsideFolder, {}, true},
        {"link to a device elsewhere", [&] {
             testsupport::MakeDeviceNode((elsewhere / "device").string());
             fs::create_symlink(elsewhere / "device", x);
         },
         Target::OutsideFolder, {}, false},
        {"link to a device inside the folder", [&] {
             testsupport::MakeDeviceNode((home / "sub/device").string());
             fs::create_symlink("sub/device", x);
         },
         Target::NotRegular, {}, false},
        {"dangling link inside the folder", [&] { fs::create_symlink("sub/new", x); }, Target::Absent,
         home / "sub/new", false},
        {"dangling link out of the folder", [&] { fs::create_symlink(outside, x); }, Target::OutsideFolder, {},
         false},
        {"link into a linked folder elsewhere", [&] {
             WriteAll(outside, "old");
             fs::create_directory_symlink(elsewhere, home / "away");
             fs::create_symlink("away/other", x);
         },
         Target::OutsideFolder, {}, true},
        {"loop of links", [&] { fs::create_symlink("y", x); fs::create_symlink("x", home / "y"); }, Target::BadLink,
         {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home);
        fs::remove_all(elsewhere);
        fs::create_directories(home / "sub");
        fs::create_directories(elsewhere);
        c.make();
        const fs::file_status before = fs::symlink_status(x);
        const int files = RegularFiles();

        const safefile::SaveTarget target = safefile::ResolveSaveTarget(x.string());
        EXPECT_EQ(target.kind, c.kind);
        if (!c.written.empty()) {
            EXPECT_EQ(target.path, fs::weakly_canonical(c.written).string());
        }

        {
            testsupport::FifoWatchdog watchdog(x.string());
            const int fd = safefile::OpenForReading(x.string());
            EXPECT_EQ(fd >= 0, c.readable);
            if (fd >= 0)
                close(fd);
            EXPECT_FALSE(watchdog.Rescued()) << "the open waited for the FIFO's writer";
        }

        Target refused = Target::Unreachable;
        const bool saved = safefile::WriteFile(x.string(), "new", 3, std::string(), &refused);
        EXPECT_EQ(refused, c.kind);
        EXPECT_EQ(saved, !c.written.empty());
        // A link stays a link, a FIFO or a device what it was; only a save
        // of the name itself makes it a file.
        EXPECT_EQ(fs::symlink_status(x).type(), c.written == x ? fs::file_type::regular : before.type());
        for (const fs::path& special : {elsewhere / "device", home / "sub/device"})
            if (fs::exists(fs::symlink_status(special))) {
                EXPECT_FALSE(fs::is_regular_file(special)) << special << " was replaced";
            }
        if (!c.written.empty()) {
            EXPECT_EQ(ReadAll(c.written), "new");
        }
        if (fs::exists(outside)) {
            EXPECT_EQ(ReadAll(outside), "old") << "nothing out of the folder is written";
        }
        EXPECT_EQ(RegularFiles(), files + (c.kind == Target::Absent ? 1 : 0)) << "no temporary file is left";
    }
    EXPECT_LT(safefile::OpenForReading("/dev/zero"), 0);
    EXPECT_EQ(safefile::ResolveSaveTarget((root / "missing/x").string()).kind, Target::Unreachable);
}

// A save given a folder of its own is held to it: a name in a subfolder
// may be saved, a link out of the given folder may not, however short.
TEST_F(SafeFile, AGivenFolderBoundsTheSave) {
    WriteAll(home / "real", "old");
    fs::create_symlink("../real", home / "sub/link");
    EXPECT_EQ(safefile::ResolveSaveTarget((home / "sub/link").string()).kind, Target::OutsideFolder);
    EXPECT_EQ(safefile::ResolveSaveTarget((home / "sub/link").string(), home.string()).kind, Target::Regular);
    EXPECT_TRUE(safefile::WriteFile((home / "sub/link").string(), "new", 3, home.string()));
    EXPECT_EQ(ReadAll(home / "real"), "new");
    EXPECT_TRUE(fs::is_symlink(home / "sub/link"));
    EXPECT_EQ(safefile::ResolveSaveTarget((home / "real").string(), (home / "sub").string()).kind,
              Target::OutsideFolder);
}

// A replaced file keeps its permissions; an unfinished or failed save
// leaves the old file as it was.
TEST_F(SafeFile, TheOldFileStaysUntilTheNewOneIsComplete) {
    const fs::path x = home / "x";
    WriteAll(x, "old");
    fs::permissions(x, fs::perms::owner_read | fs::perms::owner_write);
    {
        safefile::SafeWrite save(x.string());
        ASSERT_TRUE(save.IsOpen());
        ASSERT_TRUE(save.Write("half", 4));
        EXPECT_EQ(ReadAll(x), "old");
    }
    EXPECT_EQ(ReadAll(x), "old");
    EXPECT_EQ(RegularFiles(), 1);

    {
        safefile::SafeWrite save(x.string());
        ASSERT_TRUE(save.Write("new", 3));
        // A FIFO put in the file's place meanwhile is not replaced.
        fs::remove(x);
        ASSERT_EQ(mkfifo(x.c_str(), 0644), 0);
        EXPECT_FALSE(save.Commit());
        EXPECT_TRUE(fs::is_fifo(x));
        fs::remove(x);
    }
    WriteAll(x, "old");
    fs::permissions(x, fs::perms::owner_read | fs::perms::owner_write);
    safefile::SafeWrite save(x.string());
    ASSERT_TRUE(save.Write("new", 3));
    EXPECT_TRUE(save.Commit());
    EXPECT_EQ(ReadAll(x), "new");
    EXPECT_EQ(fs::status(x).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(RegularFiles(), 1);
}

// What saves of a file left unfinished is removed, and nothing else: not
// the file, not another file's, not the user's own files whose names look
// alike, not a link or a folder of such a name, nor a file of another user.
TEST_F(SafeFile, OnlyWhatSavesLeftUnfinishedIsRemoved) {
    const fs::path doc = home / "doc.vqd";
    WriteAll(doc, "the document");
    ASSERT_TRUE(testsupport::InterruptedSave((home / "other.vqd").string()));
    std::set<std::string> kept = Names(home);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(testsupport::InterruptedSave(doc.string()));
    ASSERT_EQ(Names(home).size(), kept.size() + 3);
    for (const char* own : {"doc.vqd.backup", "doc.vqd.Ab12Cd", "doc.vqd.saving-old", "doc.vqd.saving-ab!cde",
                            "doc.vqd.saving-Ab12Cd7", "xdoc.vqd.saving-Ab12Cd"}) {
        WriteAll(home / own, "the user's");
        kept.insert(own);
    }
    WriteAll(elsewhere / "target", "kept");
    fs::create_symlink(elsewhere / "target", home / "doc.vqd.saving-Link01");
    fs::create_directory(home / "doc.vqd.saving-Fold01");
    kept.insert({"doc.vqd.saving-Link01", "doc.vqd.saving-Fold01"});
    if (geteuid() == 0) {
        WriteAll(home / "doc.vqd.saving-Other1", "another user's");
        ASSERT_EQ(chown((home / "doc.vqd.saving-Other1").c_str(), 65534, 65534), 0);
        kept.insert("doc.vqd.saving-Other1");
    }

    EXPECT_EQ(safefile::RemoveUnfinishedSaves(doc.string()), 3);
    EXPECT_EQ(Names(home), kept);
    EXPECT_EQ(ReadAll(doc), "the document");
    EXPECT_EQ(ReadAll(elsewhere / "target"), "kept");
    EXPECT_EQ(safefile::RemoveUnfinishedSaves(doc.string()), 0);

    // A file reached through a link is saved beside the link's end, and its
    // unfinished saves are found there.
    WriteAll(home / "sub/real.vqd", "linked");
    fs::create_symlink("sub/real.vqd", home / "link.vqd");
    ASSERT_TRUE(testsupport::InterruptedSave((home / "link.vqd").string()));
    ASSERT_EQ(Names(home / "sub").size(), 2u);
    EXPECT_EQ(safefile::RemoveUnfinishedSaves((home / "link.vqd").string()), 1);
    EXPECT_EQ(Names(home / "sub"), std::set<std::string>{"real.vqd"});
}

// A name that nearly fills what a folder takes (a 244-letter document and
// its extension) is saved too: the save's own new file cuts the name to
// fit, and what such a save left unfinished is still found and removed.
TEST_F(SafeFile, ANameThatNearlyFillsTheFolderLimitIsSaved) {
    for (const size_t length : {size_t{241}, size_t{248}, size_t{255}}) {
        SCOPED_TRACE(length);
        const fs::path doc = home / (std::string(length - 4, 'n') + ".vqd");
        {
            safefile::SafeWrite save(doc.string());
            ASSERT_TRUE(save.IsOpen());
            ASSERT_TRUE(save.Write("saved", 5));
            ASSERT_TRUE(save.Commit());
        }
        EXPECT_EQ(ReadAll(doc), "saved");
        EXPECT_EQ(Names(home), (std::set<std::string>{"sub", doc.filename().string()}));

        ASSERT_TRUE(testsupport::InterruptedSave(doc.string()));
        ASSERT_EQ(Names(home).size(), 3u);
        EXPECT_EQ(safefile::RemoveUnfinishedSaves(doc.string()), 1);
        EXPECT_EQ(Names(home), (std::set<std::string>{"sub", doc.filename().string()}));
        fs::remove(doc);
    }
}

} // namespace safe_file_test

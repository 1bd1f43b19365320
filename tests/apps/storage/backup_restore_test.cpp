// Whole-state backups on the storage drive: what a backup holds, the two
// restore modes, the files a restore refuses without changing anything,
// and a failed backup that keeps the old one.
#include <gtest/gtest.h>

#include <QDir>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DialogDrive.h"
#include "apps/storage/BackupRestore.h"
#include "apps/storage/CleareZetandMCSPopup.h"
#include "apps/storage/VqdRecords.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/VqdMainMemory.h"
#include "core/storage/cFile.h"
#include "runtime/ShellHooks.h"

namespace storage_backup_restore_test {

using namespace modalsteps;

// Makes backups of a small flash image and of the main-memory block, changes both, restores, and
// compares what is there with what was expected. Documents go in through the cFile calls and
// variables through the BMCS calls; BackupVQD turns them into a file on the host, and Restore
// reads one back. Damaged files are either a good backup with bytes altered or streams put
// together record by record. The two switches here are what the break and battery hooks report, so
// a test raises one, makes its call and lowers it again.
int gBreak = 0, gLowBattery = 0;

// Walks the presentation's own list of children and does not go down into them, so a window nested
// inside another is not found. Null means none of that type is there.
template <class W> W* FindThing() {
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
        if (auto* w = dynamic_cast<W*>(t)) return w;
    return nullptr;
}

struct Backup : DialogDrive {
    void SetUp() override {
        DialogDrive::SetUp();
        api.MemoryCurrentDirectory(1);
        // A new image for each test keeps folder counts predictable; the "00020002" check further
        // down depends on it.
        image.DestroyImage();
        image.NewImage();
        gBreak = gLowBattery = 0;
        // The hooks read globals rather than the fixture, so they stay valid after the fixture is
        // gone.
        BackupRestore::breakCheck = [] { return gBreak; };
        BackupRestore::lowBatteryCheck = [] { return gLowBattery; };
    }
    void TearDown() override {
        // Cleared here as well as in the test that sets it, because a failed ASSERT there would
        // leave the path in place for the next test.
        shellHooks().activeDocumentPath = [] { return QString(); };
        image.DestroyImage();
        DialogDrive::TearDown();
    }
    // The path must hold a backslash: the part before it is the folder to make. An existing
    // document is removed first and created anew at the full size, so no tail of longer old
    // contents can remain. A failed ASSERT leaves this helper but not the calling test.
    void Document(const std::string& path, const std::string& bytes) {
        cFile_MkFolder(path.substr(0, path.find('\\')).c_str());
        cFile_RemoveEntry(path.c_str());
        ASSERT_EQ(cFile_CreateEntry(path.c_str(), static_cast<int>(bytes.size())), 0);
        const cFileHandle h = cFile_Open(path.c_str(), 2);
        ASSERT_GT(h, 0);
        ASSERT_EQ(cFile_Write(h, bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
        cFile_Close(h);
    }
    // A document that isn't there reads as "<missing>", so tests can compare one string for both
    // presence and contents.
    std::string DocumentBytes(const std::string& path) {
        int size = 0, type = 0, attributes = 0;
        if (cFile_GetFileInfo(path.c_str(), &size, &type, &attributes) != 0) return "<missing>";
        std::string bytes(static_cast<size_t>(size), '\0');
        const cFileHandle h = cFile_Open(path.c_str(), 1);
        cFile_Read(h, bytes.data(), size);
        cFile_Close(h);
        return bytes;
    }
    // Bit 0 of the attributes is the read-only mark; the tests set it by passing 0x8001 to
    // cFile_ChangeEntry. A missing document also gives false.
    bool ReadOnly(const std::string& path) {
        int size = 0, type = 0, attributes = 0;
        return cFile_GetFileInfo(path.c_str(), &size, &type, &attributes) == 0 && (attributes & 1);
    }
    static void Put(const char* folder, const char* name, const std::string& bytes, int type = MCS_TYPE_STRING) {
        std::string padded = bytes;
        // Sizes are rounded up to a multiple of 4 and filled with NULs: the 9 bytes of "old value"
        // become (9 + 3) / 4 * 4 = 12.
        padded.resize((bytes.size() + 3) / 4 * 4, '\0');
        unsigned char number = 0;
        BMCSCreateFolder(folder, &number);
        BMCSDeleteVariable(folder, name);
        ASSERT_EQ(BMCSCreateVariable(folder, name, type, static_cast<uint32_t>(padded.size()), padded.data()), 0);
    }
    static std::string Get(const char* folder, const char* name) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size) != 0) return "<missing>";
        std::string s(reinterpret_cast<const char*>(data), size);
        // Cuts off the padding Put added. A value without a NUL is kept whole, since find then
        // gives npos; one with a NUL inside would come back short.
        return s.substr(0, s.find('\0'));
    }
    // The mode goes to the constructor and the drive is fixed. A parent window is passed only
    // where the clearing popup is wanted.
    int Restore(int kind, const char* file = "state.vqd", KitThing* parent = nullptr) {
        return BackupRestore(kind).RestoreVQD("\\\\fls0", file, "Open", "One moment", parent);
    }
    // The state a refused restore must leave as it was.
    std::string Snapshot() {
        std::string s;
        // Folders and files are taken in the order the image lists them, so a mere reordering also
        // counts as a change.
        for (const FlashFolder* folder : image.Folders()) {
            s += std::string(folder->Name()) + "{";
            for (const FlashFile* file : folder->files)
                s += std::string(file->Name()) + "=" + DocumentBytes(std::string(folder->Name()) + "\\" + file->Name()) + ";";
            s += "}";
        }
        // The length is given because the block is binary and would otherwise end at its first
        // NUL.
        return s + std::string(reinterpret_cast<const char*>(mcsState().block), MCS_TOTAL_SIZE);
    }
    StorageAPI api;
    // Bound when the fixture is built, before SetUp runs, so SetUp empties and refills this same
    // object.
    FlashFileSystem& image = *GetActiveFlashImage();
};

// A hand-made backup: the documents given and main memory as it is now.
std::vector<unsigned char> Stream(const std::function<void(VqdRecordWriter&)>& documents, int folders,
                                  uint32_t compressedLimit = 0) {
    VqdRecordWriter out(false);
    out.Text("0002");
    // The count is stated by the caller and not checked against what the callback writes, which
    // lets a test claim 2 folders and supply 1.
    out.Hex(static_cast<uint32_t>(folders), 4, true);
    documents(out);
    std::vector<unsigned char> stream;
    VqdDeflateMainMemory(stream);
    out.Hex(3, 2);
    out.Hex(MCS_TOP_ADDRESS, 8);
    out.Hex(MCS_TOTAL_SIZE, 8);
    // Zero states the true length. Another value is written in its place while the data that
    // follows stays as it is, so the two disagree.
    out.Hex(compressedLimit ? compressedLimit : static_cast<uint32_t>(stream.size()), 8);
    out.Raw(stream.data(), stream.size());
    out.Hex(4, 2);
    // Comes last, after the false counts and lengths, so these do not show up as a checksum error.
    out.Checksum();
    return out.bytes;
}

// Writes a folder record (1) followed by one document record (2). Names go in unaltered, so a
// caller can plant one that a restore must refuse.
void OneDocument(VqdRecordWriter& out, const char* folder, const char* name, const std::string& bytes) {
    out.Name(1, folder);
    out.Hex(1, 4);
    out.Name(2, name);
    out.Hex(1, 2);
    out.Hex(0, 2);
    out.Hex(static_cast<uint32_t>(bytes.size()), 8);
    out.Raw(bytes.data(), bytes.size());
}

// Merge is tried on every mix of old and new: a deleted document returns, a newer one stays, an
// unlocked variable takes the backup's value, and a locked one keeps its present value.
TEST_F(Backup, HoldsTheDocumentsAndMainMemoryAndMergesThemBack) {
    Document("work.ZET\\one.EZE", "first document");
    Document("work.ZET\\notes.txt", "not a document");
    Document("work.ZET\\same.EZE", "unchanged");
    Put("main", "kept", "from the backup");
    Put("main", "locked", "old value");
    BMCSVariableLockOn("main", "locked");

    uint32_t size = 0, compressed = 0;
    // The size is asked for before the file exists, then compared with the length of the file
    // really written.
    ASSERT_EQ(BackupRestore(0).GetVQDDataSize(&size, &compressed), 0);
    ASSERT_EQ(BackupRestore(0).BackupVQD("\\\\fls0", "state", 0), 0);
    const std::string file = ReadHost(Host("state.vqd"));
    EXPECT_EQ(file.size(), size);
    EXPECT_EQ(file.substr(0, 8), "00020002"); // version, then "main.ZET" and "work.ZET"
    EXPECT_EQ(file.find("notes.txt"), std::string::npos);

    // The desktop's own reader takes the backup as a document of its own.
    {
        FlashFileSystem other;
        ASSERT_TRUE(other.OpenImage(Host("state.vqd").c_str()));
        ASSERT_NE(other.FindFolder("work.ZET"), nullptr);
        EXPECT_NE(other.FindFolder("work.ZET")->FindFile("one.EZE"), nullptr);
        EXPECT_EQ(other.FindFolder("work.ZET")->FindFile("notes.txt"), nullptr);
        // Main memory is pointed back at the active image's block while the second image still
        // exists, because the BMCS calls below must work on the active one.
        SetMCSTopAddress(image.Block());
    }

    cFile_RemoveEntry("work.ZET\\one.EZE");
    Document("work.ZET\\two.EZE", "made after the backup");
    ASSERT_EQ(cFile_ChangeEntry("work.ZET\\same.EZE", 0x8001), 0);
    // Counted before the changes: "kept" and "locked" are replaced, not added, so the count may
    // grow by just one, for "added".
    const int variables = GetMcsDataCount();
    Put("main", "kept", "changed since");
    BMCSVariableLockOff("main", "locked");
    Put("main", "locked", "new value");
    BMCSVariableLockOn("main", "locked");
    Put("main", "added", "after the backup");
    EXPECT_EQ(GetMcsDataCount(), variables + 1);

    ASSERT_EQ(Restore(BackupRestore::Merge), 0);
    EXPECT_EQ(DocumentBytes("work.ZET\\one.EZE"), "first document");
    EXPECT_EQ(DocumentBytes("work.ZET\\two.EZE"), "made after the backup");
    EXPECT_EQ(DocumentBytes("work.ZET\\same.EZE"), "unchanged");
    EXPECT_TRUE(ReadOnly("work.ZET\\same.EZE"));
    EXPECT_EQ(Get("main", "kept"), "from the backup");
    EXPECT_EQ(Get("main", "locked"), "new value");
    EXPECT_EQ(Get("main", "added"), "after the backup");
}

// Both documents differ from the backup and the read-only mark alone decides. The edited one is 24
// bytes against 13 in the backup, so a restore that left the old tail behind would fail the
// comparison.
TEST_F(Backup, MergeKeepsReadOnlyDocumentsAndReplacesChangedOnes) {
    Document("work.ZET\\guarded.EZE", "in the backup");
    Document("work.ZET\\edited.EZE", "in the backup");
    ASSERT_EQ(BackupRestore(0).BackupVQD("\\\\fls0", "state.vqd", 0), 0);
    Document("work.ZET\\guarded.EZE", "guarded since");
    ASSERT_EQ(cFile_ChangeEntry("work.ZET\\guarded.EZE", 0x8001), 0);
    Document("work.ZET\\edited.EZE", "edited since, and longer");

    ASSERT_EQ(Restore(BackupRestore::Merge), 0);
    EXPECT_EQ(DocumentBytes("work.ZET\\guarded.EZE"), "guarded since");
    EXPECT_EQ(DocumentBytes("work.ZET\\edited.EZE"), "in the backup");
}

// The records differ in why they end as they do. "picture" and "SetupX" are in the backup yet are
// gone afterwards, so they are cleared and not brought back; "softkey" survives the clearing with
// its present value, not the backup's.
TEST_F(Backup, ReplaceClearsEverythingButWhatTheSystemKeeps) {
    Document("work.ZET\\one.EZE", "in the backup");
    Put("main", "kept", "from the backup");
    Put("main", "picture", "a picture", MCS_TYPE_PICTURE);
    Put("system", "SetupX", "set-up of the backup");
    Put("@REV3", "softkey", "layout of the backup");
    ASSERT_EQ(BackupRestore(0).BackupVQD("\\\\fls0", "state.vqd", 0), 0);

    Document("later.ZET\\two.EZE", "made after the backup");
    Put("main", "added", "after the backup");
    Put("main", "picture", "another picture", MCS_TYPE_PICTURE);
    Put("@REV3", "softkey", "layout kept");

    // Over the launcher's window the clearing runs under its popup, which
    // also puts back the launcher's record.
    BMCSDeleteVariable("@REV3", "ICONMENP");
    ASSERT_EQ(Restore(BackupRestore::Replace, "state.vqd", KitThing::Presentation()), 0);
    EXPECT_EQ(FindThing<CleareZetandMCSPopup>(), nullptr);
    EXPECT_NE(Get("@REV3", "ICONMENP"), "<missing>");
    EXPECT_EQ(DocumentBytes("work.ZET\\one.EZE"), "in the backup");
    EXPECT_EQ(image.FindFolder("later.ZET"), nullptr);
    EXPECT_EQ(Get("main", "kept"), "from the backup");
    EXPECT_EQ(Get("main", "added"), "<missing>");
    EXPECT_EQ(Get("main", "picture"), "<missing>");
    EXPECT_EQ(Get("system", "SetupX"), "<missing>");
    EXPECT_EQ(Get("@REV3", "softkey"), "layout kept");
}

// Every file below is refused with 32 in both modes before anything
// changes; each but the first two carries a correct checksum, so only the
// bound checks can refuse it.
TEST_F(Backup, DamagedOrHostileFilesChangeNothing) {
    Document("work.ZET\\one.EZE", "the document");
    Put("main", "marker", "the value");
    ASSERT_EQ(BackupRestore(0).BackupVQD("\\\\fls0", "good.vqd", 0), 0);
    const std::string good = ReadHost(Host("good.vqd"));
    std::string flipped = good;
    // Offset 4 is the "d" of "document", and flipping its lowest bit makes it "e". The search
    // works because document bytes stand uncompressed in the file.
    flipped[good.find("the document") + 4] ^= 0x01;
    std::string version = good;
    version[3] = '3';
    const std::string longName(265, 'n');
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"one changed byte", flipped},
        {"version 0003", version},
        {"cut short", good.substr(0, good.size() - 40)},
        {"a folder name reaching out",
         [] {
             const auto s = Stream([](VqdRecordWriter& o) { OneDocument(o, "..\\x.ZET", "a.EZE", "x"); }, 1);
             return std::string(s.begin(), s.end());
         }()},
        {"a document name with a backslash",
         [] {
             const auto s = Stream([](VqdRecordWriter& o) { OneDocument(o, "w.ZET", "a\\b.EZE", "x"); }, 1);
             return std::string(s.begin(), s.end());
         }()},
        {"documents in a folder that is no eZettel folder",
         [] {
             const auto s = Stream([](VqdRecordWriter& o) { OneDocument(o, "plain", "a.EZE", "x"); }, 1);
             return std::string(s.begin(), s.end());
         }()},
        {"a name of 265 bytes",
         [&] {
             const auto s = Stream([&](VqdRecordWriter& o) { OneDocument(o, "w.ZET", (longName).c_str(), "x"); }, 1);
             return std::string(s.begin(), s.end());
         }()},
        {"more folders stated than held",
         [] {
             // After the one folder the reader meets the main-memory record (3) where a second
             // folder is due.
             const auto s = Stream([](VqdRecordWriter& o) { OneDocument(o, "w.ZET", "a.EZE", "x"); }, 2);
             return std::string(s.begin(), s.end());
         }()},
        {"a compressed length over 0x80000",
         [] {
             const auto s = Stream([](VqdRecordWriter&) {}, 0, 0x80001);
             return std::string(s.begin(), s.end());
         }()},
    };
    // Taken once, after the streams are built, so a change made by any case also shows in the
    // cases after it.
    const std::string before = Snapshot();
    for (const Case& c : cases) {
        PutHost(Host("bad.vqd"), c.bytes);
        for (int kind : {BackupRestore::Merge, BackupRestore::Replace}) {
            EXPECT_EQ(Restore(kind, "bad.vqd"), 32) << c.what << " " << kind;
            // Compared inside EXPECT_TRUE so that a failure does not print the whole memory block.
            EXPECT_TRUE(Snapshot() == before) << c.what << " " << kind;
        }
    }
    // The good one passes, in the mode that changes most.
    ASSERT_EQ(Restore(BackupRestore::Replace, "good.vqd"), 0);
}

TEST_F(Backup, TheOpenDocumentBreaksAndLowBatteryAreRefused) {
    Document("work.ZET\\one.EZE", "the document");
    ASSERT_EQ(BackupRestore(0).BackupVQD("\\\\fls0", "state.vqd", 0), 0);
    // With the document gone, a restore that went ahead by mistake would bring it back and alter
    // the snapshot.
    cFile_RemoveEntry("work.ZET\\one.EZE");
    const std::string before = Snapshot();

    // Static, so the hook's lambda can use it without a capture.
    static std::string active;
    // Differs from "state.vqd" in letter case alone, so the refusal shows that the open document
    // is recognised whatever its case.
    active = Host("STATE.vqd");
    shellHooks().activeDocumentPath = [] { return QString::fromStdString(active); };
    EXPECT_EQ(Restore(BackupRestore::Replace), 32);
    shellHooks().activeDocumentPath = [] { return QString(); };

    gBreak = 1;
    EXPECT_EQ(Restore(BackupRestore::Replace), 1);
    EXPECT_EQ(BackupRestore(0).BackupVQD("\\\\fls0", "other.vqd", 0), 1);
    // Lowered before the battery is tried, so that 94 can come from the battery check alone.
    gBreak = 0;
    gLowBattery = 1;
    EXPECT_EQ(Restore(BackupRestore::Merge), 94);
    gLowBattery = 0;
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_FALSE(Exists(Host("other.vqd")));
}

TEST_F(Backup, PathsNamesAndAFailedWriteThatKeepsTheOldBackup) {
    EXPECT_EQ(BackupRestore(0).BackupVQD("\\\\fls1", "state", 0), 38);
    EXPECT_EQ(BackupRestore(0).BackupVQD("C:\\state", "state", 0), 38);
    // 252 characters and the added ".vqd" make 256, one more than the longest name tried in the
    // loop below.
    EXPECT_EQ(BackupRestore(0).BackupVQD("\\\\fls0", std::string(252, 'n').c_str(), 0), 146);
    ASSERT_EQ(BackupRestore(0).BackupVQD("\\\\fls0", "STATE.VQD", 0), 0);
    EXPECT_TRUE(Exists(Host("STATE.VQD")));
    EXPECT_FALSE(Exists(Host("STATE.VQD.vqd")));

    // The longest name the drive takes: its new backup cannot be put
    // beside the old one (the path would grow too long), and the old one
    // stays.
    std::string longest;
    // Tries total lengths from 255 downwards, extension included, and keeps the first that is
    // accepted. Stopping above 4 leaves at least one character before ".vqd".
    for (int n = 255; n > 4 && longest.empty(); --n) {
        const std::string name = std::string(static_cast<size_t>(n - 4), 'n') + ".vqd";
        if (BackupRestore(0).BackupVQD("\\\\fls0", name.c_str(), 1) == 0) longest = name;
    }
    ASSERT_FALSE(longest.empty());
    const std::string old = ReadHost(Host(longest));
    // Without this change a new backup could equal the old one, and the last comparison would
    // prove nothing.
    Put("main", "changed", "since the first backup");
    EXPECT_NE(BackupRestore(0).BackupVQD("\\\\fls0", longest.c_str(), 1), 0);
    EXPECT_EQ(ReadHost(Host(longest)), old);
}

// The rows pair near misses: "Setup" is left out in "system" but taken in "main", "setup" is taken
// because case matters, and "Cal" is taken where "Calc1" is not.
TEST_F(Backup, OnlyStartUpKeyboardFontAndSetUpRecordsAreLeftOut) {
    struct Case {
        const char* folder;
        const char* name;
        // 1 when a restore takes the record from the backup, 0 when it passes it over.
        int taken;
    } cases[] = {
        {"system", "Setup", 0},    {"system", "SetupABC", 0}, {"@REV3", "softkey1", 0}, {"@REV3", "ICONMENU", 0},
        {"@REV3", "StupFLG2", 1},  {"system", "setup", 1},    {"main", "Setup", 1},     {"system", "Cal", 1},
        {"system", "Calc1", 0},    {"@REV3", "_osver", 0},    {"systemX", "fontset", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackupRestore::UnnecessityImportDataCheck(c.folder, c.name), c.taken) << c.folder << " " << c.name;
}

} // namespace storage_backup_restore_test

/*
 * Drives FlashFileSystem through its public calls and pins down return codes, stored bytes and
 * limits. The plain tests check the name helpers, which need no file system. The Tree fixture then
 * gives each test a fresh tree of two folders, and its helpers store, read back and list entries
 * so that a test can compare whole strings. The callback tests attach a counter or a recorder to
 * that tree and detach it before the test body ends. The last test adds main memory, where the
 * modified state also depends on variables changed outside the file system object.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

namespace flash_image_tests {

// One row of a name table: the bytes to test and the verdict expected for them.
struct Named {
    const char* text;
    bool valid;
};

// The result points at the backslash itself, not at the file name after it: "main.ZET" is 8 bytes
// long, so path + 8 is the separator. The extension must be exactly ".ZET" in capitals and must
// touch the backslash, otherwise the result is null. With two folder parts the first one wins,
// hence twice + 5.
TEST(FlashNames, FolderPartEndsAtTheFirstZetBackslash) {
    const char* path = "main.ZET\\a.EZE";
    EXPECT_EQ(FlashFindFilename(path), path + 8);
    EXPECT_EQ(FlashFindFilename("main.ZETx\\a"), nullptr);
    EXPECT_EQ(FlashFindFilename("main\\a"), nullptr);
    EXPECT_EQ(FlashFindFilename("main.zet\\a"), nullptr);
    const char* twice = "a.ZET\\b.ZET\\c";
    EXPECT_EQ(FlashFindFilename(twice), twice + 5);
    // The flag chooses which part comes back: true gives the start of the path, false gives the
    // same pointer as FlashFindFilename.
    EXPECT_EQ(FlashFindFilenameEx(path, true), path);
    EXPECT_EQ(FlashFindFilenameEx(path, false), path + 8);
}

TEST(FlashNames, ValidNameRules) {
    // A name may hold one dot followed by one to three characters, and neither wildcards nor a
    // backslash. Text before the dot may be missing, and so may the whole name. In "\xFF.EZE1" the
    // lead byte swallows the dot, so the four characters after it are no extension and the name
    // passes. A lead byte at the very end, as in "x\xEC", passes too.
    const Named names[] = {
        {"abc.EZE", true},  {"abcdef", true},   {"a.b.EZE", false}, {"a.EZEX", false}, {"a*b", false},
        {"a?b", false},     {"a\\b", false},    {".EZE", true},     {"ab.", false},    {"", true},
        // A lead byte takes the next byte with it, whatever it is.
        {"\xEC*x", true},   {"\x7F?", true},    {"\xFF.EZE1", true}, {"x\xEC", true},
    };
    for (const Named& n : names)
        EXPECT_EQ(IsValidFlashName(n.text), n.valid) << n.text;
    EXPECT_FALSE(IsValidFlashName(nullptr));

    // Folder names are checked without their extension, so even "main.ZET" fails because of its
    // dot. In "\xEC." the dot is the second half of a two-byte character and does not count.
    const Named paths[] = {{"main", true}, {"main.ZET", false}, {"a*", false}, {"\xEC.", true}, {"a\\", false}};
    for (const Named& n : paths)
        EXPECT_EQ(IsValidFlashPath(n.text), n.valid) << n.text;

    // Matching ignores case, "*.*" also accepts a name that has no dot, and an empty pattern lets
    // the name through.
    EXPECT_TRUE(IsFlashPathMatch("*.EZE", "a.eze"));
    EXPECT_TRUE(IsFlashPathMatch("*.*", "abc"));
    EXPECT_TRUE(IsFlashPathMatch("", "abc"));
    EXPECT_FALSE(IsFlashPathMatch("*.EZE", "a.EZB"));
}

// A tree without main memory: folders "main.ZET" and "b.ZET".
struct Tree : ::testing::Test {
    FlashFileSystem fs;
    void SetUp() override {
        ASSERT_EQ(fs.CreateFolder("main.ZET", false), 0);
        ASSERT_EQ(fs.CreateFolder("b.ZET", false), 0);
    }
    // Failures come back as marker text instead of stopping the test, so a comparison shows why a
    // read did not work. The file must not be open already: the open in here would be refused and
    // its code returned in the marker.
    std::string Content(const char* path) {
        int size = 0, type = 0, attributes = 0;
        if (fs.GetFileInfo(path, &size, &type, &attributes) != 0)
            return "<missing>";
        int r = 0;
        FlashFileHandle* h = fs.OpenFile(path, 1, &r);
        if (!h)
            return "<open " + std::to_string(r) + ">";
        std::string out(static_cast<size_t>(size), '\0');
        fs.Read(h, out.data(), size);
        fs.CloseFile(h);
        return out;
    }
    // The path must be new, since creation has to return 0. Position -1 appends to the empty file,
    // and the handle is closed because a file with an open handle cannot be opened again. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    void Put(const char* path, const std::string& bytes) {
        ASSERT_EQ(fs.CreateFile(path, false, false), 0);
        FlashFileHandle* h = fs.OpenFile(path, 2);
        ASSERT_NE(h, nullptr);
        ASSERT_EQ(fs.Write(h, bytes.data(), static_cast<int>(bytes.size()), -1), static_cast<int>(bytes.size()));
        fs.CloseFile(h);
    }
    std::vector<std::string> Search(const char* pattern) {
        std::vector<std::string> out;
        unsigned char name[256];
        int size, type, attributes;
        FlashSearchHandle* h = fs.FindFirst(pattern, name, &size, &type, &attributes);
        if (!h)
            return out;
        // FindFirst has already filled in the first name, so it is stored before FindNext is asked
        // for another.
        do
            out.emplace_back(reinterpret_cast<char*>(name));
        while (fs.FindNext(h, name, &size, &type, &attributes));
        EXPECT_TRUE(fs.FindClose(h));
        return out;
    }
};

TEST_F(Tree, CreationCodes) {
    EXPECT_EQ(fs.CreateFile("main.ZET\\a.EZE", false, false), 0);
    EXPECT_EQ(fs.CreateFile("main.ZET\\a.EZE", false, false), FLASH_ERR_EXISTS);
    // A missing folder gives the same code as a duplicate file, whereas opening a file in a
    // missing folder gives FLASH_ERR_NOT_FOUND.
    EXPECT_EQ(fs.CreateFile("nope.ZET\\a.EZE", false, false), FLASH_ERR_EXISTS);
    EXPECT_EQ(fs.CreateFile("main.ZET\\a.b.EZE", false, false), FLASH_ERR_INVALID_NAME);
    EXPECT_EQ(fs.CreateFile("main\\a.EZE", false, false), FLASH_ERR_GENERAL);
    EXPECT_EQ(fs.CreateFolder("main.ZET", false), FLASH_ERR_EXISTS);
    // Folder names are case sensitive, so this is a third folder beside "main.ZET" and not a
    // duplicate.
    EXPECT_EQ(fs.CreateFolder("MAIN.ZET", false), 0);
    EXPECT_EQ(fs.CreateFolder("x*y", false), FLASH_ERR_GENERAL);
    // With the flag set the name must come without its extension: "c.ZET" is refused and "c"
    // accepted.
    EXPECT_EQ(fs.CreateFolder("c.ZET", true), FLASH_ERR_GENERAL);
    EXPECT_EQ(fs.CreateFolder("c", true), 0);

    int size = -1, type = -1, attributes = -1;
    EXPECT_EQ(fs.GetFileInfo("main.ZET\\a.EZE", &size, &type, &attributes), 0);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(attributes, 0);
    // Four folders and one file make 5 units. The refused creations above left nothing behind.
    EXPECT_EQ(fs.GetUnitCount(), 5);
    EXPECT_EQ(fs.GetFileInfo("main.ZET\\zz", &size, &type, &attributes), FLASH_ERR_NOT_FOUND);
    // A folder's own name is not a file path, so it is reported as not found although the folder
    // exists.
    EXPECT_EQ(fs.GetFileInfo("main.ZET", &size, &type, &attributes), FLASH_ERR_NOT_FOUND);
}

TEST_F(Tree, NamesTheWholeStateFileCannotHoldAreRefused) {
    const std::string longest(FLASH_NAME_MAX, 'f');
    EXPECT_EQ(fs.CreateFolder(longest.c_str(), false), 0);
    EXPECT_EQ(fs.CreateFolder((longest + "f").c_str(), false), FLASH_ERR_GENERAL);
    // An empty folder name is refused here even though IsValidFlashName accepts an empty string.
    EXPECT_EQ(fs.CreateFolder("", false), FLASH_ERR_GENERAL);
    // A path must fit in 272 bytes with its terminator.
    const std::string folder = std::string(100, 'd') + ".ZET";
    ASSERT_EQ(fs.CreateFolder(folder.c_str(), false), 0);
    // The folder has 100 + 4 bytes, the backslash adds 1 and the file name 166, which makes 271
    // and leaves one byte for the terminator.
    const std::string fits = folder + "\\" + std::string(166, 'a');
    ASSERT_EQ(fits.size(), 271u);
    EXPECT_EQ(fs.CreateFile(fits.c_str(), false, false), 0);
    EXPECT_EQ(fs.CreateFile((fits + "b").c_str(), false, false), FLASH_ERR_INVALID_NAME);
    // Rename keeps the same length limits as creation, but reports FLASH_ERR_GENERAL for files as
    // well, where CreateFile says FLASH_ERR_INVALID_NAME.
    EXPECT_EQ(fs.Rename("main.ZET", (longest + "g").c_str()), FLASH_ERR_GENERAL);
    EXPECT_EQ(fs.Rename(fits.c_str(), (fits + "b").c_str()), FLASH_ERR_GENERAL);
}

TEST_F(Tree, OpenCodes) {
    Put("main.ZET\\a.EZE", "abc");
    int r = 0;
    EXPECT_EQ(fs.OpenFile("main\\a.EZE", 1, &r), nullptr);
    EXPECT_EQ(r, FLASH_ERR_GENERAL);
    EXPECT_EQ(fs.OpenFile("main.ZET\\a.b.EZE", 1, &r), nullptr);
    EXPECT_EQ(r, FLASH_ERR_INVALID_NAME);
    EXPECT_EQ(fs.OpenFile("main.ZET\\b.EZE", 1, &r), nullptr);
    EXPECT_EQ(r, FLASH_ERR_NOT_FOUND);
    EXPECT_EQ(fs.OpenFile("x.ZET\\a.EZE", 1, &r), nullptr);
    EXPECT_EQ(r, FLASH_ERR_NOT_FOUND);

    FlashFileHandle* h = fs.OpenFile("main.ZET\\a.EZE", 1, &r);
    ASSERT_NE(h, nullptr);
    // One handle per file at a time: a second open is refused even when both handles would only
    // read.
    EXPECT_EQ(fs.OpenFile("main.ZET\\a.EZE", 1, &r), nullptr);
    EXPECT_EQ(r, FLASH_ERR_OPEN);
    EXPECT_EQ(fs.CloseFile(h), 1);

    // The attribute blocks the modes that write, while mode 1 still opens the file afterwards.
    EXPECT_EQ(fs.ChangeFile("main.ZET\\a.EZE", 0x8001), 0);
    for (int mode : {2, 3, 131}) {
        EXPECT_EQ(fs.OpenFile("main.ZET\\a.EZE", mode, &r), nullptr) << mode;
        EXPECT_EQ(r, FLASH_ERR_LOCKED) << mode;
    }
    h = fs.OpenFile("main.ZET\\a.EZE", 1, &r);
    ASSERT_NE(h, nullptr);
    fs.CloseFile(h);
}

TEST_F(Tree, ReadsWritesAndSeeks) {
    Put("main.ZET\\a.EZE", "123456789");
    FlashFileHandle* h = fs.OpenFile("main.ZET\\a.EZE", 1);
    ASSERT_NE(h, nullptr);
    char buffer[16] = {};
    // A read is all or nothing. Asking for 10 of the 9 bytes fails, copies no shorter piece and
    // leaves the position at 0.
    EXPECT_EQ(fs.Read(h, buffer, 10), FLASH_ERR_GENERAL);
    EXPECT_EQ(h->position, 0u);
    EXPECT_EQ(fs.Read(h, buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "1234");
    // Origin 2 counts from the current position: 4 + 2 = 6. Another 4 would give 10, past the 9
    // bytes, and is refused.
    EXPECT_EQ(fs.Seek(h, 2, 2), 0);
    EXPECT_EQ(h->position, 6u);
    EXPECT_EQ(fs.Seek(h, 2, 4), FLASH_ERR_GENERAL);
    // Origin 1 counts from the start. Offset 9, the end of the file, is still allowed, but 10 and
    // negative offsets are not. Origin 3 is unknown.
    EXPECT_EQ(fs.Seek(h, 1, 10), FLASH_ERR_GENERAL);
    EXPECT_EQ(fs.Seek(h, 1, -1), FLASH_ERR_GENERAL);
    EXPECT_EQ(fs.Seek(h, 3, 0), FLASH_ERR_GENERAL);
    EXPECT_EQ(fs.Seek(h, 1, 9), 0);
    fs.CloseFile(h);

    // Mode 2 writes at the end; a position overwrites and may grow the file.
    h = fs.OpenFile("main.ZET\\a.EZE", 2);
    ASSERT_NE(h, nullptr);
    // The 9 bytes grow to 11 with "ab", "XY" replaces the first two, and "Z" at position 11
    // extends the file to 12. Position 13 would leave a gap after byte 12, so that write is
    // refused.
    EXPECT_EQ(fs.Write(h, "ab", 2, -1), 2);
    EXPECT_EQ(fs.Write(h, "XY", 2, 0), 2);
    EXPECT_EQ(fs.Write(h, "Z", 1, 11), 1);
    EXPECT_EQ(fs.Write(h, "Q", 1, 13), FLASH_ERR_GENERAL);
    fs.CloseFile(h);
    EXPECT_EQ(Content("main.ZET\\a.EZE"), "XY3456789abZ");
    // Used space is the 12 content bytes; folders and names add nothing to it.
    EXPECT_EQ(fs.GetUsedSpace(), 12u);
}

TEST_F(Tree, WritesBeyondTheCapacityAreRefused) {
    ASSERT_EQ(fs.CreateFile("main.ZET\\big", false, false), 0);
    FlashFileHandle* h = fs.OpenFile("main.ZET\\big", 2);
    ASSERT_NE(h, nullptr);
    std::vector<char> chunk(FLASH_CAPACITY - 10, 'x');
    EXPECT_EQ(fs.Write(h, chunk.data(), static_cast<int>(chunk.size()), -1), static_cast<int>(chunk.size()));
    EXPECT_EQ(fs.GetUnusedSpace(), 10);
    // The whole length counts even where it overwrites.
    EXPECT_EQ(fs.Write(h, chunk.data(), 11, 0), FLASH_ERR_NO_SPACE);
    EXPECT_EQ(fs.Write(h, chunk.data(), 10, -1), 10);
    EXPECT_EQ(fs.Write(h, chunk.data(), 1, -1), FLASH_ERR_NO_SPACE);
    fs.CloseFile(h);
    EXPECT_EQ(fs.GetUnusedSpace(), 0);
}

TEST_F(Tree, SearchesInNameOrder) {
    unsigned char name[256];
    int size, type, attributes;
    FlashFileSystem empty;
    // A search with nothing to report gives null and not an empty handle, so there is nothing to
    // close.
    EXPECT_EQ(empty.FindFirst("*", name, &size, &type, &attributes), nullptr);
    EXPECT_EQ(fs.FindFirst("*", nullptr, &size, &type, &attributes), nullptr);

    for (const char* p : {"main.ZET\\c.EZE", "main.ZET\\a.EZE", "main.ZET\\b.txt", "main.ZET\\B.EZE"})
        Put(p, "xy");
    // The order goes by byte value, so "B.EZE" comes before "a.EZE". A pattern without a folder
    // part lists the folders.
    EXPECT_EQ(Search("main.ZET\\*.EZE"), (std::vector<std::string>{"B.EZE", "a.EZE", "c.EZE"}));
    EXPECT_EQ(Search("*"), (std::vector<std::string>{"b.ZET", "main.ZET"}));
    EXPECT_TRUE(Search("none.ZET\\*").empty());

    FlashSearchHandle* h = fs.FindFirst("main.ZET\\*.EZE", name, &size, &type, &attributes);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(reinterpret_cast<char*>(name), "B.EZE");
    EXPECT_EQ(size, 2);
    EXPECT_EQ(type, 1);
    ASSERT_TRUE(fs.FindNext(h, name, &size, &type, &attributes));
    EXPECT_STREQ(reinterpret_cast<char*>(name), "a.EZE");
    // The entry reported last is gone: the walk starts again.
    EXPECT_TRUE(fs.Delete("main.ZET\\a.EZE"));
    // After such a restart a caller sees "B.EZE" a second time, so a loop that deletes while it
    // searches must cope with repeated names.
    ASSERT_TRUE(fs.FindNext(h, name, &size, &type, &attributes));
    EXPECT_STREQ(reinterpret_cast<char*>(name), "B.EZE");
    // The folder goes away under the search: nothing more, nothing dangling.
    for (const char* p : {"main.ZET\\B.EZE", "main.ZET\\b.txt", "main.ZET\\c.EZE"})
        EXPECT_TRUE(fs.Delete(p));
    // Unlike an open file handle, a running search does not keep its folder from being deleted.
    EXPECT_TRUE(fs.Delete("main.ZET"));
    EXPECT_FALSE(fs.FindNext(h, name, &size, &type, &attributes));
    EXPECT_TRUE(fs.FindClose(h));
    // The handle is gone after the first close, and a second close is refused.
    EXPECT_FALSE(fs.FindClose(h));
    EXPECT_FALSE(fs.FindNext(nullptr, name, &size, &type, &attributes));

    fs.CreateFolder("x.ZET", false);
    h = fs.FindFirst("*", name, &size, &type, &attributes);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(type, 5);
    EXPECT_EQ(attributes, 0);
    fs.FindClose(h);

    // As many characters as the path buffer has bytes leave no room for the terminator, so the
    // search is refused.
    const std::string tooLong(FLASH_PATH_BUFFER, '*');
    EXPECT_EQ(fs.FindFirst(tooLong.c_str(), name, &size, &type, &attributes), nullptr);
}

TEST_F(Tree, RenamesFilesAndFolders) {
    Put("main.ZET\\a.EZE", "1");
    Put("b.ZET\\a.EZE", "2");
    // An occupied target is refused and both files keep their content. Renaming a file to its own
    // name succeeds.
    EXPECT_EQ(fs.Rename("main.ZET\\a.EZE", "b.ZET\\a.EZE"), FLASH_ERR_EXISTS);
    EXPECT_EQ(Content("main.ZET\\a.EZE"), "1");
    EXPECT_EQ(Content("b.ZET\\a.EZE"), "2");
    EXPECT_EQ(fs.Rename("main.ZET\\a.EZE", "main.ZET\\a.EZE"), 0);
    EXPECT_EQ(fs.Rename("main.ZET\\a.EZE", "b.ZET\\c.EZE"), 0);
    EXPECT_EQ(Content("b.ZET\\c.EZE"), "1");
    EXPECT_EQ(Content("main.ZET\\a.EZE"), "<missing>");
    // From here on the target folder does not exist, the source does not exist, the new name holds
    // a wildcard, or a file path is paired with a bare folder name.
    EXPECT_EQ(fs.Rename("b.ZET\\c.EZE", "q.ZET\\c.EZE"), FLASH_ERR_GENERAL);
    EXPECT_EQ(fs.Rename("b.ZET\\zz", "b.ZET\\c2"), FLASH_ERR_GENERAL);
    EXPECT_EQ(fs.Rename("b.ZET\\c.EZE", "b.ZET\\c*"), FLASH_ERR_GENERAL);
    EXPECT_EQ(fs.Rename("b.ZET\\c.EZE", "b.ZET"), FLASH_ERR_GENERAL);

    // An occupied folder name gives FLASH_ERR_GENERAL, whereas an occupied file name gives
    // FLASH_ERR_EXISTS.
    EXPECT_EQ(fs.Rename("b.ZET", "main.ZET"), FLASH_ERR_GENERAL);
    EXPECT_EQ(fs.Rename("b.ZET", "a.ZET"), 0);
    // The renamed folder has moved to its new place in the name order and still holds its files.
    EXPECT_EQ(Search("*"), (std::vector<std::string>{"a.ZET", "main.ZET"}));
    EXPECT_EQ(Content("a.ZET\\c.EZE"), "1");
    EXPECT_EQ(fs.Rename("nope.ZET", "z.ZET"), FLASH_ERR_GENERAL);
}

TEST_F(Tree, EntriesWithAnOpenHandleCannotBeDeleted) {
    Put("main.ZET\\a.EZE", "abc");
    FlashFileHandle* h = fs.OpenFile("main.ZET\\a.EZE", 1);
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(fs.Delete("main.ZET\\a.EZE"));
    // One open file inside is enough to protect the whole folder.
    EXPECT_FALSE(fs.Delete("main.ZET"));
    // Renaming keeps the same file under the handle.
    EXPECT_EQ(fs.Rename("main.ZET\\a.EZE", "b.ZET\\z.EZE"), 0);
    char buffer[3];
    EXPECT_EQ(fs.Read(h, buffer, 3), 3);
    EXPECT_EQ(fs.CloseFile(h), 1);
    // Once the handle is closed the folder can go, even though "z.EZE" is still in it.
    EXPECT_TRUE(fs.Delete("b.ZET"));
    EXPECT_FALSE(fs.Delete("b.ZET"));

    // Destroying the tree closes what is open; the old handle is refused.
    Put("main.ZET\\k", "k");
    h = fs.OpenFile("main.ZET\\k", 1);
    fs.DestroyFlash();
    EXPECT_EQ(fs.Read(h, buffer, 1), FLASH_ERR_GENERAL);
    EXPECT_EQ(fs.CloseFile(h), FLASH_ERR_GENERAL);
    EXPECT_TRUE(fs.Folders().empty());
    EXPECT_FALSE(fs.Modified());
}

TEST_F(Tree, ReplacingHandleKeepsTheOldContentUntilKept) {
    Put("main.ZET\\a.EZE", "old");
    int r = 0;
    FlashFileHandle* h = fs.OpenFileReplacing("main.ZET\\a.EZE", &r);
    ASSERT_NE(h, nullptr);
    // The replacing handle starts out empty, so appending gives "new!" and not "oldnew!". Until
    // the close, used space still counts the 3 old bytes.
    EXPECT_EQ(fs.Write(h, "new!", 4, -1), 4);
    EXPECT_EQ(fs.HandleSize(h), 4u);
    EXPECT_EQ(fs.GetUsedSpace(), 3u);
    // Closing with false drops the new bytes, and closing with true puts them in place of the old
    // ones.
    fs.CloseFile(h, false);
    EXPECT_EQ(Content("main.ZET\\a.EZE"), "old");

    h = fs.OpenFileReplacing("main.ZET\\a.EZE", &r);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(fs.Write(h, "new!", 4, -1), 4);
    // The file counts as open while it is being replaced, so an ordinary open fails with -8.
    EXPECT_EQ(Content("main.ZET\\a.EZE"), "<open -8>");
    fs.CloseFile(h, true);
    EXPECT_EQ(Content("main.ZET\\a.EZE"), "new!");

    fs.ChangeFile("main.ZET\\a.EZE", 1);
    EXPECT_EQ(fs.OpenFileReplacing("main.ZET\\a.EZE", &r), nullptr);
    EXPECT_EQ(r, FLASH_ERR_LOCKED);
}

// Counts through a pointer to a variable of the test. That variable ends before the fixture's file
// system does, so the callback must be detached before the test returns.
struct SaveCounter : FlashFileSystemSaveCallback {
    int* count;
    explicit SaveCounter(int* c) : count(c) {}
    void OnSave() override { ++*count; }
};

TEST_F(Tree, ClosingAWriterThatWroteCallsOnSaveOnce) {
    int saves = 0;
    fs.SetOnSaveCallback(new SaveCounter(&saves));
    ASSERT_EQ(fs.CreateFile("main.ZET\\a.EZE", false, false), 0);
    FlashFileHandle* h = fs.OpenFile("main.ZET\\a.EZE", 2);
    fs.Write(h, "abc", 3, -1);
    fs.CloseFile(h);
    // Creating the file did not count, only closing the handle that had written. Closing a handle
    // that only read leaves the count at 1.
    EXPECT_EQ(saves, 1);
    h = fs.OpenFile("main.ZET\\a.EZE", 1);
    fs.CloseFile(h);
    EXPECT_EQ(saves, 1);
    fs.SetOnSaveCallback(nullptr);
}

// Flattens each event to "kind:path:path2", so a whole run can be compared as one list. An unused
// second path leaves a trailing colon.
struct Recorder : FlashNotify::NotifyCallback {
    std::vector<std::string> events;
    void OnNotify(const FlashNotify::Event& e) override {
        events.push_back(std::to_string(e.kind) + ":" + e.path + ":" + e.path2);
    }
};

TEST_F(Tree, ChangesAreNotifiedWhenSomeoneListens) {
    Recorder recorder;
    fs.SetNotifyCallback(&recorder);
    fs.CreateFolder("n.ZET", false);
    fs.CreateFile("n.ZET\\a", false, false);
    fs.ChangeFile("n.ZET\\a", 1);
    fs.Rename("n.ZET\\a", "main.ZET\\b");
    fs.Rename("n.ZET", "m.ZET");
    fs.Delete("main.ZET\\b");
    fs.Delete("m.ZET");
    // Seven calls give seven events, in call order. Creating a file names only its folder, and
    // moving a file names the two folders but not the file.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"1:n.ZET:", "0:n.ZET:", "2:n.ZET\\a:", "3:n.ZET:main.ZET",
                                                         "4:n.ZET:m.ZET", "5:main.ZET\\b:", "6:m.ZET:"}));
    // The recorder lives on the test's stack and the file system outlives it, so it has to be
    // detached here.
    fs.SetNotifyCallback(nullptr);
}

TEST_F(Tree, UnitLimit) {
    // 2 folders + 253 more, each with 256 files: 65,535 units.
    for (int f = 0; f < 255; ++f) {
        const std::string folder = "f" + std::to_string(f) + ".ZET";
        // The first two rounds reuse the fixture's folders. With them, 255 folders of 1 + 256
        // units each make 65,535.
        if (f >= 2) {
            ASSERT_EQ(fs.CreateFolder(folder.c_str(), false), 0);
        }
        for (int k = 0; k < 256; ++k) {
            const std::string path = (f == 0 ? std::string("main.ZET") : f == 1 ? std::string("b.ZET") : folder) +
                                     "\\" + std::to_string(k);
            ASSERT_EQ(fs.CreateFile(path.c_str(), false, false), 0) << path;
        }
    }
    ASSERT_EQ(fs.GetUnitCount(), 65535);
    EXPECT_EQ(fs.CreateFile("main.ZET\\x", false, false), FLASH_ERR_TOO_MANY);
    EXPECT_EQ(fs.CreateFolder("x.ZET", false), FLASH_ERR_TOO_MANY);
    // The last argument allows one unit more, so this file becomes number 65,536 and the next one
    // fails even with the flag.
    EXPECT_EQ(fs.CreateFile("main.ZET\\x", false, true), 0);
    EXPECT_EQ(fs.CreateFile("main.ZET\\y", false, true), FLASH_ERR_TOO_MANY);
    // An existing entry is not counted again.
    EXPECT_EQ(fs.CreateFile("main.ZET\\x", false, false), FLASH_ERR_EXISTS);
}

// With main memory: the snapshot tells changes of main memory.
TEST(FlashImageMainMemory, NewImageAndModifiedState) {
    FlashFileSystem fs;
    fs.NewImage();
    ASSERT_NE(fs.Block(), nullptr);
    // The new image's block is also the active main memory, so the BMCS calls below work on it.
    EXPECT_EQ(MCSGetMCSTopAddress(), fs.Block());
    EXPECT_NE(fs.FindFolder("main.ZET"), nullptr);
    EXPECT_TRUE(fs.IsModified());
    // This drops the folders and the modified mark but keeps the block, which is why the variable
    // can still be created.
    fs.DestroyFlash();
    EXPECT_FALSE(fs.IsModified());
    // The variable is created without going through fs, so only a comparison with the snapshot can
    // reveal it. Size 8 is seven letters and the terminator.
    ASSERT_EQ(BMCSCreateVariable("main", "x", MCS_TYPE_STRING, 8, "abcdefg"), 0);
    EXPECT_TRUE(fs.IsModified());
    // Takes the present main memory as the new reference. ForceModified then reports a change
    // although no byte differs.
    fs.UpdateHistory();
    EXPECT_FALSE(fs.IsModified());
    fs.ForceModified();
    EXPECT_TRUE(fs.IsModified());
    fs.DestroyImage();
    EXPECT_EQ(fs.Block(), nullptr);
    // The active address must be cleared along with the block, or later calls would work on freed
    // memory.
    EXPECT_EQ(MCSGetMCSTopAddress(), nullptr);
}

} // namespace flash_image_tests

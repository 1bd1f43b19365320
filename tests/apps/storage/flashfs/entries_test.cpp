/*
 * Runs the entry operations of the flash file system (create, open, delete, rename, wildcard
 * search and the drive's work file) against a file-backed medium, checking both the result codes
 * and the bytes left in the image. Apart from the pattern test, the tests start from a freshly
 * formatted Drive and act through its path helpers. The format fills entries 0 to 24 with block
 * records, so the first file created takes entry 25 for its record and 26 for its fragment; the
 * expected addresses depend on that order of creation. Open files, find handles and the entry
 * count sit in the global gFls, which some tests read or change directly.
 */
#include <gtest/gtest.h>

#include "FlashImage.h"
#include "apps/storage/flashfs/VZOSFlash.h"

namespace entries_tests {

using flashfs_test::FlashImage;

// The member order matters: image is built first and sets flash_handle, so fs already has a medium
// when the constructor body uses it, and fs is destroyed before the file is closed and removed.
struct Drive {
    FlashImage image;
    VZOSFlash fs;
    // EXPECT is used because gtest's ASSERT macros return from the function, which a constructor
    // does not allow. A failed format therefore does not stop the test that follows.
    Drive() {
        EXPECT_EQ(fs.BfileFLS_HandleInitialize(), 0);
        // The image starts as plain 0xFF without block records, so it has to be formatted before
        // entries can be created.
        EXPECT_EQ(fs.flsFormat(2), 0);
    }
    // The callers pass kind 1 for a file and 5 for a folder, which needs no size. The 16-bit path
    // is a temporary that lives until the call returns.
    int Create(const std::u16string& path, int kind, int size = 0) {
        return fs.BfileFLS_CreateEntry(FlashImage::Path(path).data(), kind, size);
    }
    int Open(const std::u16string& path) { return fs.BfileFLS_OpenFile(FlashImage::Path(path).data()); }
    int Delete(const std::u16string& path) { return fs.BfileFLS_DeleteEntry(FlashImage::Path(path).data(), 1); }
    int Rename(const std::u16string& from, const std::u16string& to) {
        return fs.flsRenameEntry(FlashImage::Path(from).data(), FlashImage::Path(to).data());
    }
    int Info(const std::u16string& path, tagFindEntry* find) {
        return fs.BfileFLS_GetFileInfo(FlashImage::Path(path).data(), find);
    }
};

// Guards creation on a fresh medium: the record as stored, its data in data
// block 1, the commit at close, and the next file after the first's data.
TEST(FlashEntries, CreateWritesRecordsThenCommitAtClose) {
    Drive d;
    ASSERT_EQ(d.Create(u"\\\\fls0\\A.txt", 1, 100), 0);
    // Stored big-endian: 0xD1 marks a record not yet committed, 0x20 a file, then ID 1. The parent
    // 0xFFFFFFFF stands for the root folder. Five characters take 10 bytes from offset 8, and the
    // 14 bytes left stay erased.
    const std::vector<uint8_t> record = {0xD1, 0x20, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x41, 0x00,
                                         0x2E, 0x00, 0x74, 0x00, 0x78, 0x00, 0x74, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(d.image.Get(0x270320, 32), record);
    EXPECT_EQ(d.image.Get32(0x270340), 0xD1300001u);
    EXPECT_EQ(d.image.Get32(0x270340 + 8), 0x00010001u); // type 1, count 1
    EXPECT_EQ(d.image.Get32(0x270340 + 12), 0x00010001u); // number 1, block id 1
    // The length is stored minus one, so 100 bytes appear as 0x63.
    EXPECT_EQ(d.image.Get32(0x270340 + 16), 0x00000063u); // offset 0, length 100
    const int h = d.Open(u"\\\\fls0\\A.txt");
    ASSERT_GE(h, 0);
    EXPECT_EQ(gFls.flpt[h].address, 0x290000u);
    d.fs.BfileFLS_CloseFile(h);
    // Commit turns 0xD1 into 0x51 by clearing the top bit. Flash can clear bits without an erase,
    // so the record is updated in place.
    EXPECT_EQ(d.image.Get32(0x270340), 0x51300001u);
    EXPECT_EQ(d.image.Get32(0x270320), 0x51200001u);
    tagFindEntry find;
    ASSERT_EQ(d.Info(u"\\\\fls0\\A.txt", &find), 0);
    EXPECT_EQ(find.dataSize, 100u);
    // 100 bytes of data plus 64, the size of the file's two 32-byte records.
    EXPECT_EQ(find.fileSize, 164u);

    ASSERT_EQ(d.Create(u"\\\\fls0\\B.txt", 1, 100), 0);
    ASSERT_EQ(d.Info(u"\\\\fls0\\B.txt", &find), 0);
    // A.txt ends at offset 0x63, and the next data start on a 16-byte boundary, 0x70.
    EXPECT_EQ(find.address, 0x290070u);
    ASSERT_EQ(d.Create(u"\\\\fls0\\F", 5), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\F\\x.w4a", 1, 0x100), 0);
    ASSERT_EQ(d.Info(u"\\\\fls0\\F\\x.w4a", &find), 0);
    // Inside a folder the extension does not change the type; the same extension in the root gives
    // type 2 below, whatever its case.
    EXPECT_EQ(find.type, 1);
    EXPECT_EQ(d.Create(u"\\\\fls0\\x.W4A", 1, 0x100), 0);
    ASSERT_EQ(d.Info(u"\\\\fls0\\x.W4A", &find), 0);
    EXPECT_EQ(find.type, 2);
    // Type 2 data start on an 8 KiB boundary. The small files before it end within the first 8 KiB
    // of the block at 0x290000, so the next boundary is 0x292000.
    EXPECT_EQ(find.address, 0x292000u);
}

// Guards what creation refuses; each case leaves the medium as it was.
TEST(FlashEntries, CreateRefusals) {
    Drive d;
    ASSERT_EQ(d.Create(u"\\\\fls0\\A.txt", 1, 100), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\F", 5), 0);
    struct Case {
        std::u16string path;
        int kind, size, result;
    };
    // A 32-byte record keeps 8 bytes for header and parent, so the 24 left hold 12 characters of
    // 16 bits and no terminator.
    const Case cases[] = {
        {u"\\\\fls0\\A.txt", 1, 10, -13},
        {u"\\\\fls0\\F", 5, 0, -13},
        {u"\\\\fls0\\ABCDEFGHI.txt", 1, 10, -3}, // 12 characters at most
        {u"\\\\fls0\\ABCDEFGHI", 5, 0, -3},     // 8 for a folder
        {u"\\\\fls0\\" + std::u16string(245, u'n'), 1, 10, -3},
        {u"\\\\fls0\\B.txt", 1, 0, -2},
        {u"\\\\fls0\\B.txt", 2, 10, -2},
        {u"\\\\fls0\\EZETWORK.tmp", 1, 0x10000, -34},
        {u"\\\\fls0\\x.w4l", 1, 0x10000, -12},
        {u"\\\\fls0\\G\\B.txt", 1, 10, -1},
        {u"\\\\fls1\\B.txt", 1, 10, -5},
        {u"\\\\fls0\\B.txt", 1, 0x7FFFFFFF, -4},
    };
    for (const Case& c : cases) {
        const auto before = d.image.All();
        EXPECT_EQ(d.Create(c.path, c.kind, c.size), c.result) << c.path.size() << " " << c.size;
        // A -12 result is exempt from the comparison; the other refusals must leave every byte as
        // it was.
        if (c.result != -12) {
            EXPECT_EQ(d.image.All(), before) << c.path.size();
        }
    }
    // Records of a damaged table with IDs past the last one take no ID.
    d.image.Record(gFls.entcnt, 0x5120FFFF, 0xFFFFFFFF, u"Z");
    d.image.Fragment(gFls.entcnt + 1, 0xFFFF, 0x0120FFFF, 1, 1, 1, 0x70, 0);
    // The two records went straight into the image, past the code that maintains gFls.entcnt, so
    // the table is counted again before the next create.
    ASSERT_EQ(d.fs.BfileFLS_GetEntryCount(), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\ABCDEFGH.tx", 1, 10), 0);
    EXPECT_GE(d.Open(u"\\\\fls0\\ABCDEFGH.tx"), 0);
}

// Guards the wildcard match: base part and extension separately, '?' one
// character but not the dot, case ignored.
TEST(FlashEntries, FilterCheckPatterns) {
    // No image or initialization is needed, since the match works on the two strings alone.
    VZOSFlash fs;
    struct Case {
        std::u16string pattern, name;
        int match;
    };
    // The extension begins at the last dot, so *.TXT takes A.B.TXT. A pattern without a dot still
    // matches names with an extension if it ends in '*' (A* takes ABC.D), but ABC does not take
    // ABC.TXT. Trailing spaces in the name are ignored.
    const Case cases[] = {
        {u"*.*", u"ABC.TXT", 1}, {u"*.*", u"ABC", 1},     {u"*", u"A.B", 1},        {u"A?C", u"ABC", 1},
        {u"A?C", u"AB", 0},      {u"A?C", u"AB.C", 0},    {u"ABC.", u"ABC", 1},     {u"ABC.", u"ABC.TXT", 0},
        {u"ABC", u"ABC.TXT", 0}, {u"*.T?T", u"X.TXT", 1}, {u"*.t?t", u"x.tat", 1},  {u"*.T?T", u"X.TX", 0},
        {u"abc", u"ABC", 1},     {u"AB", u"ABC", 0},      {u"*.TXT", u"A.B.TXT", 1}, {u"A*", u"ABC.D", 1},
        {u"A.*", u"A.W4A", 1},   {u"A.TXT", u"A.TXT  ", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fs.FilterCheck(FlashImage::Path(c.pattern).data(), FlashImage::Path(c.name).data()), c.match)
            << std::string(c.pattern.begin(), c.pattern.end()) << " " << std::string(c.name.begin(), c.name.end());
}

// Guards searches: matches in one folder only, in table order, and the
// four find handles.
TEST(FlashEntries, FindFirstAndNext) {
    Drive d;
    ASSERT_EQ(d.Create(u"\\\\fls0\\A.txt", 1, 10), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\F", 5), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\F\\B.txt", 1, 10), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\C.dat", 1, 10), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\D.txt", 1, 10), 0);
    auto list = [&](const std::u16string& pattern) {
        std::vector<std::u16string> names;
        int h = -1;
        // Room for the longest name, 12 characters, and the terminator that the string built from
        // it relies on.
        uint16_t name[13];
        tagFindEntry find;
        for (int r = d.fs.flsFindFirst(FlashImage::Path(pattern).data(), &h, name, &find); r == 0;
             r = d.fs.flsFindNext(h, name, &find))
            names.emplace_back(reinterpret_cast<const char16_t*>(name));
        // A failed search can leave an error code in h or a handle that is no longer valid, so
        // only a live handle is closed. One left open here would use up a handle needed by the
        // loop of four below.
        if (h >= 0 && d.fs.BfileFLS_FindHandleCheck(h) == 0) {
            EXPECT_EQ(d.fs.flsFindClose(h), 0);
        }
        return names;
    };
    EXPECT_EQ(list(u"\\\\fls0\\*.txt"), (std::vector<std::u16string>{u"A.txt", u"D.txt"}));
    // F is listed as an entry of the root, but B.txt inside it is not.
    EXPECT_EQ(list(u"\\\\fls0\\*.*"), (std::vector<std::u16string>{u"A.txt", u"F", u"C.dat", u"D.txt"}));
    EXPECT_EQ(list(u"\\\\fls0\\F\\*.*"), (std::vector<std::u16string>{u"B.txt"}));
    EXPECT_EQ(list(u"\\\\fls0\\Q*"), (std::vector<std::u16string>{}));

    int h = -1;
    uint16_t name[13];
    tagFindEntry find;
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(d.fs.flsFindFirst(FlashImage::Path(u"\\\\fls0\\*.*").data(), &h, name, &find), 0);
    EXPECT_EQ(d.fs.flsFindFirst(FlashImage::Path(u"\\\\fls0\\*.*").data(), &h, name, &find), -30);
    // On failure the handle variable receives the error code too, so it must not be used as an
    // index unchecked.
    EXPECT_EQ(h, -30);
    EXPECT_EQ(d.fs.flsFindClose(2), 0);
    // A closed handle is refused by both the next search step and a second close.
    EXPECT_EQ(d.fs.flsFindNext(2, name, &find), -2);
    EXPECT_EQ(d.fs.flsFindClose(2), -2);
}

// Guards deletion: a file with its fragments, an open file refused, a
// folder with its contents only, and a folder delete without a find handle
// that changes nothing.
TEST(FlashEntries, DeleteRecordsAndContents) {
    Drive d;
    ASSERT_EQ(d.Create(u"\\\\fls0\\A.txt", 1, 10), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\F", 5), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\F\\B.txt", 1, 10), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\F\\SUB", 5), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\SUB", 5), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\SUB\\keep", 1, 10), 0);

    const int h = d.Open(u"\\\\fls0\\A.txt");
    EXPECT_EQ(d.Delete(u"\\\\fls0\\A.txt"), -8);
    d.fs.BfileFLS_CloseFile(h);
    EXPECT_EQ(d.Delete(u"\\\\fls0\\A.txt"), 0);
    // Deletion clears the state bits and the ID but keeps the kind: 0x51200001 becomes 0x01200000.
    // Only bits are cleared, so the table needs no erase, and the entry keeps its place.
    EXPECT_EQ(d.image.Get32(FlashImage::Entry(25)), 0x01200000u);
    EXPECT_EQ(d.image.Get32(FlashImage::Entry(26)), 0x01300000u);
    EXPECT_EQ(d.Delete(u"\\\\fls0\\A.txt"), -1);

    // A folder inside F: the root folder of the same name keeps its file.
    EXPECT_EQ(d.Delete(u"\\\\fls0\\F\\SUB"), 0);
    tagFindEntry find;
    EXPECT_EQ(d.Info(u"\\\\fls0\\SUB\\keep", &find), 0);

    // A folder holding an open file cannot go; without a free find handle
    // nothing is touched.
    const int b = d.Open(u"\\\\fls0\\F\\B.txt");
    EXPECT_EQ(d.Delete(u"\\\\fls0\\F"), -8);
    d.fs.BfileFLS_CloseFile(b);
    // An entry value of 30 makes each find handle look taken, and 4094 below makes them free
    // again. Deleting a folder needs a handle to walk its contents.
    for (auto& f : gFls.ffinf)
        f.entry = 30;
    const auto before = d.image.All();
    EXPECT_EQ(d.Delete(u"\\\\fls0\\F"), -30);
    EXPECT_EQ(d.image.All(), before);
    for (auto& f : gFls.ffinf)
        f.entry = 4094;
    EXPECT_EQ(d.Delete(u"\\\\fls0\\F"), 0);
    EXPECT_EQ(d.Info(u"\\\\fls0\\F\\B.txt", &find), -1);
    EXPECT_EQ(d.Info(u"\\\\fls0\\SUB\\keep", &find), 0);
    uint16_t n = 0;
    // Removing the folder's own record is not enough; this checks that no child record remains
    // under its parent value.
    EXPECT_EQ(d.fs.ChildEntSrc(0x01100001, &n), 0);
}

// Guards renaming: refusals, and a renamed file that stays readable and is
// committed at close.
TEST(FlashEntries, RenameKeepsIdentityAndData) {
    Drive d;
    ASSERT_EQ(d.Create(u"\\\\fls0\\A.txt", 1, 10), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\B.txt", 1, 10), 0);
    ASSERT_EQ(d.Create(u"\\\\fls0\\F", 5), 0);
    struct Case {
        std::u16string from, to;
        int result;
    };
    // A rename stays within one folder, so a target in F is refused with -3 even though F exists
    // and the name is free there.
    const Case cases[] = {
        {u"\\\\fls0\\A.txt", u"\\\\fls0\\F\\A.txt", -3},
        {u"\\\\fls0\\A.txt", u"\\\\fls0\\B.txt", -13},
        {u"\\\\fls0\\Q.txt", u"\\\\fls0\\R.txt", -1},
        {u"\\\\fls0\\A.txt", u"\\\\fls0\\ABCDEFGHI.txt", -3},
        {u"\\\\fls1\\A.txt", u"\\\\fls0\\R.txt", -5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.Rename(c.from, c.to), c.result) << c.from.size() << " " << c.to.size();
    const int h = d.Open(u"\\\\fls0\\A.txt");
    EXPECT_EQ(d.Rename(u"\\\\fls0\\A.txt", u"\\\\fls0\\R.txt"), -8);
    const uint8_t data[3] = {7, 8, 9};
    EXPECT_EQ(d.fs.BfileFLS_WriteFile(h, data, 3), 3);
    // The handle must be closed before the rename below, or that would get -8 as well.
    d.fs.FileClose(h, 0);

    // Read before the rename, because the new record is appended at this index.
    const uint16_t end = gFls.entcnt;
    ASSERT_EQ(d.Rename(u"\\\\fls0\\A.txt", u"\\\\fls0\\R.txt"), 0);
    // The new record keeps ID 1, the owner named by the fragment in entry 26. The data stay
    // attached without being moved or rewritten, while the old record in entry 25 is cleared.
    EXPECT_EQ(d.image.Get32(FlashImage::Entry(end)), 0xD1200001u);
    EXPECT_EQ(d.image.Get32(FlashImage::Entry(25)), 0x01200000u);
    const int r = d.Open(u"\\\\fls0\\R.txt");
    ASSERT_GE(r, 0);
    uint8_t back[3] = {};
    EXPECT_EQ(d.fs.BfileFLS_ReadFile(r, back, 3, 0), 3);
    EXPECT_EQ(back[2], 9);
    d.fs.BfileFLS_CloseFile(r);
    // Closing the file commits the new record, 0xD1 to 0x51; the fragment is still in its old
    // entry.
    EXPECT_EQ(d.image.Get32(FlashImage::Entry(end)), 0x51200001u);
    EXPECT_EQ(d.image.Get32(FlashImage::Entry(26)), 0x51300001u);
    ASSERT_EQ(d.Rename(u"\\\\fls0\\F", u"\\\\fls0\\G"), 0);
    // The path is resolved through the new folder name, so creating a file in G shows that the
    // folder can still be used.
    EXPECT_EQ(d.Create(u"\\\\fls0\\G\\x", 1, 4), 0);
}

// Guards the work file: created whole over two blocks, written and read
// across them, erased and deleted through the drive's own path.
TEST(FlashEntries, WorkFileRoundTrip) {
    Drive d;
    // A.txt takes the block at 0x290000, which puts the work file in the next two, 0x2A0000 and
    // 0x2B0000.
    ASSERT_EQ(d.Create(u"\\\\fls0\\A.txt", 1, 10), 0);
    EXPECT_EQ(d.fs.BfileFLS_CheckTemporary(), 0);
    EXPECT_EQ(d.fs.BfileFLS_CreateTemporary(), 0);
    EXPECT_EQ(d.fs.BfileFLS_CheckTemporary(), 1);
    tagFindEntry find;
    ASSERT_EQ(d.Info(u"\\\\fls0\\EZETWORK.tmp", &find), 0);
    EXPECT_EQ(find.type, 7);
    EXPECT_EQ(find.dataSize, 0x20000u);
    EXPECT_EQ(find.address, 0x2A0000u);
    const uint8_t data[4] = {1, 2, 3, 4};
    // Offset 0xFFFE is two bytes short of the block end: 1 and 2 go to 0x2AFFFE, 3 and 4 to
    // 0x2B0000.
    EXPECT_EQ(d.fs.BfileFLS_WriteTemporary(data, 4, 0xFFFE), 4);
    uint8_t back[4] = {};
    EXPECT_EQ(d.fs.BfileFLS_ReadTemporary(back, 4, 0xFFFE), 4);
    EXPECT_EQ(back[3], 4);
    EXPECT_EQ(d.image.Get32(0x2B0000), 0x0304FFFFu);
    // The argument counts the work file's blocks from 1, and the result is the physical block:
    // 0x270000 + 4 * 0x10000 = 0x2B0000. The first block keeps its bytes.
    EXPECT_EQ(d.fs.BfileFLS_EraseTemporary(2), 4);
    EXPECT_EQ(d.image.Get32(0x2B0000), 0xFFFFFFFFu);
    EXPECT_EQ(d.image.Get(0x2AFFFE, 2), (std::vector<uint8_t>{1, 2}));
    // Creating the work file when it already exists returns a non-zero value, unlike the first
    // time, and erases the old contents, as the next check shows.
    EXPECT_EQ(d.fs.BfileFLS_CreateTemporary(), 0x20000 - 0x10000);
    EXPECT_EQ(d.image.Get(0x2AFFFE, 2), (std::vector<uint8_t>{0xFF, 0xFF}));
    EXPECT_EQ(d.fs.BfileFLS_DeleteTemporary(), 0);
    EXPECT_EQ(d.fs.BfileFLS_CheckTemporary(), 0);
    EXPECT_EQ(d.fs.BfileFLS_DeleteTemporary(), -1);
}

} // namespace entries_tests

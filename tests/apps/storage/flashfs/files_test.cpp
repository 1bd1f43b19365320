#include <gtest/gtest.h>

#include <numeric>

#include "FlashImage.h"
#include "apps/storage/flashfs/VZOSFlash.h"

namespace files_tests {

using flashfs_test::FlashImage;

// A small laid-out medium: data block 1 is block 2 (0x290000), data block
// 2 is block 3 (0x2A0000). Root folder "F"; root file "A.txt" (uncommitted,
// two fragments of 100 and 50 bytes in two blocks); "F\B.w4e" committed
// with one fragment of 16 bytes.
struct Tree {
    FlashImage image;
    VZOSFlash fs;
    Tree() {
        image.Lay({{2, 1}, {3, 2}});
        image.Record(25, 0x51100001, 0xFFFFFFFF, u"F");
        image.Record(26, 0xD1200001, 0xFFFFFFFF, u"A.txt");
        image.Fragment(27, 1, 0x01200001, 1, 2, 1, 0, 99, true);
        image.Fragment(28, 2, 0x01200001, 2, 2, 2, 0x10, 49, true);
        image.Record(29, 0x51200002, 0x01100001, u"B.w4e");
        image.Fragment(30, 3, 0x01200002, 1, 1, 1, 100, 15);
        std::vector<uint8_t> a(150);
        std::iota(a.begin(), a.end(), uint8_t(0));
        image.Put(0x290000, std::vector<uint8_t>(a.begin(), a.begin() + 100));
        image.Put(0x2A0010, std::vector<uint8_t>(a.begin() + 100, a.end()));
        EXPECT_EQ(fs.BfileFLS_HandleInitialize(), 0);
    }
    int Open(const std::u16string& path) { return fs.BfileFLS_OpenFile(FlashImage::Path(path).data()); }
};

// Guards the data type a name gives: extensions compared without case, some
// only in the root, and the work file by its exact name in the root only.
TEST(FlashFiles, DataTypeByNameAndPlace) {
    VZOSFlash fs;
    struct Case {
        const char16_t* name;
        int isPath, inRoot;
        int type;
    };
    const Case cases[] = {
        {u"\\\\fls0\\x.W4A", 1, 0, 2},        {u"\\\\fls0\\F\\x.W4A", 1, 1, 1},
        {u"\\\\fls0\\F\\x.w4e", 1, 1, 3},     {u"\\\\fls0\\x.w4l", 1, 0, 4},
        {u"\\\\fls0\\x.w4n", 1, 0, 5},        {u"\\\\fls0\\F\\x.w4m", 1, 0, 6},
        {u"\\\\fls0\\F\\x.w4n", 1, 0, 1},     {u"\\\\fls0\\EZETWORK.tmp", 1, 0, 7},
        {u"\\\\fls0\\ezetwork.tmp", 1, 0, 1}, {u"\\\\fls0\\F\\EZETWORK.tmp", 1, 1, 1},
        {u"EZETWORK.tmp", 0, 1, 7},           {u"EZETWORK.TMP", 0, 1, 1},
        {u"x.w4a", 0, 0, 1},                  {u"x.w4a", 0, 1, 2},
        {u"noext", 0, 1, 1},                  {u"x.w4", 0, 1, 1},
        {u"x.w4aa", 0, 1, 1},                 {u"x.w4z", 0, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fs.BfileFLS_GetDataType(FlashImage::Path(c.name).data(), c.isPath, c.inRoot), c.type)
            << std::u16string(c.name).size();
}

// Guards path parsing: the drive prefix, the folder lookup (only the first
// component counts) and the length limits of both components.
TEST(FlashFiles, PathsNameTheDriveAFolderAndABareName) {
    Tree t;
    struct Case {
        std::u16string path;
        int result;
        uint32_t folder;
        std::u16string bare;
    };
    const std::u16string longName(245, u'n');
    const std::u16string longFolder(245, u'f');
    const Case cases[] = {
        {u"\\\\fls0\\A.txt", 0, 0xFFFFFFFF, u"A.txt"},
        {u"\\\\fls0\\F\\B.w4e", 0, 0x01100001, u"B.w4e"},
        {u"\\\\fls0\\F\\zz\\B.w4e", 0, 0x01100001, u"B.w4e"},
        {u"\\\\fls1\\A.txt", -5, 0, u""},
        {u"\\fls0\\A.txt", -5, 0, u""},
        {u"\\\\fls0\\G\\B.w4e", -1, 0, u""},
        {u"\\\\fls0\\" + longName, -3, 0, u""},
        {u"\\\\fls0\\" + longName.substr(1), 0, 0xFFFFFFFF, longName.substr(1)},
        {u"\\\\fls0\\" + longFolder + u"\\x", -3, 0, u""},
    };
    for (const Case& c : cases) {
        const auto path = FlashImage::Path(c.path);
        const uint16_t* p = path.data();
        uint32_t folder = 0;
        ASSERT_EQ(t.fs.BfileFLS_ReadPath(&p, &folder), c.result) << c.path.size();
        if (c.result == 0) {
            EXPECT_EQ(folder, c.folder);
            EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(p)), c.bare);
        }
    }
}

// Guards the 12 handles: a 13th open fails, closing gives a slot back, and
// calls on handles outside the table change nothing.
TEST(FlashFiles, TwelveHandles) {
    Tree t;
    std::vector<int> handles;
    for (int i = 0; i < 12; ++i)
        handles.push_back(t.Open(u"\\\\fls0\\F\\B.w4e"));
    EXPECT_EQ(handles.front(), 0);
    EXPECT_EQ(handles.back(), 11);
    EXPECT_EQ(t.Open(u"\\\\fls0\\F\\B.w4e"), -8);
    EXPECT_EQ(t.fs.BfileFLS_GetFileHandle(), -8);
    t.fs.BfileFLS_CloseFile(5);
    EXPECT_EQ(t.fs.BfileFLS_HandleCheck(5), -1);
    EXPECT_EQ(t.Open(u"\\\\fls0\\F"), 5);
    EXPECT_EQ(gFls.flpt[5].address, 0x270000u);
    for (int h : {-1, 13, 99}) {
        EXPECT_EQ(t.fs.BfileFLS_HandleCheck(h), -1);
        EXPECT_EQ(t.fs.BfileFLS_FlashEntry(h), 0);
        EXPECT_EQ(t.fs.FileClose(h, 1), 0);
        t.fs.BfileFLS_CloseFile(h);
    }
    EXPECT_EQ(t.fs.FileClose(3, 0), 0);
    EXPECT_EQ(t.fs.BfileFLS_HandleCheck(3), -1);
    EXPECT_EQ(t.fs.FileClose(3, 1), 0);
}

// Guards positions and reads along a chain of two fragments in different
// blocks: a read spanning both returns their bytes in order, the end of the
// file is a position with nothing left, and nothing lies beyond it.
TEST(FlashFiles, SeekAndReadAcrossFragments) {
    Tree t;
    const int h = t.Open(u"\\\\fls0\\A.txt");
    ASSERT_EQ(h, 0);
    EXPECT_EQ(gFls.flpt[h].address, 0x290000u);
    EXPECT_EQ(t.fs.BfileFLS_GetFileSize(h), 150);
    struct Case {
        int position, result;
        uint32_t address;
    };
    const Case seeks[] = {
        {0, 100, 0x290000}, {99, 1, 0x290063}, {100, 50, 0x2A0010},
        {149, 1, 0x2A0041}, {150, 0, 0x2A0042}, {151, -2, 0}, {-1, -2, 0},
    };
    for (const Case& c : seeks) {
        EXPECT_EQ(t.fs.BfileFLS_SeekFile(h, c.position), c.result) << c.position;
        if (c.result >= 0) {
            EXPECT_EQ(gFls.flpt[h].address, c.address) << c.position;
        }
    }

    std::vector<uint8_t> buffer(200, 0xEE);
    EXPECT_EQ(t.fs.BfileFLS_ReadFile(h, buffer.data(), 200, 90), 60);
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(buffer[i], 90 + i) << i;
    EXPECT_EQ(buffer[60], 0xEE);
    EXPECT_EQ(t.fs.BfileFLS_ReadFile(h, buffer.data(), 1, 150), -2);

    // Reads from the handle's position continue where the last one ended.
    ASSERT_EQ(t.fs.BfileFLS_SeekFile(h, 98), 2);
    EXPECT_EQ(t.fs.BfileFLS_ReadFile(h, buffer.data(), 4, -1), 4);
    EXPECT_EQ(buffer[0], 98);
    EXPECT_EQ(buffer[3], 101);
    int position = 0;
    EXPECT_EQ(t.fs.BfileFLS_GetCurPos(h, &position), 48);
    EXPECT_EQ(position, 102);
    EXPECT_EQ(t.fs.BfileFLS_ReadFile(h, buffer.data(), 0, 0), 0);
    EXPECT_EQ(t.fs.BfileFLS_ReadFile(7, buffer.data(), 4, 0), -2);
    const int folder = t.Open(u"\\\\fls0\\F");
    EXPECT_EQ(t.fs.BfileFLS_ReadFile(folder, buffer.data(), 4, 0), -34);
}

// Guards programming data: a write from the handle's position and an
// insert-write spanning two fragments both continue into the second
// fragment's own block, and stop at the end of the file.
TEST(FlashFiles, WritesFollowTheChain) {
    Tree t;
    t.image.Put(0x290000, std::vector<uint8_t>(100, 0xFF));
    t.image.Put(0x2A0010, std::vector<uint8_t>(50, 0xFF));
    const int h = t.Open(u"\\\\fls0\\A.txt");
    ASSERT_EQ(t.fs.BfileFLS_SeekFile(h, 96), 4);
    const std::vector<uint8_t> data = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(t.fs.BfileFLS_WriteFile(h, data.data(), 6), 6);
    EXPECT_EQ(t.image.Get(0x290060, 4), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(t.image.Get(0x2A0010, 3), (std::vector<uint8_t>{5, 6, 0xFF}));

    // Past the last fragment there is nothing to find: the bytes that fit
    // are programmed, then -1.
    EXPECT_EQ(t.fs.flsInsertWriteFile(h, data.data(), 6, 146), -1);
    EXPECT_EQ(t.image.Get(0x2A003E, 5), (std::vector<uint8_t>{1, 2, 3, 4, 0xFF}));
    EXPECT_EQ(t.fs.flsInsertWriteFile(h, data.data() + 2, 4, 98), 4);
    EXPECT_EQ(t.image.Get(0x290060, 4), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(t.image.Get(0x2A0010, 3), (std::vector<uint8_t>{5, 6, 0xFF}));
    EXPECT_EQ(t.fs.flsSeekFile(h, 150), -1);
    EXPECT_EQ(t.fs.flsSeekFile(h, 100), 50);
    EXPECT_EQ(gFls.flpt[h].address, 0x2A0010u);
    EXPECT_EQ(t.fs.flsInsertWriteFile(h, data.data(), 0, 0), -2);
    ASSERT_EQ(t.fs.BfileFLS_SeekFile(h, 150), 0);
    EXPECT_EQ(t.fs.BfileFLS_WriteFile(h, data.data(), 1), -2);
}

// Guards the commit: closing an uncommitted file clears bit 31 of every
// fragment and then of the file record; the fragment counts are written
// only where blank.
TEST(FlashFiles, CloseCommitsFragmentsThenFile) {
    Tree t;
    const int h = t.Open(u"\\\\fls0\\A.txt");
    tagFindEntry find;
    ASSERT_EQ(t.fs.BfileFLS_GetFileAttribute(26, &find), 0x290000);
    EXPECT_EQ(find.property, 1);
    EXPECT_EQ(find.dataSize, 150u);
    EXPECT_EQ(find.fileSize, 150u + 2 * 32 + 32);
    EXPECT_EQ(find.type, 1);
    t.fs.BfileFLS_CloseFile(h);
    EXPECT_EQ(t.image.Get32(FlashImage::Entry(27)), 0x51300001u);
    EXPECT_EQ(t.image.Get32(FlashImage::Entry(28)), 0x51300002u);
    EXPECT_EQ(t.image.Get32(FlashImage::Entry(26)), 0x51200001u);
    ASSERT_EQ(t.fs.BfileFLS_GetFileInfo(FlashImage::Path(u"\\\\fls0\\A.txt").data(), &find), 0);
    EXPECT_EQ(find.property, 0);
    EXPECT_EQ(find.id, 26);
    EXPECT_EQ(t.fs.BfileFLS_GetFileInfo(FlashImage::Path(u"\\\\fls0\\F\\A.txt").data(), &find), -1);

    // Counts: blank ones are written, the first one already set stops it.
    const int b = t.Open(u"\\\\fls0\\F\\B.w4e");
    t.image.Put16(FlashImage::Entry(30) + 10, 0xFFFF);
    EXPECT_EQ(t.fs.FileClose(b, 1), 0);
    EXPECT_EQ(t.image.Get32(FlashImage::Entry(30) + 8), 0x00010001u);
    const auto before = t.image.All();
    const int a = t.Open(u"\\\\fls0\\A.txt");
    EXPECT_EQ(t.fs.FileClose(a, 1), 0);
    EXPECT_EQ(t.image.All(), before);
}

// Guards a failed open: it gives its slot back without committing the
// record the walk last looked at (here the uncommitted last file).
TEST(FlashFiles, FailedOpenCommitsNothing) {
    Tree t;
    t.image.Record(31, 0xD1200003, 0xFFFFFFFF, u"Z.txt");
    t.image.Fragment(32, 4, 0x01200003, 1, 1, 1, 116, 9, true);
    ASSERT_EQ(t.fs.BfileFLS_HandleInitialize(), 0);
    const auto before = t.image.All();
    EXPECT_EQ(t.Open(u"\\\\fls0\\none"), -1);
    EXPECT_EQ(t.fs.BfileFLS_HandleCheck(0), -1);
    t.fs.BfileFLS_CloseFile(0);
    EXPECT_EQ(t.Open(u"\\\\fls1\\Z.txt"), -5);
    EXPECT_EQ(t.image.All(), before);
}

// Guards a file whose record was renamed (moved to the end of the table,
// after its fragments): it can still be read and committed.
TEST(FlashFiles, RenamedFileReadsAndCommits) {
    Tree t;
    t.image.Put32(FlashImage::Entry(26), 0x01200000);
    t.image.Record(31, 0xD1200001, 0xFFFFFFFF, u"R.txt");
    ASSERT_EQ(t.fs.BfileFLS_HandleInitialize(), 0);
    const int h = t.Open(u"\\\\fls0\\R.txt");
    ASSERT_EQ(h, 0);
    uint8_t byte = 0;
    EXPECT_EQ(t.fs.BfileFLS_ReadFile(h, &byte, 1, 120), 1);
    EXPECT_EQ(byte, 120);
    EXPECT_EQ(t.fs.BfileFLS_FlashEntry(h), 0);
    EXPECT_EQ(t.image.Get32(FlashImage::Entry(27)), 0x51300001u);
    EXPECT_EQ(t.image.Get32(FlashImage::Entry(28)), 0x51300002u);
    EXPECT_EQ(t.image.Get32(FlashImage::Entry(31)), 0x51200001u);
}

// Guards damaged chains: a fragment in a block no record carries, one that
// runs past its block's end, and broken numbering are refused, and nothing
// outside the medium is read.
TEST(FlashFiles, DamagedChainsAreRefused) {
    struct Case {
        uint32_t at;
        uint16_t value;
        int result;
    };
    const Case cases[] = {
        {FlashImage::Entry(28) + 14, 9, -6},      // unknown data-block id
        {FlashImage::Entry(28) + 16, 0xFFF0, -6}, // data past the block's end
        {FlashImage::Entry(28) + 12, 3, -20},     // numbering gap
        {FlashImage::Entry(28) + 10, 3, -20},     // counts differ
        {FlashImage::Entry(27) + 10, 0, -20},     // no fragments
    };
    for (const Case& c : cases) {
        Tree t;
        const int h = t.Open(u"\\\\fls0\\A.txt");
        t.image.Put16(c.at, c.value);
        uint8_t buffer[8];
        EXPECT_EQ(t.fs.BfileFLS_ReadFile(h, buffer, 8, 120), c.result) << c.at << " " << c.value;
        EXPECT_EQ(t.fs.BfileFLS_GetFileSize(h), c.result) << c.at << " " << c.value;
    }
}

} // namespace files_tests

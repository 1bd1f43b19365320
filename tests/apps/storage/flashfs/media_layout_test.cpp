#include <gtest/gtest.h>

#include "FlashImage.h"
#include "apps/storage/flashfs/VZOSFlash.h"

namespace media_layout_tests {

using flashfs_test::FlashImage;

std::u16string U(const char16_t* s) { return s; }

// Guards the flag words: index 0 is the most significant bit, indexes past
// 31 are ignored, and the two "any"/"none" tests answer as defined.
TEST(FlashFlags, OperationsOnOneWord) {
    VZOSFlash fs;
    struct Case {
        FLG32 start;
        int operation, index, value;
        int result;
        FLG32 after;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 1, 0x80000000},          {0, 0, 31, 3, 3, 0x00000001},
        {0xFFFFFFFF, 0, 1, 0, 0, 0xBFFFFFFF}, {0x1234, 1, 5, 0, 0, 0},
        {0x80000000, 2, 0, 0, 0, 0},          {0, 2, 4, 0, 1, 0x08000000},
        {0x80000000, 3, 0, 0, 1, 0x80000000}, {0x80000000, 3, 31, 0, 0, 0x80000000},
        {0, 4, 0, 0, 1, 0},                   {7, 4, 0, 0, 0, 7},
        {0, 5, 0, 0, 0, 0},                   {7, 5, 0, 0, 1, 7},
        {7, 0, 32, 1, 0, 7},                  {7, 9, 0, 1, 0, 7},
    };
    for (const Case& c : cases) {
        FLG32 flags = c.start;
        EXPECT_EQ(fs.BfileFLS_BitSet(&flags, c.operation, c.index, c.value), c.result)
            << c.operation << " " << c.index;
        EXPECT_EQ(flags, c.after) << c.operation << " " << c.index;
    }
    FLG32 flags = 0x80000000;
    EXPECT_EQ(fs.BfileFLS_BitSetTest(&flags, 0), 1);
    EXPECT_EQ(fs.BfileFLS_Get32BitFlag(&flags, 40), 0);
}

// Guards the drive names: only "fls0" alone or the seven-character prefix
// "\\fls0\" name the drive.
TEST(FlashDevice, DriveNames) {
    VZOSFlash fs;
    struct Case {
        const char16_t* name;
        int dev, fls0;
    };
    const Case cases[] = {
        {u"fls0", 2, 2},           {u"fls0\\", 1, 0},      {u"fls0x", 0, 0},
        {u"\\\\fls0\\A.txt", 0, 1}, {u"\\\\fls0\\", 0, 1}, {u"\\\\fls0", 0, 0},
        {u"\\fls0\\A", 0, 0},      {u"fls1", 0, 0},        {u"", 0, 0},
    };
    for (const Case& c : cases) {
        const std::u16string s(c.name);
        std::vector<uint16_t> name(s.begin(), s.end());
        name.resize(name.size() + 8, 0);
        EXPECT_EQ(fs.CheckDevName(name.data()), c.dev);
        EXPECT_EQ(fs.check_fls0(name.data()), c.fls0);
    }
    EXPECT_EQ(fs.isspacechr(' '), 1);
    EXPECT_EQ(fs.isspacechr('\t'), 1);
    EXPECT_EQ(fs.isspacechr('\n'), 0);
    EXPECT_EQ(fs.ErrOut(-35), -35);
}

// Guards entry addressing: entries past control block 1 exist only behind
// its trailer's next pointer, a third control block is refused, and a
// damaged pointer is refused instead of being followed out of the medium.
TEST(FlashEntries, AddressingAcrossControlBlocks) {
    FlashImage image;
    VZOSFlash fs;
    ASSERT_EQ(fs.BfileFLS_HandleInitialize(), 0);
    EXPECT_EQ(gFls.entcnt, 0);
    EXPECT_EQ(fs.entry_open(0), 0);
    EXPECT_EQ(fs.entry_open(2046), 0);
    EXPECT_EQ(fs.entry_open(2047), -2);
    EXPECT_EQ(fs.entry_open(4094), -2);
    EXPECT_EQ(fs.entry_open(4095), -2);
    EXPECT_EQ(fs.header_open(2), -2);
    EXPECT_EQ(fs.header_open(3), -2);

    image.Lay();
    image.Put32(0x27FFE4, 0x2A0000);
    image.Put32(0x2A0000 + 32 * 3, 0x51100007);
    uint32_t word = 0;
    ASSERT_EQ(fs.CtrlBlcRead(2050, &word), 0);
    EXPECT_EQ(word, 0x51100007u);
    EXPECT_EQ(fs.entry_open(4094), -2);
    image.Put32(0x2AFFE4, 0x2B0000);
    EXPECT_EQ(fs.entry_open(4094), -6);

    // The alternate pointer is taken first for the trailer only.
    image.Put32(0x2A0000 + 0xFFE0, 0x01000002);
    image.Put32(0x2B0000 + 0xFFE0, 0x01000003);
    image.Put32(0x27FFE8, 0x2B0000);
    ASSERT_EQ(fs.header_open(2), 0);
    fs.stream_seekg(0);
    fs.stream_read(&word, 4);
    EXPECT_EQ(word, 0x01000003u);
    ASSERT_EQ(fs.CtrlBlcRead(2050, &word), 0);
    EXPECT_EQ(word, 0x51100007u);

    for (uint32_t damaged : {0x00100000u, 0x270000u, 0x2A8000u, 0x400000u, 0xFFFF0000u}) {
        image.Put(0x27FFE4, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        image.Put32(0x27FFE4, damaged);
        EXPECT_EQ(fs.entry_open(2047), -6) << std::hex << damaged;
        EXPECT_EQ(fs.entry_open(4093), -6) << std::hex << damaged;
        EXPECT_EQ(fs.header_open(2), -6) << std::hex << damaged;
    }
}

// Guards the count of entries in use: it ends at the first blank header,
// and continues into control block 2 only when that exists.
TEST(FlashEntries, CountEndsAtFirstBlankHeader) {
    FlashImage image;
    VZOSFlash fs;
    image.Lay();
    image.Record(25, 0x51100001, 0xFFFFFFFF, u"F");
    image.Record(26, 0x01200000, 0xFFFFFFFF, u"gone");
    image.Record(28, 0x51100002, 0xFFFFFFFF, u"hidden");
    ASSERT_EQ(fs.BfileFLS_HandleInitialize(), 0);
    EXPECT_EQ(gFls.entcnt, 27);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(gFls.flpt[i].state, 0xFF);
    EXPECT_EQ(gFls.ffinf[3].entry, 4094);

    for (uint32_t n = 27; n < 2047; ++n)
        image.Put32(FlashImage::Entry(n), 0x01200000);
    ASSERT_EQ(fs.BfileFLS_GetEntryCount(), 0);
    EXPECT_EQ(gFls.entcnt, 2047);
    // A full control block 1: the next entry brings control block 2, the
    // least-worn free block, claimed, linked and given its trailer.
    image.Put32(FlashImage::Entry(2) + 16, 3);
    uint16_t free = 0;
    EXPECT_EQ(fs.GetNewEntryID(&free), 1);
    EXPECT_EQ(free, 2047);
    EXPECT_EQ(image.Get32(FlashImage::Entry(3) + 8), 0x00FF0002u);
    EXPECT_EQ(image.Get32(0x27FFE4), 0x2A0000u);
    EXPECT_EQ(image.Get32(0x2AFFE0), 0x01000002u);
    EXPECT_EQ(fs.BfileFLS_GetFreeBlock(), 22);
    // A record for entry 2047 once control block 2 exists claims no other.
    const uint16_t name[] = {'Q', 0};
    uint32_t header = 0;
    EXPECT_EQ(fs.BfileFLS_NewEntryCreateCheck(0xFFFFFFFF, name, 1, &header), 2047);
    EXPECT_EQ(header, 0xD1200001u);
    EXPECT_EQ(fs.BfileFLS_GetFreeBlock(), 22);
    image.Put32(0x2A0000, 0x01100000);
    ASSERT_EQ(fs.BfileFLS_GetEntryCount(), 0);
    EXPECT_EQ(gFls.entcnt, 2048);
    EXPECT_EQ(fs.GetNewEntryID(&free), 1);
    EXPECT_EQ(free, 2048);
    // No third control block.
    gFls.entcnt = 4094;
    EXPECT_EQ(fs.BfileFLS_CreateCtrlBlock(), -12);
}

// Guards programming: a field is taken only where it clears bits, a flush
// never sets a bit, and a name leaves the rest of its field blank.
TEST(FlashStream, ProgramsOnlyFromOneToZero) {
    FlashImage image;
    VZOSFlash fs;
    image.Lay();
    image.Record(25, 0xD1200001, 0xFFFFFFFF);
    ASSERT_EQ(fs.BfileFLS_HandleInitialize(), 0);

    // Setting bit 31 back is dropped; the flush rewrites the medium value.
    ASSERT_EQ(fs.entry_open(25), 0);
    const uint32_t uncommitted = 0xF1200001;
    fs.stream_seekp(2);
    EXPECT_EQ(fs.stream_write(&uncommitted, 4), 0);
    const uint32_t committed = 0x51200001;
    fs.stream_seekp(0);
    EXPECT_EQ(fs.stream_write(&committed, 4), 4);
    fs.stream_seekp(4);
    const uint32_t parent = 0x01100002;
    EXPECT_EQ(fs.stream_write(&parent, 4), 4);
    const uint16_t name[] = {'A', '.', 't', 'x', 't', 0, 'Z', 'Z', 'Z', 'Z', 'Z', 'Z'};
    fs.stream_fill(0);
    fs.stream_seekp(13); // inside the name field: its start
    EXPECT_EQ(fs.stream_write(name, 24), 24);
    ASSERT_EQ(fs.entry_flush(), 0);
    fs.stream_close();
    const std::vector<uint8_t> expected = {0x51, 0x20, 0x00, 0x01, 0x01, 0x10, 0x00, 0x02, 0, 'A', 0, '.', 0, 't', 0,
                                           'x',  0,    't',  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                           0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(image.Get(FlashImage::Entry(25), 32), expected);

    // Read back: a 2-byte read of a 4-byte field delivers nothing; the name
    // with fill 0 is a terminated string.
    ASSERT_EQ(fs.entry_open(25), 0);
    uint16_t half = 0x1234;
    fs.stream_seekg(0);
    EXPECT_EQ(fs.stream_read(&half, 2), 0);
    EXPECT_EQ(half, 0x1234);
    uint16_t back[12];
    fs.stream_fill(0);
    fs.stream_seekg(8);
    ASSERT_EQ(fs.stream_read(back, 24), 24);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(back)), u"A.txt");

    // A name that would set a bit stops at that character; the flush keeps
    // the medium's characters.
    const uint16_t other[] = {'B', 0};
    fs.stream_seekp(8);
    EXPECT_EQ(fs.stream_write(other, 24), 0);
    EXPECT_EQ(fs.entry_flush(), 0);
    EXPECT_EQ(image.Get(FlashImage::Entry(25), 32), expected);
    fs.stream_close();

    // A fragment's 2-byte field is checked alone; a 4-byte read of it gives
    // nothing.
    image.Fragment(26, 1, 0x01200001, 1, 0xFFFF, 3, 0x10, 99);
    ASSERT_EQ(fs.entry_open(26), 0);
    uint32_t word = 7;
    fs.stream_seekg(10);
    EXPECT_EQ(fs.stream_read(&word, 4), 0);
    EXPECT_EQ(word, 7u);
    const uint16_t count = 1;
    fs.stream_seekp(11);
    EXPECT_EQ(fs.stream_write(&count, 2), 2);
    const uint16_t length = 0xFFFF;
    fs.stream_seekp(18);
    EXPECT_EQ(fs.stream_write(&length, 2), 0);
    ASSERT_EQ(fs.entry_flush(), 0);
    EXPECT_EQ(image.Get32(FlashImage::Entry(26) + 8), 0x00010001u);
    EXPECT_EQ(image.Get32(FlashImage::Entry(26) + 16), 0x00100063u);
}

// Guards the trailer: its last 8 bytes are never programmed, so a trailer
// whose medium bytes there are not blank cannot be flushed at all.
TEST(FlashStream, TrailerFlushRefusesToSetBits) {
    FlashImage image;
    VZOSFlash fs;
    image.Lay();
    ASSERT_EQ(fs.BfileFLS_HandleInitialize(), 0);
    ASSERT_EQ(fs.header_open(1), 0);
    const uint32_t next = 0x2C0000;
    fs.stream_seekp(4);
    EXPECT_EQ(fs.stream_write(&next, 4), 4);
    ASSERT_EQ(fs.header_flush(), 0);
    EXPECT_EQ(image.Get32(0x27FFE4), 0x2C0000u);

    image.Put32(0x27FFFC, 0x00000000);
    const auto before = image.All();
    ASSERT_EQ(fs.header_open(1), 0);
    EXPECT_EQ(fs.header_flush(), -35);
    EXPECT_EQ(image.All(), before);
}

// Guards the block records: a data-block id maps to its block's address, an
// id no block carries and a block record whose start lies outside the
// medium are errors, never an address to read or program.
TEST(FlashBlocks, DataAddressesStayInTheMedium) {
    FlashImage image;
    VZOSFlash fs;
    image.Lay({{2, 1}, {5, 7}});
    ASSERT_EQ(fs.BfileFLS_HandleInitialize(), 0);
    EXPECT_EQ(gFls.entcnt, 25);
    EXPECT_EQ(fs.BfileFLS_GetDataAddress(0, 1, 0x70), 0x290070);
    EXPECT_EQ(fs.BfileFLS_GetDataAddress(0, 7, 0xFFFF), 0x2CFFFF);
    EXPECT_EQ(fs.BfileFLS_GetDataAddress(0, 9, 0), -6);
    EXPECT_EQ(fs.BfileFLS_GetBlockNumber(0x2CFFFF), 5);

    tagBlockInfo block{};
    ASSERT_EQ(fs.BfileFLS_GetBlockHeader(1, &block), 0);
    EXPECT_EQ(block.header, 0x42000002u);
    EXPECT_EQ(block.start, 0x280000u);
    EXPECT_EQ(block.spare, 0x0FFFFFFFu);
    EXPECT_EQ(block.usage, 0xFFFFFFFFu);
    EXPECT_EQ(fs.BfileFLS_GetBlockHeader(25, &block), -2);
    uint16_t n = 0;
    EXPECT_EQ(fs.BlcInfSrc(4, &n), 1);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(fs.CheckBlockInfoHeader(30, &n), 0);
    EXPECT_EQ(n, 4094);

    image.Put32(FlashImage::Entry(5) + 4, 0x100000);
    EXPECT_EQ(fs.BfileFLS_GetDataAddress(0, 7, 0), -6);
    image.Put32(FlashImage::Entry(0), 0x51100001);
    EXPECT_EQ(fs.BfileFLS_GetDataAddress(0, 1, 0), -6);
    ASSERT_EQ(fs.BlcInfRead(0, &block), 0);
    EXPECT_EQ(block.entry, 0xFFFF);
}

// Guards the searches over a small tree: root folder "F" with file "A.txt",
// a root file "A.txt", a deleted file and a folder inside a folder.
TEST(FlashSearch, FindsLiveRecordsByParentAndName) {
    FlashImage image;
    VZOSFlash fs;
    image.Lay({{2, 1}});
    image.Record(25, 0x51100001, 0xFFFFFFFF, u"F");
    image.Record(26, 0x51200001, 0x01100001, u"A.txt");
    image.Fragment(27, 1, 0x01200001, 1, 1, 1, 0, 99);
    image.Record(28, 0x51200002, 0xFFFFFFFF, u"A.txt");
    image.Fragment(29, 2, 0x01200002, 1, 1, 9, 0, 99);
    image.Fragment(30, 3, 0x01200002, 1, 1, 1, 0x70, 99);
    image.Record(31, 0x01200000, 0xFFFFFFFF, u"gone");
    image.Record(32, 0x51100002, 0x01100001, u"SUB");
    image.Record(33, 0x51100003, 0xFFFFFFFF, u"ABCDEFGH");
    ASSERT_EQ(fs.BfileFLS_HandleInitialize(), 0);
    ASSERT_EQ(gFls.entcnt, 34);

    auto name = [](std::u16string s) {
        std::vector<uint16_t> v(s.begin(), s.end());
        v.resize(v.size() + 1 + 12, 0);
        return v;
    };
    struct Case {
        std::u16string name;
        uint32_t parent;
        int found;
        uint16_t entry;
    };
    const Case cases[] = {
        {u"A.txt", 0xFFFFFFFF, 1, 28}, {u"A.txt", 0x01100001, 1, 26},   {u"A.tx", 0xFFFFFFFF, 0, 4094},
        {u"gone", 0xFFFFFFFF, 0, 4094}, {u"F", 0xFFFFFFFF, 1, 25},      {u"SUB", 0x01100001, 1, 32},
        {u"A.txtx", 0x01100001, 0, 4094}, {u"ABCDEFGH", 0xFFFFFFFF, 1, 33},
    };
    for (const Case& c : cases) {
        uint16_t n = 0;
        EXPECT_EQ(fs.EntryNameSrc(name(c.name).data(), c.parent, &n), c.found);
        EXPECT_EQ(n, c.entry);
    }

    uint32_t identity = 0;
    EXPECT_EQ(fs.BfileFLS_FolderSearch(name(u"F").data(), &identity), 0);
    EXPECT_EQ(identity, 0x01100001u);
    EXPECT_EQ(fs.BfileFLS_FolderSearch(name(u"SUB").data(), &identity), -1);
    EXPECT_EQ(fs.BfileFLS_FolderSearch(name(u"A.txt").data(), &identity), -1);

    uint16_t n = 0;
    EXPECT_EQ(fs.ChildEntSrc(0x01100001, &n), 1);
    EXPECT_EQ(n, 26);
    EXPECT_EQ(fs.CheckChildEntry(0x01100002), 0);
    EXPECT_EQ(fs.OpfInfSrc(0x51200002, 1, &n), 1);
    EXPECT_EQ(n, 29);
    EXPECT_EQ(fs.CheckFileInfoEntry(0x01200001, 2, &n), 0);

    // The walk of folders and files skips fragments and deleted kinds.
    std::vector<uint16_t> walked;
    tagEntryInfo info{};
    for (uint32_t at = 0; fs.BfileFLS_GetFileEntry(&at, &info) == 0; ++at)
        walked.push_back(info.entry);
    EXPECT_EQ(walked, (std::vector<uint16_t>{25, 26, 28, 31, 32, 33}));
    EXPECT_EQ(info.entry, 4094);

    // The fragment walk passes over a fragment whose block id is unknown.
    tagOptionFileInfo fragment{};
    uint32_t at = 28;
    EXPECT_EQ(fs.BfileFLS_GetInfoEntry(&at, &fragment), 2);
    EXPECT_EQ(at, 30u);
    EXPECT_EQ(fragment.offset, 0x70);
    EXPECT_EQ(fragment.blockStart, 0x290000u);
    ASSERT_EQ(fs.OpfInfRead(29, &fragment), 0);
    EXPECT_EQ(fragment.blockId, 9);
    EXPECT_EQ(fragment.blockStart, 0xFFFFFFFFu);
    ASSERT_EQ(fs.OpfInfRead(25, &fragment), 0);
    EXPECT_EQ(fragment.entry, 0xFFFF);

    ASSERT_EQ(fs.EntInfRead(33, &info), 0);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(info.name), 8), u"ABCDEFGH");
    ASSERT_EQ(fs.EntInfRead(25, &info), 0);
    EXPECT_EQ(info.name[0], 'F');
    EXPECT_EQ(info.name[1], 0xFFFF);
    uint32_t header = 0, parent = 0;
    ASSERT_EQ(fs.EntTypeRead(27, &header, &parent), 0);
    EXPECT_EQ(header, 0xFFFFFFFFu);
    EXPECT_EQ(parent, 0u);
}

} // namespace media_layout_tests

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "FlashImage.h"
#include "apps/storage/flashfs/VZOSFlash.h"

namespace blocks_tests {

using flashfs_test::FlashImage;

const std::vector<uint16_t> kDrive = FlashImage::Path(u"fls0");

// Guards format: the layout after it, erase counts raised per format, an
// unknown mode that touches nothing, and a used medium wiped by every mode.
TEST(FlashFormat, LaysOutAFreshMedium) {
    FlashImage image;
    VZOSFlash fs;
    ASSERT_EQ(fs.BfileFLS_HandleInitialize(), 0);
    ASSERT_EQ(fs.flsFormat(2), 0);
    EXPECT_EQ(gFls.entcnt, 25);
    EXPECT_EQ(fs.BfileFLS_GetFreeBlock(), 23);
    EXPECT_EQ(fs.BfileFLS_GetTempBlock(0x0FFF0000, 0xFFFFFFFF), 1);
    EXPECT_EQ(fs.BfileFLS_GetBlock(0x00FF0000, 1), 0);
    EXPECT_EQ(fs.BfileFLS_GetBlock(0, 1), -26);
    uint32_t free = 0;
    ASSERT_EQ(fs.BfileFLS_GetMediaFree(kDrive.data(), &free), 0);
    EXPECT_EQ(free, 0x180000u);
    EXPECT_EQ(fs.BfileFLS_GetMediaFree(FlashImage::Path(u"\\\\fls0\\").data(), &free), -5);
    EXPECT_EQ(image.Get32(0x27FFE0), 0x01000001u);
    EXPECT_EQ(image.Get32(FlashImage::Entry(24)), 0x42000019u);
    EXPECT_EQ(image.Get32(FlashImage::Entry(24) + 4), 0x3F0000u);
    int32_t counts[25];
    ASSERT_EQ(fs.GetEraseCount(counts), 0);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[24], 1);

    const auto formatted = image.All();
    EXPECT_EQ(fs.flsFormat(3), 0);
    EXPECT_EQ(fs.flsFormat(-1), 0);
    EXPECT_EQ(image.All(), formatted);

    // A used medium: a file record and data. Reset keeps counting erases;
    // the plain format erases too, so no old bit survives.
    image.Put32(FlashImage::Entry(25), 0x51100001);
    image.Put32(FlashImage::Entry(2) + 8, 1);
    image.Put(0x290000, {0, 1, 2, 3});
    EXPECT_EQ(fs.flsResetDevice(kDrive.data()), 0);
    ASSERT_EQ(fs.GetEraseCount(counts), 0);
    EXPECT_EQ(counts[7], 2);
    image.Put32(FlashImage::Entry(25), 0x51100001);
    image.Put32(FlashImage::Entry(2) + 8, 1);
    image.Put(0x290000, {0, 1, 2, 3});
    EXPECT_EQ(fs.flsFormatDevice(kDrive.data(), 0), 0);
    ASSERT_EQ(fs.GetEraseCount(counts), 0);
    EXPECT_EQ(counts[7], 1);
    EXPECT_EQ(image.Get32(FlashImage::Entry(25)), 0xFFFFFFFFu);
    EXPECT_EQ(image.Get32(0x290000), 0xFFFFFFFFu);
    EXPECT_EQ(fs.BfileFLS_GetFreeBlock(), 23);
    EXPECT_EQ(fs.FormatDrv0(FlashImage::Path(u"fls1").data(), 2), -5);
}

// Guards a format that cannot write: it reports the failure instead of a
// formatted medium.
TEST(FlashFormat, ReportsAMediumItCannotWrite) {
    FlashImage image;
    VZOSFlash fs;
    const int readOnly = open(image.PathName().c_str(), O_RDONLY);
    ASSERT_GE(readOnly, 0);
    const int previous = flash_handle;
    flash_handle = readOnly;
    for (int mode : {0, 2})
        EXPECT_LT(fs.flsFormat(mode), 0) << mode;
    flash_handle = previous;
    close(readOnly);
}

// Guards allocation by wear: the least-erased free block is taken (the
// lower one on a tie), the reuse search prefers the higher one on a tie,
// and no free block is -4.
TEST(FlashBlocks, TakesTheLeastWornBlock) {
    FlashImage image;
    VZOSFlash fs;
    ASSERT_EQ(fs.BfileFLS_HandleInitialize(), 0);
    ASSERT_EQ(fs.flsFormat(2), 0);
    for (int b = 2; b < 25; ++b)
        image.Put32(FlashImage::Entry(b) + 16, b == 9 || b == 14 ? 0 : 5);
    int index = -1;
    EXPECT_EQ(fs.GetFreeBlock(&index), 23);
    EXPECT_EQ(index, 14);
    EXPECT_EQ(fs.BfileFLS_CreateBlock(0, 1), 9);
    EXPECT_EQ(image.Get32(FlashImage::Entry(9) + 8), 1u);
    EXPECT_EQ(fs.BfileFLS_GetBlock(0, 1), 9);
    EXPECT_EQ(fs.BfileFLS_CreateBlock(0, 2), 14);
    EXPECT_EQ(fs.BfileFLS_CreateBlock(0, 3), 2);
    EXPECT_EQ(fs.BfileFLS_GetFreeBlock(), 20);
    for (int id = 4; id <= 23; ++id)
        ASSERT_GE(fs.BfileFLS_CreateBlock(0, id), 0);
    EXPECT_EQ(fs.BfileFLS_CreateBlock(0, 24), -4);
    EXPECT_EQ(fs.GetFreeBlock(&index), -4);
    EXPECT_EQ(fs.GetEraseBlock(), -4);

    // A block record of another kind is damage.
    image.Put32(FlashImage::Entry(5), 0x01100000);
    EXPECT_EQ(fs.BfileFLS_CreateBlock(0, 24), -6);
}

// Guards where new data go, on a formatted medium with one fragment
// already placed in data block 1 (physical block 2).
TEST(FlashBlocks, PlacesNewDataAfterTheNewestFragment) {
    struct Case {
        uint16_t offset, lengthM1; // the newest fragment; lengthM1 0xFFFF: none
        int dataType;
        uint32_t size;
        int length;
        uint16_t blockId, at;
    };
    const Case cases[] = {
        {0, 0xFFFF, 1, 100, 100, 1, 0},            // first data: block id 1
        {0, 0xFFFF, 4, 0x10000, -12, 1, 0},        // too large for one block
        {0, 0xFFFF, 7, 10, 0x10000, 1, 0},         // the work file takes blocks
        {0, 99, 1, 100, 100, 1, 0x70},             // after 100 bytes: 0x70
        {0, 99, 1, 0x20000, 0xFF90, 1, 0x70},      // the rest of the block
        {0x100, 0x23, 2, 0x100, 0x100, 1, 0x2000}, // 8 KiB boundary
        {0xE000, 0xF0, 2, 0x100, 0x100, 2, 0},     // too little behind it
        {0, 99, 4, 0x100, 0x100, 1, 0x70},         // fits behind
        {0, 0xFFF0, 4, 0x100, 0x100, 2, 0},        // goes whole into a new block
        {0, 0x8000, 5, 0x10000, -12, 2, 0},        // never fits one block
        {0x10, 0xFFEF, 1, 0x100, 0x100, 2, 0},     // a full block: a new one
        {0, 99, 7, 10, 0x10000, 2, 0},
    };
    for (const Case& c : cases) {
        FlashImage image;
        VZOSFlash fs;
        ASSERT_EQ(fs.BfileFLS_HandleInitialize(), 0);
        ASSERT_EQ(fs.flsFormat(2), 0);
        if (c.lengthM1 != 0xFFFF || c.offset != 0) {
            image.Put32(FlashImage::Entry(2) + 8, 1);
            image.Record(25, 0x51200001, 0xFFFFFFFF, u"A");
            image.Fragment(26, 1, 0x01200001, 1, 1, 1, c.offset, c.lengthM1);
            ASSERT_EQ(fs.BfileFLS_GetEntryCount(), 0);
        }
        uint16_t blockId = 0xEEEE, offset = 0xEEEE;
        EXPECT_EQ(fs.BfileFLS_FreeDataAreaSearch(c.dataType, c.size, &blockId, &offset), c.length)
            << c.dataType << " " << c.size << " " << c.offset;
        if (c.length >= 0) {
            EXPECT_EQ(blockId, c.blockId) << c.dataType << " " << c.size;
            EXPECT_EQ(offset, c.at) << c.dataType << " " << c.size;
            EXPECT_GE(fs.BfileFLS_GetBlock(0, c.blockId), 2);
        }
    }
}

// Guards free space by data type and the fit check, including a file
// whose records would need control block 2.
TEST(FlashBlocks, FreeSpaceAndFit) {
    FlashImage image;
    VZOSFlash fs;
    ASSERT_EQ(fs.BfileFLS_HandleInitialize(), 0);
    ASSERT_EQ(fs.flsFormat(2), 0);
    const auto root = FlashImage::Path(u"\\\\fls0\\x.w4a");
    EXPECT_EQ(fs.BfileFLS_GetDataFree(kDrive.data(), 1), 23 * 0x10000);
    EXPECT_EQ(fs.BfileFLS_GetDataFree(kDrive.data(), 4), 0x10000);
    EXPECT_EQ(fs.BfileFLS_GetDataFree(kDrive.data(), 7), 0x20000);
    EXPECT_EQ(fs.BfileFLS_GetDataFree(FlashImage::Path(u"fls1").data(), 1), -5);

    image.Put32(FlashImage::Entry(2) + 8, 1);
    image.Record(25, 0x51200001, 0xFFFFFFFF, u"A");
    image.Fragment(26, 1, 0x01200001, 1, 1, 1, 0, 0x122);
    ASSERT_EQ(fs.BfileFLS_GetEntryCount(), 0);
    struct Case {
        int dataType, free;
    };
    const Case cases[] = {
        {1, 22 * 0x10000 + 0xFFFF - 0x12F},
        {2, 22 * 0x10000 + 0xFFFF - 0x1FFF},
        {4, 0x10000},
        {7, 0x20000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fs.BfileFLS_GetDataFree(kDrive.data(), c.dataType), c.free) << c.dataType;
    uint32_t free = 0;
    ASSERT_EQ(fs.BfileFLS_GetMediaFree(kDrive.data(), &free), 0);
    EXPECT_EQ(free, uint32_t(22 * 0x10000 + 0xFFFF - 0x12F));
    EXPECT_EQ(fs.BfileFLS_ChkDataFree(root.data(), 0x1000), 0);
    EXPECT_EQ(fs.BfileFLS_ChkDataFree(root.data(), 0), -2);
    EXPECT_EQ(fs.BfileFLS_ChkDataFree(root.data(), 0x7FFFFFFF), -4);

    // Near the end of control block 1 with little space left.
    for (int b = 3; b < 25; ++b)
        image.Put32(FlashImage::Entry(b) + 8, 0x100 + b);
    gFls.entcnt = 2046;
    EXPECT_EQ(fs.BfileFLS_ChkDataFree(FlashImage::Path(u"\\\\fls0\\y").data(), 0x100), -12);
    gFls.entcnt = 2000;
    EXPECT_EQ(fs.BfileFLS_ChkDataFree(FlashImage::Path(u"\\\\fls0\\y").data(), 0x100), 0);
}

// Guards the spare block: reads and writes stay inside it, the self-test
// passes on a working one and leaves it erased, and fails without one.
TEST(FlashBlocks, SpareBlockAndBlankChecks) {
    FlashImage image;
    VZOSFlash fs;
    ASSERT_EQ(fs.BfileFLS_HandleInitialize(), 0);
    EXPECT_EQ(fs.BfileFLS_Diagnosis(), 0);
    ASSERT_EQ(fs.flsFormat(2), 0);
    EXPECT_EQ(fs.BfileFLS_Diagnosis(), 1);
    EXPECT_EQ(image.Get32(0x280000), 0xFFFFFFFFu);
    const uint8_t data[4] = {1, 2, 3, 4};
    EXPECT_EQ(fs.BfileFLS_WriteSpareBlock(data, 4, 0xFFFC), 4);
    EXPECT_EQ(image.Get32(0x28FFFC), 0x01020304u);
    EXPECT_EQ(fs.BfileFLS_WriteSpareBlock(data, 4, 0xFFFD), -2);
    uint8_t back[4] = {};
    EXPECT_EQ(fs.BfileFLS_ReadSpareBlock(back, 4, 0xFFFC), 4);
    EXPECT_EQ(back[3], 4);
    EXPECT_EQ(fs.BfileFLS_ReadSpareBlock(back, 0, 0), 0);

    uint32_t blank = 0;
    EXPECT_EQ(fs.BfileFLS_BlankCheck(0x28FFF0, 0x100), 12);
    EXPECT_EQ(fs.flsBlankCheck(0x280000, &blank), 0);
    EXPECT_EQ(blank, 0xFFF0u);
    EXPECT_EQ(fs.BfileFLS_EraseSpareBlock(), 0);
    EXPECT_EQ(fs.flsBlankCheck(0x280010, &blank), 1);
    EXPECT_EQ(blank, 0xFFF0u);
    EXPECT_EQ(fs.BfileFLS_BlankCheck(0x3FFFFF, 0x100), 1);
    EXPECT_EQ(fs.BfileFLS_BlankCheck(0x400000, 1), -2);
    EXPECT_EQ(fs.BfileFLS_EraseBlock(25), 0);

    // Making a spare block: the least-worn free block, highest on a tie.
    EXPECT_EQ(fs.BfileFLS_CreateSpareBlock(), 24);
    EXPECT_EQ(image.Get32(FlashImage::Entry(24) + 12), 0x0FFFFFFFu);
    uint16_t entry = 0;
    image.Put16(FlashImage::Entry(6) + 20, 15);
    EXPECT_EQ(fs.GetEraseBlock(), 6);
    EXPECT_EQ(fs.CreateSpareBlock(&entry), 6);
    EXPECT_EQ(entry, 6);
}

} // namespace blocks_tests

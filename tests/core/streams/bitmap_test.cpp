/*
 * Writes a small picture to an in-memory store, compares the stored bytes with a hand-built image
 * and reads the picture back. The fixture supplies a 10 by 2 one-bit picture and a 20-byte header,
 * whose bytes some tests alter to get other depths or headers that must be refused. Each round
 * trip stores the integer 9 after the picture. Getting 9 back shows that the reader took exactly
 * the picture's bytes and that compression was off again by then.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "MemoryFileSystem.h"
#include "toolkit/kit/KitScreen.h"

using namespace streamtest;

namespace {

struct BitmapFixture : ::testing::Test {
    // Each row is two bytes: eight pixels in the first, two in the top bits of the second, and six
    // padding bits left at zero.
    unsigned char pixels[4] = {0xAA, 0x80, 0x55, 0x40};
    KitBitmap bitmap;
    void SetUp() override {
        bitmap.flags = 0x01;
        bitmap.bitsPerPixel = 1;
        bitmap.width = 10; // two bytes per row
        bitmap.height = 2;
        bitmap.colorWord = 0x12345678;
        bitmap.data = pixels;
    }
    // For pictures returned by ReadBitmap, whose pixels are a separate array and must go before
    // the record. The fixture's own bitmap must not come here, since its data points at a member
    // array.
    static void Free(KitBitmap* b) {
        if (!b) return;
        delete[] static_cast<unsigned char*>(b->data);
        delete b;
    }
    // Width, height and colour are stored low byte first: 10 is 0A 00 and 0x12345678 is 78 56 34
    // 12. WriteInt stores the high byte first, so the 9 that follows a picture appears as 0, 0, 0,
    // 9.
    static Bytes Header(unsigned char flags) {
        return {flags, 0x01, 0x0A, 0x00, 0x02, 0x00, 0, 0, 0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0, 0, 0, 0, 0};
    }
};

TEST_F(BitmapFixture, UncompressedBitmapIsHeaderThenPixels) {
    const Bytes stored = WriteTwoPass([&](QDWriteFile& f) {
        f.WriteBitmap(&bitmap, COMPRESSION_NONE);
        f.WriteInt(9);
    });
    Bytes expect = Header(0x01);
    expect.insert(expect.end(), {0xAA, 0x80, 0x55, 0x40, 0, 0, 0, 9});
    EXPECT_EQ(stored, expect);
    EXPECT_EQ(bitmap.flags, 0x01);

    Reader r(stored);
    KitBitmap* back = r.file.ReadBitmap();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->flags, 0x01);
    EXPECT_EQ(back->width, 10);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->colorWord, 0x12345678u);
    EXPECT_EQ(Bytes(static_cast<unsigned char*>(back->data), static_cast<unsigned char*>(back->data) + 4),
              Bytes(pixels, pixels + 4));
    EXPECT_EQ(r.file.ReadInt(), 9);
    Free(back);
}

TEST_F(BitmapFixture, CompressedBitmapMarksItsHeaderAndAddsAFlagByte) {
    MemoryStore store;
    const Bytes stored = WriteTwoPass(
        [&](QDWriteFile& f) {
            f.WriteBitmap(&bitmap, COMPRESSION_LZ);
            f.WriteInt(9);
        },
        &store);
    // Compression sets 0x80 in the stored flags, turning 0x01 into 0x81. After the header come the
    // section's flag byte 0x03 and a literal run header 0x04, then the four pixel bytes unchanged,
    // as they hold no repeat.
    Bytes expect = Header(0x81);
    expect.insert(expect.end(), {0x03, 0x04, 0xAA, 0x80, 0x55, 0x40, 0, 0, 0, 9});
    EXPECT_EQ(stored, expect);
    EXPECT_EQ(store.lastOpenSize, static_cast<int>(stored.size()));
    // The 0x80 mark belongs to the stored header alone: the caller's record keeps its flags, and
    // the reader strips the mark again.
    EXPECT_EQ(bitmap.flags, 0x01);

    Reader r(stored);
    KitBitmap* back = r.file.ReadBitmap();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->flags, 0x01);
    EXPECT_EQ(static_cast<unsigned char*>(back->data)[2], 0x55);
    EXPECT_EQ(r.compressor().GetCompress(), COMPRESSION_NONE);
    EXPECT_EQ(r.file.ReadInt(), 9);
    Free(back);
}

// Guards a stored header of a depth other than 1 or 16: the pixels read are
// one bit a pixel, so the record says so (drawing it as 8-bit would run
// past them) and its ink is black.
TEST_F(BitmapFixture, AnotherDepthReadsAsOneBitAPixel) {
    Bytes stored = Header(0x10);
    // Byte 1 of the header is the depth. The header still carries the colour 0x12345678, so the
    // zero expected below shows that the reader drops it.
    stored[1] = 8;
    stored.insert(stored.end(), {0xAA, 0x80, 0x55, 0x40});
    Reader r(stored);
    KitBitmap* back = r.file.ReadBitmap();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->bitsPerPixel, 1);
    EXPECT_EQ(back->colorWord, 0u);
    EXPECT_EQ(back->width, 10);
    EXPECT_EQ(static_cast<unsigned char*>(back->data)[3], 0x40);
    Free(back);
}

// A 16-bit picture (the 3D graph's) keeps its depth, its transparent
// colour and two bytes a pixel, plain and compressed; one whose pixels are
// cut short is refused before allocating.
TEST_F(BitmapFixture, SixteenBitPictureRoundTrips) {
    uint16_t colours[6] = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0x633F};
    KitBitmap deep;
    deep.flags = KitBitmap::Transparent;
    deep.bitsPerPixel = 16;
    deep.width = 3;
    deep.height = 2;
    deep.colorWord = 0x00FF;
    deep.data = colours;
    for (COMPRESSION_Type type : {COMPRESSION_NONE, COMPRESSION_LZ}) {
        SCOPED_TRACE(type);
        const Bytes stored = WriteTwoPass([&](QDWriteFile& f) {
            f.WriteBitmap(&deep, type);
            f.WriteInt(9);
        });
        Reader r(stored);
        KitBitmap* back = r.file.ReadBitmap();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->bitsPerPixel, 16);
        EXPECT_EQ(back->flags, KitBitmap::Transparent);
        EXPECT_EQ(back->colorWord, 0x00FFu);
        const auto* p = static_cast<const unsigned char*>(back->data);
        EXPECT_EQ(Bytes(p, p + sizeof colours),
                  Bytes(reinterpret_cast<unsigned char*>(colours), reinterpret_cast<unsigned char*>(colours) + sizeof colours));
        EXPECT_EQ(r.file.ReadInt(), 9);
        Free(back);
    }
    // Header of 16 bits over the pixels of one bit a pixel: too few bytes.
    Bytes cut = Header(0x00);
    // At 16 bits a pixel, 10 by 2 needs 40 bytes, but four follow the header.
    cut[1] = 16;
    cut.insert(cut.end(), {0xAA, 0x80, 0x55, 0x40});
    Reader r(cut);
    EXPECT_EQ(r.file.ReadBitmap(), nullptr);
    EXPECT_NE(r.file.GetErrorCode(), 0);
}

TEST_F(BitmapFixture, WritingNeedsABitmapAndACompressableBackEnd) {
    MemoryStore store;
    QDWriteFile f(new MemoryFileSystem(store, false));
    f.WriteBitmap(nullptr, COMPRESSION_NONE);
    EXPECT_EQ(f.GetErrorCode(), 16);

    // The bitmap is valid this time, so the error comes from the file system alone, even though no
    // compression is asked for.
    QDWriteFile plain(new QDFileSystem);
    plain.WriteBitmap(&bitmap, COMPRESSION_NONE);
    EXPECT_EQ(plain.GetErrorCode(), 16);
}

// Width and height are the raw stored bytes, low byte first, read as signed 16-bit numbers: {0xFF,
// 0xFF} is -1 and {0x00, 0x80} is -32768.
struct BadHeader {
    const char* name;
    unsigned char flags;
    unsigned char width[2];
    unsigned char height[2];
    int error;
};

TEST_F(BitmapFixture, BadHeadersAreRefusedBeforeAllocating) {
    // The last two cases have positive sizes but too little data: 1024 by 256 at one bit a pixel
    // needs 32768 bytes, and 32767 by 32767 over 134 million.
    const BadHeader cases[] = {
        {"flag bit 6 without bit 7", 0x40, {10, 0}, {2, 0}, 458},
        {"negative width", 0x00, {0xFF, 0xFF}, {2, 0}, 95},
        {"negative height", 0x00, {10, 0}, {0x00, 0x80}, 95},
        {"largest dimensions", 0x00, {0xFF, 0x7F}, {0xFF, 0x7F}, 95},
        {"more pixels than stored", 0x00, {0x00, 0x04}, {0x00, 0x01}, 95},
    };
    for (const BadHeader& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes stored = Header(c.flags);
        stored[2] = c.width[0];
        stored[3] = c.width[1];
        stored[4] = c.height[0];
        stored[5] = c.height[1];
        // 64 bytes are ample for the 10 by 2 picture of the first case, so its error can only come
        // from the flags.
        stored.insert(stored.end(), 64, 0x11);
        Reader r(stored);
        EXPECT_EQ(r.file.ReadBitmap(), nullptr);
        EXPECT_EQ(r.file.GetErrorCode(), c.error);
    }
}

} // namespace

#include <gtest/gtest.h>

#include <vector>

#include "core/storage/MCSStore.h"
#include "tests/core/streams/MemoryFileSystem.h"
#include "tests/toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDBitmap.h"

namespace qdbitmap_tests {

using Bytes = std::vector<unsigned char>;

// A picture of the given size holding the bytes (row after row).
QDBitmap Picture(short w, short h, const Bytes& bytes) {
    QDBitmap b(w, h);
    EXPECT_EQ(static_cast<size_t>(b.dataSize), bytes.size());
    std::copy(bytes.begin(), bytes.end(), static_cast<unsigned char*>(b.bitmap->data));
    return b;
}

Bytes PixelsOf(const QDBitmap& b) {
    if (!b.bitmap) return {};
    const auto* p = static_cast<const unsigned char*>(b.bitmap->data);
    return Bytes(p, p + b.dataSize);
}

// Guards the header of made pictures: one bit a pixel, blank, black ink,
// at least 1 x 1, and the presentation manager's size without arguments.
TEST(QDBitmap, MadePicturesSayOneBitAPixel) {
    kittest::Toolkit kit;
    QDBitmap b;
    ASSERT_TRUE(b.NewBitmap(0, -5));
    EXPECT_EQ(b.Width(), 1);
    EXPECT_EQ(b.Height(), 1);
    EXPECT_EQ(b.bitmap->bitsPerPixel, 1);
    EXPECT_EQ(b.bitmap->colorWord, 0u);
    EXPECT_EQ(PixelsOf(b), Bytes{0});
    ASSERT_TRUE(b.NewBitmap(10, 3));
    EXPECT_EQ(b.dataSize, 6);
    ASSERT_TRUE(b.NewBitmap());
    EXPECT_EQ(b.Width(), 320);
    EXPECT_EQ(b.Height(), 528);
    EXPECT_EQ(b.dataSize, 40 * 528);
    EXPECT_EQ(QDBitmap::CreateBitmap(0, 4), nullptr);

    KitBitmap* taken = b.ReleaseBitmap();
    EXPECT_FALSE(b.HasPixels());
    EXPECT_EQ(b.dataSize, 0);
    b.SetBitmap(taken);
    EXPECT_EQ(b.Width(), 320);
    b.Destroy();
    EXPECT_EQ(b.Width(), 0);
}

// Guards the row mirroring: reversed bits, the padding moved out of the
// picture and left clear, for widths with and without padding; a single
// row mirrors too.
TEST(QDBitmap, FlipHorizontal) {
    struct Case {
        short w, h;
        Bytes in, out;
    };
    const std::vector<Case> cases = {
        // First two and last pixel of 10 become first and last two.
        {10, 2, {0xC0, 0x40, 0xC0, 0x40}, {0x80, 0xC0, 0x80, 0xC0}},
        {8, 2, {0x01, 0xF0}, {0x80, 0x0F}},
        {3, 2, {0x80, 0x40}, {0x20, 0x40}},
        {17, 1, {0x80, 0x00, 0x80}, {0x80, 0x00, 0x80}},
        {12, 1, {0xFF, 0xF0}, {0xFF, 0xF0}},
        {12, 1, {0x00, 0x10}, {0x80, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        QDBitmap b = Picture(c.w, c.h, c.in);
        b.FlipHorizontal();
        EXPECT_EQ(PixelsOf(b), c.out);
        EXPECT_EQ(b.Width(), c.w);
        b.FlipHorizontal();
        EXPECT_EQ(PixelsOf(b), c.in);
    }
}

// Guards the row order of the vertical flip and inversion of every byte,
// padding included; empty pictures are left alone.
TEST(QDBitmap, FlipVerticalAndInverse) {
    QDBitmap b = Picture(10, 3, {0x80, 0x00, 0x40, 0x40, 0x00, 0xC0});
    b.FlipVertical();
    EXPECT_EQ(PixelsOf(b), (Bytes{0x00, 0xC0, 0x40, 0x40, 0x80, 0x00}));
    b.Inverse();
    EXPECT_EQ(PixelsOf(b), (Bytes{0xFF, 0x3F, 0xBF, 0xBF, 0x7F, 0xFF}));
    QDBitmap row = Picture(9, 1, {0x12, 0x80});
    row.FlipVertical();
    EXPECT_EQ(PixelsOf(row), (Bytes{0x12, 0x80}));
    QDBitmap empty;
    empty.FlipVertical();
    empty.FlipHorizontal();
    empty.Inverse();
    EXPECT_FALSE(empty.HasPixels());
    EXPECT_FALSE(empty.Resize(4, 4));
}

// Guards resizing: the shared top-left part is kept, the partial byte is
// masked to the kept width, and the new area is blank.
TEST(QDBitmap, ResizeKeepsTheSharedPart) {
    struct Case {
        short w, h;
        Bytes out;
    };
    const std::vector<Case> cases = {
        {5, 2, {0xF8, 0x08}},
        {12, 2, {0xFF, 0xF0, 0x0F, 0xF0}},
        {16, 3, {0xFF, 0xF0, 0x0F, 0xF0, 0x00, 0x00}},
        {8, 1, {0xFF}},
        {0, 0, {0x80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        QDBitmap b = Picture(12, 2, {0xFF, 0xFF, 0x0F, 0xFF});
        ASSERT_TRUE(b.Resize(c.w, c.h));
        EXPECT_EQ(b.Width(), c.w ? c.w : 1);
        EXPECT_EQ(PixelsOf(b), c.out);
    }
}

// Guards copies: same size copies into place, another size or kind takes
// a clone, two empty objects stay empty.
TEST(QDBitmap, AssignmentAndClone) {
    QDBitmap a = Picture(9, 2, {0x81, 0x80, 0x01, 0x00});
    QDBitmap b(9, 2);
    void* const place = b.bitmap->data;
    b = a;
    EXPECT_EQ(b.bitmap->data, place);
    EXPECT_EQ(PixelsOf(b), PixelsOf(a));
    QDBitmap c(3, 3);
    c = a;
    EXPECT_EQ(c.Width(), 9);
    EXPECT_NE(c.bitmap->data, a.bitmap->data);
    EXPECT_EQ(PixelsOf(c), PixelsOf(a));
    c = QDBitmap();
    EXPECT_FALSE(c.HasPixels());
    QDBitmap e1, e2;
    e1 = e2;
    EXPECT_FALSE(e1.HasPixels());
    EXPECT_FALSE(e2.HasPixels());
    QDBitmap copied(a);
    EXPECT_EQ(copied.bitmap->bitsPerPixel, 1);
    EXPECT_EQ(PixelsOf(copied), PixelsOf(a));
}

// Guards the rectangle copy: the source pixel (left, top) lands at (0, 0),
// parts outside the source are blank; the selection remembers where it
// came from and copies its own size.
TEST(QDBitmap, CopyRectAndSelection) {
    QDBitmap src = Picture(10, 3, {0xFF, 0xC0, 0x00, 0x00, 0xAA, 0x80});
    struct Case {
        KitRect r;
        short w, h;
        Bytes out;
    };
    const std::vector<Case> cases = {
        {KitRect(8, 0, 9, 0), 2, 1, {0xC0}},
        {KitRect(1, 1, 4, 2), 4, 2, {0x00, 0x50}},
        {KitRect(-2, 2, 3, 3), 6, 2, {0x28, 0x00}},
        {KitRect(0, 0, 9, 2), 10, 3, {0xFF, 0xC0, 0x00, 0x00, 0xAA, 0x80}},
    };
    for (const Case& c : cases) {
        KitRect r = c.r;
        QDBitmapSelection part;
        part.CopyRect(src, r);
        SCOPED_TRACE(testing::Message() << c.r.left << "," << c.r.top);
        EXPECT_EQ(part.Width(), c.w);
        EXPECT_EQ(part.Height(), c.h);
        EXPECT_EQ(PixelsOf(part), c.out);
        EXPECT_EQ(part.rect, c.r);
        EXPECT_EQ(part.Point(), KitPoint(c.r.left, c.r.top));

        QDBitmapSelection again;
        again = part;
        EXPECT_EQ(PixelsOf(again), c.out);
        EXPECT_EQ(again.rect, c.r);
    }
    QDBitmapSelection whole(QDBitmap::CreateBitmap(7, 2));
    EXPECT_EQ(whole.rect, KitRect(0, 0, 6, 1));
    QDBitmapSelection copy;
    copy = whole;
    EXPECT_EQ(copy.Width(), 7);
    EXPECT_EQ(copy.Height(), 2);
    QDBitmap empty;
    KitRect any(0, 0, 3, 3);
    copy.CopyRect(empty, any);
    EXPECT_FALSE(copy.HasPixels());
}

// Guards the stored form: the header says one bit a pixel and the exact
// pixel bytes follow, so the picture reads back with its size and pixels;
// an empty object stores an empty picture and reads back empty.
TEST(QDBitmap, StoredFormRoundTrip) {
    QDBitmap b = Picture(10, 2, {0xC0, 0x40, 0x12, 0x80});
    const streamtest::Bytes stored =
        streamtest::WriteTwoPass([&](QDWriteFile& f) { b.WriteData(f, COMPRESSION_NONE); });
    const streamtest::Bytes expect = {0x00, 0x01, 0x0A, 0x00, 0x02, 0x00, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0,    0,    0,    0,    0,    0,    0xC0, 0x40, 0x12, 0x80};
    EXPECT_EQ(stored, expect);
    streamtest::Reader r(stored);
    QDBitmap back;
    back.ReadData(r.file);
    EXPECT_TRUE(r.file.IsNotError());
    EXPECT_EQ(back.Width(), 10);
    EXPECT_EQ(back.Height(), 2);
    EXPECT_EQ(back.bitmap->bitsPerPixel, 1);
    EXPECT_EQ(PixelsOf(back), PixelsOf(b));

    QDBitmap empty;
    const streamtest::Bytes none =
        streamtest::WriteTwoPass([&](QDWriteFile& f) { empty.WriteData(f, COMPRESSION_NONE); });
    EXPECT_EQ(none.size(), 20u);
    streamtest::Reader r2(none);
    back.ReadData(r2.file);
    EXPECT_FALSE(back.HasPixels());
}

// Guards main-memory storage: a picture variable round-trips (compressed);
// a missing one answers false and leaves the object empty.
TEST(QDBitmap, MainMemoryVariables) {
    ASSERT_EQ(BMCSInitial(), 0);
    QDBitmap b = Picture(16, 2, {0xAA, 0x55, 0xFF, 0x00});
    EXPECT_TRUE(b.MCSWrite("PICT1", "main"));
    QDBitmap back(3, 3);
    EXPECT_TRUE(back.MCSRead("PICT1", "main"));
    EXPECT_EQ(back.Width(), 16);
    EXPECT_EQ(PixelsOf(back), PixelsOf(b));
    EXPECT_FALSE(back.MCSRead("PICT9", "main"));
    EXPECT_FALSE(back.HasPixels());
    BMCSFreeBlock();
}

// Guards the free-memory checks: a request that cannot be met fails and
// ends every pointer capture; one that can leaves the capture alone.
TEST(QDBitmap, MemoryChecksReleaseCaptures) {
    kittest::Toolkit kit;
    auto* holder = new kittest::Recorder(KitRect(0, 0, 9, 9));
    kit.pm->Add(holder, 0);
    holder->CapturePointer();
    EXPECT_TRUE(BitEditMemoryCheck(1000, false));
    EXPECT_TRUE(BitEditNewBitmapCheck(320, 528, true));
    EXPECT_EQ(kit.pm->GetPointerOwner(), holder);
    EXPECT_FALSE(BitEditMemoryCheckAndError(-1));
    EXPECT_EQ(kit.pm->GetPointerOwner(), nullptr);
    holder->CapturePointer();
    EXPECT_FALSE(BitEditMemoryCheckAndFree(-1));
    EXPECT_EQ(kit.pm->GetPointerOwner(), nullptr);
    EXPECT_FALSE(BitEditMemoryCheck(-5, true));
}

} // namespace qdbitmap_tests

/*
 * Checks how the pointer array grows and keeps its order, how the map searches, and how flags and
 * bit fields are packed into bytes. Small numbers cast to pointers serve as elements, so contents
 * can be compared without allocating objects. The buffer tests put a vector behind the writer or
 * the reader, which makes the exact bytes and the number consumed visible. Each test builds its
 * own objects, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "core/streams/QDArray.h"
#include "core/streams/QDFlagBuffers.h"

namespace {

// The number is widened to pointer width before the cast. Ptr(0) compares equal to null, which the
// tables of expected values use for gaps. The results are compared, not dereferenced.
void* Ptr(int n) { return reinterpret_cast<void*>(static_cast<intptr_t>(n)); }

TEST(QDArray, AutomaticGrowthStepFollowsTheCount) {
    QDArray a;
    a.SetSize(5);
    EXPECT_EQ(a.GetCapacity(), 5);
    a.Add(Ptr(1));
    EXPECT_EQ(a.GetCapacity(), 9); // step 4 below 40 elements
    EXPECT_EQ(a.GetAt(5), Ptr(1));

    QDArray b;
    b.SetSize(40);
    b.Add(nullptr);
    EXPECT_EQ(b.GetCapacity(), 45); // an eighth of 40

    QDArray c;
    // An eighth of 8200 would be 1025, so this count is just large enough to show the upper limit
    // of 1024 on the step.
    c.SetSize(8200);
    c.Add(nullptr);
    EXPECT_EQ(c.GetCapacity(), 8200 + 1024);

    QDArray d;
    d.SetSize(3, 10); // explicit step
    d.Add(nullptr);
    EXPECT_EQ(d.GetCapacity(), 13);
}

TEST(QDArray, RemoveAllKeepsStorageAndFreeExtraReleasesIt) {
    QDArray a;
    for (int i = 0; i < 7; ++i) a.Add(Ptr(i + 1));
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_GT(a.GetCapacity(), 0);
    a.FreeExtra();
    EXPECT_EQ(a.GetCapacity(), 0);
    EXPECT_EQ(a.GetData(), nullptr);
}

TEST(QDArray, SetAtGrowFillsTheGapWithNulls) {
    QDArray a;
    a.SetAtGrow(10, Ptr(7));
    ASSERT_EQ(a.GetSize(), 11);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.GetAt(i), nullptr);
    EXPECT_EQ(a.GetAt(10), Ptr(7));
}

TEST(QDArray, InsertRemoveAppendAndCopyKeepOrder) {
    QDArray a;
    for (int i = 1; i <= 4; ++i) a.Add(Ptr(i));
    a.InsertAt(1, Ptr(9), 2);            // 1 9 9 2 3 4
    // The result is the new size: six elements less two gives 4.
    EXPECT_EQ(a.RemoveAt(3, 2), 4);      // 1 9 9 4
    a.InsertAt(6, Ptr(5));               // past the end: 1 9 9 4 0 0 5
    QDArray b;
    b.Add(Ptr(8));
    b.Add(Ptr(7));
    a.InsertAt(0, &b);                   // 8 7 1 9 9 4 0 0 5
    // The result is the index of the first appended element, which is the old size 9; the array
    // then holds 11.
    EXPECT_EQ(a.Append(b), 9);           // ... 8 7
    // The 11 elements are inserted into themselves at index 2: two old ones, a full copy, then the
    // other nine, 22 in all.
    a.InsertAt(2, &a);                   // itself, taken before the gap opens
    const int expect[] = {8, 7, 8, 7, 1, 9, 9, 4, 0, 0, 5, 8, 7, 1, 9, 9, 4, 0, 0, 5, 8, 7};
    ASSERT_EQ(a.GetSize(), 22);
    for (int i = 0; i < 22; ++i) EXPECT_EQ(a.GetAt(i), Ptr(expect[i])) << i;

    QDArray c;
    c.Copy(b);
    ASSERT_EQ(c.GetSize(), 2);
    EXPECT_EQ(c.GetAt(1), Ptr(7));
}

TEST(QDMap, IndexSearchesFromSlotOne) {
    QDMap m;
    int i = -1;
    m.Add(Ptr(5));
    EXPECT_FALSE(m.Index(Ptr(5), i)); // slot 0 is not used
    m.Add(Ptr(6));
    m.Add(Ptr(5));
    // Slots 0 and 2 both hold 5; the search passes over slot 0 and reports 2.
    EXPECT_TRUE(m.Index(Ptr(5), i));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(m.Index(Ptr(4), i));
}

// Byte sink and source over a vector.
struct ByteSink : QDFlagWriter {
    std::vector<unsigned char> bytes;
    void WriteByte(char c) override { bytes.push_back(static_cast<unsigned char>(c)); }
};

// Past the end it answers 0 without advancing, so next remains the number of bytes really
// consumed.
struct ByteSource : QDFlagReader {
    std::vector<unsigned char> bytes;
    size_t next = 0;
    signed char ReadByte() override {
        return static_cast<signed char>(next < bytes.size() ? bytes[next++] : 0);
    }
};

TEST(BitFieldBuffers, FieldsArePackedMostSignificantFirstAndBlocksPadded) {
    ByteSink sink;
    QDBitFieldWriteBuffer w(&sink);
    w.Start(2);
    w.WriteFlags(1, 1);
    w.WriteFlags(5, 4);
    w.WriteFlags(3, 2);
    w.Flush();
    // The bits are 1, 0101 and 11, together 1010111; a zero fills the byte to 10101110, or 0xAE,
    // and the second byte pads the two-byte block.
    EXPECT_EQ(sink.bytes, (std::vector<unsigned char>{0xAE, 0x00}));

    // A field that does not fit in the block starts the next block.
    sink.bytes.clear();
    w.Start(2);
    // Fourteen ones leave 2 bits in the block, too few for the next field of 3. They become zeros,
    // giving 0xFF 0xFC, and 111 opens the second block as 0xE0.
    w.WriteFlags(0x3FFF, 14);
    w.WriteFlags(7, 3);
    w.Flush();
    EXPECT_EQ(sink.bytes, (std::vector<unsigned char>{0xFF, 0xFC, 0xE0, 0x00}));
}

TEST(BitFieldBuffers, ReaderSkipsToTheNextBlockForAFieldThatDoesNotFit) {
    ByteSource src;
    src.bytes = {0xB5, 0xA0};
    QDBitFieldReadBuffer r(&src);
    r.Start(1);
    EXPECT_EQ(r.GetBitsAvailable(), 8);
    EXPECT_EQ(r.ReadFlags(6), 0x2D); // 101101
    EXPECT_EQ(r.GetBitsAvailable(), 2);
    EXPECT_EQ(r.ReadFlags(3), 5);    // 101 from the next byte
    EXPECT_EQ(src.next, 2u);

    ByteSource two;
    two.bytes = {0xFF, 0xFC, 0xE0, 0x00};
    QDBitFieldReadBuffer r2(&two);
    r2.Start(2);
    EXPECT_EQ(r2.GetBitsAvailable(), 16);
    EXPECT_EQ(r2.ReadFlags(14), 0x3FFF);
    EXPECT_EQ(r2.ReadFlags(3), 7);
    r2.Flush();
    // All four bytes are consumed although 17 bits were read, because the padding belongs to the
    // blocks.
    EXPECT_EQ(two.next, 4u);
}

TEST(BitFieldBuffers, FlushWithoutBlockSizeEnds) {
    ByteSink sink;
    QDBitFieldWriteBuffer w(&sink);
    w.WriteFlags(1, 8); // never started: block size 0
    w.Flush();
    EXPECT_EQ(sink.bytes.size(), 1u);
}

TEST(FlagBuffers, FlagsRoundTripInBothBitOrders) {
    for (bool msb : {true, false}) {
        ByteSink sink;
        QDFlagWriteBuffer w(&sink);
        w.SetMSBitFirst(msb);
        w.WriteFlags(0x5, 3);
        w.WriteFlag(true);
        w.WriteFlags(0x3C, 6);
        w.Flush();
        ASSERT_EQ(sink.bytes.size(), 2u);
        // The fields 101, 1 and 111100 make 10 bits, hence two bytes. Most significant first, the
        // first byte is 10111111; in the other order each field starts at its low bit and fills
        // the byte upward, giving 11001101.
        EXPECT_EQ(sink.bytes[0], msb ? 0xBF : 0xCD);

        ByteSource src;
        src.bytes = sink.bytes;
        QDFlagReadBuffer r(&src);
        r.SetMSBitFirst(msb);
        r.Flush();
        EXPECT_EQ(r.ReadFlags(3), 0x5);
        EXPECT_TRUE(r.ReadFlag());
        EXPECT_EQ(r.ReadFlags(6), 0x3C);
    }
}

TEST(FlagBuffers, CheckRemainderSeesSetBitsLeftInTheByte) {
    QDFlagByte f;
    f.SetMSBitFirst(true);
    f.SetValue(0x81);
    // Five flags of 10000001 leave 001, whose last bit is set, so the check fails. A true result,
    // as for g below, means that the rest is zero.
    for (int i = 0; i < 5; ++i) f.GetNextFlag();
    EXPECT_FALSE(f.CheckRemainder());

    QDFlagByte g;
    g.SetValue(0x80);
    g.GetNextFlag();
    EXPECT_TRUE(g.CheckRemainder());
}

} // namespace

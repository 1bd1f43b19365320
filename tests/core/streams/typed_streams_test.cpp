/*
 * Checks typed reading and writing on QDReadFile and QDWriteFile against files kept in memory.
 * Most tests produce bytes with WriteTwoPass, compare them with a literal and read them back
 * through a Reader; others feed damaged bytes straight to a Reader and check the error code and
 * what the target holds. The cases build on each other: plain values, then strings, then objects
 * that refer to one another by number. The byte order switches are static and shared by all
 * streams, so a test that changes them has to put them back. The last test reads on a thread of
 * its own to get a small stack.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstring>

#include "MemoryFileSystem.h"
#include "TestObjects.h"

using namespace streamtest;

namespace {

// The exponent word goes in through its setter and the digits as raw bytes, so a test can build
// numbers that arithmetic would not produce.
obcd Value(const unsigned char (&bytes)[10], uint16_t expword) {
    obcd x;
    std::memcpy(x.b, bytes, 10);
    obcd_setexpword(&x, expword);
    return x;
}

const unsigned char kDigits[10] = {0x01, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45, 0x00, 0x00};

TEST(TypedStreams, ValuesAreStoredBigEndianExceptBcdDigits) {
    const Bytes stored = WriteTwoPass([](QDWriteFile& f) {
        f.WriteByte(0xF0);
        f.WriteWord(0x1234);
        f.WriteInt(-2);
        f.WriteDouble(Value(kDigits, 0x1001));
    });
    // The sizes are 1, 2, 4 and 12 bytes, 19 in all. The ten digit bytes keep their order, and
    // just the exponent word 0x1001 at the end is put high byte first.
    EXPECT_EQ(stored, (Bytes{0xF0, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFE, 0x01, 0x23, 0x45, 0x67, 0x89, 0x01,
                             0x23, 0x45, 0x00, 0x00, 0x10, 0x01}));
    Reader r(stored);
    // Bytes are read as signed: 0xF0 is 240, and 240 - 256 is -16.
    EXPECT_EQ(r.file.ReadByte(), -16);
    EXPECT_EQ(r.file.ReadWord(), 0x1234);
    EXPECT_EQ(r.file.ReadInt(), -2);
    const obcd x = r.file.ReadDouble();
    EXPECT_EQ(std::memcmp(x.b, kDigits, 10), 0);
    EXPECT_EQ(obcd_expword(&x), 0x1001);
    EXPECT_EQ(r.file.BytesRead(), 19);
    EXPECT_TRUE(r.file.IsNotError());
}

// A number whose digits are not all decimal is refused as zero, with the
// stream in error; special values keep their bytes.
TEST(TypedStreams, NumbersWithNonDecimalDigitsAreRefused) {
    struct Case {
        const char* what;
        unsigned char digits[10];
        bool refused;
    };
    // The bad digits sit in different places, in a low nibble, in the first byte and in the last
    // byte, so checking part of the number is not enough. Infinity has bytes of 0xFF as well, but
    // its first byte marks it as special and the digit check must not apply.
    const Case cases[] = {
        {"ordinary", {0x01, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45, 0x00, 0x00}, false},
        {"a low nibble past 9", {0x00, 0x00, 0xFA, 0xFF, 0xFF, 0xFF, 0x15, 0x00, 0x00, 0x00}, true},
        {"the first digit past 9", {0x0C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, true},
        {"a guard digit past 9", {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xB0}, true},
        {"infinity", {KIND_INF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes stored = WriteTwoPass([&](QDWriteFile& f) { f.WriteDouble(Value(c.digits, 0x1001)); });
        Reader r(stored);
        const obcd x = r.file.ReadDouble();
        // The error is expected from the reader; the bytes themselves were written as they are.
        EXPECT_EQ(r.file.IsNotError(), !c.refused);
        if (c.refused) {
            const obcd zero{};
            EXPECT_EQ(std::memcmp(x.b, zero.b, sizeof x.b), 0);
        } else {
            EXPECT_EQ(std::memcmp(x.b, c.digits, 10), 0);
        }
    }
}

// A number other than zero that the arithmetic never leaves (a first digit
// of 0, an exponent word that is no four decimal digits of an exponent in
// -999 .. 999) is refused as zero too: walks over such ends never passed
// them. Zero, whatever its exponent word, is kept.
TEST(TypedStreams, NumbersOutsideTheArithmeticsFormAreRefused) {
    // The exponent word holds decimal digits with 1000 added: 0x0001 is 1 - 1000 = -999 and 0x1999
    // is 999. A negative number has 5 more in the first digit, so 0x5001 is -999 again, and 0x7000
    // is 2000 - 1000 = 1000, which is too large.
    struct Case {
        const char* what;
        unsigned char digits[10];
        uint16_t expword;
        bool refused;
    };
    const unsigned char one[10] = {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The first digit is 0 but a later one is not, so this is not zero and must be refused,
    // whatever the exponent word is.
    const unsigned char lowered[10] = {0x00, 0x10, 0, 0, 0, 0, 0, 0, 0, 0};
    const unsigned char zero[10] = {};
    // An array member cannot be initialised from another array, so the digits are copied in
    // afterwards.
    auto at = [](const unsigned char (&d)[10], uint16_t w, const char* what, bool refused) {
        Case c{what, {}, w, refused};
        std::memcpy(c.digits, d, 10);
        return c;
    };
    const Case cases[] = {
        at(one, 0x0001, "the smallest exponent", false),
        at(one, 0x1999, "the largest exponent", false),
        at(one, 0x5001, "negative, the smallest exponent", false),
        at(one, 0x6999, "negative, the largest exponent", false),
        at(zero, 0x0000, "zero", false),
        at(zero, 0x5000, "zero with a sign", false),
        at(lowered, 0x1001, "a first digit of 0", true),
        at(lowered, 0x0000, "a first digit of 0 below every exponent", true),
        at(one, 0x0000, "an exponent below -999", true),
        at(one, 0x2000, "an exponent above 999", true),
        at(one, 0x100A, "an exponent digit past 9", true),
        at(one, 0x7000, "negative, an exponent above 999", true),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes stored = WriteTwoPass([&](QDWriteFile& f) { f.WriteDouble(Value(c.digits, c.expword)); });
        Reader r(stored);
        const obcd x = r.file.ReadDouble();
        EXPECT_EQ(r.file.IsNotError(), !c.refused);
        const obcd none{};
        if (c.refused) {
            EXPECT_EQ(std::memcmp(x.b, none.b, sizeof x.b), 0);
        } else {
            EXPECT_EQ(std::memcmp(x.b, c.digits, 10), 0);
            // The word is compared too, so a zero stored with 0x5000 must come back with 0x5000.
            EXPECT_EQ(obcd_expword(&x), c.expword);
        }
    }
}

TEST(TypedStreams, DisabledSwappingStoresHostOrder) {
    // Opening resets the switches, so the writer sets it in each pass.
    const Bytes stored = WriteTwoPass([](QDWriteFile& f) {
        const bool old = QDFile::DisableAllByteSwapping(true);
        f.WriteWord(0x1234);
        f.WriteInt(0x01020304);
        f.WriteDouble(Value(kDigits, 0x1001));
        QDFile::DisableAllByteSwapping(old);
    });
    // A word, an int and a number: 2 + 4 + 12 bytes. The exponent word is the last two, at 16 and
    // 17, and comes low byte first here.
    ASSERT_EQ(stored.size(), 18u);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 6), (Bytes{0x34, 0x12, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(stored[16], 0x01);
    EXPECT_EQ(stored[17], 0x10);

    Reader r(stored);
    r.file.ReadByte(); // opens, which resets the switches
    // Has to follow the first read, since opening would undo it. That read took 0x34, so the next
    // byte is 0x12, the other half of the word, and the int starts right after it.
    QDFile::DisableReadByteSwapping(true);
    EXPECT_EQ(r.file.ReadByte(), 0x12);
    EXPECT_EQ(r.file.ReadInt(), 0x01020304);
    const obcd x = r.file.ReadDouble();
    EXPECT_EQ(obcd_expword(&x), 0x1001);
    // The switch outlives this reader and would change the byte order for the tests that follow.
    QDFile::ResetByteSwapping();
}

TEST(TypedStreams, FailedReadsGiveZeroAndError95) {
    Reader r(Bytes{0x00, 0x07});
    // Two bytes are stored where four are needed. The result is 0, not a value made from the part
    // that is there, and the reads after it give 0 and null as well.
    EXPECT_EQ(r.file.ReadInt(), 0);
    EXPECT_EQ(r.file.GetErrorCode(), 95);
    EXPECT_FALSE(r.file.ErrCodeIsLangNo());
    EXPECT_EQ(r.file.ReadWord(), 0);
    EXPECT_EQ(r.file.ReadObject(), nullptr);
}

TEST(Strings, StoredFormIsLengthAndBytes) {
    EXPECT_EQ(WriteTwoPass([](QDWriteFile& f) { QDString().Write(f); }), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(WriteTwoPass([](QDWriteFile& f) { QDString("AB").Write(f); }), (Bytes{0, 0, 0, 2, 0x41, 0x42}));

    // Three bytes but two characters, since 0xEC and 0x41 together make one. The four zeros after
    // them are the length of a second, empty string.
    Reader r(Bytes{0, 0, 0, 3, 0xEC, 0x41, 0x5A, 0, 0, 0, 0});
    QDString s("old");
    s.Read(r.file);
    EXPECT_STREQ(s.Text(), "\xEC\x41Z");
    EXPECT_EQ(s.ByteLength(), 3);
    EXPECT_EQ(s.CharCount(), 2);
    s.Read(r.file);
    EXPECT_TRUE(s.IsEmpty());
    // Reading a length of 0 drops the old text, and no buffer is left, not even one holding an
    // empty text.
    EXPECT_EQ(s.Buffer(), nullptr);
    EXPECT_TRUE(r.file.IsNotError());
}

struct BadLength {
    const char* name;
    Bytes stored;
    int error;
};

TEST(Strings, BadLengthsLeaveTheStringEmpty) {
    // The first three lengths, -2, 32768 and 2147483647, are wrong in themselves and give 25. The
    // last, 4096, is allowed, but just 2 bytes follow it, which gives 95.
    const BadLength cases[] = {
        {"negative", {0xFF, 0xFF, 0xFF, 0xFE, 0x41}, 25},
        {"beyond the string limit", {0x00, 0x00, 0x80, 0x00, 0x41}, 25},
        {"the largest int", {0x7F, 0xFF, 0xFF, 0xFF, 0x41}, 25},
        {"more than is stored", {0x00, 0x00, 0x10, 0x00, 0x41, 0x42}, 95},
    };
    for (const BadLength& c : cases) {
        SCOPED_TRACE(c.name);
        Reader r(c.stored);
        QDString s("keep");
        s.Read(r.file);
        EXPECT_TRUE(s.IsEmpty());
        EXPECT_EQ(r.file.GetErrorCode(), c.error);
    }
    // After an earlier error the string is left alone.
    Reader r(Bytes{9, 0, 0, 0, 2, 0x41, 0x42});
    // Takes the 9, so that a well-formed "AB" comes next. It is then the pending error, not the
    // data, that keeps the string from changing.
    r.file.ReadByte();
    r.file.SetErrorCode(19);
    QDString s("keep");
    s.Read(r.file);
    EXPECT_STREQ(s.Text(), "keep");
}

// Lengths are checked against what is left of the file being read, also
// when the reader was set to it after reading another one.
TEST(Strings, ReaderSetToAnotherFileChecksAgainstThatFile) {
    MemoryStore store;
    store.files[MemoryFileSystem::Key("long", "f")].data = Bytes(100, 0x61);
    store.files[MemoryFileSystem::Key("short", "f")].data = {0, 0, 0, 2, 0x41, 0x42};
    QDReadFile file(new MemoryFileSystem(store, true));
    file.Set("long", "f");
    Bytes all(100);
    // Moves the position to 100. If it were kept for the next file, which has 6 bytes, the valid
    // length 2 would look larger than what is left.
    ASSERT_EQ(file.ReadBytes(all.data(), 100), 100);
    file.Set("short", "f");
    QDString s;
    s.Read(file);
    EXPECT_TRUE(file.IsNotError());
    EXPECT_STREQ(s.Text(), "AB");

    // The same after an explicit opening.
    file.Set("long", "f");
    file.Open(0, 0);
    ASSERT_EQ(file.ReadBytes(all.data(), 100), 100);
    file.Set("short", "f");
    file.Open(0, 0);
    s.Read(file);
    EXPECT_TRUE(file.IsNotError());
    EXPECT_STREQ(s.Text(), "AB");
}

TEST(ObjectGraphs, SharedObjectIsWrittenOnceThenByNumber) {
    Node a(5, "");
    const Bytes stored = WriteTwoPass([&](QDWriteFile& f) {
        f.WriteObject(&a);
        f.WriteObject(&a);
        f.WriteObject(nullptr);
    });
    // The first reference is a new number, 1, so the type code 700 (0x02BC) and the content
    // follow: value 5, an empty label and no next object. The second is the bare number 1, and
    // null is 0.
    EXPECT_EQ(stored, (Bytes{0, 0, 0, 1, 0, 0, 0x02, 0xBC, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0,
                             0, 0, 0, 1, 0, 0, 0, 0}));
    Reader r(stored);
    r.file.m_factory.AddFactory(new TestFactory(50, {}));
    QDSequenceableObject* first = r.file.ReadObject();
    QDSequenceableObject* second = r.file.ReadObject();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(r.file.ReadObject(), nullptr);
    EXPECT_TRUE(r.file.IsNotError());
    EXPECT_EQ(static_cast<Node*>(first)->value, 5);
    // Both results are the same object, so deleting each of them would free it twice.
    DeleteReadObjects(r.file);
}

TEST(ObjectGraphs, SelfReferenceIsWrittenOnceAndReadAsACycle) {
    Node a(1, "");
    a.next = &a;
    const Bytes stored = WriteTwoPass([&](QDWriteFile& f) { f.WriteObject(&a); });
    // The last four bytes are the reference of the object to itself. It must have its number
    // before its content is written, and be known under it before its content is read, or the
    // cycle would never end.
    EXPECT_EQ(stored, (Bytes{0, 0, 0, 1, 0, 0, 0x02, 0xBC, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
    Reader r(stored);
    r.file.m_factory.AddFactory(new TestFactory(50, {}));
    auto* back = static_cast<Node*>(r.file.ReadObject());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->next, back);
    DeleteReadObjects(r.file);
}

TEST(ObjectGraphs, CyclesAndNestingSurviveACompressedRoundTrip) {
    Node a(1, "first"), b(2, "second"), c(3, "third");
    a.next = &b;
    b.next = &c;
    c.next = &a;
    MemoryStore store;
    const Bytes stored = WriteTwoPass(
        [&](QDWriteFile& f) {
            f.WriteAndSetCompressionFlag(COMPRESSION_LZ);
            f.WriteObject(&a);
            f.WriteObject(&c);
        },
        &store);
    // The size given when opening is the compressed one, so the counting pass has to compress as
    // well.
    EXPECT_EQ(store.lastOpenSize, static_cast<int>(stored.size()));

    Reader r(stored);
    r.file.m_factory.AddFactory(new TestFactory(50, {}));
    // The flag comes before the objects in the stream and decides how the rest is read, so it has
    // to be read first.
    r.file.ReadAndSetCompressionFlag();
    auto* ra = static_cast<Node*>(r.file.ReadObject());
    auto* rc = static_cast<Node*>(r.file.ReadObject());
    ASSERT_TRUE(ra && ra->next && ra->next->next);
    EXPECT_STREQ(ra->label.Text(), "first");
    EXPECT_STREQ(ra->next->label.Text(), "second");
    // The third object was read inside the second. The separate reference to it that follows must
    // give the same pointer, not a copy.
    EXPECT_EQ(ra->next->next, rc);
    EXPECT_EQ(rc->value, 3);
    EXPECT_EQ(rc->next, ra);
    // Entry 0 belongs to the null reference, which makes four entries for three objects.
    EXPECT_EQ(r.file.ObjectTable().GetSize(), 4); // numbers 1..3
    DeleteReadObjects(r.file);
}

struct BadReference {
    const char* name;
    Bytes stored;
    int error;
};

TEST(ObjectGraphs, BadReferencesGive1509) {
    // 0x7D01 is 32001, just past the numbers allowed. In the third case the number 1 is new, so a
    // type code is read, and no factory knows 99.
    const BadReference cases[] = {
        {"number 32001", {0x00, 0x00, 0x7D, 0x01}, 1509},
        {"negative number", {0xFF, 0xFF, 0xFF, 0xFF}, 1509},
        {"unknown type", {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x63}, 1509},
        {"null", {0x00, 0x00, 0x00, 0x00}, 0},
    };
    for (const BadReference& c : cases) {
        SCOPED_TRACE(c.name);
        Reader r(c.stored);
        EXPECT_EQ(r.file.ReadObject(), nullptr);
        EXPECT_EQ(r.file.GetErrorCode(), c.error);
        // Bad references are marked as language numbers, unlike error 95 for missing bytes.
        EXPECT_EQ(r.file.ErrCodeIsLangNo(), c.error != 0);
    }
}

TEST(TwoPass, SizesAndCountersFollowThePasses) {
    MemoryStore store;
    QDWriteFile f(new MemoryFileSystem(store, false));
    f.Set("t", "f");
    const Bytes twenty(20, 0x61);
    // Run once for each pass. The two runs must write the same, because the size found in the
    // first is used to open the file for the second.
    auto content = [&] {
        f.WriteInt(1);
        f.WriteAndSetCompressionFlag(COMPRESSION_LZ); // flag bytes are not counted
        f.WriteBytes(twenty.data(), 20);
    };
    EXPECT_FALSE(f.IsWriting());
    content();
    // The counting pass does not show up in BytesWritten, and it does not open the file.
    EXPECT_EQ(f.BytesWritten(), 0);
    EXPECT_EQ(store.opens, 0);
    f.Realize();
    ASSERT_TRUE(f.IsWriting());
    // 4 bytes for the int, 1 for the flag and 11 for the twenty equal bytes once compressed, 16 in
    // all. The counted size is 4 + 20 = 24, as if nothing were compressed.
    EXPECT_EQ(store.lastOpenSize, 4 + 1 + 11); // the stored size
    EXPECT_EQ(f.FileSize(), 24);               // the counted size
    content();
    EXPECT_EQ(f.BytesWritten(), 24);
    EXPECT_EQ(store.files[MemoryFileSystem::Key("t", "f")].data.size(), 16u);
}

TEST(TwoPass, ErrorOfTheCountingPassIsKept) {
    MemoryStore store;
    store.files[MemoryFileSystem::Key("t", "f")].data = {1, 2, 3};
    QDWriteFile f(new MemoryFileSystem(store, false));
    f.Set("t", "f");
    f.WriteInt(1);
    f.SetErrorCode(16);
    // With an error pending, Realize does not open the file, so the three bytes stored earlier
    // survive a failed save.
    f.Realize();
    EXPECT_FALSE(f.IsWriting());
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(f.GetErrorCode(), 16);
    EXPECT_EQ(store.opens, 0);
    EXPECT_EQ(store.files[MemoryFileSystem::Key("t", "f")].data, (Bytes{1, 2, 3}));
}

} // namespace

namespace {

// A chain of new objects, each one holding the next: every object is read
// inside the one before it.
Bytes NestedChain(int depth) {
    Bytes bytes;
    auto putInt = [&bytes](int v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<unsigned char>(v >> shift));
    };
    // Each turn adds 16 bytes and ends where the reference to the next object belongs, so the
    // number written by the following turn is that reference. The last one is closed by the 0
    // after the loop.
    for (int i = 1; i <= depth; ++i) {
        putInt(i);   // new object number
        putInt(700); // its type code
        putInt(i);   // value
        putInt(0);   // empty label
    }
    putInt(0); // the last one holds nothing
    return bytes;
}

// Carries the input to the thread and the results back. The bytes are not copied, so they must
// live until the thread has been joined.
struct DeepRead {
    const Bytes* bytes = nullptr;
    bool gotObject = false;
    bool error = false;
};

void* ReadDeepChain(void* arg) {
    auto* job = static_cast<DeepRead*>(arg);
    Reader r(*job->bytes);
    r.file.m_factory.AddFactory(new TestFactory(50, {}));
    job->gotObject = r.file.ReadObject() != nullptr;
    job->error = !r.file.IsNotError();
    // Frees whatever was read before the error, while the reader that knows these objects still
    // exists.
    DeleteReadObjects(r.file);
    return nullptr;
}

} // namespace

TEST(ObjectGraphs, NestingDeeperThanTheStackAllowsIsAnErrorNotACrash) {
    // 256 KiB shared by 32000 levels leaves about 8 bytes for each, less than a nested call needs.
    // The numbers stay below 32001, so the error does not come from a number out of range.
    const Bytes stored = NestedChain(32000);
    DeepRead job;
    job.bytes = &stored;
    // A small stack, so the chain cannot fit whatever the frame sizes are.
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attr, ReadDeepChain, &job), 0);
    // The result may be looked at only after the join; until then the thread still writes to job.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    EXPECT_TRUE(job.error);
}

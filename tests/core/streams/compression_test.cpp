/*
 * Pins down the compressed form of a stream section byte by byte, and the errors that damaged
 * sections give. A section starts with a flag byte, 0x03 for LZ, followed by literal runs and
 * matches until the mode is switched back. Most tests write such a section through a file on an
 * in-memory store, compare bytes or sizes, and decode it again. The later ones send data through
 * the compressor's staging memory, or replay an image from memory with no stored file, and expect
 * the same content and the same end-of-data error.
 */
#include <gtest/gtest.h>

#include "MemoryFileSystem.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"

using namespace streamtest;

namespace {

// One compressed section holding the payload, written in one call.
Bytes CompressedSection(const Bytes& payload) {
    return WriteTwoPass([&](QDWriteFile& f) {
        f.WriteAndSetCompressionFlag(COMPRESSION_LZ);
        f.WriteBytes(payload.data(), static_cast<int>(payload.size()));
        f.SetCompress(COMPRESSION_NONE);
    });
}

Bytes Sequence(int n, int mul = 1) {
    Bytes b;
    // The second term changes every 256 bytes, so the pattern does not simply start over: with mul
    // 1, byte 44 is 0x2C but byte 300 is 0x2C ^ 0x4D = 0x61.
    for (int i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>(((i * mul) ^ ((i >> 8) * 77)) & 0xFF));
    return b;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes ReadSection(const Bytes& stored, size_t n) {
    Reader r(stored);
    // The return value is not the mode just read: it is NONE here although the section is LZ. The
    // new mode is available from the compressor's GetCompress.
    EXPECT_EQ(r.file.ReadAndSetCompressionFlag(), COMPRESSION_NONE);
    Bytes out(n);
    EXPECT_EQ(r.file.ReadBytes(out.data(), static_cast<int>(n)), static_cast<int>(n));
    r.file.SetCompress(COMPRESSION_NONE);
    EXPECT_TRUE(r.file.IsNotError());
    return out;
}

struct EncodeCase {
    const char* name;
    Bytes input;
    // Without the leading flag byte 0x03, which the comparison adds.
    Bytes tokens;
};

TEST(Compression, EncodesTheStatedTokensAndDecodesThemBack) {
    Bytes distinct127 = Sequence(127), distinct128 = Sequence(128);
    // A byte below 0x80 starts a literal run of that length. In the pairs here, the first byte
    // holds 0x80 plus twice the match length and the second the distance back. For "abc" four
    // times, six literals are followed by 0x8A 0x06, which copies 5 bytes from 6 back ("abcab"),
    // and one literal "c" completes the 12. For twenty "a", 4 literals and matches of 3, 6 and 7
    // make 20. A literal run holds at most 127 bytes, so 128 need a second run.
    const EncodeCase cases[] = {
        {"abc four times", Repeat("abcabcabcabc"),
         Cat({{0x06}, Repeat("abcabc"), {0x8A, 0x06, 0x01, 0x63}})},
        {"twenty a", Bytes(20, 0x61), {0x04, 0x61, 0x61, 0x61, 0x61, 0x86, 0x04, 0x8C, 0x07, 0x8E, 0x0D}},
        {"127 without repeats", distinct127, Cat({{0x7F}, distinct127})},
        {"128 without repeats", distinct128,
         Cat({{0x7F}, Bytes(distinct128.begin(), distinct128.begin() + 127), {0x01, distinct128[127]}})},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStore store;
        const Bytes stored = WriteTwoPass(
            [&](QDWriteFile& f) {
                f.WriteAndSetCompressionFlag(COMPRESSION_LZ);
                f.WriteBytes(c.input.data(), static_cast<int>(c.input.size()));
                f.SetCompress(COMPRESSION_NONE);
            },
            &store);
        EXPECT_EQ(stored, Cat({{0x03}, c.tokens}));
        // The size announced when the store was opened must equal what was then written, flag byte
        // included.
        EXPECT_EQ(store.lastOpenSize, static_cast<int>(stored.size()));
        EXPECT_EQ(ReadSection(stored, c.input.size()), c.input);
    }
}

TEST(Compression, EmptySectionStoresOnlyItsFlag) {
    const Bytes stored = WriteTwoPass([](QDWriteFile& f) {
        f.WriteAndSetCompressionFlag(COMPRESSION_LZ);
        f.SetCompress(COMPRESSION_NONE);
        f.WriteInt(7);
    });
    EXPECT_EQ(stored, (Bytes{0x03, 0x00, 0x00, 0x00, 0x07}));
    Reader r(stored);
    r.file.ReadAndSetCompressionFlag();
    // Leaving the section without reading from it must not consume anything, or the integer after
    // it would be misread.
    r.file.SetCompress(COMPRESSION_NONE);
    EXPECT_EQ(r.file.ReadInt(), 7);
    EXPECT_TRUE(r.file.IsNotError());
}

TEST(Compression, LongWritesAreEncodedInBatchesOf449) {
    // No three-byte repeats inside any batch, so each batch is literal runs
    // of 127 and a remainder: the run headers show where batches end.
    const Bytes input = Sequence(1000, 131);
    const Bytes stored = CompressedSection(input);
    // One flag byte, 1000 literals and nine run headers: two full batches need four each, as 3 *
    // 127 + 68 = 449, and the remaining 102 bytes need one.
    ASSERT_EQ(stored.size(), 1u + 1000 + 4 + 4 + 1);
    std::vector<int> headers;
    // Stepping by header plus length works because the stream holds nothing but literal runs; a
    // match token would throw the walk off.
    for (size_t at = 1; at < stored.size(); at += 1 + stored[at]) headers.push_back(stored[at]);
    EXPECT_EQ(headers, (std::vector<int>{127, 127, 127, 68, 127, 127, 127, 68, 102}));
    EXPECT_EQ(ReadSection(stored, input.size()), input);
}

TEST(Compression, CountingPassGivesTheStoredSizeForMixedSections) {
    MemoryStore store;
    const Bytes text = Repeat("the quick brown fox jumps over the lazy dog; the lazy dog sleeps. ");
    const Bytes stored = WriteTwoPass(
        [&](QDWriteFile& f) {
            f.WriteInt(1);
            f.WriteAndSetCompressionFlag(COMPRESSION_LZ);
            for (int i = 0; i < 40; ++i) f.WriteBytes(text.data(), static_cast<int>(text.size()));
            f.WriteInt(2);
            f.WriteAndSetCompressionFlag(COMPRESSION_NONE);
            f.WriteBytes(text.data(), 10);
            // This section is not closed by the content itself, so its words are complete in the
            // store only if closing the file finishes it.
            f.WriteAndSetCompressionFlag(COMPRESSION_LZ);
            for (int i = 0; i < 5; ++i) f.WriteWord(0x4142);
        },
        &store);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(store.lastOpenSize, static_cast<int>(stored.size()));
    // One copy of the text repeats little within itself, so this ratio is reached only if matches
    // reach back into earlier WriteBytes calls.
    EXPECT_LT(stored.size(), 40 * text.size() / 4);

    Reader r(stored);
    EXPECT_EQ(r.file.ReadInt(), 1);
    r.file.ReadAndSetCompressionFlag();
    // The forty writes are read with one call, since the boundaries between calls leave no trace
    // in the decoded data.
    Bytes all(40 * text.size());
    ASSERT_EQ(r.file.ReadBytes(all.data(), static_cast<int>(all.size())), static_cast<int>(all.size()));
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(std::equal(text.begin(), text.end(), all.begin() + i * text.size()));
    EXPECT_EQ(r.file.ReadInt(), 2);
    r.file.ReadAndSetCompressionFlag();
    Bytes ten(10);
    r.file.ReadBytes(ten.data(), 10);
    EXPECT_TRUE(std::equal(ten.begin(), ten.end(), text.begin()));
    r.file.ReadAndSetCompressionFlag();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.file.ReadWord(), 0x4142);
    EXPECT_TRUE(r.file.IsNotError());
}

TEST(Compression, ReadLongerThanTheWindowWithBytesWaiting) {
    Bytes input;
    // An eight-letter pattern that shifts by one letter every 500 bytes: byte 493 is "f" and byte
    // 501 is "g".
    for (int i = 0; i < 3000; ++i) input.push_back(static_cast<unsigned char>("abcdefgh"[i % 8] + (i / 500)));
    const Bytes stored = CompressedSection(input);
    Reader r(stored);
    r.file.ReadAndSetCompressionFlag();
    // Reading three bytes first leaves part of the first run decoded but not delivered. The long
    // read must hand those out before it goes on decoding.
    Bytes head(3), rest(input.size() - 3);
    ASSERT_EQ(r.file.ReadBytes(head.data(), 3), 3);
    ASSERT_EQ(r.file.ReadBytes(rest.data(), static_cast<int>(rest.size())), static_cast<int>(rest.size()));
    head.insert(head.end(), rest.begin(), rest.end());
    EXPECT_EQ(head, input);
}

struct BadStream {
    const char* name;
    Bytes stored;
    // The code left by reading from the compressor itself; the typed reader replaces it with 95.
    int compressorError;
    bool langNo;
};

TEST(Compression, CorruptSectionsAreRefused) {
    // The pair 0x86 0x04 means 3 bytes from 4 back. That is valid after four decoded bytes, but
    // not after none or two.
    const BadStream cases[] = {
        {"header byte 0", {0x03, 0x00}, 16, false},
        {"match with nothing decoded", {0x03, 0x86, 0x04}, 415, true},
        {"match reaching before the decoded bytes", {0x03, 0x02, 0x61, 0x62, 0x86, 0x04}, 415, true},
        {"match offset 0", {0x03, 0x04, 0x61, 0x62, 0x63, 0x64, 0x86, 0x00}, 415, true},
        {"literal run cut short", {0x03, 0x05, 0x61}, kPastEnd, false},
    };
    for (const BadStream& c : cases) {
        SCOPED_TRACE(c.name);
        Reader direct(c.stored);
        direct.file.ReadAndSetCompressionFlag();
        ASSERT_EQ(direct.compressor().GetCompress(), COMPRESSION_LZ);
        unsigned char out[8] = {};
        // The result is 0 even where some literals could be decoded before the fault, so a failed
        // read does not report a partial count.
        EXPECT_EQ(direct.compressor().ReadBytes(out, 6), 0);
        EXPECT_EQ(direct.file.GetErrorCode(), c.compressorError);
        EXPECT_EQ(direct.file.ErrCodeIsLangNo(), c.langNo);

        // Through the typed reader a failed read ends as error 95.
        Reader typed(c.stored);
        typed.file.ReadAndSetCompressionFlag();
        EXPECT_EQ(typed.file.ReadBytes(out, 6), 0);
        EXPECT_EQ(typed.file.GetErrorCode(), 95);
    }
}

TEST(Compression, FlagByteOneIsRefusedAndOtherValuesIgnored) {
    Reader one(Bytes{0x01, 0x00});
    EXPECT_EQ(one.file.ReadAndSetCompressionFlag(), COMPRESSION_NONE);
    EXPECT_EQ(one.file.GetErrorCode(), 458);
    EXPECT_TRUE(one.file.ErrCodeIsLangNo());
    EXPECT_EQ(one.compressor().GetCompress(), COMPRESSION_NONE);

    Reader other(Bytes{0x07, 0x00, 0x00, 0x00, 0x05});
    // The unknown flag 0x07 is consumed and leaves the mode plain, so the next four bytes read as
    // the integer 5.
    other.file.ReadAndSetCompressionFlag();
    EXPECT_EQ(other.compressor().GetCompress(), COMPRESSION_NONE);
    EXPECT_EQ(other.file.ReadInt(), 5);
}

TEST(Compression, StagedWritingAndReadingGiveTheSameBytes) {
    const Bytes big = Sequence(50000, 7);
    // Runs once before Realize and once after it, so it must make the same calls both times for
    // the announced size to hold.
    auto content = [&](QDWriteFile& f) {
        f.WriteInt(static_cast<int>(big.size()));
        f.WriteBytes(big.data(), static_cast<int>(big.size()));
        f.WriteAndSetCompressionFlag(COMPRESSION_LZ);
        f.WriteBytes(big.data(), 5000);
    };
    const Bytes plain = WriteTwoPass(content);

    MemoryStore store;
    {
        QDWriteFile f(new MemoryFileSystem(store, false, true));
        f.Set("t", "f");
        content(f);
        f.Realize();
        ASSERT_TRUE(f.IsOpen());
        // Staging starts after the file is open and before the real pass. From here on bytes may
        // wait in memory, which is why the store holds less than the whole until WriteBytesBuffer
        // writes out the rest.
        f.GetCompressor()->IntData_eZet();
        content(f);
        EXPECT_LT(store.files[MemoryFileSystem::Key("t", "f")].data.size(), plain.size());
        f.GetCompressor()->WriteBytesBuffer();
    }
    EXPECT_EQ(store.files[MemoryFileSystem::Key("t", "f")].data, plain);

    Reader r(plain);
    r.file.SetReadFlag(true);
    EXPECT_EQ(r.file.ReadInt(), 50000);
    Bytes back(big.size());
    ASSERT_EQ(r.file.ReadBytes(back.data(), static_cast<int>(back.size())), static_cast<int>(back.size()));
    EXPECT_EQ(back, big);
    r.file.ReadAndSetCompressionFlag();
    Bytes tail(5000);
    ASSERT_EQ(r.file.ReadBytes(tail.data(), 5000), 5000);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), big.begin()));
    EXPECT_EQ(r.file.ReadByte(), 0); // nothing stored beyond
    EXPECT_EQ(r.file.GetErrorCode(), 95);
}

TEST(Compression, StagedReadingRaisesTheInteractiveDocumentFlagOnlyWhileItLasts) {
    // The flag is global to the process, so the test first puts it into a known state.
    IseZetFlagOff();
    {
        Reader r(Bytes{0, 0, 0, 1});
        r.file.SetReadFlag(true);
        EXPECT_EQ(r.file.ReadInt(), 1);
        EXPECT_TRUE(g_cas.heap.eZetFlag);
    }
    EXPECT_FALSE(g_cas.heap.eZetFlag); // a reader lowers it too
}

TEST(Compression, ImageReplayedFromMemoryIsBoundedByItsLength) {
    const Bytes image = WriteTwoPass([](QDWriteFile& f) {
        f.WriteInt(0x01020304);
        f.WriteAndSetCompressionFlag(COMPRESSION_LZ);
        f.WriteBytes("abcabcabcabc", 12);
    });
    MemoryStore store; // no stored file: the image comes from memory
    QDReadFile file(new MemoryFileSystem(store, true));
    file.Set("t", "f");
    QDCompression* c = file.GetCompressor();
    // The image must be loaded before SetReadFlagPP switches reading over to it. The name set
    // above has no entry in the store, so the data can come from nowhere else.
    ASSERT_TRUE(c->IntData_PP(image.data(), static_cast<int>(image.size())));
    c->SetReadFlagPP(true);
    EXPECT_EQ(file.ReadInt(), 0x01020304);
    file.ReadAndSetCompressionFlag();
    char text[13] = {};
    ASSERT_EQ(file.ReadBytes(text, 12), 12);
    EXPECT_STREQ(text, "abcabcabcabc");
    EXPECT_TRUE(file.IsNotError());
    file.ReadByte();
    // Reading beyond the image's length ends in the same error as reading beyond a stored file.
    EXPECT_EQ(file.GetErrorCode(), 95);

    Bytes tooLong(QDCompression::kStagingSize + 1);
    EXPECT_FALSE(c->IntData_PP(tooLong.data(), static_cast<int>(tooLong.size())));
}

} // namespace

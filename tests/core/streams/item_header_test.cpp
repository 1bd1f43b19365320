/*
 * Checks the stored form of the item header and the saving and restoring of the system folder. The
 * header tests write through both passes with Stored and compare bytes, or read them back with a
 * Reader and look at the error code. The folder tests share a fixture that fills main memory,
 * reads a folder into a map before and after a call, and compares the two. Besides snapshots made
 * by CompressSystemFolder, some are built byte by byte with Entry and PlainSnapshot, so that
 * single fields can be wrong. A failed restore has to leave the system folder as it was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "MemoryFileSystem.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMEMFileHeader.h"
#include "core/streams/SystemFolderSnapshot.h"

using namespace streamtest;

namespace item_header_tests {

// The callback runs once for each pass, so the header must write the same bytes both times.
Bytes Stored(QDMEMFileHeader& header) {
    return WriteTwoPass([&](QDWriteFile& f) { header.Write(f); });
}

TEST(ItemHeader, StoredBytes) {
    QDMEMFileHeader header("Spreadsheet", "Sheet", 1, 0);
    // Four leading bytes, a 12-byte name field, an 8-byte name field and two closing bytes make
    // 26. The first two bytes repeat the field widths, and short names are filled up with zeros.
    EXPECT_EQ(Stored(header), (Bytes{12, 8, 1, 0, 'S', 'p', 'r', 'e', 'a', 'd', 's', 'h', 'e', 'e', 't', 0,
                                     'S', 'h', 'e', 'e', 't', 0, 0, 0, 1, 0}));
}

TEST(ItemHeader, LongNamesAreCutAndReadBack) {
    QDMEMFileHeader financial("Financial", "Calculations", 1, 0);
    // A name longer than its field is cut to one character less than the width: 12 characters for
    // 8 bytes become 7. A name that fits exactly is not cut, as the 12-letter name below shows.
    EXPECT_STREQ(financial.kind.Text(), "Calcula");
    const Bytes stored = Stored(financial);
    ASSERT_EQ(stored.size(), 26u);
    // Built from the same long name, so it is cut the same way and matches the stored one. The
    // type starts as 0, so the 1 found afterwards can only come from the stream.
    QDMEMFileHeader reader("Financial", "Calculations", 0, 0);
    Reader r(stored);
    reader.Read(r.file);
    EXPECT_TRUE(r.file.IsNotError());
    EXPECT_EQ(reader.type[0], 1);

    QDMEMFileHeader full("ABCDEFGHIJKL", "Options", 1, 0);
    EXPECT_STREQ(full.application.Text(), "ABCDEFGHIJKL");
    const Bytes fullBytes = Stored(full);
    // The application field covers bytes 4 to 15. With all 12 used there is no terminating zero,
    // and byte 16 is already the first letter of the kind, so a reader must stop at the width.
    EXPECT_EQ(Bytes(fullBytes.begin() + 4, fullBytes.begin() + 17),
              (Bytes{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'O'}));
    QDMEMFileHeader back("ABCDEFGHIJKL", "Options", 0, 0);
    back.checkNames = false;
    Reader rb(fullBytes);
    back.Read(rb.file);
    EXPECT_STREQ(back.application.Text(), "ABCDEFGHIJKL");
    EXPECT_STREQ(back.kind.Text(), "Options");

    // Eleven two-byte characters are still too long for the field.
    std::string wide;
    for (int i = 0; i < 13; ++i)
        wide += "\xEC\x41";
    // The cut counts characters, not bytes: 13 characters become 11, which still take 22 bytes for
    // a field of 12.
    QDMEMFileHeader tooWide(wide.c_str(), "k", 1, 0);
    EXPECT_EQ(tooWide.application.CharCount(), 11);
    MemoryStore store;
    // Written without the helper, so that the error code and the byte counter can be looked at
    // afterwards. The header is refused before a single byte is given.
    QDWriteFile file(new MemoryFileSystem(store, false));
    file.Set("t", "f");
    tooWide.Write(file);
    EXPECT_EQ(file.GetErrorCode(), QDFile::ErrUnknownType);
    EXPECT_FALSE(file.ErrCodeIsLangNo());
    EXPECT_EQ(file.BytesGiven(), 0);
}

TEST(ItemHeader, ReadingChecksNamesAndFieldSizes) {
    QDMEMFileHeader verify("Verify", "Verify", 1, 0);
    const Bytes stored = Stored(verify);
    QDMEMFileHeader other("Probability", "Prob", 1, 0);
    Reader r(stored);
    other.Read(r.file);
    EXPECT_EQ(r.file.GetErrorCode(), 51);
    EXPECT_FALSE(r.file.ErrCodeIsLangNo());
    // A refused header keeps the names it was built with; the stored ones do not replace them.
    EXPECT_STREQ(other.application.Text(), "Probability");
    EXPECT_STREQ(other.kind.Text(), "Prob");

    // Here the application matches and just the kind differs, which gives the same error 51.
    QDMEMFileHeader sameApplication("Verify", "Other", 1, 0);
    Reader rk(stored);
    sameApplication.Read(rk.file);
    EXPECT_EQ(rk.file.GetErrorCode(), 51);
    EXPECT_STREQ(sameApplication.kind.Text(), "Other");

    Bytes wideField = stored;
    // Byte 0 is the stored width of the application field. A width other than 12 is refused with
    // the same code as a name too long to write, but here the code is marked as a language number.
    wideField[0] = 13;
    Reader rw(wideField);
    verify.Read(rw.file);
    EXPECT_EQ(rw.file.GetErrorCode(), QDFile::ErrUnknownType);
    EXPECT_TRUE(rw.file.ErrCodeIsLangNo());
}

// Main memory with set-up flag records and a few system items.
struct Snapshot : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(BMCSInitial(), 0);
        ASSERT_EQ(Create("system", "StupFLG1", MCS_TYPE_MEM, std::string(40, '\1')), 0);
        ASSERT_EQ(Create("@REV3", "StupFLG2", MCS_TYPE_MEM, std::string(12, '\2')), 0);
        ASSERT_EQ(Create("system", "eScreen", MCS_TYPE_STRING, "screen 1"), 0);
        // The last two bytes differ from each other, so a round trip that exchanges them would
        // show up in the comparison.
        std::string real(12, '\0');
        real[0] = 0x10;
        real[10] = 0x01;
        real[11] = 0x02;
        ASSERT_EQ(Create("system", "anumber", MCS_TYPE_REAL, real), 0);
        ASSERT_EQ(Create("system", "text", MCS_TYPE_STRING, "some system text"), 0);
    }
    // The flag is global and one test sets it. Clearing it here also covers a test that ends early
    // at a failed ASSERT.
    void TearDown() override {
        gbFolderByteSwapHack = false;
        BMCSFreeBlock();
    }
    // Pads the data with zeros to a multiple of 4, so 10 bytes become 12 and 16 stay 16.
    // Comparisons of folder contents therefore see the padding too.
    static int Create(const char* folder, const char* name, int type, const std::string& bytes) {
        std::string padded = bytes;
        padded.resize((bytes.size() + 3) & ~size_t{3}, '\0');
        return BMCSCreateVariable(folder, name, type, static_cast<uint32_t>(padded.size()), padded.data());
    }
    // Maps each name to its type, a colon and its raw bytes, such as "5:abcd". A folder that
    // cannot be found gives an empty map, the same as one without items.
    static std::map<std::string, std::string> Folder(const char* folder) {
        std::map<std::string, std::string> out;
        MCSFolderRecord* r = nullptr;
        if (BMCSSearchFolder(folder, &r, nullptr))
            return out;
        const auto* dir = reinterpret_cast<const MCSDirEntry*>(QtMCSAddAddress(r->area));
        for (int k = 0; k < r->count; ++k) {
            // A name of 8 characters, such as StupFLG1, fills its field without a terminating
            // zero, so the length has to be bounded.
            const std::string name(reinterpret_cast<const char*>(dir[k].name),
                                   strnlen(reinterpret_cast<const char*>(dir[k].name), 8));
            // Item offsets count from the start of the folder's area, where the directory itself
            // lies.
            const auto* data = reinterpret_cast<const char*>(QtMCSAddAddress(r->area)) + dir[k].offset;
            out[name] = std::to_string(dir[k].type) + ":" + std::string(data, dir[k].size);
        }
        return out;
    }
    static const unsigned char* U(const char* text) { return reinterpret_cast<const unsigned char*>(text); }
    static uint32_t FreeBytes() {
        uint32_t total = 0, used = 0, free = 0;
        BMCSGetCapacity(&total, &used, &free);
        return free;
    }
};

TEST_F(Snapshot, CompressThenUncompressRestoresTheSystemFolder) {
    const std::map<std::string, std::string> before = Folder("system");
    ASSERT_EQ(CompressSystemFolder(U("@REV2"), U("InitSys")), 0);
    EXPECT_EQ(Folder("system"), before);
    const std::map<std::string, std::string> snapshot = Folder("@REV2");
    ASSERT_EQ(snapshot.count("InitSys"), 1u);
    EXPECT_EQ(snapshot.at("InitSys").substr(0, 3), "78:");
    // Index 3 is the first data byte after "78:". It is the flag byte, which is 0 in the
    // uncompressed form built below.
    EXPECT_EQ(snapshot.at("InitSys")[3], '\3');

    // One item deleted, one changed and one added: the restore has to treat each differently. The
    // deleted one returns and the added one goes, but eScreen keeps its current value.
    ASSERT_EQ(BMCSDeleteVariable("system", "text"), 0);
    ASSERT_EQ(Create("system", "eScreen", MCS_TYPE_STRING, "screen 2"), 0);
    ASSERT_EQ(Create("system", "extra", MCS_TYPE_STRING, "gone after"), 0);
    ASSERT_EQ(UncompressSystemFolder(U("@REV2"), U("InitSys")), 0);
    std::map<std::string, std::string> expected = before;
    expected["eScreen"] = Folder("system")["eScreen"];
    EXPECT_EQ(Folder("system"), expected);
    EXPECT_EQ(expected["eScreen"].substr(2, 8), "screen 2");
    // The restore must not leave a copy of eScreen behind in this folder.
    EXPECT_EQ(Folder("@APLWORK").count("eScreen"), 0u);
}

// An uncompressed snapshot built by hand: flag 0, size, the area in the
// stored byte order, the count with its bytes exchanged and 0.
std::string PlainSnapshot(const std::string& area, uint32_t count, bool exchangeCount = true) {
    std::string out(1, '\0');
    auto int32 = [&](uint32_t v) {
        for (int i = 3; i >= 0; --i)
            out += static_cast<char>(v >> (8 * i));
    };
    int32(static_cast<uint32_t>(area.size()));
    out += area;
    // Exchanging the two low bytes turns a count of 2 into 0x0200, stored as 00 00 02 00. Without
    // the exchange, 1 is stored as 00 00 00 01.
    int32(exchangeCount ? ((count & 0xFF) << 8) | ((count >> 8) & 0xFF) : count);
    int32(0);
    return out;
}

// One item of the stored form: name, offset and size big-endian.
std::string Entry(const char* name, uint32_t offset, uint32_t size, unsigned char type) {
    // An item takes 20 bytes: the name in 0 to 7, the offset in 8 to 11, the size in 12 to 15 and
    // the type in 16. The name may have at most 8 characters, or it would run into the offset.
    std::string e(20, '\0');
    std::memcpy(e.data(), name, std::strlen(name));
    for (int i = 0; i < 4; ++i) {
        e[8 + static_cast<size_t>(i)] = static_cast<char>(offset >> (24 - 8 * i));
        e[12 + static_cast<size_t>(i)] = static_cast<char>(size >> (24 - 8 * i));
    }
    e[16] = static_cast<char>(type);
    e[19] = static_cast<char>(134);
    return e;
}

TEST_F(Snapshot, DamagedSnapshotsLeaveTheFolderAlone) {
    const std::map<std::string, std::string> before = Folder("system");
    // Two items take 40 bytes, so the first data starts at 40 and, being 40 long, puts the second
    // at 80. The whole area is 84 bytes.
    const std::string goodArea = Entry("StupFLG1", 40, 40, 78) + Entry("zz", 80, 4, 5) + std::string(40, '\1') + "abcd";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"count one too many", PlainSnapshot(goodArea, 3)},
        {"offsets out of order", PlainSnapshot(Entry("StupFLG1", 44, 40, 78) + Entry("zz", 80, 4, 5) +
                                                   std::string(40, '\1') + "abcd", 2)},
        {"names out of order", PlainSnapshot(Entry("zz", 40, 40, 78) + Entry("StupFLG1", 80, 4, 5) +
                                                 std::string(40, '\1') + "abcd", 2)},
        {"size not a multiple of 4", PlainSnapshot(Entry("a", 20, 6, 5) + "abcdef", 1)},
        {"stated size below one item", std::string(1, '\0') + std::string("\0\0\0\x14", 4) + std::string(28, 'x')},
        {"stated size zero", std::string(1, '\0') + std::string(12, '\0')},
        {"cut short", PlainSnapshot(goodArea, 2).substr(0, 30)},
    };
    for (const Case& c : cases) {
        // Removes the snapshot of the previous round. The result is ignored because the first
        // round has none.
        BMCSDeleteVariable("@REV2", "Snap");
        ASSERT_EQ(Create("@REV2", "Snap", MCS_TYPE_MEM, c.bytes), 0) << c.what;
        EXPECT_NE(UncompressSystemFolder(U("@REV2"), U("Snap")), 0) << c.what;
        EXPECT_EQ(Folder("system"), before) << c.what;
    }
    EXPECT_EQ(UncompressSystemFolder(U("@REV2"), U("none")), 48);

    BMCSDeleteVariable("@REV2", "Snap");
    // The same area with the right count is accepted, so the first case above fails because of its
    // count alone.
    ASSERT_EQ(Create("@REV2", "Snap", MCS_TYPE_MEM, PlainSnapshot(goodArea, 2)), 0);
    ASSERT_EQ(UncompressSystemFolder(U("@REV2"), U("Snap")), 0);
    std::map<std::string, std::string> expected = {{"StupFLG1", "78:" + std::string(40, '\1')}, {"zz", "5:abcd"}};
    // eScreen stays although the snapshot does not hold it, while the other items missing from the
    // snapshot disappear.
    expected["eScreen"] = before.at("eScreen");
    EXPECT_EQ(Folder("system"), expected);
}

TEST_F(Snapshot, OlderFormHasItsTableInHostOrder) {
    gbFolderByteSwapHack = true;
    std::string entry(20, '\0');
    std::memcpy(entry.data(), "StupFLG1", 8);
    const uint32_t offset = 20, size = 40;
    // Copied as they lie in memory, unlike in Entry, which puts the high byte first. The count is
    // not exchanged either, but the area size in front is still written high byte first.
    std::memcpy(&entry[8], &offset, 4);
    std::memcpy(&entry[12], &size, 4);
    entry[16] = static_cast<char>(MCS_TYPE_MEM);
    ASSERT_EQ(Create("@REV2", "Old", MCS_TYPE_MEM, PlainSnapshot(entry + std::string(40, '\7'), 1, false)), 0);
    ASSERT_EQ(UncompressSystemFolder(U("@REV2"), U("Old")), 0);
    EXPECT_EQ(Folder("system").at("StupFLG1"), "78:" + std::string(40, '\7'));
}

TEST_F(Snapshot, TooLargeForTheFreeMemoryFailsUntouched) {
    ASSERT_EQ(CompressSystemFolder(U("@REV2"), U("InitSys")), 0);
    const std::map<std::string, std::string> before = Folder("system");
    // A snapshot larger than the free memory plus the folder it replaces.
    const std::string area = Entry("a", 20, 4096, 5) + std::string(4096, 'a');
    ASSERT_EQ(Create("@REV2", "Big", MCS_TYPE_MEM, PlainSnapshot(area, 1)), 0);
    // Made after the big snapshot, which needs room itself. It leaves 20 bytes for its own
    // directory item and about 64 spare.
    ASSERT_EQ(Create("main", "filler", MCS_TYPE_STRING, std::string(FreeBytes() - 20 - 64, 'f')), 0);
    // The 1000 bytes allow for the room the replaced folder would give back; the area needs 4116.
    ASSERT_LT(FreeBytes() + 1000u, area.size());
    EXPECT_EQ(UncompressSystemFolder(U("@REV2"), U("Big")), 95);
    EXPECT_EQ(Folder("system"), before);
}

TEST_F(Snapshot, SnapshotCannotBeKeptInsideTheSystemFolder) {
    EXPECT_EQ(CompressSystemFolder(U("system"), U("Snap")), 70);
    ResetStaticGlobals();
}

} // namespace item_header_tests

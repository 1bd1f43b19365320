/*
 * Tests the whole-state file, which holds a flash image's folders and files together with its
 * main-memory block. The fixture resets one shared image per test and adds a temporary folder;
 * tests change the image, save it, and compare the file or a reloaded image with the state before.
 * Cursor takes a saved file apart and Builder puts one together by hand, both keeping the byte sum
 * the checksum rests on, so a test can craft a file that is wrong in one chosen place. The last
 * test drives UtlFile's hexadecimal reading and writing without the fixture.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/storage/FlashFileSystem.h"
#include "core/storage/FlashImageSnapshot.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSRemap.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/UtlConvert.h"
#include "core/storage/UtlFile.h"
#include "support/FifoWatchdog.h"

namespace vqd_tests {

// Reads byte for byte: the buffer iterator skips no white space. A file that cannot be opened
// gives an empty string rather than an error, which the symbolic link test relies on for a target
// that must not exist.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream closes on return, so the bytes are there for the next open. An existing file is
// emptied first, so a shorter state leaves no tail of the one before.
void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Reads the fields of a whole-state file and keeps the 8-bit sum of their
// values.
struct Cursor {
    // A reference, not a copy: the string has to outlive the cursor.
    const std::string& s;
    size_t at = 0;
    unsigned sum = 0;
    // Adds the bytes of the value, not the digit characters, to the sum: "0102" adds 1 + 2 = 3.
    // The digit count has to be even and at most 8, which keeps the shift below 32.
    uint32_t Hex(int digits) {
        const uint32_t v = static_cast<uint32_t>(std::stoul(s.substr(at, static_cast<size_t>(digits)), nullptr, 16));
        at += static_cast<size_t>(digits);
        for (int i = 0; i < digits / 2; ++i)
            sum += (v >> (8 * i)) & 0xFF;
        return v;
    }
    // Unlike Hex, this sums the characters themselves. Going through unsigned char keeps bytes
    // from 0x80 up from being added as negative numbers.
    std::string Raw(size_t n) {
        std::string out = s.substr(at, n);
        at += n;
        for (unsigned char c : out)
            sum += c;
        return out;
    }
};

// Writes whole-state files field by field with their checksum.
struct Builder {
    std::string out;
    unsigned sum = 0;
    // The width pads with zeros but does not cut: Hex(256, 2) would write "100" and push what
    // follows one digit on, so the value has to fit.
    Builder& Hex(uint32_t v, int digits) {
        char text[16];
        std::snprintf(text, sizeof text, "%0*x", digits, v);
        out += text;
        for (int i = 0; i < digits / 2; ++i)
            sum += (v >> (8 * i)) & 0xFF;
        return *this;
    }
    Builder& Raw(const std::string& bytes) {
        out += bytes;
        for (unsigned char c : bytes)
            sum += c;
        return *this;
    }
    // Tag 01, a 4-digit name length, the name and a 4-digit file count. The count is written as
    // given and not checked against the File calls that follow.
    Builder& Folder(const std::string& name, unsigned files) {
        return Hex(1, 2).Hex(static_cast<uint32_t>(name.size()), 4).Raw(name).Hex(files, 4);
    }
    // Tag 02, name length and name, a byte of 1, the attributes, then an 8-digit size and the
    // data. File("a.EZE", "abc") gives 020005a.EZE010000000003abc.
    Builder& File(const std::string& name, const std::string& data, unsigned attributes = 0) {
        Hex(2, 2).Hex(static_cast<uint32_t>(name.size()), 4).Raw(name).Hex(1, 2).Hex(attributes, 2);
        return Hex(static_cast<uint32_t>(data.size()), 8).Raw(data);
    }
    // The uncompressed length can be stated wrongly through the last parameter, but the compressed
    // size is taken from the stream. A test that needs a wrong compressed size writes the fields
    // with Hex.
    Builder& Memory(uint32_t base, const std::string& stream, uint32_t length = MCS_TOTAL_SIZE) {
        return Hex(3, 2).Hex(base, 8).Hex(length, 8).Hex(static_cast<uint32_t>(stream.size()), 8).Raw(stream);
    }
    // Tag 04 joins the sum before the checksum is worked out. After a header of 0001 0000 the sum
    // is 1 + 4 = 5 and the checksum 251, written fb. The outer mask is for a sum that is already a
    // multiple of 256: it turns 256 into 0, which fits two digits.
    Builder& End() {
        Hex(4, 2);
        return Hex((256 - (sum & 0xFF)) & 0xFF, 2);
    }
};

// compressBound gives the largest size the result can need. compress then puts the true size in
// its place, and the string is cut to it so that no padding gets into the record.
std::string Compress(const std::vector<unsigned char>& block) {
    uLongf size = compressBound(static_cast<uLong>(block.size()));
    std::string out(size, '\0');
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(out.data()), &size, block.data(), static_cast<uLong>(block.size())),
              Z_OK);
    out.resize(size);
    return out;
}

// zlib takes the room available in size and returns the bytes written. A stream that unpacks to
// more than a block fails the call, and one that unpacks to less fails the size check.
std::vector<unsigned char> Uncompress(const std::string& stream) {
    std::vector<unsigned char> block(MCS_TOTAL_SIZE);
    uLongf size = MCS_TOTAL_SIZE;
    EXPECT_EQ(uncompress(block.data(), &size, reinterpret_cast<const Bytef*>(stream.data()),
                         static_cast<uLong>(stream.size())),
              Z_OK);
    EXPECT_EQ(size, MCS_TOTAL_SIZE);
    return block;
}

// Widening before the shift keeps a high top byte, such as the 0x8C of 0x8CF80000, out of the sign
// bit of an int.
uint32_t BigEndianAt(const std::vector<unsigned char>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

void SetBigEndianAt(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// Folder records are counted back from the end of the management area: record n starts n records
// before that end, and its address word is 8 bytes in. A higher n thus lies lower in the block.
size_t FolderWordAt(int n) { return MCS_MANAGEMENT_SIZE - MCS_RECORD_SIZE * static_cast<size_t>(n) + 8; }

// gtest makes a new fixture object for each test, but the image behind the reference is shared, so
// SetUp rebuilds it. Without that, a test would start with the folders and variables of the one
// before.
struct Vqd : ::testing::Test {
    FlashFileSystem& image = *GetActiveFlashImage();
    std::filesystem::path dir;

    // mkdtemp writes the final name into its argument, so this has to be a writable array.
    // NewImage leaves a main.ZET folder and a main-memory block, which many tests use without
    // creating them.
    void SetUp() override {
        char name[] = "/tmp/vqd_testXXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        image.DestroyImage();
        image.NewImage();
    }
    void TearDown() override {
        image.DestroyImage();
        std::filesystem::remove_all(dir);
    }
    std::string Path(const char* name) const { return (dir / name).string(); }

    // Goes through the image's own calls, so it also marks the image as modified. A failed ASSERT
    // in here ends Put, not the test that called it.
    void Put(const char* path, const std::string& bytes, int attributes = 0) {
        ASSERT_EQ(image.CreateFile(path, false, false), 0);
        FlashFileHandle* h = image.OpenFile(path, 2);
        ASSERT_NE(h, nullptr);
        image.Write(h, bytes.data(), static_cast<int>(bytes.size()), -1);
        image.CloseFile(h);
        image.ChangeFile(path, attributes);
    }

    // The tree as "folder/file=attributes:bytes" lines, and the block.
    std::vector<std::string> Tree() const {
        // Folders and files are listed in the image's order, so comparing two trees compares their
        // order too. Data is taken by size and not up to a zero byte, which keeps binary content
        // whole.
        std::vector<std::string> out;
        for (const FlashFolder* f : image.Folders()) {
            out.push_back(f->Name());
            for (const FlashFile* file : f->files)
                out.push_back(std::string(f->Name()) + "/" + file->Name() + "=" + std::to_string(file->attributes) +
                              ":" + std::string(reinterpret_cast<const char*>(file->data), file->size));
        }
        return out;
    }
    // Returns a copy that can be held across later changes. An image without main memory gives an
    // empty vector, which cannot be mistaken for a block of zeros.
    std::vector<unsigned char> Block() const {
        return image.Block() ? std::vector<unsigned char>(image.Block(), image.Block() + MCS_TOTAL_SIZE)
                             : std::vector<unsigned char>();
    }

    // The main-memory record of the image saved now: base and zlib stream.
    std::string SavedStream(uint32_t* base = nullptr) {
        // Saving has side effects: it leaves plain.vqd in the test's folder and marks the image as
        // saved.
        const std::string path = Path("plain.vqd");
        EXPECT_TRUE(image.SaveImage(path.c_str()));
        const std::string bytes = ReadAll(path);
        Cursor c{bytes};
        c.Hex(4);
        c.Hex(4);
        // Steps over folder and file records by their stated lengths. In c.Raw(c.Hex(4)) the
        // length is read first, since an argument is worked out before the call. The first other
        // tag ends the walk and has to be 3.
        for (;;) {
            const uint32_t tag = c.Hex(2);
            if (tag == 1) {
                c.Raw(c.Hex(4));
                c.Hex(4);
            } else if (tag == 2) {
                c.Raw(c.Hex(4));
                c.Hex(2);
                c.Hex(2);
                c.Raw(c.Hex(8));
            } else {
                EXPECT_EQ(tag, 3u);
                break;
            }
        }
        const uint32_t b = c.Hex(8);
        if (base)
            *base = b;
        c.Hex(8);
        return c.Raw(c.Hex(8));
    }

    // Call this with an image that differs from the file's content, or a load that got halfway
    // could go unnoticed. The block's address is compared as well as its bytes, because a load
    // that swapped in an equal copy would pass a comparison of bytes alone.
    void ExpectUnchangedAfterRefusal(const std::string& bytes, const std::string& what) {
        const std::vector<std::string> tree = Tree();
        const std::vector<unsigned char> block = Block();
        unsigned char* const blockAddress = image.Block();
        const std::string path = Path("bad.vqd");
        WriteAll(path, bytes);
        EXPECT_FALSE(image.OpenImage(path.c_str())) << what;
        EXPECT_EQ(Tree(), tree) << what;
        EXPECT_EQ(image.Block(), blockAddress) << what;
        EXPECT_TRUE(Block() == block) << what;
        EXPECT_EQ(MCSGetMCSTopAddress(), blockAddress) << what;
    }
};

TEST_F(Vqd, ImageWithoutFoldersLayoutAndChecksum) {
    // Drops the folders and files but keeps main memory, so the main-memory record comes right
    // after the header.
    image.DestroyFlash();
    const std::string path = Path("empty.vqd");
    ASSERT_TRUE(image.SaveImage(path.c_str()));
    const std::string bytes = ReadAll(path);
    Cursor c{bytes};
    EXPECT_EQ(bytes.substr(0, 8), "00020000");
    EXPECT_EQ(c.Hex(4), 2u);
    EXPECT_EQ(c.Hex(4), 0u);
    // Tag 03, base 8cf80000 and length 00080000: 2 + 8 + 8 = 18 characters after the 8 of the
    // header.
    EXPECT_EQ(bytes.substr(8, 18), "038cf8000000080000");
    EXPECT_EQ(c.Hex(2), 3u);
    EXPECT_EQ(c.Hex(8), 0x8CF80000u);
    EXPECT_EQ(c.Hex(8), 0x80000u);
    const uint32_t compressed = c.Hex(8);
    const std::string stream = c.Raw(compressed);
    EXPECT_EQ(bytes.substr(c.at, 2), "04");
    EXPECT_EQ(c.Hex(2), 4u);
    const uint32_t checksum = c.Hex(2);
    EXPECT_EQ(c.at, bytes.size());
    // Everything before the checksum plus the checksum sums to 0 mod 256.
    EXPECT_EQ(c.sum & 0xFF, 0u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), [&] {
        char t[3];
        std::snprintf(t, sizeof t, "%02x", checksum);
        return std::string(t);
    }());

    // The stream is the block in device byte order, head and folder
    // addresses big-endian.
    std::vector<unsigned char> device = Block();
    // The conversion runs on a copy, so the live block keeps its own byte order.
    ASSERT_EQ(UtlConvertMCS(device.data(), 0), 0);
    BMCSSwapFolders(device.data());
    BMCSSwapSpecial(device.data());
    const std::vector<unsigned char> stored = Uncompress(stream);
    EXPECT_TRUE(stored == device);
    // The fresh image holds the system data that the registry makes.
    const std::vector<unsigned char> host = Block();
    auto hostWord = [&host](size_t at) {
        uint32_t w;
        std::memcpy(&w, host.data() + at, 4);
        return w;
    };
    EXPECT_GT(hostWord(MCS_HDR_FREE_TOP), 0x8CF80960u);
    EXPECT_EQ(BigEndianAt(stored, MCS_HDR_FREE_TOP), hostWord(MCS_HDR_FREE_TOP));
    // The words hold device addresses, not offsets or host pointers: this one is the end of the
    // block, 0x8CF80000 + 0x80000 = 0x8D000000.
    EXPECT_EQ(BigEndianAt(stored, MCS_HDR_ALLOC_BOTTOM), 0x8D000000u);
    EXPECT_EQ(BigEndianAt(stored, FolderWordAt(134)), hostWord(FolderWordAt(134)));
    // Saving does not change the block.
    std::vector<unsigned char> again = Block();
    ASSERT_TRUE(image.SaveImage(path.c_str()));
    EXPECT_TRUE(Block() == again);
}

TEST_F(Vqd, FolderAndFileRecords) {
    // Removes the main.ZET of the new image, so that the file holds just the one folder made here.
    image.DestroyFlash();
    image.CreateFolder("main.ZET", false);
    Put("main.ZET\\a.EZE", "abc");
    const std::string path = Path("one.vqd");
    ASSERT_TRUE(image.SaveImage(path.c_str()));
    EXPECT_FALSE(image.IsModified());
    const std::string bytes = ReadAll(path);
    // The fields take 10 + 16 + 2 + 9 + 2 + 2 + 11 + 2 = 54 characters. The closing 03 shows that
    // the main-memory record follows the file data with nothing in between.
    EXPECT_EQ(bytes.substr(0, 54), "0002000101""0008main.ZET0001""02""0005a.EZE""01""00""00000003abc""03");
}

TEST_F(Vqd, SaveThenLoadGivesTheIdenticalImageAndBlock) {
    image.CreateFolder("b.ZET", false);
    Put("main.ZET\\a.EZE", "abc");
    Put("main.ZET\\empty", "");
    // The stated length of 9 keeps the leading zero byte, at which the string would otherwise end.
    // The literal is split because a \x escape takes in as many hexadecimal digits as follow, and
    // the b of "binary" is one.
    Put("b.ZET\\locked.EZE", std::string("\0\x01\xFF""binary", 9), 1);
    ASSERT_EQ(BMCSCreateVariable("main", "x", MCS_TYPE_STRING, 8, "abcdefg"), 0);
    ASSERT_EQ(BMCSCreateFolder("user", nullptr), 0);
    ASSERT_EQ(BMCSCreateVariable("user", "y", MCS_TYPE_STRING, 12, "hello world"), 0);
    const std::vector<std::string> tree = Tree();
    const std::vector<unsigned char> block = Block();
    const std::string path = Path("state.vqd");
    ASSERT_TRUE(image.SaveImage(path.c_str()));

    // Both halves of the state are changed, so the load has to bring back the file as well as the
    // variable.
    ASSERT_TRUE(image.Delete("main.ZET\\a.EZE"));
    ASSERT_EQ(BMCSDeleteVariable("main", "x"), 0);
    ASSERT_TRUE(image.OpenImage(path.c_str()));
    EXPECT_EQ(Tree(), tree);
    ASSERT_EQ(Block().size(), block.size());
    EXPECT_EQ(std::memcmp(Block().data(), block.data(), block.size()), 0);
    EXPECT_EQ(MCSGetMCSTopAddress(), image.Block());
    EXPECT_FALSE(image.IsModified());
    // And once more: the reloaded state saves to the same bytes.
    const std::string again = Path("again.vqd");
    ASSERT_TRUE(image.SaveImage(again.c_str()));
    EXPECT_EQ(ReadAll(again), ReadAll(path));
}

// A state taken for a later write must give the file a save would have
// written at that moment, whatever the image does after, on another thread
// (guards against a copy that shares the image's folders, files or main
// memory, or a layout of its own that drifts from the save's).
TEST_F(Vqd, ASnapshotWritesTheBytesOfASaveAtItsTaking) {
    image.CreateFolder("b.ZET", false);
    Put("main.ZET\\a.EZE", "abc");
    Put("main.ZET\\empty", "");
    Put("b.ZET\\locked.EZE", std::string("\0\x01\xFF""binary", 9), 1);
    ASSERT_EQ(BMCSCreateVariable("main", "x", MCS_TYPE_STRING, 8, "abcdefg"), 0);
    const std::string saved = Path("saved.vqd");
    ASSERT_TRUE(image.SaveImage(saved.c_str()));
    // This file sets expected.vqd apart from saved.vqd, so the comparisons further down can tell
    // the snapshot from the earlier save.
    Put("main.ZET\\c.EZE", "new");
    ASSERT_TRUE(image.IsModified());
    const std::string expected = Path("expected.vqd");
    ASSERT_TRUE(image.SaveImage(expected.c_str()));
    // Moves the image away from expected.vqd in both main memory and files, which the load below
    // has to undo.
    ASSERT_EQ(BMCSCreateVariable("main", "y", MCS_TYPE_STRING, 4, "abc"), 0);
    Put("main.ZET\\f.EZE", "f");
    ASSERT_TRUE(image.IsModified());

    FlashImageSnapshot snapshot;
    // The load puts the content of expected.vqd back. Adding and deleting d.EZE then marks the
    // image as modified without changing what a save would write, so the effect of Take on that
    // mark can be seen.
    ASSERT_TRUE(image.OpenImage(expected.c_str()));
    Put("main.ZET\\d.EZE", "");
    ASSERT_TRUE(image.Delete("main.ZET\\d.EZE"));
    ASSERT_TRUE(image.IsModified());
    ASSERT_TRUE(snapshot.Take(image));
    // Counted as saved, as after a save.
    EXPECT_FALSE(image.IsModified());
    // The image goes on changing while the file is written elsewhere.
    ASSERT_TRUE(image.Delete("main.ZET\\a.EZE"));
    ASSERT_EQ(BMCSDeleteVariable("main", "x"), 0);
    image.DestroyFlash();
    const std::string later = Path("later.vqd");
    bool written = false;
    // The join comes before the result is read, so the two threads do not use it at once and the
    // file is complete when it is compared.
    std::thread([&] { written = snapshot.Write(later.c_str()); }).join();
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadAll(later), ReadAll(expected));
    EXPECT_NE(ReadAll(later), ReadAll(saved));
    // Written again, the same; a failed write leaves the file in place.
    ASSERT_TRUE(snapshot.Write(saved.c_str()));
    EXPECT_EQ(ReadAll(saved), ReadAll(expected));
    EXPECT_FALSE(snapshot.Write(Path("no/such/folder.vqd").c_str()));

    // Nothing to take: nothing is written, and the image stays unsaved.
    FlashImageSnapshot none;
    EXPECT_FALSE(none.Write(Path("none.vqd").c_str()));
    // The flash was emptied above, so this create succeeds and marks the image as modified. With
    // main memory gone Take fails, and the mark has to survive that.
    ASSERT_EQ(image.CreateFolder("main.ZET", false), 0);
    image.DestroyMCS();
    EXPECT_FALSE(none.Take(image));
    EXPECT_TRUE(image.Modified());
    EXPECT_FALSE(none.Write(Path("none.vqd").c_str()));
    EXPECT_FALSE(std::filesystem::exists(Path("none.vqd")));
}

TEST_F(Vqd, DamagedFilesLeaveTheStateAsItWas) {
    Put("main.ZET\\a.EZE", "abc");
    const std::string path = Path("good.vqd");
    ASSERT_TRUE(image.SaveImage(path.c_str()));
    const std::string good = ReadAll(path);
    // Added after the save, so the image differs from the good file: a load that took over the
    // file's folders would lose this one.
    Put("main.ZET\\current", "keep me");

    // The changed name and data are still well formed, so it is left to the checksum to catch
    // them.
    std::string nameByte = good;
    nameByte[good.find("a.EZE")] = 'b';
    std::string dataByte = good;
    dataByte[good.find("abc")] = 'x';
    std::string checksum = good;
    checksum[checksum.size() - 1] = checksum.back() == '0' ? '1' : '0';
    std::string badVersion = good;
    badVersion[3] = '3';
    // The extra tag goes right behind the file data, where the next record's tag is read.
    std::string unknownTag = good;
    unknownTag.insert(good.find("abc") + 3, "09");
    // The cut at 14 falls after the header (8), the tag (2) and the name length (4), so the name
    // itself is missing. "+002" would read as 2 in a parser that takes a sign, as strtoul does,
    // but the field wants hexadecimal digits alone.
    const std::map<std::string, std::string> cases = {
        {"name byte", nameByte},
        {"data byte", dataByte},
        {"checksum", checksum},
        {"version", badVersion},
        {"unknown tag", unknownTag},
        {"empty", ""},
        {"cut in the folder record", good.substr(0, 14)},
        {"cut in the file data", good.substr(0, good.find("abc") + 1)},
        {"cut in the main-memory stream", good.substr(0, good.size() / 2)},
        {"cut before the checksum", good.substr(0, good.size() - 1)},
        {"not hexadecimal", "00x2"},
        {"signed number", "+002"},
    };
    for (const auto& [what, bytes] : cases)
        ExpectUnchangedAfterRefusal(bytes, what);
    const std::string missing = Path("missing.vqd");
    EXPECT_FALSE(image.OpenImage(missing.c_str()));
    // The folder main.ZET with a.EZE and current.
    EXPECT_EQ(Tree().size(), 3u);
}

TEST_F(Vqd, StatedLengthsAndNamesAreCheckedBeforeUse) {
    // Comes from a real save, so a case that uses it is refused for the record under test and not
    // for its main memory.
    const std::string stream = SavedStream();
    Put("main.ZET\\current", "keep me");
    // Puts the records between a version 2 header and an end record whose checksum fits, so a
    // refusal cannot come from the checksum. The second header word is 1 whatever the case writes.
    auto with = [&](const std::function<void(Builder&)>& records) {
        Builder b;
        b.Hex(2, 4).Hex(1, 4);
        records(b);
        return b.End().out;
    };
    const std::map<std::string, std::string> cases = {
        {"name length 0", with([&](Builder& b) { b.Folder("", 0).Memory(MCS_TOP_ADDRESS, stream); })},
        {"name length 256",
         with([&](Builder& b) { b.Folder(std::string(256, 'n'), 0).Memory(MCS_TOP_ADDRESS, stream); })},
        {"name with a wildcard", with([&](Builder& b) { b.Folder("m*.ZET", 0).Memory(MCS_TOP_ADDRESS, stream); })},
        {"name with a zero byte",
         with([&](Builder& b) { b.Folder(std::string("m\0.ZET", 6), 0).Memory(MCS_TOP_ADDRESS, stream); })},
        {"file name with two dots",
         with([&](Builder& b) { b.Folder("m.ZET", 1).File("a.b.EZE", "x").Memory(MCS_TOP_ADDRESS, stream); })},
        {"file size beyond the file", with([&](Builder& b) {
             // File would take the size from the data, so the fields are written one by one to
             // state 0x100000 bytes where 3 are given.
             b.Folder("m.ZET", 1).Hex(2, 2).Hex(1, 4).Raw("a").Hex(1, 2).Hex(0, 2).Hex(0x100000, 8).Raw("abc");
         })},
        {"stated length over 512 KB",
         with([&](Builder& b) { b.Memory(MCS_TOP_ADDRESS, stream, MCS_TOTAL_SIZE + 4); })},
        {"stated length under 512 KB", with([&](Builder& b) { b.Memory(MCS_TOP_ADDRESS, stream, 16); })},
        {"compressed length beyond the file",
         with([&](Builder& b) { b.Hex(3, 2).Hex(MCS_TOP_ADDRESS, 8).Hex(MCS_TOTAL_SIZE, 8).Hex(0x70000, 8); })},
        {"stream that is not zlib", with([&](Builder& b) { b.Memory(MCS_TOP_ADDRESS, std::string(64, 'z')); })},
        {"two main-memory records",
         with([&](Builder& b) { b.Memory(MCS_TOP_ADDRESS, stream).Memory(MCS_TOP_ADDRESS, stream); })},
        {"version 2 without main memory", with([](Builder& b) { b.Folder("m.ZET", 0); })},
    };
    for (const auto& [what, bytes] : cases)
        ExpectUnchangedAfterRefusal(bytes, what);

    // A block whose sizes would put the data of all files over the capacity.
    Builder big;
    big.Hex(2, 4).Hex(1, 4).Folder("m.ZET", 2);
    // Either file fits alone. With an even capacity the two together are one byte over it, so the
    // load has to add up the sizes and not just look at single ones.
    big.File("a", std::string(FLASH_CAPACITY / 2 + 1, 'a')).File("b", std::string(FLASH_CAPACITY / 2, 'b'));
    ExpectUnchangedAfterRefusal(big.Memory(MCS_TOP_ADDRESS, stream).End().out, "over capacity");
}

TEST_F(Vqd, FolderRecordsOfOneNameMerge) {
    const std::string stream = SavedStream();
    Builder b;
    // The second m.ZET record adds y, but its x gives way to the one already there, so x keeps
    // "1". The tree comes out by name: a.ZET is first although m.ZET was written before it.
    b.Hex(2, 4).Hex(2, 4).Folder("m.ZET", 1).File("x", "1").Folder("a.ZET", 0).Folder("m.ZET", 2);
    b.File("y", "2").File("x", "dropped").Memory(MCS_TOP_ADDRESS, stream).End();
    const std::string path = Path("merge.vqd");
    WriteAll(path, b.out);
    ASSERT_TRUE(image.OpenImage(path.c_str()));
    EXPECT_EQ(Tree(), (std::vector<std::string>{"a.ZET", "m.ZET", "m.ZET/x=0:1", "m.ZET/y=0:2"}));
}

TEST_F(Vqd, SkippedTagsAndAMissingEndRecord) {
    const std::string stream = SavedStream();
    Builder tags;
    // Tags 5 and 6 have no fields here, so the next record starts right behind them. They still
    // count towards the checksum that End writes.
    tags.Hex(2, 4).Hex(1, 4).Hex(5, 2).Folder("t.ZET", 0).Memory(MCS_TOP_ADDRESS, stream).Hex(6, 2).End();
    const std::string path = Path("tags.vqd");
    WriteAll(path, tags.out);
    ASSERT_TRUE(image.OpenImage(path.c_str()));
    EXPECT_EQ(Tree(), (std::vector<std::string>{"t.ZET"}));
    // A file that ends after its main-memory record loads without a
    // checksum test.
    Builder noEnd;
    noEnd.Hex(2, 4).Hex(1, 4).Folder("u.ZET", 0).Memory(MCS_TOP_ADDRESS, stream);
    WriteAll(path, noEnd.out);
    ASSERT_TRUE(image.OpenImage(path.c_str()));
    EXPECT_EQ(Tree(), (std::vector<std::string>{"u.ZET"}));
}

TEST_F(Vqd, VersionOneKeepsMainMemory) {
    // A version 1 file holds folders and files but no main memory, so its load replaces the tree
    // and has to leave the block alone, down to its address. The variable gives the block content
    // of its own to compare.
    ASSERT_EQ(BMCSCreateVariable("main", "x", MCS_TYPE_STRING, 4, "abc"), 0);
    const std::vector<unsigned char> block = Block();
    unsigned char* const blockAddress = image.Block();
    Builder b;
    b.Hex(1, 4).Hex(1, 4).Folder("old.ZET", 1).File("f.EZE", "data");
    const std::string path = Path("v1.vqd");
    WriteAll(path, b.out);
    ASSERT_TRUE(image.OpenImage(path.c_str()));
    EXPECT_EQ(Tree(), (std::vector<std::string>{"old.ZET", "old.ZET/f.EZE=0:data"}));
    EXPECT_EQ(image.Block(), blockAddress);
    EXPECT_TRUE(Block() == block);
    EXPECT_FALSE(image.Modified());

    Builder withEnd;
    // The checksum fits (1 + 4 = 5 gives fb), so it is the version that makes the end record
    // wrong.
    withEnd.Hex(1, 4).Hex(0, 4).End();
    ExpectUnchangedAfterRefusal(withEnd.out, "end record in version 1");
    Builder withMemory;
    withMemory.Hex(1, 4).Hex(0, 4).Memory(MCS_TOP_ADDRESS, SavedStream());
    ExpectUnchangedAfterRefusal(withMemory.out, "main memory in version 1");
}

// The stored block as if it had been saved at another base address.
std::vector<unsigned char> MovedTo(std::vector<unsigned char> device, uint32_t base, bool hostOrder) {
    auto move = [&](size_t at) {
        const uint32_t v = BigEndianAt(device, at);
        const uint32_t moved = v == 0 ? 0 : v - MCS_TOP_ADDRESS + base;
        if (hostOrder)
            std::memcpy(&device[at], &moved, 4);
        else
            SetBigEndianAt(device, at, moved);
    };
    for (size_t i = 0; i < MCS_HEAD_WORDS; ++i)
        move(4 * i);
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n)
        move(FolderWordAt(n));
    return device;
}

TEST_F(Vqd, BlockSavedAtAnotherBaseIsRelocated) {
    ASSERT_EQ(BMCSCreateFolder("user", nullptr), 0);
    ASSERT_EQ(BMCSCreateVariable("user", "v", MCS_TYPE_STRING, 8, "1234567"), 0);
    const std::vector<unsigned char> block = Block();
    const std::vector<unsigned char> device = Uncompress(SavedStream());
    // The other fields of the file are the same for both byte orders, so the load has to find out
    // from the block itself which one was used.
    for (bool hostOrder : {false, true}) {
        for (uint32_t base : {0x80000000u, 0x8D000000u, 0x00001000u}) {
            // Starts from a fresh image without the user folder, so a match with the earlier block
            // can come from the loaded file alone.
            image.DestroyImage();
            image.NewImage();
            Builder b;
            b.Hex(2, 4).Hex(0, 4).Memory(base, Compress(MovedTo(device, base, hostOrder))).End();
            const std::string path = Path("moved.vqd");
            WriteAll(path, b.out);
            ASSERT_TRUE(image.OpenImage(path.c_str())) << std::hex << base << " host order " << hostOrder;
            EXPECT_TRUE(Block() == block) << std::hex << base;
        }
    }
}

TEST_F(Vqd, AddressesOutsideTheBlockAreRefused) {
    const std::vector<unsigned char> device = Uncompress(SavedStream());
    Put("main.ZET\\current", "keep me");
    // Changes one word in a valid block, then compresses it again and adds a fitting checksum, so
    // that word is the one thing wrong.
    auto withWord = [&](size_t at, uint32_t value) {
        std::vector<unsigned char> bad = device;
        SetBigEndianAt(bad, at, value);
        Builder b;
        b.Hex(2, 4).Hex(0, 4).Memory(MCS_TOP_ADDRESS, Compress(bad)).End();
        return b.out;
    };
    // This is 0x8D000000, one past the block. A fresh image holds this very value in
    // MCS_HDR_ALLOC_BOTTOM, so the cases that leave the block go beyond it and not just up to it.
    const uint32_t end = MCS_TOP_ADDRESS + MCS_TOTAL_SIZE;
    ExpectUnchangedAfterRefusal(withWord(FolderWordAt(5), end + 64), "folder area past the end");
    ExpectUnchangedAfterRefusal(withWord(FolderWordAt(5), MCS_TOP_ADDRESS + 16), "folder area in the head");
    ExpectUnchangedAfterRefusal(withWord(MCS_HDR_FREE_TOP, end + 4), "free top past the end");
    // This address lies inside the block and is refused all the same: for the current folder, a
    // check of the bounds is not enough.
    ExpectUnchangedAfterRefusal(withWord(MCS_HDR_CURRENT_FOLDER, MCS_TOP_ADDRESS + 0x1000), "current folder");
    ExpectUnchangedAfterRefusal(withWord(MCS_HDR_PC_SLOT, end + 8), "program counter");
    // FolderWordAt points 8 bytes into a record, so taking 8 off gives its start, and the count
    // lies 12 bytes from there.
    ExpectUnchangedAfterRefusal(withWord(FolderWordAt(134) - 8 + 12, 0x01000000), "folder count");
}

TEST_F(Vqd, FailedSaveKeepsThePreviousFile) {
    Put("main.ZET\\a.EZE", "abc");
    const std::string path = Path("keep.vqd");
    ASSERT_TRUE(image.SaveImage(path.c_str()));
    const std::string before = ReadAll(path);
    Put("main.ZET\\b.EZE", "more");
    // Without main memory there is no whole state to write, so the next save has to fail.
    image.DestroyMCS();
    EXPECT_FALSE(image.SaveImage(path.c_str()));
    EXPECT_EQ(ReadAll(path), before);
    // The one entry is keep.vqd itself, so the failed save left no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    EXPECT_FALSE(image.SaveImage(Path("no/such/folder.vqd").c_str()));
}

TEST_F(Vqd, ConvertToPlainCharacters) {
    struct Case {
        const char* name;
        const char* converted;
    };
    // The rows show the rules: characters such as : and * become _, and the part before the dot is
    // cut to 20 letters, with .EZE kept and .LONGEXT dropped. Two-byte characters turn into plain
    // text, as EC 07 into AE, or into their hexadecimal digits, as EC 11 into EC11. A lead byte
    // with nothing after it stays, and so does C0 01.
    const Case cases[] = {
        {"a:b", "a_b"},
        {"abc.EZE", "abc.EZE"},
        {"\"*/:<>?|x", "________x"},
        {"abcdefghijklmnopqrstuvwxyz.EZE", "abcdefghijklmnopqrst.EZE"},
        {"abcdefghijklmnopqrstuvwxyz.LONGEXT", "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
        {"\xEC\x11", "EC11"},
        {"\xEC\x07x\xED\x07", "AExae"},
        {"\xEC\xA1\xED\xBA\xEC\xE5\xED\xE5", "Az5EDE5"},
        {"\xEE\x04r\xEE\x15", "pir_"},
        {"\xEC\xFC\xEC\xFD\xED\xFD\xED\xFE", "-1mxy"},
        {"\xEC", "\xEC"},
        {"\xC0\x01", "\xC0\x01"},
    };
    for (const Case& c : cases) {
        char buffer[128];
        // The name goes into a writable array with room to spare, because it can grow: the two
        // bytes EC 11 become four characters.
        std::snprintf(buffer, sizeof buffer, "%s", c.name);
        EXPECT_STREQ(image.Convert2Char(buffer, sizeof buffer), c.converted) << c.name;
    }
    // Four bytes hold three characters and the closing zero, so EC11 is cut to EC1.
    char tight[4] = "\xEC\x11";
    EXPECT_STREQ(image.Convert2Char(tight, sizeof tight), "EC1");
}

TEST_F(Vqd, RenameUnicodeCharRewritesOnlyWhenANameChanges) {
    Put("main.ZET\\plain.EZE", "p");
    const std::string path = Path("names.vqd");
    ASSERT_TRUE(image.SaveImage(path.c_str()));
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    EXPECT_TRUE(image.RenameUnicodeChar(path.c_str()));
    struct stat after;
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // Writing a new file in place of the old one would give another inode. The same number shows
    // that a file with no name to change was not replaced.
    EXPECT_EQ(before.st_ino, after.st_ino);

    Put("main.ZET\\z:1.EZE", "z");
    Put("main.ZET\\\xEC\x01.EZE", "e");
    Put("main.ZET\\A.EZE", "kept");
    ASSERT_TRUE(image.SaveImage(path.c_str()));
    EXPECT_TRUE(image.RenameUnicodeChar(path.c_str()));
    // "\xEC\x01" would become "A", which is taken: it keeps its name.
    const std::vector<std::string> expected = {"main.ZET", "main.ZET/A.EZE=0:kept", "main.ZET/plain.EZE=0:p",
                                               "main.ZET/z_1.EZE=0:z", "main.ZET/\xEC\x01.EZE=0:e"};
    EXPECT_EQ(Tree(), expected);
    // The image is emptied first, so the second comparison shows that the new names are in the
    // file and not just in memory.
    image.DestroyFlash();
    ASSERT_TRUE(image.OpenImage(path.c_str()));
    EXPECT_EQ(Tree(), expected);
    EXPECT_FALSE(image.RenameUnicodeChar(Path("none.vqd").c_str()));
    EXPECT_EQ(Tree(), expected);
}

// A document path may name a FIFO, a device or a folder: the load refuses
// it at once, without waiting for a writer, and the state stays as it was.
TEST_F(Vqd, OnlyRegularFilesAreOpened) {
    Put("main.ZET\\current", "keep me");
    const std::vector<std::string> tree = Tree();
    const std::string fifo = Path("pipe.vqd");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_directory(Path("folder.vqd"));
    // Has to be running before the first open: opening a FIFO for reading can block this thread
    // until a writer comes.
    testsupport::FifoWatchdog watchdog(fifo);
    // The reader is tried on its own as well as through the image. /dev/zero would open at once
    // but has no end, so the kind of file has to be checked before reading.
    for (const std::string& path : {fifo, Path("folder.vqd"), std::string("/dev/zero")}) {
        EXPECT_FALSE(image.OpenImage(path.c_str())) << path;
        EXPECT_EQ(Tree(), tree) << path;
        UtlFile reader(path.c_str(), 0);
        EXPECT_FALSE(reader.IsValid()) << path;
    }
    EXPECT_FALSE(watchdog.Rescued()) << "the load waited in the open of the FIFO";

    // A link to a document is read through.
    const std::string real = Path("real.vqd");
    ASSERT_TRUE(image.SaveImage(real.c_str()));
    std::filesystem::create_symlink(real, Path("link.vqd"));
    EXPECT_TRUE(image.OpenImage(Path("link.vqd").c_str()));
}

// A document that is a symbolic link stays a link: the save replaces the
// file at the end of the links, whole and on disk, with its permissions,
// when that lies in the document's folder. A link out of it is never
// followed: the save fails and the file there stays as it was.
TEST_F(Vqd, SavesThroughSymbolicLinksIntoTheirTargetInTheFolder) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        // A leading @ stands for the test folder, whose name is not known until run time. Other
        // targets are stored as written and resolve from the folder of the link: ../real.vqd in
        // other/ means real.vqd in the test folder.
        std::vector<std::pair<std::string, std::string>> links;  // link -> target as stored
        std::string saved;                                     // the name the save is given
        std::string target;                                    // the file that must get the state
        bool targetExists;
        bool refused;
    };
    // What counts is the folder of the name being saved. other/real.vqd lies below the folder of
    // doc.vqd and is allowed, while ../real.vqd leaves the folder of other/doc.vqd and is refused,
    // whether or not the target exists.
    const Case cases[] = {
        {"absolute", {{"doc.vqd", "@/other/real.vqd"}}, "doc.vqd", "other/real.vqd", true, false},
        {"relative", {{"doc.vqd", "other/real.vqd"}}, "doc.vqd", "other/real.vqd", true, false},
        {"out of the link's folder", {{"other/doc.vqd", "../real.vqd"}}, "other/doc.vqd", "real.vqd", true, true},
        {"chain", {{"doc.vqd", "second.vqd"}, {"second.vqd", "@/other/real.vqd"}}, "doc.vqd", "other/real.vqd", true,
         false},
        {"dangling", {{"doc.vqd", "other/new.vqd"}}, "doc.vqd", "other/new.vqd", false, false},
        {"dangling out of the folder", {{"other/doc.vqd", "../new.vqd"}}, "other/doc.vqd", "new.vqd", false, true},
    };
    for (const Case& c : cases) {
        // Clears the links and files of the case before, or the count of files below would be off.
        fs::remove_all(dir);
        fs::create_directories(dir / "other");
        image.DestroyImage();
        image.NewImage();
        if (c.targetExists) {
            // The target is made from the fresh image, before "saved" is added, so its bytes
            // differ from the state saved through the link. Its narrow permissions are there to be
            // found again after the save.
            ASSERT_TRUE(image.SaveImage(Path(c.target.c_str()).c_str())) << c.name;
            fs::permissions(dir / c.target, fs::perms::owner_read | fs::perms::owner_write);
        }
        const std::string before = c.targetExists ? ReadAll(Path(c.target.c_str())) : std::string();
        for (const auto& [link, to] : c.links)
            fs::create_symlink(to[0] == '@' ? dir.string() + to.substr(1) : to, dir / link);

        Put("main.ZET\\saved", "new state");
        const std::vector<std::string> tree = Tree();
        ASSERT_EQ(image.SaveImage(Path(c.saved.c_str()).c_str()), !c.refused) << c.name;
        for (const auto& link : c.links)
            EXPECT_TRUE(fs::is_symlink(dir / link.first)) << c.name << ": " << link.first << " is still a link";
        int files = 0;
        // is_regular_file follows links, so a link to a real file would be counted too without the
        // second test.
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            files += entry.is_regular_file() && !entry.is_symlink();
        if (c.refused) {
            // For a target that did not exist both sides are empty strings, so it is the count of
            // 0 files below that shows none was made.
            EXPECT_EQ(ReadAll(Path(c.target.c_str())), before) << c.name;
            EXPECT_EQ(files, c.targetExists ? 1 : 0) << c.name << ": no temporary file is left";
            continue;
        }
        ASSERT_TRUE(fs::is_regular_file(dir / c.target)) << c.name;
        if (c.targetExists) {
            EXPECT_EQ(fs::status(dir / c.target).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write) << c.name;
        }
        EXPECT_EQ(files, 1) << c.name << ": no temporary file is left";

        // The image is reset before the load, so the tree has to come from the file, read back
        // through the link.
        image.DestroyImage();
        image.NewImage();
        ASSERT_TRUE(image.OpenImage(Path(c.saved.c_str()).c_str())) << c.name;
        EXPECT_EQ(Tree(), tree) << c.name;
    }

    // A loop of links has no file to save into: the save fails and the
    // links stay.
    fs::create_symlink("b.vqd", dir / "a.vqd");
    fs::create_symlink("a.vqd", dir / "b.vqd");
    // The last case leaves an image that still has its main memory, so it is the loop that makes
    // this save fail.
    EXPECT_FALSE(image.SaveImage(Path("a.vqd").c_str()));
    EXPECT_TRUE(fs::is_symlink(dir / "a.vqd"));
    EXPECT_TRUE(fs::is_symlink(dir / "b.vqd"));
}

TEST(UtlFileNumbers, FixedWidthLowerCaseAndAnyCaseOnReading) {
    char dir[] = "/tmp/utlfile_testXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/n.txt";
    {
        // Mode 1 writes and mode 0, further down, reads. The block closes the writer before the
        // file is read back.
        UtlFile out(path.c_str(), 1);
        out.WriteByte(0xAB);
        out.WriteWord(0x1F);
        out.WriteDword(0xDEADBEEF);
        out.Write("xy", 2);
        // The sum is taken over the values and not their digits, with raw bytes added as they are:
        // 1267 in total, of which the low byte, 0xF3, is kept.
        EXPECT_EQ(out.Checksum(), (0xAB + 0x1F + 0xDE + 0xAD + 0xBE + 0xEF + 'x' + 'y') & 0xFF);
        EXPECT_TRUE(out.Close());
    }
    EXPECT_EQ(ReadAll(path), "ab001fdeadbeefxy");
    // Mixed case has to read like lower case. The z is one character too many, left over on
    // purpose for the short read at the end.
    WriteAll(path, "AB001FDEADbeefxyz");
    UtlFile in(path.c_str(), 0);
    unsigned char b = 0;
    unsigned short w = 0;
    uint32_t d = 0;
    char raw[2];
    in.ReadByte(&b);
    in.ReadWord(&w);
    in.ReadDword(&d);
    in.Read(raw, 2);
    EXPECT_TRUE(in.IsValid());
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1F);
    EXPECT_EQ(d, 0xDEADBEEFu);
    EXPECT_EQ(in.BytesLeft(), 1);
    // A byte needs two digits and one character is left, so the read fails, and the reader reports
    // this through IsValid.
    in.ReadByte(&b);
    EXPECT_FALSE(in.IsValid());
    std::filesystem::remove_all(dir);
}

} // namespace vqd_tests

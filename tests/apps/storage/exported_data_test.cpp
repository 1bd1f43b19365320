// Exported-data files (".xqd") on the storage drive: what the writer puts
// in them byte for byte, their names, which variables can go, and a reader
// that takes exactly the files the writer makes (and the desktop
// installer's reader agrees) while every damaged or hostile one is
// refused with 32 before anything is allocated from it.
#include <gtest/gtest.h>

#include <QDir>

#include <cstring>
#include <string>
#include <vector>

#include "apps/storage/DataExport.h"
#include "apps/storage/DataImport.h"
#include "apps/storage/ExportedDataFormat.h"
#include "core/storage/ExportedDataFile.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageTestSupport.h"
#include "core/storage/cFile.h"
#include "ExportedFilePieces.h"

namespace storage_exported_data_test {

using namespace std::string_literals;
using namespace exportedpieces;

// The export of variable f (type 72, data 01 00 00 00) of folder main,
// field by field.
const std::string kFunctionFile =
    "VQD.XDATA\0"s "5f4d4353" "05" "main\0"s "02" "f\0"s "00000031"
    "main" + std::string(12, '\xFF') + "f" + std::string(15, '\xFF') + "\x00\x00\x00\x04"s "\x48UQ"s +
    std::string(10, '\xFF') + "00000004" "\x01\x00\x00\x00"s "13";

struct Exported : storagetest::Drive {
    void SetUp() override {
        storagetest::Drive::SetUp();
        // The drive's folder as the fixture set it.
        api.MemoryCurrentDirectory(1);
        // A new image brings its own main memory.
        image.DestroyImage();
        image.NewImage();
    }
    void TearDown() override {
        image.DestroyImage();
        storagetest::Drive::TearDown();
    }
    void Folder(const std::string& rest) const { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Host(rest)))); }
    int Read(const std::string& bytes) {
        PutHost(Host("in.xqd"), bytes);
        return import.Read(api, "\\\\fls0\\in.xqd");
    }
    // Exports folder/name into the drive's root as written by the
    // variable export.
    int ExportVariable(const char* folder, const char* name, std::string* path = nullptr) {
        MCSDirEntry* entry = nullptr;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        EXPECT_EQ(BMCSSearchVariable(folder, name, nullptr, &entry, &data, &size), 0);
        unsigned char record[DataExport::kVariableRecordLength];
        DataExport::SetExportVariableHeader(record, folder, name, size, entry->type, entry->attr & 1);
        const std::string file = DataExport::SetUniqueFileName("", name, DataExport::GetExportType(entry, folder));
        if (path)
            *path = file;
        const uint32_t length = static_cast<uint32_t>(std::strlen(folder) + std::strlen(name)) + size + 91;
        return DataExport(api).ExportDataSave(file.c_str(), kExportedVariable, folder, name, record, sizeof record,
                                              size, length, 0, 1);
    }
    StorageAPI api;
    DataImport import;
    FlashFileSystem& image = *GetActiveFlashImage();
};

// Guards the variable export byte for byte (the fixture above, named
// after its type, in a drive folder) and its reading back: by this reader
// and by the desktop installer's.
TEST_F(Exported, AVariableIsWrittenByteForByteAndReadBack) {
    EXPECT_EQ(Build(VariablePieces("f", "\x01\x00\x00\x00"s)), kFunctionFile);
    ASSERT_EQ(kFunctionFile.size(), 100u);
    ASSERT_EQ(BMCSCreateVariable("main", "f", 72, 4, "\x01\x00\x00\x00"), 0);
    MCSDirEntry* entry = nullptr;
    ASSERT_EQ(BMCSSearchVariable("main", "f", nullptr, &entry, nullptr, nullptr), 0);
    const std::string path = DataExport::SetUniqueFileName("DATA", "f", DataExport::GetExportType(entry, "main"));
    EXPECT_EQ(path, "\\\\fls0\\DATA\\f-(Function).xqd");
    Folder("DATA");
    unsigned char record[DataExport::kVariableRecordLength];
    DataExport::SetExportVariableHeader(record, "main", "f", 4, 72, 0);
    DataExport exporter(api);
    EXPECT_EQ(exporter.ExportDataSave(path.c_str(), kExportedVariable, "main", "f", record, sizeof record, 4, 100, 0, 1),
              0);
    EXPECT_EQ(ReadHost(Host("DATA/f-(Function).xqd")), kFunctionFile);

    ASSERT_EQ(import.Read(api, path.c_str()), 0);
    EXPECT_EQ(import.kind, kExportedVariable);
    EXPECT_STREQ(import.itemName, "f");
    EXPECT_EQ(import.recordLength, 49u);
    EXPECT_EQ(std::string(import.record.begin(), import.record.end()), kFunctionFile.substr(37, 49) + '\0');
    EXPECT_EQ(import.dataLength, 4u);
    EXPECT_EQ(import.dataOffset, 94u);

    ExportedDataItem item;
    ASSERT_TRUE(ReadExportedDataFile(Host("DATA/f-(Function).xqd").c_str(), item));
    EXPECT_EQ(item.kind, kExportedVariable);
    EXPECT_EQ(item.name, "f");
    EXPECT_EQ(static_cast<unsigned char>(item.header[kExportedTypeOffset]), 72);
    EXPECT_EQ(item.data, "\x01\x00\x00\x00"s);
}

// Guards the record's lock mark and the writer's refusals: a name that
// vanished, an existing file unless replaced, and a length that does not
// match the fields.
TEST_F(Exported, WriterMarksLocksAndRefuses) {
    ASSERT_EQ(BMCSCreateVariable("main", "s", 5, 8, "abcdefg"), 0);
    ASSERT_EQ(BMCSVariableLockOn("main", "s"), 0);
    std::string path;
    ASSERT_EQ(ExportVariable("main", "s", &path), 0);
    EXPECT_EQ(path, "\\\\fls0\\s-(String).xqd");
    ASSERT_EQ(import.Read(api, path.c_str()), 0);
    EXPECT_EQ(import.record[36], 5);
    EXPECT_EQ(import.record[37], 'L');

    unsigned char record[DataExport::kVariableRecordLength];
    DataExport::SetExportVariableHeader(record, "main", "s", 8, 5, 0);
    DataExport exporter(api);
    auto save = [&](const char* name, uint32_t length, int overwrite) {
        return exporter.ExportDataSave(path.c_str(), kExportedVariable, "main", name, record, sizeof record, 8,
                                       length, overwrite, 1);
    };
    EXPECT_EQ(save("s", 104, 0), 32);  // the file exists
    EXPECT_EQ(save("s", 104, 1), 0);
    EXPECT_EQ(import.Read(api, path.c_str()), 0);
    EXPECT_EQ(save("gone", 107, 1), 38);
    EXPECT_EQ(save("s", 110, 1), 32);  // the fields end elsewhere
}

// Guards the document export: the source path in the record, the data
// taken from the flash image in pieces (a document larger than one), the
// read-only mark, and a name without its extension.
TEST_F(Exported, ADocumentIsCopiedFromTheFlashImage) {
    cFile_MkFolder("main.ZET");  // a new image may hold it already
    ASSERT_EQ(cFile_CreateEntry("main.ZET\\doc.EZE", 0), 0);
    std::string content(70000, '\0');
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i * 7 + i / 256);
    const cFileHandle h = cFile_Open("main.ZET\\doc.EZE", 2);
    ASSERT_GT(h, 0);
    ASSERT_EQ(cFile_Write(h, content.data(), static_cast<int>(content.size())), static_cast<int>(content.size()));
    ASSERT_EQ(cFile_Close(h), 0);

    unsigned char record[8 + 255];
    const uint32_t h32 = DataExport::SetExportDataHeader(record, "main.ZET\\doc.EZE", 70000, 1);
    ASSERT_EQ(h32, 24u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record), h32), "\x00\x01\x11\x70"s "bRW\x10" "main.ZET\\doc.EZE");
    const std::string path = DataExport::SetUniqueFileName("", "doc.EZE", 1);
    EXPECT_EQ(path, "\\\\fls0\\doc-(eZettel).xqd");
    const uint32_t length = 70000 + 16 + 8 + 7 + 50;
    ASSERT_EQ(DataExport(api).ExportDataSave(path.c_str(), kExportedFlashFile, "main.ZET", "doc.EZE", record, h32,
                                             70000, length, 0, 0),
              0);
    ASSERT_EQ(import.Read(api, path.c_str()), 0);
    EXPECT_EQ(import.kind, kExportedFlashFile);
    EXPECT_STREQ(import.itemName, "doc.EZE");
    EXPECT_EQ(import.dataLength, 70000u);

    ExportedDataItem item;
    ASSERT_TRUE(ReadExportedDataFile(Host("doc-(eZettel).xqd").c_str(), item));
    EXPECT_EQ(item.data, content);

    // The data part copied back into the flash image, as an import does;
    // no other mode is known.
    const std::vector<StorageChar> path16 = storagetest::W(path);
    const int in = api.Dfile_OpenFile(path16.data(), 1);
    ASSERT_GE(in, 0);
    ASSERT_EQ(cFile_CreateEntry("main.ZET\\back.EZE", 0), 0);
    const cFileHandle out = cFile_Open("main.ZET\\back.EZE", 2);
    int position = static_cast<int>(import.dataOffset);
    unsigned char sum = 0;
    EXPECT_EQ(import.GetDivideData(api, in, out, import.dataLength, &sum, &position, 2), 0);
    EXPECT_EQ(import.GetDivideData(api, in, out, import.dataLength, &sum, &position, 1), 1);
    EXPECT_EQ(position, static_cast<int>(length) - 2);
    EXPECT_EQ(import.GetDivideData(api, in, out, 1, &sum, &position, 1), 1);  // the checksum's first digit
    EXPECT_EQ(import.GetDivideData(api, in, out, 2, &sum, &position, 1), 0);  // past the end
    cFile_Close(out);
    api.Dfile_CloseFile(in);
    const cFileHandle back = cFile_Open("main.ZET\\back.EZE", 1);
    std::string copied(static_cast<size_t>(cFile_FileLength(back)), '\0');
    cFile_Read(back, copied.data(), static_cast<int>(copied.size()));
    cFile_Close(back);
    EXPECT_EQ(copied.size(), content.size() + 1);
    EXPECT_EQ(copied.substr(0, content.size()), content);
    EXPECT_EQ(DataExport(api).ExportDataSave("\\\\fls0\\none.xqd", kExportedFlashFile, "main.ZET", "none.EZE",
                                             record, h32, 70000, length, 0, 0),
              32);
}

// Guards the reader against any single changed byte (other than the case
// of a hex digit, which reads the same) and any cut: all refused.
TEST_F(Exported, EveryChangedByteOrCutIsRefused) {
    std::string upper = kFunctionFile;
    for (size_t at : {10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u})
        upper[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[at])));
    EXPECT_EQ(Read(upper), 0);
    for (size_t at = 0; at < kFunctionFile.size(); ++at) {
        std::string changed = kFunctionFile;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        EXPECT_EQ(Read(changed), 32) << "byte " << at;
    }
    for (size_t length = 0; length < kFunctionFile.size(); ++length)
        EXPECT_EQ(Read(kFunctionFile.substr(0, length)), 32) << "cut at " << length;
    EXPECT_EQ(import.record.size(), 0u);
    EXPECT_EQ(import.itemName[0], 0);
}

// Guards files whose checksum is right but whose content is not: another
// signature or kind, reserved item names, names without their NUL, and
// lengths beyond the file (a record length that would wrap when 1 is
// added, a data length past 2^31); then the valid edge cases.
TEST_F(Exported, WellSummedButInvalidFilesAreRefused) {
    const struct {
        const char* what;
        int piece;
        std::string bytes;
        int result;
    } cases[] = {
        {"tenth byte", 0, "VQD.XDATAX", 32},
        {"kind", 1, "5f4d4354", 32},
        {"flash kind", 1, "5f464c53", 0},
        {"folder length 0", 2, "00", 32},
        {"folder without NUL", 3, "main!", 32},
        {"folder length past the file", 2, "ff", 32},
        {"name without NUL", 5, "fg", 32},
        {"record length wraps", 6, "ffffffff", 32},
        {"record length past the file", 6, "00000100", 32},
        {"data length past 2^31", 8, "80000004", 32},
        {"data length past the file", 8, "00000005", 32},
        {"not hex", 8, "0000000g", 32},
    };
    for (const auto& c : cases) {
        std::vector<Piece> pieces = VariablePieces("f", "\x01\x00\x00\x00"s);
        pieces[c.piece].bytes = c.bytes;
        EXPECT_EQ(Read(Build(pieces)), c.result) << c.what;
    }
    for (const char* name : {"iMod", "compToRect", "\x73\xED\xE6", "invTCDf"})
        EXPECT_EQ(Read(Build(VariablePieces(name, "abcd"))), 32) << name;
    for (const char* name : {"imod", "iMod2", "x"})
        EXPECT_EQ(Read(Build(VariablePieces(name, "abcd"))), 0) << name;

    EXPECT_EQ(Read(Build(VariablePieces("f", ""))), 0);
    EXPECT_EQ(import.dataLength, 0u);
    EXPECT_EQ(Read(Build(VariablePieces("doc.EZE", "abcd", ""))), 0);  // the root: F = 1
    EXPECT_EQ(import.dataOffset, 10u + 8 + 2 + 1 + 2 + 8 + 8 + 49 + 8);
}

// Guards the reserved names on the writer's side too: a variable the
// calculator holds under such a name is written but never read back.
TEST_F(Exported, AReservedNameIsWrittenButNotRead) {
    ASSERT_EQ(BMCSCreateVariable("main", "iMod", 1, 12, nullptr), 0);
    std::string path;
    ASSERT_EQ(ExportVariable("main", "iMod", &path), 0);
    EXPECT_EQ(path, "\\\\fls0\\iMod-(Expression).xqd");
    EXPECT_EQ(import.Read(api, path.c_str()), 32);
}

// Guards the file names: the eleven suffixes, the escaped name, the
// extension dropped only when it is a dot and three bytes after at least
// one more byte, and the folder's backslash not doubled.
TEST(ExportNames, NamesAndSuffixes) {
    const char* const suffixes[] = {"-(eZettel)", "-(Expression)", "-(String)", "-(List)", "-(Matrix)", "-(Program)",
                                    "-(Function)", "-(Picture)", "-(GMem)", "-(Geometry)", "-(Mem)"};
    for (int type = 1; type <= 11; ++type) {
        EXPECT_EQ(DataExport::SetUniqueFileName("F", "x", type), "\\\\fls0\\F\\x"s + suffixes[type - 1] + ".xqd");
        EXPECT_EQ(DataExport::GetExtentionLen(type), static_cast<int>(std::strlen(suffixes[type - 1])));
    }
    for (int type : {0, 12, -1})
        EXPECT_EQ(DataExport::GetExtentionLen(type), 0) << type;
    const struct {
        const char* folder;
        const char* name;
        std::string path;
    } cases[] = {
        {"", "a:b", "\\\\fls0\\a3Ab-(List).xqd"},
        {"A\\B\\", "x.EZE", "\\\\fls0\\A\\B\\x-(List).xqd"},
        {"A", ".EZE", "\\\\fls0\\A\\.EZE-(List).xqd"},
        {"A", "ab.cd", "\\\\fls0\\A\\ab.cd-(List).xqd"},
        {"A", "\xEE\x04", "\\\\fls0\\A\\EE04-(List).xqd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataExport::SetUniqueFileName(c.folder, c.name, 4), c.path) << c.name;
}

// Guards which variables can be exported and as what; a program goes only
// when the program editor shows it as one (its display kind below 3).
TEST(ExportTypes, ByDataType) {
    struct MainMemory {
        MainMemory() { EXPECT_EQ(BMCSInitial(), 0); }
        ~MainMemory() { BMCSFreeBlock(); }
    } memory;
    const std::pair<int, int> cases[] = {{1, 2},  {2, 2},  {6, 2},   {18, 2},  {5, 3},  {10, 4}, {12, 5},
                                         {72, 7}, {77, 8}, {78, 11}, {80, 9},  {84, 10}, {3, 12}, {85, 12}};
    for (const auto& [type, exportType] : cases) {
        const std::string name = "v" + std::to_string(type);
        ASSERT_EQ(BMCSCreateVariable("main", name.c_str(), type, 16, nullptr), 0);
        MCSDirEntry* entry = nullptr;
        ASSERT_EQ(BMCSSearchVariable("main", name.c_str(), nullptr, &entry, nullptr, nullptr), 0);
        EXPECT_EQ(DataExport::GetExportType(entry, "main"), exportType) << type;
    }
    // Text length, a spare word, the kind word, the text.
    const std::pair<uint32_t, int> programs[] = {{0, 6}, {2, 12}, {4, 12}};
    for (const auto& [kindWord, exportType] : programs) {
        unsigned char data[16] = {4, 0, 0, 0, 0, 0, 0, 0, static_cast<unsigned char>(kindWord), 0, 0, 0, 'a', 0, 0, 0};
        const std::string name = "p" + std::to_string(kindWord);
        ASSERT_EQ(BMCSCreateVariable("main", name.c_str(), 71, sizeof data, data), 0);
        MCSDirEntry* entry = nullptr;
        ASSERT_EQ(BMCSSearchVariable("main", name.c_str(), nullptr, &entry, nullptr, nullptr), 0);
        EXPECT_EQ(DataExport::GetExportType(entry, "main"), exportType) << kindWord;
    }
}

// Guards the hex helpers the file's fields go through.
TEST(ExportHex, DigitsAndChecksums) {
    EXPECT_EQ(HexToDec("5f4D4353"), 0x5F4D4353u);
    EXPECT_EQ(HexToDec(""), 0u);
    EXPECT_EQ(HexToDec("1g"), 0xFFFFFFFFu);
    EXPECT_EQ(ExportHexField(0x5F4D4353, 4), "5f4d4353");
    EXPECT_EQ(ExportHexField(0x31, 4), "00000031");
    unsigned char sum = 0;
    EXPECT_EQ(AddCheckSum(reinterpret_cast<const unsigned char*>("ff02"), 4, &sum, 1), 1);
    EXPECT_EQ(sum, 1);
    EXPECT_EQ(AddCheckSum(reinterpret_cast<const unsigned char*>("0x"), 2, &sum, 1), 0);
    EXPECT_EQ(AddCheckSum(reinterpret_cast<const unsigned char*>("0x"), 2, &sum, 0), 1);
    EXPECT_EQ(sum, static_cast<unsigned char>(1 + '0' + 'x'));
}

} // namespace storage_exported_data_test

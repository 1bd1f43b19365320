// A worksheet's variable folder and set-up flags records, written and read
// over memory streams against a fresh main memory.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/ezettel/MCSVariable.h"
#include "apps/ezettel/eZetSetupFlags.h"
#include "EZettelTestSupport.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/MemoryFileSystem.h"
#include "system/FinancialFormat.h"
#include "system/SetupFlags.h"

namespace ezettel_folder_tests {

using streamtest::Bytes;
using streamtest::Reader;
using streamtest::WriteTwoPass;

using Memory = ezettel_test::FreshMemory;

void Int(Bytes& b, uint32_t v) {
    for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<unsigned char>(v >> shift));
}
void Str(Bytes& b, const std::string& s) {
    Int(b, static_cast<uint32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

// A variable record: name, type, size and data.
void Var(Bytes& b, const char* name, const std::string& data) {
    Str(b, name);
    b.push_back(MCS_TYPE_STRING);
    Str(b, data);
}

std::string Data(const char* folder, const char* name, unsigned char* type = nullptr) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, type, nullptr, &data, &size) != 0) return "<missing>";
    return std::string(reinterpret_cast<char*>(data), size);
}

TEST_F(Memory, FolderRecordReplacesTheFoldersVariables) {
    ASSERT_EQ(Clear_eZetFolder(), 0);
    ASSERT_EQ(BMCSCreateVariable("eZet", "WORDS", MCS_TYPE_STRING, 8, "abcdefgh"), 0);
    ASSERT_EQ(BMCSCreateVariable("eZet", "FILE", MCS_TYPE_FILE, 4, "wxyz"), 0);
    const Bytes record = WriteTwoPass([](QDWriteFile& f) { Write_eZetFolder(f); });

    Bytes head;
    Str(head, "eZet");
    Int(head, 2);
    ASSERT_GE(record.size(), head.size());
    EXPECT_EQ(Bytes(record.begin(), record.begin() + static_cast<long>(head.size())), head);

    // What was in the folder before the read goes, even a variable the
    // record does not name; the stored ones come back as they were.
    ASSERT_EQ(BMCSDeleteVariable("eZet", "WORDS"), 0);
    ASSERT_EQ(BMCSCreateVariable("eZet", "STRAY", MCS_TYPE_STRING, 4, "zzzz"), 0);
    Reader r(record);
    Read_eZetFolder(r.file);
    EXPECT_EQ(r.file.GetErrorCode(), 0);
    unsigned char type = 0;
    EXPECT_EQ(Data("eZet", "WORDS", &type), "abcdefgh");
    EXPECT_EQ(type, MCS_TYPE_STRING);
    EXPECT_EQ(Data("eZet", "FILE"), "wxyz");
    EXPECT_EQ(Data("eZet", "STRAY"), "<missing>");
    EXPECT_EQ(r.file.BytesRead(), static_cast<int>(record.size()));
}

TEST_F(Memory, EmptyFolderRecordStillEmptiesTheFolder) {
    MCSFolderRecord* rec = nullptr;
    BMCSDeleteFolder("eZet");
    EXPECT_EQ(WriteTwoPass([](QDWriteFile& f) { Write_eZetFolder(f); }), ([] {
                  Bytes b;
                  Str(b, "eZet");
                  Int(b, 0);
                  return b;
              })());

    ASSERT_EQ(Clear_eZetFolder(), 0);
    ASSERT_EQ(BMCSCreateVariable("eZet", "OLD", MCS_TYPE_STRING, 4, "abcd"), 0);
    Bytes b;
    Str(b, "eZet");
    Int(b, 0);
    Reader r(b);
    Read_eZetFolder(r.file);
    EXPECT_EQ(r.file.GetErrorCode(), 0);
    EXPECT_EQ(Data("eZet", "OLD"), "<missing>");
    ASSERT_EQ(BMCSSearchFolder("eZet", &rec, nullptr), 0);
    EXPECT_EQ(rec->count, 0);
}

TEST_F(Memory, StoredVariableNamesAreCutToEightBytes) {
    Bytes b;
    Str(b, "eZet");
    Int(b, 1);
    Var(b, "LONGNAME9", "data");
    Reader r(b);
    Read_eZetFolder(r.file);
    EXPECT_EQ(r.file.GetErrorCode(), 0);
    EXPECT_EQ(Data("eZet", "LONGNAME"), "data");
}

// A variable main memory will not take (here a reserved name) is skipped
// and the variables after it are still read.
TEST_F(Memory, VariableThatCannotBePlacedIsSkipped) {
    Bytes b;
    Str(b, "eZet");
    Int(b, 2);
    for (const char* name : {"TEXT", "ABC"}) Var(b, name, "data");
    Reader r(b);
    Read_eZetFolder(r.file);
    EXPECT_EQ(r.file.GetErrorCode(), 0);
    EXPECT_EQ(Data("eZet", "TEXT"), "<missing>");
    EXPECT_EQ(Data("eZet", "ABC"), "data");
}

// Sizes come from the file: one larger than what the stream still holds
// is refused before anything is given memory, and the read stops there.
TEST_F(Memory, VariableSizeBeyondTheStreamIsAStreamError) {
    for (const uint32_t size : {100u, 0x40000000u, 0x80000000u, 0xFFFFFFF0u}) {
        ASSERT_EQ(Clear_eZetFolder(), 0);
        Bytes b;
        Str(b, "eZet");
        Int(b, 2);
        Str(b, "BIG");
        b.push_back(MCS_TYPE_STRING);
        Int(b, size);
        for (char c : std::string("abcd")) b.push_back(static_cast<unsigned char>(c));
        Str(b, "NEXT");
        Reader r(b);
        Read_eZetFolder(r.file);
        EXPECT_EQ(r.file.GetErrorCode(), QDFile::ErrDataError) << size;
        EXPECT_EQ(Data("eZet", "BIG"), "<missing>") << size;
        EXPECT_EQ(Data("eZet", "NEXT"), "<missing>") << size;
    }
}

// A worksheet holds only its own folder: a record naming another one is
// refused and leaves that folder alone.
TEST_F(Memory, RecordOfAnotherFolderIsRefused) {
    ASSERT_EQ(BMCSCreateVariable("main", "KEEP", MCS_TYPE_STRING, 4, "keep"), 0);
    Bytes b;
    Str(b, "main");
    Int(b, 0);
    Reader r(b);
    Read_eZetFolder(r.file);
    EXPECT_NE(r.file.GetErrorCode(), 0);
    EXPECT_EQ(Data("main", "KEEP"), "keep");
}

Bytes FlagsRecord(uint32_t version, unsigned char flagValue, bool withFinancial) {
    Bytes b;
    Int(b, 0);
    if (withFinancial) Int(b, version);
    for (int i = 0; i < eZetSetupFlags::kFlagBytes; ++i) b.push_back(flagValue);
    if (withFinancial) {
        b.push_back(9);
        for (int i = 0; i < 9; ++i) b.push_back(1);
    }
    return b;
}

TEST_F(Memory, SetupFlagsRecordLayoutAndOldVersion) {
    eZetSetupFlags flags;
    flags.version = 3;
    const Bytes record = WriteTwoPass([&](QDWriteFile& f) { flags.Write(f); });
    ASSERT_EQ(record.size(), 58u);
    EXPECT_EQ(Bytes(record.begin(), record.begin() + 8), Bytes({0, 0, 0, 0, 0, 0, 0, 4}));
    EXPECT_EQ(Bytes(record.begin() + 8, record.begin() + 48),
              Bytes(GetGSETUP_FLAG_BUFFER(), GetGSETUP_FLAG_BUFFER() + 40));
    EXPECT_EQ(record[48], 9);

    flags.version = eZetSetupFlags::kVersion;
    const Bytes current = WriteTwoPass([&](QDWriteFile& f) { flags.Write(f); });
    EXPECT_EQ(current[7], 20);
}

// Reading a worksheet makes its flags the calculator's; the old form has
// no financial format and takes the defaults, and the flags added since
// get theirs.
TEST_F(Memory, ReadingFlagsMakesThemTheCalculators) {
    {
        eZetSetupFlags flags;
        Reader r(FlagsRecord(20, 1, true));
        EXPECT_EQ(flags.Read(r.file), 0);
        EXPECT_EQ(GetGSETUP_FLAG(0), 1);
        EXPECT_EQ(GetGSETUP_FLAG(35), 1);
        for (int i = 0; i < FinancialFormat::kFlags; ++i) EXPECT_EQ(GetFinSETUP_FLAG(i), 1) << i;
    }
    {
        eZetSetupFlags flags;
        Reader r(FlagsRecord(0, 1, false));
        EXPECT_EQ(flags.ReadOld(r.file), 0);
        EXPECT_EQ(flags.version, 3);
        EXPECT_EQ(GetGSETUP_FLAG(0), 1);
        EXPECT_EQ(GetGSETUP_FLAG(35), 129);
        EXPECT_EQ(GetGSETUP_FLAG(34), 0);
        const FinancialFormat defaults;
        for (int i = 0; i < FinancialFormat::kFlags; ++i) EXPECT_EQ(GetFinSETUP_FLAG(i), defaults.GetFlag(i)) << i;
    }
    {
        eZetSetupFlags flags;
        Bytes cut = FlagsRecord(20, 1, true);
        cut.resize(30);
        Reader r(cut);
        EXPECT_NE(flags.Read(r.file), 0);
    }
}

} // namespace ezettel_folder_tests

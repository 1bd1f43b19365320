#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/launcher/RegistInitializeNewDefaults.h"
#include "apps/shared/registry/Registry.h"
#include "apps/shared/registry/RegistryGroups.h"
#include "apps/shared/registry/SystemDataRegistry.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibMarks.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "numbers/format/DisplayFormat.h"
#include "system/GeometrySetupFlags.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

namespace registry_test {

using Bytes = std::vector<unsigned char>;

const unsigned char* u(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

struct MainMemory {
    MainMemory() { EXPECT_EQ(BMCSInitial(), 0); }
    ~MainMemory() { BMCSFreeBlock(); }
};

Bytes read(const char* folder, const void* name) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size) != 0)
        return {};
    return {data, data + size};
}

bool exists(const char* folder, const void* name) {
    return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
}

std::string code(unsigned short c) { return std::string{static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)}; }

// The value of a system real as text of its 12 bytes compared to a number.
obcd number(const char* text) {
    obcd x;
    QD_codech_OBC(text, &x);
    return x;
}

bool realIs(unsigned short c, const char* text) {
    const Bytes b = read("system", code(c).c_str());
    const obcd want = number(text);
    return b.size() == 12 && std::memcmp(b.data(), want.b, 12) == 0;
}

// A registry file written as raw bytes: the version word, the lines (each
// padded with NULs to a multiple of 4) and the end word.
void writeFile(const char* name, const std::vector<std::string>& lines, bool endWord = true) {
    Bytes data = {1, 0, 0, 0};
    for (const std::string& l : lines) {
        data.insert(data.end(), l.begin(), l.end());
        do
            data.push_back(0);
        while (data.size() % 4);
    }
    if (endWord)
        data.insert(data.end(), 4, 0xFF);
    ASSERT_EQ(BMCSCreateVariable("@REV3", name, 85, static_cast<uint32_t>(data.size()), data.data()), 0);
}

// ---- the files the builders write ----------------------------------------------------

// Guards the byte layout of the registry files that whole-state files carry:
// version word, padded lines, end word.
TEST(RegistryFiles, AreWrittenByteForByte) {
    MainMemory mm;
    ASSERT_TRUE(Resist_CalcMake());
    const std::string line = "Calc\tRandom Value\t(CalRandom)";  // 29 bytes: 3 NULs
    Bytes want = {1, 0, 0, 0, '<', 'L', 'I', 'N', 'K', '>', 0, 0};
    for (char c : line)
        want.push_back(static_cast<unsigned char>(c));
    want.insert(want.end(), {0, 0, 0});
    for (char c : std::string("</LINK>"))
        want.push_back(static_cast<unsigned char>(c));
    want.insert(want.end(), {0, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(read("@REV3", "Calc"), want);

    ASSERT_EQ(Resist_CheckMakeFile(), 0);
    const Bytes graph = read("@REV3", "Graph");
    const std::string text(graph.begin(), graph.end());
    const std::string view = "Graph\tView Window\t\xE4\x1A~\xE4\x23,\xE4\xD0,(ViewWindow)";
    EXPECT_NE(text.find(view + std::string(5 - (view.size() + 1) % 4, '\0')), std::string::npos);
    const Bytes setup = read("@REV3", "Setup");
    const std::string setupText(setup.begin(), setup.end());
    EXPECT_NE(setupText.find("Setup\tSetup\t\"system\\StupList\",\"system\\StupPict\",\"system\\StupFLG1\","
                             "\"system\\StupFLG3\",(StupFLG2),(shiftK)"),
              std::string::npos);
    for (const char* file : {"Setup", "Graph", "Stat", "Solve", "Runcas", "Calc"}) {
        unsigned char type = 0;
        ASSERT_EQ(BMCSSearchVariable("@REV3", file, &type, nullptr, nullptr, nullptr), 0) << file;
        EXPECT_EQ(type, 85);
        const Bytes b = read("@REV3", file);
        EXPECT_EQ(b.size() % 4, 0u);
        EXPECT_EQ(Bytes(b.end() - 4, b.end()), Bytes(4, 0xFF)) << file;
    }
}

// Guards the builders' limits: a refused line leaves the file unchanged.
TEST(RegistryFiles, BuildingLimits) {
    MainMemory mm;
    unsigned char buffer[Registry::kLineMax];
    const std::string long250(250, 'a');
    ASSERT_TRUE(Registry::MakeLineBufferFirst(buffer, u(long250.c_str())));
    EXPECT_TRUE(Registry::MakeLineBuffer(buffer, u("abcd")));  // 255 bytes
    EXPECT_FALSE(Registry::MakeLineBuffer(buffer, u("x")));    // would be 257
    EXPECT_EQ(std::strlen(reinterpret_cast<char*>(buffer)), 255u);
    EXPECT_FALSE(Registry::MakeLineBufferFirst(buffer, u(std::string(256, 'b').c_str())));

    Registry r(u("Test"));
    EXPECT_FALSE(r.MakeLine(u("g"), u("i"), u("c")));  // no file yet
    ASSERT_TRUE(r.FileOpen(nullptr, nullptr));
    const Bytes before = read("@REV3", "Test");
    EXPECT_FALSE(r.MakeLine(u("g"), u("i"), u(std::string(251, 'c').c_str())));  // 255 bytes
    EXPECT_FALSE(r.MakeLineControl(u(std::string(253, 'n').c_str()), true));      // 256 bytes
    EXPECT_EQ(read("@REV3", "Test"), before);
    EXPECT_TRUE(r.MakeLine(u("g"), u("i"), u(std::string(250, 'c').c_str())));
    EXPECT_FALSE(Registry(u("NineBytes")).FileOpen(nullptr, nullptr));
    BMCSCreateVariable("@REV3", "Other", 5, 4, nullptr);
    EXPECT_FALSE(Registry(u("Other")).FileClose());  // not a registry file
}

// ---- reading rules ---------------------------------------------------------------------

// Guards the parser's tolerance: CR and extra NULs as line ends, empty
// lines, leading spaces, comments, and the section count.
TEST(RegistryReading, LinesFieldsAndSections) {
    MainMemory mm;
    writeFile("Test", {"<LINK>", "", "Graph\t  Factor\t\xE4\x24,\xE4\x25 // old", "// note",
                       "Graph\tTable\r\xE4\x2F", "</LINK> // end"});
    Registry r(u("Test"));
    uint32_t first = 0;
    // Each padding NUL after a line reads as an empty line.
    const int n = r.GetItemNumName(u("LINK"), &first);
    EXPECT_GT(n, 5);
    unsigned char line[Registry::kLineMax];
    int definitions = 0;
    for (int k = 1; k < n; ++k) {
        ASSERT_TRUE(r.GetLineLink(line, sizeof line, k));
        r.AnalizeLine(line);
        if (!r.Group()[0])
            continue;
        ++definitions;
        if (RegistryNameEquals(r.Item(), "Factor")) {
            EXPECT_STREQ(reinterpret_cast<const char*>(r.Content()), "\xE4\x24,\xE4\x25 ");
        }
    }
    EXPECT_EQ(definitions, 3);  // "Graph\tTable" and the CR-split code line count separately
    EXPECT_FALSE(r.GetLineLink(line, sizeof line, n + 1));
    EXPECT_EQ(Registry::GetGroup(u("gRaPh")), kRegistryGroupGraph);
    EXPECT_EQ(Registry::GetGroup(u("Setup")), kRegistryGroupSetup);
    EXPECT_EQ(Registry::GetGroup(u("Graphs")), kRegistryGroupNone);

    // Without the closing line the section does not count.
    writeFile("Open", {"<LINK>", "Graph\tFactor\t\xE4\x24"});
    EXPECT_EQ(Registry(u("Open")).GetItemNumName(u("LINK"), &first), 0);
}

// Guards reads of damaged files from outside: no end word, no terminator,
// lines longer than the limit. Every read stays inside the variable.
TEST(RegistryReading, DamagedFilesStayInBounds) {
    MainMemory mm;
    writeFile("Cut", {"<LINK>", std::string(300, 'x'), "Graph\tFactor\t\xE4"}, false);
    Registry r(u("Cut"));
    EXPECT_EQ(r.GetItemNumName(u("LINK"), nullptr), 0);
    unsigned char line[Registry::kLineMax];
    const Bytes data = read("@REV3", "Cut");
    uint32_t next = Registry::GetLine(line, sizeof line, data.data(), 12, static_cast<uint32_t>(data.size()));
    EXPECT_EQ(std::strlen(reinterpret_cast<char*>(line)), 255u);
    EXPECT_GT(next, 12u + 300u);
    next = Registry::GetLine(line, 8, data.data(), next, static_cast<uint32_t>(data.size()));
    EXPECT_LE(std::strlen(reinterpret_cast<char*>(line)), 7u);
    // A lead byte at the very end is not read past.
    Registry::GetLine(line, sizeof line, data.data(), static_cast<uint32_t>(data.size()) - 1,
                      static_cast<uint32_t>(data.size()));
    EXPECT_EQ(Registry().Initialize(nullptr), 1);
}

// ---- interpreting contents -----------------------------------------------------------

// Guards the entry kinds: codes, ranges (an inverted one is empty), file
// entries only for the item "Setup", special entries, and stopping at an
// unexpected character.
TEST(RegistryContent, EntriesAndTheirLimits) {
    MainMemory mm;
    SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    Registry r;
    ASSERT_TRUE(r.InitType(u("Graph"), u("View Window"), u("\xE4\x1A~\xE4\x23,\xE4\xD0,(ViewWindow)")));
    int made = 0;
    for (unsigned c = 0xE41A; c <= 0xE423; ++c)
        made += exists("system", code(static_cast<unsigned short>(c)).c_str());
    made += exists("system", code(0xE4D0).c_str());
    EXPECT_EQ(made, 11);
    EXPECT_TRUE(realIs(0xE422, "6.28318530717960"));
    EXPECT_TRUE(realIs(0xE423, "0.05235987755983"));
    EXPECT_TRUE(realIs(0xE41A, "-7.7"));
    EXPECT_TRUE(exists("system", "ViewWindow"));
    EXPECT_EQ(r.SizeType(u("Graph"), u("View Window"), u("\xE4\x1A~\xE4\x23,\xE4\xD0")), 11u * (12 + 20));

    EXPECT_TRUE(r.InitType(u("Graph"), u("x"), u("\xE4\x12~\xE4\x10")));
    EXPECT_FALSE(exists("system", code(0xE411).c_str()));

    // A file entry outside the item "Setup" is skipped by both operations.
    BMCSCreateVariable("system", "Keep", 5, 8, nullptr);
    EXPECT_TRUE(r.InitType(u("Setup"), u("Other"), u("\"system\\Keep\"")));
    EXPECT_TRUE(exists("system", "Keep"));
    EXPECT_EQ(r.SizeType(u("Setup"), u("Other"), u("\"system\\Keep\"")), 0u);
    EXPECT_EQ(r.SizeType(u("Setup"), u("Setup"), u("\"system\\Keep\"")), 28u);
    // In "Setup" an entry that no group claims is deleted.
    EXPECT_TRUE(r.InitType(u("Setup"), u("Setup"), u("\"system\\Keep\"")));
    EXPECT_FALSE(exists("system", "Keep"));

    // Entries before an unexpected character are initialised, the rest not.
    EXPECT_FALSE(r.InitType(u("Graph"), u("Factor"), u("\xE4\x24;\xE4\x25")));
    EXPECT_TRUE(exists("system", code(0xE424).c_str()));
    EXPECT_FALSE(exists("system", code(0xE425).c_str()));
    // Unclosed special entries and over-long names stop the content.
    EXPECT_FALSE(r.InitType(u("Graph"), u("x"), u("(Sheet")));
    EXPECT_FALSE(r.InitType(u("Setup"), u("Setup"), u("\"system\\NineBytes\"")));
    // A Graph word without its own meaning deletes the variable of that name.
    BMCSCreateVariable("system", "summary", 5, 4, nullptr);
    EXPECT_TRUE(r.InitType(u("Graph"), u("Graph Summary"), u("(summary)")));
    EXPECT_FALSE(exists("system", "summary"));
    SetGSETUP_FLAG(GSETUP_ANGLE, 0);
}

// Guards item selection across the files: a comment after the content, an
// item asked for in other letter case, and the sizes the memory manager
// shows.
TEST(RegistryContent, InitialiseAndMeasureByItem) {
    MainMemory mm;
    ASSERT_EQ(Resist_CheckMakeFile(), 0);
    ASSERT_EQ(RegistryDataInitialize(), 0);
    const Bytes statsys = read("system", "STATSYS");
    ASSERT_EQ(statsys.size(), 604u);
    // Change STATSYS and drop list1: "stat list" restores only the lists.
    BMCSOverWriteData("system", "STATSYS", 4, 4, "\x07\x00\x00\x00");
    BMCSDeleteVariable("system", "\xE4\x5D");
    BMCSCreateVariable("system", "\xE4\x75", 1, 12, nullptr);
    EXPECT_EQ(Registry().Initialize(u("stat list")), 6);
    uint32_t count = 99;
    ASSERT_EQ(ClibGetListInfo("system", "\xE4\x5D", nullptr, nullptr, nullptr, &count), 0);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(read("system", "STATSYS")[4], 7);
    EXPECT_TRUE(exists("system", "\xE4\x75"));  // a result of "Stat Result"

    writeFile("Extra", {"<LINK>", "Graph\tFactor\t\xE4\x24 // ,\xE4\x25", "</LINK>"});
    BMCSDeleteVariable("system", "\xE4\x24");
    BMCSDeleteVariable("system", "\xE4\x25");
    Registry().Initialize(u("Factor"));
    EXPECT_TRUE(exists("system", "\xE4\x24"));
    EXPECT_TRUE(exists("system", "\xE4\x25"));  // from the Graph file itself

    // eZet counts both of its variables; the clipboard item is empty after
    // its reset.
    BMCSCreateVariable("@REV3", "eZetSave", 5, 16, nullptr);
    BMCSCreateVariable("@REV2", "InitSys", 5, 8, nullptr);
    EXPECT_EQ(Registry().GetDataSize(u("eZet")), (16u + 20) + (8u + 20));
    BMCSCreateVariable("@APLWORK", "ClipData", 5, 8, nullptr);
    EXPECT_EQ(Registry().GetDataSize(u("Clipboad")), 28u);
    Registry().Initialize(u("Clipboad"));
    EXPECT_EQ(Registry().GetDataSize(u("Clipboad")), 0u);
    EXPECT_GT(Registry().GetDataSize(u("View Window")), 11u * 32);

    // The link operation marks an item's variables.
    ClibValSelectFlagAllClear();
    Registry().Link(u("Random Value"));
    unsigned char attr = 0;
    ASSERT_EQ(BMCSGetVariableAttribute("system", "\xE4\xCD", &attr), 0);
    EXPECT_TRUE(attr & MCS_ATTR_SELECTED);
}

// Guards the system data of fresh main memory: every group's defaults.
TEST(RegistryContent, FreshSystemData) {
    MainMemory mm;
    ASSERT_EQ(Resist_CheckMakeFile(), 0);
    ASSERT_EQ(RegistryDataInitialize(), 0);
    EXPECT_EQ(read("system", "_osver"), (Bytes{3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0x10}));
    EXPECT_EQ(read("@REV3", "StupFLG2").size(), 12u);
    EXPECT_EQ(read("system", "StupFLG1").size(), 40u);
    EXPECT_EQ(read("system", "LISTSYS").size(), 1588u);
    EXPECT_EQ(read("system", "STATCALC"), Bytes(8, 0));
    EXPECT_TRUE(realIs(0xE4D8, "3.14159265358979"));  // radians by default
    EXPECT_TRUE(realIs(0xE495, "1"));
    EXPECT_TRUE(realIs(0xE4CE, "-1"));
    EXPECT_TRUE(exists("system", "SolveUpr"));
    EXPECT_FALSE(exists("system", "\xE4\x2F"));  // deleted, not defaulted
    unsigned char element[16] = {};
    int type = 0;
    ASSERT_EQ(ClibGetListData("system", "Modify", 12, 1, &type, element), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(element), "b");
    ASSERT_EQ(ClibGetListData("system", "Sheet", 16, 5, &type, element), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(element), "Sheet");
    ASSERT_EQ(ClibGetListData("system", "Sheet3D", 16, 0, &type, element), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(element), "Sheet1");
}

// ---- the upgrade at start --------------------------------------------------------------

// Guards the upgrade of older system data: every step for data without a
// version, none for data of this version.
TEST(RegistryUpgrade, FromOlderVersionsOnly) {
    MainMemory mm;
    ASSERT_EQ(Resist_CheckMakeFile(), 0);
    ASSERT_EQ(RegistryDataInitialize(), 0);
    SetGSETUP_FLAG(GSETUP_ANGLE, 2);
    for (const int flag : {32, 34, 51})
        SetGSETUP_FLAG(flag, 1);
    BMCSDeleteVariable("system", "\xE4\xD7");
    BMCSDeleteVariable("system", "\xE4\xDB");
    BMCSDeleteVariable("@REV3", "Runcas");

    // This version: only the flags' global copy is loaded.
    RegistInitializeNewDefaults();
    EXPECT_EQ(GetGSETUP_FLAG(34), 1);
    EXPECT_FALSE(exists("system", "\xE4\xD7"));
    EXPECT_FALSE(exists("@REV3", "Runcas"));

    RegistDeleteVersionFlag();
    obcd v;
    GetRegVersion(&v);
    EXPECT_EQ(std::memcmp(v.b, number("2").b, 12), 0);
    RegistInitializeNewDefaults();
    EXPECT_EQ(read("system", "_osver"), (Bytes{3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0x10}));
    for (const int flag : {32, 34, 51})
        EXPECT_EQ(GetGSETUP_FLAG(flag), 0) << flag;
    EXPECT_EQ(GetGSETUP_FLAG(35), 129);
    EXPECT_EQ(GetGeometrySETUP_FLAG(0), 5);
    EXPECT_EQ(GetGeometrySETUP_FLAG(4), 3);
    EXPECT_EQ(GetGeometrySETUP_FLAG(5), 2);
    EXPECT_TRUE(realIs(0xE4D7, "-200"));
    EXPECT_TRUE(realIs(0xE4DB, "2"));
    EXPECT_TRUE(exists("@REV3", "Runcas"));

    // From 3.0004 only flag 34 changes.
    const obcd v4 = V_3_0004();
    ASSERT_TRUE(RegistCreateVersionFlag(v4.b));
    SetGSETUP_FLAG(34, 1);
    SetGSETUP_FLAG(51, 1);
    RegistInitializeNewDefaults();
    EXPECT_EQ(GetGSETUP_FLAG(34), 0);
    EXPECT_EQ(GetGSETUP_FLAG(51), 1);
    SetGSETUP_FLAG(GSETUP_ANGLE, 0);
}

// ---- geometry set-up items -------------------------------------------------------------

// Guards the packing of the geometry items into flags 38, 39, 53 and 54.
TEST(GeometrySetupItems, PackedFlags) {
    MainMemory mm;
    ASSERT_EQ(Resist_CheckMakeFile(), 0);
    ASSERT_EQ(RegistryDataInitialize(), 0);
    SetGeometrySETUP_FLAG(5, 1);
    EXPECT_EQ(GetGSETUP_FLAG(54), 1);
    EXPECT_TRUE(GetGSETUP_FLAG(38) & 0x80);
    EXPECT_TRUE(GetGeometryGridSetting());
    SetGeometrySETUP_FLAG(5, 2);
    EXPECT_EQ(GetGSETUP_FLAG(54), 0);
    EXPECT_FALSE(GetGSETUP_FLAG(38) & 0x80);
    SetGeometrySETUP_FLAG(5, 3);
    EXPECT_EQ(GetGSETUP_FLAG(54), 2);
    EXPECT_EQ(GetGeometrySETUP_FLAG(5), 3);

    SetGeometryAxesSetting(0);
    EXPECT_EQ((GetGSETUP_FLAG(39) >> 2) & 3, 3);
    EXPECT_EQ(GetGeometryAxesSetting(), 0);
    SetGeometryAxesSetting(2);
    EXPECT_EQ(GetGeometryAxesSetting(), 2);

    SetGeometrySETUP_FLAG(1, 0);
    EXPECT_EQ(GetGSETUP_FLAG(53), 255);
    EXPECT_EQ(GetGeometrySETUP_FLAG(1), 0);

    struct Case { int stored, system, angle; };
    for (const Case c : {Case{0, 1, 1}, Case{0, 2, 2}, Case{1, 0, 1}, Case{2, 1, 0}, Case{3, 0, 2}}) {
        SetGSETUP_FLAG(GSETUP_ANGLE, c.system);
        SetGeometrySETUP_FLAG(2, c.stored);
        SetGeometrySETUP_FLAG(3, c.stored);
        EXPECT_EQ(GetGeometryAngleFormat(), c.angle) << c.stored << " " << c.system;
        EXPECT_EQ(GetGeometryGraphFormat(), c.angle);
    }
    SetGSETUP_FLAG(GSETUP_ANGLE, 0);

    int format = 0, digits = 0;
    SetGeometrySETUP_FLAG(0, 0);
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 1);
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, 4);
    EXPECT_EQ(GetGeometryNumberFormat(&format, &digits), 0);
    EXPECT_EQ(format, 1);
    EXPECT_EQ(digits, 4);
    SetGeometrySETUP_FLAG(0, 14);
    GetGeometryNumberFormat(&format, &digits);
    EXPECT_EQ(format, 2);
    EXPECT_EQ(digits, 1);
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 0);
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, 1);
}

} // namespace registry_test

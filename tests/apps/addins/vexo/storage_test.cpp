// The tutor's worksheet in main memory: the stored bytes, both formats,
// foreign and damaged variables, and the save and restore around a quit.
#include "VexoFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "apps/addins/vexo/VexoWorksheetFile.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDMCSFiles.h"
#include "system/SetupFlags.h"

namespace {

using vexotest::VexoTest;
using Bytes = std::vector<unsigned char>;

// Returns a copy of the variable's bytes, so the result does not depend on what later happens in
// main memory. A missing variable gives an empty vector.
Bytes Stored(const char* name = "autosave") {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable("main", name, &type, &entry, &data, &size) != 0 || !data)
        return {};
    return Bytes(data, data + size);
}

// Main memory keeps variables in whole 4-byte words.
void Put(const char* name, Bytes bytes) {
    while (bytes.size() % 4)
        bytes.push_back(0);
    // The damage test writes the same name several times, so the previous variable is removed
    // first. A failed ASSERT below leaves only this helper, and the calling test runs on.
    BMCSDeleteVariable("main", name);
    ASSERT_EQ(BMCSCreateVariable("main", name, MCS_TYPE_MEM, static_cast<uint32_t>(bytes.size()), bytes.data()), 0);
}

// The header is 26 bytes long: 16 fixed bytes, an eight-byte tag and two closing bytes. The
// shorter tag has seven letters and is filled up with a zero. Offsets written as 26 + n in the
// damage test rely on this length.
Bytes Header(bool format1) {
    Bytes b = {0x0C, 0x08, 0x01, 0x00, 'V', 'e', 'x', 'o', 0, 0, 0, 0, 0, 0, 0, 0};
    const char* tag = format1 ? "VEXOSAVE" : "Vexo sa";
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<unsigned char>(i < static_cast<int>(std::strlen(tag)) ? tag[i] : 0));
    b.push_back(1);
    b.push_back(0);
    return b;
}

// Numbers are stored with the high byte first: 280476 is 0x0004479C and becomes 00 04 47 9C.
void Int(Bytes& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(static_cast<unsigned char>(v >> s));
}

// One length byte goes before the text and no zero after it, so a text can have at most 255 bytes.
void Counted(Bytes& b, const std::string& t) {
    b.push_back(static_cast<unsigned char>(t.size()));
    b.insert(b.end(), t.begin(), t.end());
}

class VexoStorage : public VexoTest {
protected:
    void SetUp() override {
        VexoTest::SetUp();
        unsigned char n = 0;
        BMCSCreateFolder("main", &n);
    }
    // Separators appear as "--", so a single comparison covers the texts and the places where
    // zones are divided.
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (int i = 0; i < Sheet().rows.GetNumRows(); ++i)
            out.push_back(R(i)->GetRowType() == separatorRow ? "--" : Text(i));
        return out;
    }
};

TEST_F(VexoStorage, WritesTheWorksheetByteForByte) {
    Write(0, "x=1");
    R(1)->SetMark(2);
    ASSERT_TRUE(Sheet().Save_HighLevel("autosave"));
    Bytes want = Header(true);
    // The last two numbers are the row count and the zone count, 2 and 1 here.
    for (uint32_t v : {280476u, 1u, 793801u, 2u, 1u})
        Int(want, v);
    // Four bytes for the single zone; a second zone would add four more.
    for (unsigned char z : {3, 1, 1, 2})
        want.push_back(z);
    // Rows are stored by column: all types, then all marks, then all texts. The mark set on row 1
    // is therefore the second byte of the marks.
    want.insert(want.end(), {0, 0});  // row types
    want.insert(want.end(), {0, 2});  // marks
    Counted(want, "x=1");
    Counted(want, "");
    // The content ends after 26 + 20 + 4 + 2 + 2 + 4 + 1 = 59 bytes, so one zero fills the last
    // word.
    while (want.size() % 4)
        want.push_back(0);
    EXPECT_EQ(Stored(), want);
}

TEST_F(VexoStorage, SaveThenLoadGivesTheSameWorksheet) {
    Write(0, "2x+3=7");
    Write(1, "x=2");
    Focus(1);
    Command(VexoModule::CmdVsPrevious);
    Command(VexoModule::CmdNewZone);
    Command(VexoModule::CmdMode2);
    Write(4, "a+1");
    // The texts are read back from the sheet and not repeated from the calls above, because a line
    // may be rewritten after it is entered, for instance with multiplication dots.
    const std::vector<std::string> texts = Texts();
    const VexoStoredWorksheet before = Sheet().ToStored();
    ASSERT_TRUE(Sheet().Save_HighLevel("autosave"));
    // The sheet is cleared between saving and loading, so that what is compared afterwards has to
    // come from the stored bytes.
    Command(VexoModule::CmdClearAll);
    ASSERT_TRUE(Sheet().Load_HighLevel("autosave"));
    EXPECT_EQ(Texts(), texts);
    const VexoStoredWorksheet after = Sheet().ToStored();
    ASSERT_EQ(after.rows.size(), before.rows.size());
    for (size_t i = 0; i < after.rows.size(); ++i)
        EXPECT_EQ(after.rows[i].mark, before.rows[i].mark) << i;
    ASSERT_EQ(after.zones.size(), 2u);
    for (size_t z = 0; z < 2; ++z) {
        EXPECT_EQ(after.zones[z].checkedStatus, before.zones[z].checkedStatus);
        EXPECT_EQ(after.zones[z].mode2, before.zones[z].mode2);
    }
    EXPECT_STREQ(R(2)->GetReasonString().Text(), "");  // reasons are not stored
    // Loading puts the focus on the last row, wherever it was when the sheet was saved.
    EXPECT_EQ(Sheet().rows.GetIndexOfCurrentFocusRow(), Sheet().rows.GetNumRows() - 1);
}

TEST_F(VexoStorage, ReadsTheOlderFormat) {
    Bytes b = Header(false);
    b.insert(b.end(), {0, 0});
    Int(b, 5);
    // A 1 marks a separator. This format gives no zone count, so the three zones follow from the
    // two separators.
    b.insert(b.end(), {0, 1, 0, 1, 0});
    for (const char* skipped : {"a", "b", "c"})
        Counted(b, skipped);
    // Texts are present for the three maths rows only; the separators have no entry.
    for (const char* t : {"x=1", "y=2", "z=3"})
        Counted(b, t);
    Put("autosave", b);
    ASSERT_TRUE(Sheet().Load_HighLevel("autosave"));
    EXPECT_EQ(Texts(), std::vector<std::string>({"x=1", "--", "y=2", "--", "z=3"}));
    ASSERT_EQ(Sheet().zones.GetNumZones(), 3);
    for (int z = 0; z < 3; ++z)
        EXPECT_EQ(Sheet().zones.GetZoneObject(z)->GetCheckedStatus(), 3);
}

// The undamaged sheet has 56 bytes: header 26, numbers 20, zone 4, type 1, mark 1 and text 4.
// Offsets 15 and 19 after the header are the low bytes of the row and zone counts, and the fourth
// byte from the end is the length of the text.
TEST_F(VexoStorage, ForeignAndDamagedVariables) {
    Bytes good = Header(true);
    for (uint32_t v : {280476u, 1u, 793801u, 1u, 1u})
        Int(good, v);
    good.insert(good.end(), {3, 1, 1, 2, 0, 0});
    Counted(good, "x=1");
    struct Case {
        const char* what;
        size_t at;  // byte to change (0: none)
        unsigned char value;
        size_t keep;  // bytes kept (0: all)
    } cases[] = {
        {"row count over 100", 26 + 15, 101, 0},
        {"zone count over 100", 26 + 19, 200, 0},
        {"text longer than the data", good.size() - 4, 200, 0},
        {"cut short", 0, 0, good.size() - 6},
        {"another application's header", 4, 'W', 0},
    };
    Write(0, "keep=1");
    for (const Case& c : cases) {
        Bytes b = good;
        if (c.at)
            b[c.at] = c.value;
        // Cutting leaves 50 bytes, which Put fills up to 52. The two zeros stand where the row's
        // type and mark belong, but the text is still missing.
        if (c.keep)
            b.resize(c.keep);
        Put("other", b);
        VexoStoredWorksheet out;
        QDReadMCSFile file("other", "main", MCS_TYPE_MEM);
        EXPECT_FALSE(VexoWorksheetFile::Read(file, true, out)) << c.what;
        // A failed read must not leave half a worksheet in the output.
        EXPECT_TRUE(out.rows.empty()) << c.what;
    }
    // The autosave of another application starts an empty worksheet.
    Put("autosave", Bytes(40, 0x41));
    // Loading reports success here, and the line keep=1 is replaced by two empty rows.
    ASSERT_TRUE(Sheet().Load_HighLevel("autosave"));
    EXPECT_EQ(Texts(), std::vector<std::string>({"", ""}));
    EXPECT_EQ(Sheet().rows.GetIndexOfCurrentFocusRow(), 0);
}

TEST_F(VexoStorage, LongLinesAreCutAtACharacterBoundary) {
    std::string line = "x=";
    // The loop adds two bytes at a time and stops at exactly 254. The lead byte of the root is
    // then byte 255 and its second byte is 256, so a cut at 255 would split the character.
    while (line.size() < 254)
        line += "1+";
    line += "\xEE\x50(2)";  // a two-byte character across byte 255
    EXPECT_EQ(VexoWorksheetFile::CutToStoredLength(line).size(), 254u);
    EXPECT_EQ(VexoWorksheetFile::CutToStoredLength("x=1"), "x=1");
    VexoStoredWorksheet sheet;
    sheet.rows.push_back({false, 0, line});
    sheet.rows.push_back({false, 0, "y=2"});
    sheet.zones.push_back({});
    {
        // Write runs twice with the same sheet: the pass before Realize measures the size, the one
        // after it stores the bytes. The block ends the writer's life before the variable is
        // opened for reading.
        QDWriteMCSFile file("long", "main", MCS_TYPE_MEM);
        VexoWorksheetFile::Write(file, sheet);
        file.Realize();
        VexoWorksheetFile::Write(file, sheet);
        ASSERT_EQ(file.GetErrorCode(), 0);
    }
    VexoStoredWorksheet back;
    QDReadMCSFile file("long", "main", MCS_TYPE_MEM);
    ASSERT_TRUE(VexoWorksheetFile::Read(file, true, back));
    ASSERT_EQ(back.rows.size(), 2u);
    EXPECT_EQ(back.rows[0].text, line.substr(0, 254));
    EXPECT_EQ(back.rows[1].text, "y=2");  // the stream stays aligned
}

TEST_F(VexoStorage, LeavingSavesRestoresFlagsAndComesBack) {
    // The fixture's module has to end first, so that the next Start finds the flags set here and
    // takes them as the state to bring back.
    Leave();
    const int before[3] = {1, 0, 0};
    SetGSETUP_FLAG(2, before[0]);
    SetGSETUP_FLAG(3, before[1]);
    SetGSETUP_FLAG(4, before[2]);
    Start();
    Write(0, "2x+3=7");
    Write(1, "2x=4");
    Focus(1);
    Command(VexoModule::CmdMode1);
    Command(VexoModule::CmdMode2);
    Command(VexoModule::CmdMode3);
    // The mode command changes the system flag at once, from 0 to 1, so the checks after Leave
    // test a real restore.
    EXPECT_EQ(GetGSETUP_FLAG(4), 1);
    Leave();
    EXPECT_EQ(GetGSETUP_FLAG(2), before[0]);
    EXPECT_EQ(GetGSETUP_FLAG(3), before[1]);
    EXPECT_EQ(GetGSETUP_FLAG(4), before[2]);
    EXPECT_EQ(Arrays::pInstance, nullptr);
    Start();
    EXPECT_EQ(Text(0), "2\xEE\x92x+3=7");
    EXPECT_EQ(Text(1), "2\xEE\x92x=4");
    // The zone's own setting outlives the quit in the saved sheet, though the system flags were
    // put back.
    EXPECT_EQ(Sheet().zones.GetZoneObject(0)->GetMode1Setting(), 2);
}

TEST_F(VexoStorage, AFailedAutosaveAtQuitKeepsTheWorksheetAndSetsTheQuitCode) {
    Write(0, "x=1");
    // Fill main memory.
    std::vector<unsigned char> block(4096, 0);
    for (int i = 0; i < 1000; ++i) {
        const std::string name = "f" + std::to_string(i);
        if (BMCSCreateVariable("main", name.c_str(), MCS_TYPE_MEM, 4096, block.data()) != 0)
            break;
    }
    // The large blocks can leave a gap of just under 4096 bytes, enough for the small autosave.
    // Blocks of 16 bytes use up that rest.
    for (int i = 0; i < 1000; ++i) {
        const std::string name = "g" + std::to_string(i);
        if (BMCSCreateVariable("main", name.c_str(), MCS_TYPE_MEM, 16, block.data()) != 0)
            break;
    }
    Send(KitMessage(MsgQuit, module, nullptr));
    // The quit code makes the system show the failure; the work stays.
    EXPECT_NE(GetQuitCode(), 0);
    // This has to be an ASSERT, since the next line reads the worksheet.
    ASSERT_NE(Arrays::pInstance, nullptr);
    EXPECT_EQ(Text(0), "x=1");
}

TEST_F(VexoStorage, AQuitDuringABoxLeavesTheWorksheetToTheCommand) {
    Write(0, "x=1");
    // The callback captures nothing, so it reaches the module through a static variable.
    static VexoModule* running = nullptr;
    running = module;
    vexotest::Boxes::get().during = [] {
        KitMessage quit(MsgQuit, running, nullptr);
        // The message is handed over directly and not queued, so the quit arrives while the
        // command is still waiting in its box.
        running->Message(quit);
        // Saved at once, destroyed only later.
        EXPECT_NE(Arrays::pInstance, nullptr);
    };
    vexotest::Boxes::get().answer = 1002;
    Command(VexoModule::CmdClearAll);
    EXPECT_EQ(Arrays::pInstance, nullptr);  // the held quit ran when the command ended
    const Bytes saved = Stored();
    EXPECT_FALSE(saved.empty());
}

} // namespace

// The set-up commands run in programs: their words set the flags, a failing
// command leaves every flag as it was, and an entry line refuses them.
#include <string>

#include "ProgramFixture.h"
#include "apps/program/GraphComPicture.h"
#include "apps/program/SetupCommands.h"
#include "core/storage/ClibList.h"
#include "system/FinancialFormat.h"
#include "system/SetupFlags.h"

using namespace progtest;

namespace {

class SetupCommand : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Initial_GSYSTEM_FLAG();
    }
    // Runs one program line; the run's error number.
    static int RunLine(const std::string& line) {
        if (Save("setp", line) != 0)
            return -1;
        // A program that ends without a value reports "done".
        const int code = Run("setp").code;
        return code == 106 ? 0 : code;
    }
    static std::string ListText(uint32_t index) {
        char element[13] = {};
        int type = 0;
        if (ClibGetListData("system", "StupList", 12, index, &type, element) != 0)
            return "<none>";
        return element;
    }
};

TEST_F(SetupCommand, WordsSetTheirFlags) {
    struct Case {
        const char* line;
        int flag;
        int value;
    };
    const Case cases[] = {
        {"SetFix 3", GSETUP_NUMBER_FORMAT, 1},
        {"SetFix 3", GSETUP_NUMBER_DIGITS, 3},
        {"SetSci 0", GSETUP_NUMBER_FORMAT, 2},
        {"SetNormal 2", GSETUP_NUMBER_DIGITS, 2},
        {"SetRadian", GSETUP_ANGLE, 1},
        {"SetGrad", GSETUP_ANGLE, 2},
        {"SetComplex", GSETUP_COMPLEX, 2},
        {"SetDecimal", GSETUP_DECIMAL, 1},
        {"SetCellWidth 4", GSETUP_CELL_WIDTH, 2},
        {"SetAxes Off", GSETUP_AXES, 0},
        {"SetAxes Number", GSETUP_AXES, 2},
        {"SetGrid LineType", GSETUP_GRID, 2},
        {"SetSequence StepDisp", GSETUP_SKETCH_MODE, 2},
        {"SetStatWinAuto On", GSETUP_STAT_WIN_AUTO, 0},
        {"SetStatWinAuto Off", GSETUP_STAT_WIN_AUTO, 1},
        {"SetDrawPlt", GSETUP_DRAW_PLOT, 1},
        {"SetDeriv On", GSETUP_DERIVATIVE, 1},
        {"SetTVariable list3", GSETUP_TABLE_VARIABLE, 3},
        {"SetSmryTable VWin", GSETUP_SUMMARY_TABLE, 0},
        {"SetSmryTableQD On", GSETUP_SUMMARY_DERIVATIVE, 1},
    };
    for (const Case& c : cases) {
        Initial_GSYSTEM_FLAG();
        EXPECT_EQ(RunLine(c.line), 0) << c.line;
        EXPECT_EQ(GetGSETUP_FLAG(c.flag), c.value) << c.line;
    }
    // The last word wins.
    EXPECT_EQ(RunLine("SetAxes On\rSetAxes Number"), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_AXES), 2);
}

TEST_F(SetupCommand, AFailingCommandChangesNoFlag) {
    // Stored programs may hold forms the converter refuses, so the commands
    // get their arguments' code directly.
    const std::string on = "\xE8\xB9", number = "\xE9\x29";
    struct Case {
        int (*command)(void*);
        std::string arguments;
    };
    const Case cases[] = {
        {Com_SetFix, "10"},        // two characters where one digit stands
        {Com_SetFix, ""},          // missing
        {Com_SetFix, "3,4"},       // a second argument
        {Com_SetNormal, "3"},      // not a word of the command
        {Com_SetAxes, number + "," + on},
        {Com_SetAxes, "1"},
        {Com_SetAxes, "\xE9"},    // a lone lead byte
        {Com_SetReal, "1"},        // an argument where none is allowed
        {Com_SetRadian, ","},
        {Com_SetCellWidth, "5"},
        {Com_SetAxes3D, on},       // the 3D words always fail
        {Com_SetLabel3D, ""},
        {Com_SetCoordRect3D, ""},
        {Com_DefaultSetup, "1"},
        {Com_PmtBgn, "1"},
        {Com_SetBG, "\xE8\xB8,1"}, // Off and a second argument
    };
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 2);
    SetGSETUP_FLAG(GSETUP_AXES, 1);
    const int financial = GetFinSETUP_FLAG(0);
    for (const Case& c : cases) {
        const std::string before(reinterpret_cast<const char*>(GetGSETUP_FLAG_BUFFER()), GetGSETUP_FLAG_SIZE());
        std::string code = c.arguments;
        code.push_back(0);
        const char* cursor = code.data();
        EXPECT_EQ(c.command(&cursor), 2) << c.arguments;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(GetGSETUP_FLAG_BUFFER()), GetGSETUP_FLAG_SIZE()), before)
            << c.arguments;
    }
    EXPECT_EQ(GetFinSETUP_FLAG(0), financial);
    // In a program the converter already refuses the worst of them.
    EXPECT_EQ(RunLine("SetFix 10"), 2);
    EXPECT_EQ(RunLine("SetNormal 3"), 2);
}

TEST_F(SetupCommand, FinancialFlagsAndDefaults) {
    EXPECT_EQ(RunLine("PmtBgn\rDateMode360\rPeriodsSemi"), 0);
    EXPECT_EQ(GetFinSETUP_FLAG(0), 1);
    EXPECT_EQ(GetFinSETUP_FLAG(1), 1);
    EXPECT_EQ(GetFinSETUP_FLAG(3), 1);
    EXPECT_EQ(RunLine("PmtEnd\rDateMode365\rPeriodsAnnual"), 0);
    EXPECT_EQ(GetFinSETUP_FLAG(0), 0);
    EXPECT_EQ(GetFinSETUP_FLAG(1), 0);
    EXPECT_EQ(GetFinSETUP_FLAG(3), 0);

    Initial_GSYSTEM_FLAG();
    const int angle = GetGSETUP_FLAG(GSETUP_ANGLE), axes = GetGSETUP_FLAG(GSETUP_AXES);
    EXPECT_EQ(RunLine("SetFix 4\rSetGrad\rSetAxes Number\rDefaultSetup"), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_ANGLE), angle);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_AXES), axes);
}

TEST_F(SetupCommand, TableVariablesNameAListOutsideSystemAndLocalFolders) {
    char folder[9] = "system", name[9] = "StupList";
    ASSERT_EQ(ClibCreateList(folder, name, 12, 4, 5), 0);
    ASSERT_EQ(Status("{1,2,3}" + kArrow + "scores"), 0);
    ASSERT_EQ(Status("7" + kArrow + "single"), 0);

    EXPECT_EQ(RunLine("SetTVariable scores"), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_TABLE_VARIABLE), 7);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_TABLE_LIST_SET), 1);
    EXPECT_EQ(ListText(0), "main");
    EXPECT_EQ(ListText(1), "scores");

    EXPECT_EQ(RunLine("SetSmryTable main\\scores"), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_SUMMARY_TABLE), 7);
    EXPECT_EQ(ListText(2), "main");
    EXPECT_EQ(ListText(3), "scores");

    // A word leaves the list alone.
    EXPECT_EQ(RunLine("SetTVariable list2"), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_TABLE_VARIABLE), 2);
    EXPECT_EQ(ListText(1), "scores");

    struct Case {
        const char* line;
        int status;
    };
    const Case refused[] = {
        {"SetTVariable nolist", 8},   // missing
        {"SetTVariable single", 8},   // not a list
        {"SetTVariable list3[1]", 38}, // not a name
    };
    for (const Case& c : refused) {
        const int before = GetGSETUP_FLAG(GSETUP_TABLE_VARIABLE);
        EXPECT_EQ(RunLine(c.line), c.status) << c.line;
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_TABLE_VARIABLE), before) << c.line;
    }
    char sys[9] = "system", hidden[9] = "hidden";
    ASSERT_EQ(ClibCreateList(sys, hidden, 12, 1, 1), 0);
    std::string code = "system\\hidden";
    code.push_back(0);
    const char* cursor = code.data();
    // The system folder is not even a name a program may give.
    EXPECT_EQ(Com_SetTVariable(&cursor), 38);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_TABLE_VARIABLE), 2);
}

TEST_F(SetupCommand, BackgroundPathsStayInsideTheStorageFolder) {
    // Off and no argument clear the background; a picture path is read as
    // RclPict reads it, and one that leaves the storage folder is refused
    // before any file is touched.
    EXPECT_EQ(RunLine("SetBG Off"), 0);
    EXPECT_EQ(RunLine("SetBG"), 0);
    // Program files may hold text the converter would never make.
    struct Case {
        int (*command)(void*);
        const char* path;
    };
    const Case cases[] = {
        {Com_SetBG, "..\\..\\secret"},
        {Com_SetBG, "a\\..\\b"},
        {Com_SetBG, "c:\\x"},
        {Com_RclPict, "..\\x"},
        {Com_StoPict, "a\\..\\..\\x"},
        {Com_StoPict, "a\\b\\c\\d\\e"}, // four levels
    };
    for (const Case& c : cases) {
        std::string code = c.path;
        code.push_back(0);
        const char* cursor = code.data();
        EXPECT_EQ(c.command(&cursor), 146) << c.path;
    }
}

TEST_F(SetupCommand, EntryLinesRefuseThem) {
    EXPECT_EQ(Status("SetAxes On"), 41);
    EXPECT_EQ(Status("SetFix 2"), 41);
    EXPECT_EQ(Status("PmtBgn"), 41);
    EXPECT_EQ(Entry("SetRadian"), "error 41");
}

} // namespace

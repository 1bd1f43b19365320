// The graph commands that change what the graph applications draw: graph
// and sequence types, sequence selection, sheets, function flags and
// colours, memories, the view window and zoom factors. They run in
// programs; the graph window itself is not needed.
#include <cstring>
#include <string>

#include "ProgramFixture.h"
#include "apps/graph-app/GraphMemory.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/program/GraphComEntry.h"
#include "apps/program/GraphComSheets.h"
#include "apps/program/GraphComView.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "support/BcdText.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

using namespace progtest;

namespace {

// Runs the graph setup commands, mostly as one-line programs, and checks both the status and the
// state they leave. That state is shared: setup flags, the current sheet and variables in folder
// system, which SetUp creates before each test. RunLine takes a line through the converter, while
// Direct calls a command function on arguments of its own. Store plants graph functions, and
// Flags, Real and SheetName read the results back. Tests put a known value in place before a
// command, so that a refused one can be seen to change nothing.
const std::string kRed = "ColorRed";

class GraphSetupCommand : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Qd_SetLangNo(1);
        Initial_GSYSTEM_FLAG();
        // The tests read Sheet and Sequence back as lists, so these entries must exist before any
        // command runs.
        for (const char* word : {"Sheet", "Graph2D", "ViewWindow", "Sequence"})
            Regist_GraphInitTokubetuCode(U("system"), U(word));
        const obcd zero{};
        // The window values start at zero and must exist, since the tests read them by name; the
        // two variables created last hold the zoom factors.
        for (int i = 0; i < 11; ++i)
            CreateSystemReal(ViewWindowRealName(i), &zero);
        CreateSystemReal(ViewWindowAngleUnitName(), &zero);
        CreateSystemReal("\xE4\x24", &zero);
        CreateSystemReal("\xE4\x25", &zero);
    }
    static const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

    // A line that the converter refuses gives -1, which no case expects, so it cannot be mistaken
    // for a run-time error. Code 106 is turned into 0 to let the tables write success as 0.
    static int RunLine(const std::string& line) {
        if (Save("graphp", line) != 0)
            return -1;
        const int code = Run("graphp").code;
        return code == 106 ? 0 : code;
    }
    // A command on arguments the converter would refuse to count.
    static int Direct(int (*command)(void*), const std::string& arguments) {
        // The command gets the address of a cursor into this string, so the string must outlive
        // the call and end in a zero. Working memory is released after the status is taken.
        std::string code = arguments.empty() ? std::string() : Code(arguments);
        code.push_back(0);
        const char* cursor = code.data();
        const int status = command(&cursor);
        do_free_all();
        return status;
    }
    // Stores function n of a form as the graph editor does.
    static void Store(const char* form, int n, const char* text, bool checked = true) {
        // The form and number together make the variable's name, such as xt with 5. The type is
        // written as Y for each form; tests that read these flags look at selection, line style
        // and colour. The ASSERT needs a void function, and when it fails it leaves Store but not
        // the calling test.
        unsigned char name[12] = {};
        GraphFunctionName(form, n, name);
        _GRAPHTYPE flags;
        flags.type = GRAPH_TYPE_Y;
        flags.checked = checked ? 1 : 0;
        flags.color = 0x001F;
        unsigned char bytes[8];
        std::memcpy(bytes, &flags, 8);
        const char* plain = reinterpret_cast<const char*>(name);
        int position = 0;
        ASSERT_EQ(InterMediate_ConvertMacro2("system", plain, text, InterMediate_GraphArg(plain), bytes, &position), 0)
            << plain;
    }
    static bool Stored(const char* form, int n) {
        unsigned char name[12] = {};
        GraphFunctionName(form, n, name);
        return Exists("system", reinterpret_cast<const char*>(name));
    }
    static _GRAPHTYPE Flags(const char* form, int n) {
        unsigned char name[12] = {};
        GraphFunctionName(form, n, name);
        _GRAPHTYPE flags;
        EXPECT_EQ(ReadGraphFlags(name, &flags), 0) << form << n;
        return flags;
    }
    // An unreadable variable becomes the word "missing", which no number prints as. Powers of ten
    // come out in exponent form: 10 reads "1E1" and -10 reads "-1E1".
    static std::string Real(const char* name) {
        obcd v{};
        if (ReadSystemRealData(name, &v) != 0)
            return "missing";
        return bcdtest::T(v);
    }
    // The index counts from 0 while the commands count from 1, so the sheet that a program calls 2
    // is index 1 here.
    static std::string SheetName(int index) {
        char name[kSheetNameSize];
        GetSheetNameElement("Sheet", index, name);
        return name;
    }
};

TEST_F(GraphSetupCommand, GraphAndSequenceTypes) {
    struct Case {
        const char* line;
        int status;
        int flag; // flag 31 afterwards
    };
    const Case cases[] = {
        {"GraphType \"r=\"", 0, 2},
        {"GraphType \"x<\"", 0, 7},
        {"GraphType \"xt=\"", 0, 1},
        {"GraphType \"Y=\"", 2, 0},   // letters are compared as written
        {"GraphType \"y= \"", 2, 0},
        {"GraphType 3", 32, 0},
    };
    for (const Case& c : cases) {
        // Set back before each line, so a refused type must still show 0 afterwards and not the
        // value of the case before.
        SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 0);
        EXPECT_EQ(RunLine(c.line), c.status) << c.line;
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_GRAPH_TYPE), c.flag) << c.line;
    }
    // The inequality forms with the two-byte relation signs.
    std::string code = "\"x\xEE\x13\"";
    code.push_back(0);
    const char* cursor = code.data();
    // Called directly because the relation sign is given as its two code bytes; it must be taken
    // as one sign, not as two unknown letters.
    EXPECT_EQ(Com_GraphType(&cursor), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_GRAPH_TYPE), 9);

    // With an argument SheetR sets the value, without one it reads it. Starting from 0 shows that
    // the command wrote the 1.
    SheetR(0);
    EXPECT_EQ(RunLine("SeqType \"n\""), 0);
    EXPECT_EQ(SheetR(), 1);
    EXPECT_EQ(RunLine("SeqType \"a\""), 2);
}

TEST_F(GraphSetupCommand, SequenceSelectionNeedsAStoredFormula) {
    EXPECT_EQ(RunLine("SeqSelOn an+1"), 2); // an+1 does not exist
    // A stored a(n+1) is selected in byte 1 of element 1.
    const obcd one = bcdtest::X("1");
    ASSERT_EQ(CreateSystemReal("\xE4\x37", &one), 0);
    std::string code = "\xE4\x37";
    code.push_back(0);
    const char* cursor = code.data();
    EXPECT_EQ(Com_SeqSelOn(&cursor), 0);
    unsigned char element[4] = {};
    int type = 0;
    // Element 1 of the list is four bytes of selection marks: byte 1 belongs to a(n+1) and byte 2
    // to a(n+2).
    ASSERT_EQ(ClibGetListData("system", "Sequence", 4, 1, &type, element), 0);
    EXPECT_EQ(element[1], 1);
    // The first command may have moved the cursor, so it goes back to the start before the second
    // one reads the same name.
    cursor = code.data();
    EXPECT_EQ(Com_SeqSelOff(&cursor), 0);
    ASSERT_EQ(ClibGetListData("system", "Sequence", 4, 1, &type, element), 0);
    EXPECT_EQ(element[1], 0);
    int found = 0;
    EXPECT_EQ(GraphCom_SeqSelCheck("\xE4\x37", 2, 0xE83A, &found), 2);
    // Storing a formula selects it.
    ASSERT_EQ(RunLine("\"a+1\"" + kArrow + "a\xEC\xFE\xEC\xFA\xEC\xF2"), 0); // a(n+2)
    // No SeqSelOn was run for a(n+2), so a mark in byte 2 can come from nothing but the store
    // itself.
    ASSERT_EQ(ClibGetListData("system", "Sequence", 4, 1, &type, element), 0);
    EXPECT_EQ(element[2], 1);
}

TEST_F(GraphSetupCommand, SheetsByNumberAndName) {
    ASSERT_EQ(SheetName(2), "Sheet3");
    struct Case {
        const char* line;
        int status;
        int sheet; // current sheet afterwards, 0-4
    };
    const Case cases[] = {
        {"SheetActive 2", 0, 1},
        {"SheetActive \"Sheet4\"", 0, 3},
        {"SheetActive 6", 16, 0},
        {"SheetActive 0", 16, 0},
        {"SheetActive \"ninechars\"", 79, 0},
        {"SheetActive \"Nobody\"", 78, 0},
        {"SheetActive {1}", 32, 0},
    };
    for (const Case& c : cases) {
        // Back to the first sheet each time: a refused line must leave 0, and the accepted ones
        // move to 1 and 3.
        Sheet(0);
        EXPECT_EQ(RunLine(c.line), c.status) << c.line;
        EXPECT_EQ(Sheet(), c.sheet) << c.line;
    }

    EXPECT_EQ(RunLine("SheetName \"Costs\",2"), 0);
    EXPECT_EQ(SheetName(1), "Costs");
    EXPECT_EQ(RunLine("SheetActive \"Costs\""), 0);
    EXPECT_EQ(Sheet(), 1);
    // An empty name gives the sheet its default name back; without a number
    // the current sheet is renamed.
    EXPECT_EQ(RunLine("SheetName \"\",2"), 0);
    EXPECT_EQ(SheetName(1), "Sheet2");
    // The fifth sheet is made current and the command gets no number, so the new name must go to
    // index 4.
    Sheet(4);
    EXPECT_EQ(Direct(Com_SheetName, "\"Last\""), 0);
    EXPECT_EQ(SheetName(4), "Last");
    EXPECT_EQ(RunLine("SheetName \"x\",6"), 16);
    EXPECT_EQ(RunLine("SheetName \"ninechars\",1"), 79);
    // The name was too long for sheet 1, which must still have its default name after the refusal.
    EXPECT_EQ(SheetName(0), "Sheet1");
}

TEST_F(GraphSetupCommand, ClearSheetDeletesItsFunctions) {
    // A sheet owns twenty function numbers, so sheet 2 has 21 to 40. The test uses both of its
    // ends, plus 3 on sheet 1 and 41, the first number of sheet 3, to show that the neighbours are
    // spared.
    Store("y", 3, "x");
    Store("y", 21, "x^2");
    Store("xt", 40, "t");
    Store("y", 41, "x^3");
    // A name of its own lets the test see that clearing also brings back the default name.
    ASSERT_EQ(SetSheetNameElement("Sheet", 1, "Mine"), 0);
    EXPECT_EQ(RunLine("ClearSheet 2"), 0);
    EXPECT_FALSE(Stored("y", 21));
    EXPECT_FALSE(Stored("xt", 40));
    EXPECT_TRUE(Stored("y", 3));
    EXPECT_TRUE(Stored("y", 41));
    EXPECT_EQ(SheetName(1), "Sheet2");
    // Clearing a sheet by number makes it the current one as well.
    EXPECT_EQ(Sheet(), 1);
    // Without an argument every sheet is cleared and sheet 1 is current.
    EXPECT_EQ(RunLine("ClearSheet"), 0);
    EXPECT_FALSE(Stored("y", 3));
    EXPECT_FALSE(Stored("y", 41));
    EXPECT_EQ(Sheet(), 0);
    // A written 0 is out of range and is not read as a missing argument, which would clear
    // everything.
    EXPECT_EQ(RunLine("ClearSheet 0"), 16);
}

TEST_F(GraphSetupCommand, SelectionStyleAndColourOfFunctions) {
    Store("y", 1, "x");
    Store("y", 3, "x^2");
    Store("xt", 5, "cos(t)");
    Store("yt", 5, "sin(t)");
    Store("y", 25, "x");
    Sheet(0);
    // GTSelOff without a number: every function of the current sheet.
    EXPECT_EQ(RunLine("GTSelOff"), 0);
    EXPECT_EQ(Flags("y", 1).checked, 0);
    EXPECT_EQ(Flags("xt", 5).checked, 0);
    // Number 25 is on sheet 2, so it must stay selected while sheet 1 is switched off.
    EXPECT_EQ(Flags("y", 25).checked, 1);
    EXPECT_EQ(RunLine("GTSelOn 5"), 0);
    // The number 5 stands for the pair xt5 and yt5, so one command must change both variables.
    EXPECT_EQ(Flags("xt", 5).checked, 1);
    EXPECT_EQ(Flags("yt", 5).checked, 1);

    struct Case {
        const char* line;
        int n;
        int style;
    };
    const Case styles[] = {
        {"PTDot 3", 3, LINE_DOTTED},   {"PTThick 3", 3, LINE_THICK}, {"PTBrokenThck 3", 3, LINE_BROKEN},
        {"PTThin 5", 5, LINE_THIN},    {"PTCross 5", 5, LINE_NORMAL},
    };
    for (const Case& c : styles) {
        EXPECT_EQ(RunLine(c.line), 0) << c.line;
        EXPECT_EQ(Flags(c.n == 5 ? "xt" : "y", c.n).lineType, c.style) << c.line;
    }
    EXPECT_EQ(Flags("yt", 5).lineType, LINE_NORMAL);
    EXPECT_EQ(RunLine("PTDot 4"), 0); // no function 4: nothing to do
    EXPECT_EQ(RunLine("PTDot 101"), 16);

    // SmryTSelOn leaves n the only selected function of its sheet.
    EXPECT_EQ(RunLine("GTSelOn"), 0);
    EXPECT_EQ(RunLine("SmryTSelOn 3"), 0);
    EXPECT_EQ(Flags("y", 3).checked, 1);
    EXPECT_EQ(Flags("y", 1).checked, 0);
    EXPECT_EQ(Flags("xt", 5).checked, 0);
    // Function 7 is not stored. Here that is an error, unlike the style commands, which pass over
    // a missing function with status 0.
    EXPECT_EQ(RunLine("SmryTSelOn 7"), 16);

    // Both halves of a parametric pair take the colour.
    EXPECT_EQ(RunLine("SetGraphColor " + kRed + ",5"), 0);
    EXPECT_EQ(Flags("xt", 5).color, 0xF986);
    EXPECT_EQ(Flags("yt", 5).color, 0xF986);
    // Function 3 keeps the 0x001F given by Store, so the colour reached number 5 alone.
    EXPECT_EQ(Flags("y", 3).color, 0x001F);
    EXPECT_EQ(RunLine("SetGraphColor " + kRed + ",101"), 16);
    // The 3 is no colour word, which gives 8; in the line before, the colour is good and the
    // function number is out of range, which gives 16.
    EXPECT_EQ(RunLine("SetGraphColor 3,3"), 8);
}

TEST_F(GraphSetupCommand, StoringOneFormRemovesTheOthers) {
    // Storing xt3 keeps the other half yt3 and removes y3 and r3.
    Store("y", 3, "x");
    Store("r", 3, "1");
    Store("yt", 3, "t");
    _GRAPHTYPE record;
    unsigned char bytes[8];
    std::memcpy(bytes, &record, 8);
    ASSERT_EQ(GraphCom_GraphExpEntly(bytes, 3, 3, 0), 0);
    EXPECT_FALSE(Stored("y", 3));
    EXPECT_FALSE(Stored("r", 3));
    EXPECT_TRUE(Stored("yt", 3));
    // The call writes its result into the byte array, so it is copied back before the check: the
    // type has become parametric and the new function starts out selected.
    std::memcpy(&record, bytes, 8);
    EXPECT_EQ(record.type, GRAPH_TYPE_PARAM);
    EXPECT_EQ(record.checked, 1);
}

TEST_F(GraphSetupCommand, ViewWindowValuesAndDots) {
    EXPECT_EQ(RunLine("ViewWindow -10,10"), 0);
    EXPECT_EQ(Real(ViewWindowRealName(0)), "-1E1");
    EXPECT_EQ(Real(ViewWindowRealName(1)), "1E1");
    // The dot is the width over 308 steps: from -10 to 10 that is 20 / 308, about 0.0649.
    // Comparing the bytes as hex makes every stored digit count, the rounding included.
    EXPECT_EQ(bcdtest::hex(GraphComXDot(bcdtest::X("-1E1"), bcdtest::X("10"))),
              bcdtest::hex(graphbcd::Round(graphbcd::Div(graphbcd::Num(20), graphbcd::Num(308)))));
    obcd dot{};
    ReadSystemRealData(ViewWindowRealName(3), &dot);
    EXPECT_EQ(bcdtest::hex(dot), bcdtest::hex(GraphComXDot(bcdtest::X("-1E1"), bcdtest::X("10"))));

    // Empty arguments keep their values; the y dot follows ymin and ymax.
    EXPECT_EQ(RunLine("ViewWindow ,,2,-4,4"), 0);
    EXPECT_EQ(Real(ViewWindowRealName(0)), "-1E1");
    EXPECT_EQ(Real(ViewWindowRealName(2)), "2");
    ReadSystemRealData(ViewWindowRealName(7), &dot);
    EXPECT_EQ(bcdtest::hex(dot), bcdtest::hex(GraphComYDot(bcdtest::X("-4"), bcdtest::X("4"))));
    // Ten arguments are too many. This line and the next must fail without touching xmin, which
    // would otherwise have become 1.
    EXPECT_EQ(RunLine("ViewWindow 1,2,3,4,5,6,7,8,9,10"), 8);
    EXPECT_EQ(RunLine("ViewWindow \"a\""), 32);
    EXPECT_EQ(Real(ViewWindowRealName(0)), "-1E1");

    // No argument: the initial window, log axes off.
    SetXLog(1);
    EXPECT_EQ(RunLine("ViewWindow"), 0);
    // The expected window comes from the same preset table and not from written numbers, so the
    // test follows a change to the preset.
    _ViewWindow initial{};
    QuickZoom(initial, kPresetInitial);
    obcd xmin{};
    ReadSystemRealData(ViewWindowRealName(0), &xmin);
    EXPECT_EQ(bcdtest::hex(xmin), bcdtest::hex(initial.xmin));
    EXPECT_EQ(IsXLog(), 0);
}

TEST_F(GraphSetupCommand, ZoomFactorsColoursAndInequalities) {
    EXPECT_EQ(RunLine("ZFactor 3,4"), 0);
    EXPECT_EQ(Real("\xE4\x24"), "3");
    EXPECT_EQ(Real("\xE4\x25"), "4");
    // A single factor replaces the first and leaves the second at 4.
    EXPECT_EQ(Direct(Com_ZFactor, "5"), 0);
    EXPECT_EQ(Real("\xE4\x24"), "5");
    EXPECT_EQ(Real("\xE4\x25"), "4");

    EXPECT_EQ(RunLine("SetSketchColor " + kRed), 0);
    // The flag keeps a small colour number, 4 for red and 2 for green, not the 16-bit colour value
    // stored with a function.
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_SKETCH_COLOR), 4);
    EXPECT_EQ(RunLine("SetSketchColor ColorGreen"), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_SKETCH_COLOR), 2);
    EXPECT_EQ(RunLine("SetSketchColor 3"), 8);
    EXPECT_EQ(RunLine("SetInequalityPlot Union"), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_INEQUALITY_PLOT), 1);
    // Union goes first, so the 0 afterwards must have been written and cannot be a leftover
    // starting value.
    EXPECT_EQ(RunLine("SetInequalityPlot Intersection"), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_INEQUALITY_PLOT), 0);
}

TEST_F(GraphSetupCommand, MemoriesInNewFolders) {
    Store("y", 2, "x^2");
    // The folder does not exist yet; storing the memory has to create it.
    EXPECT_EQ(RunLine("StoGMem gfolder\\first"), 0);
    EXPECT_EQ(BMCSSearchFolder("gfolder", nullptr, nullptr), 0);
    unsigned char type = 0;
    ASSERT_EQ(BMCSSearchVariable("gfolder", "first", &type, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(type, kGraphMemoryType);
    // The function is deleted in between, so the recall must bring it back from the memory.
    DeleteMCSGraph(2);
    EXPECT_EQ(RunLine("RclGMem gfolder\\first"), 0);
    EXPECT_TRUE(Stored("y", 2));
    EXPECT_EQ(RunLine("RclGMem gfolder\\nothing"), 32);

    EXPECT_EQ(RunLine("ViewWindow\rViewWindow -3,3"), 0);
    EXPECT_EQ(RunLine("StoVWin vfolder\\win"), 0);
    // The window is changed after storing, so the xmax of 3 read at the end can come from nothing
    // but the recall.
    EXPECT_EQ(RunLine("ViewWindow -8,8"), 0);
    EXPECT_EQ(RunLine("RclVWin vfolder\\win"), 0);
    EXPECT_EQ(Real(ViewWindowRealName(1)), "3");
}

TEST_F(GraphSetupCommand, EntryLinesRefuseThem) {
    // These lines would be accepted inside a program. Typed on an entry line they give 41, and the
    // argument makes no difference.
    EXPECT_EQ(Status("GraphType \"y=\""), 41);
    EXPECT_EQ(Status("SheetActive 1"), 41);
    EXPECT_EQ(Status("ViewWindow"), 41);
}

TEST_F(GraphSetupCommand, TheThreeDimensionalWordsAlwaysFail) {
    // The result is 2 and not -1, so the converter accepts these words and it is the run that
    // fails.
    EXPECT_EQ(RunLine("Draw3D"), 2);
    EXPECT_EQ(RunLine("SheetActive3D 1"), 2);
    EXPECT_EQ(RunLine("ViewWindow3D"), 2);
}

} // namespace

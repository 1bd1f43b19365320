// The tutor's worksheet in its module window: start, checks, marks, the
// answers cleared by the user's edits only, zones and their modes.
#include "VexoFixture.h"

#include "system/SetupFlags.h"

namespace {

using vexotest::VexoTest;

TEST_F(VexoTest, StartsWithTwoEmptyLinesAndOneDefaultZone) {
    ASSERT_EQ(Sheet().rows.GetNumRows(), 2);
    EXPECT_EQ(Text(0), "");
    ASSERT_EQ(Sheet().zones.GetNumZones(), 1);
    const Zone* z = Sheet().zones.GetZoneObject(0);
    EXPECT_EQ(std::vector<int>({z->checkedStatus, z->mode1, z->mode2, z->mode3}), std::vector<int>({3, 1, 1, 2}));
    EXPECT_EQ(Sheet().rows.GetIndexOfCurrentFocusRow(), 0);
}

TEST_F(VexoTest, ChecksVsPreviousAndMarksTheLine) {
    Write(0, "2x+3=7");
    Focus(0);
    Send(KitMessage(2505, module, nullptr));  // EXE moves to the next line
    EXPECT_EQ(Sheet().rows.GetIndexOfCurrentFocusRow(), 1);
    Write(1, "2x=4");
    Command(VexoModule::CmdVsPrevious);
    EXPECT_EQ(R(1)->GetMark(), 1);
    EXPECT_EQ(MarkText(1), "=>");
    EXPECT_EQ(StatusField(CUserInterface::CheckField), "vPrev");
    EXPECT_EQ(Sheet().rows.GetNumRows(), 3);  // an empty line for more working

    struct Case {
        const char* line;
        int mark;
        const char* reason;
    } cases[] = {
        {"x=3", 2, "2\xEE\x92x+3=7 != x=3"},
        {"sin(x)=0", 3, "sin is not supported"},
        {"x=2", 1, nullptr},
    };
    for (const Case& c : cases) {
        R(1)->ClearLine();
        Write(1, c.line);
        Focus(1);
        Command(VexoModule::CmdVsPrevious);
        EXPECT_EQ(R(1)->GetMark(), c.mark) << c.line;
        if (c.reason) {
            EXPECT_STREQ(R(1)->GetReasonString().Text(), c.reason) << c.line;
        }
    }
    Command(VexoModule::CmdClearMarks);
    EXPECT_EQ(R(1)->GetMark(), 0);
    EXPECT_EQ(StatusField(CUserInterface::CheckField), "");
}

TEST_F(VexoTest, ExpressionZonesJudgeAndRefuseRelations) {
    Write(0, "2x+4");
    Write(1, "2(x+2)");
    Sheet().AddRow(-1);
    Write(2, "x=2");
    Focus(1);
    Command(VexoModule::CmdVsTop);
    EXPECT_EQ(R(1)->GetMark(), 4);
    EXPECT_EQ(MarkText(1), "=");
    EXPECT_EQ(R(2)->GetMark(), 7);
    EXPECT_EQ(R(3)->GetMark(), 0);  // the empty line added for more working
}

TEST_F(VexoTest, OnlyTheUsersEditsClearTheAnswers) {
    Write(0, "2x+3=7");
    Write(1, "2x=4");
    Focus(1);
    Command(VexoModule::CmdVsPrevious);
    ASSERT_EQ(R(1)->GetMark(), 1);
    // The worksheet's own writes (a check rewrites lines with dots) keep them.
    Write(2, "x=2");
    EXPECT_EQ(R(1)->GetMark(), 1);
    // Any edit of the user's clears them, however many notices it sends.
    Type(1, "+0");
    EXPECT_EQ(R(1)->GetMark(), 0);
    EXPECT_EQ(Sheet().zones.GetZoneObject(0)->GetCheckedStatus(), 3);
}

TEST_F(VexoTest, EachLineStartsFromTheStudentsOwnCondition) {
    // The first comparison fixes y at 5 for its second try; the next one
    // must not solve with that value (it would mark y=-1 wrong).
    Write(0, "x+y=3|x>-10");
    Write(1, "x=4-y");
    Sheet().AddRow(-1);
    Write(2, "y=-1");
    Focus(1);
    Command(VexoModule::CmdVsPrevious);
    EXPECT_EQ(R(1)->GetMark(), 2);
    EXPECT_EQ(R(2)->GetMark(), 1);
}

TEST_F(VexoTest, ZonesAndTheirModes) {
    Command(VexoModule::CmdNewZone);
    ASSERT_EQ(Sheet().rows.GetNumRows(), 5);
    ASSERT_EQ(Sheet().zones.GetNumZones(), 2);
    EXPECT_EQ(Sheet().rows.GetIndexOfCurrentFocusRow(), 3);
    EXPECT_EQ(StatusField(CUserInterface::Mode1Field), "Standard");
    std::vector<std::string> angles;
    for (int i = 0; i < 3; ++i) {
        Command(VexoModule::CmdMode3);
        angles.push_back(StatusField(CUserInterface::Mode3Field));
    }
    EXPECT_EQ(angles, std::vector<std::string>({"Deg", "Gra", "Rad"}));
    Command(VexoModule::CmdMode1);
    Command(VexoModule::CmdMode3);
    EXPECT_EQ(GetGSETUP_FLAG(4), 1);
    EXPECT_EQ(GetGSETUP_FLAG(2), 0);
    // Moving to the other zone applies its modes.
    Focus(0);
    EXPECT_EQ(GetGSETUP_FLAG(4), 0);
    EXPECT_EQ(GetGSETUP_FLAG(2), 1);
    Focus(3);
    Command(VexoModule::CmdDuplicateZone);
    ASSERT_EQ(Sheet().zones.GetNumZones(), 3);
    EXPECT_EQ(Sheet().zones.GetZoneObject(2)->GetMode1Setting(), 2);
    Command(VexoModule::CmdDeleteZone);
    Command(VexoModule::CmdDeleteZone);
    Command(VexoModule::CmdDeleteZone);
    EXPECT_EQ(Sheet().rows.GetNumRows(), 2);
    EXPECT_EQ(Sheet().zones.GetNumZones(), 1);
    Command(VexoModule::CmdDeleteLine);  // a block keeps its last line
    Command(VexoModule::CmdDeleteLine);
    EXPECT_EQ(Sheet().rows.GetNumRows(), 1);
}

TEST_F(VexoTest, EditCommandsRespectTheRowLimit) {
    while (Sheet().AddRow(-1)) {
    }
    EXPECT_EQ(Sheet().rows.GetNumRows(), 100);
    Command(VexoModule::CmdNewZone);
    Command(VexoModule::CmdInsertLine);
    EXPECT_EQ(Sheet().rows.GetNumRows(), 100);
    Sheet().AddSeparator();
    ASSERT_EQ(vexotest::Boxes::get().shown.size(), 1u);
    EXPECT_EQ(vexotest::Boxes::get().shown[0], "Too many rows. Please use Clear All command before adding new rows");
    vexotest::Boxes::get().answer = 1003;
    Command(VexoModule::CmdClearAll);
    EXPECT_EQ(Sheet().rows.GetNumRows(), 100);
    vexotest::Boxes::get().answer = 1002;
    Command(VexoModule::CmdClearAll);
    EXPECT_EQ(Sheet().rows.GetNumRows(), 2);
}

TEST_F(VexoTest, TheXinRVariable) {
    Write(0, "2a+b=A");
    Focus(0);
    EXPECT_EQ(Sheet().GetAlphabeticallyFirstVariableInCurrentZone(), 'A');
    R(0)->ClearLine();
    EXPECT_EQ(Sheet().GetAlphabeticallyFirstVariableInCurrentZone(), 'x');
}

} // namespace

namespace {

using vexotest::VexoTest;

TEST_F(VexoTest, LeavingALineTidiesIt) {
    Focus(0);
    Type(0, "  ");
    Focus(1);
    EXPECT_EQ(Text(0), "");  // blanks only: emptied
    Type(1, "3xy");
    Focus(0);
    EXPECT_EQ(Text(1), "3\xEE\x92x\xEE\x92y");  // written with its dots
}

} // namespace

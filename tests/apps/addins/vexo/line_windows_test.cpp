// The worksheet's line and separator widgets and the module's small
// commands around them: notices passed up or kept, EXE, the status bar at
// start, the single-letter variables cleared.
#include "VexoFixture.h"

#include "cas/kernel/QDExpression.h"
#include "core/storage/MCSFolders.h"
#include "system/SetupFlags.h"

namespace {

using vexotest::VexoTest;

// Records what a line passes to its parent.
class Parent : public KitWindow {
public:
    Parent() : KitWindow(KitRect(0, 0, 300, 100), 0) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == 3849 || m.type == 2505 || m.type == VexoMessages::LineFocusGained ||
            m.type == VexoMessages::LineFocusLost)
            seen.push_back(m.type);
        return KitWindow::Message(m);
    }
    std::vector<unsigned short> seen;
};

TEST_F(VexoTest, ALineKeepsOnlyNoticesOfItsOwnWrites) {
    Parent parent;
    auto* line = new VexoTabArrowMathWindow(KitRect(10, 10, 200, 30));
    parent.Add(line, 0);
    MathWindowQD* inner = line->GetMathWindow();
    EXPECT_EQ(line->GetHeight(), 11);  // empty
    const KitMessage changed(3849, line, inner);
    // The worksheet's write: however many notices it causes, none passes.
    inner->AddText(QDString("x=1"));
    line->MarkOwnWrite();
    for (int i = 0; i < 5; ++i)
        line->Message(changed);
    EXPECT_TRUE(parent.seen.empty());
    // The user's edit passes, and so does every later one.
    inner->AddText(QDString("+2"));
    line->Message(changed);
    line->Message(changed);
    EXPECT_EQ(parent.seen, std::vector<unsigned short>({3849, 3849}));
    // EXE from the inner window reaches the parent once as 2505; focus
    // notices go up as the two command messages.
    parent.seen.clear();
    inner->Message(KitMessage(31, inner, nullptr, 13));
    line->Message(KitMessage(50, line, nullptr));
    line->Message(KitMessage(49, line, nullptr));
    EXPECT_EQ(parent.seen, std::vector<unsigned short>(
                               {2505, VexoMessages::LineFocusGained, VexoMessages::LineFocusLost}));
    parent.Remove(line, 0);
    delete line;
}

TEST_F(VexoTest, SeparatorsNeverTakeTheFocus) {
    Command(VexoModule::CmdNewZone);
    Row* separator = R(2);
    ASSERT_EQ(separator->GetRowType(), separatorRow);
    kit->pm->MoveFocusTree(separator->GetSeparatorObject());
    Deliver();
    EXPECT_FALSE(separator->GetSeparatorObject()->status & KitThing::StatusCurrent);
    EXPECT_EQ(Sheet().rows.GetIndexOfCurrentFocusRow(), 3);
    EXPECT_FALSE(R(0)->ConvertRowType(mathsRow));
    R(1)->SetMark(2);
    ASSERT_TRUE(R(1)->ConvertRowType(separatorRow));
    ASSERT_TRUE(R(1)->ConvertRowType(mathsRow));
    EXPECT_EQ(R(1)->GetMark(), 0);
    R(1)->SetMark(1);
    EXPECT_FALSE(R(1)->SetMark(8));
    EXPECT_EQ(MarkText(1), "");
    EXPECT_EQ(R(1)->GetMark(), 1);
}

TEST_F(VexoTest, StatusBarShowsTheZoneOfTheFocusedLine) {
    EXPECT_EQ(StatusField(CUserInterface::Mode1Field), "Standard");
    EXPECT_EQ(StatusField(CUserInterface::Mode2Field), "Real");
    EXPECT_EQ(StatusField(CUserInterface::Mode3Field), "Rad");
    Write(0, "x+1");
    Write(1, "1+x");
    Focus(1);
    Command(VexoModule::CmdVsTop);
    EXPECT_EQ(StatusField(CUserInterface::CheckField), "vTop");
    Command(VexoModule::CmdClearAllMarks);
    EXPECT_EQ(StatusField(CUserInterface::CheckField), "");
    // A tap on a mode field reaches the module as its command.
    CUserInterface::m_pAnglePrompt->SendSignal(8);
    Deliver();
    EXPECT_EQ(StatusField(CUserInterface::Mode3Field), "Deg");
    EXPECT_EQ(Sheet().zones.GetZoneObject(0)->GetMode3Setting(), 1);
}

TEST_F(VexoTest, ClearingTheLetterVariablesAsksFirst) {
    char folder[9] = {};
    ASSERT_EQ(BMCSGetCurrentFolder(folder, nullptr, nullptr), 0);
    QDExpression("5\xEE\x0F" "a", 1);
    ASSERT_STREQ(QDExpression("a", 1).AsString().Text(), "5");
    vexotest::Boxes::get().answer = 1003;
    Command(VexoModule::CmdClearVariables);
    EXPECT_STREQ(QDExpression("a", 1).AsString().Text(), "5");
    vexotest::Boxes::get().answer = 1002;
    Command(VexoModule::CmdClearVariables);
    EXPECT_STREQ(QDExpression("a", 1).AsString().Text(), "a");
    ASSERT_EQ(vexotest::Boxes::get().shown.size(), 2u);
    EXPECT_EQ(vexotest::Boxes::get().shown[0], "Are you sure you want\nto clear all variables?");
}

TEST_F(VexoTest, ToolbarAndSymbolTextsGoToTheFocusedLine) {
    Focus(0);
    Command(VexoModule::CmdXinR);
    EXPECT_EQ(Text(0), "x in R");
    R(0)->ClearLine();
    Command(2087);
    Command(VexoModule::CmdOr);
    EXPECT_EQ(Text(0), "\xEE\x13 or ");
}

} // namespace

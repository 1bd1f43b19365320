// The list editor as the launcher opens it: its menus, toolbar and status
// bar, and the list commands as the menu items and buttons send them
// (jump, insert, delete, approximate, width, Clear All, the StatGraph
// checks), with the questions answered by taps on their buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../conics3d/DragSource.h"
#include "../launcher/MessageWindowUser.h"
#include "ResultDialogRun.h"
#include "ListEditorFixture.h"
#include "StatListFixture.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "apps/statistics/ListEditorChild.h"
#include "apps/statistics/ListEditorWindow.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/statistics/SetCalculation.h"
#include "cas/kernel/EntryLine.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "support/ScreenText.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"

namespace {

using listeditortest::ListEditorWindowTest;
using launchertest::MessageWindowUser;
using statlisttest::ListName;
using statlisttest::Shown;
using LE = ListEditorWindowMW;

TEST_F(ListEditorWindowTest, TheLauncherOpensTheListEditorWithItsMenusToolbarAndStatusBar) {
    EXPECT_EQ(editor->ModuleType(), 212);
    EXPECT_EQ(Column(1), "system\\" + ListName(1));
    // The setting is the width less 2, so value 1 means three columns.
    EXPECT_EQ(Grid()->Width(), 3) << "set-up flag 6 value 1";
    ASSERT_NE(editor->WidthButton(), nullptr);
    EXPECT_EQ(editor->WidthButton()->currentIndex, 2) << "\"3Cell\"";
    ASSERT_NE(editor->statusBar, nullptr);
    for (unsigned short id : {LE::kOneVariable, LE::kLinearReg, LE::kDispStat, LE::kJumpBottom, LE::kClearAll, LE::kSetting})
        EXPECT_NE(MenuItem(id), nullptr) << id;
    EXPECT_TRUE(Checked(LE::kStatGraph1)) << "StatGraph1 is drawn in a new record";
    // The ids run downwards: 1409 is StatGraph2, 1408 StatGraph3 and 1406 StatGraph5.
    EXPECT_FALSE(Checked(1409));
    EXPECT_TRUE(Dotted(LE::kWindowAutoOn));
    EXPECT_FALSE(Dotted(LE::kWindowAutoOff));
}

// The window follows its frame's area: a wider one (the sideways screen)
// shows more columns, a shorter one fewer lines, the input line always at
// the bottom of the window.
TEST_F(ListEditorWindowTest, TheGridAndInputLineFollowTheWindowArea) {
    // The counts before the resize serve as the yardstick, so the test does not depend on the
    // exact numbers for the frame's first size.
    const short columns = Grid()->VisibleColumns();
    const short lines = Grid()->VisibleLines();
    const KitRect wide(0, 30, 527, 280);
    editor->Resize(wide);
    Deliver();
    EXPECT_GT(Grid()->VisibleColumns(), columns);
    EXPECT_LT(Grid()->VisibleLines(), lines);
    const KitRect& line = editor->Body()->Editor()->fullRect;
    EXPECT_LE(line.bottom, editor->clientRect.bottom);
    // The input line may overlap the lower edge of the grid, but by less than 30 pixels.
    EXPECT_GT(line.top, Grid()->fullRect.bottom - 30);
    EXPECT_LE(Grid()->fullRect.right, editor->clientRect.right);
    // The current cell is still shown and focused.
    At(1, 1);
    Grid()->AutoMoveFocus(true);
    EXPECT_EQ(Grid()->IsRevercePositionIndicate(), 0);
}

TEST_F(ListEditorWindowTest, JumpTopAndBottom) {
    Numbers(1, 25);
    const struct {
        short column;
        unsigned short command;
        short line;
    } cases[] = {
        {1, LE::kJumpBottom, 26}, {1, LE::kJumpTop, 1}, {7, LE::kJumpBottom, 0}, {7, LE::kJumpTop, 0},
    };
    for (const auto& c : cases) {
        At(c.column, 5);
        Command(c.command);
        EXPECT_EQ(Grid()->Line(), c.line) << c.column << " " << c.command;
        EXPECT_EQ(Grid()->IsRevercePositionIndicate(), 0) << "the position is in view";
    }
}

TEST_F(ListEditorWindowTest, InsertCellBeforeTheLineOrAtTheEndOnly) {
    MakeList(ListName(1), {"1", "2", "3"});
    At(1, 5);
    Command(LE::kInsertCell);
    EXPECT_EQ(List(1), (std::vector<std::string>{"1", "2", "3"})) << "beyond the end + 1: nothing";
    At(1, 2);
    // Inserting has two command ids, kInsertCell and kInsCell. The test uses both, as the deletion
    // tests do with their pairs.
    Command(LE::kInsCell);
    ASSERT_EQ(List(1).size(), 4u);
    EXPECT_EQ(List(1)[0], "1");
    EXPECT_EQ(List(1)[2], "2");
    ListData cell;
    // GetListData counts columns and lines from 1, so this reads the new element at index 1 of the
    // list.
    ASSERT_TRUE(DispListData::GetListData(1, 2, &cell));
    EXPECT_FALSE(graphbcd::IsNumber(*cell.RealValue())) << "an undefined element";
    At(1, 5);
    Command(LE::kInsertCell);
    EXPECT_EQ(List(1).size(), 5u) << "line n + 1 appends";
    At(1, ListEditorWindow::kNameRow);
    Command(LE::kInsertCell);
    EXPECT_EQ(List(1).size(), 5u) << "the name row: nothing";
}

TEST_F(ListEditorWindowTest, DeleteCellAndColumn) {
    MakeList(ListName(2), {"1", "2", "3"});
    At(2, 2);
    Command(LE::kDelCell);
    EXPECT_EQ(List(2), (std::vector<std::string>{"1", "3"}));
    At(2, ListEditorWindow::kNameRow);
    Command(LE::kDeleteCell);
    EXPECT_EQ(List(2).size(), 2u) << "the name row: nothing";

    // Answered sends the command and taps the button with the given id in the question: 1002 is OK
    // and 1003 is Cancel.
    Answered(LE::kDeleteColumn, 1003);
    // The count proves that the question really appeared. Without it, a command that did nothing
    // would also pass the Cancel check.
    EXPECT_EQ(MessageWindowUser::answered, 1);
    EXPECT_EQ(List(2).size(), 2u) << "Cancel changes nothing";
    Answered(LE::kDelColumn, 1002);
    EXPECT_TRUE(List(2).empty());
    EXPECT_EQ(Column(2), "system\\" + ListName(2)) << "the list and its column stay";
    // The position was on the name row and moves to the first line of the emptied list.
    EXPECT_EQ(Grid()->Line(), 1);
}

TEST_F(ListEditorWindowTest, DeleteListVariable) {
    MakeList(ListName(3), {"4", "5"});
    // The list is created with one real element of 12 bytes. The casts are there because
    // ClibCreateList takes plain char pointers.
    ASSERT_EQ(ClibCreateList(const_cast<char*>("main"), const_cast<char*>("abc"), 12, 1, MCS_TYPE_REAL), 0);
    ASSERT_TRUE(DispListData::SetListName(7, "main", "abc"));
    // Column 8 gets a list in the system folder that is not one of list1 to list6, for the refusal
    // at the end of the test.
    ASSERT_TRUE(DispListData::SetListName(8, "system", "\xE4\x77"));
    ASSERT_EQ(ClibCreateList(const_cast<char*>("system"), const_cast<char*>("\xE4\x77"), 12, 1, MCS_TYPE_REAL), 0);

    At(3, 1);
    Answered(LE::kDeleteList, 1002);
    EXPECT_TRUE(List(3).empty()) << "list1-list6 are only emptied";
    EXPECT_EQ(Column(3), "") << "and their column closed";

    At(7, 1);
    Answered(LE::kDeleteList, 1003);
    // BMCSSearchVariable returns 0 when the variable is found, so equality means that it exists
    // and inequality that it is gone.
    EXPECT_EQ(BMCSSearchVariable("main", "abc", nullptr, nullptr, nullptr, nullptr), 0) << "Cancel keeps it";
    Answered(LE::kDeleteList, 1002);
    EXPECT_NE(BMCSSearchVariable("main", "abc", nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Column(7), "");
    // A column without a list has no element lines, so the position falls back to the name row.
    EXPECT_EQ(Grid()->Line(), ListEditorWindow::kNameRow);

    // Clearing the record of shown errors first makes the count below belong to this one command.
    Shown().clear();
    At(8, 1);
    Answered(LE::kDeleteList, 1002);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], GetLang(GetLanNoFromErrorNo(47))) << "other lists of system are refused";
    EXPECT_EQ(BMCSSearchVariable("system", "\xE4\x77", nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(ListEditorWindowTest, LockedListsRefuseEveryChange) {
    MakeList(ListName(1), {"1", "2"});
    // Attribute 1 locks the list, and each change then ends in error 47.
    ASSERT_EQ(BMCSSetVariableAttribute("system", ListName(1).c_str(), 1), 0);
    for (unsigned short id : {LE::kDelCell, LE::kInsCell, LE::kApprox}) {
        Shown().clear();
        At(1, 1);
        Command(id);
        ASSERT_EQ(Shown().size(), 1u) << id;
        EXPECT_EQ(Shown()[0], GetLang(GetLanNoFromErrorNo(47))) << id;
    }
    Shown().clear();
    // Deleting the column asks first, and the refusal follows the OK. That is why this command
    // stands outside the loop above, whose commands are refused without a question.
    Answered(LE::kDelColumn, 1002);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(List(1).size(), 2u);
}

// The break hook and the running flag are global state. Both are saved after the base fixture is
// up and put back before it goes down, so a test that changes them does not affect the next one.
class ListEditorApproxTest : public ListEditorWindowTest {
protected:
    void SetUp() override {
        ListEditorWindowTest::SetUp();
        savedBreak = shellHooks().breakRequested;
        wasRunning = IsQuandrelRunning();
    }
    void TearDown() override {
        shellHooks().breakRequested = savedBreak;
        SetQuandrelRunning(wasRunning);
        ListEditorWindowTest::TearDown();
    }
    // Elements stored as Main stores exact values.
    static void ExactList(const std::string& values) {
        // The line parsed is the values, the store sign and list1, so running it stores exact
        // fractions and roots as expression trees. The result tree is allocated with malloc and
        // must be released with the matching free.
        alg_expr_node* result = nullptr;
        int position = 0;
        const std::string line = values + "\xEE\x0F" "list1";
        ASSERT_EQ(extern_parseEx(line.c_str(), &result, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1), 0);
        extern_delete(result, std::free);
    }
    // Returns the stored type of each element of list1. The number of elements is taken from
    // column 1, so that column must show list1.
    static std::vector<int> Kinds() {
        std::vector<int> out;
        for (uint32_t i = 0; i < static_cast<uint32_t>(DispListData::GetListLine(1)); ++i) {
            uint32_t size = 0;
            unsigned char* data = nullptr;
            int type = 0;
            ClibGetListElementInfo("system", ListName(1).c_str(), i, &size, &data, &type);
            out.push_back(type);
        }
        return out;
    }
    // The hook is a plain function pointer. A lambda assigned to it cannot capture anything, which
    // is why Kinds is static.
    bool (*savedBreak)() = nullptr;
    int wasRunning = 0;
};

TEST_F(ListEditorApproxTest, ApproxTurnsExpressionsIntoNumbers) {
    ExactList("{1/4,\xEE\x50(2),3/4}");
    ASSERT_EQ(Kinds(), (std::vector<int>{MCS_TYPE_TREE, MCS_TYPE_TREE, MCS_TYPE_TREE}));
    // On an element line the command converts that element alone, here the root of 2. On the name
    // row, further down, it converts the whole list.
    At(1, 2);
    Command(LE::kApprox);
    EXPECT_EQ(Kinds(), (std::vector<int>{MCS_TYPE_TREE, MCS_TYPE_REAL, MCS_TYPE_TREE})) << "one element line";
    EXPECT_EQ(List(1)[1].substr(0, 6), "1.4142");
    At(1, ListEditorWindow::kNameRow);
    Command(LE::kApprox);
    EXPECT_EQ(Kinds(), (std::vector<int>{MCS_TYPE_REAL, MCS_TYPE_REAL, MCS_TYPE_REAL}));
    EXPECT_EQ(List(1)[0], "0.25");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ListEditorApproxTest, ABreakStopsApproxWithTheEarlierElementsDone) {
    // The hook reports a break once element 0 has become a real number. 1/4 is therefore
    // converted, while 1/2 and 3/4 stay trees, and error 1 is shown.
    ExactList("{1/4,1/2,3/4}");
    SetQuandrelRunning(1);
    // The user breaks once the first element is done.
    shellHooks().breakRequested = [] { return Kinds()[0] == MCS_TYPE_REAL; };
    // From the formula row the command also takes the whole list, beginning with the first
    // element.
    At(1, ListEditorWindow::kFormulaRow);
    Command(LE::kApprox);
    EXPECT_EQ(Kinds(), (std::vector<int>{MCS_TYPE_REAL, MCS_TYPE_TREE, MCS_TYPE_TREE}));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], GetLang(GetLanNoFromErrorNo(1)));
}

TEST_F(ListEditorWindowTest, TheWidthButtonCyclesTheWidthAndItsSetting) {
    // The button advances on each click and sends the item now shown.
    const struct {
        short width;
        int flag;
    } steps[] = {{4, 2}, {2, 0}, {3, 1}};
    // The window opens with width 3, so three clicks give 4, 2 and 3 again. The flag is checked
    // with each click because the button must store the setting as well as change the grid.
    for (const auto& s : steps) {
        QDMultiButton* button = editor->WidthButton();
        button->SendSignal(8);
        Deliver();
        EXPECT_EQ(Grid()->Width(), s.width);
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_CELL_WIDTH), s.flag);
    }
    // The setting changed elsewhere: the next activation follows it.
    SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 0);
    // Writing the flag does not touch the window by itself; ResetSwitchs carries the new value to
    // the grid and the button.
    editor->ResetSwitchs();
    EXPECT_EQ(Grid()->Width(), 2);
    EXPECT_EQ(editor->WidthButton()->currentIndex, 1);
    EXPECT_GT(Grid()->VisibleColumns(), 0);
}

TEST_F(ListEditorWindowTest, ClearAllAnsweredOkResetsTheStatisticsLists) {
    MakeList(ListName(1), {"1", "2"});
    ASSERT_EQ(ClibCreateList(const_cast<char*>("main"), const_cast<char*>("abc"), 12, 1, MCS_TYPE_REAL), 0);
    ASSERT_TRUE(DispListData::SetListName(7, "main", "abc"));
    Grid()->CellInpData(2, "{1,2}");
    // The settings and the position are moved away from their defaults first, so that the checks
    // after OK can tell a reset from values that were never changed.
    SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 2);
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 1);
    At(7, 1);

    Answered(LE::kClearAll, 1003);
    EXPECT_EQ(List(1).size(), 2u) << "Cancel changes nothing";

    Answered(LE::kClearAll, 1002);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(List(n).empty()) << n;
        EXPECT_EQ(Column(n), "system\\" + ListName(n)) << n;
    }
    EXPECT_EQ(Column(7), "");
    // The column of main\abc is closed, but its one element remains.
    EXPECT_EQ(List("main", "abc").size(), 1u) << "lists of other folders keep their data";
    EXPECT_EQ(Grid()->Width(), 3);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_CELL_WIDTH), 1);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO), 0);
    EXPECT_TRUE(Dotted(LE::kWindowAutoOn));
    EXPECT_EQ(Grid()->Column(), 1);
    EXPECT_EQ(Grid()->Line(), 1);
    // The formula is held twice, by the grid and by ListCalData. Both must be null afterwards, or
    // the old formula could come back from the other place.
    EXPECT_EQ(Grid()->CellFormula(2), nullptr);
    EXPECT_EQ(ListCalData::GetString(2), nullptr);
}

TEST_F(ListEditorWindowTest, SetGraphChecksDrawTheirOwnEntryOnly) {
    // The whole record is kept as bytes. The comparison at the end then also catches a change to a
    // field that no single check looks at.
    const std::vector<unsigned char> before = StatSysBytes();
    // The second argument is the signal that the menu item sends: 9 for checked, 10 for unchecked
    // and, in the radio test below, 11 for selected.
    Command(1408, 9); // StatGraph3 checked
    EXPECT_TRUE(Drawn(3));
    for (int entry : {0, 2, 4, 9}) EXPECT_FALSE(Drawn(entry)) << entry;
    EXPECT_TRUE(Drawn(1));
    Command(LE::kPreviousReg, 9);
    // Entry 0 of the record belongs to Previous Reg; the numbered graphs have the entry of their
    // number.
    EXPECT_TRUE(Drawn(0));
    Command(1408, 10);
    Command(LE::kPreviousReg, 10);
    EXPECT_EQ(StatSysBytes(), before) << "unchecking puts the record back";

    Command(LE::kGraphFunction, 9);
    EXPECT_TRUE(StatMCSSystemDataFlags::IsSelectedGraphFunc());
    Command(LE::kGraphFunction, 10);
    EXPECT_FALSE(StatMCSSystemDataFlags::IsSelectedGraphFunc());

    // Checks follow the record when the window brings its menus in step.
    Graph(5, 1);
    // The record is changed behind the window's back, so the menu checks are compared after
    // ResetSwitchs has read it again.
    Off(1);
    editor->ResetSwitchs();
    EXPECT_TRUE(Checked(1406));
    EXPECT_FALSE(Checked(LE::kStatGraph1));
}

TEST_F(ListEditorWindowTest, StatWindowAutoRadioSetsTheSetting) {
    Command(LE::kWindowAutoOff, 11);
    // The flag runs against the wording: 1 is Off and 0 is On.
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO), 1);
    editor->ResetSwitchs();
    EXPECT_TRUE(Dotted(LE::kWindowAutoOff));
    EXPECT_FALSE(Dotted(LE::kWindowAutoOn));
    Command(LE::kWindowAutoOn, 11);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO), 0);
}

// What the open result display showed, then OK tapped.
std::string g_resultTitle, g_resultValues;

// Runs as the idle handler while the result display is open. The handler is a plain function, so
// the texts leave it through globals.
void ReadResultsAndClose() {
    CalcResultDisp* shown = nullptr;
    for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
        if (auto* d = dynamic_cast<CalcResultDisp*>(c)) shown = d;
    // The title doubles as a mark that the handler has already run. A second call means that the
    // tap on OK did not close the display, and the run fails instead of waiting forever. The
    // caller must clear the title beforehand.
    if (!shown || !g_resultTitle.empty()) kittest::failOnIdle();
    g_resultTitle = shown->TitlePrompt()->GetText() ? shown->TitlePrompt()->GetText() : "";
    g_resultValues = shown->ValueBox()->GetText() ? shown->ValueBox()->GetText() : "";
    kittest::QueueTap(shown->OkButton());
}

TEST_F(ListEditorWindowTest, DispStatShowsTheLastResultsOrInvalidVariableReference) {
    // Dropping earlier results makes the first command fail with error 33 whatever ran before this
    // test.
    StatCalculation::ResetCalc();
    Command(LE::kDispStat);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], GetLang(GetLanNoFromErrorNo(33)));

    MakeList(ListName(1), {"1", "2", "3", "4"});
    {
        // The calculation runs without its dialog: list1 as x and no frequency list.
        // SetSystemMeomory stores the results, and the object is gone before the command, so the
        // display has to read the stored ones.
        StatCalculation c;
        c.SetFileNameX("system", ListName(1).c_str(), true);
        c.SetFileNameF(nullptr, nullptr, true, false);
        c.SetCalcType(StatCalculation::kOneVariable, true);
        ASSERT_EQ(c.Calculation(true), 0);
        ASSERT_EQ(c.SetSystemMeomory(), 0);
        c.DelAllOBCDfile();
    }
    g_resultTitle.clear();
    SetKitIdleHandler(ReadResultsAndClose);
    Command(LE::kDispStat);
    SetKitIdleHandler(nullptr);
    EXPECT_EQ(g_resultTitle, "One-Variable");
    // The mean of 1, 2, 3 and 4 is 10 / 4 = 2.5.
    EXPECT_NE(g_resultValues.find("=2.5"), std::string::npos) << g_resultValues;
    // The count is still 1 from the first command, so the second one showed no error.
    EXPECT_EQ(Shown().size(), 1u);
}

// Calc ▸ One-Variable and Calc ▸ Linear Reg as the menu sends them: the
// calculation dialog, its OK, the results drawn in the result display and,
// for the regression, the formula copied and the "Previous Reg" check.
TEST_F(ListEditorWindowTest, CalcMenuRunsTheCalculationDialogAndShowsItsResults) {
    MakeList(ListName(1), {"1", "2", "3", "4"});
    // The points lie exactly on y = 2x + 1, which lets the regression be checked against whole
    // numbers.
    MakeList(ListName(2), {"3", "5", "7", "9"});
    // The dialog of that kind in front, failing the run when there is none.
    auto front = []<class D>() {
        // The loop runs to the end of the window list and keeps the last match.
        D* found = nullptr;
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
            if (auto* d = dynamic_cast<D*>(t)) found = d;
        if (!found) kittest::failOnIdle();
        return found;
    };
    // The dialog type is not part of any argument and cannot be deduced, so the call operator is
    // named with its type.
    auto open = [&] { return front.template operator()<SetCalculation>(); };
    auto display = [&] { return front.template operator()<CalcResultDisp>(); };
    // Looks for the dialog's title and compares the pixels drawn in its area with the text. A
    // title that is set but not painted counts as missing, and a dialog without one gives false.
    auto titleShown = [this](KitThing* dialog, const char* text) {
        for (KitThing* t = dialog->first; t; t = t->next)
            if (auto* title = dynamic_cast<KitTitle*>(t))
                return screentext::Shows(*kit->screen, title->fullRect, text, title->GetFont(), true);
        return false;
    };

    bool askShown = false, titled = false, meanShown = false;
    std::string values;
    // The command stays inside its dialogs until they close, so what the user does is passed along
    // as steps: the first acts on the calculation dialog, the second on the result display.
    resultrun::Script([this] { Command(LE::kOneVariable); },
                      {[&] {
                           askShown = titleShown(open(), "Set Calculation");
                           kittest::QueueTap(open()->Find(SetCalculation::kOkId, 1));
                       },
                       [&] {
                           CalcResultDisp* r = display();
                           titled = titleShown(r, "Stat Calculation");
                           meanShown = screentext::Shows(*kit->screen, r->ValueBox()->clientRect, "=2.5",
                                                         r->ValueBox()->GetFont());
                           values = r->ValueBox()->GetText();
                           kittest::QueueTap(r->OkButton());
                       }});
    EXPECT_TRUE(askShown);
    EXPECT_TRUE(titled) << "no \"Stat Calculation\" title on the screen";
    EXPECT_TRUE(meanShown) << values;
    EXPECT_EQ(values.substr(0, 5), "=2.5\n");
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Checked(LE::kPreviousReg));

    // Linear Reg with the formula copied to y2.
    DeleteMCSGraph(2);
    std::vector<resultrun::Step> steps = resultrun::Choose([&] { return static_cast<KitComboBox*>(open()->CopyFormulaBox()); }, 2);
    steps.push_back([&] { kittest::QueueTap(open()->Find(SetCalculation::kOkId, 1)); });
    steps.push_back([&] {
        values = display()->ValueBox()->GetText();
        kittest::QueueTap(display()->OkButton());
    });
    resultrun::Script([this] { Command(LE::kLinearReg); }, steps);
    // The slope 2 and the intercept 1 come first in the values.
    EXPECT_EQ(values.substr(0, 6), "=2\n=1\n") << values;
    const unsigned char* first = nullptr;
    const unsigned char* second = nullptr;
    _GRAPHTYPE flags;
    EXPECT_EQ(GetMCSGraph(2, &first, &second, &flags), 1) << "y2 holds the regression";
    EXPECT_TRUE(Checked(LE::kPreviousReg));
}

TEST_F(ListEditorWindowTest, CloseListKeepsTheListAndOpenListAsksForAName) {
    MakeList(ListName(2), {"7"});
    // The formula is entered so that closing the list has something to drop. The data and the
    // formula part ways here: the list keeps its element and the column loses its formula.
    Grid()->CellInpData(2, "{7}");
    At(2, 1);
    Command(LE::kCloseList);
    EXPECT_EQ(Column(2), "");
    EXPECT_EQ(List(2).size(), 1u) << "the list stays in memory";
    EXPECT_EQ(Grid()->CellFormula(2), nullptr);
    EXPECT_EQ(Grid()->Line(), ListEditorWindow::kNameRow);

    Command(LE::kOpenList);
    EXPECT_TRUE(editor->Body()->EditorHasFocus()) << "ready for a list name";
    EXPECT_EQ(std::string(editor->Body()->Prompt()->GetText()), "list=");
}

// A text dragged from elsewhere and the pen lifted over a grid cell.
class ListEditorDropTest : public ListEditorWindowTest {
protected:
    // The manager must know the source as the dragged object while the pen is lifted. That link is
    // cleared before the source is removed and deleted, so the manager is not left with a dangling
    // pointer.
    void Drop(const std::string& text) {
        auto* source = new dragtest::DragSource(text);
        kit->pm->Add(source, 0);
        kit->pm->SetDragObject(source);
        PenUpOnCell();
        kit->pm->SetDragObject(nullptr);
        kit->pm->Remove(source, 0);
        delete source;
    }
    void PenUpOnCell() {
        KitPrompt* cell = Grid()->DataCell(1, 2);
        KitMessage up(MsgPointerUp, cell, nullptr);
        up.point = KitPoint(static_cast<short>((cell->fullRect.left + cell->fullRect.right) / 2),
                            static_cast<short>((cell->fullRect.top + cell->fullRect.bottom) / 2));
        cell->Message(up);
        Deliver();
    }
    static std::vector<size_t> Lengths() {
        std::vector<size_t> out;
        for (int n = 1; n <= 6; ++n) out.push_back(List(n).size());
        return out;
    }
};

TEST_F(ListEditorDropTest, ADroppedMatrixFillsTheFirstEmptyRunOfLists) {
    MakeList(ListName(1), {"9"});
    MakeList(ListName(4), {"9"});
    // Three rows of two columns need two empty lists side by side. list1 and list4 hold data, so
    // list2 and list3 take the columns 1, 3, 5 and 2, 4, 6.
    Drop("[[1,2][3,4][5,6]]");
    EXPECT_EQ(List(2), (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_EQ(List(3), (std::vector<std::string>{"2", "4", "6"}));
    EXPECT_EQ(Lengths(), (std::vector<size_t>{1, 3, 3, 1, 0, 0}));
    EXPECT_TRUE(Shown().empty());
    // The next one goes after the lists that now hold data.
    Drop("[[7,8]]");
    EXPECT_EQ(List(5), (std::vector<std::string>{"7"}));
    EXPECT_EQ(List(6), (std::vector<std::string>{"8"}));
}

TEST_F(ListEditorDropTest, MatricesThatDoNotFitShowInvalidDimensionAndWriteNothing) {
    // With list3 and list5 filled, four lists are empty but the longest run is list1 and list2.
    // Three columns therefore do not fit, and seven exceed the six lists in any case.
    MakeList(ListName(3), {"9"});
    MakeList(ListName(5), {"9"});
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"seven columns", "[[1,2,3,4,5,6,7]]"},
        {"no run of three empty lists", "[[1,2,3]]"},
    };
    for (const auto& c : cases) {
        Shown().clear();
        Drop(c.text);
        ASSERT_EQ(Shown().size(), 1u) << c.what;
        EXPECT_EQ(Shown()[0], GetLang(GetLanNoFromErrorNo(9))) << c.what;
        EXPECT_EQ(Lengths(), (std::vector<size_t>{0, 0, 1, 0, 1, 0})) << c.what;
    }
}

TEST_F(ListEditorDropTest, OtherTextsAreNeverEvaluated) {
    // A store after the matrix would run if the text were evaluated.
    for (const std::string text : {"[[5,6]]\xEE\x0Fm", "[[1,x]]", "{1,2}", "1+2", "[[1,2][3]]"}) {
        // None of these is a plain matrix of numbers: a store follows it, it holds a variable, it
        // is a list or a sum, or its rows differ in length. They are passed over without an error,
        // unlike a matrix of the wrong size.
        Drop(text);
        EXPECT_EQ(Lengths(), (std::vector<size_t>(6, 0))) << text;
    }
    // A result other than 0 means that no variable m was created.
    EXPECT_NE(BMCSSearchVariable("main", "m", nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(Shown().empty());
    // A tap while the input line holds a matrix text is no drop.
    At(1, 1);
    // The text is in the input line and no dragged object is set, so lifting the pen must be taken
    // as a tap.
    editor->Body()->Editor()->DataSet("[[1,2]]");
    kit->pm->MoveFocusTree(editor->Body()->Editor());
    PenUpOnCell();
    EXPECT_EQ(Lengths(), (std::vector<size_t>(6, 0)));
}

} // namespace

namespace {

// Programs change what the open list editor shows: its checks follow
// StatGraphSel, its cells a sort, its cursor DefaultListEditor.
TEST_F(ListEditorWindowTest, ProgramCommandsKeepTheOpenEditorInStep) {
    ASSERT_TRUE(Checked(LE::kStatGraph1));
    ASSERT_EQ(RunProgram("StatGraphSel Off"), 0);
    EXPECT_FALSE(Checked(LE::kStatGraph1));
    ASSERT_EQ(RunProgram("StatGraph 2,On"), 0);
    EXPECT_TRUE(Checked(1409)) << "StatGraph2";

    MakeList(ListName(1), {"3", "1", "2"});
    MakeList(ListName(2), {"30", "10", "20"});
    // The lists were filled directly, so the grid has to be told to reload them. After the sort
    // command below there is no such call: the editor must follow by itself.
    Grid()->SetDatas();
    Deliver();
    ASSERT_EQ(std::string(Grid()->DataCell(0, 0)->GetText()), "3");
    ASSERT_EQ(RunProgram("MultiSortA list1,list2"), 0);
    EXPECT_EQ(std::string(Grid()->DataCell(0, 0)->GetText()), "1");
    // list2 is reordered along with list1, so the 10 that stood beside the 1 comes to the top with
    // it.
    EXPECT_EQ(std::string(Grid()->DataCell(1, 0)->GetText()), "10");

    At(2, 3);
    ASSERT_EQ(RunProgram("DefaultListEditor"), 0);
    EXPECT_EQ(Grid()->Column(), 1);
    EXPECT_EQ(Grid()->Line(), 1);
    EXPECT_EQ(frame->GetModuleOfType(LE::kModuleType), editor) << "the open editor serves the command";
}

} // namespace

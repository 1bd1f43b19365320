// The list editor's grid over real lists in main memory: how many columns
// and rows it shows at each width and size, what its cells say, and where
// keys and pen taps move the position.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StatListFixture.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/ListEditorWindow.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace {

// Stands where the input line holds the grid and records what the grid
// asks of it.
class HolderWindow : public kittest::RecorderWindow {
public:
    using RecorderWindow::RecorderWindow;
};

// A null prompt and a null text both come back as "", so an expected "" does not tell an empty
// cell from an absent one.
std::string Text(const KitPrompt* p) { return p && p->GetText() ? p->GetText() : ""; }

class ListEditorGridTest : public statlisttest::StatListTest {
protected:
    // The order matters: the records are rebuilt on top of what the base fixture prepares, and the
    // presentation manager must exist before the holder can be added to it. TearDown goes the
    // other way, dropping the toolkit before the base fixture cleans up.
    void SetUp() override {
        StatListTest::SetUp();
        toolkit = std::make_unique<kittest::Toolkit>();
        ASSERT_TRUE(DispListData::ReMakeMCS());
        ListCalData::MakeMCS();
        holder = new HolderWindow(KitRect(0, 0, 319, 527));
        toolkit->pm->Add(holder, 0);
    }
    void TearDown() override {
        toolkit.reset();
        StatListTest::TearDown();
    }
    // The grid is handed back as a raw pointer that the holder also knows. A test that makes
    // several grids in a loop takes each one out and deletes it itself.
    ListEditorWindow* Grid(short width, KitRect r = KitRect(0, 0, 319, 400)) {
        auto* grid = new ListEditorWindow(r, width, 1, 1);
        holder->Add(grid, 0);
        return grid;
    }
    // Keys go straight into the grid's Message, past the queue and the focus, so the position can
    // be checked as soon as the call returns.
    static void Key(ListEditorWindow* grid, unsigned short key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            KitMessage m(MsgKeyDown, grid, nullptr);
            m.SetKeyMessage(key);
            grid->Message(m);
        }
    }
    // A pen tap on a thing, routed by the presentation manager.
    void Tap(const KitThing* t) {
        // QueueTap just queues the pen messages. The loop below runs until the queue is empty, so
        // messages posted while the tap is handled are dispatched before the test looks at the
        // result.
        kittest::QueueTap(t);
        KitMessage m;
        while (toolkit->queue->PopNoIdle(&m)) toolkit->pm->DispatchMessage(toolkit->pm, &m);
    }
    std::unique_ptr<kittest::Toolkit> toolkit;
    HolderWindow* holder = nullptr;
};

TEST_F(ListEditorGridTest, ColumnsAndRowsFollowTheWidthAndTheSize) {
    // In the upright area the width is the number of columns, and 9 ends up as 4. The sideways
    // area doubles the count: width 4 gives 8 columns and width 2 gives 4.
    const struct {
        short width;
        KitRect rect;
        short columns;
        short lines;
    } cases[] = {
        {2, KitRect(0, 0, 319, 400), 2, 18},
        {3, KitRect(0, 0, 319, 400), 3, 18},
        {4, KitRect(0, 0, 319, 400), 4, 18},
        {9, KitRect(0, 0, 319, 400), 4, 18},
        // Sideways: wider and lower.
        {4, KitRect(0, 0, 527, 250), 8, 10},
        {2, KitRect(0, 0, 527, 250), 4, 10},
    };
    for (const auto& c : cases) {
        ListEditorWindow* grid = Grid(c.width, c.rect);
        EXPECT_EQ(grid->VisibleColumns(), c.columns) << c.width;
        EXPECT_EQ(grid->VisibleLines(), c.lines) << c.width;
        EXPECT_GT(grid->NameCell(c.columns - 1)->fullRect.Width(), 1) << c.width;
        // The cell after the last shown column still exists but is collapsed to a width of at most
        // 1. Indexing one past the visible count is therefore valid here, even with 8 columns.
        EXPECT_LE(grid->NameCell(c.columns)->fullRect.Width(), 1) << c.width;
        EXPECT_EQ(grid->HorizontalBar()->info.visible, c.columns);
        // Every shown row fits above the formula row.
        EXPECT_LE(grid->DataCell(0, c.lines - 1)->fullRect.bottom, c.rect.bottom - 44);
        // The grid leaves the holder before it is deleted, otherwise the holder would keep a
        // dangling child.
        holder->Remove(grid, 0);
        delete grid;
    }
}

TEST_F(ListEditorGridTest, CellsShowTheListsNamesAndFormulas) {
    MakeList(statlisttest::ListName(1), {"1", "2.5", "-3"});
    MakeList(statlisttest::ListName(2), {"7"});
    // ListCalData counts columns from 1 while the grid's cells count from 0, so the formula of
    // column 2 is read back from FormulaCell(1). Likewise DataCell(0, 2) is the third element of
    // list1.
    ListCalData::SetString(2, "x*2");
    ListCalData::SetString(3, "ABCDEFGHIJKL");
    ListEditorWindow* grid = Grid(4);
    EXPECT_EQ(Text(grid->NameCell(0)), "list1");
    EXPECT_EQ(Text(grid->NameCell(3)), "list4");
    EXPECT_EQ(Text(grid->DataCell(0, 0)), "1");
    EXPECT_EQ(Text(grid->DataCell(0, 1)), "2.5");
    EXPECT_EQ(Text(grid->DataCell(0, 2)), "-3");
    EXPECT_EQ(Text(grid->DataCell(0, 3)), "");
    EXPECT_EQ(Text(grid->DataCell(1, 0)), "7");
    EXPECT_EQ(Text(grid->FormulaCell(1)), "\"x*2\"");
    // Cut to the column, ending with the ellipsis.
    EXPECT_EQ(Text(grid->FormulaCell(2)).rfind("\"ABC", 0), 0u);
    // The ellipsis is one two-byte character, hence the comparison of the last two bytes.
    EXPECT_EQ(Text(grid->FormulaCell(2)).substr(Text(grid->FormulaCell(2)).size() - 2), "\xEE\x8F");
    EXPECT_EQ(Text(grid->FormulaCell(0)), "");
    EXPECT_EQ(Text(grid->LineNumber(0)), "1");
    // Index 17 is the last of the 18 rows shown at this size.
    EXPECT_EQ(Text(grid->LineNumber(17)), "18");
    // Numbers are right-aligned, empty cells left-aligned.
    EXPECT_EQ(grid->DataCell(0, 0)->style & 0x0060, 0x0020);
    // The mask 0x0060 keeps both alignment bits, so a cell with both set would fail either
    // comparison.
    EXPECT_EQ(grid->DataCell(0, 3)->style & 0x0060, 0x0040);

    // Drawn: the rules between the columns and under the name row.
    grid->SetDatas();
    // The rules tested stand at x 52, 108 and 220, the left edges of columns 0, 1 and 3.
    for (int x : {52, 52 + 56, 52 + 3 * 56}) EXPECT_EQ(toolkit->At(x, 100), 0) << x;
    EXPECT_EQ(toolkit->At(150, 22), 0);
    EXPECT_EQ(toolkit->At(150, 400 - 44), 0);
    // x 60 lies between the rules at 52 and 108. This pixel shows that the zeros above come from
    // drawn rules and not from an area filled with 0.
    EXPECT_NE(toolkit->At(60, 100), 0);
}

TEST_F(ListEditorGridTest, CellsShowElementsOfEveryKind) {
    // The three zeros are placeholders. Each is first resized to its new type and length and then
    // written; element indexes count from 0 here.
    MakeList(statlisttest::ListName(1), {"2", "0", "0", "0"});
    char folder[9] = "system";
    const std::string list1 = statlisttest::ListName(1);
    const cbcd z{graphbcd::Num(1), graphbcd::Num(2)};
    ASSERT_EQ(ClibReSizeListElement(folder, list1.c_str(), 24, 1, MCS_TYPE_COMPLEX), 0);
    ASSERT_EQ(ClibSetListData(folder, list1.c_str(), 24, 1, MCS_TYPE_COMPLEX, &z), 0);
    ASSERT_EQ(ClibReSizeListElement(folder, list1.c_str(), 4, 2, MCS_TYPE_STRING), 0);
    // The literal holds A, B, the written zero and its own terminator, which is exactly the 4
    // bytes of the element.
    ASSERT_EQ(ClibSetListData(folder, list1.c_str(), 4, 2, MCS_TYPE_STRING, "AB\0"), 0);
    // A text without its end inside the element is not shown.
    ASSERT_EQ(ClibReSizeListElement(folder, list1.c_str(), 4, 3, MCS_TYPE_STRING), 0);
    // The four letters fill the element, and the literal's terminator is a fifth byte outside the
    // given size.
    ASSERT_EQ(ClibSetListData(folder, list1.c_str(), 4, 3, MCS_TYPE_STRING, "ABCD"), 0);
    ListEditorWindow* grid = Grid(2);
    EXPECT_EQ(Text(grid->DataCell(0, 0)), "2");
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(Text(grid->DataCell(0, 1)).rfind("1+2", 0), 0u) << Text(grid->DataCell(0, 1));
    EXPECT_EQ(grid->DataCell(0, 1)->style & 0x0060, 0x0020);
    EXPECT_EQ(Text(grid->DataCell(0, 2)), "\"AB\"");
    EXPECT_EQ(grid->DataCell(0, 2)->style & 0x0060, 0x0040);
    EXPECT_EQ(Text(grid->DataCell(0, 3)), "");
}

TEST_F(ListEditorGridTest, KeysMoveThePositionWithinTheLimits) {
    MakeList(statlisttest::ListName(1), {"1", "2"});
    const struct {
        const char* what;
        short column, line;
        unsigned short key;
        int times;
        short toColumn, toLine;
    } cases[] = {
        {"down", 1, 1, 607, 3, 1, 4},
        {"up to the name row", 1, 2, 606, 2, 1, 0},
        {"up from the name row stays", 1, 0, 606, 1, 1, 0},
        {"down from the last element stays", 1, 9999, 607, 1, 1, 9999},
        {"down from the formula row stays", 1, 10000, 607, 1, 1, 10000},
        {"up from the formula row stays", 1, 10000, 606, 1, 1, 10000},
        {"left stops at 1", 1, 1, 608, 2, 1, 1},
        {"right into a column without a list goes to its name row", 1, 2, 609, 1, 2, 0},
        {"right stops at 99", 97, 0, 609, 5, 99, 0},
    };
    for (const auto& c : cases) {
        // A new grid for each case keeps the scroll state of one case out of the next.
        ListEditorWindow* grid = Grid(4);
        grid->SetPosition(c.column, c.line);
        grid->DispPositionMove(true);
        Key(grid, c.key, c.times);
        EXPECT_EQ(grid->Column(), c.toColumn) << c.what;
        EXPECT_EQ(grid->Line(), c.toLine) << c.what;
        // The current cell is in view afterwards.
        EXPECT_EQ(grid->IsRevercePositionIndicate(), 0) << c.what;
        holder->Remove(grid, 0);
        delete grid;
    }
}

TEST_F(ListEditorGridTest, ReachingColumn99WidensTheHorizontalRangeTo101) {
    ListEditorWindow* grid = Grid(4);
    grid->SetPosition(95, 0);
    grid->DispPositionMove(true);
    // Four presses go from 95 to 99; the other six must leave the column there.
    Key(grid, 609, 10);
    EXPECT_EQ(grid->Column(), 99);
    EXPECT_EQ(grid->HorizontalBar()->info.maximum, 101);
}

TEST_F(ListEditorGridTest, DownInAColumnWithoutAListDoesNothing) {
    // The list is deleted so that column 3 names a list that does not exist.
    BMCSDeleteVariable("system", statlisttest::ListName(3).c_str());
    ListEditorWindow* grid = Grid(4);
    grid->SetPosition(3, 0);
    EXPECT_FALSE(grid->MovePosition(607, true));
    EXPECT_EQ(grid->Line(), 0);
}

TEST_F(ListEditorGridTest, ScrollRangeFollowsTheLongestList) {
    std::vector<const char*> many(300, "1");
    MakeList(statlisttest::ListName(1), {"1", "2", "3", "4", "5"});
    ListEditorWindow* grid = Grid(4);
    // Five elements still give a range of 202. With 300 elements it becomes 301, one line past the
    // end, and the grid picks that up without being told to reload.
    EXPECT_EQ(grid->GetMaxLine(), 202);
    MakeList(statlisttest::ListName(2), many);
    EXPECT_EQ(grid->GetMaxLine(), 301);
}

TEST_F(ListEditorGridTest, TappingACellMovesThereAfterTheEntryIsCommitted) {
    MakeList(statlisttest::ListName(1), {"1", "2", "3"});
    MakeList(statlisttest::ListName(2), {"4", "5", "6"});
    ListEditorWindow* grid = Grid(4);
    Tap(grid->DataCell(1, 2));
    EXPECT_EQ(grid->Column(), 2);
    EXPECT_EQ(grid->Line(), 3);
    EXPECT_EQ(holder->Count(ListEditorWindow::kMsgCommitEntry), 1);
    EXPECT_EQ(holder->Count(ListEditorWindow::kMsgRefocus), 1);

    Tap(grid->FormulaCell(0));
    EXPECT_EQ(grid->Column(), 1);
    EXPECT_EQ(grid->Line(), 10000);

    // A failed commit keeps the position.
    grid->errorPending = true;
    Tap(grid->NameCell(1));
    EXPECT_EQ(grid->Line(), 10000);
    grid->errorPending = false;

    // A list deleted elsewhere: the tap lands on the column's name row.
    BMCSDeleteVariable("system", statlisttest::ListName(2).c_str());
    Tap(grid->DataCell(1, 1));
    EXPECT_EQ(grid->Column(), 2);
    EXPECT_EQ(grid->Line(), 0);

    // While an error is shown, taps are ignored.
    grid->messagesAllowed = false;
    // A tap that got through would have moved the position to column 1.
    Tap(grid->DataCell(0, 0));
    EXPECT_EQ(grid->Column(), 2);
}

}  // namespace

// Guards the range operations of the grid's menus against torn rows
// (sort), lost or misplaced contents (fill, sequence, clear), wrong
// finds and trims, and formats that unshare cells they do not change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/graph-app/ColorSettings.h"
#include "apps/spreadsheet/QDSheetFillVisitor.h"
#include "apps/spreadsheet/QDSheetFormatVisitors.h"
#include "apps/spreadsheet/QDSheetSortColVisitor.h"
#include "apps/spreadsheet/QDSheetTraverseVisitor.h"
#include "apps/spreadsheet/QDSpreadSheetSelection.h"
#include "apps/spreadsheet/QDSpreadSheetUndoThing.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "cas/kernel/QDExpression.h"
#include "runtime/ShellHooks.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDProgressBar.h"
#include "SheetFixture.h"

namespace {

using SheetSort = SheetTest;
using SheetFind = SheetTest;
using SheetFill = SheetTest;
using SheetFormat = SheetTest;

// Keys 3, nothing, the text b and 1 in A1:A4 with a row tag in B and a
// formula naming its own row in C; D lies outside the sorted range.
TEST_F(SheetSort, RowsMoveWholeInBothDirections) {
    struct Case {
        bool ascending;
        const char* keys;
        const char* tags;
    };
    const std::vector<Case> cases = {
        {true, "1,3,b,", "r4,r1,r3,r2"},
        {false, "b,3,1,", "r3,r1,r4,r2"},
    };
    for (const Case& c : cases) {
        doc->Destroy();
        Put("A1", "3");
        Put("A3", "b");
        Put("A4", "1");
        for (int r = 1; r <= 4; ++r) {
            const std::string b = "B" + std::to_string(r), d = "D" + std::to_string(r);
            Put(b.c_str(), ("\"r" + std::to_string(r) + "\"").c_str());
            Put(d.c_str(), ("\"d" + std::to_string(r) + "\"").c_str());
        }
        Put("C1", "=A1+10");
        doc->Evaluate();
        QDSheetSortColVisitor sort(doc, Range("A1", "C4"), c.ascending, 0);
        ASSERT_TRUE(sort.SortRange()) << c.ascending;
        EXPECT_EQ(Column('A', 1, 4), c.keys) << c.ascending;
        EXPECT_EQ(Column('B', 1, 4), c.tags) << c.ascending;
        EXPECT_EQ(Column('D', 1, 4), "d1,d2,d3,d4") << "outside the range nothing moves";
        // The formula moved with its row and still names that row's key.
        EXPECT_EQ(Edit("C2"), "=A2+10") << c.ascending;
        EXPECT_EQ(Shown("C2"), "13") << c.ascending;
    }
}

// Equal keys keep their order, in both directions.
TEST_F(SheetSort, EqualKeysKeepTheirOrder) {
    const char* keys[] = {"2", "1", "2", "1", "2"};
    for (bool ascending : {true, false}) {
        doc->Destroy();
        for (int r = 1; r <= 5; ++r) {
            Put(("A" + std::to_string(r)).c_str(), keys[r - 1]);
            Put(("B" + std::to_string(r)).c_str(), std::to_string(r).c_str());
        }
        doc->Evaluate();
        QDSheetSortColVisitor sort(doc, Range("A1", "B5"), ascending, 0);
        ASSERT_TRUE(sort.SortRange());
        EXPECT_EQ(Column('B', 1, 5), ascending ? "2,4,1,3,5" : "1,3,5,2,4") << ascending;
    }
}

// A break at any point of the sort (while ordering or between columns)
// leaves the sheet either fully sorted or as it was, never with some
// columns permuted and others not.
TEST_F(SheetSort, ABreakNeverTearsRows) {
    const auto savedBreak = shellHooks().breakRequested;
    const int wasRunning = IsQuandrelRunning();
    SetQuandrelRunning(1);
    static long left = 0;
    shellHooks().breakRequested = [] { return --left < 0; };
    int stopped = 0;
    for (long n = 0; n < 16; ++n) {
        doc->Destroy();
        for (int r = 1; r <= 6; ++r)
            for (char col : {'A', 'B', 'C', 'D'})
                Put((std::string(1, col) + std::to_string(r)).c_str(), std::to_string(7 - r).c_str());
        doc->Evaluate();
        SysGlobalSet(kSysBusyPhase, 1);
        left = n;
        QDSheetSortColVisitor sort(doc, Range("A1", "D6"), true, 0);
        const bool sorted = sort.SortRange();
        left = 1L << 30;
        SysGlobalSet(kSysBusyPhase, 0);
        SysGlobalSet(kSysBreakSeen, 0);
        stopped += !sorted;
        const std::string want = sorted ? "1,2,3,4,5,6" : "6,5,4,3,2,1";
        for (char col : {'A', 'B', 'C', 'D'}) EXPECT_EQ(Column(col, 1, 6), want) << "break after " << n << " in " << col;
    }
    EXPECT_GT(stopped, 5) << "the breaks reached both phases";
    shellHooks().breakRequested = savedBreak;
    SetQuandrelRunning(wasRunning);
}

// The status bar's progress bar is there while a sort runs, only grows,
// and is gone afterwards, after a break as well.
std::vector<int> gSeenProgress;
long gBreakAfter = 0;

int StatusProgress() {
    KitPresentationManager* pm = KitThing::Presentation();
    for (KitThing* t = pm ? pm->first : nullptr; t; t = t->next)
        if (auto* bar = dynamic_cast<QDProgressBar*>(t)) return bar->value;
    return -1;
}

TEST_F(SheetSort, ProgressShowsWhileSorting) {
    const auto savedBreak = shellHooks().breakRequested;
    const int wasRunning = IsQuandrelRunning();
    SetQuandrelRunning(1);
    shellHooks().breakRequested = [] {
        gSeenProgress.push_back(StatusProgress());
        return --gBreakAfter < 0;
    };
    for (const long breakAfter : {1L << 30, 3L}) {
        doc->Destroy();
        for (int r = 1; r <= 20; ++r) {
            Put(("A" + std::to_string(r)).c_str(), std::to_string(21 - r).c_str());
            Put(("B" + std::to_string(r)).c_str(), std::to_string(r).c_str());
        }
        doc->Evaluate();
        gSeenProgress.clear();
        gBreakAfter = breakAfter;
        SysGlobalSet(kSysBusyPhase, 1);
        QDSheetSortColVisitor sort(doc, Range("A1", "B20"), true, 0);
        const bool sorted = sort.SortRange();
        SysGlobalSet(kSysBusyPhase, 0);
        SysGlobalSet(kSysBreakSeen, 0);
        EXPECT_EQ(sorted, breakAfter > 3);
        ASSERT_FALSE(gSeenProgress.empty());
        EXPECT_GE(gSeenProgress.front(), 0) << "shown from the start";
        for (size_t i = 1; i < gSeenProgress.size(); ++i) EXPECT_GE(gSeenProgress[i], gSeenProgress[i - 1]);
        if (sorted) {
            // Ordering 19 rows is 950 of the 990 units; the last check comes
            // before the second column moves.
            EXPECT_EQ(gSeenProgress.back(), 97);
        }
        EXPECT_EQ(StatusProgress(), -1) << "removed after the sort";
    }
    shellHooks().breakRequested = savedBreak;
    SetQuandrelRunning(wasRunning);
}

// The undo record swaps the sheet with its snapshot: undo restores the
// order, a second undo sorts again.
TEST_F(SheetSort, UndoRestoresAndRedoes) {
    Put("A1", "3");
    Put("A2", "1");
    Put("A3", "2");
    doc->Evaluate();
    QDSpreadSheetUndoThing record(doc);
    ASSERT_TRUE(record.HasSnapshot());
    QDSheetSortColVisitor sort(doc, Range("A1", "A3"), true, 0);
    ASSERT_TRUE(sort.SortRange());
    EXPECT_EQ(Column('A', 1, 3), "1,2,3");
    record.Undo();
    EXPECT_EQ(Column('A', 1, 3), "3,1,2");
    record.Undo();
    EXPECT_EQ(Column('A', 1, 3), "1,2,3");
}

// A single cell sorts its whole column, trimmed to what the column holds.
TEST_F(SheetSort, OneCellSortsItsColumn) {
    Put("B1", "5");
    Put("B2", "4");
    Put("B3", "6");
    doc->Evaluate();
    QDSheetSortColVisitor sort(doc, Range("B2", "B2"), true, 0);
    EXPECT_EQ(sort.range.AbsRow0(), 1);
    EXPECT_EQ(sort.range.AbsRow1(), 3);
    EXPECT_EQ(sort.keyColumn, 2);
    ASSERT_TRUE(sort.SortRange());
    EXPECT_EQ(Column('B', 1, 3), "4,5,6");
}

TEST_F(SheetFind, MatchRules) {
    Put("A1", "\"XaBc\"");
    Put("A2", "=2+3");
    Put("B1", "\"ab\"");
    doc->Evaluate();
    struct Case {
        const char* text;
        bool matchCase, entireCell, values;
        QDCellReference found;
    };
    const std::vector<Case> cases = {
        {"ab", false, false, true, QDCellReference(1, 1)},
        {"ab", true, false, true, QDCellReference(1, 2)},
        {"ab", false, true, true, QDCellReference(1, 2)},
        {"xabcd", false, false, true, QDCellReference(-1, -1)},
        {"5", false, false, true, QDCellReference(2, 1)},
        {"2+", false, false, false, QDCellReference(2, 1)},
        {"2+", false, false, true, QDCellReference(-1, -1)},
    };
    for (const Case& c : cases) {
        QDSheetFindCellVisitor find(doc, QDCellRange(0, 0, 0, 0));
        find.matchCase = c.matchCase;
        find.entireCell = c.entireCell;
        find.lookInValues = c.values;
        QDString text(c.text);
        EXPECT_EQ(find.FindCell(text), c.found) << c.text << " case " << c.matchCase << " entire " << c.entireCell;
    }
}

// Find-next goes on after the current cell in search order and ends with
// (-1, -1) after the last match.
TEST_F(SheetFind, FindNextWalksInSearchOrder) {
    Put("A3", "\"k\"");
    Put("B1", "\"k\"");
    Put("A1", "\"k\"");
    struct Case {
        bool byColumns;
        std::vector<QDCellReference> order;
    };
    const std::vector<Case> cases = {
        {true, {QDCellReference(1, 1), QDCellReference(3, 1), QDCellReference(1, 2), QDCellReference(-1, -1)}},
        {false, {QDCellReference(1, 1), QDCellReference(1, 2), QDCellReference(3, 1), QDCellReference(-1, -1)}},
    };
    for (const Case& c : cases) {
        QDSheetFindCellVisitor find(doc, QDCellRange(0, 0, 0, 0));
        find.byColumns = c.byColumns;
        QDString text("k");
        for (size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(find.FindCell(text), c.order[i]) << c.byColumns << " step " << i;
            find.startAfterCurrent = 1;
        }
    }
}

TEST_F(SheetFind, TrimAndCompactRanges) {
    Put("B7", "1");
    QDCellRange columns(0, 1, 0, 2);
    EXPECT_FALSE(doc->TrimRange(columns));
    EXPECT_EQ(columns, Range("A1", "B7"));

    doc->Destroy();
    Put("C3", "1");
    Put("E9", "\"x\"");
    Put("D5", "");  // an empty cell is not content
    QDCellRange block = Range("A1", "F20");
    EXPECT_FALSE(doc->CompactRange(block));
    EXPECT_EQ(block, Range("C3", "E9"));
    QDCellRange rows(1, 0, 4, 0);
    EXPECT_FALSE(doc->TrimRange(rows));
    EXPECT_EQ(rows, Range("A1", "C4")) << "C3 is the last content of rows 1-4";
    QDCellRange plain = Range("A1", "F20");
    EXPECT_FALSE(doc->TrimRange(plain)) << "only whole rows or columns are trimmed";
    EXPECT_EQ(plain, Range("A1", "F20"));

    doc->Destroy();
    QDCellRange nothing(0, 1, 0, 2);
    EXPECT_TRUE(doc->TrimRange(nothing));
    QDCellRange empty = Range("B2", "D4");
    EXPECT_TRUE(doc->CompactRange(empty));
    EXPECT_EQ(empty, Range("B2", "B2"));
}

// A typed entry filled into a range moves its references by each cell's
// distance from the first; the cells keep their own colours.
TEST_F(SheetFill, EntryMovesReferencesAndKeepsColours) {
    Put("A1", "1");
    Put("A2", "2");
    Put("A3", "3");
    Put("B2", "0");
    Cell("B2")->SetAreaColor(0x07E0);
    ASSERT_TRUE(doc->Fill(Range("B1", "B3"), QDString("=A1+2")));
    EXPECT_EQ(Edit("B3"), "=A3+2");
    EXPECT_EQ(Column('B', 1, 3), "3,4,5");
    EXPECT_EQ(Cell("B2")->GetAreaColor(), 0x07E0);
    EXPECT_FALSE(doc->Fill(Range("C1", "C2"), QDString("=1+")));
    EXPECT_EQ(Cell("C1"), nullptr) << "a refused entry changes nothing";
}

// One copied cell pasted into a range: each copy's references move as if
// it were copied there from where it came.
TEST_F(SheetFill, PasteFillFromOneCopiedCell) {
    Put("A1", "1");
    Put("A2", "2");
    Put("B1", "=A1+1");
    Cell("B1")->SetBold(true);
    QDSpreadSheetSelection copied(doc, Range("B1", "B1"));
    ASSERT_TRUE(copied.OwnContents());
    QDCellRange target = Range("C1", "C2");
    doc->PasteFill(&copied, target);
    // C1 is one column right of B1: =B1+1, and C2 one row lower.
    EXPECT_EQ(Edit("C2"), "=B2+1");
    EXPECT_EQ(Column('C', 1, 2), "3,1");
    EXPECT_TRUE(Cell("C2")->IsBold()) << "the copy brings its format";
}

// A list goes down a column; what passes row 999 is dropped with "Data
// outside range", and a list that ends on row 999 fits without a warning.
TEST_F(SheetFill, SequenceDownToTheGridsEnd) {
    struct Case {
        int startRow;
        int lastFilled;
        int warning;
    };
    const std::vector<Case> cases = {{2, 6, 0}, {997, 999, kMsgDataOutsideRange}, {995, 999, 0}};
    for (const Case& c : cases) {
        doc->Destroy();
        doc->warning = 0;
        doc->Sequence(QDCellReference(c.startRow, 1), QDExpression("{1,2,x,4,5}", 0));
        EXPECT_EQ(doc->warning, c.warning) << c.startRow;
        EXPECT_EQ(Edit(("A" + std::to_string(c.startRow)).c_str()), "1") << c.startRow;
        EXPECT_EQ(Edit(("A" + std::to_string(c.startRow + 2)).c_str()), "=x") << c.startRow;
        EXPECT_NE(Cell(("A" + std::to_string(c.lastFilled)).c_str()), nullptr) << c.startRow;
        EXPECT_EQ(doc->rows, c.lastFilled) << "no cell is made past the list";
    }
}

TEST_F(SheetFill, ClearEmptiesContentsAndKeepsFormats) {
    Put("A1", "5");
    Put("A2", "=A1");
    Cell("A1")->SetBold(true);
    QDSheetClearVisitor clear(doc);
    clear.VisitRange(Range("A1", "A1"));
    EXPECT_TRUE(clear.cleared);
    ASSERT_NE(Cell("A1"), nullptr);
    EXPECT_EQ(Cell("A1")->GetDataType(), SheetDataCell::KindEmpty);
    EXPECT_TRUE(Cell("A1")->IsBold());
    EXPECT_EQ(Edit("A2"), "=A1");
}

// A format that is already what the cell has leaves the cell shared with
// the undo snapshot; a change makes it private first.
TEST_F(SheetFormat, UnchangedCellsStayShared) {
    Put("A1", "1");
    Put("A2", "2");
    Cell("A1")->SetBold(true);
    QDSpreadSheetDocument snapshot(0, 0);
    snapshot.Copy(doc);
    QDSheetBoldVisitor bold(doc, true);
    bold.VisitRange(Range("A1", "A2"));
    EXPECT_EQ(doc->GetAtCell(1, 1), snapshot.GetAtCell(1, 1)) << "already bold";
    EXPECT_NE(doc->GetAtCell(2, 1), snapshot.GetAtCell(2, 1));
    EXPECT_TRUE(Cell("A2")->IsBold());
    EXPECT_FALSE(snapshot.GetAtCell(2, 1)->IsBold()) << "the snapshot keeps its format";

    QDSheetColorVisitor area(doc, 0x001F, 0xF800, 2);
    area.VisitRange(Range("A1", "A1"));
    EXPECT_EQ(Cell("A1")->GetAreaColor(), 0xF800);
    EXPECT_EQ(Cell("A1")->GetCharColor(), 0) << "only the area was chosen";
}

TEST_F(SheetFormat, ColumnWidths) {
    Put("A1", "\"1\"");
    Put("B1", "\"longer text\"");
    doc->Evaluate();
    QDSheetSetWidthVisitor fit(doc);
    fit.SetOptimumWidth(QDCellRange(0, 1, 0, 3));
    ASSERT_LT(Cell("A1")->GetOptimumWidth(), 20);
    EXPECT_EQ(doc->columnHeader.GetWidth(1), 20) << "a narrow content still gets 20";
    EXPECT_EQ(doc->columnHeader.GetWidth(2), Cell("B1")->GetOptimumWidth());
    const int c = doc->columnHeader.GetWidth(3);
    QDSheetSetWidthVisitor set(doc);
    set.SetWidth(QDCellRange(0, 3, 0, 4), 200);
    EXPECT_EQ(doc->columnHeader.GetWidth(3), 160) << "widths stop at 160 (was " << c << ")";
    EXPECT_EQ(doc->columnHeader.GetWidth(4), 160);
}

// The style dialog starts from the range's colours, marking an item mixed
// when the positions differ.
TEST_F(SheetFormat, ColourDialogPresetAndApply) {
    Put("A1", "1");
    Put("A2", "2");
    Cell("A2")->SetAreaColor(0x07E0);
    StyleSetting setting;
    doc->SetPreSettingDialog(setting, Range("A1", "A2"));
    EXPECT_EQ(setting.character.kind, 0);
    EXPECT_EQ(setting.area.kind, 3);
    setting.area.value = 0x001F;
    setting.character.value = 0xF800;
    doc->SetCellColor(setting, Range("A1", "B2"), 2);
    for (const char* at : {"A1", "A2", "B1", "B2"}) {
        ASSERT_NE(Cell(at), nullptr) << at;
        EXPECT_EQ(Cell(at)->GetAreaColor(), 0x001F) << at;
        EXPECT_EQ(Cell(at)->GetCharColor(), 0) << at;
    }
    StyleSetting same;
    doc->SetPreSettingDialog(same, Range("A1", "B2"));
    EXPECT_EQ(same.area.kind, 0);
    EXPECT_EQ(same.area.value, 0x001F);
}

} // namespace

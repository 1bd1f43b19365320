// Guards the grid's pen and command input: what a press selects (one
// block, or two separate markings of whole columns), dragging a copy of a
// block, resizing a column by its boundary, copy, paste, delete and the
// undo of each.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "apps/spreadsheet/QDSpreadSheetClipboard.h"
#include "apps/spreadsheet/SheetSeparateMarking.h"
#include "apps/spreadsheet/SpreadSheetModes.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "core/QDClipboard.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "SheetFixture.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// A grid over the frame's window, driven by queued pen messages.
class SheetGridInput : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        grid = new SpreadSheetWindow(KitRect(0, 0, 319, 400), doc);
        kit->base->Add(grid, 0);
        kit->pm->MoveFocusTree(grid);
        Run({});
    }
    void Run(std::initializer_list<KitMessage> messages) {
        for (KitMessage m : messages) kit->queue->Push(&m);
        kit->queue->Flush();
    }
    KitPoint Centre(const char* name) const { return grid->RectFromCell(At(name)).Center(); }
    // The middle of a column's letter cell.
    KitPoint Letter(int col) const {
        const KitRect r = grid->RectFromCell(QDCellReference(1, col));
        return KitPoint(static_cast<short>((r.left + r.right) / 2), 10);
    }
    // The pen messages as the presentation manager hands them to the grid.
    void Drag(KitPoint from, KitPoint to) {
        for (const KitMessage& m : {kittest::Pen(MsgPointerDown, from.x, from.y), kittest::Pen(MsgPointerMove, to.x, to.y),
                                    kittest::Pen(MsgPointerUp, to.x, to.y)}) {
            KitMessage routed(m);
            routed.target = grid;
            grid->Message(routed);
            Run({});
        }
    }
    void Tap(KitPoint p) { Drag(p, p); }
    void Send(unsigned short type, unsigned short data = 0) { Run({KitMessage(type, grid, nullptr, data)}); }
    void Undo() { kit->Send(3846); }

    SpreadSheetWindow* grid = nullptr;
};

TEST_F(SheetGridInput, PressAndDragSelectABlock) {
    Drag(Centre("A1"), Centre("B3"));
    EXPECT_TRUE(grid->selectionActive);
    EXPECT_EQ(grid->GetActiveRange(), Range("A1", "B3"));
    EXPECT_EQ(grid->selection.separateCount, 0);
    EXPECT_EQ(grid->GetSpreadSheetModeId(), SpreadSheetWindow::kSelectMode);
    Tap(Centre("C5"));
    EXPECT_EQ(grid->GetActiveRange(), Range("C5", "C5")) << "a cell press always replaces";
}

// Column letters: B then C are two markings; a third, A, replaces both
// (two at most); a row number after a column replaces too.
TEST_F(SheetGridInput, SeparateMarkingsOfWholeColumns) {
    Tap(Letter(2));
    EXPECT_EQ(grid->selection.separateCount, 1);
    EXPECT_EQ(grid->selection.separateKind, 2);
    Tap(Letter(3));
    EXPECT_EQ(grid->selection.separateCount, 2);
    EXPECT_EQ(grid->preSelection.AbsCol0(), 2);
    EXPECT_EQ(grid->selection.AbsCol0(), 3);
    QDCellRange joined;
    ASSERT_TRUE(CamouflageCellRange(&grid->preSelection, &grid->selection, &joined));
    EXPECT_EQ(joined.AbsCol0(), 2);
    EXPECT_EQ(joined.AbsCol1(), 3);
    Tap(Letter(1));
    EXPECT_EQ(grid->selection.separateCount, 1);
    EXPECT_EQ(grid->selection.AbsCol0(), 1);
    EXPECT_EQ(grid->preSelection.AbsCol0(), 1) << "no first marking is left";
    const KitRect row3 = grid->RectFromCell(QDCellReference(3, 1));
    Tap(KitPoint(10, static_cast<short>((row3.top + row3.bottom) / 2)));
    EXPECT_EQ(grid->selection.separateCount, 1);
    EXPECT_EQ(grid->selection.separateKind, 1);
    EXPECT_EQ(grid->selection.col0, 0);
}

// Delete clears both markings (one undo step brings both back); an arrow
// key takes the first marking off before the cursor moves.
TEST_F(SheetGridInput, TwoMarkingsUnderDeleteAndArrows) {
    Put("B1", "1");
    Put("C2", "2");
    Put("A1", "9");
    Tap(Letter(2));
    Tap(Letter(3));
    ASSERT_EQ(grid->selection.separateCount, 2);
    Send(MsgKeyDown, 600);
    EXPECT_EQ(Shown("B1"), "");
    EXPECT_EQ(Shown("C2"), "");
    EXPECT_EQ(Shown("A1"), "9");
    Undo();
    EXPECT_EQ(Shown("B1"), "1");
    EXPECT_EQ(Shown("C2"), "2");

    Tap(Letter(2));
    Tap(Letter(3));
    ASSERT_EQ(grid->selection.separateCount, 2);
    Send(MsgKeyDown, 607);
    EXPECT_EQ(grid->preSelection.AbsCol0(), 1) << "the first marking is gone";
    EXPECT_FALSE(grid->selectionActive);
    EXPECT_LT(grid->selection.separateCount, 2);
}

TEST(SheetMarkingRules, JoiningTwoMarkings) {
    struct Case {
        QDCellRange a, b;
        bool ok;
        QDCellRange joined;
    };
    auto R = [](int r0, int c0, int r1, int c1) {
        QDCellRange r;
        r.Set(r0, c0, r1, c1);
        return r;
    };
    const std::vector<Case> cases = {
        {R(0, 2, 999, 2), R(0, 5, 999, 5), true, R(0, 2, 999, 5)},
        {R(0, 5, 999, 6), R(0, 2, 999, 2), true, R(0, 2, 999, 6)},
        {R(3, 0, 3, 64), R(7, 0, 8, 64), true, R(3, 0, 8, 64)},
        {R(3, 0, 3, 64), R(0, 2, 999, 2), false, R(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        QDCellRange out;
        EXPECT_EQ(CamouflageCellRange(&c.a, &c.b, &out), c.ok);
        if (c.ok) { EXPECT_TRUE(out == c.joined) << out.row0 << "," << out.col0 << ":" << out.row1 << "," << out.col1; }
    }
}

// A press inside the selection drags a copy: released elsewhere the copy
// lands there (formulas moved) and the source stays; released on the
// start cell nothing is copied.
TEST_F(SheetGridInput, DraggingABlockCopiesIt) {
    Put("A1", "3");
    Put("A2", "=A1+1");
    doc->Evaluate();
    Drag(Centre("A1"), Centre("A2"));
    Drag(Centre("A1"), Centre("C1"));
    EXPECT_EQ(Column('C', 1, 2), "3,4");
    EXPECT_EQ(Edit("C2"), "=C1+1");
    EXPECT_EQ(Column('A', 1, 2), "3,4");
    EXPECT_EQ(grid->GetSpreadSheetModeId(), SpreadSheetWindow::kSelectMode);

    Drag(Centre("A1"), Centre("A2"));
    Drag(Centre("A2"), Centre("A2"));
    EXPECT_EQ(Cell("E1"), nullptr);
    EXPECT_EQ(grid->GetCursor(), At("A2")) << "a cancelled drag leaves the cursor where it began";
}

// A clone of the drag mode owns its own copy of the dragged block.
TEST_F(SheetGridInput, DragModeClonesOwnTheirCopies) {
    Put("A1", "1");
    auto* drag = new SpreadSheetDragMode(grid);
    drag->clipboard = grid->GetSelected();
    SCWMode* copy = drag->Clone();
    auto* twin = static_cast<SpreadSheetDragMode*>(copy);
    ASSERT_NE(twin->clipboard, nullptr);
    EXPECT_NE(twin->clipboard, drag->clipboard);
    delete drag;
    EXPECT_TRUE(twin->clipboard->FormatIsAvailable(QDSpreadSheetClipboard::kFormatSelection));
    delete copy;
}

TEST_F(SheetGridInput, ResizingAColumnByItsBoundary) {
    const int before = grid->ColWidth(3);
    const short boundary = static_cast<short>(grid->ColRight(3));
    Drag(KitPoint(static_cast<short>(boundary - 2), 10), KitPoint(static_cast<short>(boundary + 28), 10));
    EXPECT_EQ(grid->ColWidth(3), before + 30);
    Undo();
    EXPECT_EQ(grid->ColWidth(3), before);
    Drag(KitPoint(static_cast<short>(boundary - 2), 10), KitPoint(static_cast<short>(boundary - 200), 10));
    EXPECT_EQ(doc->columnHeader.GetWidth(3), 20) << "never narrower than 20";
}

TEST_F(SheetGridInput, CopyPasteDeleteAndUndo) {
    Put("A1", "3");
    Put("A2", "=A1+1");
    doc->Evaluate();
    Drag(Centre("A1"), Centre("A2"));
    Send(MsgCopy);
    Tap(Centre("C1"));
    Send(MsgPaste);
    EXPECT_EQ(Column('C', 1, 2), "3,4");
    EXPECT_EQ(grid->GetActiveRange(), Range("C1", "C2")) << "the pasted block is selected";
    Send(MsgKeyDown, 600);
    EXPECT_EQ(Column('C', 1, 2), ",");
    Undo();
    EXPECT_EQ(Column('C', 1, 2), "3,4");
    Undo();
    EXPECT_EQ(Column('C', 1, 2), ",") << "undo again redoes";
}

// What the grid hands to the desktop and which error boxes it shows,
// recorded in place of the desktop and the boxes.
struct DesktopRecorder {
    DesktopRecorder() {
        texts().clear();
        shown().clear();
        savedCopy = toolkitHostHooks().copyToDesktopClipboard;
        toolkitHostHooks().copyToDesktopClipboard = [](QDClipboard* clip, bool) {
            QDString text;
            if (clip && clip->AsString(text)) texts().push_back(text.Text());
            return true;
        };
        savedPresenter = SetErrorWindowPresenter([](const char*, const char* text, bool) {
            shown().push_back(text ? text : "");
            return 1002;
        });
    }
    ~DesktopRecorder() {
        toolkitHostHooks().copyToDesktopClipboard = savedCopy;
        SetErrorWindowPresenter(savedPresenter);
    }
    static std::vector<std::string>& texts() {
        static std::vector<std::string> t;
        return t;
    }
    static std::vector<std::string>& shown() {
        static std::vector<std::string> s;
        return s;
    }
    bool (*savedCopy)(QDClipboard*, bool) = nullptr;
    ErrorWindowPresenter savedPresenter = nullptr;
};

// Copy and cut leave the block on the desktop as tab-separated lines
// (the last text handed over is what other programs read); two markings
// have no one shape, so both refuse them and copy nothing.
TEST_F(SheetGridInput, CopyAndCutHandTheDesktopTabSeparatedText) {
    DesktopRecorder desktop;
    Put("A1", "1");
    Put("B1", "2");
    Put("A2", "x");
    Put("B2", "\"abc\"");
    doc->Evaluate();
    Drag(Centre("A1"), Centre("B2"));
    Send(MsgCopy);
    ASSERT_FALSE(desktop.texts().empty());
    EXPECT_EQ(desktop.texts().back(), "1\t2\rx\tabc");
    QDClipboard* copied = kit->frame->GetClipboard();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->FormatIsAvailable(QDSpreadSheetClipboard::kFormatSelection)) << "pastes as cells";

    Drag(Centre("A2"), Centre("A2"));
    Send(MsgCut);
    EXPECT_EQ(desktop.texts().back(), "x");
    EXPECT_EQ(Shown("A2"), "") << "cut clears";
    Undo();
    EXPECT_EQ(Shown("A2"), "x");

    Tap(Letter(1));
    Tap(Letter(2));
    ASSERT_EQ(grid->selection.separateCount, 2);
    const size_t handed = desktop.texts().size();
    copied = kit->frame->GetClipboard();
    for (unsigned short command : {MsgCopy, MsgCut}) {
        desktop.shown().clear();
        Send(command);
        EXPECT_EQ(desktop.shown(), std::vector<std::string>{"Invalid Dimension"}) << command;
    }
    EXPECT_EQ(desktop.texts().size(), handed);
    EXPECT_EQ(kit->frame->GetClipboard(), copied) << "the clipboard keeps the earlier copy";
    EXPECT_EQ(Shown("A1"), "1") << "a refused cut clears nothing";
}

// A pen held at the grid's edge while it marks scrolls the grid on each
// tick of the timer (nine toolkit ticks), and the marking follows; lifting
// the pen ends it. The ticks are driven here, never waited for.
TEST_F(SheetGridInput, HoldingThePenAtAnEdgeScrollsWhileMarking) {
    auto send = [&](unsigned short type, KitPoint p) {
        KitMessage m = kittest::Pen(type, p.x, p.y);
        m.target = grid;
        grid->Message(m);
        Run({});
    };
    auto tick = [&](int n) {
        for (int i = 0; i < n; ++i) {
            kit->queue->TimerTick();
            Run({});
        }
    };
    const KitRect g = grid->gridRect;
    send(MsgPointerDown, Centre("B2"));
    const KitPoint bottom(Centre("B2").x, static_cast<short>(g.bottom - 2));
    send(MsgPointerMove, bottom);
    const int shownRows = grid->lastRow;
    const int endRow = grid->selection.AbsRow1();
    tick(8);
    EXPECT_EQ(grid->firstRow, 1) << "not before the ninth tick";
    tick(1);
    EXPECT_EQ(grid->firstRow, 2);
    EXPECT_EQ(grid->selection.AbsRow1(), endRow + 1) << "the marking follows the held pen";
    tick(9 * 3);
    EXPECT_EQ(grid->firstRow, 5);
    EXPECT_EQ(grid->lastRow, shownRows + 4);

    // Towards the right edge the columns scroll; away from the edges nothing.
    send(MsgPointerMove, KitPoint(static_cast<short>(g.right - 1), static_cast<short>((g.top + g.bottom) / 2)));
    tick(9);
    EXPECT_EQ(grid->firstRow, 5);
    EXPECT_EQ(grid->firstCol, 2);
    send(MsgPointerMove, Centre("D8"));
    tick(18);
    EXPECT_EQ(grid->firstCol, 2);

    send(MsgPointerUp, Centre("D8"));
    send(MsgPointerDown, Centre("D8"));
    send(MsgPointerMove, KitPoint(Centre("D8").x, static_cast<short>(g.bottom - 1)));
    send(MsgPointerUp, KitPoint(Centre("D8").x, static_cast<short>(g.bottom - 1)));
    const int firstAfter = grid->firstRow;
    tick(27);
    EXPECT_EQ(grid->firstRow, firstAfter) << "no scrolling once the pen is lifted";

    // A dragged block: the drop cursor follows the scrolled rows and the
    // block lands where the pen is lifted.
    grid->ScrollGrid(1, 1);
    Put("A1", "5");
    Tap(Centre("A1"));
    send(MsgPointerDown, Centre("A1"));
    ASSERT_EQ(grid->GetSpreadSheetModeId(), SpreadSheetWindow::kDragMode);
    const KitPoint edge(Centre("A1").x, static_cast<short>(g.bottom - 1));
    send(MsgPointerMove, edge);
    const int dropRow = grid->GetDropCursor().AbsRow();
    tick(18);
    EXPECT_EQ(grid->firstRow, 3);
    EXPECT_EQ(grid->GetDropCursor().AbsRow(), dropRow + 2);
    send(MsgPointerUp, edge);
    EXPECT_EQ(Shown(("A" + std::to_string(dropRow + 2)).c_str()), "5");
}

// The scroll bars move the view and give the grid the focus.
TEST_F(SheetGridInput, ScrollBarsMoveTheView) {
    ASSERT_NE(grid->vScrollBar, nullptr);
    ASSERT_NE(grid->hScrollBar, nullptr);
    kit->pm->MoveFocusTree(kit->base);
    KitMessage down(SignalType(SpreadSheetWindow::kVScrollId), grid, grid->vScrollBar, 1);
    down.number = 40;
    grid->Message(down);
    EXPECT_EQ(grid->firstRow, 40);
    EXPECT_EQ(kit->pm->inputThing, grid);
    KitMessage right(SignalType(SpreadSheetWindow::kHScrollId), grid, grid->hScrollBar, 1);
    right.number = 7;
    grid->Message(right);
    EXPECT_EQ(grid->firstCol, 7);
    EXPECT_EQ(grid->firstRow, 40);
}

// A paste onto two markings lands in the second, and the first is taken
// off: nothing is left marked that the paste did not fill.
TEST_F(SheetGridInput, PasteOntoTwoMarkingsDropsTheFirst) {
    Put("A1", "1");
    Put("A2", "2");
    kit->frame->SetClipboard(new QDSpreadSheetClipboard(doc, Range("A1", "A2")));
    Tap(Letter(2));
    Tap(Letter(3));
    ASSERT_EQ(grid->selection.separateCount, 2);
    Send(MsgPaste);
    EXPECT_EQ(Column('C', 1, 2), "1,2");
    EXPECT_EQ(Column('B', 1, 2), ",");
    EXPECT_LT(grid->selection.separateCount, 2);
    EXPECT_TRUE(grid->preSelection == QDCellRange()) << "the first marking is gone";
    Send(MsgKeyDown, 600);
    EXPECT_EQ(Column('C', 1, 2), ",") << "Delete clears the pasted block";
    EXPECT_EQ(Shown("A1"), "1");
}

// One copied cell fills a selected range.
TEST_F(SheetGridInput, OneCellPastesIntoARange) {
    Put("A1", "7");
    QDSpreadSheetClipboard one(doc, Range("A1", "A1"));
    Drag(Centre("B1"), Centre("C3"));
    EXPECT_TRUE(grid->Paste(&one, true));
    EXPECT_EQ(Column('B', 1, 3), "7,7,7");
    EXPECT_EQ(Column('C', 1, 3), "7,7,7");
}

// Text on the clipboard: a list fills a column and is selected, other
// text goes into the target cell as typed.
TEST_F(SheetGridInput, PastingText) {
    Tap(Centre("B2"));
    QDTextClipboard list("{1,2,3}");
    EXPECT_TRUE(grid->Paste(&list, true));
    EXPECT_EQ(Column('B', 2, 4), "1,2,3");
    EXPECT_EQ(grid->GetActiveRange(), Range("B2", "B4"));
    Tap(Centre("C1"));
    QDTextClipboard word("pear");
    EXPECT_FALSE(grid->Paste(&word, false));
    EXPECT_TRUE(grid->Paste(&word, true));
    EXPECT_EQ(Shown("C1"), "pear");
    Tap(Centre("A6"));
    QDTextClipboard table("1\t2\r3\t4");
    EXPECT_TRUE(grid->Paste(&table, true));
    EXPECT_EQ(Column('B', 6, 7), "2,4");
}


// Data dragged over the grid from another window: the grid, idle since it
// gained the focus, asks the drag source for its item when the pen comes
// over it, shows the drop cursor under the pen, and pastes the item where
// the pen is lifted; leaving the grid hides the cursor again and a pen
// lifted outside drops nothing.
TEST_F(SheetGridInput, DataDraggedFromAnotherWindowDropsUnderThePen) {
    EXPECT_TRUE(grid->IsWaitForDropMode()) << "the grid gained the focus";
    KitRect sourceRect(0, 410, 199, 439);
    auto* source = new MathWindowQD(sourceRect, false, 8, false, MathWindowSingleLine, 0x7800, 0x7800,
                                    0, 0, 0);
    kit->base->Add(source, 0);
    source->status |= KitThing::StatusVisible;
    ASSERT_TRUE(source->SetMathObject(QDString("{7,8}"), false));
    kit->pm->MoveFocusTree(source);
    Run({});
    EXPECT_TRUE(grid->IsWaitForDropMode()) << "losing the focus keeps the grid waiting";
    source->SelectAll();
    KitMessage press = kittest::Pen(MsgPointerDown, 20, 420);
    press.target = source;
    source->Message(press);
    Run({});
    ASSERT_EQ(kit->pm->GetDragObject(), source);

    auto toGrid = [&](unsigned short type, KitPoint p) {
        KitMessage m = kittest::Pen(type, p.x, p.y);
        m.target = grid;
        grid->Message(m);
        Run({});
    };
    toGrid(MsgPointerEnter, Centre("B2"));
    EXPECT_TRUE(grid->dragCursorShown);
    toGrid(MsgPointerMove, Centre("C3"));
    EXPECT_EQ(grid->GetDropCursor(), At("C3"));
    toGrid(MsgPointerExit, KitPoint(20, 420));
    EXPECT_FALSE(grid->dragCursorShown);
    toGrid(MsgPointerUp, KitPoint(20, 420));
    EXPECT_EQ(Shown("C3"), "") << "lifted outside the grid";

    toGrid(MsgPointerEnter, Centre("B2"));
    toGrid(MsgPointerMove, Centre("B2"));
    toGrid(MsgPointerUp, Centre("B2"));
    EXPECT_EQ(Shown("B2"), "7");
    EXPECT_EQ(Shown("B3"), "8");
    EXPECT_EQ(source->GetRawText(false), QDString("{7,8}")) << "the source keeps its data";
    EXPECT_FALSE(grid->dragCursorShown);
    EXPECT_EQ(grid->GetCursor(), At("B2"));
    EXPECT_EQ(grid->GetSpreadSheetModeId(), SpreadSheetWindow::kSelectMode);
    Undo();
    EXPECT_EQ(Shown("B2"), "");
}

// With nothing being dragged, the pen coming over the waiting grid shows
// no drop cursor and lifting it moves nothing.
TEST_F(SheetGridInput, NothingDraggedShowsNoDropCursor) {
    ASSERT_TRUE(grid->IsWaitForDropMode());
    KitMessage enter = kittest::Pen(MsgPointerEnter, Centre("B2").x, Centre("B2").y);
    enter.target = grid;
    grid->Message(enter);
    EXPECT_FALSE(grid->dragCursorShown);
    KitMessage up = kittest::Pen(MsgPointerUp, Centre("B2").x, Centre("B2").y);
    up.target = grid;
    grid->Message(up);
    EXPECT_EQ(grid->GetCursor(), At("A1"));
}

// While a picture-plot window is open, the grid's sheet has two data
// columns and the plot's rows: clearing, formatting and filling by paste
// stay inside them whatever was marked.
TEST_F(SheetGridInput, PicturePlotKeepsCommandsInItsDataColumns) {
    for (const char* name : {"A1", "B1", "C1", "A2", "B2", "C2", "A60"}) Put(name, "5");
    kit->frame->ShowWindow(kit->Accompany(244), true);
    kit->pm->MoveFocusTree(grid);
    Run({});

    // Formatting whole row 1 makes A1 and B1 bold, not the t column.
    const KitRect row1 = grid->RectFromCell(At("A1"));
    Tap(KitPoint(10, static_cast<short>((row1.top + row1.bottom) / 2)));
    ASSERT_EQ(grid->GetActiveRange().col0, 0);
    grid->SetBold(true);
    EXPECT_TRUE(grid->GetBold(At("A1")));
    EXPECT_TRUE(grid->GetBold(At("B1")));
    EXPECT_FALSE(grid->GetBold(At("C1")));

    // Cut of B2:C2 clears B2 only; a marking wholly in the t column clears
    // nothing.
    Drag(Centre("B2"), Centre("C2"));
    Send(MsgCut);
    EXPECT_EQ(Shown("B2"), "");
    EXPECT_EQ(Shown("C2"), "5");
    EXPECT_EQ(Shown("A2"), "5");
    Drag(Centre("C1"), Centre("C2"));
    Send(MsgCut);
    EXPECT_EQ(Shown("C1"), "5");
    EXPECT_EQ(Shown("C2"), "5");

    // Whole column A cleared: rows past the plot's limit keep their data.
    Tap(Letter(1));
    Send(MsgCut);
    EXPECT_EQ(Shown("A1"), "");
    EXPECT_EQ(Shown("A60"), "5");
}

// The same through the presentation manager, as the pen really moves: the
// crossing into the grid shows the drop cursor under the pen (the crossing
// itself carries no position), it follows the pen, and the block lands
// where the pen is lifted.
TEST_F(SheetGridInput, DropThroughThePresentationManager) {
    KitRect sourceRect(0, 410, 199, 439);
    auto* source = new MathWindowQD(sourceRect, false, 8, false, MathWindowSingleLine, 0x7800, 0x7800, 0, 0, 0);
    kit->base->Add(source, 0);
    source->status |= KitThing::StatusVisible;
    ASSERT_TRUE(source->SetMathObject(QDString("{7,8}"), false));
    kit->pm->MoveFocusTree(source);
    Run({});
    source->SelectAll();
    Run({kittest::Pen(MsgPointerDown, 20, 420), kittest::Pen(MsgPointerMove, 60, 420)});
    ASSERT_EQ(kit->pm->GetDragObject(), source);
    Run({kittest::Pen(MsgPointerMove, Centre("B5").x, Centre("B5").y)});
    ASSERT_TRUE(grid->dragCursorShown);
    EXPECT_EQ(grid->GetDropCursor(), At("B5"));
    Run({kittest::Pen(MsgPointerMove, Centre("C7").x, Centre("C7").y)});
    EXPECT_EQ(grid->GetDropCursor(), At("C7"));
    Run({kittest::Pen(MsgPointerUp, Centre("C7").x, Centre("C7").y)});
    EXPECT_EQ(Shown("C7"), "7");
    EXPECT_EQ(Shown("C8"), "8");
    EXPECT_EQ(grid->GetCursor(), At("C7"));
}

} // namespace

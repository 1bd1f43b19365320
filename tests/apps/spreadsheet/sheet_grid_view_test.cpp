#include <gtest/gtest.h>

#include <string>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "core/streams/QDDocument.h"
#include "cas/support/StartedCasFixture.h"
#include "support/ScreenText.h"
#include "tests/toolkit/widgets/WidgetTestSupport.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

using widgettest::WidgetKit;

// A grid over the top of the screen, on a sheet filled as typing fills it.
class SheetGridView : public StartedCasTest {
protected:
    void SetUp() override {
        StartedCasTest::SetUp();
        kit = std::make_unique<WidgetKit>();
        doc = new QDSpreadSheetDocument(1, 1);
    }
    void TearDown() override {
        kit.reset();
        StartedCasTest::TearDown();
    }
    SpreadSheetWindow* Open(const KitRect& r = KitRect(0, 0, 319, 300)) {
        grid = new SpreadSheetWindow(r, doc);
        kit->frame->Add(grid, 0);
        Paint();
        return grid;
    }
    void Put(int row, int col, const char* typed) {
        SheetDataCell* c = doc->CloneDefaultDataCell(QDCellReference(row, col));
        c->SetFromEdit(typed, nullptr, false, false);
        doc->SetCell(QDCellReference(row, col), c);
    }
    // Evaluates what the grid asks to be evaluated, then draws it all.
    void Paint() {
        for (const KitMessage& m : kit->Drain())
            if (m.target == grid) grid->Message(m);
        kit->Paint(grid);
    }
    bool Shows(const KitRect& area, const char* text, KitFont* font = KitTextThing::GetBasicFont()) {
        return screentext::Shows(*kit->screen, area, text, font);
    }

    std::unique_ptr<WidgetKit> kit;
    QDSpreadSheetDocument* doc = nullptr;
    SpreadSheetWindow* grid = nullptr;
};

// The cell area lies right of the row numbers and below the column
// letters; scroll bars take a 26-pixel strip off its right and bottom.
TEST_F(SheetGridView, GeometryOfTheGrid) {
    Open(KitRect(0, 0, 319, 300));
    EXPECT_EQ(grid->gridRect.left, 40);
    EXPECT_EQ(grid->gridRect.top, 22);
    EXPECT_EQ(grid->gridRect.right, 319 - 26);
    EXPECT_EQ(grid->gridRect.bottom, 301 - 26);
    grid->ToggleScrollBars(false);
    EXPECT_EQ(grid->gridRect.right, 319);
    EXPECT_EQ(grid->gridRect.bottom, 301);

    const KitRect b3 = grid->RectFromCell(QDCellReference(3, 2));
    EXPECT_EQ(b3.left, 40 + 80);
    EXPECT_EQ(b3.top, 22 + 44);
    EXPECT_EQ(b3.Width(), 81);
    EXPECT_EQ(b3.Height(), 23);
    EXPECT_EQ(grid->CellFromPoint(KitPoint(125, 70)), QDCellReference(3, 2));
    EXPECT_EQ(grid->CellFromPoint(KitPoint(20000, 20000)).col, 64);
}

TEST_F(SheetGridView, HeadersCellsAndColours) {
    Put(1, 1, "5");
    Put(1, 2, "=A1+1");
    Put(2, 1, "long label text");
    Open();
    const KitRect& g = grid->gridRect;
    // Letters on the header grey, in the label colour; grid lines between.
    EXPECT_EQ(kit->At(g.left + 3, 3), SpreadSheetWindow::kHeaderColour);
    EXPECT_GT(kit->Count(KitRect(g.left, 0, g.left + 79, 21), SpreadSheetWindow::kHeaderLabelColour), 0);
    EXPECT_TRUE(Shows(KitRect(g.left, 0, g.left + 80, 21), "A"));
    EXPECT_TRUE(Shows(KitRect(0, g.top, 39, g.top + 22), "1"));
    EXPECT_EQ(kit->At(g.left + 80, g.top + 10), SpreadSheetWindow::kGridLineColour);

    // B1's formula shows its value; the text in A2 runs on over the empty B2.
    EXPECT_TRUE(Shows(grid->RectFromCell(QDCellReference(1, 2)), "6"));
    KitRect a2b2 = grid->RectFromCell(QDCellReference(2, 1));
    a2b2 |= grid->RectFromCell(QDCellReference(2, 2));
    EXPECT_TRUE(Shows(a2b2, "long label text"));
    EXPECT_FALSE(Shows(grid->RectFromCell(QDCellReference(2, 1)), "long label text"));
}

// Labels stop at the grid's last row and column; the view may reach past.
TEST_F(SheetGridView, NoLabelsPastTheGrid) {
    Open();
    grid->ToggleScrollBars(false);
    ASSERT_TRUE(grid->ScrollGrid(995, 62));
    Paint();
    EXPECT_GT(grid->lastRow, 999);
    EXPECT_GT(grid->lastCol, 64);
    const int y999 = grid->RowTop(999), y1000 = grid->RowTop(1000);
    EXPECT_TRUE(Shows(KitRect(0, static_cast<short>(y999), 39, static_cast<short>(y999 + 22)), "999"));
    EXPECT_EQ(screentext::Ink(*kit->screen, KitRect(2, static_cast<short>(y1000 + 2), 37,
                                                    static_cast<short>(y1000 + 20))),
              0);
    const int x64 = grid->ColLeft(64), x65 = grid->ColLeft(65);
    EXPECT_TRUE(Shows(KitRect(static_cast<short>(x64), 0, static_cast<short>(x64 + 80), 21), "BL"));
    EXPECT_EQ(kit->Count(KitRect(static_cast<short>(x65 + 2), 2, static_cast<short>(x65 + 70), 19),
                         SpreadSheetWindow::kHeaderLabelColour),
              0);
    // Scrolling further down than the last row shown, or to row 0, does nothing.
    EXPECT_FALSE(grid->ScrollGrid(999, 62));
    EXPECT_FALSE(grid->ScrollGrid(0, 62));
}

TEST_F(SheetGridView, WholeSheetSelectionTurnsTheLabelsWhiteOnBlack) {
    Open();
    grid->selection = QDCellRange();
    grid->selection.Set(0, 0, 999, 64);
    grid->selectionActive = true;
    Paint();
    const KitRect& g = grid->gridRect;
    EXPECT_EQ(kit->At(g.left - 20, 10), 0x0000) << "corner box";
    EXPECT_EQ(kit->Count(KitRect(g.left + 2, 2, g.left + 77, 19), SpreadSheetWindow::kHeaderLabelColour), 0);
    EXPECT_GT(kit->Count(KitRect(g.left + 2, 2, g.left + 77, 19), 0xFFFF), 0);
}

// A sheet marked for recalculation is never evaluated inside drawing: the
// grid asks itself (message 15) to evaluate and draw.
TEST_F(SheetGridView, DrawingAStaleSheetAsksForAnEvaluation) {
    Put(1, 1, "=2+2");
    Open();
    ASSERT_TRUE(Shows(grid->RectFromCell(QDCellReference(1, 1)), "4"));
    Put(1, 1, "=3+3");
    doc->needsEvaluation = true;
    kit->Paint(grid);
    EXPECT_FALSE(Shows(grid->RectFromCell(QDCellReference(1, 1)), "6"));
    int asks = 0;
    for (const KitMessage& m : kit->Drain()) {
        asks += m.type == MsgDraw && m.target == grid;
        if (m.target == grid) grid->Message(m);
    }
    EXPECT_EQ(asks, 1);
    kit->Paint(grid);
    EXPECT_TRUE(Shows(grid->RectFromCell(QDCellReference(1, 1)), "6"));
}

TEST_F(SheetGridView, CursorKeysMoveTheCursorWithinTheGrid) {
    Open();
    struct Case {
        unsigned short key;
        QDCellReference expected;
    };
    const Case cases[] = {{607, {2, 1}}, {609, {2, 2}}, {606, {1, 2}}, {606, {1, 2}}, {608, {1, 1}}, {608, {1, 1}}};
    for (const Case& c : cases) {
        grid->Message(widgettest::KeyMessage(c.key));
        EXPECT_EQ(grid->GetCursor(), c.expected) << c.key;
    }
    // The cursor outline is inverted in place: moving it back restores A1.
    const KitRect a1 = grid->RectFromCell(QDCellReference(1, 1));
    EXPECT_NE(kit->At(a1.left + 1, a1.top + 5), 0xFFFF);
}

// Typing on the grid goes into the entry line; ESC throws it away and the
// cell keeps its text; EXE stores and moves the cursor down.
TEST_F(SheetGridView, TypingOnTheGridEditsTheCursorCell) {
    Put(1, 1, "12");
    auto* window = new SpreadSheetModuleWindow(KitRect(0, 0, 319, 400), doc, nullptr, false);
    kit->frame->Add(window, 0);
    kit->pm->MoveFocusTree(window->Grid());
    kit->Drain();
    for (unsigned short key : {'3', '4'}) kit->Key(key);
    EXPECT_TRUE(window->Editing());
    EXPECT_STREQ(window->EntryLine()->DataGet().Text(), "34");
    kit->Key(27);
    EXPECT_FALSE(window->Editing());
    EXPECT_STREQ(window->EntryLine()->DataGet().Text(), "12");

    for (unsigned short key : {'=', 'a', '1', '*', '2'}) kit->Key(key);
    kit->Key(13);
    EXPECT_FALSE(window->Editing());
    EXPECT_EQ(window->Grid()->GetCursor(), QDCellReference(2, 1));
    QDString edit;
    doc->GetDataCell(1, 1)->GetEditString(edit);
    EXPECT_STREQ(edit.Text(), "=A1\xEE\x92" "2");
    EXPECT_EQ(doc->GetDataCell(1, 1)->GetState(), 5) << "=A1*2 in A1 names itself";
    kit->frame->Remove(window, 0);
    delete window;
}

// A sheet handed to the window by its owner (an eZettel strip keeps its
// sheet in memory) outlives the window with its cells; a sheet the window
// made itself is emptied when it closes.
TEST_F(SheetGridView, ClosingTheWindowLeavesAHandedInSheetAlone) {
    PQDDocument hold(doc);
    Put(2, 3, "42");
    auto* window = new SpreadSheetModuleWindow(KitRect(0, 0, 319, 400), doc, nullptr, false);
    kit->frame->Add(window, 0);
    EXPECT_EQ(window->Document(), doc);
    kit->frame->Remove(window, 0);
    delete window;
    ASSERT_NE(doc->GetDataCell(2, 3), nullptr);
    QDString edit;
    doc->GetDataCell(2, 3)->GetEditString(edit);
    EXPECT_STREQ(edit.Text(), "42");

    auto* own = new SpreadSheetModuleWindow(KitRect(0, 0, 319, 400), nullptr, nullptr, false);
    PQDDocument ownSheet(own->Document());
    own->Document()->SetCell(QDCellReference(1, 1), own->Document()->CloneDefaultDataCell(QDCellReference(1, 1)));
    delete own;
    EXPECT_EQ(static_cast<QDSpreadSheetDocument*>(ownSheet.Get())->GetAtCell(1, 1), nullptr);
}

} // namespace

namespace {

// While a formula is typed on the grid, the pen picks references into it:
// the range under the pen replaces the one shown before, and EXE stores
// the formula with it.
TEST_F(SheetGridView, ThePenPicksReferencesIntoATypedFormula) {
    Put(2, 2, "1");
    Put(3, 2, "2");
    auto* window = new SpreadSheetModuleWindow(KitRect(0, 0, 319, 400), doc, nullptr, false);
    kit->frame->Add(window, 0);
    SpreadSheetWindow* g = window->Grid();
    kit->pm->MoveFocusTree(g);
    kit->Drain();
    for (unsigned short key : {'=', 's', 'u', 'm', '('}) kit->Key(key);
    ASSERT_EQ(g->GetSpreadSheetModeId(), SpreadSheetWindow::kTextEchoMode);
    auto pen = [&](unsigned short type, const char* cell) {
        const QDCellReference at(std::atoi(cell + 1), cell[0] - 'A' + 1);
        const KitPoint p = g->RectFromCell(at).Center();
        KitMessage m(type, g);
        m.point = p;
        g->Message(m);
    };
    pen(MsgPointerDown, "B2");
    pen(MsgPointerMove, "B5");
    EXPECT_STREQ(window->EntryLine()->DataGet().Text(), "=sum(B2:B5");
    pen(MsgPointerMove, "B7");
    EXPECT_STREQ(window->EntryLine()->DataGet().Text(), "=sum(B2:B7");
    pen(MsgPointerUp, "B7");
    EXPECT_STREQ(window->EntryLine()->DataGet().Text(), "=sum(B2:B7");
    EXPECT_EQ(g->GetCursor(), QDCellReference(1, 1)) << "picking leaves the cursor on the edited cell";
    kit->Key(')');
    kit->Key(13);
    QDString edit;
    ASSERT_NE(doc->GetDataCell(1, 1), nullptr);
    doc->GetDataCell(1, 1)->GetEditString(edit);
    EXPECT_STREQ(edit.Text(), "=sum(B2:B7)");
    kit->frame->Remove(window, 0);
    delete window;
}

} // namespace

// The spreadsheet started as the launcher starts it, in its application
// frame: the toolbar, the format buttons that follow the cursor cell and
// the menu marks that follow the sheet and the edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "apps/launcher/AppStartFunctions.h"
#include "apps/spreadsheet/QDAlphaToolbar.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/QDSpreadSheetUndoThing.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetEditModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetEditWindow.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "cas/support/StartedCasFixture.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "toolkit/kit/KitRadioButton.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDTabbedWindow.h"

namespace {

constexpr unsigned short kUp = 606, kDown = 607, kLeft = 608, kRight = 609;
// The colour an enabled toolbar button draws its picture in.
constexpr uint16_t kInk = 0x5ACB;

class SheetModuleWindow : public StartedCasTest {
protected:
    void SetUp() override {
        StartedCasTest::SetUp();
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_SHEET(kit->pm);
        kit->queue->Flush();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t)) frame = f;
        ASSERT_NE(frame, nullptr);
        window = dynamic_cast<SpreadSheetModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(frame->ActiveWindow(), window);
    }
    void TearDown() override {
        kit.reset();
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        StartedCasTest::TearDown();
    }
    // A key as the keypad sends it, to whatever has the input.
    void Key(unsigned short key) {
        KitMessage m(MsgKeyDown);
        m.data = key;
        kit->queue->Push(&m);
        kit->queue->Flush();
    }
    void Type(const char* text) {
        for (const char* p = text; *p; ++p) Key(static_cast<unsigned char>(*p));
    }
    void Tap(KitPoint p) {
        kittest::QueueTap(p);
        kit->queue->Flush();
    }
    void TapCell(int row, int col) { Tap(window->Grid()->OnScreenRectFromCell(QDCellReference(row, col)).Center()); }
    std::string EntryText() const { return window->EntryLine()->DataGet().Text(); }
    KitMenuButton* MenuItem(unsigned short id) {
        return window->menuBar ? KitMenuEntryOf(window->menuBar->Find(id, 1)) : nullptr;
    }
    // The ids the format buttons show: justify, bold, decimal, eval mode.
    std::vector<unsigned short> Indicator() {
        return {window->justifyButton->ButtonId(), window->boldButton->id, window->decimalButton->id,
                window->evalButton->id};
    }
    SheetDataCell* Put(int row, int col, const char* typed) {
        QDSpreadSheetDocument* doc = window->Document();
        SheetDataCell* c = doc->CloneDefaultDataCell(QDCellReference(row, col));
        c->SetFromEdit(typed, nullptr, false, false);
        doc->SetCell(QDCellReference(row, col), c);
        return c;
    }

    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    SpreadSheetModuleWindow* window = nullptr;
};

// The toolbar is in the frame with the sheet's buttons in their order over
// its two panes, each drawn with its picture when its pane is shown.
TEST_F(SheetModuleWindow, TheToolbarShowsTheSheetsButtons) {
    auto* toolbar = dynamic_cast<QDTabbedWindow*>(window->uiWindow);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->parent, frame) << "the toolbar is not shown";
    std::vector<unsigned short> shown;
    for (QDTabbedPanel* pane : {toolbar->firstPane, toolbar->secondPane}) {
        std::vector<KitThing*> buttons;
        for (KitThing* t = pane ? pane->first : nullptr; t; t = t->next) buttons.push_back(t);
        std::sort(buttons.begin(), buttons.end(),
                  [](KitThing* a, KitThing* b) { return a->fullRect.left < b->fullRect.left; });
        for (KitThing* t : buttons) {
            auto* dropDown = dynamic_cast<QDDropDownButton*>(t);
            shown.push_back(dropDown ? dropDown->ButtonId() : t->id);
        }
    }
    // A fresh sheet's cells: default justify, basic font, decimal, eval
    // mode off; the chart kinds start at the column chart (5).
    const std::vector<unsigned short> expected = {2615, 1035, 2632, 2617, 2630, 5,
                                                  2603, 2604, 2601, 2602, 2621, 2628};
    EXPECT_EQ(shown, expected);

    auto inked = [&](QDTabbedPanel* pane) {
        kit->Begin();
        frame->Draw();
        kit->End();
        for (KitThing* t = pane->first; t; t = t->next) {
            const KitRect& r = t->fullRect;
            int ink = 0;
            for (int y = r.top; y <= r.bottom; ++y)
                for (int x = r.left; x <= r.right; ++x) ink += kit->At(x, y) == kInk;
            EXPECT_GT(ink, 8) << "button " << t->id << " is blank";
        }
    };
    ASSERT_NE(toolbar->firstPane, nullptr);
    inked(toolbar->firstPane);
    if (toolbar->secondPane && toolbar->secondPane->first) {
        toolbar->ActivateSecondPane();
        inked(toolbar->secondPane);
    }
}

// The status bar names the cursor cell and the format buttons show its
// formats; empty cells show the column's and the sheet's.
TEST_F(SheetModuleWindow, TheIndicatorFollowsTheCursor) {
    SheetDataCell* b2 = Put(2, 2, "7");
    b2->SetBold(true);
    b2->SetDecimalMode(false);
    b2->SetJustify(2);
    b2->SetEvalMode(true);
    window->Document()->Evaluate();
    SheetCell* columnC = window->Document()->CloneDefaultCell();
    columnC->SetJustify(3);
    window->Document()->columnHeader.SetAtCell(3, columnC);

    struct Case {
        unsigned short key;
        const char* status;
        std::vector<unsigned short> indicator;
    };
    const std::vector<unsigned short> plain = {2617, 1035, 2615, 2632};
    const Case cases[] = {
        {kRight, "B1", plain},
        {kDown, "B2 7", {2620, 1036, 2614, 2631}},
        {kRight, "C2", {2619, 1035, 2615, 2632}},
        {kLeft, "B2 7", {2620, 1036, 2614, 2631}},
        {kUp, "B1", plain},
    };
    for (const Case& c : cases) {
        Key(c.key);
        EXPECT_EQ(std::string(window->StatusText().Text()), c.status) << c.key;
        EXPECT_EQ(Indicator(), c.indicator) << c.status;
    }
}

// The menus stand left to right as a user reads them, File first, with
// their items top down from New.
TEST_F(SheetModuleWindow, TheMenuBarReadsFromFileToCalc) {
    ASSERT_NE(window->menuBar, nullptr);
    std::vector<KitMenuButton*> menus;
    for (KitThing* t = window->menuBar->first; t; t = t->next)
        if (KitMenuButton* b = KitMenuEntryOf(t); b && b->GetText() && *b->GetText())
            menus.push_back(b);
    std::sort(menus.begin(), menus.end(),
              [](KitMenuButton* a, KitMenuButton* b) { return a->fullRect.left < b->fullRect.left; });
    // The frame's own set-up and close entries stand at the two ends.
    std::vector<std::string> titles;
    for (KitMenuButton* b : menus) titles.push_back(b->GetText());
    EXPECT_EQ(titles, (std::vector<std::string>{"\xEE\xA0", "File", "Edit", "Graph", "Calc", "x"}));
}

// A cell's justify code (0 default, 1 left, 2 right, 3 centre) and the
// command ids of the justify drop-down map onto each other; other ids and
// codes mean the default.
TEST(SheetJustifyIds, CodesAndIdsMapBothWays) {
    struct Case {
        unsigned short id;
        short code;
    };
    const Case cases[] = {{2617, 0}, {2618, 1}, {2619, 3}, {2620, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(SpreadSheetModuleWindow::IDToJustify(c.id), c.code) << c.id;
        EXPECT_EQ(SpreadSheetModuleWindow::JustifyToID(c.code), c.id) << c.code;
    }
    EXPECT_EQ(SpreadSheetModuleWindow::IDToJustify(2616), 0);
    EXPECT_EQ(SpreadSheetModuleWindow::JustifyToID(7), 2617);
}

// Row or column series carry the dot, the colour link its check mark, and
// the chart drop-down shows the sheet's chart kind again.
TEST_F(SheetModuleWindow, MenuMarksFollowTheSheet) {
    ASSERT_NE(MenuItem(2291), nullptr);
    ASSERT_NE(MenuItem(2654), nullptr);
    struct Case {
        bool asRows;
        bool colorLink;
    };
    const Case cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        window->Document()->SetGraphAsRows(c.asRows);
        window->Document()->SetColorLink(c.colorLink);
        window->chartButton->SetIndex(0);
        Key(c.asRows ? kDown : kUp);
        EXPECT_EQ(MenuItem(2291)->IsDotted() != 0, c.asRows);
        EXPECT_EQ(MenuItem(2292)->IsDotted() != 0, !c.asRows);
        EXPECT_EQ(MenuItem(2654)->IsChecked() != 0, c.colorLink);
        EXPECT_TRUE(MenuItem(2654)->IsEnabled()) << "no chart window is shown";
        EXPECT_EQ(window->chartButton->ButtonId(), 5) << "no chart: the column chart";
    }
}

// While a cell is edited the commands on the sheet's cells and formats
// are out of reach; they come back when the edit ends.
TEST_F(SheetModuleWindow, AnEditDisablesTheSheetCommands) {
    const unsigned short disabled[] = {2601, 2604, 2609, 2623, 2630, 1029, 1030, 2636, 2638, 2639, 2653, 2654};
    const unsigned short kept[] = {1026, 1027, 1028, 2627, 2635, 1039};
    Key('3');
    ASSERT_TRUE(window->Editing());
    for (unsigned short id : disabled) {
        ASSERT_NE(MenuItem(id), nullptr) << id;
        EXPECT_FALSE(MenuItem(id)->IsEnabled()) << id;
    }
    for (unsigned short id : kept) {
        ASSERT_NE(MenuItem(id), nullptr) << id;
        EXPECT_TRUE(MenuItem(id)->IsEnabled()) << id;
    }
    Key(27);
    ASSERT_FALSE(window->Editing());
    for (unsigned short id : disabled) EXPECT_TRUE(MenuItem(id)->IsEnabled()) << id;
}

} // namespace

namespace {

// The letter pane takes the toolbar's place exactly while a cell is
// edited, whether the edit began on the grid or in the entry line; its keys
// type into the edit.
TEST_F(SheetModuleWindow, TheLetterPaneShowsWhileACellIsEdited) {
    QDAlphaToolbar* toolbar = window->Toolbar();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_EQ(toolbar->parent, frame);
    EXPECT_FALSE(toolbar->AlphaShown());
    Type("3");
    ASSERT_TRUE(window->Editing());
    ASSERT_TRUE(toolbar->AlphaShown());
    QDAlphaToolbarPane* pane = toolbar->alphaPane;
    ASSERT_EQ(pane->parent, toolbar);
    ASSERT_NE(pane->letterGrid, nullptr);
    // The first letter key (the double quote), then the second ("A").
    const KitRect keys = pane->letterGrid->fullRect;
    const short keyWidth = static_cast<short>((keys.right - keys.left) / pane->letterGrid->columns);
    Tap(KitPoint(static_cast<short>(keys.left + keyWidth + keyWidth / 2), static_cast<short>((keys.top + keys.bottom) / 2)));
    EXPECT_EQ(EntryText(), "3A");
    Key(27);
    EXPECT_FALSE(window->Editing());
    EXPECT_FALSE(toolbar->AlphaShown());
    EXPECT_EQ(pane->parent, nullptr);
    EXPECT_NE(toolbar->firstPane, nullptr);
    EXPECT_TRUE(toolbar->firstPane && toolbar->firstPane->parent == toolbar) << "the tools are back";

    Tap(window->EntryLine()->text->fullRect.Center());
    EXPECT_TRUE(toolbar->AlphaShown()) << "the entry line's focus opens it too";
    Key(13);
    EXPECT_FALSE(toolbar->AlphaShown());

    // The window closes while the letter pane is shown: the tool panes,
    // out of the toolbar meanwhile, go with it (the leak check sees them).
    Type("9");
    ASSERT_TRUE(toolbar->AlphaShown());
}

// A tapped cell goes into a formula being typed as its reference: after a
// command name typed in the entry line, or into a formula typed on the
// grid. Backspace takes the picked reference back and leaves the typing;
// outside an edit it clears the cell.
TEST_F(SheetModuleWindow, TappedCellsGoIntoTheTypedFormula) {
    Put(2, 2, "4");
    Put(3, 2, "6");
    Tap(window->EntryLine()->text->fullRect.Center());
    Type("mean(");
    TapCell(2, 2);
    EXPECT_EQ(EntryText(), "=mean(B2");
    EXPECT_EQ(window->Grid()->GetCursor(), QDCellReference(1, 1)) << "the edited cell stays the cursor cell";
    Key(8);
    EXPECT_EQ(EntryText(), "=mean(");
    TapCell(3, 2);
    Type(")");
    EXPECT_EQ(EntryText(), "=mean(B3)");
    Key(8);
    EXPECT_EQ(EntryText(), "=mean(B3") << "a typed key took the reference over";
    Type(")");
    Key(13);
    EXPECT_FALSE(window->Editing());
    QDString a1;
    window->Document()->GetDataCell(1, 1)->GetEditString(a1);
    EXPECT_STREQ(a1.Text(), "=mean(B3)");
    ASSERT_EQ(window->Grid()->GetCursor(), QDCellReference(2, 1)) << "EXE moved down";

    // Typed on the grid: a press picks; a second pick replaces the first.
    Type("=sum(");
    TapCell(2, 2);
    EXPECT_EQ(EntryText(), "=sum(B2");
    TapCell(3, 2);
    EXPECT_EQ(EntryText(), "=sum(B3");
    Key(27);
    EXPECT_EQ(EntryText(), "");

    // A number handed over: picking puts "=" in front.
    Tap(window->EntryLine()->text->fullRect.Center());
    Type("2(");
    TapCell(3, 2);
    EXPECT_EQ(EntryText(), "=2(B3");
    Key(27);

    ASSERT_EQ(window->Grid()->GetCursor(), QDCellReference(2, 1));
    Key(kUp);
    Key(8);
    QDString cleared;
    if (SheetDataCell* c = window->Document()->GetDataCell(1, 1)) c->GetEditString(cleared);
    EXPECT_STREQ(cleared.Text(), "") << "backspace on the grid clears";

    // Plain text in the entry line is stored when a cell is tapped, which
    // then takes the cursor.
    Tap(window->EntryLine()->text->fullRect.Center());
    Type("12");
    TapCell(3, 3);
    EXPECT_FALSE(window->Editing());
    QDString stored;
    if (SheetDataCell* c = window->Document()->GetDataCell(1, 1)) c->GetEditString(stored);
    EXPECT_STREQ(stored.Text(), "12");
    EXPECT_EQ(window->Grid()->GetCursor(), QDCellReference(3, 3));
}

} // namespace

namespace {

std::string Shows(TabArrowMathWindowQD* part) {
    MathWindowQD* inner = part ? part->GetMathWindow() : nullptr;
    return inner ? inner->GetRawText(false).Text() : "?";
}

// The toolbar's Cell Viewer button opens the viewer beside the sheet; it
// shows the cursor cell's value and formula, follows the cursor and the
// sheet's changes, blanks a part whose box is off, and the button closes
// it again.
TEST_F(SheetModuleWindow, TheCellViewerFollowsTheCursorCell) {
    Put(1, 1, "3");
    Put(2, 1, "=A1+1");
    window->Document()->Evaluate();
    KitThing* button = window->uiWindow ? window->uiWindow->Find(2630, 1) : nullptr;
    ASSERT_NE(button, nullptr);
    Tap(button->fullRect.Center());
    auto* viewer = dynamic_cast<SpreadSheetEditModuleWindow*>(window->CellViewer());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->ModuleType(), 229);
    EXPECT_TRUE(viewer->IsVisible());
    EXPECT_TRUE(window->IsVisible()) << "beside the sheet";
    EXPECT_EQ(kit->pm->inputThing, window->Grid()) << "the grid keeps the keys";
    SpreadSheetEditWindow* content = viewer->Content();
    ASSERT_NE(content, nullptr);

    struct Step {
        unsigned short key;
        const char* value;
        const char* formula;
        const char* valueLabel;
    };
    const Step steps[] = {
        {kDown, "4", "A1+1", "A2 Value:"},
        {kUp, "3", "3", "A1 Value:"},
        {kRight, " ", " ", "B1 Value:"},
    };
    for (const Step& st : steps) {
        Key(st.key);
        EXPECT_EQ(Shows(content->valueWindow), st.value) << st.valueLabel;
        EXPECT_EQ(Shows(content->formulaWindow), st.formula) << st.valueLabel;
        EXPECT_STREQ(content->valueBox->GetText(), st.valueLabel);
    }
    Key(kLeft);
    EXPECT_EQ(viewer->Cell(), QDCellReference(1, 1));

    // A change of the sheet reaches the viewer.
    Type("8");
    Key(13);
    Key(kUp);
    EXPECT_EQ(Shows(content->valueWindow), "8");
    Key(kDown);
    EXPECT_EQ(Shows(content->valueWindow), "9") << "A2 recalculated";

    // The first tap makes the viewer the active window, the second
    // switches the box.
    Tap(content->valueBox->fullRect.Center());
    ASSERT_EQ(frame->ActiveWindow(), viewer);
    Tap(content->valueBox->fullRect.Center());
    EXPECT_FALSE(content->valueBox->IsSelected());
    EXPECT_EQ(Shows(content->valueWindow), " ");
    EXPECT_EQ(Shows(content->formulaWindow), "A1+1");
    Tap(content->valueBox->fullRect.Center());
    EXPECT_EQ(Shows(content->valueWindow), "9");

    TapCell(1, 1);
    ASSERT_EQ(frame->ActiveWindow(), window);
    Tap(button->fullRect.Center());
    EXPECT_EQ(window->CellViewer(), nullptr) << "the button closes it";
    EXPECT_EQ(frame->ActiveWindow(), window);
}

} // namespace

namespace {

// Undo in the entry line goes back to the text it had when the edit
// began; a second undo returns to the text before the first.
TEST_F(SheetModuleWindow, UndoInTheEntryLineGoesBackToTheEditsStart) {
    Put(1, 1, "7");
    auto undo = [&] {
        KitMessage m(3846, frame, nullptr);
        kit->queue->Push(&m);
        kit->queue->Flush();
    };
    // The cursor cell's text comes into the entry line.
    Key(kDown);
    Key(kUp);
    ASSERT_EQ(EntryText(), "7");
    Tap(window->EntryLine()->text->fullRect.Center());
    ASSERT_TRUE(window->Editing());
    Type("12");
    ASSERT_EQ(EntryText(), "12") << "the tap marked the whole text";
    undo();
    EXPECT_EQ(EntryText(), "7");
    undo();
    EXPECT_EQ(EntryText(), "12");
    Key(27);

    // Typed on the grid: the edit began with the cell's own text.
    Key(kRight);
    Type("5+6");
    ASSERT_EQ(EntryText(), "5+6");
    undo();
    EXPECT_EQ(EntryText(), "");
    undo();
    EXPECT_EQ(EntryText(), "5+6");
    Key(13);
    auto b1 = [&] {
        QDString text;
        if (SheetDataCell* c = window->Document()->GetDataCell(1, 2)) c->GetEditString(text);
        return std::string(text.Text() ? text.Text() : "");
    };
    EXPECT_EQ(b1(), "5+6");
    // The stored entry is one step of the sheet's undo, and undo again
    // redoes it.
    undo();
    EXPECT_EQ(b1(), "");
    undo();
    EXPECT_EQ(b1(), "5+6");
    // Without room for that step the entry is not taken.
    const QDSpreadSheetUndoThing::RoomFn room = QDSpreadSheetUndoThing::Room();
    QDSpreadSheetUndoThing::Room() = [] { return false; };
    Key(kUp);
    Type("8");
    Key(13);
    QDSpreadSheetUndoThing::Room() = room;
    EXPECT_EQ(b1(), "5+6");
}

} // namespace

namespace {

// A reference picked with the pen held at the grid's bottom edge grows as
// the grid scrolls on each tick of its timer.
TEST_F(SheetModuleWindow, APickHeldAtTheEdgeScrollsAndGrows) {
    SpreadSheetWindow* grid = window->Grid();
    Type("=sum(");
    const KitPoint b2 = grid->OnScreenRectFromCell(QDCellReference(2, 2)).Center();
    const KitPoint edge(b2.x, static_cast<short>(grid->gridRect.bottom - 2));
    for (const KitMessage& m : {kittest::Pen(MsgPointerDown, b2.x, b2.y), kittest::Pen(MsgPointerMove, edge.x, edge.y)}) {
        KitMessage queued = m;
        kit->queue->Push(&queued);
        kit->queue->Flush();
    }
    const int lastShown = grid->CellFromPoint(edge).row;
    ASSERT_EQ(EntryText(), "=sum(B2:B" + std::to_string(lastShown));
    for (int i = 0; i < 9; ++i) {
        kit->queue->TimerTick();
        kit->queue->Flush();
    }
    EXPECT_EQ(grid->firstRow, 2);
    EXPECT_EQ(EntryText(), "=sum(B2:B" + std::to_string(lastShown + 1));
    KitMessage up = kittest::Pen(MsgPointerUp, edge.x, edge.y);
    kit->queue->Push(&up);
    kit->queue->Flush();
    EXPECT_EQ(EntryText(), "=sum(B2:B" + std::to_string(lastShown + 1));
}

} // namespace

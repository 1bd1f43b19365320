// The spreadsheet's commands as the menus send them, in the window the
// launcher starts: the sheet dialogs they open (answered by a scripted
// user each time the queue runs dry), what they change and what they
// refuse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/charts/CalcGraphModuleWindow.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/shared/dialogs/QDMCSVarEdit.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/QDSpreadSheetUndoThing.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetDialogs.h"
#include "apps/spreadsheet/SheetInputFields.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/storage/CSVModule.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWStartPanel.h"
#include "apps/statwizard/StatWizardPanel.h"
#include "tests/core/storage/StorageTestSupport.h"
#include "cas/support/StartedCasFixture.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "tests/apps/storage/ModalSteps.h"
#include "tests/support/TextFit.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDUndo.h"
#include "toolkit/kit/KitSignal.h"

namespace sheet_commands_test {

using namespace modalsteps;

class SheetCommands : public StartedCasTest {
protected:
    void SetUp() override {
        StartedCasTest::SetUp();
        kit = std::make_unique<kittest::Toolkit>();
        Qd_SetLangNo(1);
        Reset();
        previous = SetErrorWindowPresenter(RecordError);
        KitAppInitialize_SHEET(kit->pm);
        kit->queue->Flush();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t)) frame = f;
        ASSERT_NE(frame, nullptr);
        window = dynamic_cast<SpreadSheetModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(window, nullptr);
        grid = window->Grid();
        SetKitIdleHandler(Idle);
    }
    void TearDown() override {
        SetKitIdleHandler(nullptr);
        kit.reset();
        SetErrorWindowPresenter(previous);
        Reset();
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        StartedCasTest::TearDown();
    }
    static QDCellReference At(const char* name) {
        return QDCellReference(std::atoi(name + 1), name[0] - 'A' + 1);
    }
    void Put(const char* name, const char* typed) {
        QDSpreadSheetDocument* d = window->Document();
        SheetDataCell* c = d->CloneDefaultDataCell(At(name));
        ASSERT_EQ(c->SetFromEdit(typed, nullptr, false, false), 0);
        d->SetCell(At(name), c);
    }
    std::string Shown(const char* name) {
        QDSpreadSheetDocument* d = window->Document();
        d->Evaluate();
        SheetDataCell* c = d->GetDataCell(At(name).row, At(name).col);
        if (!c) return "";
        QDString s;
        c->GetStdCellString(s);
        return s.Text();
    }
    // The text the grid shows, in the cell's number format.
    std::string Formatted(const char* name) {
        Shown(name);
        SheetDataCell* c = window->Document()->GetDataCell(At(name).row, At(name).col);
        if (!c) return "";
        QDSimpleString s;
        c->GetDisplayString(s);
        return s.Text();
    }
    void Command(unsigned short id, unsigned data = 0) {
        KitMessage m(SignalType(id), window, window);
        m.data = data;
        kit->queue->Push(&m);
        kit->queue->Flush();
    }
    void TapCell(const char* name) {
        kittest::QueueTap(grid->OnScreenRectFromCell(At(name)).Center());
        kit->queue->Flush();
    }
    // A tap on a row's number marks the whole row; a second one marks a
    // second block.
    void TapRowNumber(int row) {
        const KitRect r = grid->OnScreenRectFromCell(QDCellReference(row, 1));
        kittest::QueueTap(KitPoint(static_cast<short>(grid->clientRect.left + 5), r.Center().y));
        kit->queue->Flush();
    }
    template <class Dialog> static Dialog* Top() {
        auto* d = dynamic_cast<Dialog*>(TopDialog());
        if (!d) kittest::failOnIdle();
        return d;
    }
    static std::string Errors() {
        std::string all;
        for (const std::string& e : gErrors) all += (all.empty() ? "" : "; ") + e.substr(e.find('|') + 1);
        gErrors.clear();
        return all;
    }

    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    SpreadSheetModuleWindow* window = nullptr;
    SpreadSheetWindow* grid = nullptr;
    ErrorWindowPresenter previous = nullptr;
};

TEST_F(SheetCommands, RowsAndColumnsAreInsertedAndDeletedButNotOverTwoBlocks) {
    for (int r = 1; r <= 9; ++r) Put(("A" + std::to_string(r)).c_str(), std::to_string(r).c_str());
    TapRowNumber(2);
    TapRowNumber(6);
    ASSERT_TRUE(window->TwoBlocks());
    for (unsigned short id : {2601, 2602, 2603, 2604}) {
        Command(id);
        EXPECT_EQ(Errors(), GetLangText(351)) << id;
    }
    EXPECT_EQ(Shown("A2"), "2");
    EXPECT_EQ(Shown("A6"), "6");

    TapRowNumber(2);
    ASSERT_FALSE(window->TwoBlocks());
    Command(2601);
    EXPECT_EQ(Shown("A2"), "");
    EXPECT_EQ(Shown("A3"), "2");
    Command(2603);
    EXPECT_EQ(Shown("A2"), "2");
    EXPECT_EQ(Errors(), "");
    // Delete Rows is undone by the frame's Undo.
    Command(2603);
    EXPECT_EQ(Shown("A2"), "3");
    ASSERT_NE(frame->UndoThing(), nullptr);
}

// The sheet's dialogs in each language: every label, choice and button whole
// by the toolkit's text widths and inside the dialog, the dialog on the
// screen.
TEST_F(SheetCommands, DialogTextsFitInEachLanguage) {
    std::vector<std::string> faults;
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        for (unsigned short command : {2606, 2607, 2608, 2609, 2621, 2623, 2624, 2635, 2636, 2638, 2653}) {
            const std::string where = std::to_string(language) + " command " + std::to_string(command);
            Reset();
            gSteps = {[&] {
                KitThing* d = TopDialog();
                textfit::CutTexts(d, where, faults);
                textfit::PastTheFrame(d, where, faults);
                Tap(d->Find(1003, 1) ? 1003 : 1002);
            }};
            Command(command);
            EXPECT_EQ(gNext, 1u) << where << " opened no dialog";
            Errors();
        }
    }
    Qd_SetLangNo(1);
    for (size_t i = 0; i < faults.size() && i < 400; ++i) ADD_FAILURE() << faults[i];
}

TEST_F(SheetCommands, SearchFindsTheNextMatchAndSaysWhenThereIsNone) {
    Put("A1", "apple");
    Put("B3", "pineapple");
    Put("C2", "7");
    TapCell("C2");
    // Search Again before any search opens the dialog.
    gSteps = {[] {
                  auto* d = Top<SheetFindCellDialog>();
                  QDString range;
                  d->rangeField->SafeDataGet(range);
                  EXPECT_EQ(std::string(range.Text()), "A1:C3") << "a single cell searches the filled sheet";
                  d->textField->DataSet("APPLE");
                  Tap(1002);
              }};
    Command(2622);
    EXPECT_EQ(grid->GetCursor(), At("A1")) << "searched by columns from the cursor on";
    Command(2622);
    EXPECT_EQ(grid->GetCursor(), At("B3"));
    EXPECT_EQ(Errors(), "");

    gSteps.push_back([] {
        Top<SheetFindCellDialog>()->textField->DataSet("pear");
        Tap(1002);
    });
    Command(2621);
    EXPECT_EQ(Errors(), "Search String not found in range.");
    EXPECT_EQ(grid->GetCursor(), At("B3")) << "the cursor stays";
}

// Default Screen State of the frame's menu brings the grid back to A1 and
// gives it the focus.
TEST_F(SheetCommands, TheDefaultScreenStateStartsAgainFromA1) {
    Put("A1", "1");
    TapCell("C4");
    kittest::QueueTap(window->EntryLine()->text->fullRect.Center());
    kit->queue->Flush();
    Command(1913);
    EXPECT_EQ(grid->GetCursor(), At("A1"));
    EXPECT_EQ(kit->pm->inputThing, grid);
}

TEST_F(SheetCommands, GotoSelectAndColumnWidthTakeWhatTheDialogsCheck) {
    gSteps = {[] {
        Top<SheetGotoCellDialog>()->cellField->DataSet("$C$5");
        Tap(1002);
    }};
    Command(2609);
    EXPECT_EQ(grid->GetCursor(), At("C5"));

    // 19 and 161 are refused by the width field, 20 taken.
    gSteps.push_back([] {
        Top<SheetColumnWidthDialog>()->widthField->DataSet("19");
        Tap(1002);
    });
    gSteps.push_back([] {
        EXPECT_NE(Errors(), "");
        Top<SheetColumnWidthDialog>()->widthField->DataSet("161");
        Tap(1002);
    });
    gSteps.push_back([] {
        EXPECT_NE(Errors(), "");
        Top<SheetColumnWidthDialog>()->widthField->DataSet("20");
        Tap(1002);
    });
    Command(2624);
    EXPECT_EQ(grid->ColWidth(3), 20);

    // A cancelled dialog changes nothing.
    gSteps.push_back([] {
        Top<SheetSelectRangeDialog>()->rangeField->DataSet("A1:B2");
        Tap(1003);
    });
    Command(2608);
    EXPECT_EQ(grid->GetCursor(), At("C5"));
}

TEST_F(SheetCommands, FillRangeOffersHalfAThousandRowsOfAWholeColumn) {
    TapCell("B1");
    // The column letter B marks the whole column.
    const KitRect b = grid->OnScreenRectFromCell(At("B1"));
    kittest::QueueTap(KitPoint(b.Center().x, static_cast<short>(grid->clientRect.top + 5)));
    kit->queue->Flush();
    gSteps = {[] {
        auto* d = Top<SheetFillRangeDialog>();
        QDString shown;
        d->rangeField->SafeDataGet(shown);
        EXPECT_EQ(std::string(shown.Text()), "B1:B500");
        d->formulaField->DataSet("=2*3");
        d->rangeField->DataSet("B1:B3");
        Tap(1002);
    }};
    Command(2607);
    EXPECT_EQ(Shown("B3"), "6");
    EXPECT_EQ(Shown("B4"), "");
}

TEST_F(SheetCommands, SequencesAreCutAtTheLastRowAndCheckTheirFields) {
    gSteps = {[] {
        auto* d = Top<SheetSequenceDialog>();
        d->exprField->DataSet("x^2");
        d->lowField->DataSet("1");
        d->highField->DataSet("2000");
        d->startField->DataSet("A995");
        Tap(1002);
    }};
    Command(2606);
    EXPECT_EQ(Shown("A995"), "1");
    EXPECT_EQ(Shown("A999"), "25");
    EXPECT_EQ(Errors(), "");

    const struct {
        const char* var;
        const char* step;
        int error;
    } refused[] = {{"x", "0", 16}, {"a1", "1", 43}, {"x=2", "1", 43}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.var);
        Reset();
        gSteps = {[&] {
                      auto* d = Top<SheetSequenceDialog>();
                      d->exprField->DataSet("x");
                      d->varField->DataSet(c.var);
                      d->lowField->DataSet("1");
                      d->highField->DataSet("3");
                      d->stepField->DataSet(c.step);
                      d->startField->DataSet("B1");
                      Tap(1002);
                  },
                  [] { Tap(1003); }};
        Command(2606);
        EXPECT_EQ(gNext, 2u) << "the dialog stayed open";
        EXPECT_NE(gErrors.size(), 0u);
        EXPECT_EQ(Shown("B1"), "");
        gErrors.clear();
    }
}

TEST_F(SheetCommands, ImportAndExportRunThroughTheirDialogs) {
    Put("A1", "1");
    Put("A2", "2");
    TapCell("A1");
    // list1 as a matrix, and an expression of two cells, are refused.
    Reset();
    gSteps = {[] {
                  auto* d = Top<SheetExportDialog>();
                  EXPECT_EQ(d->GetType(), 2) << "one cell proposes EXPR";
                  d->variableField->DataSet("list1");
                  d->rangeField->DataSet("A1:A2");
                  d->typeList->KitList::SetSelected(static_cast<short>(1));
                  Tap(1002);
              },
              [] {
                  EXPECT_EQ(Errors(), GetLangText(1628));
                  auto* d = Top<SheetExportDialog>();
                  d->variableField->DataSet("main\\pair");
                  d->typeList->KitList::SetSelected(static_cast<short>(2));
                  Tap(1002);
              },
              [] {
                  EXPECT_EQ(Errors(), GetLangText(1625));
                  Top<SheetExportDialog>()->typeList->KitList::SetSelected(static_cast<short>(0));
                  Tap(1002);
              }};
    Command(2638);
    EXPECT_EQ(gNext, 3u);
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(BMCSSearchVariable("main", "pair", nullptr, nullptr, nullptr, nullptr), 0);

    // The stored list comes back in from B3 down.
    Reset();
    gSteps = {[] {
        auto* d = Top<SheetImportDialog>();
        d->variableField->DataSet("pair");
        d->cellField->DataSet("B3");
        Tap(1002);
    }};
    Command(2636);
    EXPECT_EQ(Shown("B3"), "1");
    EXPECT_EQ(Shown("B4"), "2");
    EXPECT_EQ(std::string(QDString(grid->GetSelection()).Text()), "B3:B4");
    EXPECT_EQ(grid->GetCursor(), At("B3"));

    // An empty range stores nothing and says so (the warning waits in the
    // queue for the frame).
    Reset();
    gSteps = {[] {
        auto* d = Top<SheetExportDialog>();
        d->variableField->DataSet("none");
        d->rangeField->DataSet("D1:D3");
        d->typeList->KitList::SetSelected(static_cast<short>(0));
        Tap(1002);
    }};
    window->MCSVarExport();
    const KitMessage* last = kit->queue->PeekLast();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->type, 3889);
    EXPECT_EQ(GetLangText(last->data), std::string("No data to export"));
    kit->queue->Flush();
    EXPECT_NE(BMCSSearchVariable("main", "none", nullptr, nullptr, nullptr, nullptr), 0);
}

// CSV read into the sheet: a field that does not parse changes nothing; a
// read cut at the grid's edge replaces the sheet, and Undo brings the old
// one back.
TEST_F(SheetCommands, ACSVReadReplacesTheSheetOnlyWhenItReads) {
    Put("A1", "7");
    const std::string bad = "1,2\n=1+,3\n";
    EXPECT_NE(window->OpenCSVText(CSVModule(), bad.data(), bad.size()), 0);
    EXPECT_NE(Errors(), "");
    EXPECT_EQ(Shown("A1"), "7");
    EXPECT_EQ(Shown("B1"), "");

    std::string wide;
    for (int c = 1; c <= 66; ++c) wide += (c > 1 ? "," : "") + std::to_string(c);
    EXPECT_EQ(window->OpenCSVText(CSVModule(), wide.data(), wide.size()), 155);
    EXPECT_NE(Errors(), "") << "the cut is reported";
    EXPECT_EQ(Shown("A1"), "1");
    EXPECT_EQ(window->Document()->columns, 64);
    ASSERT_NE(frame->UndoThing(), nullptr);
    frame->UndoThing()->Undo();
    EXPECT_EQ(Shown("A1"), "7");
    EXPECT_EQ(Shown("B1"), "");
}

// Number Format offers the cursor cell's format and applies the chosen one
// to the selection with an undo step; Cancel changes nothing.
TEST_F(SheetCommands, NumberFormatAppliesTheChosenFormatToTheSelection) {
    Put("A1", "1.23456");
    Put("A2", "2.5");
    TapCell("A1");
    gSteps = {[] {
        auto* d = Top<SheetNumberFormatDialog>();
        EXPECT_EQ(d->list->GetSelectedIndex(), 0) << "a cell of the system format";
        EXPECT_EQ(std::string(static_cast<KitPrompt*>(d->list->selected)->GetText()), GetLangText(1577));
        d->list->SetSelected(static_cast<short>(5));  // Fix 2
        Tap(1002);
    }};
    grid->DoSelect(QDCellRange(1, 1, 2, 1));
    Command(2623);
    EXPECT_EQ(Formatted("A1"), "1.23");
    EXPECT_EQ(Formatted("A2"), "2.50");

    gSteps.push_back([] {
        auto* d = Top<SheetNumberFormatDialog>();
        EXPECT_EQ(d->list->GetSelectedIndex(), 5) << "the cursor cell's format is offered";
        d->list->SetSelected(static_cast<short>(13));  // Sci 0
        Tap(1003);
    });
    Command(2623);
    EXPECT_EQ(Formatted("A1"), "1.23");
    ASSERT_NE(frame->UndoThing(), nullptr);
    frame->UndoThing()->Undo();
    EXPECT_EQ(Formatted("A1"), "1.23456");

    // The list form for other callers says Default instead of System.
    int kind = 1, number = 4;
    gSteps.push_back([] {
        auto* d = Top<SheetNumberFormatDialog>();
        EXPECT_EQ(std::string(static_cast<KitPrompt*>(d->list->SetSelected(static_cast<short>(0)))->GetText()),
                  GetLangText(1048));
        d->list->SetSelected(static_cast<short>(2));  // Normal 2
        Tap(1002);
    });
    EXPECT_EQ(NumberFormatDialog(kind, number, true), 1002);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(number, 2);
}

// Style sets the character and area colours the user picks; a colour left
// mixed over the range is not touched.
TEST_F(SheetCommands, StyleColoursTheSelectionAndLeavesMixedColoursAlone) {
    Put("A1", "1");
    Put("A2", "2");
    QDSpreadSheetDocument* d = window->Document();
    d->GetDataCell(1, 1)->SetCharColor(0x001F);
    grid->DoSelect(QDCellRange(1, 1, 2, 1));
    gSteps = {[] {
                  auto* s = Top<QDStyleSetting>();
                  EXPECT_TRUE(s->Greyed(1));
                  EXPECT_TRUE(s->Greyed(2));
                  EXPECT_EQ(s->Working().character.kind, ColorMix);
                  // A pen release on the area colour's row opens its picker.
                  KitMessage up(MsgPointerUp, s);
                  up.point = s->GetBitmapArea(StyleAreaColor).Center();
                  Post(up);
              },
              [] {
                  // The picker opens in front of the style dialog.
                  auto* c = dynamic_cast<QDColorSetting*>(KitThing::Presentation()->first);
                  if (!c) kittest::failOnIdle();
                  EXPECT_EQ(c->Entry(8)->Style(), 0) << "no Auto";
                  EXPECT_EQ(c->Entry(9)->Style(), 0) << "no Clear";
                  c->Entry(4)->SetSelected(1);  // Green
                  Post(KitMessage(SignalType(1002, 8), c, nullptr, 1002));
              },
              [] { Tap(1002); }};
    Command(2653);
    EXPECT_EQ(gNext, 3u) << Errors();
    EXPECT_EQ(d->GetDataCell(1, 1)->GetAreaColor(), 0x0660);
    EXPECT_EQ(d->GetDataCell(2, 1)->GetAreaColor(), 0x0660);
    EXPECT_EQ(d->GetDataCell(1, 1)->GetCharColor(), 0x001F) << "the mixed character colour stays";
    EXPECT_EQ(d->GetDataCell(2, 1)->GetCharColor(), 0);

    // The colour picker alone: OK takes the entry, Cancel keeps the colour.
    ColorType colour{0, 0xF800};
    gSteps.push_back([] {
        Top<QDColorSetting>()->Entry(1)->SetSelected(1);
        Tap(1003);
    });
    EXPECT_FALSE(ColorSettingDialog(colour));
    EXPECT_EQ(colour.value, 0xF800);
    gSteps.push_back([] {
        Top<QDColorSetting>()->Entry(1)->SetSelected(1);
        Tap(1002);
    });
    EXPECT_TRUE(ColorSettingDialog(colour));
    EXPECT_NE(colour.value, 0xF800);
}

// A command name of the Calc menu starts a formula in the cursor cell, or
// goes into the entry line at its cursor while that has the focus.
TEST_F(SheetCommands, CalcMenuNamesAreTypedAsFormulaCalls) {
    TapCell("B2");
    Command(302);  // row
    QDSpreadString* edit = window->GetEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(std::string(edit->GetText()), "=row(");
    TapCell("A3");
    EXPECT_EQ(std::string(edit->GetText()), "=row(A3");
    KitMessage exe(MsgKeyDown, grid, nullptr, 13);
    kit->queue->Push(&exe);
    kit->queue->Flush();
    EXPECT_EQ(Shown("B2"), "3");

    // In the entry line the name goes in at the cursor.
    Put("C1", "1");
    TapCell("C1");
    kittest::QueueTap(window->EntryLine()->text->fullRect.Center());
    kit->queue->Flush();
    Command(301);  // col
    EXPECT_NE(std::string(edit->GetText()).find("col("), std::string::npos) << edit->GetText();
}

// Without room for an undo step, Delete Rows asks first; the clipboard
// stays, and only the old undo step, which no longer fits the sheet, goes.
TEST_F(SheetCommands, DeletingWithoutAnUndoStepAsksAndKeepsTheClipboard) {
    for (int r = 1; r <= 5; ++r) Put(("A" + std::to_string(r)).c_str(), std::to_string(r).c_str());
    TapCell("A1");
    KitMessage copy(MsgCopy, grid, grid);
    kit->queue->Push(&copy);
    kit->queue->Flush();
    ASSERT_NE(frame->GetClipboard(), nullptr);
    TapRowNumber(2);
    Command(2601);
    ASSERT_NE(frame->UndoThing(), nullptr);

    struct NoRoom {
        NoRoom() : kept(QDSpreadSheetUndoThing::Room()) { QDSpreadSheetUndoThing::Room() = [] { return false; }; }
        ~NoRoom() { QDSpreadSheetUndoThing::Room() = kept; }
        QDSpreadSheetUndoThing::RoomFn kept;
    } noRoom;
    // The question is a message box, not a dialog.
    static auto answer = [](unsigned short id) {
        KitThing* box = nullptr;
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (c->type == KitThing::TypeMessageWindow) box = c;
        KitThing* button = box ? box->Find(id, 1) : nullptr;
        if (!button) kittest::failOnIdle();
        kittest::QueueTap(button);
    };
    gSteps = {[] { answer(1003); }};
    Command(2603);
    EXPECT_EQ(gNext, 1u) << "asked";
    EXPECT_EQ(Shown("A3"), "2") << "declined: nothing deleted";
    EXPECT_NE(frame->UndoThing(), nullptr);

    gSteps.push_back([] { answer(1002); });
    Command(2603);
    EXPECT_EQ(gNext, 2u);
    EXPECT_EQ(Shown("A2"), "2");
    EXPECT_EQ(frame->UndoThing(), nullptr);
    EXPECT_NE(frame->GetClipboard(), nullptr);
}

// A chart of the selection becomes the sheet's active chart, shown beside
// the sheet; a box-whisker chart with the colour link on warns once, and
// Undo brings the previous chart back.
TEST_F(SheetCommands, ChartsOfTheSelectionAndTheColourLinkWarning) {
    for (const char* cell : {"A1", "A2", "A3", "B1", "B2", "B3"}) Put(cell, "2");
    QDSpreadSheetDocument* d = window->Document();
    d->SetColorLink(true);
    grid->DoSelect(QDCellRange(1, 1, 3, 2));
    // The warning waits in the queue for the frame.
    auto warned = [&] {
        const KitMessage* last = kit->queue->PeekLast();
        const bool found = last && last->type == 3889 && last->data == 2719;
        kit->queue->Flush();
        return found;
    };
    Command(2260);  // column
    EXPECT_EQ(d->GraphType(), 5);
    EXPECT_TRUE(window->ChartShown()) << "the chart beside the sheet";
    window->Graph(13);
    EXPECT_TRUE(warned());
    EXPECT_EQ(d->GraphType(), 13);
    window->Graph(13);
    EXPECT_FALSE(warned()) << "not again while that chart is shown";

    // Series in rows, by the menu's dot; Undo swaps back.
    Command(2291);
    EXPECT_TRUE(d->GraphAsRows());
    frame->UndoThing()->Undo();
    EXPECT_FALSE(d->GraphAsRows());
    EXPECT_EQ(d->GraphType(), 13);

    // The drop-down names the statistics range too.
    grid->DoSelect(QDCellRange(2, 1, 3, 1));
    Command(2633, 4);
    EXPECT_EQ(d->GraphType(), 4);
    EXPECT_EQ(std::string(QDString(window->statRange).Text()), "A2:A3");
    frame->UndoThing()->Undo();
    EXPECT_EQ(d->GraphType(), 13) << "the chart before";

    // A whole column with nothing in it, while a chart exists, is refused.
    QDCellRange columnE(1, 5, 1, 5);
    columnE.MakeFullColSelection();
    grid->DoSelect(columnE);
    Command(2257);
    EXPECT_EQ(Errors(), GetLangText(1463));
    EXPECT_EQ(d->GraphType(), 13);
}

// Row Series and Column Series turn the chart shown beside the sheet; the
// frame's Undo brings back the chart as it was, and Undo again the turned one.
TEST_F(SheetCommands, RowSeriesTurnsTheShownChartAndUndoTurnsItBack) {
    for (const char* cell : {"A1", "A2", "A3", "B1", "B2", "B3"}) Put(cell, "2");
    QDSpreadSheetDocument* d = window->Document();
    grid->DoSelect(QDCellRange(1, 1, 3, 2));
    Command(2260);  // column chart
    auto shownRows = [&]() -> int {
        auto* chart = dynamic_cast<CalcGraphModuleWindow*>(frame->OtherWindow(window));
        if (!chart || !chart->description) return -1;
        return chart->description->location.seriesInRows;
    };
    // The frame's Undo (the record belongs to the sheet, the chart has the focus).
    auto undo = [&] {
        KitMessage m(61672, frame, frame);
        kit->queue->Push(&m);
        kit->queue->Flush();
    };
    ASSERT_EQ(shownRows(), 0);
    SpreadsheetGraphDescription* before = d->GetActiveGraph();

    TapCell("A1");  // back to the sheet, whose Graph menu has the command
    ASSERT_EQ(frame->ActiveWindow(), window);
    Command(2291);
    EXPECT_EQ(shownRows(), 1) << "the shown chart's series run in rows";
    EXPECT_TRUE(d->GraphAsRows());
    EXPECT_EQ(before->location.seriesInRows, 0) << "the undo record's chart is left as it was";
    Command(2291);
    EXPECT_EQ(shownRows(), 1) << "Row Series again changes nothing";

    undo();
    EXPECT_EQ(shownRows(), 0) << "Undo: series in columns again";
    EXPECT_FALSE(d->GraphAsRows());
    undo();
    EXPECT_EQ(shownRows(), 1) << "Undo again: rows";
    EXPECT_TRUE(d->GraphAsRows());

    Command(2292);
    EXPECT_EQ(shownRows(), 0) << "Column Series";
    EXPECT_FALSE(d->GraphAsRows());

    // Without a chart only the sheet's flag turns, for the next chart.
    d->SetActiveGraph(nullptr);
    d->SetGraphAsRows(true);
    EXPECT_TRUE(d->GraphAsRows());
    Command(2260);
    EXPECT_EQ(shownRows(), 1) << "the new chart takes the sheet's orientation";
}

// Test, Interval, Distribution and Inverse Distribution of the Calc menu
// open the statistics wizard of that kind beside the sheet, working on the
// sheet; the sheet stays the frame's base window.
TEST_F(SheetCommands, TheWizardCommandsOpenTheWizardBesideTheSheet) {
    const struct {
        unsigned short id;
        int kind;
    } cases[] = {{3200, 0}, {3201, 1}, {3202, 2}, {3211, 3}};
    for (const auto& c : cases) {
        Command(c.id);
        QDModuleWindow* other = frame->OtherWindow(window);
        ASSERT_NE(other, nullptr) << c.id;
        EXPECT_EQ(other->ModuleType(), StatWizardPanel::kModuleType) << c.id;
        auto* wizard = dynamic_cast<StatWizardPanel*>(other);
        ASSERT_NE(wizard, nullptr) << c.id;
        EXPECT_TRUE(wizard->SheetMode()) << c.id;
        EXPECT_EQ(wizard->StartPanel()->TypeCombo()->GetSelectedIdx(), c.kind) << c.id;
        EXPECT_EQ(frame->BaseWindow(), window) << c.id;
        EXPECT_TRUE(window->IsVisible()) << c.id;
        frame->CloseWindow(other);
        kit->queue->Flush();
    }
}

// File > CSV on a storage drive of the test's own: the file picked in the
// open dialog replaces the sheet; Save CSV writes the used block under the
// name typed; an empty sheet has "No Data".
struct CsvDrive : storagetest::Drive {
    void TestBody() override {}
};

class SheetCsvCommands : public SheetCommands {
protected:
    void SetUp() override {
        drive.SetUp();
        SheetCommands::SetUp();
        CSVModule::SetFormat(',', '.');
    }
    void TearDown() override {
        CSVModule::SetFormat(',', '.');
        SheetCommands::TearDown();
        drive.TearDown();
    }
    CsvDrive drive;
};

TEST_F(SheetCsvCommands, OpenAndSaveRunThroughTheFileDialogs) {
    drive.PutHost(drive.Host("data.csv"), "1,\"a;b\"\r\n=A1*3,caf\xE9\r\n");
    Put("A1", "7");
    gSteps = {[] {
                  auto* tree = static_cast<QDFileList*>(TopDialog()->Find(StorageManager::IdTree, 1));
                  QDLineItem* line = nullptr;
                  for (KitThing* c = tree ? tree->first : nullptr; c; c = c->next)
                      if (QDFileList::IsLine(c) && std::string(static_cast<QDLineItem*>(c)->GetName()).rfind("data", 0) == 0)
                          line = static_cast<QDLineItem*>(c);
                  if (!line) kittest::failOnIdle();
                  const short x = static_cast<short>(line->TextLeft() + 2), y = static_cast<short>(line->fullRect.top + 4);
                  Post(kittest::Pen(MsgPointerDown, x, y));
                  Post(kittest::Pen(MsgPointerUp, x, y));
              },
              [] { Tap(StorageManager::IdOpen); }};
    Command(2655);
    EXPECT_EQ(gNext, 2u);
    EXPECT_EQ(Shown("A2"), "3");
    QDString text;
    window->Document()->GetDataCell(1, 2)->GetEditString(text);
    EXPECT_EQ(std::string(text.Text()), "a;b");
    window->Document()->GetDataCell(2, 2)->GetEditString(text);
    EXPECT_EQ(std::string(text.Text()), "caf\xED\x0A");

    gSteps.push_back([] {
        auto* dialog = dynamic_cast<StorageManager*>(TopDialog());
        if (!dialog || !dialog->nameInput) kittest::failOnIdle();
        dialog->SetNameText("back");
        Tap(StorageManager::IdSave);
    });
    Command(2656);
    EXPECT_EQ(drive.ReadHost(drive.Host("back.csv")), "1,a;b\r\n=A1\x95" "3,caf\xE9\r\n");

    // Clear All, then Save CSV: nothing to write.
    gSteps.push_back([] {
        KitThing* box = nullptr;
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (c->type == KitThing::TypeMessageWindow) box = c;
        if (!box || !box->Find(1002, 1)) kittest::failOnIdle();
        kittest::QueueTap(box->Find(1002, 1));
    });
    Command(1031);
    Errors();
    Command(2656);
    EXPECT_EQ(Errors(), GetLangText(GetLanNoFromErrorNo(145)));
}

} // namespace sheet_commands_test

// The sheet window's commands as the menus send them: what they do to the
// sheet and which messages they leave for the graph beside it, the
// question before data are discarded, and "Open/Save Spreadsheet" through
// the storage dialog.
#include <gtest/gtest.h>

#include "PicturePlotFixture.h"
#include "apps/charts/CalcGraph.h"
#include "apps/graph-app/ColorSettings.h"
#include "toolkit/kit/KitRadioButton.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotTXTYWindow.h"
#include "apps/pictureplot/PicturePlotValidators.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/storage/StorageManager.h"
#include "toolkit/kit/KitString.h"
#include "core/streams/QDMCSFiles.h"
#include "tests/apps/storage/ModalSteps.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/kit/KitSignal.h"

const char* GetMenuStringEX(const KitMenuDescriptionML* menu, unsigned short messageType);

namespace {

using namespace pptest;


// Collects the queued messages without taking them out.
struct Queued : KitMessageVisitor {
    std::vector<std::pair<unsigned short, KitThing*>> seen;
    int Apply(KitMessage* m) override {
        seen.emplace_back(m->type, m->target);
        return 0;
    }
};

class PicturePlotCommands : public PicturePlotWindow {
protected:
    // The command as its menu entry sends it, run to its end.
    void Command(unsigned short id, unsigned short data = 0) {
        KitMessage m(SignalType(id), window, window, data);
        kit->queue->Push(&m);
        Run();
    }
    // Handles one message and leaves what it posts in the queue.
    void Handle(unsigned short type) {
        KitMessage m(type, window, window);
        window->Message(m);
    }
    void PutV(int row, int col, const char* typed) {
        Put(row, col, typed);
        window->Grid()->EvaluateSheet();
    }
    void Run() {
        SetKitIdleHandler(RunStep);
        kit->queue->Flush();
        SetKitIdleHandler(kittest::failOnIdle);
    }
    std::vector<std::pair<unsigned short, KitThing*>> InQueue() {
        Queued q;
        kit->queue->Purge(q);
        return q.seen;
    }
    bool Posted(unsigned short type, KitThing* target) {
        for (const auto& [t, to] : InQueue())
            if (t == type && to == target) return true;
        return false;
    }
    void MoveFocusTo(KitThing* t) {
        t->MoveFocusTree(t);
        kit->queue->Flush();
    }
    void CloseGraph() {
        window->CloseOtherWindow();
        kit->queue->Flush();
        ASSERT_EQ(window->graphWindow, nullptr);
    }
};

TEST_F(PicturePlotCommands, JustificationIdsTable) {
    const std::pair<unsigned short, short> toJustify[] = {{2617, 0}, {2618, 1}, {2619, 3}, {2620, 2}, {2621, 0}};
    for (auto [id, j] : toJustify) EXPECT_EQ(PicturePlotModuleWindow::IDToJustify(id), j) << id;
    const std::pair<short, unsigned short> toId[] = {{0, 2617}, {1, 2618}, {2, 2620}, {3, 2619}, {4, 2617}};
    for (auto [j, id] : toId) EXPECT_EQ(PicturePlotModuleWindow::JustifyToID(j), id) << j;
}

TEST_F(PicturePlotCommands, MenuTextsAreFoundByTheirSignals) {
    Start();
    const KitMenuDescriptionML* menu = window->GetMenuDescriptionML();
    static KitMenuDescriptionML named[] = {
        {"mean", 0xFFFFFFFF, KitMenuIdStyle(365, 0x8000), nullptr},
        {nullptr, 0, 0, nullptr},
    };
    static KitMenuDescriptionML outer[] = {
        {nullptr, 116, KitMenuIdStyle(0, 0x8000), named},
        {nullptr, 0, 0, nullptr},
    };
    EXPECT_STREQ(GetMenuStringEX(outer, SignalType(365)), "mean");
    EXPECT_EQ(GetMenuStringEX(outer, SignalType(366)), nullptr);
    // The window's own entries carry message numbers, not texts.
    EXPECT_EQ(GetMenuStringEX(menu, SignalType(1039)), nullptr);
}

// Nothing to lose: New goes ahead without a question; x data, a graph
// function or a picture make it ask, and Cancel keeps everything.
TEST_F(PicturePlotCommands, DiscardingAsksOnlyWhenThereIsSomethingToLose) {
    Start();
    CloseGraph();
    EXPECT_TRUE(window->OverwriteIsOK(4));
    EXPECT_TRUE(window->OverwriteIsOK(7));

    PutV(1, 1, "5");
    window->Document()->modified = true;
    AnswerBox(1003);
    SetKitIdleHandler(RunStep);
    EXPECT_FALSE(window->OverwriteIsOK(4));
    SetKitIdleHandler(kittest::failOnIdle);

    AnswerBox(1003);
    Command(1039);
    EXPECT_EQ(Shown(1, 1), "5");
    AnswerBox(1002);
    Command(1039);
    EXPECT_EQ(Shown(1, 1), "");
    EXPECT_EQ(TColumn(1, 3), "0,1,2");

    // Clear All asks only for sheet data; New also for a graph function.
    char system[] = "system", py2[] = "py2";
    ASSERT_EQ(ClibWriteValINT(system, py2, 1), 0);
    EXPECT_TRUE(window->OverwriteIsOK(7));
    AnswerBox(1002);
    SetKitIdleHandler(RunStep);
    EXPECT_TRUE(window->OverwriteIsOK(4));
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_TRUE(Steps().empty()) << "New did not ask with py2 stored";
    BMCSDeleteVariable("system", "py2");
}

TEST_F(PicturePlotCommands, NewWithTheGraphOpenLeavesTheClearingToTheGraph) {
    Start();
    ASSERT_NE(window->graphWindow, nullptr);
    PutV(1, 1, "5");
    Handle(SignalType(1039));
    // No question: the graph window clears the sheet with its picture.
    EXPECT_TRUE(Posted(PicturePlotModuleWindow::kClearAllFromGraph, window->graphWindow));
    EXPECT_TRUE(window->newFileMark);
    EXPECT_EQ(Shown(1, 1), "5");
}

TEST_F(PicturePlotCommands, RegressionWithoutAGraphOpensTheXYGraphFirst) {
    Start();
    PutV(1, 1, "1");
    PutV(1, 2, "2");
    CloseGraph();
    Handle(SignalType(1314));  // Linear Reg
    ASSERT_NE(window->graphWindow, nullptr);
    EXPECT_EQ(window->secondWindow, 0);
    EXPECT_TRUE(Posted(36632, window->graphWindow));
    // With the graph there, only the regression is asked of it.
    kit->queue->Flush();
    PicturePlotGraphModuleWindow* shown = window->graphWindow;
    Handle(SignalType(1317));  // Cubic Reg
    EXPECT_EQ(window->graphWindow, shown);
    EXPECT_TRUE(Posted(36664, shown));
}

TEST_F(PicturePlotCommands, ClearAllInTheTimeViewBringsTheXYGraphBack) {
    Start();
    PutV(1, 1, "4");
    PutV(1, 2, "3");
    Command(3017);  // t-x
    ASSERT_NE(window->txtyWindow, nullptr);
    EXPECT_EQ(window->mode, 2);
    window->Document()->modified = true;
    AnswerBox(1002);
    Command(1031);
    EXPECT_EQ(Shown(1, 1), "");
    EXPECT_EQ(window->txtyWindow, nullptr);
    ASSERT_NE(window->graphWindow, nullptr);
    EXPECT_EQ(window->secondWindow, 0);
}

// New while the t-x view is shown: the sheet is new, and the x-y graph
// of it replaces the view of the old one.
TEST_F(PicturePlotCommands, NewInTheTimeViewClearsAndShowsTheXYGraph) {
    Start();
    PutV(1, 1, "4");
    PutV(1, 2, "3");
    Command(3017);
    ASSERT_NE(window->txtyWindow, nullptr);
    window->Document()->modified = true;
    AnswerBox(1002);
    Command(1039);
    EXPECT_EQ(Shown(1, 1), "");
    EXPECT_EQ(TColumn(1, 3), "0,1,2");
    EXPECT_EQ(window->txtyWindow, nullptr);
    EXPECT_NE(window->graphWindow, nullptr);
}

// Keys typed on the grid go into the cursor's cell through the entry line,
// as in the spreadsheet; EXE stores them and moves on.
TEST_F(PicturePlotCommands, TypingOnTheGridFillsTheCell) {
    Start();
    window->Grid()->SetCellCursor(QDCellReference(2, 1), true);
    MoveFocusTo(window->Grid());
    for (int key : {int('1'), int('.'), int('5'), 13, int('-'), int('4'), 13}) {
        KitMessage m(MsgKeyDown);
        m.SetKeyMessage(0, static_cast<unsigned short>(key));
        kit->pm->DispatchMessage(kit->pm, &m);
        kit->queue->Flush();
    }
    EXPECT_EQ(Shown(2, 1), "1.5");
    EXPECT_EQ(Shown(3, 1), "-4");
    EXPECT_FALSE(window->Editing());
}

// Style over whole rows colours x and y only: t keeps its shade.
TEST_F(PicturePlotCommands, StyleOnWholeRowsColoursOnlyXAndY) {
    Start();
    PutV(2, 1, "1");
    PutV(2, 2, "2");
    QDCellRange rows(2, 0, 3, 0);
    window->Grid()->DoSelect(rows);
    Steps().push_back([] {
        auto* s = dynamic_cast<QDStyleSetting*>(modalsteps::TopDialog());
        ASSERT_NE(s, nullptr);
        KitMessage up(MsgPointerUp, s);
        up.point = s->GetBitmapArea(StyleAreaColor).Center();
        modalsteps::Post(up);
    });
    Steps().push_back([] {
        auto* c = dynamic_cast<QDColorSetting*>(KitThing::Presentation()->first);
        ASSERT_NE(c, nullptr);
        c->Entry(4)->SetSelected(1);  // green
        modalsteps::Post(KitMessage(SignalType(1002, 8), c, nullptr, 1002));
    });
    Steps().push_back([] { modalsteps::Tap(1002); });
    Command(2653);
    EXPECT_TRUE(Steps().empty());
    QDSpreadSheetDocument* d = window->Document();
    EXPECT_EQ(d->SafeGetCell(2, 1)->GetAreaColor(), 0x0660);
    EXPECT_EQ(d->SafeGetCell(3, 2)->GetAreaColor(), 0x0660);
    EXPECT_EQ(d->SafeGetCell(2, 3)->GetAreaColor(), 0xEF7D);
    EXPECT_EQ(d->SafeGetCell(1, 1)->GetAreaColor(), SheetCell::kWhite);
}

// While the movie plays the points stay: cut only copies, paste does nothing.
TEST_F(PicturePlotCommands, CutAndPasteWhilePlaying) {
    Start();
    PutV(1, 1, "7");
    window->Grid()->DoSelect(QDCellRange(1, 1, 1, 1));
    window->mode = 1;
    window->OnCut();
    EXPECT_EQ(Shown(1, 1), "7");
    ASSERT_NE(frame->GetClipboard(), nullptr);
    window->Grid()->DoSelect(QDCellRange(2, 1, 2, 1));
    window->Grid()->SetCellCursor(QDCellReference(2, 1), true);
    window->OnPaste();
    EXPECT_EQ(Shown(2, 1), "");
    window->mode = 0;
    window->OnPaste();
    EXPECT_EQ(Shown(2, 1), "7");
    window->Grid()->DoSelect(QDCellRange(1, 1, 1, 1));
    window->OnCut();
    EXPECT_EQ(Shown(1, 1), "");
}

// "Save Spreadsheet" then "Open Spreadsheet" through the storage dialog of
// main memory: x and y of the rows in use come back, t is filled again.
TEST_F(PicturePlotCommands, SpreadsheetSavedAndOpenedThroughTheStorageDialog) {
    Start();
    for (int r = 1; r <= 3; ++r) {
        Put(r, 1, std::to_string(r).c_str());
        Put(r, 2, std::to_string(r * 10).c_str());
    }
    Steps().push_back([] {
        auto* dialog = dynamic_cast<StorageManager*>(modalsteps::TopDialog());
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->nameLine, nullptr);
        // The name typed into the dialog's name line, as the user does.
        modalsteps::TapThing(dialog->nameLine);
        for (const char* c = "xydata"; *c; ++c) {
            KitMessage key(MsgKeyDown);
            key.SetKeyMessage(0, static_cast<unsigned char>(*c));
            modalsteps::Post(key);
        }
    });
    Steps().push_back([] {
        auto* dialog = dynamic_cast<StorageManager*>(modalsteps::TopDialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->nameLine->GetText(), "xydata");
        modalsteps::Tap(StorageManager::IdSave);
    });
    Command(3024);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(Exists("main", "xydata"));
    EXPECT_EQ(std::string(window->sheetFileName.Text()), "xydata");
    EXPECT_TRUE(PPSpreadSheetValidator().ValidName("main", "xydata"));
    EXPECT_FALSE(PicturePlotNameValidator().ValidName("main", "xydata"));
    EXPECT_FALSE(PPSpreadSheetValidator().ValidFolder("system"));

    PutV(2, 2, "99");
    PutV(4, 1, "8");
    window->Document()->modified = true;
    Steps().push_back([] {
        auto* dialog = dynamic_cast<StorageManager*>(modalsteps::TopDialog());
        ASSERT_NE(dialog, nullptr);
        // The last name is proposed.
        EXPECT_STREQ(dialog->nameLine->GetText(), "xydata");
        modalsteps::Tap(StorageManager::IdOpen);
    });
    AnswerBox(1002);
    Command(3023);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_EQ(Shown(2, 2), "20");
    EXPECT_EQ(Shown(4, 1), "");
    EXPECT_EQ(TColumn(1, 3), "0,1,2");
    ASSERT_NE(window->graphWindow, nullptr);
}

} // namespace

// What the sheet's commands do to the graph beside it: a graph made again
// from the sheet keeps the picture under it; "Open Spreadsheet" is one undo
// step that brings the graph back as it was; the sheet taking the focus
// closes the graph's solve cursor and stops a movie playing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "PicturePlotFixture.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PicturePlotFileBlocks.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotTXTYWindow.h"
#include "apps/shared/Q2dBlocks.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/QDSpreadSheetUndoThing.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/StorageManager.h"
#include "toolkit/kit/KitString.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "tests/apps/storage/ModalSteps.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace pptest;

// Both bytes alike: the same colour in either byte order.
constexpr uint16_t kPictureColour = 0x3131;


class PicturePlotSheetGraph : public PicturePlotWindow {
protected:
    void SetUp() override {
        PicturePlotWindow::SetUp();
        UseTemporaryFlashFolder();
        Start();
    }
    // A one-colour picture (frames 0) or movie opened under the graph by
    // File > Open, then the points typed.
    // File > Open of a picture (a movie of that many frames); asks: the
    // sheet's question before its work goes comes first and is answered OK.
    void OpenPicture(int frames = 0, bool asks = false) {
        Q2dPlotBlocks b = BlankPictureBlocks(0);
        b.pictureHeader[27] = static_cast<unsigned char>(frames);
        for (size_t i = 0; i < b.data.size(); ++i) b.data[i] = static_cast<unsigned char>(kPictureColour);
        std::vector<unsigned char> file;
        ASSERT_TRUE(BuildPicturePlotFile(b, viewwindowdata(), file));
        const char* name = frames ? "walk.q2k" : "walk.q2d";
        QFile f(QString::fromStdString(flash + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
        f.close();
        Steps().push_back([name] {
            FlashFileDialog* d = nullptr;
            for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
                if (auto* found = dynamic_cast<FlashFileDialog*>(t)) d = found;
            ASSERT_NE(d, nullptr);
            d->SetNameText(name);
            KitMessage press(SignalType(StorageManager::IdOpen), d, nullptr,
                             StorageManager::IdOpen);
            KitThing::MessageQueue()->Push(&press);
        });
        if (asks) AnswerBox(1002);
        Command(3000);
        ASSERT_TRUE(Steps().empty()) << "no question before the curve went";
        ASSERT_TRUE(window->pictureOpened);
        ASSERT_NE(window->graphWindow, nullptr);
        ASSERT_TRUE(PictureShown()) << "under the graph once opened";
        for (int r = 1; r <= 3; ++r) {
            Put(r, 1, std::to_string(r).c_str());
            Put(r, 2, std::to_string(r * 2).c_str());
        }
        window->OnDataChanged();
        // The sheet back beside the graph, with the keys, for its menus.
        KitMessage both(PicturePlotModuleWindow::kShowBoth, window, window);
        kit->queue->Push(&both);
        kit->queue->Flush();
        ASSERT_EQ(frame->ActiveWindow(), window);
    }
    // The command as the sheet's menu sends it, run to its end.
    void Command(unsigned short id, KitThing* to = nullptr) {
        KitMessage m(SignalType(id), to ? to : window, to ? to : window);
        kit->queue->Push(&m);
        SetKitIdleHandler(RunStep);
        kit->queue->Flush();
        SetKitIdleHandler(kittest::failOnIdle);
    }
    // Most of the graph's area on the LCD shows the picture's colour.
    bool PictureShown() {
        PicturePlotGraphModuleWindow* g = window->graphWindow;
        if (!g || !g->pictureBitmap || !g->IsVisible()) return false;
        kit->pm->Draw();
        const KitRect& r = g->geomWindow->clientRect;
        const uint16_t* lcd = kit->screen->Pixels();
        int coloured = 0, all = 0;
        for (int y = r.top; y <= r.bottom; y += 4)
            for (int x = r.left; x <= r.right; x += 4, ++all)
                coloured += lcd[static_cast<size_t>(y) * 320 + x] == kPictureColour;
        return coloured * 2 > all;
    }
    // OK on the question before data go.
    void AnswerClearAll() {
        Steps().push_back([] {
            KitThing* box = nullptr;
            for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
                if (c->type == KitThing::TypeMessageWindow) box = c;
            ASSERT_NE(box, nullptr) << "no question asked";
            kittest::QueueTap(box->Find(1002, 1));
        });
    }
    // "Save Spreadsheet" or "Open Spreadsheet" of the item "xydata".
    void SpreadsheetFile(unsigned short command, unsigned short button) {
        Steps().push_back([] {
            auto* dialog = dynamic_cast<StorageManager*>(modalsteps::TopDialog());
            ASSERT_NE(dialog, nullptr);
            dialog->nameLine->DataSet("xydata");
        });
        Steps().push_back([button] { modalsteps::Tap(button); });
        // Reading over the points asks first.
        if (button == StorageManager::IdOpen) AnswerClearAll();
        Command(command);
        EXPECT_TRUE(Errors().empty()) << Errors().front();
    }
    int Curves() { return window->graphWindow ? static_cast<int>(window->graphWindow->objects.count_live()) : -1; }

};

// Every way the sheet makes its x-y graph again shows the picture under the
// new graph: back from the t-x view, a regression with no graph open, and
// "Open Spreadsheet".
TEST_F(PicturePlotSheetGraph, PictureComesBackUnderTheGraphsTheSheetMakes) {
    OpenPicture();
    ASSERT_NO_FATAL_FAILURE(UntickDispStat());
    SpreadsheetFile(3024, StorageManager::IdSave);

    Command(3017);  // t-x
    ASSERT_NE(window->txtyWindow, nullptr);
    Command(2655);  // back to the x-y graph
    ASSERT_NE(window->graphWindow, nullptr);
    EXPECT_TRUE(PictureShown()) << "back from t-x";

    frame->CloseWindow(window->graphWindow);
    kit->queue->Flush();
    ASSERT_EQ(window->graphWindow, nullptr);
    Command(1314);  // Linear Reg
    ASSERT_NE(window->graphWindow, nullptr);
    EXPECT_EQ(Curves(), 1);
    EXPECT_TRUE(PictureShown()) << "regression opened the graph";

    SpreadsheetFile(3023, StorageManager::IdOpen);
    ASSERT_NE(window->graphWindow, nullptr);
    // The sheet was saved before the regression: the graph made for the
    // sheet read has none (a new window may take the old one's address).
    EXPECT_EQ(Curves(), 0) << "a graph of the sheet read";
    EXPECT_TRUE(PictureShown()) << "after Open Spreadsheet";
    EXPECT_TRUE(Errors().empty());
}

// "Open Spreadsheet" leaves one undo step of the graph: Undo from the
// sheet's Edit menu brings back the graph as it was before, its
// regression included, over the picture; Undo again, from the graph's own
// Edit menu (the graph it runs in is replaced), redoes.
TEST_F(PicturePlotSheetGraph, OpenSpreadsheetIsUndoneToTheGraphBefore) {
    OpenPicture();
    ASSERT_NO_FATAL_FAILURE(UntickDispStat());
    SpreadsheetFile(3024, StorageManager::IdSave);
    KitMessage linear(36632, window->graphWindow, window->graphWindow);
    kit->queue->Push(&linear);
    kit->queue->Flush();
    ASSERT_EQ(Curves(), 1);

    SpreadsheetFile(3023, StorageManager::IdOpen);
    EXPECT_EQ(Curves(), 0) << "the graph of the sheet read has no regression";
    EXPECT_NE(dynamic_cast<QDSpreadSheetGraphUndoThing*>(frame->UndoThing()), nullptr);

    Command(3846);  // Edit > Undo
    EXPECT_EQ(Curves(), 1);
    ASSERT_NE(window->Document()->GetActiveGraph(), nullptr);
    EXPECT_EQ(window->Document()->GetActiveGraph()->nRegressions, 1);
    EXPECT_TRUE(PictureShown());

    frame->ShowWindow(window->graphWindow, true);
    kit->queue->Flush();
    ASSERT_EQ(frame->ActiveWindow(), window->graphWindow);
    Command(3846, window->graphWindow);  // Edit > Undo of the graph
    EXPECT_EQ(Curves(), 0);
    EXPECT_EQ(window->Document()->GetActiveGraph()->nRegressions, 0);
    EXPECT_TRUE(PictureShown());
    EXPECT_TRUE(Errors().empty());
}

// Undo of "Open Spreadsheet" chosen from the t-x view's own Edit menu puts
// the x-y graph back in the view's place; the view goes after the new graph
// has been made, and the sheet keeps the new graph as its partner.
TEST_F(PicturePlotSheetGraph, UndoFromTheTimeViewKeepsTheGraphThatReplacesIt) {
    OpenPicture();
    ASSERT_NO_FATAL_FAILURE(UntickDispStat());
    SpreadsheetFile(3024, StorageManager::IdSave);
    KitMessage linear(36632, window->graphWindow, window->graphWindow);
    kit->queue->Push(&linear);
    kit->queue->Flush();
    SpreadsheetFile(3023, StorageManager::IdOpen);
    ASSERT_NE(dynamic_cast<QDSpreadSheetGraphUndoThing*>(frame->UndoThing()), nullptr);

    Command(3017);  // t-x
    ASSERT_NE(window->txtyWindow, nullptr);
    frame->ShowWindow(window->txtyWindow, true);
    kit->queue->Flush();
    ASSERT_EQ(frame->ActiveWindow(), window->txtyWindow);
    Command(3846, window->txtyWindow);  // Edit > Undo of the t-x view
    EXPECT_EQ(window->txtyWindow, nullptr);
    ASSERT_NE(window->graphWindow, nullptr) << "the sheet lost the graph that replaced the view";
    EXPECT_EQ(Curves(), 1);
    EXPECT_TRUE(Errors().empty());
}

// The sheet taking the focus takes the graph's solve cursor away, and
// stops a movie playing beside it.
TEST_F(PicturePlotSheetGraph, SheetTakingTheFocusClosesTheCursorAndLeavesPlay) {
    PicturePlotGraphModuleWindow* g = window->graphWindow;
    frame->ShowWindow(g, true);
    kit->queue->Flush();
    ASSERT_EQ(frame->ActiveWindow(), g);
    g->geomWindow->Zoom(s_region(SCReal(QDString("-7.7")), SCReal(QDString("-5")), SCReal(QDString("7.7")),
                                 SCReal(QDString("5"))));
    g->objects.add(new gfunction(QDString("x-3")));
    g->OnGraphSolveCommand(3060);  // Root
    ASSERT_EQ(g->cursorState, 7);
    ASSERT_NE(g->cursor, nullptr);

    frame->ShowWindow(window, true);
    kit->queue->Flush();
    ASSERT_EQ(frame->ActiveWindow(), window);
    EXPECT_EQ(g->cursorState, 0);
    EXPECT_EQ(g->cursor, nullptr);

    OpenPicture(3, true);
    g = window->graphWindow;
    frame->ShowWindow(g, true);
    kit->queue->Flush();
    Command(3004, g);  // play by hand
    ASSERT_EQ(window->mode, 1);
    frame->ShowWindow(window, true);
    kit->queue->Flush();
    EXPECT_EQ(window->mode, 0) << "play left";
    EXPECT_TRUE(Errors().empty());
}

// An edit of the entry line is set aside while the graph has the keys and
// comes back, text and cell, when the sheet has them again; EXE then
// stores it in that cell.
TEST_F(PicturePlotSheetGraph, EntryLineEditComesBackWithTheFocus) {
    auto type = [&](std::initializer_list<int> keys) {
        for (int key : keys) {
            KitMessage m(MsgKeyDown);
            m.SetKeyMessage(0, static_cast<unsigned short>(key));
            kit->pm->DispatchMessage(kit->pm, &m);
            kit->queue->Flush();
        }
    };
    window->Grid()->SetCellCursor(QDCellReference(2, 1), true);
    window->MoveFocusTree(window->Grid());
    kit->queue->Flush();
    type({'7', '.', '2'});
    ASSERT_TRUE(window->Editing());

    frame->ShowWindow(window->graphWindow, true);
    kit->queue->Flush();
    EXPECT_FALSE(window->Editing());
    EXPECT_TRUE(window->EditSuspended());
    window->Grid()->SetCellCursor(QDCellReference(5, 2), true);
    EXPECT_EQ(window->GetActiveCursor(), QDCellReference(2, 1)) << "the cell of the edit";

    frame->ShowWindow(window, true);
    kit->queue->Flush();
    EXPECT_FALSE(window->EditSuspended());
    EXPECT_EQ(std::string(window->EntryLine()->DataGet().Text()), "7.2");
    EXPECT_EQ(window->Grid()->GetCursor(), QDCellReference(2, 1));
    type({'5', 13});
    EXPECT_EQ(Shown(2, 1), "7.25");
    EXPECT_EQ(Shown(5, 2), "");
}

} // namespace

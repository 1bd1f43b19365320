// The main frame: its rectangles, its six layout states, the frame
// commands, undo, messages and the clipboard it loads and saves.
#include <gtest/gtest.h>

#include <string>

#include "apps/system/HeapErrorPopup.h"
#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "toolkit/widgets/QDUndo.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using frametest::FrameKit;
using frametest::TestWindow;

struct MainFrameTest : ::testing::Test {
    FrameKit kit;
    QDMainFrame* frame() { return kit.frame; }
};

// Wrong rectangles put windows over the strips or leave gaps.
TEST(MainFrameGeometry, RectanglesFollowTheVirtualScreen) {
    KitSetVirtualSize(320, 528);
    EXPECT_EQ(QDMainFrame::MenuUIRectangle(), KitRect(0, 0, 320, 63));
    EXPECT_EQ(QDMainFrame::FullAppRectangle(), KitRect(3, 69, 316, 495));
    EXPECT_EQ(QDMainFrame::TopAppRectangle(), KitRect(3, 69, 316, 279));
    EXPECT_EQ(QDMainFrame::BottomAppRectangle(), KitRect(3, 285, 316, 495));
    EXPECT_EQ(QDMainFrame::ActiveBorderRectangle(), KitRect(0, 66, 319, 498));
    // H - 107 even: the bottom half ends on the area's last row, not in the
    // status strip.
    KitSetVirtualSize(320, 529);
    EXPECT_EQ(QDMainFrame::TopAppRectangle(), KitRect(3, 69, 316, 280));
    EXPECT_EQ(QDMainFrame::BottomAppRectangle(), KitRect(3, 286, 316, 496));
    EXPECT_EQ(QDMainFrame::FullAppRectangle().bottom, 496);
    KitSetVirtualSize(320, 528);
}

// The frame as the start function leaves it: one window, active, with its
// own menu bar, status bar and toolbar strip in the frame.
TEST_F(MainFrameTest, StartShowsTheBaseWindowAndItsUI) {
    EXPECT_EQ(frame()->LayoutState(), 1);
    EXPECT_EQ(frame()->ActiveWindow(), kit.base);
    EXPECT_EQ(kit.base->fullRect, QDMainFrame::FullAppRectangle());
    EXPECT_EQ(kit.base->parent, frame());
    ASSERT_NE(kit.base->menuBar, nullptr);
    EXPECT_EQ(kit.base->menuBar->parent, frame());
    EXPECT_EQ(frame()->menuBar, kit.base->menuBar);
    ASSERT_NE(kit.base->statusBar, nullptr);
    EXPECT_EQ(kit.base->statusBar->parent, frame());
    ASSERT_NE(kit.base->uiWindow, nullptr);
    EXPECT_EQ(kit.base->uiWindow->parent, frame());
    EXPECT_EQ(kit.base->Count(3882), 1);
    EXPECT_EQ(QDWindow::GetMainFrame(), frame());
    // A single window with a base window cannot be closed.
    EXPECT_FALSE(frame()->CanCloseWindow(kit.base));
    EXPECT_FALSE(frame()->CloseWindow(kit.base));
    EXPECT_FALSE(frame()->RemoveWindow(kit.base));
    kit.Send(MsgGainFocus);
    kit.base->flags = 0;
    kit.base->Message(KitMessage(MsgGainFocus, kit.base));
    auto* close = dynamic_cast<KitMenuButton*>(kit.base->menuBar->Find(3845, 1));
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->IsEnabled());
}

// The clipboard outlives the frame through main memory.
TEST(MainFrameClipboard, LoadedWhenBuiltAndSavedWhenGone) {
    kittest::Toolkit tk;
    ASSERT_EQ(BMCSInitial(), 0);
    QDTextClipboard stored("1/3");
    ASSERT_TRUE(QDClipboard::ClipboardToMCS(&stored));
    auto* frame = new QDMainFrame(KitRect(0, 0, 319, 527), 0);
    tk.screen->EndDraw();
    QDString text;
    ASSERT_NE(frame->GetClipboard(), nullptr);
    frame->GetClipboard()->AsString(text);
    EXPECT_STREQ(text.Text(), "1/3");
    frame->SetClipboard(new QDTextClipboard("1/2"));
    delete frame;
    QDClipboard* saved = QDClipboard::ClipboardFromMCS();
    ASSERT_NE(saved, nullptr);
    saved->AsString(text);
    EXPECT_STREQ(text.Text(), "1/2");
    delete saved;
    BMCSFreeBlock();
}

// The layout states move windows into the stated halves and back.
TEST_F(MainFrameTest, SecondWindowSwapAndKeypadStates) {
    TestWindow* second = kit.Accompany(205);
    EXPECT_EQ(frame()->LayoutState(), 3);
    EXPECT_EQ(frame()->TopWindow(), kit.base);
    EXPECT_EQ(frame()->BottomWindow(), second);
    EXPECT_EQ(kit.base->fullRect, QDMainFrame::TopAppRectangle());
    EXPECT_EQ(second->fullRect, QDMainFrame::BottomAppRectangle());

    kit.Send(42);  // hide the second window
    EXPECT_EQ(frame()->LayoutState(), 1);
    EXPECT_EQ(second->parent, nullptr);
    EXPECT_EQ(kit.base->fullRect, QDMainFrame::FullAppRectangle());
    kit.Send(SignalType(42));
    EXPECT_EQ(frame()->LayoutState(), 3);
    EXPECT_EQ(second->parent, frame());

    kit.Send(43);  // swap
    EXPECT_EQ(frame()->TopWindow(), second);
    EXPECT_EQ(second->fullRect, QDMainFrame::TopAppRectangle());
    EXPECT_EQ(kit.base->fullRect, QDMainFrame::BottomAppRectangle());

    // Keypad with the bottom window active: state 5, and back to 3.
    frame()->ActivateWindowUI(kit.base);
    kit.Send(46);
    EXPECT_EQ(frame()->LayoutState(), 5);
    EXPECT_EQ(kit.base->fullRect, QDMainFrame::TopAppRectangle());
    EXPECT_EQ(second->parent, nullptr);
    EXPECT_TRUE(frame()->HasFrameKeyboard());
    kit.Send(46);
    EXPECT_EQ(frame()->LayoutState(), 3);
    EXPECT_EQ(kit.base->fullRect, QDMainFrame::BottomAppRectangle());
    EXPECT_EQ(second->parent, frame());

    // Keypad with the top window active: state 4.
    frame()->ActivateWindowUI(second);
    kit.Send(46);
    EXPECT_EQ(frame()->LayoutState(), 4);
    EXPECT_EQ(kit.base->parent, nullptr);
    kit.Send(46);
    EXPECT_EQ(frame()->LayoutState(), 3);
}

// One window with the keypad: state 2, the window in the top half; every
// window of the presentation manager hears of the toggle.
TEST_F(MainFrameTest, KeypadWithOneWindow) {
    kittest::Recorder* other = new kittest::Recorder(KitRect(0, 0, 5, 5));
    kit.pm->Add(other, 0);
    kit.Send(46);
    EXPECT_EQ(frame()->LayoutState(), 2);
    EXPECT_EQ(kit.base->fullRect, QDMainFrame::TopAppRectangle());
    EXPECT_EQ(other->Count(3844), 1);
    const KitMessage toggled = frame()->MakeKeyboardToggledMessage();
    EXPECT_EQ(toggled.data, 1);
    EXPECT_EQ(toggled.rect, QDMainFrame::TopAppRectangle());
    kit.Send(46);
    EXPECT_EQ(frame()->LayoutState(), 1);
    EXPECT_EQ(kit.base->fullRect, QDMainFrame::FullAppRectangle());
    EXPECT_EQ(frame()->MakeKeyboardToggledMessage().rect, QDMainFrame::FullAppRectangle());
}

// Closing a bottom window whose owner is the shown base window removes it;
// a window that vetoes stays.
TEST_F(MainFrameTest, CloseRequestRemovesOrIsVetoed) {
    TestWindow* second = kit.Accompany(205);
    frame()->ActivateWindowUI(second);
    PQDModuleWindow keep(second);
    second->veto = 1;
    kit.Send(3845);
    EXPECT_EQ(second->Count(3881), 1);
    EXPECT_EQ(frame()->BottomWindow(), second);

    second->veto = 0;
    kit.Send(55);
    EXPECT_EQ(second->Count(3883), 1);
    EXPECT_EQ(frame()->BottomWindow(), nullptr);
    EXPECT_EQ(frame()->LayoutState(), 1);
    EXPECT_EQ(frame()->ActiveWindow(), kit.base);
    EXPECT_EQ(kit.base->fullRect, QDMainFrame::FullAppRectangle());
    EXPECT_EQ(second->parent, nullptr);
}

// Removing the top window swaps the halves first: the former bottom window
// ends over the whole area.
TEST_F(MainFrameTest, RemovingTheTopWindowKeepsTheBottomOne) {
    TestWindow* second = kit.Accompany(205);
    kit.Send(43);  // second on top, base below
    ASSERT_EQ(frame()->TopWindow(), second);
    EXPECT_TRUE(frame()->RemoveWindow(second));
    EXPECT_EQ(frame()->TopWindow(), kit.base);
    EXPECT_EQ(frame()->BottomWindow(), nullptr);
    EXPECT_EQ(frame()->LayoutState(), 1);
    EXPECT_EQ(kit.base->fullRect, QDMainFrame::FullAppRectangle());
}

struct Step : QDUndoThing {
    explicit Step(int* n) : undone(n) {}
    void Undo() override { ++*undone; }
    bool HasOwner() override { return true; }
    int* undone;
};

// Undo runs only for the active window, or for a shown window of the other
// half whose partner offers the command.
TEST_F(MainFrameTest, UndoNeedsAnEligibleWindow) {
    int undone = 0;
    Step step(&undone);
    frame()->SetUndoThing(&step);
    EXPECT_EQ(frame()->UndoWindow(), kit.base);
    kit.Send(3846);
    EXPECT_EQ(undone, 1);

    TestWindow* second = kit.Accompany(205);
    kit.Send(42);  // state 1: the other half is hidden
    frame()->ActivateWindowUI(second);
    EXPECT_EQ(frame()->LayoutState(), 1);
    kit.Send(3846);
    EXPECT_EQ(undone, 1);
    frame()->TakeOwnershipUndoThing();
}

// Error and warning messages reach the error window and the status bar.
TEST_F(MainFrameTest, ErrorAndWarningMessages) {
    static std::string title, text;
    ErrorWindowPresenter old = SetErrorWindowPresenter([](const char* t, const char* x, bool) {
        title = t;
        text = x;
        return 1002;
    });
    kit.Send(3888, 415);
    SetErrorWindowPresenter(old);
    EXPECT_EQ(title, "ERROR!");
    EXPECT_EQ(text, "Exception Error Occurred.");

    kit.Send(3889, 415);
    KitPrompt* field = kit.base->statusBar->GetPrompt(1);
    ASSERT_NE(field, nullptr);
}

// A broadcast reaches each window once, also when the base window is the
// top window.
TEST_F(MainFrameTest, BroadcastReachesEachWindowOnce) {
    TestWindow* second = kit.Accompany(205);
    kit.Send(3841, 1910);
    EXPECT_EQ(kit.base->Count(3841), 1);
    EXPECT_EQ(second->Count(3841), 1);
    EXPECT_FALSE(frame()->BroadcastMessage(KitMessage(3841, frame(), frame())));
}

// Commands the frame does not handle go to the active window, once.
TEST_F(MainFrameTest, OtherMessagesGoToTheActiveWindow) {
    kit.Send(7777);
    EXPECT_EQ(kit.base->Count(7777), 1);
    EXPECT_EQ(kit.Send(456), 20);
}

// Documents tell the windows that hold them; the sender is never told.
struct TestDoc : QDDocument {
    int DocType() override { return 1; }
    int Version() override { return 1; }
};

TEST_F(MainFrameTest, DocumentChangesReachTheHolders) {
    auto* shared = new TestDoc;  // the windows' handles own it
    TestDoc& doc = *shared;
    TestDoc otherDoc;
    kit.base->SetDocument(&doc);
    TestWindow* second = kit.Accompany(205);
    second->SetDocument(&doc);
    frame()->OnChangedData(static_cast<QDModuleWindow*>(kit.base));
    EXPECT_EQ(second->dataChanges, 1);
    EXPECT_EQ(kit.base->dataChanges, 0);
    KitMessage changed(3887, frame());
    changed.pointer = &doc;
    frame()->Message(changed);
    EXPECT_EQ(kit.base->dataChanges, 1);
    EXPECT_EQ(second->dataChanges, 2);

    BroadCastDocumentMessage(second, &doc, KitMessage(7000), false);
    EXPECT_EQ(kit.base->Count(7000), 1);
    EXPECT_EQ(second->Count(7000), 0);
    BroadCastDocumentMessage(nullptr, &otherDoc, KitMessage(7001), false);
    EXPECT_EQ(kit.base->Count(7001), 0);
    kit.base->SetDocument(nullptr);
    second->SetDocument(nullptr);
}

// The separator under each window and, with two windows, the active
// window's border are drawn in the frame buffer.
TEST_F(MainFrameTest, SeparatorAndActiveBorderPixels) {
    kit.Accompany(205);
    kit.Begin();
    frame()->Draw();
    kit.End();
    const KitRect top = QDMainFrame::TopAppRectangle();
    EXPECT_EQ(kit.At(100, QDMainFrame::BottomAppRectangle().bottom + 1), 0xDEFB);
    EXPECT_EQ(kit.At(100, top.top - 3), 0x45BC);  // base is active, on top
    EXPECT_EQ(kit.At(top.left - 3, 150), 0x45BC);
}

// The memory-error popup runs once at a time and never inside a drawing
// pass.
TEST_F(MainFrameTest, MemoryErrorPopup) {
    static int runs = 0;
    runs = 0;
    HeapErrorPopupRun old = SetHeapErrorPopupRun([](HeapErrorPopup*) {
        ++runs;
        QDWindow::GetMainFrame()->DisplayMemoryError();  // nested: nothing
        return 1002;
    });
    kit.Send(3886);
    EXPECT_EQ(runs, 1);
    kit.Begin();
    kit.Send(3886);
    kit.End();
    EXPECT_EQ(runs, 1);
    QDWindow::DisplayMemoryError(true);
    auto queued = kit.Drain();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].type, 3886);
    EXPECT_EQ(queued[0].target, frame());
    SetHeapErrorPopupRun(old);
}

} // namespace

namespace {

// Whether the display may turn sideways depends on every shown window.
TEST_F(MainFrameTest, SidewaysDependsOnTheWindows) {
    EXPECT_TRUE(frame()->CheckModuleTypeForSideway());
    TestWindow* second = kit.Accompany(205);
    EXPECT_TRUE(frame()->CheckModuleTypeForSideway());
    second->type = 230;  // Verify turns with Main
    EXPECT_TRUE(frame()->CheckModuleTypeForSideway());
    second->type = 206;
    EXPECT_FALSE(frame()->CheckModuleTypeForSideway());
    second->type = 204;  // a graph window opened by nothing that allows it
    EXPECT_FALSE(frame()->CheckModuleTypeForSideway());
    second->type = 205;
    kit.base->type = 205;  // not a base window that turns
    EXPECT_FALSE(frame()->CheckModuleTypeForSideway());
    kit.base->type = 203;
}

// A second window of a type already in the frame is dropped for the one
// there.
TEST_F(MainFrameTest, UniqueAccompanyKeepsTheExistingWindow) {
    TestWindow* second = kit.Accompany(205);
    auto* again = new TestWindow(frame(), 205);
    EXPECT_EQ(frame()->UniqueAccompanyWindow(kit.base, again, 0), second);
    EXPECT_EQ(frame()->GetModuleOfType(205), second);
    EXPECT_EQ(frame()->GetModuleOfType(250), nullptr);
}

// A relay from one half reaches the other half's window once.
TEST_F(MainFrameTest, RelayReachesTheOtherHalf) {
    TestWindow* second = kit.Accompany(205);
    KitMessage relay(3914, frame(), second);
    int payload = 0;
    relay.pointer = &payload;
    frame()->Message(relay);
    EXPECT_EQ(kit.base->Count(3914), 1);
    EXPECT_EQ(second->Count(3914), 0);
    relay.pointer = nullptr;
    frame()->Message(relay);
    EXPECT_EQ(kit.base->Count(3914), 1);
}

// A pasted text reaches the target as the clipboard for the length of the
// paste only.
TEST_F(MainFrameTest, PasteStringInputLendsTheClipboard) {
    static std::string seen;
    struct Target : kittest::Recorder {
        using kittest::Recorder::Recorder;
        unsigned short Message(const KitMessage& m) override {
            if (m.type == MsgPaste) {
                QDString text;
                if (QDClipboard* c = KitThing::Presentation()->GetClipboard())
                    c->AsString(text);
                seen = text.Text();
            }
            return kittest::Recorder::Message(m);
        }
    };
    frame()->SetClipboard(new QDTextClipboard("kept"));
    Target target(KitRect(0, 0, 5, 5));
    frame()->PasteStringInput(&target, "1/3+1/6");
    EXPECT_EQ(seen, "1/3+1/6");
    QDString text;
    frame()->GetClipboard()->AsString(text);
    EXPECT_STREQ(text.Text(), "kept");
    seen.clear();
    frame()->PasteStringInput(&target, "");
    EXPECT_TRUE(seen.empty());
}

// Quit reaches every window, saves the clipboard and drops the undo item.
TEST_F(MainFrameTest, QuitSavesTheClipboardAndDropsUndo) {
    static int deleted = 0;
    deleted = 0;
    struct Item : QDUndoThing {
        void Undo() override {}
        bool HasOwner() override { return false; }
        ~Item() override { ++deleted; }
    };
    frame()->SetUndoThing(new Item);
    frame()->SetClipboard(new QDTextClipboard("x+1"));
    kit.Send(MsgQuit);
    EXPECT_EQ(kit.base->Count(MsgQuit), 1);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(frame()->UndoThing(), nullptr);
    std::unique_ptr<QDClipboard> saved(QDClipboard::ClipboardFromMCS());
    ASSERT_NE(saved, nullptr);
    QDString text;
    saved->AsString(text);
    EXPECT_STREQ(text.Text(), "x+1");
}

// Windows can outlive the frame when something else holds them; their menu
// bar, status bar and toolbar strip stay theirs, alive and deleted once.
TEST_F(MainFrameTest, AWindowHeldElsewhereKeepsItsBarsWhenTheFrameGoes) {
    TestWindow* second = kit.Accompany(205);
    ASSERT_EQ(frame()->BottomWindow(), second);
    struct Held {
        PQDModuleWindow window;
        KitThing *menu, *status, *ui;
    };
    Held held[] = {{PQDModuleWindow(kit.base), kit.base->menuBar, kit.base->statusBar, kit.base->uiWindow},
                   {PQDModuleWindow(second), second->menuBar, second->statusBar, second->uiWindow}};
    ASSERT_NE(frame()->ActiveWindow()->menuBar, nullptr);
    ASSERT_EQ(frame()->ActiveWindow()->menuBar->parent, frame());
    kit.pm->Remove(kit.frame, 0);
    delete kit.frame;
    kit.frame = nullptr;
    for (Held& h : held) {
        QDModuleWindow* w = h.window.Get();
        EXPECT_EQ(w->menuBar, h.menu);
        EXPECT_EQ(w->statusBar, h.status);
        EXPECT_EQ(w->uiWindow, h.ui);
        for (KitThing* owned : {h.menu, h.status, h.ui})
            if (owned) {
                EXPECT_EQ(owned->parent, nullptr);
            }
        if (w->menuBar) {
            EXPECT_NE(w->menuBar->Find(3845, 1), nullptr);
        }
    }
    // The last handles go here and take the windows and their bars.
}

} // namespace

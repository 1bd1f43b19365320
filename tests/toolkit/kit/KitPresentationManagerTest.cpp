/*
 * Feeds messages to the root presentation manager through DispatchMessage, Message or Execute,
 * then checks who holds the focus, the hover and the capture, what reached the widgets and what
 * was posted. The recorder widgets log the types they receive, so a test counts entries or
 * compares an exact sequence. Drain empties the queue and returns what was in it, which lets a
 * test hand posted messages back one at a time. Hooks such as the application start, the error
 * presenter and the power-off wait are global and outlive a test, so the tests that set them put
 * them back.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "runtime/SystemState.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace kitpresentationmanager_tests {

using kittest::Pen;
using kittest::Recorder;
using kittest::RecorderWindow;
using kittest::Toolkit;

constexpr unsigned short kSelectable = KitThing::StatusSelectable;

// One window with two selectable widgets that lie apart: (20, 20) falls in button, (120, 120) in
// other, and (190, 190) in neither but still inside the window. The tests choose their pen
// positions from these three places.
struct Scene : Toolkit {
    Scene() {
        window = new RecorderWindow(KitRect(0, 0, 199, 199));
        // The window keeps the focus itself instead of handing it to its
        // first client child.
        window->status |= KitThing::StatusAcceptsFocus | KitThing::StatusKeepsChildFocus;
        button = new Recorder(KitRect(10, 10, 49, 49), 7, kSelectable);
        // Without this flag a press on the button cannot give it the focus, so the focus has to go
        // to its window. The cast is needed because ~ works on int and the result must fit the
        // unsigned short again.
        button->status &= (unsigned short)~KitThing::StatusAcceptsFocus;
        other = new Recorder(KitRect(100, 100, 149, 149), 8, kSelectable);
        window->Add(button, 0);
        window->Add(other, 0);
        pm->Add(window, 0);
        // Adding widgets posts messages. They are dropped here, and the window's log is cleared,
        // so that counts such as one key press start from zero.
        Drain();
        window->types.clear();
    }
    // Takes the message by value, so the dispatcher works on a copy and a test can send the same
    // key object several times.
    unsigned short Dispatch(KitMessage m) { return pm->DispatchMessage(pm, &m); }
    RecorderWindow* window;
    Recorder* button;
    Recorder* other;
};

TEST(KitPresentationManager, ConstructionState) {
    Toolkit kit;
    EXPECT_EQ(kit.pm->status, 0x8043);
    EXPECT_EQ(kit.pm->colors[0], 0xFFFF);
    EXPECT_EQ(kit.pm->type, KitThing::TypeWindow);
    EXPECT_EQ(GetShiftState(), 0);
    EXPECT_STREQ(KitThing::Version(), "QDKIT Library Version 3.00");
}

TEST(KitPresentationManager, AddingAFocusableWindowMakesItTheInputThing) {
    Scene s;
    EXPECT_EQ(s.pm->inputThing, s.window);
    EXPECT_TRUE(s.window->status & KitThing::StatusCurrent);
    EXPECT_TRUE(s.window->IsVisible());
    EXPECT_TRUE(s.button->IsVisible());
}

// A move that arrives while the pen is up gets a press at the same place put in front of it, so a
// widget does not see a drag without a beginning.
TEST(KitPresentationManager, PointerMoveWithPenUpIsPrecededByAPress) {
    Scene s;
    s.Dispatch(Pen(MsgPointerMove, 20, 20));
    EXPECT_EQ(s.pm->penDown, 1);
    ASSERT_FALSE(s.button->points.empty());
    EXPECT_EQ(s.button->Count(MsgPointerDown), 1);
    EXPECT_EQ(s.button->points[0], KitPoint(20, 20));
}

// Presses and releases stay paired: when a second press comes without a release, the widget is
// sent the missing one first, giving two downs and one up.
TEST(KitPresentationManager, SecondPressIsPrecededByARelease) {
    Scene s;
    s.Dispatch(Pen(MsgPointerDown, 20, 20));
    s.Dispatch(Pen(MsgPointerDown, 25, 25));
    EXPECT_EQ(s.button->Count(MsgPointerDown), 2);
    EXPECT_EQ(s.button->Count(MsgPointerUp), 1);
    // The release came at the last pointer position, between the presses.
    std::vector<unsigned short> pen;
    // Keeps just presses and releases, so other pointer messages in the log do not disturb the
    // comparison of their order.
    for (auto t : s.button->types)
        if (t == MsgPointerDown || t == MsgPointerUp) pen.push_back(t);
    EXPECT_EQ(pen, (std::vector<unsigned short>{MsgPointerDown, MsgPointerUp, MsgPointerDown}));
}

// A release away from the pressed widget is not delivered to it as an up. The button sees an exit,
// the widget now under the pen sees an enter, and pointerOver follows.
TEST(KitPresentationManager, ReleaseOutsideThePressedWidgetMovesTheHover) {
    Scene s;
    s.Dispatch(Pen(MsgPointerDown, 20, 20));
    EXPECT_EQ(s.pm->pointerOver, s.button);
    s.Dispatch(Pen(MsgPointerUp, 120, 120));
    EXPECT_EQ(s.button->Count(MsgPointerUp), 0);
    EXPECT_EQ(s.button->Count(MsgPointerExit), 1);
    EXPECT_EQ(s.other->Count(MsgPointerEnter), 1);
    EXPECT_EQ(s.pm->pointerOver, s.other);

    // Released inside: a move, then the up.
    s.Dispatch(Pen(MsgPointerDown, 120, 120));
    // The log already holds the enter and the press from above; the exact comparison below needs
    // it empty.
    s.other->types.clear();
    s.Dispatch(Pen(MsgPointerUp, 121, 121));
    EXPECT_EQ(s.other->types, (std::vector<unsigned short>{MsgPointerMove, MsgPointerUp}));
}

TEST(KitPresentationManager, CaptureGetsTheReleaseAnywhere) {
    Scene s;
    // Capture also moves the input focus, and it works although the button does not accept the
    // focus by itself.
    s.pm->CapturePointer(s.button);
    EXPECT_EQ(s.pm->inputThing, s.button);
    EXPECT_TRUE(s.button->status & KitThing::StatusOwnsPointer);
    s.Dispatch(Pen(MsgPointerDown, 120, 120));
    s.Dispatch(Pen(MsgPointerUp, 190, 190));
    EXPECT_EQ(s.other->Count(MsgPointerDown), 0);
    ASSERT_GE(s.button->types.size(), 3u);
    // (190, 190) lies outside the button, yet the release still comes as a move followed by the
    // up, the same pair as for a release inside a widget.
    EXPECT_EQ(s.button->types[s.button->types.size() - 2], MsgPointerMove);
    EXPECT_EQ(s.button->types.back(), MsgPointerUp);
    s.pm->ReleasePointer(s.button);
    // Giving up the capture returns the focus to the window that had it before.
    EXPECT_EQ(s.pm->inputThing, s.window);
    EXPECT_FALSE(s.button->status & KitThing::StatusOwnsPointer);
    // Repeated captures by one widget are counted one by one, up to a limit of eight: ten calls
    // leave the count at 8.
    for (int i = 0; i < 10; ++i) s.pm->CapturePointer(s.other);
    EXPECT_EQ(s.pm->captureCount, 8);
}

TEST(KitPresentationManager, KeysAndShift) {
    Scene s;
    // The key names no target, so it goes to inputThing, which is the window here.
    KitMessage key(MsgKeyDown);
    key.data = 0x41;
    s.Dispatch(key);
    EXPECT_EQ(s.window->Count(MsgKeyDown), 1);
    EXPECT_EQ(KitThing::Presentation(), s.pm);

    s.Dispatch(Pen(MsgPointerDown, 20, 20));
    s.Dispatch(key);  // ignored while the pen is down
    EXPECT_EQ(s.window->Count(MsgKeyDown), 1);
    s.Dispatch(Pen(MsgPointerUp, 20, 20));

    KitMessage shift(MsgKeyDown);
    // This key code switches the shift state on and is swallowed, so the window's count stays at
    // 1.
    shift.data = 0xEEB2;
    s.Dispatch(shift);
    EXPECT_TRUE(s.pm->IsKeyShiftOn());
    EXPECT_EQ(s.window->Count(MsgKeyDown), 1);  // consumed
    KitMessage k2(MsgKeyDown);
    k2.data = 0x42;
    s.Dispatch(k2);  // a key with shift on clears it and is delivered with the shift state
    EXPECT_FALSE(s.pm->IsKeyShiftOn());
    EXPECT_EQ(s.window->Count(MsgKeyDown), 2);
    // lastKey holds the key code in its upper half and the shift state in its lower half: 0x0042
    // and 3 give 0x00420003. The unsigned cast matters for codes such as 0xEE32, whose top bit
    // would make a signed value negative.
    EXPECT_EQ((uint32_t)gKit.lastKey, 0x00420003u);

    KitMessage minus(MsgKeyDown);
    minus.data = 0xEE32;
    s.Dispatch(minus);
    // Shift was cleared by the key before, so the lower half is 0 here.
    EXPECT_EQ((uint32_t)gKit.lastKey, 0xEE320000u);
}

// The second window takes the focus and the front place when it is added. Pressing the button,
// which refuses the focus, must bring its own window back to both, and the press itself must still
// reach the button exactly once.
TEST(KitPresentationManager, PressOnANonFocusableWidgetFocusesItsWindow) {
    Scene s;
    auto* second = new RecorderWindow(KitRect(150, 150, 300, 300));
    second->status |= KitThing::StatusAcceptsFocus | KitThing::StatusKeepsChildFocus;
    s.pm->Add(second, 0);
    EXPECT_EQ(s.pm->inputThing, second);
    s.Dispatch(Pen(MsgPointerDown, 20, 20));
    EXPECT_EQ(s.pm->inputThing, s.window);
    EXPECT_EQ(s.pm->first, s.window);  // brought to the front
    EXPECT_EQ(s.button->Count(MsgPointerDown), 1);
    EXPECT_FALSE(second->status & KitThing::StatusCurrent);
}

// Refuses to give up the focus.
class Stubborn : public Recorder {
public:
    using Recorder::Recorder;
    // A non-zero answer to MsgFocusLeaving refuses the focus change. The base class runs first, so
    // the question is logged even though it is refused.
    unsigned short Message(const KitMessage& m) override {
        const unsigned short r = Recorder::Message(m);
        return m.type == MsgFocusLeaving ? 1 : r;
    }
};

// The present holder is asked before anything changes, so after a refusal the other widget must
// not carry StatusCurrent either; a half-done move would leave two widgets looking focused.
TEST(KitPresentationManager, RefusedFocusMoveLeavesTheFocus) {
    Scene s;
    auto* stubborn = new Stubborn(KitRect(60, 10, 90, 40), 9, kSelectable);
    s.window->Add(stubborn, 0);
    s.pm->MoveFocusTree(stubborn);
    EXPECT_EQ(s.pm->inputThing, stubborn);
    s.pm->MoveFocusTree(s.other);
    EXPECT_EQ(s.pm->inputThing, stubborn);
    EXPECT_FALSE(s.other->status & KitThing::StatusCurrent);
}

// The push count runs on past the eight stored entries: the ninth push answers 9 but its widget is
// not kept. The first pop therefore gives null for it, and the next eight give widgets 7 down to
// 0. A pop from the empty stack also gives null and leaves savedTop at 0.
TEST(KitPresentationManager, SavedStackKeepsEightEntries) {
    Toolkit kit;
    std::vector<std::unique_ptr<Recorder>> things;
    for (int i = 0; i < 9; ++i) {
        things.push_back(std::make_unique<Recorder>(KitRect(0, 0, 1, 1)));
        EXPECT_EQ(kit.pm->PushSavedStack(things.back().get()), i + 1);
    }
    EXPECT_EQ(kit.pm->PopSavedStack(), nullptr);
    for (int i = 7; i >= 0; --i) EXPECT_EQ(kit.pm->PopSavedStack(), things[i].get());
    EXPECT_EQ(kit.pm->PopSavedStack(), nullptr);
    EXPECT_EQ(kit.pm->savedTop, 0);
}

// Registers the button as capture holder, saved entry, drag object, hover and input target before
// removing it. Removal has to clear all of these, because the widget is deleted afterwards and a
// leftover pointer would dangle.
TEST(KitPresentationManager, RemovingAWidgetForgetsEveryReferenceToIt) {
    Scene s;
    s.pm->CapturePointer(s.button);
    s.pm->PushSavedStack(s.button);
    s.pm->SetDragObject(s.button);
    s.Dispatch(Pen(MsgPointerDown, 20, 20));
    s.window->Remove(s.button, 0);
    EXPECT_EQ(s.pm->captureCount, 0);
    EXPECT_EQ(s.pm->GetDragObject(), nullptr);
    EXPECT_NE(s.pm->inputThing, s.button);
    EXPECT_NE(s.pm->pointerOver, s.button);
    EXPECT_EQ(s.pm->PopSavedStack(), nullptr);
    EXPECT_FALSE(s.button->IsVisible());
    // Remove detaches the widget without deleting it, so from here on it belongs to the caller.
    delete s.button;
}

// Ending the loop takes two steps. Removing the last child posts MsgExit with data 0; dispatching
// that answers 0 and posts a second one with data 1, and it is the answer to the second that ends
// the loop.
TEST(KitPresentationManager, LastChildRemovedEndsTheLoopOnTheSecondExit) {
    Toolkit kit;
    auto* w = new RecorderWindow(KitRect(0, 0, 50, 50));
    kit.pm->Add(w, 0);
    kit.Drain();
    kit.pm->Remove(w, 0);
    auto posted = kit.Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, MsgExit);
    EXPECT_EQ(posted[0].data, 0);
    EXPECT_EQ(kit.pm->DispatchMessage(kit.pm, &posted[0]), 0);
    auto again = kit.Drain();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].data, 1);
    EXPECT_EQ(kit.pm->DispatchMessage(kit.pm, &again[0]), MsgExit);
    delete w;
}

// The quit is requested before Execute starts, so the loop finds it waiting. The frame is closed
// and deleted by the loop; the test must not delete it, and the root must no longer point to it
// through first or mainFrame.
TEST(KitPresentationManager, QuitClosesTheApplicationAndEndsExecute) {
    Toolkit kit;
    auto* frame = new RecorderWindow(KitRect(0, 0, 100, 100));
    frame->status |= KitThing::StatusAcceptsFocus;
    kit.pm->Add(frame, 0);
    kit.pm->SetMainFrame(frame);
    kit.Drain();
    KitAppQuit();
    EXPECT_EQ(kit.pm->Execute(), MsgExit);
    EXPECT_EQ(kit.pm->first, nullptr);
    EXPECT_EQ(kit.pm->mainFrame, nullptr);
    EXPECT_EQ(kit.queue->QueuedCount(), 0);
    EXPECT_TRUE(kit.queue->IsStopped());
}

// The close is aimed at the root, which passes it to its front child. That is b, since it was
// added last; a is left for the loop to close once the queue has stopped.
TEST(KitPresentationManager, QueueStoppedClosesEachChildInTurn) {
    Toolkit kit;
    auto* a = new RecorderWindow(KitRect(0, 0, 100, 100));
    auto* b = new RecorderWindow(KitRect(0, 0, 100, 100));
    kit.pm->Add(a, 0);
    kit.pm->Add(b, 0);
    kit.Drain();
    KitMessage close(MsgClose, kit.pm);
    EXPECT_EQ(kit.pm->DispatchMessage(kit.pm, &close), 0);  // b closes, the queue stops
    EXPECT_TRUE(kit.queue->IsStopped());
    EXPECT_EQ(kit.pm->Execute(), MsgExit);  // 56 closes a; then 20 twice
    EXPECT_EQ(kit.pm->first, nullptr);
}

namespace restartScene {
// Counts the runs of start. It lives outside the function because the hook is a plain function and
// has nowhere else to keep state.
int starts = 0;
// Each start builds a frame; the second run quits on its own.
void start(KitPresentationManager* pm) {
    ++starts;
    pm->Add(new RecorderWindow(KitRect(0, 0, 10, 10)), 0);
    // Without this quit the restarted application would keep running and Execute would not return
    // to the test.
    if (starts == 2) KitAppQuit();
}
}

// KitAppInitialize runs start once. KitAppReset only marks the reload; Execute then closes the
// first frame, runs start again inside the same call, and ends through the quit of that second run
// with the mark cleared.
TEST(KitPresentationManager, ReloadRestartsTheApplicationInsideExecute) {
    Toolkit kit;
    restartScene::starts = 0;
    KitAppSetInitialize(restartScene::start);
    ASSERT_EQ(KitAppInitialize(), 1);
    EXPECT_EQ(restartScene::starts, 1);
    KitAppReset();
    EXPECT_EQ(KitAppGetReloading(), 1);
    EXPECT_EQ(kit.pm->Execute(), MsgExit);
    EXPECT_EQ(restartScene::starts, 2);
    EXPECT_EQ(kit.pm->first, nullptr);
    EXPECT_EQ(KitAppGetReloading(), 0);
    // The hook is global; cleared so that a later test does not start this application.
    KitAppSetInitialize(nullptr);
}

TEST(KitPresentationManager, ClipboardSaveAndRestore) {
    Toolkit kit;
    kit.pm->SetScratchPad("first");
    QDString text;
    kit.pm->GetClipboardText(text);
    EXPECT_STREQ(text.Text(), "first");
    {
        ClipboardSave save;
        // The old text goes into save before the new one is set, so the pair of calls can wrap a
        // temporary use of the clipboard.
        kit.pm->SaveAndSetClipboard("second", save);
        kit.pm->GetClipboardText(text);
        EXPECT_STREQ(text.Text(), "second");
        kit.pm->RestoreClipboard(save);
    }
    kit.pm->GetClipboardText(text);
    EXPECT_STREQ(text.Text(), "first");
    kit.pm->ClearScratchPad();
    kit.pm->GetClipboardText(text);
    EXPECT_STREQ(text.Text(), "");
}

TEST(KitPresentationManager, UntargetedMessagesGoToTheMainFrame) {
    Scene s;
    auto* frame = new Recorder(KitRect(0, 0, 5, 5), 3);
    s.pm->AddToEnd(frame, 0);
    s.pm->SetMainFrame(frame);
    KitMessage m(300);
    s.Dispatch(m);
    EXPECT_EQ(frame->Count(300), 1);
    KitMessage sig(16384 + 8);  // above 16383: routed by the id in data
    // 8 is the id that other was built with, so the message reaches that widget and not the main
    // frame, which has id 3.
    sig.data = 8;
    s.Dispatch(sig);
    EXPECT_EQ(s.other->Count(sig.type), 1);
}

TEST(KitPresentationManager, PendingMessageShowsAndReturnsToTheLauncher) {
    Toolkit kit;
    auto* frame = new RecorderWindow(KitRect(0, 0, 100, 100));
    kit.pm->Add(frame, 0);
    kit.Drain();
    ChooseApplication(4);
    kit.pm->pendingMessage = 340;
    static int shown = 0;
    // The static lets a lambda without captures count its calls. Its initializer runs once per
    // process, so the count is set back here for repeated runs.
    shown = 0;
    const ErrorWindowPresenter previous = SetErrorWindowPresenter([](const char*, const char*, bool) {
        ++shown;
        return 1002;
    });
    EXPECT_EQ(kit.pm->Execute(), MsgExit);
    SetErrorWindowPresenter(previous);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(kit.pm->pendingMessage, 0);
    EXPECT_EQ(QD_GetChosenApplication(), 0);
    EXPECT_EQ(kit.pm->first, nullptr);
}

// The power-off count is global, so the test compares it with its value at the start. A message
// whose source is the root itself is ignored, while one without a source is counted and passed on
// to the main frame.
TEST(KitPresentationManager, PowerOff) {
    Scene s;
    auto* frame = new Recorder(KitRect(0, 0, 5, 5));
    s.pm->AddToEnd(frame, 0);
    s.pm->SetMainFrame(frame);
    const SystemWaitFunction wait = SetPowerOffWait([](int) { return 1; });
    const int before = QD_PowerOffCount();
    KitMessage own(MsgPowerOff, s.pm, s.pm);
    s.pm->Message(own);
    EXPECT_EQ(QD_PowerOffCount(), before);  // from itself: nothing
    KitMessage off(MsgPowerOff, s.pm);
    s.pm->Message(off);
    EXPECT_EQ(QD_PowerOffCount(), before + 1);
    EXPECT_EQ(frame->Count(MsgPowerOff), 1);
    SetPowerOffWait(wait);
}

TEST(KitPresentationManager, RootMessages) {
    Scene s;
    // A larger rectangle becomes the screen's rectangle too.
    KitMessage grow(MsgResize, s.pm);
    grow.rect = KitRect(0, 0, 400, 600);
    s.pm->Message(grow);
    EXPECT_EQ(s.pm->fullRect, KitRect(0, 0, 400, 600));
    EXPECT_EQ(s.screen->screenRect, KitRect(0, 0, 400, 600));
    EXPECT_EQ(s.pm->clientRect, KitRect(0, 0, 400, 600));
    EXPECT_EQ(s.window->Count(MsgParentResized), 1);

    // Redraw-all folds into one redraw of the root, or retries while drawing.
    s.Drain();
    s.pm->Message(KitMessage(MsgRedrawAll, s.pm));
    s.pm->Message(KitMessage(MsgRedrawAll, s.pm));
    auto posted = s.Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, MsgRedraw);
    // While a drawing pass is open the redraw cannot be done, so the same request is posted again
    // instead of a MsgRedraw.
    s.screen->BeginDraw(s.pm);
    s.pm->Message(KitMessage(MsgRedrawAll, s.pm));
    s.screen->EndDraw();
    posted = s.Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, MsgRedrawAll);

    // The clipboard text into a string object.
    s.pm->SetScratchPad("abc");
    QDString text;
    KitMessage get(MsgGetClipboardText, s.pm);
    get.pointer = &text;
    s.pm->Message(get);
    EXPECT_STREQ(text.Text(), "abc");

    // A focus move message gives the focus to the named widget.
    KitMessage move(MsgMoveFocus, s.pm);
    move.pointer = s.other;
    // Set by hand because the move is delivered directly here; handling the message must clear the
    // mark.
    s.pm->focusMovePending = 1;
    s.pm->Message(move);
    EXPECT_EQ(s.pm->inputThing, s.other);
    EXPECT_TRUE(s.other->status & KitThing::StatusCurrent);
    EXPECT_EQ(s.pm->focusMovePending, 0);
}

}  // namespace kitpresentationmanager_tests

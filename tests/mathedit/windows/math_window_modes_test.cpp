#include <gtest/gtest.h>

#include "mathedit/windows/MathWindowTestSupport.h"
#include "toolkit/kit/KitSignal.h"

namespace math_window_modes_tests {

using namespace mathwindowtest;

// The x of the caret place before character i of a one-line text.
short xOf(MathWindowQD* w, short i) {
    return CursorLocation(w->content, i).CursorCenter().x;
}

// Guards the pen selection: a pen-down places the caret, a move and pen-up
// select from there, the window goes to the extend mode, the parent hears
// of it, and the pen is given back.
TEST(MathWindowModes, PenSelects) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abcdef"), false));
    s.Focus();
    s.window->ReDraw();
    s.kit.Drain();
    s.Pen(MsgPointerDown, xOf(s.window, 1), 10);
    EXPECT_EQ(s.window->cursor.m_index, 1);
    EXPECT_TRUE(s.window->IsCapturing());
    s.Pen(MsgPointerMove, xOf(s.window, 3), 10);
    EXPECT_EQ(s.Selected(), "bc");
    s.Pen(MsgPointerUp, xOf(s.window, 4), 10);
    EXPECT_EQ(s.Selected(), "bcd");
    EXPECT_FALSE(s.window->IsCapturing());
    EXPECT_EQ(s.NextId(), 1);
    EXPECT_FALSE(s.Queued(MathMsgSelectionMoved).empty());
    EXPECT_GT(s.Count(MathWindowQD::HighlightColour), 0);
    // Arrows now move the selection's free end.
    s.Key(609);
    EXPECT_EQ(s.Selected(), "bcde");
    // A pen-down outside the selection starts over with the caret.
    s.Pen(MsgPointerDown, xOf(s.window, 6), 10);
    s.Pen(MsgPointerUp, xOf(s.window, 6), 10);
    EXPECT_EQ(s.window->hasSelection, 0);
    EXPECT_EQ(s.window->cursor.m_index, 6);
    EXPECT_EQ(s.NextId(), 0);
    EXPECT_EQ(s.Count(MathWindowQD::HighlightColour), 0);
}

// Guards Esc: not handled during a pen selection; afterwards it collapses
// the selection to its moving end.
TEST(MathWindowModes, EscCollapsesTheSelection) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abcdef"), false));
    s.Focus();
    s.Pen(MsgPointerDown, xOf(s.window, 1), 10);
    s.Pen(MsgPointerMove, xOf(s.window, 4), 10);
    SCEvent esc;
    esc.type = SCEvent::Key;
    esc.code = 27;
    EXPECT_EQ(s.window->OnKeyEvent(esc), 0);
    s.Pen(MsgPointerUp, xOf(s.window, 4), 10);
    ASSERT_EQ(s.Selected(), "bcd");
    s.window->TakePendingMode();
    EXPECT_EQ(s.window->OnKeyEvent(esc), 1);
    EXPECT_EQ(s.window->hasSelection, 0);
    EXPECT_EQ(s.window->cursor.m_index, 4);
}

// Guards Enter: the signal goes to the parent only from a window with an
// id; a multi-line window without the signal bit gets a new line.
TEST(MathWindowModes, EnterSignalsOrBreaksTheLine) {
    EditScreen s;
    s.Focus();
    s.Type("1+2");
    s.kit.Drain();
    s.Key(13);
    const auto signals = s.Queued(SignalType(7));
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].source, s.window);
    EXPECT_EQ(s.Text(), "1+2");
    s.window->id = 0;
    s.Key(13);
    EXPECT_TRUE(s.kit.Drain().empty());

    EditScreen m(MathWindowMultiLine, 0x7800, KitRect(20, 30, 219, 120));
    m.window->signalMask = 0;
    m.Focus();
    m.Type("a");
    m.Key(13);
    m.Type("b");
    EXPECT_EQ(m.Text(), "a\rb");
}

// Guards the read-only tap: a tap selects all; a second tap on the
// selection removes it through the drag mode's pen-up.
TEST(MathWindowModes, ReadOnlyTapSelectsAll) {
    EditScreen s(MathWindowSingleLine, 0x7800, KitRect(20, 30, 219, 59), true);
    ASSERT_TRUE(s.window->SetMathObject(QDString("1/2"), false));
    s.Focus();
    s.Pen(MsgPointerDown, xOf(s.window, 1), 10);
    s.Pen(MsgPointerUp, xOf(s.window, 1), 10);
    EXPECT_TRUE(s.window->IsSelectAll());
    s.Pen(MsgPointerDown, xOf(s.window, 1), 10);
    EXPECT_EQ(s.NextId(), 2);
    s.Pen(MsgPointerUp, xOf(s.window, 1), 10);
    EXPECT_EQ(s.window->hasSelection, 0);
    EXPECT_EQ(s.ModeId(), 0);
    EXPECT_FALSE(s.window->IsCapturing());
    // An empty read-only window stays without selection.
    EditScreen e(MathWindowSingleLine, 0x7800, KitRect(20, 30, 219, 59), true);
    e.Focus();
    e.Pen(MsgPointerDown, 2, 10);
    e.Pen(MsgPointerUp, 2, 10);
    EXPECT_EQ(e.window->hasSelection, 0);
}

// Guards the arrows after select-all: left and right go to that end and
// leave the extend mode; without select-all they extend.
TEST(MathWindowModes, ArrowsAfterSelectAll) {
    for (unsigned short key : {608, 609}) {
        SCOPED_TRACE(key);
        EditScreen s;
        ASSERT_TRUE(s.window->SetMathObject(QDString("abc"), false));
        s.Focus();
        s.Send(16616);
        ASSERT_TRUE(s.window->IsSelectAll());
        s.window->SetMode(new MathExtendSelectionModeQD(s.window));
        s.Key(key);
        EXPECT_EQ(s.window->hasSelection, 0);
        EXPECT_EQ(s.window->cursor.m_index, key == 608 ? 0 : 3);
        EXPECT_EQ(s.NextId(), 0);
    }
}

// Guards the capture hand-over: a pen-down on the selection starts a drag
// that keeps the pen; the replaced select mode does not release it.
TEST(MathWindowModes, DragKeepsThePen) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abcdef"), false));
    s.Focus();
    s.Key(609);
    s.Key(609, 3);
    s.Key(609, 3);
    ASSERT_EQ(s.Selected(), "bc");
    s.Pen(MsgPointerDown, xOf(s.window, 2), 10);
    EXPECT_EQ(s.NextId(), 2);
    EXPECT_EQ(s.kit.pm->GetDragObject(), s.window);
    s.Pen(MsgPointerMove, xOf(s.window, 5), 10);
    EXPECT_EQ(s.ModeId(), 2);
    EXPECT_TRUE(s.window->IsCapturing());
    EXPECT_EQ(s.window->cursorShown, 1);
    EXPECT_EQ(s.window->cursor.m_index, 5);
    // Over the dragged selection there is no drop cursor.
    s.Pen(MsgPointerMove, xOf(s.window, 2), 10);
    EXPECT_EQ(s.window->cursorShown, 0);
    // A pen-up on the selection without moving places the caret there.
    s.Pen(MsgPointerUp, xOf(s.window, 2), 10);
    EXPECT_EQ(s.window->hasSelection, 0);
    EXPECT_EQ(s.window->cursor.m_index, 2);
    EXPECT_EQ(s.ModeId(), 0);
    EXPECT_FALSE(s.window->IsCapturing());
    EXPECT_EQ(s.Text(), "abcdef");
}

// Guards the mode of a saved state: extending clones into selecting, and
// losing the pen capture hides the caret.
TEST(MathWindowModes, ClonesAndCaptureLoss) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abc"), false));
    MathExtendSelectionModeQD extend(s.window);
    SCWMode* copy = extend.Clone();
    EXPECT_EQ(copy->Id(), 0);
    delete copy;
    MathWaitForDropModeQD wait(s.window);
    wait.dropPossible = 1;
    auto* waitCopy = static_cast<MathWaitForDropModeQD*>(wait.Clone());
    EXPECT_EQ(waitCopy->Id(), 3);
    EXPECT_EQ(waitCopy->pressed, 1);
    EXPECT_EQ(waitCopy->dropPossible, 1);
    delete waitCopy;

    s.Focus();
    s.window->CapturePointer();
    s.Send(65);
    EXPECT_FALSE(s.window->IsCapturing());
    EXPECT_EQ(s.window->cursorShown, 0);
}

// Guards cancelling a selection: the cursor goes to the selection's start
// for the left key, its end for any other, the highlight is removed and the
// select mode takes over; a window off the focus path keeps its selection.
TEST(MathWindowModes, CancelSelection) {
    struct Case {
        int key;
        short cursorAt;
    };
    for (const Case& c : {Case{608, 1}, Case{609, 4}, Case{606, 4}}) {
        SCOPED_TRACE(c.key);
        EditScreen s;
        ASSERT_TRUE(s.window->SetMathObject(QDString("abcdef"), false));
        s.Focus();
        s.window->ReDraw();
        s.window->MoveCursorLocation(CursorLocation(s.window->content, 4));
        for (int i = 0; i < 3; ++i)
            s.Key(608, 3);
        ASSERT_EQ(s.Selected(), "bcd");
        ASSERT_GT(s.Count(MathWindowQD::HighlightColour), 0);
        s.window->CancelSelection(c.key);
        EXPECT_EQ(s.window->hasSelection, 0);
        EXPECT_EQ(s.window->cursor.m_index, c.cursorAt);
        EXPECT_EQ(s.ModeId(), 0);
        EXPECT_EQ(s.Count(MathWindowQD::HighlightColour), 0);
    }
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abcdef"), false));
    s.Focus();
    s.Key(609, 3);
    s.window->status &= static_cast<unsigned short>(~KitThing::StatusCurrent);
    s.window->CancelSelection(608);
    EXPECT_EQ(s.window->hasSelection, 1);
}

} // namespace math_window_modes_tests

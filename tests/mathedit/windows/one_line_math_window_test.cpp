#include <gtest/gtest.h>

#include "mathedit/CompoundLinearMathObject.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/MathFonts.h"
#include "mathedit/windows/OlderMathWindowTestSupport.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitInputState.h"
#include "toolkit/kit/KitMessageQueue.h"

namespace older_math_window_tests {

using namespace olderwindowtest;

// Guards the basic road: a new window waits for a drop, the focus makes it
// select, typed characters come back as calculator text, and each edit
// tells the parent where the cursor went (3850, folded, window as source).
TEST(OlderMathWindow, TypedTextComesBackAndTheParentHears) {
    OlderScreen s;
    EXPECT_EQ(s.ModeId(), 3);
    EXPECT_EQ(s.window->type, MathWindow::ThingType);
    s.Focus();
    EXPECT_EQ(s.ModeId(), 0);
    EXPECT_EQ(s.parent->Count(MathMsgFocusGained), 1);
    s.kit.Drain();
    s.Type("x+12");
    EXPECT_EQ(s.Text(), "x+12");
    const std::vector<KitMessage> moved = s.Queued(MathMsgCursorMoved);
    ASSERT_EQ(moved.size(), 1u) << "folded into one";
    EXPECT_EQ(moved[0].source, s.window);
    EXPECT_EQ(moved[0].target, s.parent);
    EXPECT_EQ(moved[0].point.x, s.XOf(4) + s.window->clientRect.left);
    s.Blur();
    EXPECT_EQ(s.ModeId(), 3);
    EXPECT_EQ(s.window->cursorShown, 0);
    EXPECT_EQ(s.parent->Count(MathMsgFocusLost), 1);
}

// Guards the selection: made by the pen from right to left it is ordered by
// x, it shows as one inverted box, and inverting the same selection twice
// leaves the pixels as they were.
TEST(OlderMathWindow, SelectionIsOneInvertedBox) {
    OlderScreen s;
    s.Focus();
    s.Type("abcdef");
    s.window->LosingFocus();
    s.kit.Begin();
    s.window->Draw();
    s.kit.End();
    const std::vector<uint16_t> plain = s.Pixels();

    s.Focus();
    s.PenSelect(5, 1);
    ASSERT_EQ(s.window->hasSelection, 1);
    EXPECT_EQ(s.Selected(), "bcde");
    EXPECT_EQ(s.NextId(), 1);
    const QDRect box = s.window->selectionBox;
    const short midX = static_cast<short>((box.left + box.right) / 2), midY = static_cast<short>((box.top + box.bottom) / 2);
    const std::vector<uint16_t> shown = s.Pixels();
    EXPECT_NE(shown, plain);
    // Inside the box the paper is inverted; outside nothing changed.
    const int width = s.window->clientRect.right - s.window->clientRect.left + 1;
    EXPECT_EQ(shown[midY * width + box.right + 3], plain[midY * width + box.right + 3]);
    EXPECT_NE(shown[midY * width + midX], plain[midY * width + midX]);

    s.window->DrawXORSelection(false);
    EXPECT_EQ(s.Pixels(), plain);
    s.window->DrawXORSelection(false);
    EXPECT_EQ(s.Pixels(), shown);
}

// Guards the size limits: refused without grow (window unchanged), raised
// with grow, a negative limit switches both off, and an edit that passes a
// limit is taken back.
TEST(OlderMathWindow, SizeLimits) {
    OlderScreen s(3);
    EXPECT_FALSE(s.window->SetMathObject(QDString("abcd"), false));
    EXPECT_EQ(s.Text(), "");
    EXPECT_TRUE(s.window->SetMathObject(QDString("abcd"), true));
    EXPECT_EQ(s.window->maxCharacters, 4);
    EXPECT_EQ(s.Text(), "abcd");
    s.Focus();
    s.Key(603);
    s.Type("e");
    EXPECT_EQ(s.Text(), "abcd") << "the fifth character is taken back";

    s.window->maxObjects = -1;
    s.window->maxCharacters = 0;
    EXPECT_TRUE(s.window->SetMathObject(QDString("many characters"), false));
    s.Key(603);
    s.Type("!");
    EXPECT_EQ(s.Text(), "many characters!");
}

// Guards the one-step undo: OnUndo twice gives back the state before the
// first undo; the saved state holds its own clone of the mode, and an
// extend-selection mode clones into a select mode.
TEST(OlderMathWindow, UndoSwapsAndKeepsAClonedMode) {
    OlderScreen s;
    s.Focus();
    s.Type("12");
    EXPECT_TRUE(s.window->undoState.flags & MathState::HoldsState);
    ASSERT_NE(s.window->undoState.mode, nullptr);
    EXPECT_NE(s.window->undoState.mode, s.window->mode);
    EXPECT_EQ(s.window->undoState.mode->screen, nullptr);
    s.window->OnUndo();
    EXPECT_EQ(s.Text(), "1");
    EXPECT_EQ(s.window->cursor.m_index, 1);
    s.window->OnUndo();
    EXPECT_EQ(s.Text(), "12");
    EXPECT_EQ(s.window->cursor.m_index, 2);
    s.window->Release();
    s.window->OnUndo();
    EXPECT_EQ(s.Text(), "12");

    MathExtendSelectionMode extend(s.window, 1);
    std::unique_ptr<SCMode> copy(extend.Clone());
    EXPECT_EQ(copy->Id(), 0);
    EXPECT_EQ(static_cast<MathSelectMode*>(copy.get())->pressed, 1);
    copy->screen = nullptr;
    extend.screen = nullptr;

    // A state saved in the extend mode restores into selecting.
    s.PenSelect(0, 2);
    s.window->NextMode();
    ASSERT_EQ(s.ModeId(), 1);
    MathState saved;
    s.window->SaveState(saved);
    EXPECT_EQ(saved.mode->Id(), 0);
    EXPECT_TRUE(saved.IsValid());
}

// Guards automatic scrolling: a pen held left of the parent's client area
// starts timer 2 (9 ticks); each expiry extends the selection towards the
// hidden content; a pen back inside stops it.
TEST(OlderMathWindow, AutomaticScrollingOnTimerTwo) {
    OlderScreen s(-1, false, KitRect(20, 30, 619, 59));
    s.Focus();
    s.Type("abcdefgh");
    s.window->MoveCursorLocation(CursorLocation(s.window->content, 8));
    s.Pen(MsgPointerDown, s.XOf(8), 8);
    ASSERT_TRUE(s.window->IsCapturing());
    s.Pen(MsgPointerMove, static_cast<short>(s.window->parent->clientRect.left - s.window->clientRect.left - 3), 8);
    ASSERT_TRUE(s.window->IsScrolling());
    EXPECT_TRUE(s.window->flags & MathWindow::FlagScrollLeft);
    EXPECT_TRUE(s.window->flags & MathWindow::FlagScrollExtends);
    s.kit.Drain();
    // The caret blinks on a timer of its own.
    const auto scrollTimers = [&] {
        std::vector<KitMessage> mine;
        for (const KitMessage& m : s.Queued(MsgTimer))
            if (m.target == s.window)
                mine.push_back(m);
        return mine;
    };
    for (int tick = 0; tick < 8; ++tick)
        s.kit.queue->TimerTick();
    EXPECT_TRUE(scrollTimers().empty());
    s.kit.queue->TimerTick();
    const std::vector<KitMessage> timers = scrollTimers();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].target, s.window);
    s.window->Message(timers[0]);
    EXPECT_EQ(s.window->hasSelection, 1);
    EXPECT_EQ(s.window->selection.m_start, 0);

    s.Pen(MsgPointerMove, s.XOf(4), 8);
    EXPECT_FALSE(s.window->IsScrolling());

    // The pen leaving while it selects is reported to the parent (3853).
    s.kit.Drain();
    KitMessage leave(MsgPointerExit, s.window);
    leave.point = KitPoint(static_cast<short>(s.window->clientRect.left + 3), static_cast<short>(s.window->clientRect.top - 2));
    s.window->Message(leave);
    const std::vector<KitMessage> left = s.Queued(MathMsgPenLeftSelecting);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].target, s.parent);
    EXPECT_EQ(left[0].point.y, -2);

    // Far above the container (more than 5 pixels of slack) the window lets
    // go of the pen and hands the move on as a pointer message.
    s.Pen(MsgPointerMove, s.XOf(4), static_cast<short>(s.window->parent->clientRect.top - s.window->clientRect.top - 9));
    EXPECT_FALSE(s.window->IsCapturing());
    EXPECT_EQ(s.Queued(MsgPointerMove).size(), 1u);
    s.Pen(MsgPointerUp, s.XOf(4), 8);
    EXPECT_FALSE(s.window->IsCapturing());
}

// Guards the whole-content font switch: the walk gives the font to text up
// to the first object that is neither a (binary) sequence nor a text; a
// vector sequence stops it like a two-dimensional object.
TEST(OlderMathWindow, FontWalkStopsAtTheFirstOtherObject) {
    KitFont* bold = MathFontOfRole(BoldTextFontRole);
    KitFont* regular = MathFontOfRole(RegularTextFontRole);
    ASSERT_NE(bold, regular);
    const auto fraction = [] { return CLinearMathObject(new DivideMathObject(Leaf("1"), Leaf("2"))); };
    const auto pair = [](CLinearMathObject a, CLinearMathObject b) {
        return CLinearMathObject(new CompoundLinearMathObject(a, b));
    };
    {
        OlderScreen s(-1);
        CLinearMathObject ab = Leaf("ab"), tail = Leaf("c");
        ASSERT_TRUE(s.window->SetMathObject(pair(ab, pair(fraction(), tail)), false));
        s.window->SetFont(regular);
        EXPECT_FALSE(s.window->HasBoldFont());
        s.window->ToggleFont();
        EXPECT_TRUE(s.window->HasBoldFont());
        EXPECT_EQ(AsLeaf(ab)->GetFont(), bold);
        EXPECT_NE(AsLeaf(tail)->GetFont(), bold) << "behind the fraction";
        s.window->ToggleFont();
        EXPECT_EQ(AsLeaf(ab)->GetFont(), regular);
    }
    {
        OlderScreen s(-1);
        CLinearMathObject tail = Leaf("x");
        ASSERT_TRUE(s.window->SetMathObject(pair(fraction(), tail), false));
        KitFont* before = AsLeaf(tail)->GetFont();
        s.window->ToggleFont();
        EXPECT_EQ(AsLeaf(tail)->GetFont(), before);
        EXPECT_FALSE(s.window->HasBoldFont());
    }
    {
        OlderScreen s(-1);
        CLinearMathObject first = Leaf("y");
        ASSERT_TRUE(s.window->SetMathObject(RowOf({first, Leaf("z")}), false));
        s.window->SetFont(bold);
        EXPECT_NE(AsLeaf(first)->GetFont(), bold);
    }
}

// Guards the shared caret and the saved cursor record: a destroyed window
// that owned the caret leaves no owner behind, and a cursor record restored
// after its window is gone does nothing.
TEST(OlderMathWindow, NothingDanglesAfterTheWindowGoes) {
    OlderScreen s;
    s.Focus();
    s.Type("ab");
    ASSERT_EQ(KitInputCursor::GetCursorOwner(), s.window);
    KitInputState* record = nullptr;
    KitMessage save(MsgSaveInputState, s.window);
    save.pointer = &record;
    s.window->Message(save);
    ASSERT_NE(record, nullptr);
    auto* cursorRecord = dynamic_cast<MathInputState*>(record);
    ASSERT_NE(cursorRecord, nullptr);
    EXPECT_EQ(cursorRecord->Window(), s.window);
    EXPECT_EQ(cursorRecord->cursorIndex, 2);

    // Restored while alive, the cursor goes back.
    s.window->MoveCursorLocation(CursorLocation(s.window->content, 0));
    record->Restore();
    EXPECT_EQ(s.window->cursor.m_index, 2);

    MathState undo = s.window->undoState;
    s.parent->Remove(s.window, 0);
    delete s.window;
    EXPECT_EQ(KitInputCursor::GetCursorOwner(), nullptr);
    EXPECT_EQ(cursorRecord->Window(), nullptr);
    record->Restore();
    undo.Restore();
    delete record;
}

// Guards the message table's read-only and rectangle cases: clearing a
// read-only window does nothing, clearing an editable one empties it, and
// the caret rectangle comes back in screen coordinates.
TEST(OlderMathWindow, ClearAndCursorRectangleMessages) {
    for (bool readOnly : {true, false}) {
        OlderScreen s(100, readOnly);
        ASSERT_TRUE(s.window->SetMathObject(QDString("xyz"), false));
        s.Focus();
        s.Send(47);
        EXPECT_EQ(s.Text(), readOnly ? "xyz" : "") << readOnly;
        s.Type("q");
        EXPECT_EQ(s.Text(), readOnly ? "xyz" : "q") << readOnly;
    }
    OlderScreen s;
    s.Focus();
    s.Type("ab");
    KitRect caret;
    KitMessage ask(61, s.window);
    ask.pointer = &caret;
    EXPECT_EQ(s.window->Message(ask), 1);
    EXPECT_EQ(caret.left, s.XOf(2) + s.window->clientRect.left);
    EXPECT_GE(caret.top, s.window->clientRect.top);
    s.Blur();
    EXPECT_EQ(s.window->Message(ask), 0);
}

} // namespace older_math_window_tests

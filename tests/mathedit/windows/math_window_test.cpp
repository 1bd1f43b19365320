#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mathedit/DivideMathObject.h"
#include "mathedit/MathTestSupport.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/MultiLineMathInput.h"
#include "toolkit/kit/KitInputCursor.h"

namespace math_window_tests {

using namespace mathtest;
using Container = VectoredCompoundLinearMathObject::Container;

// A parent that records the messages it gets directly; queued ones are
// drained from the toolkit's queue.
struct WindowScreen {
    explicit WindowScreen(MathWindowType kind = MathWindowSingleLine, bool autoSize = false, short limit = 0x7800,
                          KitRect rect = KitRect(20, 30, 219, 59)) {
        parent = new kittest::Recorder(KitRect(10, 20, 300, 200));
        parent->status |= KitThing::StatusVisible;
        kit.pm->Add(parent, 0);
        window = new MathWindowQD(rect, autoSize, 7, false, kind, limit, limit, 0, 0, 0);
        parent->Add(window, 0);
    }
    ~WindowScreen() = default;
    std::vector<KitMessage> queued(unsigned short type) {
        std::vector<KitMessage> out;
        for (const KitMessage& m : kit.Drain())
            if (m.type == type)
                out.push_back(m);
        return out;
    }
    uint16_t At(int x, int y) { return kit.At(window->clientRect.left + x, window->clientRect.top + y); }
    std::vector<uint16_t> Snapshot() {
        std::vector<uint16_t> out;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 200; ++x)
                out.push_back(At(x, y));
        return out;
    }
    int Count(uint16_t colour) {
        int n = 0;
        for (uint16_t p : Snapshot())
            n += p == colour;
        return n;
    }

    kittest::Toolkit kit;
    kittest::Recorder* parent;
    MathWindowQD* window;
};

// Guards the window as built: flags by kind and read-only state, one empty
// text, the waiting mode, the toolkit settings and the box display mode.
TEST(MathWindow, Construction) {
    WindowScreen s;
    MathWindowQD* w = s.window;
    EXPECT_EQ(w->flags, MathWindowQD::FlagBoxDisplay);
    EXPECT_TRUE(w->IsValid());
    EXPECT_EQ(w->content->Type(), LinearMathObject::KindText);
    EXPECT_EQ(w->GetRawText(false), QDString(""));
    ASSERT_TRUE(w->mode);
    EXPECT_EQ(w->mode->Id(), 3);
    EXPECT_EQ(w->id, 7);
    EXPECT_EQ(w->type, 88);
    EXPECT_EQ(w->signalMask, 0x0100);
    EXPECT_EQ(w->GetBoxMode(), 0);
    w->SetDisplayBox(false);
    EXPECT_EQ(w->GetBoxMode(), 1);
    EXPECT_EQ(AsLeaf(w->content)->EmptyStyle(), 1);
    w->SetReadOnly(true);
    EXPECT_EQ(w->GetBoxMode(), 2);
    w->SetDisplayBox(true);
    EXPECT_EQ(w->GetBoxMode(), 2);

    KitRect r(10, 10, 200, 40);
    MathWindowQD multi(r, false, 1, true, MathWindowMultiLine, -1, -1, 0, 0, 0);
    EXPECT_EQ(multi.flags, MathWindowQD::FlagReadOnly | MathWindowQD::FlagMultiLine | MathWindowQD::FlagKeepTopFonts);

    const KitRect tiny = GetMinimumMathWindowRect(KitRect(10, 10, 10, 10));
    EXPECT_EQ(tiny, KitRect(10, 10, 12, 12));
    EXPECT_EQ(GetMinimumMathWindowRect(KitRect(1, 2, 30, 40)), KitRect(1, 2, 30, 40));
}

// Guards the size limits: over-limit content is refused with nothing
// changed, grow raises the limits, a negative object limit disables both,
// and content wider than the pixel limit is refused.
TEST(MathWindow, ContentLimits) {
    WindowScreen s(MathWindowSingleLine, false, 10);
    MathWindowQD* w = s.window;
    ASSERT_TRUE(w->SetMathObject(QDString("1/3+1/6"), false));
    EXPECT_EQ(w->GetRawText(false), QDString("1/3+1/6"));
    const LinearMathObject* before = w->content.Get();
    EXPECT_FALSE(w->SetMathObject(QDString("12345678901"), false));
    EXPECT_EQ(w->content.Get(), before);
    EXPECT_EQ(w->maxCharacters, 10);
    EXPECT_TRUE(w->SetMathObject(QDString("12345678901"), true));
    EXPECT_EQ(w->maxCharacters, 11);
    EXPECT_EQ(w->GetRawText(false), QDString("12345678901"));

    w->maxObjects = -1;
    w->maxCharacters = 3;
    EXPECT_TRUE(w->SetMathObject(QDString("123456789012345"), false));

    const std::string wide(6000, 'W');
    before = w->content.Get();
    EXPECT_FALSE(w->SetMathObject(QDString(wide.c_str()), false));
    EXPECT_EQ(w->content.Get(), before);
}

// Guards going back after an edit breaks the limits: the content, cursor
// and text are those saved before the edit.
TEST(MathWindow, RevertsAnEditOverTheLimits) {
    WindowScreen s(MathWindowSingleLine, false, 5);
    MathWindowQD* w = s.window;
    ASSERT_TRUE(w->SetMathObject(QDString("abc"), false));
    w->GainingFocus();
    w->MoveCursorLocation(CursorLocation(w->content, 2));
    EXPECT_FALSE(w->RevertIfSizeLimitReached());
    w->SaveState(w->undoState);
    // An edit that grows the content past the limit.
    w->content = Leaf("abcdefgh");
    w->cursor = CursorLocation(w->content, 7);
    EXPECT_TRUE(w->RevertIfSizeLimitReached());
    EXPECT_EQ(w->GetRawText(false), QDString("abc"));
    EXPECT_EQ(w->cursor.m_index, 2);
    EXPECT_EQ(w->cursor.m_object.Get(), w->content.Get());
    EXPECT_EQ(w->cursorShown, 1);
    EXPECT_FALSE(w->RevertIfBoundLimitReached(true));
}

// Guards the single-line rule and wrapping: several lines become one; a
// multi-line window wraps to its width and a repeated width does nothing.
TEST(MathWindow, LinesAndWrapping) {
    WindowScreen s;
    Container lines;
    lines.InsertAt(Leaf("ab"), -1);
    lines.InsertAt(Leaf("cd"), -1);
    ASSERT_TRUE(s.window->SetMathObject(CLinearMathObject(new MultiLineMathInput(lines)), false));
    EXPECT_NE(s.window->content->Type(), LinearMathObject::KindMultiLineText);

    WindowScreen m(MathWindowMultiLine);
    MathWindowQD* w = m.window;
    ASSERT_TRUE(w->SetMathObject(QDString("aaaa bbbb cccc dddd eeee ffff gggg hhhh"), false));
    const int oneLine = w->content->m_boundingBox.bottom - w->content->m_boundingBox.top;
    w->SetLineWrapWidth(60);
    EXPECT_EQ(w->content->Type(), LinearMathObject::KindMultiLineText);
    EXPECT_GT(w->content->m_boundingBox.bottom - w->content->m_boundingBox.top, oneLine);
    EXPECT_LE(w->content->m_boundingBox.right - w->content->m_boundingBox.left, 60);
    const LinearMathObject* wrapped = w->content.Get();
    w->SetLineWrapWidth(60);
    EXPECT_EQ(w->content.Get(), wrapped);
    w->SetLineWrapWidth(0);
    EXPECT_EQ(w->content->Type(), LinearMathObject::KindMultiLineText); // not joined again
    EXPECT_EQ(w->wrapWidth, 0);
}

// Guards sizing to the content: the window grows and shrinks with it, the
// parent hears 3848 directly and 3849 through the queue, and the strips
// given up are painted in the background colour.
TEST(MathWindow, AutoSizeAndNotifications) {
    WindowScreen s(MathWindowSingleLine, true);
    MathWindowQD* w = s.window;
    s.kit.Drain();
    ASSERT_TRUE(w->SetMathObject(QDString("123456789"), false));
    const int wide = w->fullRect.right;
    // The content and, after it, room for the blank column and the caret.
    EXPECT_EQ(wide, w->clientRect.left + w->content->m_boundingBox.right + 2);
    EXPECT_EQ(s.parent->Count(MathMsgResized), 1);
    EXPECT_EQ(s.queued(MathMsgContentsChanged).size(), 1u);

    // Paint the window black, then shrink it: the strip it leaves is white.
    s.kit.Begin();
    s.kit.screen->Rectangle(w, w->fullRect, KitColor(0, 0, KitColor::Fill), 0, 0, 0);
    s.kit.End();
    ASSERT_TRUE(w->SetMathObject(QDString("1"), false));
    EXPECT_LT(w->fullRect.right, wide);
    EXPECT_EQ(s.parent->Count(MathMsgResized), 2);
    const int top = w->fullRect.top;
    EXPECT_EQ(s.kit.At(wide, top + 3), 0xFFFF);
    EXPECT_EQ(s.kit.At(wide, top + 2), 0x0000); // the strip starts 3 rows down
    EXPECT_EQ(s.kit.At(w->fullRect.right + 1, top + 5), 0xFFFF);

    // A hidden parent hears of no content change.
    s.kit.Drain();
    s.parent->status &= static_cast<unsigned short>(~KitThing::StatusVisible);
    w->OnContentsChanged();
    EXPECT_TRUE(s.queued(MathMsgContentsChanged).empty());
}

// Guards the caret and the cursor notification: focus shows the caret at
// the cursor, a move posts 3850 with the cursor's screen centre, focus
// loss hides it.
TEST(MathWindow, CursorAndCaret) {
    WindowScreen s;
    MathWindowQD* w = s.window;
    ASSERT_TRUE(w->SetMathObject(QDString("abc"), false));
    s.kit.Drain();
    w->GainingFocus();
    EXPECT_EQ(w->cursorShown, 1);
    EXPECT_EQ(KitInputCursor::GetCursorOwner(), w);
    EXPECT_EQ(w->cursor.m_index, 0);
    w->MoveCursorLocation(CursorLocation(w->content, 3));
    const auto moved = s.queued(MathMsgCursorMoved);
    ASSERT_EQ(moved.size(), 1u);
    const QDPoint centre = w->cursor.CursorCenter();
    EXPECT_EQ(moved[0].point.x, centre.x + w->clientRect.left);
    EXPECT_EQ(moved[0].point.y, centre.y + w->clientRect.top);
    EXPECT_EQ(moved[0].source, w);
    EXPECT_EQ(moved[0].data, 0);
    const KitRect caret = w->GetCursorRect();
    EXPECT_EQ(caret.left, w->cursorLine.start.x + w->clientRect.left);
    w->LosingFocus();
    EXPECT_EQ(w->cursorShown, 0);

    // A second window shares the caret; it outlives the first.
    {
        KitRect r(20, 80, 219, 109);
        MathWindowQD other(r, false, 8, false, MathWindowSingleLine, -1, -1, 0, 0, 0);
    }
    EXPECT_TRUE(KitTextInputCursor::CursorExists());
}

// Guards the highlight: a selection is painted in the highlight colour by
// raster modes, removing it restores exactly the pixels before, and moving
// the cursor forgets it.
TEST(MathWindow, SelectionHighlightRestoresPixels) {
    WindowScreen s;
    MathWindowQD* w = s.window;
    ASSERT_TRUE(w->SetMathObject(QDString("abcdef"), false));
    w->GainingFocus();
    w->ReDraw();
    w->SetCursorLocation(CursorLocation(w->content, 0));
    w->LosingFocus();
    w->ReDraw();
    const auto before = s.Snapshot();
    ASSERT_EQ(s.Count(MathWindowQD::HighlightColour), 0);

    w->GainingFocus();
    w->SetCursorLocation(CursorLocation(w->content, 1));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(w->ExtendSelection(CursorRight));
    EXPECT_EQ(w->hasSelection, 1);
    EXPECT_EQ(w->GetRawText(true), QDString("bcd"));
    EXPECT_EQ(w->GetRawText(false), QDString("abcdef"));
    EXPECT_GT(s.Count(MathWindowQD::HighlightColour), 0);
    EXPECT_TRUE(w->ExtendSelection(CursorRight));
    EXPECT_EQ(w->GetRawText(true), QDString("bcde"));
    w->SetCursorLocation(CursorLocation(w->content, 0));
    EXPECT_EQ(w->hasSelection, 0);
    w->LosingFocus();
    EXPECT_EQ(s.Snapshot(), before);

    // At the end nothing extends.
    w->GainingFocus();
    w->SetCursorLocation(CursorLocation(w->content, 6));
    EXPECT_FALSE(w->ExtendSelection(CursorRight));
    EXPECT_EQ(w->hasSelection, 0);
}

// Guards select-all: the whole content, flag 7 in an editable window even
// when the content is empty (then trivial, nothing painted).
TEST(MathWindow, SelectAll) {
    WindowScreen s;
    MathWindowQD* w = s.window;
    w->SelectAll();
    EXPECT_EQ(w->hasSelection, 0);
    EXPECT_EQ(w->cursor.m_index, 0);
    EXPECT_TRUE(w->flags & MathWindowQD::FlagSelectAll);
    EXPECT_EQ(s.Count(MathWindowQD::HighlightColour), 0);
    ASSERT_TRUE(w->SetMathObject(QDString("xyz"), false));
    w->SelectAll();
    EXPECT_TRUE(w->IsSelectAll());
    EXPECT_EQ(w->GetRawText(true), QDString("xyz"));
}

// Guards drawing under a clipping ancestor: a window scrolled out of its
// container's clip paints nothing.
TEST(MathWindow, DrawOutsideTheClipPaintsNothing) {
    WindowScreen s;
    MathWindowQD* w = s.window;
    ASSERT_TRUE(w->SetMathObject(QDString("888"), false));
    w->ReDraw();
    EXPECT_GT(s.Count(0x0000), 0);
    s.kit.Begin();
    s.kit.screen->Rectangle(s.kit.pm, s.kit.screen->screenRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    s.kit.End();
    ASSERT_EQ(s.Count(0x0000), 0);
    const KitRect clip = s.parent->clipRect;
    s.parent->clipRect = KitRect(250, 150, 300, 200);
    w->ReDraw();
    EXPECT_EQ(s.Count(0x0000), 0);
    s.parent->clipRect = clip;
}

// Guards automatic scrolling: the pen just left of a container whose
// content is scrolled starts timer 2 at once and tells the parent; ticks
// move the cursor; the pen more than 5 rows above ends capture and scroll.
TEST(MathWindow, AutomaticScrolling) {
    WindowScreen s(MathWindowSingleLine, false, 0x7800, KitRect(0, 30, 599, 59));
    MathWindowQD* w = s.window;
    ASSERT_TRUE(w->SetMathObject(QDString("1234567890123456789012345678901234567890"), false));
    s.parent->clientRect = KitRect(100, 20, 300, 200);
    w->GainingFocus();
    w->CapturePointer();
    ASSERT_TRUE(w->IsCapturing());
    s.kit.Drain();
    SCEvent e;
    e.type = SCEvent::PenMoved;
    e.point = QDPoint(static_cast<short>(99 - w->clientRect.left), static_cast<short>(40 - w->clientRect.top));
    w->CheckForScroll(e, false);
    EXPECT_TRUE(w->IsScrolling());
    EXPECT_TRUE(w->flags & MathWindowQD::FlagScrollLeft);
    EXPECT_EQ(s.queued(MathMsgScrollLeft).size(), 1u);
    EXPECT_EQ(s.kit.queue->TimerCount() > 0, true);
    for (int i = 0; i < 9; ++i)
        s.kit.queue->TimerTick();
    KitMessage tick;
    bool fired = false;
    while (s.kit.queue->PopNoIdle(&tick))
        if (tick.type == MsgTimer && tick.target == w) {
            fired = true;
            w->Message(tick);
        }
    EXPECT_TRUE(fired);

    e.point = QDPoint(static_cast<short>(150 - w->clientRect.left), static_cast<short>(14 - w->clientRect.top));
    w->CheckForScroll(e, true);
    EXPECT_FALSE(w->IsScrolling());
    EXPECT_FALSE(w->IsCapturing());
    const auto stops = s.kit.Drain();
    int stopped = 0, moves = 0;
    for (const KitMessage& m : stops) {
        stopped += m.type == MathMsgScrollStopped;
        moves += m.type == MsgPointerMove;
    }
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(moves, 1);
}

// Guards the fonts of content set into a window: a single-line window
// gives all text the standard font; a multi-line one keeps bold at the
// top level but not inside a fraction.
TEST(MathWindow, FontCleanup) {
    for (MathWindowType kind : {MathWindowSingleLine, MathWindowMultiLine}) {
        WindowScreen s(kind);
        CLinearMathObject top = BoldLeaf("ab");
        CLinearMathObject inner = BoldLeaf("c");
        CLinearMathObject row = RowOf({top, CLinearMathObject(new DivideMathObject(inner, Leaf("d")))});
        ASSERT_TRUE(s.window->SetMathObject(row, false));
        bool topBold = false, innerBold = true;
        struct Walk : LMOFunctional {
            void ApplyRecursive(LinearMathObject* o) override {
                Apply(o);
                o->ApplyFunctional(this);
            }
            void Apply(LinearMathObject* o) override {
                if (o->Type() == LinearMathObject::KindText && static_cast<StringMathObject*>(o)->IsBold())
                    bold.push_back(static_cast<StringMathObject*>(o)->Text().Text());
            }
            std::vector<std::string> bold;
        } walk;
        walk.ApplyRecursive(s.window->content.Object());
        for (const std::string& t : walk.bold) {
            topBold |= t == "ab";
            innerBold &= t != "c";
        }
        EXPECT_EQ(topBold, kind == MathWindowMultiLine);
        EXPECT_TRUE(innerBold) << "text inside the fraction stays standard";
    }
}

// Guards the pending typing format: one toggle at the cursor asks for
// bold, a second cancels it; a cursor move clears it.
TEST(MathWindow, PendingBoldFormat) {
    WindowScreen s(MathWindowMultiLine);
    MathWindowQD* w = s.window;
    ASSERT_TRUE(w->SetMathObject(QDString("abc"), false));
    w->GainingFocus();
    w->SetCursorLocation(CursorLocation(w->content, 1));
    ASSERT_TRUE(w->CanFormatSelection());
    w->ToggleFont();
    EXPECT_EQ(w->PendingFormat(), 2);
    EXPECT_TRUE(w->GetCurrentFormat().IsBold());
    w->ToggleFont();
    EXPECT_EQ(w->PendingFormat(), 0);
    w->ToggleFont();
    w->MoveCursorLocation(CursorLocation(w->content, 2));
    EXPECT_EQ(w->PendingFormat(), 0);
}

// Guards the saved cursor record: it restores the cursor and selection by
// object numbers, and once its window is gone restoring does nothing.
TEST(MathWindow, SavedInputStateNeverTouchesADestroyedWindow) {
    WindowScreen s;
    MathWindowQD* w = s.window;
    ASSERT_TRUE(w->SetMathObject(QDString("abcd"), false));
    w->GainingFocus();
    w->status |= KitThing::StatusCurrent;
    w->SetCursorLocation(CursorLocation(w->content, 1));
    w->SetSelection(CursorLocation(w->content, 3));
    std::unique_ptr<MathInputStateQD> saved(new MathInputStateQD(w));
    ASSERT_EQ(saved->Window(), w);
    w->SetCursorLocation(CursorLocation(w->content, 4));
    saved->Restore();
    EXPECT_EQ(w->cursor.m_index, 1);
    EXPECT_EQ(w->hasSelection, 1);
    EXPECT_EQ(w->GetRawText(true), QDString("bc"));

    w->status &= static_cast<unsigned short>(~KitThing::StatusCurrent);
    EXPECT_EQ(MathInputStateQD(w).Window(), nullptr);

    s.parent->Remove(w, 0);
    delete w;
    EXPECT_EQ(saved->Window(), nullptr);
    saved->Restore(); // nothing to touch: no crash under the address checker
    std::unique_ptr<MathInputStateQD> copy(saved->Clone());
    copy->Restore();
}

} // namespace math_window_tests

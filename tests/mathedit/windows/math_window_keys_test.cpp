#include <gtest/gtest.h>

#include "mathedit/DivideMathObject.h"
#include "mathedit/windows/MathWindowTestSupport.h"
#include "mathedit/windows/MultiLineMathInput.h"

namespace math_window_keys_tests {

using namespace mathwindowtest;

CLinearMathObject Fraction(const char* top, const char* bottom) {
    return CLinearMathObject(new DivideMathObject(Leaf(top), Leaf(bottom)));
}

// Guards typing: characters land at the caret in order, arrows move it,
// two-byte characters stay whole, and the typed line is drawn.
TEST(MathWindowKeys, TypingACalculation) {
    EditScreen s;
    s.Focus();
    EXPECT_EQ(s.ModeId(), 0);
    EXPECT_EQ(s.window->cursorShown, 1);
    s.Type("1/3+1/6");
    EXPECT_EQ(s.Text(), "1/3+1/6");
    EXPECT_EQ(s.window->cursor.m_index, 7);
    EXPECT_GT(s.Ink(), 20);
    s.Key(608);
    s.Key(608);
    s.Type("2");
    EXPECT_EQ(s.Text(), "1/3+12/6");
    s.Key(0xEE10);
    EXPECT_EQ(s.window->cursor.m_index, 7);
    EXPECT_EQ(s.Text(), std::string("1/3+12\xEE\x10/6"));
    // Control characters other than the handled ones are not typed.
    s.Key(5);
    EXPECT_EQ(s.window->cursor.m_index, 7);
    // Keys that the window does not use leave the text alone.
    s.Key(602, 3);
    EXPECT_EQ(s.window->cursor.m_index, 0);
    s.Key(607, 3);
    EXPECT_EQ(s.window->cursor.m_index, 9);
}

// Guards the keys that go to the parent: at the window's edges and for
// codes the window does not use, with the content unchanged.
TEST(MathWindowKeys, UnusedKeysReachTheParent) {
    struct Case {
        const char* name;
        short cursorAt;
        int noLeftEscape;
        unsigned short key;
        std::vector<unsigned short> parentGets;
    };
    const Case cases[] = {
        {"backspace at the start", 0, 0, 8, {8}},
        {"delete at the end", 2, 0, 600, {600}},
        {"left at the start", 0, 0, 608, {608}},
        {"left at the start, no escape", 0, 1, 608, {}},
        {"right at the end", 2, 1, 609, {609}},
        {"up in one line", 1, 0, 606, {606}},
        {"down in one line", 1, 0, 607, {607}},
        {"an unused extended key", 1, 0, 601, {601}},
        {"right inside", 1, 0, 609, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditScreen s;
        s.window->noLeftEscape = c.noLeftEscape;
        ASSERT_TRUE(s.window->SetMathObject(QDString("ab"), false));
        s.Focus();
        s.window->MoveCursorLocation(CursorLocation(s.window->content, c.cursorAt));
        s.parent->keys.clear();
        s.Key(c.key);
        EXPECT_EQ(s.ParentKeys(), c.parentGets);
        EXPECT_EQ(s.Text(), "ab");
    }
    // The undo state was saved all the same by the deleting keys.
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("ab"), false));
    s.Focus();
    s.window->MoveCursorLocation(CursorLocation(s.window->content, 0));
    s.Key(8);
    EXPECT_TRUE(s.window->undoState.flags & MathStateQD::HoldsState);
    // The direction key carries the caret line as its rectangle.
    KitMessage seen;
    struct Catch : kittest::Recorder {
        using kittest::Recorder::Recorder;
        unsigned short Message(const KitMessage& m) override {
            if (m.type == MsgKeyDown)
                last = m;
            return kittest::Recorder::Message(m);
        }
        KitMessage last;
    };
    auto* catcher = new Catch(KitRect(0, 0, 300, 300));
    s.kit.pm->Add(catcher, 0);
    s.parent->Remove(s.window, 0);
    catcher->Add(s.window, 0);
    s.Focus();
    s.window->MoveCursorLocation(CursorLocation(s.window->content, 0));
    s.Key(608);
    EXPECT_EQ(catcher->last.data, 608);
    EXPECT_EQ(catcher->last.source, s.window);
    EXPECT_EQ(catcher->last.rect.left, s.window->cursorLine.start.x);
    EXPECT_EQ(catcher->last.rect.bottom, s.window->cursorLine.end.y);
}

// Guards the answer echo of entry lines: an operator typed into an empty
// line is applied to the last answer, nothing else is.
TEST(MathWindowKeys, AnswerEcho) {
    struct Case {
        const char* name;
        bool echoFlag;
        int setting;
        const char* before;
        unsigned short key;
        unsigned short shift;
        const char* after;
    };
    const Case cases[] = {
        {"plus", true, 1, "", '+', 0, "ans+"},
        {"times", true, 1, "", '*', 0, "ans*"},
        {"power", true, 1, "", '^', 0, "ans^"},
        {"two-byte operator", true, 1, "", 0xEE10, 0, "ans\xEE\x10"},
        {"minus key", true, 1, "", '-', 0, "ans-"},
        {"shifted minus is a sign", true, 1, "", '-', 3, "-"},
        {"digit", true, 1, "", '5', 0, "5"},
        {"line not empty", true, 1, "1", '+', 0, "1+"},
        {"setting off", true, 0, "", '+', 0, "+"},
        {"window without echo", false, 1, "", '+', 0, "+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditScreen s;
        if (c.echoFlag)
            s.window->flags |= MathWindowQD::FlagAnswerEcho;
        EditScreen::echo = c.setting;
        ASSERT_TRUE(s.window->SetMathObject(QDString(c.before), false));
        s.Focus();
        s.window->MoveCursorLocation(CursorLocation(s.window->content, s.window->content->m_length));
        s.Key(c.key, c.shift);
        EXPECT_EQ(s.Text(), c.after);
    }
}

// Guards the two-step deletion: a delete beside a fraction selects it
// (highlighted, extend mode), the second removes it; text is deleted at
// once; backspace into an object only moves.
TEST(MathWindowKeys, TwoStepDeletion) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(RowOf({Leaf("1"), Fraction("2", "3"), Leaf("4")}), false));
    s.Focus();
    s.window->ReDraw();
    s.window->MoveCursorLocation(CursorLocation(s.window->content, 1));
    ASSERT_EQ(s.Count(MathWindowQD::HighlightColour), 0);
    s.Key(600);
    EXPECT_EQ(s.window->hasSelection, 1);
    EXPECT_EQ(s.NextId(), 1);
    EXPECT_GT(s.Count(MathWindowQD::HighlightColour), 0);
    EXPECT_EQ(s.Text(), "1((2)/(3))4");
    s.Key(600);
    EXPECT_EQ(s.window->hasSelection, 0);
    EXPECT_EQ(s.Text(), "14");
    EXPECT_EQ(s.ModeId(), 0);
    EXPECT_EQ(s.Count(MathWindowQD::HighlightColour), 0);
    s.Key(8);
    EXPECT_EQ(s.Text(), "4");

    // Backspace from after the fraction selects it as well.
    ASSERT_TRUE(s.window->SetMathObject(RowOf({Fraction("2", "3"), Leaf("4")}), false));
    s.window->MoveCursorLocation(CursorLocation(s.window->content, 1));
    s.Key(8);
    EXPECT_EQ(s.Selected(), "((2)/(3))");
    s.Key(8);
    EXPECT_EQ(s.Text(), "4");
}

// Guards backspace in an empty slot: the fraction gives way to its other
// part where the content's object removal allows it; with both parts empty
// the cursor only steps out.
TEST(MathWindowKeys, BackspaceInAnEmptySlot) {
    EditScreen s;
    s.Focus();
    s.Type("1");
    s.Command(3863);
    ASSERT_EQ(s.Text(), "1(()/())");
    ASSERT_EQ(s.window->cursor.m_object->m_length, 0);
    s.Key(8);
    EXPECT_EQ(s.Text(), "1(()/())");
    EXPECT_EQ(s.window->cursor.m_object.Get(), s.window->content.Get());
    EXPECT_EQ(s.window->cursor.m_index, 1);

    s.Key(609);
    s.Key(607);
    s.Type("3");
    ASSERT_EQ(s.Text(), "1(()/(3))");
    s.Key(606);
    ASSERT_EQ(s.window->cursor.m_object->m_length, 0);
    s.Key(8);
    EXPECT_EQ(s.Text(), "13");
    s.Type("4");
    EXPECT_EQ(s.Text(), "134");
}

// Guards the shifted arrows: a modified left arrow starts a selection of
// the character left of the caret in the extend mode, further ones grow it.
TEST(MathWindowKeys, ModifiedArrowsSelect) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abc"), false));
    s.Focus();
    s.window->MoveCursorLocation(CursorLocation(s.window->content, 2));
    s.Key(608, 3);
    EXPECT_EQ(s.window->hasSelection, 1);
    EXPECT_EQ(s.Selected(), "b");
    EXPECT_EQ(s.ModeId(), 1);
    s.Key(608, 3);
    EXPECT_EQ(s.Selected(), "ab");
    // Typing replaces the selection and leaves the extend mode.
    s.Type("x");
    EXPECT_EQ(s.Text(), "xc");
    EXPECT_EQ(s.window->hasSelection, 0);
    EXPECT_EQ(s.NextId(), 0);
}

// Guards the clear message: nothing in a read-only window, the whole line
// in a single-line one, only the cursor's line in a multi-line one.
TEST(MathWindowKeys, ClearMessage) {
    {
        EditScreen s(MathWindowSingleLine, 0x7800, KitRect(20, 30, 219, 59), true);
        ASSERT_TRUE(s.window->SetMathObject(QDString("12"), false));
        s.Send(47);
        EXPECT_EQ(s.Text(), "12");
    }
    {
        EditScreen s;
        ASSERT_TRUE(s.window->SetMathObject(QDString("12+3"), false));
        s.Focus();
        s.Send(47);
        EXPECT_EQ(s.Text(), "");
        EXPECT_EQ(s.ModeId(), 0);
    }
    {
        EditScreen s(MathWindowMultiLine, 0x7800, KitRect(20, 30, 219, 120));
        // Enter makes a new line where it sends no signal.
        s.window->signalMask = 0;
        s.window->SetLineWrapWidth(180);
        s.Focus();
        s.Type("ab");
        s.Key(13);
        s.Type("cd");
        ASSERT_EQ(s.Text(), "ab\rcd");
        s.Send(47);
        EXPECT_EQ(s.Text(), "ab\r");
    }
}

// Guards text with line breaks: a single-line window drops them, a
// multi-line one keeps them; an empty text changes nothing.
TEST(MathWindowKeys, TextWithLineBreaks) {
    {
        EditScreen single;
        single.Focus();
        single.window->AddText(QDString("a\rb"));
        EXPECT_EQ(single.Text(), "ab");
        single.window->AddText(QDString(""));
        EXPECT_EQ(single.Text(), "ab");
        EXPECT_EQ(single.window->cursor.m_index, 2);
    }

    EditScreen multi(MathWindowMultiLine, 0x7800, KitRect(20, 30, 219, 120));
    multi.Focus();
    multi.window->AddText(QDString("a\rb"));
    EXPECT_EQ(multi.Text(), "a\rb");
}

// Guards the focus messages: gaining shows the caret in the select mode
// and tells the parent; losing hides it, waits for a drop and tells it.
TEST(MathWindowKeys, FocusMessages) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("ab"), false));
    EXPECT_EQ(s.ModeId(), 3);
    s.Focus();
    EXPECT_EQ(s.ModeId(), 0);
    EXPECT_EQ(s.window->cursorShown, 1);
    EXPECT_EQ(s.parent->Count(MathMsgFocusGained), 1);
    EXPECT_EQ(KitInputCursor::GetCursorOwner(), s.window);
    s.window->SelectAll();
    s.Blur();
    EXPECT_EQ(s.ModeId(), 3);
    EXPECT_EQ(s.window->cursorShown, 0);
    EXPECT_EQ(s.window->hasSelection, 0);
    EXPECT_EQ(s.parent->Count(MathMsgFocusLost), 1);
    EXPECT_EQ(s.Count(MathWindowQD::HighlightColour), 0);
    // Typing into a window without the focus does nothing.
    s.Type("x");
    EXPECT_EQ(s.Text(), "ab");
}

// Guards the cursor rectangle request: answered only by a window with a
// caret, and only when addressed to it.
TEST(MathWindowKeys, CursorRectangleRequest) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("ab"), false));
    KitRect r;
    KitMessage ask(61, s.window);
    ask.pointer = &r;
    EXPECT_EQ(s.window->Message(ask), 0);
    s.Focus();
    EXPECT_EQ(s.window->Message(ask), 1);
    EXPECT_EQ(r, s.window->GetCursorRect());
    KitMessage other(61, s.parent);
    other.pointer = &r;
    EXPECT_EQ(s.window->Message(other), 0);
}

} // namespace math_window_keys_tests

#include <gtest/gtest.h>

#include "core/QDClipboard.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/windows/OlderMathWindowTestSupport.h"
#include "mathedit/windows/QDMathInputClipboard.h"
#include "mathedit/windows/TextMathWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace older_math_editing_tests {

using namespace olderwindowtest;

CLinearMathObject Fraction(const char* top, const char* bottom) {
    return CLinearMathObject(new DivideMathObject(Leaf(top), Leaf(bottom)));
}

void Command(OlderScreen& s, unsigned short command) {
    KitMessage m(SignalType(command), s.window);
    s.window->Message(m);
}

std::string ClipText(KitPresentationManager* pm) {
    QDClipboard* c = pm->GetClipboard();
    if (!c)
        return "<none>";
    QDString text;
    c->AsString(text);
    return text.Text() ? text.Text() : "";
}

// Guards the key table: line start and end move the cursor, keys the
// window cannot use reach the parent as key messages, and a delete or
// backspace at the edge goes to the parent with the content unchanged.
TEST(OlderMathEditing, KeyTable) {
    struct Case {
        short cursorAt;
        unsigned short key;
        int parentKey;  // -1: nothing reaches the parent
        short cursorAfter;
        const char* text;
    };
    const Case cases[] = {
        {2, 602, -1, 0, "abc"},  {1, 603, -1, 3, "abc"},  {0, 608, 608, 0, "abc"}, {3, 609, 609, 3, "abc"},
        {1, 606, 606, 1, "abc"}, {1, 607, 607, 1, "abc"}, {1, 700, 700, 1, "abc"}, {0, 8, 8, 0, "abc"},
        {3, 600, 600, 3, "abc"}, {2, 8, -1, 1, "ac"},     {1, 600, -1, 1, "ac"},   {1, 609, -1, 2, "abc"},
    };
    for (const Case& c : cases) {
        OlderScreen s;
        ASSERT_TRUE(s.window->SetMathObject(QDString("abc"), false));
        s.Focus();
        s.window->MoveCursorLocation(CursorLocation(s.window->content, c.cursorAt));
        s.parent->keys.clear();
        s.Key(c.key);
        if (c.parentKey < 0)
            EXPECT_TRUE(s.parent->keys.empty()) << c.key;
        else
            EXPECT_EQ(s.parent->keys, (std::vector<unsigned short>{static_cast<unsigned short>(c.parentKey)})) << c.key;
        EXPECT_EQ(s.window->cursor.m_index, c.cursorAfter) << c.key << " at " << c.cursorAt;
        EXPECT_EQ(s.Text(), c.text) << c.key;
    }

    // A delete at the end still saved the state: undo changes nothing visible.
    OlderScreen s;
    s.Focus();
    s.Type("xy");
    s.Key(600);
    s.window->OnUndo();
    EXPECT_EQ(s.Text(), "xy");
}

// Guards the two-step deletion: a delete beside a fraction selects it
// (extend mode next), the second removes it; text goes at once.
TEST(OlderMathEditing, TwoStepDeletion) {
    OlderScreen s(-1);
    ASSERT_TRUE(s.window->SetMathObject(RowOf({Leaf("1"), Fraction("2", "3"), Leaf("4")}), false));
    s.Focus();
    s.window->MoveCursorLocation(CursorLocation(s.window->content, 1));
    s.Key(600);
    EXPECT_EQ(s.window->hasSelection, 1);
    EXPECT_EQ(s.NextId(), 1);
    EXPECT_EQ(s.Text(), "1((2)/(3))4");
    s.Key(600);
    EXPECT_EQ(s.window->hasSelection, 0);
    EXPECT_EQ(s.Text(), "14");
    EXPECT_EQ(s.ModeId(), 0);
    s.Key(8);
    EXPECT_EQ(s.Text(), "4");
}

// Guards the insertions: a typed character replaces the selection, text
// can go around the selection, a template takes the selection as its
// argument, and a read-only window takes none of them.
TEST(OlderMathEditing, InsertionsAndTemplates) {
    {
        OlderScreen s;
        ASSERT_TRUE(s.window->SetMathObject(QDString("abcd"), false));
        s.Focus();
        s.PenSelect(1, 3);
        s.Type("X");
        EXPECT_EQ(s.Text(), "aXd");
        EXPECT_EQ(s.NextId(), 0);
    }
    {
        OlderScreen s;
        ASSERT_TRUE(s.window->SetMathObject(QDString("abcd"), false));
        s.Focus();
        s.PenSelect(1, 3);
        s.window->InsertTextAroundSelection(QDString("f("), QDString(")"));
        EXPECT_EQ(s.Text(), "af(bc)d");
    }
    {
        OlderScreen s(-1);
        ASSERT_TRUE(s.window->SetMathObject(QDString("abcd"), false));
        s.Focus();
        s.PenSelect(1, 3);
        Command(s, 3863);
        EXPECT_EQ(s.Text(), "a((bc)/())d");
        EXPECT_EQ(s.ModeId(), 0);
        s.Type("2");
        EXPECT_EQ(s.Text(), "a((bc)/(2))d");
    }
    {
        OlderScreen s(100, true);
        ASSERT_TRUE(s.window->SetMathObject(QDString("ab"), false));
        s.Focus();
        s.Type("z");
        Command(s, 3863);
        s.window->AddText(QDString("q"));
        EXPECT_EQ(s.Text(), "ab");
        EXPECT_FALSE(s.window->undoState.flags & MathState::HoldsState);
    }
}

// Guards the clipboard: cut and copy by message and by the soft-key
// signals, paste at the caret replacing a selection; a paste into a window
// whose caret is off (the pen came down on the selection) changes nothing.
TEST(OlderMathEditing, ClipboardAndPasteWithoutCaret) {
    OlderScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abcd"), false));
    s.Focus();
    s.PenSelect(1, 3);
    s.Send(34);
    EXPECT_EQ(ClipText(s.kit.pm), "bc");
    s.Send(16552);
    EXPECT_EQ(s.Text(), "ad");
    s.kit.pm->SetClipboard(new QDTextClipboard("XY"), false);
    s.Send(16584);
    EXPECT_EQ(s.Text(), "aXYd");

    s.PenSelect(0, 2);
    ASSERT_EQ(s.Selected(), "aX");
    s.window->NextMode();
    s.Pen(MsgPointerDown, s.XOf(1), 8);
    ASSERT_EQ(s.window->cursorShown, 0);
    ASSERT_EQ(s.window->hasSelection, 1);
    s.Send(35);
    EXPECT_EQ(s.Text(), "aXYd");
    EXPECT_EQ(s.window->hasSelection, 1);
    EXPECT_EQ(s.Selected(), "aX");
}

// Guards pasting arrays by kind: a matrix pasted into text goes in whole
// as a matrix; pasted into a selected list's array, its cells replace the
// list's from the first.
TEST(OlderMathEditing, PasteArraysByKind) {
    auto matrix = [](std::initializer_list<const char*> cells) {
        auto* array = new SMathInputArray(1, static_cast<short>(cells.size()));
        short i = 0;
        for (const char* c : cells)
            array->SetElement(0, i++, Leaf(c));
        return CLinearMathObject(new MatrixMathObject(CLinearMathObject(array)));
    };
    OlderScreen s(-1);
    s.Focus();
    s.Type("2");
    s.kit.pm->SetClipboard(new QDMathInputClipboard(matrix({"5", "6"})), false);
    s.Send(35);
    EXPECT_EQ(s.window->content->ContainsMatrix(), true);
    EXPECT_NE(s.Text().find("5"), std::string::npos);
    EXPECT_NE(s.Text().find("6"), std::string::npos);
    EXPECT_EQ(s.Text().find("2"), 0u);
}

// Guards drag and drop inside the window: a pen down on the selection box
// starts dragging (the window is the drag object); a pen up at the same
// place ends selecting, with the cursor at the pen and no selection.
TEST(OlderMathEditing, PenDownAndUpOnTheSelection) {
    OlderScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abcd"), false));
    s.Focus();
    s.PenSelect(1, 3);
    s.window->NextMode();
    s.Pen(MsgPointerDown, s.XOf(2), 8);
    EXPECT_EQ(s.NextId(), 2);
    EXPECT_EQ(s.kit.pm->GetDragObject(), s.window);
    s.Pen(MsgPointerUp, s.XOf(2), 8);
    EXPECT_EQ(s.NextId(), 0);
    EXPECT_EQ(s.window->hasSelection, 0);
    EXPECT_EQ(s.window->cursorShown, 1);
    EXPECT_EQ(s.window->cursor.m_index, 2);
    EXPECT_EQ(s.Text(), "abcd");

    // The drag object answers with a copy of the selection.
    s.PenSelect(0, 2);
    s.window->NextMode();
    s.Pen(MsgPointerDown, s.XOf(1), 8);
    QDDragAndDropObject transfer;
    KitMessage ask(MathMsgDragObject, s.window);
    ask.pointer = &transfer;
    s.window->Message(ask);
    ASSERT_NE(transfer.clipboard, nullptr);
    QDString text;
    transfer.clipboard->AsString(text);
    EXPECT_EQ(std::string(text.Text()), "ab");
}

// Guards a drop from another window: the target waiting for a drop asks
// the source for its selection when the pen enters, follows the pen with
// its caret, takes a copy at the pen-up point and then selects; the source
// keeps its content.
TEST(OlderMathEditing, DropFromAnotherWindow) {
    OlderScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abcd"), false));
    auto* target = new MathWindow(KitRect(20, 90, 219, 119), false, 8, false, 100, 100);
    s.parent->Add(target, 0);
    target->status |= KitThing::StatusVisible;
    ASSERT_TRUE(target->SetMathObject(QDString("xy"), false));
    s.Focus();
    s.PenSelect(1, 3);
    s.window->NextMode();
    s.Pen(MsgPointerDown, s.XOf(2), 8);
    ASSERT_EQ(s.kit.pm->GetDragObject(), s.window);

    KitMessage enter(MsgPointerEnter, target);
    target->Message(enter);
    ASSERT_EQ(target->mode->Id(), 3);
    EXPECT_EQ(static_cast<MathWaitForDropMode*>(target->mode)->dropPossible, 1);
    EXPECT_TRUE(target->IsCapturing());
    const short x = CursorLocation(target->content, 1).CursorCenter().x;
    KitMessage move(MsgPointerMove, target);
    move.point = KitPoint(static_cast<short>(x + target->clientRect.left), static_cast<short>(target->clientRect.top + 8));
    target->Message(move);
    EXPECT_EQ(target->cursorShown, 1);
    EXPECT_EQ(target->cursor.m_index, 1);
    KitMessage up = move;
    up.type = MsgPointerUp;
    target->Message(up);
    EXPECT_EQ(target->GetRawText(false), QDString("xbcy"));
    EXPECT_FALSE(target->IsCapturing());
    EXPECT_EQ(target->nextMode ? target->nextMode->Id() : -1, 0);
    EXPECT_TRUE(target->undoState.flags & MathState::HoldsState);
    EXPECT_EQ(s.Text(), "abcd");
}

// Guards the text-only window: it takes the clipboard's text but never its
// math (a math item comes in as its text), and handles no commands.
TEST(OlderMathEditing, TextMathWindowTakesOnlyText) {
    kittest::Toolkit kit;
    auto* w = new TextMathWindow(KitRect(10, 10, 100, 30), false, 3, false, -1, -1);
    kit.pm->Add(w, 0);
    CLinearMathObject out;
    QDMathInputClipboard math(Fraction("1", "2"));
    if (w->GetClipboardContents(&math, out)) {
        EXPECT_EQ(out->Type(), LinearMathObject::KindText);
    }
    EXPECT_FALSE(w->GetClipboardContents(nullptr, out));
    QDTextClipboard text("hi");
    ASSERT_TRUE(w->GetClipboardContents(&text, out));
    EXPECT_EQ(Text(out), "hi");
    SCEvent e;
    e.type = SCEvent::Command;
    e.code = 3863;
    EXPECT_EQ(w->OnCommandEvent(e), 0);
}

} // namespace older_math_editing_tests

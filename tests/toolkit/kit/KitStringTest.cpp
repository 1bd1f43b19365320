#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "KitEditTestSupport.h"
#include "core/QDString.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitSignal.h"

namespace kitstring_tests {

using kitedit::CountColour;
using kitedit::Cursor;
using kitedit::CursorReset;
using kitedit::Key;
using kitedit::PenAt;
using kitedit::Tap;
using kitedit::Type;
using kittest::RecorderWindow;
using kittest::Toolkit;

constexpr unsigned short kEditable = KitString::StyleEditable | KitThing::BorderThin;
constexpr unsigned short kId = 5;
constexpr unsigned short Sig(int n) { return SignalType(kId, n); }

std::string TextOf(const KitString* f) { return f->GetText() ? f->GetText() : ""; }

// A window holding the fields; it records the signals they send.
struct Form {
    CursorReset reset;
    Toolkit kit;
    RecorderWindow* win = nullptr;

    Form() {
        win = new RecorderWindow(KitRect(0, 0, 319, 527));
        kit.pm->Add(win, 0);
        kit.queue->Flush();
    }
    KitString* Field(const char* text, short maxLen = -1, int byteMode = 0, KitRect r = KitRect(10, 10, 109, 35),
                     unsigned short style = kEditable) {
        auto* f = new KitString(r, text, kId, style, maxLen, byteMode);
        f->signalMask |= 0x0300;  // the drag and change signals too
        win->Add(f, 1);
        kit.queue->Flush();
        return f;
    }
    void Focus(KitThing* t) {
        kit.pm->MoveFocusTree(t);
        kit.queue->Flush();
    }
    int Signals(int n) { return win->Count(Sig(n)); }
    short Width(const KitString* f, const char* s) { return kit.screen->TextWidth(s, f->font, (short)std::strlen(s)); }
    // The x of the boundary after the first n bytes of the field's text.
    short XAfter(const KitString* f, int n) {
        return (short)(f->clientRect.left + 1 + kit.screen->TextWidth(f->GetText(), f->font, (short)n));
    }
    std::string Clipboard() {
        QDString s;
        kit.pm->GetClipboardText(s);
        return s.Text();
    }
};

// Guards the cut to the maximum length and to the first line, in bytes and
// in characters; in character mode the cut falls between two characters
// even when a character's second byte looks like a lead byte.
TEST(KitString, TextIsCutToItsMaximumAndFirstLine) {
    struct Case {
        short max;
        int bytes;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {5, 0, "abcdefg", "abcde"},
        {5, 1, "abcd\xEC\x41g", "abcd"},
        {3, 0, "a\xEC\xEC" "b\xED\x41" "c", "a\xEC\xEC" "b"},
        {2, 0, "\xEC\xED\xEE\x41z", "\xEC\xED\xEE\x41"},
        {4, 1, "ab\ncdef", "ab"},
        {-1, 0, "ab\r\ncd", "ab"},
        {-1, 0, "\xEC\x0A" "b\ncd", "\xEC\x0A" "b"},
        {0, 0, "abc", ""},
    };
    for (const Case& c : cases) {
        Form form;
        KitString* f = form.Field(nullptr, c.max, c.bytes);
        f->DataSet(c.in);
        EXPECT_EQ(TextOf(f), c.out) << c.in;
        if (c.max > 0 && !std::strchr(c.in, '\n') && !std::strchr(c.in, '\r')) {
            KitString made(KitRect(0, 0, 99, 25), c.in, 1, kEditable, c.max, c.bytes);
            EXPECT_EQ(TextOf(&made), c.out) << c.in;
        }
    }
    // A borrowed text that must be cut is kept by the field itself.
    Form form;
    KitString* shown = form.Field(nullptr, -1, 0, KitRect(10, 40, 109, 65), KitThing::BorderThin);
    std::string source = "xy\nz";
    shown->DataSet(source.c_str());
    source = "qq\nq";
    EXPECT_EQ(TextOf(shown), "xy");
    const char* whole = "whole";
    shown->DataSet(whole);
    EXPECT_EQ(shown->GetText(), whole);
}

// Guards construction: type, colours, status and signals by style, the
// client inset and the sizes of the three forms.
TEST(KitString, ConstructionByStyle) {
    CursorReset reset;
    Toolkit kit;
    KitString edit(KitRect(10, 10, 109, 35), "abc", 3, kEditable, -1, 0);
    EXPECT_EQ(edit.type, 22);
    EXPECT_EQ(edit.clientRect, KitRect(12, 14, 107, 33));
    EXPECT_EQ(edit.colors[0], 0xFFFF);
    EXPECT_EQ(edit.colors[1], 0x45BC);
    EXPECT_EQ(edit.colors[2], 0x0000);
    EXPECT_EQ(edit.colors[3], 0xFFFF);
    EXPECT_EQ(edit.signalMask, 0x3C00);
    EXPECT_NE(edit.status & KitThing::StatusWindow, 0);
    EXPECT_NE(edit.status & KitThing::StatusSelectable, 0);
    EXPECT_EQ(edit.shadowMode, 0);
    EXPECT_TRUE(edit.IsCopyMode());
    KitString shown(KitRect(10, 10, 109, 35), "abc", 3, KitThing::BorderThin, -1, 0);
    EXPECT_EQ(shown.colors[2], 0x5ACB);
    EXPECT_EQ(shown.signalMask, 0);
    EXPECT_EQ(shown.status & (KitThing::StatusSelectable | KitThing::StatusAcceptsFocus), 0);
    EXPECT_FALSE(shown.IsCopyMode());
    shown.Style(kEditable);
    EXPECT_NE(shown.status & KitThing::StatusSelectable, 0);
    KitString sized(5, 6, "abc", 1, kEditable, -1, 0);
    EXPECT_EQ(sized.fullRect, KitRect(5, 6, (short)(5 + kit.screen->TextWidth("abc", sized.font, 3) + 5), 31));
    KitString empty(5, 6, nullptr, 1, kEditable, -1, 0);
    EXPECT_EQ(empty.fullRect, KitRect(5, 6, 0, 0));
    KitString wide(5, 6, 50, "abc", 1, kEditable, -1, 0);
    EXPECT_EQ(wide.fullRect, KitRect(5, 6, 54, 31));
    EXPECT_EQ(wide.textHeight, kit.screen->TextHeight("A", wide.font));
}

// Guards typing: one- and two-byte characters go in at the cursor and come
// out whole; keys that change the text signal 9, the others their own.
TEST(KitString, TypingAndDeletingAtTheCursor) {
    Form form;
    KitString* f = form.Field(nullptr);
    form.Focus(f);
    EXPECT_EQ(f->editFlags & KitString::EditEditing, KitString::EditEditing);
    EXPECT_EQ(KitInputCursor::GetCursorOwner(), f);
    Type(form.kit, "ab");
    Key(form.kit, 0xEC41);
    Type(form.kit, "c");
    EXPECT_EQ(TextOf(f), "ab\xEC\x41" "c");
    EXPECT_EQ(f->cursorIndex, 5);
    EXPECT_EQ(form.Signals(9), 4);
    Key(form.kit, 608);  // left over c
    Key(form.kit, 8);    // backspace takes both bytes
    EXPECT_EQ(TextOf(f), "abc");
    EXPECT_EQ(f->cursorIndex, 2);
    EXPECT_EQ(f->cursorPos.x, form.XAfter(f, 2));
    Key(form.kit, 602);
    EXPECT_EQ(f->cursorIndex, 0);
    Key(form.kit, 600);
    EXPECT_EQ(TextOf(f), "bc");
    Key(form.kit, 603);
    EXPECT_EQ(f->cursorIndex, 2);
    Key(form.kit, 609);  // at the end: stays
    EXPECT_EQ(f->cursorIndex, 2);
    const int changes = form.Signals(9);
    Key(form.kit, 13);
    Key(form.kit, 606);
    Key(form.kit, 607);
    EXPECT_EQ(form.Signals(9), changes);
    EXPECT_EQ(form.Signals(13), 1);
    EXPECT_EQ(form.Signals(11), 1);
    EXPECT_EQ(form.Signals(12), 1);
    // An id of 0 never signals.
    f->id = 0;
    Type(form.kit, "z");
    EXPECT_EQ(form.Signals(9), changes);
}

// Guards texts that come out shorter than the field expects: a two-byte
// code with a 0 second byte is no character (typed, it would end the text
// there), and a text set keeping the cursor never leaves the cursor or the
// view past its end.
TEST(KitString, ShorterTextsKeepCursorAndViewInside) {
    Form form;
    KitString* f = form.Field("abcdefghijklmnopqrstuvwxyz0123456789", -1, 0, KitRect(10, 10, 69, 35));
    form.Focus(f);
    Key(form.kit, 603);
    ASSERT_GT(f->firstVisible, 0);
    Key(form.kit, 602);
    Key(form.kit, 0xEC00);
    EXPECT_EQ(TextOf(f), "abcdefghijklmnopqrstuvwxyz0123456789");
    EXPECT_EQ(f->cursorIndex, 0);
    Key(form.kit, 603);
    const short first = f->firstVisible;
    f->DataSetPreserveCursor("ab\ncd");
    EXPECT_EQ(TextOf(f), "ab");
    EXPECT_EQ(f->cursorIndex, 2);
    EXPECT_LE(f->firstVisible, 2);
    EXPECT_LT(f->firstVisible, first);
    EXPECT_EQ(f->cursorPos.x, form.XAfter(f, 2) - form.Width(f, std::string("ab", f->firstVisible).c_str()));
    Type(form.kit, "z");
    EXPECT_EQ(TextOf(f), "abz");
    EXPECT_FALSE(KitTextThing::IsDrawableChar((unsigned short)0xED00));
    EXPECT_TRUE(KitTextThing::IsDrawableChar((unsigned short)0xED01));
}

// Guards the maximum length while typing: a full field refuses and passes
// the key on; a two-byte character that does not fit is dropped whole.
TEST(KitString, TypingKeepsTheMaximum) {
    Form form;
    KitString* bytes = form.Field("ab", 3, 1);
    form.Focus(bytes);
    Key(form.kit, 603);
    Key(form.kit, 0xEC41);
    EXPECT_EQ(TextOf(bytes), "ab");
    EXPECT_EQ(bytes->cursorIndex, 2);
    KitString* chars = form.Field("ab", 2, 0, KitRect(10, 40, 109, 65));
    form.Focus(chars);
    Key(form.kit, 603);
    const int passed = form.win->Count(MsgKeyDown);
    Type(form.kit, "c");
    EXPECT_EQ(TextOf(chars), "ab");
    EXPECT_EQ(form.win->Count(MsgKeyDown), passed + 1);
    // Without a maximum above 0 typing is not refused, but the cut of a
    // maximum of 0 empties every text.
    KitString* none = form.Field(nullptr, 0, 0, KitRect(10, 70, 109, 95));
    form.Focus(none);
    Type(form.kit, "x");
    EXPECT_EQ(none->GetText(), nullptr);
}

// Guards focus and taps: focus selects the whole text; the first tap keeps
// the selection, the next one places the cursor; typing replaces the
// selection; Esc gives back the text of the focus.
TEST(KitString, FocusTapsAndEsc) {
    Form form;
    KitString* f = form.Field("hello");
    KitString* other = form.Field("x", -1, 0, KitRect(10, 40, 109, 65));
    form.Focus(f);
    EXPECT_EQ(f->editFlags, KitString::EditMarked | KitString::EditPending);
    EXPECT_EQ(f->markStart, 0);
    EXPECT_EQ(f->markEnd, 5);
    ASSERT_NE(f->undoText, nullptr);
    EXPECT_STREQ(f->undoText, "hello");
    const short y = 20;
    Tap(form.kit, form.XAfter(f, 2), y);
    EXPECT_EQ(f->editFlags, KitString::EditMarked);
    Tap(form.kit, (short)(form.XAfter(f, 2) + 1), y);
    EXPECT_EQ(f->editFlags, KitString::EditEditing);
    EXPECT_EQ(f->cursorIndex, 2);
    Type(form.kit, "XY");
    EXPECT_EQ(TextOf(f), "heXYllo");
    Key(form.kit, 27);
    EXPECT_EQ(TextOf(f), "hello");
    EXPECT_EQ(f->editFlags & KitString::EditMarked, KitString::EditMarked);
    EXPECT_EQ(f->cursorIndex, 0);
    EXPECT_EQ(f->firstVisible, 0);
    Type(form.kit, "Z");
    EXPECT_EQ(TextOf(f), "Z");
    EXPECT_EQ(f->cursorIndex, 1);
    EXPECT_EQ(f->editFlags & (KitString::EditEditing | KitString::EditMarked), KitString::EditEditing);
    // Losing the focus after a change signals 10 and frees the undo text.
    form.Focus(other);
    EXPECT_EQ(form.Signals(10), 1);
    EXPECT_EQ(f->undoText, nullptr);
    EXPECT_EQ(f->editFlags, 0);
    // Esc on a field without undo text empties it and edits.
    KitMessage esc(MsgKeyDown, f);
    esc.SetKeyMessage(0, 27);
    f->Message(esc);
    EXPECT_EQ(f->GetText(), nullptr);
    EXPECT_EQ(f->editFlags & KitString::EditEditing, KitString::EditEditing);
}

// Guards the tap-to-edit flag of dialogs: the first tap already places the
// cursor, and keys work right after it.
TEST(KitString, TapToEditPlacesTheCursorAtOnce) {
    Form form;
    KitString* f = form.Field("hello");
    form.Focus(f);
    f->tapToEdit = 1;
    Tap(form.kit, form.XAfter(f, 3), 20);
    EXPECT_EQ(f->editFlags, KitString::EditEditing);
    EXPECT_EQ(f->cursorIndex, 3);
    EXPECT_EQ(f->tapToEdit, 0);
    Type(form.kit, "!");
    EXPECT_EQ(TextOf(f), "hel!lo");
}

// Guards marking by pen and shifted arrows, and the scratch pad: copy,
// cut and a paste that keeps only the first line.
TEST(KitString, MarkingCutCopyPaste) {
    Form form;
    KitString* f = form.Field("hello world", -1, 0, KitRect(10, 10, 209, 35));
    form.Focus(f);
    Tap(form.kit, 150, 20);
    Tap(form.kit, 150, 20);
    ASSERT_EQ(f->editFlags, KitString::EditEditing);
    PenAt(form.kit, MsgPointerDown, form.XAfter(f, 1), 20);
    EXPECT_EQ(f->editFlags, KitString::EditPenSelect);
    PenAt(form.kit, MsgPointerMove, form.XAfter(f, 5), 20);
    PenAt(form.kit, MsgPointerUp, form.XAfter(f, 5), 20);
    EXPECT_EQ(f->editFlags, KitString::EditMarked);
    EXPECT_EQ(f->markStart, 1);
    EXPECT_EQ(f->markEnd, 5);
    EXPECT_EQ(form.Signals(8), 1);
    KitMessage copy(MsgCopy);
    form.kit.pm->DispatchMessage(form.kit.pm, &copy);
    EXPECT_EQ(form.Clipboard(), "ello");
    KitMessage cut(MsgCut);
    form.kit.pm->DispatchMessage(form.kit.pm, &cut);
    form.kit.queue->Flush();
    EXPECT_EQ(TextOf(f), "h world");
    EXPECT_EQ(f->cursorIndex, 1);
    EXPECT_EQ(form.Signals(9), 1);
    // Shifted arrows mark a character at a time.
    Key(form.kit, 609, 3);
    Key(form.kit, 609, 3);
    EXPECT_EQ(f->editFlags & 0x0F, KitString::EditMarked);
    EXPECT_EQ(f->markStart, 1);
    EXPECT_EQ(f->markEnd, 3);
    EXPECT_EQ(form.Signals(8), 3);
    Key(form.kit, 608, 3);
    EXPECT_EQ(f->markStart, 2);
    // A paste replaces the selection; the pasted line end cuts the rest.
    form.kit.pm->SetScratchPad("X\nY");
    KitMessage paste(MsgPaste);
    form.kit.pm->DispatchMessage(form.kit.pm, &paste);
    form.kit.queue->Flush();
    EXPECT_EQ(TextOf(f), "h X");
    EXPECT_EQ(f->cursorIndex, 3);
    EXPECT_EQ(f->editFlags & 0x0F, KitString::EditEditing);
    f->DataSet("abc");
    f->SetCursorPosByIndex(1);
    form.kit.pm->DispatchMessage(form.kit.pm, &paste);
    EXPECT_EQ(TextOf(f), "aX");
    EXPECT_EQ(f->cursorIndex, 2);
}

// Guards the sliding view: the cursor stays inside the field while typing
// past its width, Home and End slide back and forth, and a pen dragged
// past the left edge jumps to the start.
TEST(KitString, TheViewFollowsTheCursor) {
    Form form;
    KitString* f = form.Field(nullptr, -1, 0, KitRect(60, 10, 119, 35));
    form.Focus(f);
    Type(form.kit, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(f->cursorIndex, 26);
    EXPECT_GT(f->firstVisible, 0);
    EXPECT_LE(f->cursorPos.x, f->clientRect.right);
    EXPECT_GE(f->cursorPos.x, f->clientRect.left);
    EXPECT_EQ(f->cursorPos.x, (short)(f->clientRect.left + 1 + form.kit.screen->TextWidth(f->GetText() + f->firstVisible, f->font, (short)(26 - f->firstVisible))));
    Key(form.kit, 602);
    EXPECT_EQ(f->firstVisible, 0);
    EXPECT_EQ(f->cursorPos.x, f->clientRect.left + 1);
    for (int i = 0; i < 20; ++i) Key(form.kit, 609);
    EXPECT_EQ(f->cursorIndex, 20);
    EXPECT_GT(f->firstVisible, 0);
    EXPECT_LE(f->cursorPos.x, f->clientRect.right);
    for (int i = 0; i < 20; ++i) Key(form.kit, 608);
    EXPECT_EQ(f->cursorIndex, 0);
    EXPECT_EQ(f->firstVisible, 0);
    Key(form.kit, 603);
    const short first = f->firstVisible;
    EXPECT_GT(first, 0);
    EXPECT_LT(f->cursorPos.x, f->clientRect.right);
    // A drag within a pixel of the left edge slides the view back.
    PenAt(form.kit, MsgPointerDown, (short)(f->clientRect.right - 20), 20);
    const short anchor = f->cursorIndex;
    PenAt(form.kit, MsgPointerMove, (short)(f->clientRect.left + 1), 20);
    EXPECT_LT(f->firstVisible, first);
    EXPECT_EQ(f->markEnd, anchor);
    PenAt(form.kit, MsgPointerMove, (short)(f->clientRect.left - 20), 20);
    EXPECT_EQ(f->cursorIndex, 0);
    EXPECT_EQ(f->markStart, 0);
    PenAt(form.kit, MsgPointerUp, (short)(f->clientRect.left - 20), 20);
    EXPECT_EQ(f->editFlags & 0x0F, KitString::EditMarked);
}

// Guards the pixels: the framed border with its inset shading, the text
// colour of editable and read-only fields, the selection colours and the
// cursor bar.
TEST(KitString, DrawsBorderTextSelectionAndCursor) {
    Form form;
    KitString* f = form.Field(nullptr);
    KitString* shown = form.Field("HH", -1, 0, KitRect(10, 40, 109, 65), KitThing::BorderThin);
    form.kit.Begin();
    form.win->Draw();
    form.kit.End();
    EXPECT_EQ(form.kit.At(10, 10), 0x8410);
    EXPECT_EQ(form.kit.At(109, 35), 0x8410);
    EXPECT_EQ(form.kit.At(50, 11), 0xEF3D);
    EXPECT_EQ(form.kit.At(50, 12), 0xEF7D);
    EXPECT_EQ(form.kit.At(50, 13), 0xF7BE);
    EXPECT_EQ(form.kit.At(11, 30), 0xDEFB);
    EXPECT_EQ(form.kit.At(50, 25), 0xFFFF);
    const KitRect shownText(shown->clientRect.left, shown->clientRect.top, (short)(shown->clientRect.left + 20),
                            shown->clientRect.bottom);
    EXPECT_GT(CountColour(form.kit, shownText, 0x5ACB), 0);
    EXPECT_EQ(CountColour(form.kit, shownText, 0x0000), 0);
    form.Focus(f);
    Type(form.kit, "HH");
    const KitRect textArea(f->clientRect.left, f->clientRect.top, (short)(f->cursorPos.x - 2), f->clientRect.bottom);
    EXPECT_GT(CountColour(form.kit, textArea, 0x0000), 0);
    EXPECT_EQ(CountColour(form.kit, textArea, 0x5ACB), 0);
    ASSERT_EQ(Cursor()->active, 1);
    const KitRect bar = Cursor()->cursorRect;
    // After the last letter the bar stands one blank column on.
    EXPECT_EQ(bar.left, f->cursorPos.x);
    EXPECT_EQ(CountColour(form.kit, bar, 0x0000), bar.Width() * bar.Height());
    f->SetMark((short)0, (short)2);
    EXPECT_EQ(Cursor()->blinkState, KitTextInputCursor::BlinkHidden);
    EXPECT_GT(CountColour(form.kit, f->clientRect, 0x45BC), 0);
    EXPECT_EQ(CountColour(form.kit, bar, 0x0000), 0);
}

// A field that lets the test act inside a modal run.
class RunField : public KitString {
public:
    using KitString::KitString;
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgModalStart)
            for (KitMessage q : duringRun) KitThing::MessageQueue()->Push(&q);
        return KitString::Message(m);
    }
    std::vector<KitMessage> duringRun;
};

// Guards the input state: a modal run leaves the field as it was (text,
// cursor, editing); a restore after the text length changed puts back the
// texts but not the cursor.
TEST(KitString, InputStateAcrossAModalRun) {
    Form form;
    auto* f = new RunField(KitRect(10, 10, 109, 35), "hello", kId, kEditable, -1, 0);
    form.win->Add(f, 1);
    form.Focus(f);
    f->SetCursorPosByIndex(2);
    ASSERT_EQ(f->editFlags, KitString::EditEditing);
    auto* dialog = new KitWindow(KitRect(20, 100, 299, 299), KitThing::BorderThin);
    dialog->AddButtons(0x20, 0);
    const KitPoint ok = dialog->Find(1002, 0)->clientRect.Center();
    f->duringRun = {kittest::Pen(MsgPointerDown, ok.x, ok.y), kittest::Pen(MsgPointerUp, ok.x, ok.y)};
    EXPECT_EQ(dialog->Execute(), 1002);
    EXPECT_EQ(form.kit.pm->inputThing, f);
    EXPECT_EQ(f->editFlags, KitString::EditEditing);
    EXPECT_EQ(f->cursorIndex, 2);
    EXPECT_EQ(KitInputCursor::GetCursorOwner(), f);
    form.kit.queue->Flush();
    // Saved with texts: both come back.
    KitStringInputState withTexts;
    f->SaveUndo();
    withTexts.SaveState(f, true);
    f->DataSet("changed text");
    KitStringInputState* copy = withTexts.Clone();
    copy->Restore();
    delete copy;
    EXPECT_EQ(TextOf(f), "hello");
    EXPECT_STREQ(f->undoText, "hello");
    EXPECT_EQ(f->cursorIndex, 2);
    // Saved without texts, restored over a longer text: the cursor stays.
    KitStringInputState bare;
    bare.SaveState(f, false);
    f->DataSet("longer text");
    bare.Restore();
    EXPECT_EQ(f->cursorIndex, 0);
}

// Guards the variant that keeps its undo text, and the clear message.
TEST(KitString, KeepingVariantAndClear) {
    Form form;
    auto* f = new KitExpString(KitRect(10, 10, 109, 35), "abc", kId, kEditable, -1, 0);
    EXPECT_EQ(f->signalMask, 0x3C00);
    f->signalMask |= 0x0200;
    form.win->Add(f, 1);
    KitString* other = form.Field("x", -1, 0, KitRect(10, 40, 109, 65));
    form.Focus(f);
    EXPECT_EQ(f->undoText, nullptr);  // no copy on focus
    f->SaveUndo();
    Key(form.kit, 603);
    Type(form.kit, "d");
    form.Focus(other);
    EXPECT_EQ(form.Signals(10), 1);
    ASSERT_NE(f->undoText, nullptr);
    EXPECT_STREQ(f->undoText, "abc");
    f->SelectAll();
    EXPECT_STREQ(f->undoText, "abc");
    form.Focus(f);
    const int changes = form.Signals(9);
    KitMessage clear(MsgKeyCommand2, f);
    f->Message(clear);
    form.kit.queue->Flush();
    EXPECT_EQ(f->GetText(), nullptr);
    EXPECT_EQ(f->editFlags & KitString::EditEditing, KitString::EditEditing);
    EXPECT_EQ(form.Signals(9), changes + 1);
}

}  // namespace kitstring_tests

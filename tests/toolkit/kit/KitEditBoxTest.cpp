#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "KitEditTestSupport.h"
#include "core/QDString.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/kit/KitSignal.h"

namespace kiteditbox_tests {

using kitedit::CountColour;
using kitedit::Cursor;
using kitedit::CursorReset;
using kitedit::Key;
using kitedit::PenAt;
using kitedit::Tap;
using kitedit::Ticks;
using kitedit::Type;
using kittest::RecorderWindow;
using kittest::Toolkit;

constexpr unsigned short kEditable = KitTextBox::StyleEditable | KitThing::BorderThin;
constexpr unsigned short kId = 6;
constexpr unsigned short kShift = 3;
constexpr unsigned short Sig(int n) { return SignalType(kId, n); }

std::string TextOf(const KitEditBox* b) { return b->GetText() ? b->GetText() : ""; }

KitEditPos At(unsigned short col, short row) { return KitEditPos{col, row}; }

// A window holding an edit box; it records the signals the box sends.
struct Form {
    CursorReset reset;
    Toolkit kit;
    RecorderWindow* win = nullptr;
    KitEditBox* box = nullptr;

    Form() {
        win = new RecorderWindow(KitRect(0, 0, 319, 527));
        kit.pm->Add(win, 0);
        kit.queue->Flush();
    }
    KitEditBox* Box(const char* text, unsigned short maxLen = KitTextBox::NoMaximum,
                    unsigned short style = kEditable, KitRect r = KitRect(10, 10, 209, 109)) {
        box = new KitEditBox(r, kId, style, const_cast<char*>(text), maxLen);
        box->signalMask |= 0x0700;  // marked by pen, changed, edit mode ended
        win->Add(box, 1);
        kit.queue->Flush();
        return box;
    }
    void Focus() {
        kit.pm->MoveFocusTree(box);
        kit.queue->Flush();
    }
    int Signals(int n) { return win->Count(Sig(n)); }
    short Width(const char* s, int n = -1) {
        return kit.screen->TextWidth(s, box->font, (short)(n < 0 ? (int)std::strlen(s) : n));
    }
    // The middle of a line and the x after the first n bytes of a line.
    short RowY(short row) {
        return (short)(box->clientRect.top + 2 + (row - box->topLine) * box->lineHeight + box->lineHeight / 2);
    }
    short ColX(const char* line, int n) { return (short)(box->clientRect.left + 2 + Width(line, n)); }
    std::string Clipboard() {
        QDString s;
        kit.pm->GetClipboardText(s);
        return s.Text();
    }
    void Send(unsigned short type) {
        KitMessage m(type);
        kit.pm->DispatchMessage(kit.pm, &m);
        kit.queue->Flush();
    }
};

// Guards typing: the first character becomes the whole text, Enter breaks
// the line, the cursor follows, the change is signalled each time, and the
// cursor stands drawn after the last character.
TEST(KitEditBox, TypingBuildsLines) {
    Form form;
    KitEditBox* b = form.Box(nullptr);
    EXPECT_EQ(b->type, 165);
    EXPECT_EQ(b->style & 0x00E0, 0x0040);
    form.Focus();
    EXPECT_EQ(b->editFlags, KitEditBox::EditMode);
    EXPECT_EQ(KitInputCursor::GetCursorOwner(), b);
    Key(form.kit, 'a');
    EXPECT_EQ(TextOf(b), "a");
    EXPECT_EQ(b->Cursor(), At(1, 0));
    const short y = form.RowY(0);
    const short x = form.ColX("a", 1);
    EXPECT_GT(CountColour(form.kit, KitRect((short)(b->clientRect.left + 2), (short)(y - 6), (short)(x - 1), (short)(y + 6)),
                          b->colors[2]),
              0);
    ASSERT_TRUE(Cursor()->active);
    EXPECT_EQ(Cursor()->topPoint.x, b->cursorPoint.x);
    EXPECT_EQ(form.kit.At(b->cursorPoint.x - 1, b->cursorPoint.y + 3), 0x0000);
    Type(form.kit, "bc");
    Key(form.kit, 13);
    Type(form.kit, "de");
    EXPECT_EQ(TextOf(b), "abc\rde");
    EXPECT_EQ(b->lineCount, 2);
    EXPECT_EQ(b->Cursor(), At(2, 1));
    EXPECT_EQ(form.Signals(9), 6);
    // Typing in the middle of a line.
    b->SetCursorRowColFromIndex(1);
    Key(form.kit, 'X');
    EXPECT_EQ(TextOf(b), "aXbc\rde");
    EXPECT_EQ(b->Cursor(), At(2, 0));
    // A two-byte code with a 0 second byte is no character: the text after
    // the cursor stays.
    Key(form.kit, 0xEC00);
    EXPECT_EQ(TextOf(b), "aXbc\rde");
    EXPECT_EQ(b->Cursor(), At(2, 0));
}

// Guards the maximum length: a full text pushes its last character out when
// typed into, and the cursor never passes the maximum.
TEST(KitEditBox, MaximumLengthCutsTheText) {
    Form form;
    KitEditBox* b = form.Box("0123456789", 10);
    form.Focus();
    EXPECT_EQ(b->Cursor(), At(10, 0));
    b->SetCursorRowColFromIndex(5);
    Key(form.kit, 'x');
    EXPECT_EQ(TextOf(b), "01234x5678");
    EXPECT_EQ(b->IndexOf(b->Cursor()), 6);
    b->SetCursorRowColFromIndex(10);
    Key(form.kit, 'y');
    EXPECT_EQ(TextOf(b), "01234x5678");
    EXPECT_LE(b->IndexOf(b->Cursor()), 10);
    b->SetCursorRowColFromIndex(200);
    EXPECT_EQ(b->Cursor(), At(10, 0));
}

// Guards deletion by characters: nothing before the first byte, both bytes
// of a two-byte character, no loss of the last byte by Delete at the end,
// and no text once the last character is gone.
TEST(KitEditBox, BackspaceAndDeleteTakeWholeCharacters) {
    struct Case {
        const char* text;
        unsigned short index;
        unsigned short key;
        const char* after;
        unsigned short cursor;
    };
    const Case cases[] = {
        {"abc", 0, 8, "abc", 0},
        {"a\xEC\x41z", 3, 8, "az", 1},
        {"a\xEC\x41z", 1, 600, "az", 1},
        {"abc", 1, 600, "ac", 1},
        {"x", 1, 600, "x", 1},
        {"x", 1, 8, "", 0},
        {"x", 0, 600, "", 0},
        {"ab\rcd", 3, 8, "abcd", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.key));
        Form form;
        KitEditBox* b = form.Box(c.text);
        form.Focus();
        b->SetCursorRowColFromIndex(c.index);
        Key(form.kit, c.key);
        EXPECT_EQ(TextOf(b), c.after);
        EXPECT_EQ(b->IndexOf(b->Cursor()), c.cursor);
    }
}

// Guards the selection commands: deleting all leaves no text and the cursor
// at the start; typing over a selection replaces it; cut and copy go
// through the scratch pad; paste inserts, refuses a clip that does not fit
// the maximum unmarked, and replaces a selection cutting to the maximum.
TEST(KitEditBox, SelectionCutCopyAndPaste) {
    {
        Form form;
        KitEditBox* b = form.Box("one\rtwo");
        form.Focus();
        b->SelectAll();
        EXPECT_EQ(b->editFlags, KitEditBox::EditMarked);
        EXPECT_EQ(b->markEnd, At(3, 1));
        Key(form.kit, 600);
        EXPECT_EQ(TextOf(b), "");
        EXPECT_EQ(b->Cursor(), At(0, 0));
        EXPECT_EQ(b->editFlags, KitEditBox::EditMode);
    }
    {
        Form form;
        KitEditBox* b = form.Box("hello world");
        form.Focus();
        b->SetCursorRowColFromIndex(0);
        for (int i = 0; i < 5; ++i) Key(form.kit, 609, kShift);
        EXPECT_EQ(b->editFlags, KitEditBox::EditMarked);
        form.Send(MsgCopy);
        EXPECT_EQ(form.Clipboard(), "hello");
        Key(form.kit, 'J');
        EXPECT_EQ(TextOf(b), "J world");
        EXPECT_EQ(b->Cursor(), At(1, 0));
        for (int i = 0; i < 6; ++i) Key(form.kit, 609, kShift);
        form.Send(MsgCut);
        EXPECT_EQ(TextOf(b), "J");
        EXPECT_EQ(form.Clipboard(), " world");
        form.Send(MsgPaste);
        EXPECT_EQ(TextOf(b), "J world");
        EXPECT_EQ(b->Cursor(), At(7, 0));
        EXPECT_EQ(form.Signals(9), 3);  // typing, cut and paste
    }
    {
        Form form;
        KitEditBox* b = form.Box("abcdef", 10);
        form.Focus();
        form.kit.pm->SetScratchPad("XYZ");
        form.Send(MsgPaste);  // 6 + 3 + 2 > 10: nothing
        EXPECT_EQ(TextOf(b), "abcdef");
        b->SetCursorRowColFromIndex(1);
        Key(form.kit, 609, kShift);
        form.kit.pm->SetScratchPad("0123456789");
        form.Send(MsgPaste);
        EXPECT_EQ(TextOf(b), "a012345678");
        EXPECT_EQ(b->IndexOf(b->Cursor()), 10);
        EXPECT_EQ(b->editFlags, KitEditBox::EditMode);
    }
}

// Guards a read-only box: it marks its whole text on focus and copies, but
// cut, paste and keys leave the text as it is.
TEST(KitEditBox, ReadOnlyBoxOnlyCopies) {
    Form form;
    KitEditBox* b = form.Box("fixed", KitTextBox::NoMaximum, KitTextBox::StyleEnabled | KitThing::BorderThin);
    form.Focus();
    EXPECT_EQ(b->editFlags, KitEditBox::EditMarked);
    EXPECT_EQ(b->markEnd, At(5, 0));
    form.Send(MsgCut);
    EXPECT_EQ(form.Clipboard(), "fixed");
    EXPECT_EQ(TextOf(b), "fixed");
    form.Send(MsgPaste);
    Key(form.kit, 'x');
    EXPECT_EQ(TextOf(b), "fixed");
    EXPECT_EQ(form.Signals(9), 0);
}

// Guards the cursor keys across lines: Left at a line start goes to the end
// of the line before, shifted Left one character further and marks it with
// the line end; End stops before a lead byte left at the end; Up and Down
// keep the column's x.
TEST(KitEditBox, CursorKeysAcrossLines) {
    Form form;
    KitEditBox* b = form.Box("abc\rdef\rgh\xEC");
    form.Focus();
    b->SetCursorRowColFromIndex(4);
    ASSERT_EQ(b->Cursor(), At(0, 1));
    Key(form.kit, 608);
    EXPECT_EQ(b->Cursor(), At(3, 0));
    Key(form.kit, 609);
    EXPECT_EQ(b->Cursor(), At(0, 1));
    Key(form.kit, 608, kShift);
    EXPECT_EQ(b->Cursor(), At(2, 0));
    EXPECT_EQ(b->markStart, At(0, 1));
    EXPECT_EQ(b->markEnd, At(2, 0));
    form.Send(MsgCopy);
    EXPECT_EQ(form.Clipboard(), "c\r");
    Key(form.kit, 607);  // drops the selection, then moves down
    EXPECT_EQ(b->editFlags, KitEditBox::EditMode);
    EXPECT_EQ(b->Cursor(), At(2, 1));
    Key(form.kit, 607);
    EXPECT_EQ(b->cursorRow, 2);
    Key(form.kit, 603);
    EXPECT_EQ(b->Cursor(), At(2, 2));  // before the lone lead byte
    Key(form.kit, 606);
    EXPECT_EQ(b->Cursor(), At(2, 1));
    Key(form.kit, 602);
    EXPECT_EQ(b->Cursor(), At(0, 1));
    b->SetCursorRowColFromIndex(0);
    Key(form.kit, 608);
    EXPECT_EQ(b->Cursor(), At(0, 0));
}

// Guards shifted keys that cannot move: they still end edit mode and mark an
// empty selection at the cursor.
TEST(KitEditBox, ShiftedKeyThatCannotMoveStillMarks) {
    for (unsigned short key : {(unsigned short)606, (unsigned short)607}) {
        Form form;
        KitEditBox* b = form.Box("only line");
        form.Focus();
        b->SetCursorRowColFromIndex(4);
        Key(form.kit, key, kShift);
        EXPECT_EQ(b->editFlags, KitEditBox::EditMarked);
        EXPECT_EQ(b->markStart, At(4, 0));
        EXPECT_EQ(b->markEnd, At(4, 0));
        EXPECT_FALSE(Cursor()->active);
    }
}

// Guards Up on the top line: the view scrolls up only when it is not at the
// top and has a vertical bar.
TEST(KitEditBox, UpOnTheTopLineScrollsOnlyWithABar) {
    std::string text;
    for (int i = 0; i < 12; ++i) text += "line" + std::to_string(i) + "\r";
    text += "end";
    for (bool bar : {true, false}) {
        SCOPED_TRACE(bar);
        Form form;
        KitEditBox* b = form.Box(text.c_str());
        if (bar) b->SetScrollMode(KitWindow::ScrollVertical);
        form.Focus();
        b->SetTopLine(3);
        ASSERT_EQ(b->topLine, 3);
        b->SetCursorRowColFromIndex(b->GetLineIndex(3));
        Key(form.kit, 606);
        EXPECT_EQ(b->topLine, bar ? 2 : 3);
        EXPECT_EQ(b->cursorRow, bar ? 2 : 3);
    }
}

// Guards the pen: a tap places the cursor (at the line end right of it, after
// a character on its right half except the line's last one) and enters edit
// mode; a drag marks and signals on release.
TEST(KitEditBox, PenPlacesTheCursorAndMarks) {
    Form form;
    KitEditBox* b = form.Box("abcd\rxy");
    form.Focus();
    const short y0 = form.RowY(0), y1 = form.RowY(1);
    const short wB = form.Width("b");
    const struct {
        short x, y;
        KitEditPos expected;
    } taps[] = {
        {(short)(form.ColX("abcd", 1) + 1), y0, At(1, 0)},
        {(short)(form.ColX("abcd", 2) - 1), y0, At(2, 0)},
        {(short)(form.ColX("abcd", 1) + wB - 1), y0, At(2, 0)},
        {(short)(form.ColX("abcd", 3) + form.Width("d") - 1), y0, At(3, 0)},
        {200, y0, At(4, 0)},
        {200, y1, At(2, 1)},
        {200, (short)(b->clientRect.bottom - 3), At(2, 1)},
    };
    for (const auto& t : taps) {
        Tap(form.kit, t.x, t.y);
        EXPECT_EQ(b->Cursor(), t.expected) << t.x << "," << t.y;
        EXPECT_EQ(b->editFlags & 0x07, KitEditBox::EditMode);
    }
    EXPECT_EQ(form.Signals(8), 0);
    PenAt(form.kit, MsgPointerDown, form.ColX("abcd", 1), y0);
    PenAt(form.kit, MsgPointerMove, form.ColX("xy", 1), y1);
    EXPECT_EQ(b->editFlags & 0x07, KitEditBox::EditMarking);
    PenAt(form.kit, MsgPointerUp, form.ColX("xy", 1), y1);
    EXPECT_EQ(b->editFlags & 0x07, KitEditBox::EditMarked);
    EXPECT_EQ(form.Signals(8), 1);
    form.Send(MsgCopy);
    EXPECT_EQ(form.Clipboard(), "bcd\rx");
    // The selection shows in the selection colours.
    EXPECT_GT(CountColour(form.kit, b->clientRect, b->colors[1]), 0);
}

// Guards the end of editing: losing the focus switches the cursor off,
// leaves no cursor pixels and signals once; blinks afterwards draw nothing.
TEST(KitEditBox, LosingTheFocusEndsEditing) {
    Form form;
    KitEditBox* b = form.Box("text");
    auto* other = new KitEditBox(KitRect(10, 200, 209, 250), 0, kEditable, nullptr, 50);
    form.win->Add(other, 1);
    form.Focus();
    ASSERT_TRUE(Cursor()->active);
    const KitPoint p = b->cursorPoint;
    const int ended = form.Signals(10);
    form.kit.pm->MoveFocusTree(other);
    form.kit.queue->Flush();
    EXPECT_EQ(b->editFlags, 0);
    EXPECT_EQ(form.Signals(10), ended + 1);
    EXPECT_EQ(KitInputCursor::GetCursorOwner(), other);
    Ticks(form.kit, 20);
    EXPECT_EQ(CountColour(form.kit, KitRect((short)(p.x - 1), p.y, p.x, (short)(p.y + b->lineHeight - 1)), 0x0000), 0);
}

// Guards the saved state around a modal run: it comes back as it was, and
// not at all when the text length changed meanwhile.
TEST(KitEditBox, InputStateRestore) {
    Form form;
    KitEditBox* b = form.Box("first\rsecond");
    form.Focus();
    b->SetCursorRowColFromIndex(8);
    KitInputState* slot = nullptr;
    KitMessage save(MsgSaveInputState, b);
    save.pointer = &slot;
    b->Message(save);
    ASSERT_NE(slot, nullptr);
    b->SetCursorRowColFromIndex(0);
    b->editFlags = 0;
    slot->Restore();
    EXPECT_EQ(b->Cursor(), At(2, 1));
    EXPECT_EQ(b->editFlags, KitEditBox::EditMode);
    EXPECT_EQ(Cursor()->enabled, -1);
    auto* copy = static_cast<KitEditBoxInputState*>(slot)->Clone();
    b->DataSet("other");
    const KitEditPos now = b->Cursor();
    copy->Restore();
    EXPECT_EQ(b->Cursor(), now);
    delete copy;
    delete slot;
}

// Guards the cursor's byte across relayouts: a narrower box wraps the line
// elsewhere and the cursor stays on its byte; appending moves it to the end.
TEST(KitEditBox, ResizeAndAppendKeepTheCursorOnItsByte) {
    Form form;
    KitEditBox* b = form.Box("alpha beta gamma delta", KitTextBox::NoMaximum, kEditable | KitTextBox::StyleWordWrap);
    form.Focus();
    b->SetCursorRowColFromIndex(12);
    ASSERT_EQ(b->lineCount, 1);
    b->Resize(KitRect(10, 10, 69, 109));
    EXPECT_GT(b->lineCount, 1);
    EXPECT_EQ(b->IndexOf(b->Cursor()), 12);
    EXPECT_GT(b->cursorRow, 0);
    b->Append(" more", 1);
    EXPECT_EQ(TextOf(b), "alpha beta gamma delta more");
    EXPECT_EQ(b->IndexOf(b->Cursor()), 27);
}

// Guards scrolling with the cursor: new lines past the bottom and a long
// line past the right edge bring the cursor into view with fixed and with
// automatic bars, and Home brings the line's start back.
TEST(KitEditBox, TypingScrollsToKeepTheCursorInView) {
    for (unsigned char mode : {(unsigned char)KitWindow::ScrollVertical, (unsigned char)KitWindow::ScrollVerticalAuto}) {
        SCOPED_TRACE((int)mode);
        Form form;
        KitEditBox* b = form.Box(nullptr);
        b->SetScrollMode(mode);
        form.Focus();
        for (int i = 0; i < 15; ++i) {
            Key(form.kit, 'a');
            Key(form.kit, 13);
            EXPECT_GE(b->cursorRow, b->topLine);
            EXPECT_LT(b->cursorRow, b->topLine + b->visibleLines);
        }
        ASSERT_NE(b->vScroll, nullptr);
        EXPECT_GT(b->topLine, 0);
        EXPECT_EQ(b->cursorRow, 15);
        EXPECT_TRUE(Cursor()->active);
    }
    Form form;
    KitEditBox* b = form.Box(nullptr);
    b->SetScrollMode(KitWindow::ScrollHorizontal);
    form.Focus();
    for (int i = 0; i < 60; ++i) Key(form.kit, 'm');
    EXPECT_GT(b->hOffset, 0);
    EXPECT_GT(b->cursorPoint.x, b->clientRect.left);
    EXPECT_LE(b->cursorPoint.x, b->clientRect.right);
    EXPECT_TRUE(Cursor()->active);
    for (int i = 0; i < 60; ++i) Key(form.kit, 608);
    EXPECT_EQ(b->Cursor(), At(0, 0));
    EXPECT_GT(b->cursorPoint.x, b->clientRect.left);
}

}  // namespace kiteditbox_tests

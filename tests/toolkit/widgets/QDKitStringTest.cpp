#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "core/QDClipboard.h"
#include "tests/toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/widgets/QDFrameMessages.h"
#include "toolkit/widgets/QDKitString.h"
#include "toolkit/widgets/QDLineEdit.h"

namespace qdkitstring_tests {

using kitedit::CursorReset;
using kitedit::Key;
using kitedit::PenAt;
using kitedit::Tap;

constexpr unsigned short kEditable = KitString::StyleEditable | KitThing::BorderThin;

std::string TextOf(const KitString* f) { return f->GetText() ? f->GetText() : ""; }

struct EditKit : frametest::FrameKit {
    CursorReset reset;

    template <class T>
    T* Put(T* field) {
        base->Add(field, 1);
        queue->Flush();
        return field;
    }
    QDKitString* Field(const char* text, KitRect r = KitRect(20, 100, 219, 125), unsigned short style = kEditable) {
        return Put(new QDKitString(r, text, 5, style, -1));
    }
    void Focus(KitThing* t) {
        pm->MoveFocusTree(t);
        queue->Flush();
    }
    // Focused, with bytes from..to selected.
    void Select(QDKitString* f, short from, short to) {
        Focus(f);
        f->SetMark(from, to);
    }
    void Pen(unsigned short type, KitPoint p) { PenAt(*this, type, p.x, p.y); }
    KitPoint Spot(QDKitString* f, unsigned short index) {
        KitPoint p = f->GetCursorPointForIndex(index);
        p.y = (short)(f->clientRect.top + 5);
        return p;
    }
    std::string Clipboard() {
        QDString s;
        pm->GetClipboardText(s);
        return s.Text();
    }
};

// Guards the one undo level: a record for every handled key but the
// arrows, held by the main frame, and a second Undo that redoes.
TEST(QDKitString, UndoRecords) {
    EditKit kit;
    QDKitString* f = kit.Field("abc");
    kit.Focus(f);
    f->SetCursorToIndex(3);
    f->SetEditModeState(1);
    f->editFlags &= (unsigned char)~(KitString::EditMarked | KitString::EditPending);
    struct Case {
        unsigned short key;
        bool record;
    };
    for (const Case& c : std::vector<Case>{{606, false}, {607, false}, {608, false}, {609, false}, {'x', true}, {13, true}}) {
        kit.frame->ReleaseUndoThing(kit.frame->UndoThing());
        const std::string before = TextOf(f);
        Key(kit, c.key);
        EXPECT_EQ(kit.frame->UndoThing() == f, c.record) << c.key;
        if (c.record) { EXPECT_EQ(std::string(f->undoText.Text()), before) << c.key; }
    }
    EXPECT_EQ(TextOf(f), "abcx");
    kit.Send(3846);
    EXPECT_EQ(TextOf(f), "abcx");
    kit.frame->ReleaseUndoThing(kit.frame->UndoThing());
    f->SetCursorToIndex(4);
    Key(kit, 'y');
    EXPECT_EQ(TextOf(f), "abcxy");
    f->Undo();
    EXPECT_EQ(TextOf(f), "abcx");
    f->Undo();
    EXPECT_EQ(TextOf(f), "abcxy");
    kit.Send(3846);
    EXPECT_EQ(TextOf(f), "abcx");
}

// Guards insertion: only the first line goes in, tabs become blanks, the
// cursor follows the insert, a selection is replaced, and a read-only field
// takes nothing.
TEST(QDKitString, InsertTextAt) {
    EditKit kit;
    struct Case {
        const char* start;
        const char* insert;
        short index;
        short markFrom, markTo;
        const char* want;
        short cursor;
    };
    const std::vector<Case> cases = {
        {"", "ab\r\ncd", 0, -1, -1, "ab", 2},
        {"", "ab\ncd", 0, -1, -1, "ab", 2},
        {"xy", "a\tb", 1, -1, -1, "xa by", 4},
        {"abcdef", "Z", 5, 1, 3, "adeZf", 4},
        {"abcdef", "Z", 2, 1, 3, "aZdef", 2},
        {"abc", "Z", 40, -1, -1, "abcZ", 4},
    };
    for (const Case& c : cases) {
        QDKitString* f = kit.Field(c.start);
        if (c.markFrom >= 0) kit.Select(f, c.markFrom, c.markTo);
        // A field that takes the focus selects all; only the cases with a
        // mark replace it.
        f->InsertTextAt(QDString(c.insert), c.index, c.markFrom >= 0);
        EXPECT_EQ(TextOf(f), c.want) << c.start << " + " << c.insert;
        EXPECT_EQ(f->cursorIndex, c.cursor) << c.start << " + " << c.insert;
        EXPECT_FALSE(f->HasSelection());
    }
    QDKitString* readOnly = kit.Field("abc", KitRect(20, 200, 219, 225), KitThing::BorderThin);
    readOnly->InsertTextAt(QDString("Z"), 1, false);
    readOnly->InsertTextAt(QDString("Z"), KitPoint(30, 210), false);
    EXPECT_EQ(TextOf(readOnly), "abc");
}

// Guards the mapping between points and character boundaries: the middle
// of a character belongs to the boundary before it.
TEST(QDKitString, PointsAndIndices) {
    EditKit kit;
    QDKitString* f = kit.Field("WiW");
    for (unsigned short i = 0; i < 3; ++i) {
        const short x0 = f->GetCursorPointForIndex(i).x, x1 = f->GetCursorPointForIndex((unsigned short)(i + 1)).x;
        const short half = (short)((x1 - x0) / 2);
        EXPECT_EQ(f->GetIndexForCursorPoint(KitPoint((short)(x0 + half), 110)), i);
        EXPECT_EQ(f->GetIndexForCursorPoint(KitPoint((short)(x0 + half + 1), 110)), i + 1);
    }
    EXPECT_EQ(f->GetIndexForCursorPoint(KitPoint(f->clientRect.left, 110)), 0);
    EXPECT_EQ(f->GetIndexForCursorPoint(KitPoint(200, 110)), 3);
    EXPECT_EQ(f->GetCursorPointForIndex(0), KitPoint((short)(f->clientRect.left + 1), f->clientRect.top));
    QDKitString* empty = kit.Field("", KitRect(20, 200, 219, 225));
    EXPECT_EQ(empty->GetIndexForCursorPoint(KitPoint(100, 210)), 0);

    const char two[] = {'a', (char)0xEC, 'A', 'b', 0};
    short i = 1;
    QDKitString::AdjustKitStrIndex(two, &i, 1);
    EXPECT_EQ(i, 3);
    QDKitString::AdjustKitStrIndex(two, &i, -1);
    EXPECT_EQ(i, 1);
    struct Del {
        short index, start, end, want;
    };
    for (const Del& d : std::vector<Del>{{1, 2, 5, 1}, {2, 2, 5, 2}, {4, 2, 5, 2}, {5, 2, 5, 2}, {9, 2, 5, 6}}) {
        short at = d.index;
        QDKitString::AdjustIndexAfterDelete(&at, d.start, d.end);
        EXPECT_EQ(at, d.want) << d.index;
    }
}

// Guards text drag within a field: a tap inside the selection places the
// cursor and drops it; a drag out of it moves the text, undoably.
TEST(QDKitString, DragWithinTheField) {
    EditKit kit;
    QDKitString* f = kit.Field("abcdef");
    kit.Select(f, 1, 3);
    const KitPoint inside = kit.Spot(f, 2);
    kit.Pen(MsgPointerDown, inside);
    EXPECT_EQ(f->dragState, QDKitString::DragPressed);
    EXPECT_TRUE(f->HasSelection());
    kit.Pen(MsgPointerUp, inside);
    EXPECT_FALSE(f->HasSelection());
    EXPECT_EQ(f->cursorIndex, 2);
    EXPECT_EQ(f->dragState, QDKitString::DragIdle);

    kit.Select(f, 1, 3);
    kit.frame->ReleaseUndoThing(kit.frame->UndoThing());
    kit.Pen(MsgPointerDown, inside);
    const KitPoint end((short)(kit.Spot(f, 6).x + 10), inside.y);
    kit.Pen(MsgPointerMove, end);
    EXPECT_EQ(f->dragState, QDKitString::DragMoving);
    EXPECT_TRUE(f->IsDragObject());
    kit.Pen(MsgPointerMove, KitPoint((short)(end.x + 3), end.y));
    EXPECT_TRUE(f->dragCursorShown);
    kit.Pen(MsgPointerUp, end);
    EXPECT_EQ(TextOf(f), "adefbc");
    EXPECT_FALSE(f->dragCursorShown);
    EXPECT_EQ(kit.frame->UndoThing(), f);
    kit.Send(3846);
    EXPECT_EQ(TextOf(f), "abcdef");
}

// Guards a drop from another field: the source answers the drag-data
// request with its selection, the target inserts it at the pen and holds
// the undo record; a request without a slot is refused.
TEST(QDKitString, DropFromAnotherField) {
    EditKit kit;
    QDKitString* source = kit.Field("hello");
    QDKitString* target = kit.Field("12", KitRect(20, 200, 219, 225));
    kit.Select(source, 1, 4);

    KitMessage noSlot(MsgGetDropData, source);
    EXPECT_EQ(source->Message(noSlot), 0);

    kit.Pen(MsgPointerDown, kit.Spot(source, 2));
    kit.Pen(MsgPointerMove, KitPoint(100, 160));
    EXPECT_EQ(source->dragState, QDKitString::DragMoving);
    QDClipboard* item = new QDTextClipboard("stale");
    KitMessage ask(MsgGetDropData, source);
    ask.pointer = &item;
    source->Message(ask);
    QDString asked;
    ASSERT_TRUE(item && item->AsString(asked));
    EXPECT_STREQ(asked.Text(), "ell");
    delete item;

    const KitPoint drop = kit.Spot(target, 1);
    kit.Pen(MsgPointerMove, drop);
    kit.Pen(MsgPointerMove, KitPoint((short)(drop.x + 1), drop.y));
    EXPECT_TRUE(target->dragCursorShown);
    kit.Pen(MsgPointerUp, drop);
    EXPECT_EQ(TextOf(target), "1ell2");
    EXPECT_EQ(TextOf(source), "hello");
    EXPECT_EQ(kit.frame->UndoThing(), target);
    EXPECT_EQ(kit.pm->inputThing, target);
    EXPECT_EQ(source->dragState, QDKitString::DragIdle);
    target->Undo();
    EXPECT_EQ(TextOf(target), "12");
}

// Guards scrolling at the edges during a drag: the view moves at once and
// on each timer message, and stops when the pen is lifted.
TEST(QDKitString, EdgeScrolling) {
    EditKit kit;
    QDKitString* f = kit.Field("the quick brown fox jumps over the lazy dog", KitRect(20, 100, 99, 125));
    kit.Select(f, 0, 3);
    kit.Pen(MsgPointerDown, kit.Spot(f, 1));
    kit.Pen(MsgPointerMove, KitPoint(60, 110));
    ASSERT_EQ(f->dragState, QDKitString::DragMoving);
    // The timers besides the caret's, which runs while a caret is shown.
    auto others = [&] {
        const KitTextInputCursor* caret = KitTextInputCursor::mpKitTextInputCursor;
        return kit.queue->TimerCount() - (caret && caret->timerRunning ? 1 : 0);
    };
    const int timers = others();
    kit.Pen(MsgPointerMove, KitPoint((short)(f->clientRect.right - 1), 110));
    EXPECT_EQ(f->scrollDirection, QDKitString::ScrollToEnd);
    EXPECT_EQ(others(), timers + 1);
    const short afterFirst = f->firstVisible;
    EXPECT_GT(afterFirst, 0);
    f->Message(KitMessage(MsgTimer, f, f, QDKitString::ScrollTimer));
    EXPECT_GT(f->firstVisible, afterFirst);
    kit.Pen(MsgPointerMove, KitPoint(60, 110));
    EXPECT_EQ(f->scrollDirection, QDKitString::ScrollNone);
    EXPECT_EQ(others(), timers);
    const short scrolled = f->firstVisible;
    kit.Pen(MsgPointerMove, KitPoint(f->clientRect.left, 110));
    EXPECT_EQ(f->scrollDirection, QDKitString::ScrollToStart);
    EXPECT_LT(f->firstVisible, scrolled);
    kit.Pen(MsgPointerUp, KitPoint(f->clientRect.left, 110));
    EXPECT_EQ(f->scrollDirection, QDKitString::ScrollNone);
    EXPECT_EQ(others(), timers);
}

// Guards the line edit's layout: the text stays 67 pixels from the right
// edge, the buttons keep their size.
TEST(QDLineEdit, Layout) {
    EditKit kit;
    for (short h : {26, 40}) {
        auto* e = kit.Put(new QDLineEdit(KitRect(20, 100, 219, (short)(100 + h - 1)), "text", 6, kEditable, -1));
        EXPECT_EQ(e->copyButton->fullRect, KitRect(154, 102, 186, 123));
        EXPECT_EQ(e->pasteButton->fullRect, KitRect(187, 102, 219, 123));
        EXPECT_EQ(e->clientRect, KitRect(24, 105, 152, (short)(100 + h - 4)));
        EXPECT_EQ(e->copyButton->id, QDLineEdit::IdCopy);
        EXPECT_EQ(e->pasteButton->type, 30);
        e->SetMark((short)0, (short)0);
        kit.Begin();
        e->Draw();
        kit.End();
        EXPECT_EQ(kit.At(20, 101), 0x8410);
        EXPECT_EQ(kit.At(153, 110), 0x8410);
        EXPECT_EQ(kit.At(30, 102), 0xEF3D);
        EXPECT_EQ(kit.At(30, 104), 0xF7BE);
        EXPECT_EQ(kit.At(21, 110), 0xDEFB);
        EXPECT_GT(kitedit::CountColour(kit, e->clientRect, 0x0000), 0);
        EXPECT_EQ(kit.At(156, 104), 0xFFDF);
        kit.base->Remove(e, 0);
        delete e;
    }
}

// Guards the buttons: Paste pastes at the cursor with an undo record, Copy
// copies the selection without one.
TEST(QDLineEdit, CopyAndPasteButtons) {
    EditKit kit;
    auto* e = kit.Put(new QDLineEdit(KitRect(20, 100, 219, 125), "abc", 6, kEditable, -1));
    kit.Select(e, 1, 3);
    kit.frame->ReleaseUndoThing(kit.frame->UndoThing());
    const KitPoint copy = e->copyButton->fullRect.Center(), paste = e->pasteButton->fullRect.Center();
    Tap(kit, copy.x, copy.y);
    EXPECT_EQ(kit.Clipboard(), "bc");
    EXPECT_EQ(kit.frame->UndoThing(), nullptr);
    EXPECT_EQ(TextOf(e), "abc");
    e->SetMark((short)0, (short)0);
    e->SetCursorToIndex(1);
    e->SetEditModeState(1);
    Tap(kit, paste.x, paste.y);
    EXPECT_EQ(TextOf(e), "abcbc");
    EXPECT_EQ(kit.frame->UndoThing(), e);
    kit.Send(3846);
    EXPECT_EQ(TextOf(e), "abc");
}

// Guards the entry line that follows its rectangle: the buttons and the
// text area move with a resize.
TEST(QDLineEdit, ResizableFollowsItsRectangle) {
    EditKit kit;
    auto* e = kit.Put(new QDResizableLineEdit(KitRect(20, 100, 219, 125), "", 0, kEditable, 1365));
    e->Resize(KitRect(10, 300, 309, 323));
    EXPECT_EQ(e->fullRect, KitRect(10, 300, 309, 323));
    EXPECT_EQ(e->copyButton->fullRect, KitRect(244, 302, 276, 323));
    EXPECT_EQ(e->pasteButton->fullRect, KitRect(277, 302, 309, 323));
    EXPECT_EQ(e->clientRect, KitRect(14, 305, 242, 320));
}

// Guards the arrow keys at the start of a one-character text in every kind
// of one-line field: Right from the start must not look at the byte before
// the text.
TEST(QDKitString, ArrowsOverOneCharacterInEveryFieldKind) {
    EditKit kit;
    const KitRect r(20, 100, 219, 125);
    std::vector<KitString*> fields = {
        kit.Put(new KitString(r, nullptr, 5, kEditable, -1, 0)),
        kit.Put(new QDKitString(KitRect(20, 140, 219, 165), nullptr, 6, kEditable, -1)),
        kit.Put(new QDLineEdit(KitRect(20, 180, 219, 205), nullptr, 7, kEditable, 8)),
    };
    for (KitString* f : fields) {
        SCOPED_TRACE(f->id);
        kit.Focus(f);
        Key(kit, '5');
        ASSERT_EQ(TextOf(f), "5");
        kit.Focus(kit.frame);
        kit.Focus(f);
        struct Step {
            unsigned short key;
            short index;
        };
        for (const Step& s : std::vector<Step>{{609, 1}, {608, 0}, {609, 1}, {608, 0}, {608, 0}, {609, 1}, {609, 1}}) {
            Key(kit, s.key);
            EXPECT_EQ(f->cursorIndex, s.index) << s.key;
        }
        EXPECT_EQ(TextOf(f), "5");
    }
    // A two-byte character alone steps over whole.
    KitString* wide = kit.Put(new KitString(KitRect(20, 220, 219, 245), "\xEC\x41", 9, kEditable, -1, 0));
    kit.Focus(wide);
    for (unsigned short key : {609, 608, 609}) Key(kit, key);
    EXPECT_EQ(wide->cursorIndex, 2);
}

} // namespace qdkitstring_tests

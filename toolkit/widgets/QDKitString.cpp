/*
 * Adds undo, pen dragging of the selection and edge scrolling to the string field. Message runs a
 * small state machine in dragState: a press inside the selection arms a drag, leaving the
 * selection starts it, and the pen-up turns it into a tap, a move or a drop from another field.
 * Text changes rebuild the whole string and hand it to DataSet, then bring firstVisible,
 * lastVisible and the cursor back into step. The drop cursor borrows the shared text cursor, so it
 * is hidden before the field scrolls, resizes or handles a key.
 */
#include "toolkit/widgets/QDKitString.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/QDClipboard.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDFrameMessages.h"

namespace {
bool isArrowKey(unsigned short k) { return k >= 606 && k <= 609; }
constexpr unsigned char kMarkFlags = KitString::EditMarked | KitString::EditPending | KitString::EditPenSelect;
}

QDKitString::QDKitString(const KitRect& rect, const char* s, unsigned short idValue, unsigned short styleValue,
                         short maxLen)
    : KitString(rect, s, idValue, styleValue, maxLen, 1) {}

QDKitString::QDKitString(short x, short y, const char* s, unsigned short idValue, unsigned short styleValue,
                         short maxLen)
    : KitString(x, y, s, idValue, styleValue, maxLen, 1) {}

QDKitString::QDKitString(short x, short y, short width, const char* s, unsigned short idValue,
                         unsigned short styleValue, short maxLen)
    : KitString(x, y, width, s, idValue, styleValue, maxLen, 1) {}

// The timer refers to this object, so it is killed here even if no scrolling was noted.
QDKitString::~QDKitString() {
    if (MessageQueue()) MessageQueue()->KillTimer(this, ScrollTimer);
}

// ---- text -------------------------------------------------------------------

void QDKitString::SafeDataGet(QDString& s) const { s.Init(text ? text : ""); }

// The end mark is cut to the text length: marks 2 and 9 on a text of 5 bytes give bytes 2 to 4. No
// selection, or one that starts at or past the end, gives an empty string.
void QDKitString::GetSelectedText(QDString& s) const {
    if (!HasSelection()) {
        s.Init("");
        return;
    }
    const short length = Length();
    const short end = markEnd > length ? length : markEnd;
    if (markStart >= end) {
        s.Init("");
        return;
    }
    s.Init(std::string(text + markStart, (std::size_t)(end - markStart)).c_str());
}

// Works on copies of the text and sets the result in one go. Indices are bytes, and the caller
// must pass one on a character boundary, since the text is split there without a check.
void QDKitString::InsertTextAt(const QDString& t, short index, bool replaceSelection) {
    if (!IsEditable()) return;
    std::string old = text ? text : "";
    if (replaceSelection && HasSelection()) {
        const short start = markStart, end = markEnd > (short)old.size() ? (short)old.size() : markEnd;
        old.erase((std::size_t)start, (std::size_t)(end - start));
        // The insertion index and the scroll position were measured in the text before the
        // deletion, so both are carried over to the shortened text.
        AdjustIndexAfterDelete(&index, start, end);
        AdjustIndexAfterDelete(&firstVisible, start, end);
    }
    SetEditModeState(1);
    editFlags &= (unsigned char)~kMarkFlags;
    // The marks point into the old text and would select the wrong bytes after the change.
    markStart = markEnd = -1;
    // Only the first line goes in, with its tabs as blanks.
    std::unique_ptr<char[]> line(strdup_CRLF(t.Text()));
    ReplaceTabsWithSpace(line.get());
    const std::size_t inserted = std::strlen(line.get());
    if (index < 0) index = 0;
    if (index > (short)old.size()) index = (short)old.size();
    std::string fresh = old.substr(0, (std::size_t)index);
    fresh += line.get();
    fresh += old.substr((std::size_t)index);
    const short first = firstVisible;
    DataSet(fresh.c_str());
    firstVisible = first > Length() ? 0 : first;
    lastVisible = GetLastVisibleChar(firstVisible);
    // The cursor goes behind the inserted text, bounded by the length that the field holds after
    // DataSet.
    int at = index + (int)inserted;
    if (at > Length()) at = Length();
    cursorIndex = (short)at;
    // The index must be scrolled into view first, because GetCursorPointForIndex limits its answer
    // to the visible characters.
    MakeIndexVisible((unsigned short)at);
    cursorPos = GetCursorPointForIndex((unsigned short)at);
}

void QDKitString::InsertTextAt(const QDString& t, KitPoint point, bool replaceSelection) {
    if (!IsEditable()) return;
    // The undo text is taken before the focus change and the insertion can touch the field.
    SafeDataGet(undoText);
    if (!(status & StatusCurrent)) {
        MoveFocusTree(this);
        const std::string same = text ? text : "";
        DataSet(same.c_str());
    }
    ActivateUndo();
    // The point is turned into an index after the focus change and DataSet, so it fits the scroll
    // position that is then in force.
    InsertTextAt(t, (short)GetIndexForCursorPoint(point), replaceSelection);
    if (!(status & StatusCurrent)) SetEditModeState(0);
    SwitchCursorOff();
    DrawNow();
}

// The text is copied out before the insertion erases it. Moving "bc" in "abcdef" to index 5 leaves
// "adef", shifts the index to 3 and gives "adebcf".
void QDKitString::MoveSelectedTextTo(KitPoint point) {
    QDString selected;
    GetSelectedText(selected);
    InsertTextAt(selected, point, true);
}

void QDKitString::Undo() {
    QDString replaced;
    SafeDataGet(replaced);
    const std::string back = undoText.Text();
    DataSet(back.c_str());
    undoText = replaced;
    if (!(status & StatusCurrent)) SetEditModeState(0);
    HideCursor();
    DrawNow();
}

void QDKitString::Release() { undoText.Init(""); }

void QDKitString::Redraw() {
    if (!(status & StatusCurrent)) SetEditModeState(0);
    HideCursor();
    DrawNow();
}

// ---- indices and points -----------------------------------------------------

KitPoint QDKitString::SetCursorToIndex(unsigned short i) {
    cursorIndex = (short)i;
    MakeIndexVisible(i);
    cursorPos = GetCursorPointForIndex(i);
    return cursorPos;
}

// Scrolls just far enough to show the character at the index. An index at the end of the text
// stands for the last character: with 10 single-byte characters, 10 is treated as 9. An index
// before the window becomes its first character, one at or past lastVisible its last.
void QDKitString::MakeIndexVisible(unsigned short i) {
    if (!text || !*text) return;
    const int length = Length();
    // A double-byte character at the end starts two bytes before it, and the window must not begin
    // or end in its middle.
    const int last = (length >= 2 && IsMBCSChar(text + length - 2)) ? length - 2 : length - 1;
    const int j = (int)i < last ? (int)i : last;
    if (j < firstVisible) {
        firstVisible = (short)j;
        lastVisible = GetLastVisibleChar(firstVisible);
    } else if (j >= lastVisible) {
        lastVisible = (short)j;
        firstVisible = GetFirstVisibleChar(lastVisible);
    }
}

// Picks the nearer edge of the character under the pen. For one that starts at x 20 and is 8 wide,
// 23 gives the index before it and 25 the one after; the exact middle, 24, goes to the front. Left
// of the field gives the first visible index, past the text its length.
unsigned short QDKitString::GetIndexForCursorPoint(KitPoint p) {
    if (p.x <= clientRect.left) return (unsigned short)firstVisible;
    if (!text || !*text) return 0;
    const int length = Length();
    int x = clientRect.left + 1;
    for (int i = firstVisible; i < length;) {
        const int w = CharWidth(i);
        if (p.x < x + w) return (unsigned short)((x + w - p.x < p.x - x) ? i + CharSize(i) : i);
        x += w;
        i += CharSize(i);
    }
    return (unsigned short)length;
}

// An index outside the visible part yields the nearest visible edge, not a point outside the
// field. As a side effect lastVisible is brought up to date.
KitPoint QDKitString::GetCursorPointForIndex(unsigned short i) {
    if (!text || !*text) return KitPoint((short)(clientRect.left + 1), clientRect.top);
    lastVisible = GetLastVisibleChar(firstVisible);
    const int end = lastVisible >= firstVisible ? lastVisible + CharSize(lastVisible) : firstVisible;
    int at = i;
    if (at < firstVisible) at = firstVisible;
    if (at > end) at = end;
    return KitPoint((short)(clientRect.left + 1 + WidthOf(firstVisible, at)), clientRect.top);
}

// Keeps the index off the second byte of a double-byte character by one more step in the direction
// of travel. With such a character at bytes 2 and 3, moving from 2 by 1 ends at 4, and from 4 by
// -1 at 2.
void QDKitString::AdjustKitStrIndex(const char* s, short* index, short delta) {
    if (!s || !index) return;
    *index = (short)(*index + delta);
    if (*index <= 0) return;
    if (KitTextThing::IsMBCSChar(s + *index - 1)) *index = (short)(*index + (delta <= 0 ? -1 : 1));
}

// With bytes 2 to 5 deleted, end exclusive, index 7 becomes 4, index 4 falls back to 2, and index
// 2 or less stays.
void QDKitString::AdjustIndexAfterDelete(short* index, short start, short end) {
    if (!index || *index <= start) return;
    *index = *index <= end ? start : (short)(*index - (end - start));
}

// Compares x alone, both edges included. Marks scrolled out of view count as the visible edge, so
// just the visible part of the selection can be hit.
bool QDKitString::IsInsideSelectionWidth(KitPoint p) {
    if (!HasSelection()) return false;
    const short from = GetCursorPointForIndex((unsigned short)markStart).x;
    const short to = GetCursorPointForIndex((unsigned short)markEnd).x;
    return from <= p.x && p.x <= to;
}

// The string field's own tap: the cursor goes to the pen and any selection
// (also one still waiting for the first tap) is dropped.
void QDKitString::SimulateClickAt(KitPoint p) {
    MoveFocusTree(this);
    editFlags &= (unsigned char)~EditPending;
    KitMessage down(MsgPointerDown, this, this);
    down.point = p;
    // Goes straight to the base class: this class's own Message would take a press inside the
    // selection as the start of another drag.
    KitString::Message(down);
    KitMessage up(MsgPointerUp, this, this);
    up.point = p;
    KitString::Message(up);
}

// The field with the input is asked to fill the slot; the item it leaves there belongs to this
// method, which deletes it whether or not it holds text.
bool QDKitString::GetDragTextFromActiveWindow(QDString& s) {
    KitPresentationManager* pm = Presentation();
    KitThing* input = pm ? pm->inputThing : nullptr;
    if (!input) return false;
    QDClipboard* item = nullptr;
    KitMessage ask(MsgGetDropData, input, this);
    ask.pointer = &item;
    input->Message(ask);
    bool got = false;
    if (item && item->FormatIsAvailable(QDClipboard::FormatText)) got = item->AsString(s);
    delete item;
    return got;
}

// ---- scrolling while dragging -----------------------------------------------

int QDKitString::GetScrollDirection(KitPoint p) const {
    // The edge zones reach 2 pixels into the field and also cover a pen beyond it: with the client
    // from 10 to 110, x up to 12 scrolls to the start and x from 108 to the end.
    if (p.x <= clientRect.left + 2) return ScrollToStart;
    if (p.x >= clientRect.right - 2) return ScrollToEnd;
    return ScrollNone;
}

void QDKitString::KillScrolling() {
    if (scrollDirection == ScrollNone) return;
    scrollDirection = ScrollNone;
    if (MessageQueue()) MessageQueue()->KillTimer(this, ScrollTimer);
}

void QDKitString::UpdateScrolling(KitPoint p) {
    const int direction = GetScrollDirection(p);
    // Moves within the same zone leave the timer alone; restarting it each time would keep putting
    // off the next step.
    if (direction == scrollDirection) return;
    KillScrolling();
    if (direction == ScrollNone) return;
    scrollDirection = direction;
    // The first step is taken at once, the timer brings the later ones.
    Scroll();
    if (MessageQueue()) MessageQueue()->SetTimer(this, ScrollTimer, ScrollFirstDelay, ScrollRepeat);
}

// Moves the window by about a quarter of the field, in whole characters. Towards the start,
// characters are uncovered until they fill that quarter or the text begins; towards the end,
// leading characters are dropped until the visible text ends within three quarters of the width or
// the last character shows.
void QDKitString::Scroll() {
    if (scrollDirection == ScrollNone || !text || !*text) return;
    const short before = firstVisible;
    const int L = clientRect.left, R = clientRect.right, w = R - L;
    if (scrollDirection == ScrollToStart) {
        int at = L + 1;
        while (at < L + w / 4 && firstVisible > 0) {
            const int j = PrevChar(firstVisible);
            at += WidthOf(j, firstVisible);
            firstVisible = (short)j;
        }
    } else {
        lastVisible = GetLastVisibleChar(firstVisible);
        int at = L + 1 + WidthOf(firstVisible, lastVisible + CharSize(lastVisible));
        while (at > L + 3 * w / 4 && lastVisible + CharSize(lastVisible) < Length()) {
            at -= CharWidth(firstVisible);
            firstVisible = (short)(firstVisible + CharSize(firstVisible));
            lastVisible = GetLastVisibleChar(firstVisible);
        }
    }
    // At either end of the text nothing moves, so timer ticks cause no redraw there.
    if (firstVisible == before) return;
    lastVisible = GetLastVisibleChar(firstVisible);
    // The cursor is put at the side of the window away from the pen.
    cursorIndex = scrollDirection == ScrollToStart ? (short)(lastVisible + CharSize(lastVisible)) : firstVisible;
    HideDragCursor();
    if (!(status & StatusCurrent)) SetEditModeState(0);
    SwitchCursorOff();
    DrawNow();
}

// ---- the drop cursor --------------------------------------------------------

void QDKitString::SwitchCursorOff() {
    // The input cursor is shared between fields, so one owned by another widget is left alone.
    if (KitInputCursor::GetCursorOwner() != this) return;
    if (KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor) c->DeactivateCursor();
}

void QDKitString::DisplayDragCursor(KitPoint p) {
    KitPoint at = GetCursorPointForIndex(GetIndexForCursorPoint(p));
    // Pen moves that stay at the same character boundary need no new cursor, which avoids
    // restarting it.
    if (dragCursorShown && at == dragCursorPoint) return;
    KitTextInputCursor* c = KitTextInputCursor::Instance();
    if (!c) return;
    KitInputCursor::ICURinfo info;
    info.height = textHeight;
    c->InitCursor(this, KitInputCursor::ICURBar, info);
    c->enabled = 1;
    c->ActivateCursor(at, 0, -1);
    dragCursorPoint = at;
    dragCursorShown = 1;
}

void QDKitString::HideDragCursor() {
    if (!dragCursorShown) return;
    SwitchCursorOff();
    if (KitInputCursor::GetCursorOwner() == this)
        if (KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor)
            c->enabled = (editFlags & EditEditing) ? 1 : 0;
    dragCursorShown = 0;
}

QDKitString::DragCursorState QDKitString::PauseDragCursor() {
    DragCursorState state;
    // The state is read first because HideDragCursor clears the flag.
    state.shown = dragCursorShown;
    state.point = dragCursorPoint;
    HideDragCursor();
    return state;
}

void QDKitString::ResumeDragCursor(DragCursorState state) {
    if (state.shown) DisplayDragCursor(state.point);
    else HideDragCursor();
}

void QDKitString::Resize(KitRect r) {
    HideDragCursor();
    KitString::Resize(r);
}

// ---- messages ---------------------------------------------------------------

void QDKitString::PenUpHere(const KitMessage& m) {
    if (status & StatusCurrent) {
        const bool inside = IsInsideSelectionWidth(m.point);
        // A press that did not leave the selection, or a drag that came back into it, counts as a
        // plain tap.
        if (dragState == DragPressed || (dragState == DragMoving && inside)) {
            dragState = DragIdle;
            ReleasePointer();
            SimulateClickAt(m.point);
            return;
        }
        if (dragState == DragMoving) {
            MoveSelectedTextTo(m.point);
            dragState = DragIdle;
            ReleasePointer();
            return;
        }
        KitString::Message(m);
        return;
    }
    QDString dropped;
    // The text must be fetched before the insertion moves the focus, since a field of this class
    // that loses focus returns to DragIdle and no longer answers the request. The selection of the
    // receiving field is not replaced.
    if (GetDragTextFromActiveWindow(dropped)) InsertTextAt(dropped, m.point, false);
    dragState = DragIdle;
    ReleasePointer();
}

unsigned short QDKitString::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
        HideDragCursor();
        // The base class does not see this press, so the selection survives until the pen-up shows
        // whether it was a tap or a drag.
        if (IsInsideSelectionWidth(m.point)) {
            dragState = DragPressed;
            return 0;
        }
        dragState = DragIdle;
        return KitString::Message(m);
    case MsgPointerMove:
        if (dragState == DragPressed) {
            if (IsInsideSelectionWidth(m.point)) return 0;
            dragState = DragMoving;
            SetDragObject();
            return 0;
        }
        if ((status & StatusCurrent) && dragState == DragIdle) return KitString::Message(m);
        // A drag that returns to the selection is armed again and not ended: leaving once more
        // restarts it.
        if ((status & StatusCurrent) && IsInsideSelectionWidth(m.point)) {
            HideDragCursor();
            dragState = DragPressed;
            return 0;
        }
        // Reached by a drag outside the selection and by the pen over a field without the focus;
        // both show where a drop would land.
        UpdateScrolling(m.point);
        DisplayDragCursor(m.point);
        return 0;
    case MsgPointerUp:
        KillScrolling();
        HideDragCursor();
        PenUpHere(m);
        return 0;
    case MsgLoseFocus:
        KillScrolling();
        HideDragCursor();
        dragState = DragIdle;
        return KitString::Message(m);
    case MsgPointerExit:
        if (dragState == DragPressed) {
            dragState = DragMoving;
            SetDragObject();
        }
        KillScrolling();
        HideDragCursor();
        return KitString::Message(m);
    case MsgTimer:
        Scroll();
        return KitString::Message(m);
    case MsgKeyDown:
    case MsgCut:
    case MsgPaste: {
        HideDragCursor();
        QDString before;
        SafeDataGet(before);
        const unsigned short answer = KitString::Message(m);
        // The saved text is replaced after the base class answers 0 for something other than an
        // arrow key, so moving the cursor does not use up the one undo level.
        if (answer == 0 && !isArrowKey(m.data)) {
            undoText = before;
            ActivateUndo();
        }
        return answer;
    }
    case MsgGetDropData:
        // A request without a slot for the text is refused.
        if (dragState == DragMoving && IsDragObject() && m.pointer) {
            auto** slot = static_cast<QDClipboard**>(m.pointer);
            QDString selected;
            GetSelectedText(selected);
            delete *slot;
            *slot = new QDTextClipboard(selected);
        }
        return 0;
    default: return KitString::Message(m);
    }
}

/*
 * Makes an editor of the text box by adding a cursor, a mark and keyboard input. Places are kept
 * as row and column of the wrapped lines; they are turned into byte indexes when the wrapping may
 * change and into pixels for drawing and clicks. Message moves the box between three states held
 * in editFlags: EditMode with a cursor, EditMarking during a drag and EditMarked with text
 * selected. The cursor object is shared between edit boxes, so a box has to own it before
 * switching it on or off. KitEditBoxInputState saves this state and puts it back.
 */
#include "toolkit/kit/KitEditBox.h"

#include <cstring>

#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitScreen.h"

// ---- construction ---------------------------------------------------------------------

KitEditBox::KitEditBox(const KitRect& rect, unsigned short idValue, unsigned short styleValue, char* s,
                       unsigned short maxLen)
    : KitTextBox(rect, idValue, styleValue, s, maxLen) {
    KitTextInputCursor::IncrementRefCount();
    // Lines of an editor are always left-aligned.
    style = (unsigned short)((style & ~(StyleRightAligned | StyleCentred)) | 0x0040);
    type = TypeEditBox;
}

KitEditBox::~KitEditBox() {
    // The box gives up the cursor before dropping its count, so that the shared object is not left
    // pointing to a destroyed box.
    KitInputCursor::ReleaseCursorOwner(this);
    KitTextInputCursor::DecrementRefCount();
}

// ---- small helpers ----------------------------------------------------------------------

void KitEditBox::SetOwnedEnabled(int v) {
    // A box that does not own the shared cursor changes nothing here, so it cannot switch off the
    // cursor of another one.
    KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor;
    if (c && KitInputCursor::GetCursorOwner() == this) c->enabled = v;
}

void KitEditBox::CursorOff() {
    // There is no owner test here, unlike in SetOwnedEnabled; the MsgHide case makes that test
    // itself before calling.
    if (KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor) c->DeactivateCursor();
}

void KitEditBox::Signal(unsigned char n) {
    // Needs a parent, an id other than 0, the signal's bit in the mask (0x200 for signal 9) and a
    // visible parent. Signal 8 reports a finished mark, 9 an edit and 10 the end of edit mode.
    if (parent && id && (signalMask & (1u << n)) && parent->IsVisible()) SendSignal(n);
}

void KitEditBox::DrawNow() {
    if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    Draw();
}

void KitEditBox::InitSharedCursor() {
    KitInputCursor::ICURinfo info;
    info.height = lineHeight;
    info.insetLeft = 0;
    info.insetTop = 2;
    info.insetRight = 0;
    info.insetBottom = 2;
    if (KitTextInputCursor* c = KitTextInputCursor::Instance()) c->InitCursor(this, KitInputCursor::ICURBar, info);
}

void KitEditBox::SetEditModeState(int mode) {
    // Takes the low bit of mode, which relies on EditMode being bit 0. A mode of -1 sets it too
    // and is passed on to the cursor unchanged.
    editFlags = (unsigned char)((editFlags & ~EditMode) | (mode & 1));
    SetOwnedEnabled(mode);
}

void KitEditBox::ExitEditMode() {
    editFlags &= (unsigned char)~EditMode;
    SetOwnedEnabled(0);
    Signal(10);
}

void KitEditBox::RemoveCursor() {
    if (editFlags & EditMode) CursorOff();
}

// ---- text and places ----------------------------------------------------------------------

unsigned short KitEditBox::EffectiveEnd() const {
    const short n = TextLength();
    // A last byte that starts a two-byte character lacks its second half, so the end is put before
    // it: 5 bytes then give 4.
    if (n > 0 && IsMBCSChar(text + n - 1)) return (unsigned short)(n - 1);
    return (unsigned short)n;
}

unsigned short KitEditBox::LineLength(short row) {
    short length = 0;
    GetLineStart(row, &length);
    return (unsigned short)length;
}

short KitEditBox::LineTop(short row) const {
    return (short)(clientRect.top + 2 + (row - topLine) * lineHeight);
}

unsigned short KitEditBox::IndexOf(KitEditPos p) {
    const int n = TextLength();
    const unsigned short start = GetLineIndex(p.row);
    // A row before the text counts as its start and a row that does not exist as its end. Columns
    // are limited likewise: start 12 and column 5 in a text of 15 bytes give 15.
    if (start == NoLine) return (unsigned short)(p.row < 0 ? 0 : n);
    const int i = start + p.col;
    return (unsigned short)(i > n ? n : i);
}

const char* KitEditBox::GetCharAtCursor() {
    const char* start = GetLineStart(cursorRow, nullptr);
    return start ? start + cursorCol : nullptr;
}

void KitEditBox::GetMarkStartAndEnd(KitPoint* start, KitPoint* end) {
    // On equal places the moving end comes first.
    const bool endFirst = markEnd < markStart || markEnd == markStart;
    const KitEditPos& a = endFirst ? markEnd : markStart;
    const KitEditPos& b = endFirst ? markStart : markEnd;
    // A point carries the column in x and the row in y; either argument may be null.
    if (start) *start = KitPoint((short)a.col, a.row);
    if (end) *end = KitPoint((short)b.col, b.row);
}

void KitEditBox::StoreInBox(const std::string& s) {
    KitTextBox::DataSet(s.empty() ? nullptr : s.c_str());
    // Compares addresses, not contents: a match means the box points into the caller's string,
    // which may go away, so the text is handed to DataSetOwned.
    if (text && text == s.c_str()) DataSetOwned(s.c_str(), s.size());
}

void KitEditBox::StoreEdited(const std::string& s) {
    // Calls the box's own DataSet, unlike StoreInBox, so the line starts, the mark and the cursor
    // are settled as well.
    DataSet(s.empty() ? nullptr : s.c_str());
    if (text && text == s.c_str()) DataSetOwned(s.c_str(), s.size());
}

void KitEditBox::StoreRaw(const std::string& s) { DataSetOwned(s.empty() ? nullptr : s.c_str(), s.size()); }

// ---- the cursor's place ----------------------------------------------------------------------

void KitEditBox::SetCursorRowColFromIndex(unsigned short index) {
    prevCursor = Cursor();
    SetCursor(KitEditPos{});
    if (!text) return;
    if (maxLength != NoMaximum && index > maxLength) index = maxLength;
    const unsigned short n = (unsigned short)TextLength();
    if (index > n) index = n;
    short row = 0;
    unsigned short start = 0;
    // Finds the last line that starts at or before index. With starts 0, 10 and 18, index 12 gives
    // row 1, column 2, while index 10 gives the start of row 1 and not the end of row 0.
    for (short r = 0; r < lineCount; ++r) {
        const unsigned short s = GetLineIndex(r);
        if (s == NoLine || s > index) break;
        row = r;
        start = s;
    }
    SetCursor(KitEditPos{(unsigned short)(index - start), row});
}

void KitEditBox::GetCursorRowColFromClick(KitPoint p, int allowAbove) {
    prevCursor = Cursor();
    // A line height of 0 is replaced by 1, as the loops below would otherwise not end.
    const int T = clientRect.top, h = lineHeight > 0 ? lineHeight : 1;
    int row = topLine;
    if (allowAbove && p.y < T + 2) {
        // Counts the lines up to the point: with T 10, h 16 and y -10, one line reaches -4 and two
        // reach -20, so k is 2.
        int k = 1;
        while (T + 2 - k * h > p.y) ++k;
        row -= k;
    }
    if (p.y > T + 2 + h) {
        // Counts the lines down: with T 10, h 16 and y 50 the bounds are 28, 44 and 60, so m is 2.
        // A point exactly on a bound stays in the upper line.
        int m = 1;
        while (p.y > T + 2 + (m + 1) * h) ++m;
        row += m;
    }
    if (!text) {
        SetCursor(KitEditPos{});
        return;
    }
    if (row >= lineCount) {
        // A click below the text puts the cursor at the end of the last line.
        const short last = (short)(lineCount - 1);
        SetCursor(KitEditPos{LineLength(last), last});
        return;
    }
    short length = 0;
    const char* start = row >= 0 ? GetLineStart((short)row, &length) : nullptr;
    if (!start) {
        SetCursor(KitEditPos{});
        return;
    }
    KitScreen* scr = Screen();
    // The click is measured from the start of the line, undoing the margin of 2 and the shift that
    // GetCursorPointFromRowCol adds.
    const int x = p.x - 2 - clientRect.left - hShift;
    int col = 0, left = 0;
    // Adds up character widths until one reaches past x. A character from 20 to 30 with x at 27 is
    // 7 from its left and 3 from its right edge, so the cursor goes behind it. A click right of
    // the whole line runs the loop out and leaves the cursor at the end.
    while (col < length && start[col]) {
        const int size = (IsMBCSChar(start + col) && col + 1 < length) ? 2 : 1;
        const int right = left + (scr ? scr->TextWidth(start + col, font, (short)size) : 0);
        if (right > x) {
            // The nearer edge of the character wins, except on the line's
            // last character.
            if (col + size < length && x - left > right - x) col += size;
            break;
        }
        left = right;
        col += size;
    }
    SetCursor(KitEditPos{(unsigned short)col, (short)row});
}

void KitEditBox::GetCursorPointFromRowCol() {
    prevCursorPoint = cursorPoint;
    int x = clientRect.left + 2;
    short length = 0;
    const char* start = GetLineStart(cursorRow, &length);
    if (cursorCol != 0 && start) {
        // The line is copied in order to end it with a zero at the cursor; the buffer is sized
        // from the line's length, and n never exceeds that length.
        CheckBufLen((short)(length + 3));
        const int n = cursorCol <= length ? cursorCol : length;
        std::memcpy(lineBuffer, start, (std::size_t)n);
        lineBuffer[n] = 0;
        if (KitScreen* scr = Screen()) x += scr->TextWidth(lineBuffer, font, (short)n);
    }
    cursorPoint = KitPoint((short)(x + hShift), LineTop(cursorRow));
}

void KitEditBox::MoveCursor(int dir) {
    const int i = IndexOf(Cursor());
    if (dir < 0) {
        if (cursorCol == 0) return;
        int step = 1;
        // The byte two places back tells how wide the previous character is: column 6 goes to 4 if
        // it starts a two-byte character, else to 5.
        if (i - 2 >= 0 && cursorCol >= 2 && IsMBCSChar(text + i - 2)) step = 2;
        cursorCol = (unsigned short)(cursorCol - step);
    } else if (dir > 0) {
        int step = 1;
        if (text && i < TextLength() && IsMBCSChar(text + i)) step = 2;
        cursorCol = (unsigned short)(cursorCol + step);
    }
}

void KitEditBox::SelectAll() {
    if (!text || !*text) return;
    // The cursor is taken off while EditMode is still set, before the flags change to a marked
    // text without a cursor.
    if (editFlags & EditMode) CursorOff();
    const short last = (short)(lineCount - 1);
    markStart = KitEditPos{};
    markEnd = KitEditPos{LineLength(last), last};
    editFlags = (unsigned char)((editFlags & ~(EditMode | EditMarked | EditMarking)) | EditMarked);
    SetOwnedEnabled(0);
    DrawNow();
}

// ---- whole-text changes -------------------------------------------------------------------

void KitEditBox::DataSet(const char* s) {
    KitTextBox::DataSet(s);
    UpdateLineStarts();
    // The background captured under the cursor belongs to the old text and must not be put back
    // over the new one.
    if (KitInputCursor::IsInputCursorOwner(this))
        if (KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor) c->EmptyCapturedBackground();
    // The text box has shown the last page and settled its bars already.
    if (IsVisible())
        if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    editFlags &= (unsigned char)~EditMarked;
    // Keeps the cursor near its old place on the screen. Half a line is added because a click on a
    // line's exact top counts as the line above: with T 10 and h 16, row 1 starts at 28, which
    // alone would give row 0.
    if (text) GetCursorRowColFromClick(KitPoint(cursorPoint.x, (short)(cursorPoint.y + lineHeight / 2)), 0);
    else SetCursor(KitEditPos{});
    GetCursorPointFromRowCol();
    if (status & StatusCurrent) {
        editFlags |= EditMode;
        SetOwnedEnabled(1);
    }
}

void KitEditBox::Append(const char* s, int redraw) {
    if (editFlags & EditMode) CursorOff();
    SetCursor(KitEditPos{});
    // The base appends without drawing, so the text is drawn once, after the cursor has moved to
    // its end.
    KitTextBox::Append(s, 0);
    SetCursorRowColFromIndex(EffectiveEnd());
    if (redraw) Draw();
}

void KitEditBox::Resize(KitRect rect) {
    // The lines may wrap differently: the cursor keeps its byte.
    const unsigned short index = IndexOf(Cursor());
    if (editFlags & EditMode) CursorOff();
    KitTextBox::Resize(rect);
    SetCursorRowColFromIndex(index);
}

// ---- messages -----------------------------------------------------------------------------

void KitEditBox::FocusGained() {
    if (IsEditable()) {
        // A drag has begun already, so its mark is kept and edit mode is not entered.
        if (editFlags & EditMarking) {
            DrawNow();
            return;
        }
        // A cursor still at the very start is moved to the end of the text; one placed elsewhere
        // stays where it was.
        if (text && Cursor() == KitEditPos{}) {
            prevCursor = KitEditPos{};
            SetCursorRowColFromIndex((unsigned short)TextLength());
        } else if (!text) {
            SetCursor(KitEditPos{});
        }
        editFlags |= EditMode;
        SetOwnedEnabled(1);
        editFlags &= (unsigned char)~EditMarked;
        InitSharedCursor();
        // SetOwnedEnabled does nothing while another box owns the cursor, so the value is set
        // directly once the cursor has been initialised for this box.
        if (KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor) c->enabled = -1;
        DrawNow();
        return;
    }
    // An enabled box that cannot be edited shows its whole text as marked and gets no cursor.
    if ((style & StyleEnabled) && text) {
        prevCursor = Cursor();
        markStart = KitEditPos{};
        SetCursorRowColFromIndex((unsigned short)TextLength());
        markEnd = Cursor();
        editFlags |= EditMarked;
        DrawNow();
    }
}

void KitEditBox::PenDown(const KitMessage& m) {
    if (editFlags & EditMode) CursorOff();
    if (editFlags & EditMarked) {
        editFlags &= (unsigned char)~(EditMarked | EditMarking);
        DrawNow();
    }
    // Message handles moves and the release as a drag just while the box owns the pointer.
    CapturePointer();
    GetCursorRowColFromClick(m.point, 0);
    // Both ends start at the click; PenUp compares them to tell a click from a drag.
    markStart = markEnd = Cursor();
    editFlags = (unsigned char)((editFlags & ~(EditMode | EditMarked | EditMarking)) | EditMarking);
}

void KitEditBox::PenUp(const KitMessage& m) {
    editFlags &= (unsigned char)~EditMarking;
    // Equal ends mean a plain click, which starts editing at that place. Otherwise the mark stays
    // and signal 8 is sent.
    if (markStart == markEnd) {
        editFlags = (unsigned char)((editFlags | EditMode) & ~EditMarked);
        SetOwnedEnabled(1);
        DrawCursor();
    } else {
        editFlags = (unsigned char)((editFlags & ~(EditMode | EditMarking)) | EditMarked);
        SetOwnedEnabled(0);
        Signal(8);
    }
    ReleasePointer();
    if (!fullRect.Contains(m.point)) editFlags &= (unsigned char)~EditPointerOver;
}

void KitEditBox::KeyDown(const KitMessage& m, unsigned short& answer) {
    answer = 0;
    const unsigned short key = m.data;
    // The low three bits of number are the modifier keys. Such keys are tried as commands first,
    // then as input, and what neither takes goes to the text box.
    const short shift = (short)(m.number & 0x7);
    if (shift && CheckControlKey(key, shift)) return;
    if (InsertKey(key)) {
        Signal(9);
        return;
    }
    answer = KitTextBox::Message(m);
}

unsigned short KitEditBox::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgHide:
        if (KitInputCursor::IsInputCursorOwner(this)) CursorOff();
        if (editFlags & EditMode) {
            editFlags &= (unsigned char)~EditMode;
            SetOwnedEnabled(0);
            Signal(10);
        }
        editFlags &= (unsigned char)~EditPointerOver;
        return KitTextBox::Message(m);
    case MsgPointerMove:
        if (!(status & StatusOwnsPointer)) return KitTextBox::Message(m);
        // Dragging above the box scrolls one line before the place is worked out, so the mark
        // grows into the line just shown.
        if (markStart != markEnd && m.point.y < clientRect.top) LineUp();
        GetCursorRowColFromClick(m.point, 0);
        CheckMarkMove();
        return 0;
    case MsgPointerDown:
        if (!IsEditable()) return KitTextBox::Message(m);
        PenDown(m);
        return 0;
    case MsgPointerUp:
        if (!(status & StatusOwnsPointer)) return KitTextBox::Message(m);
        PenUp(m);
        return 0;
    case MsgGainFocus:
        KitTextBox::Message(m);
        FocusGained();
        return 0;
    case MsgLoseFocus:
        // The base handles the loss first. Leaving edit mode sends signal 10, while dropping a
        // mark just redraws the box.
        KitTextBox::Message(m);
        editFlags &= (unsigned char)~EditPointerOver;
        if (editFlags & EditMode) {
            CursorOff();
            editFlags &= (unsigned char)~EditMode;
            SetOwnedEnabled(0);
            Signal(10);
        } else if (editFlags & EditMarked) {
            editFlags &= (unsigned char)~EditMarked;
            DrawNow();
        }
        CursorOff();
        return 0;
    case MsgPointerEnter:
        if (IsEditable()) editFlags |= EditPointerOver;
        return 0;
    case MsgPointerExit: editFlags &= (unsigned char)~EditPointerOver; return 0;
    case MsgVScroll:
    case MsgHScroll:
        if (!(editFlags & EditMode)) return KitTextBox::Message(m);
        // The cursor is off while the text scrolls and is drawn again at its new place afterwards.
        CursorOff();
        KitTextBox::Message(m);
        DrawCursor();
        return 0;
    case MsgKeyDown: {
        // Without a cursor or a mark, keys go to the text box as in a box that cannot be edited.
        if (!IsEditable() || !(editFlags & (EditMode | EditMarked))) return KitTextBox::Message(m);
        unsigned short answer = 0;
        KeyDown(m, answer);
        return answer;
    }
    case MsgCut:
        // The copy has to be made before the marked text is deleted.
        CopyToScratchPad();
        // A read-only box copies only.
        if (!IsEditable()) return 0;
        DeleteMarkedText();
        Signal(9);
        return 0;
    case MsgCopy: CopyToScratchPad(); return 0;
    case MsgPaste:
        if (!IsEditable()) return 0;
        PasteFromScratchPad();
        Signal(9);
        return 0;
    case MsgSaveInputState:
        if (m.pointer) {
            auto* state = new KitEditBoxInputState();
            state->SaveState(this);
            StoreInputState(m.pointer, state);
        }
        return 0;
    default: return KitTextBox::Message(m);
    }
}

// ---- input state ----------------------------------------------------------------------------

void KitEditBoxInputState::SaveState(KitEditBox* b) {
    box = b;
    if (!b) return;
    cursor = b->Cursor();
    markStart = b->markStart;
    markEnd = b->markEnd;
    cursorPoint = b->cursorPoint;
    prevCursor = b->prevCursor;
    prevCursorPoint = b->prevCursorPoint;
    topLine = b->topLine;
    highlightedLine = b->highlightedLine;
    hOffset = b->hOffset;
    windowFirst = b->windowFirst;
    windowLast = b->windowLast;
    hShift = b->hShift;
    // Kept so that Restore can tell whether the text has changed length since.
    textLength = b->textLength;
    flags = (unsigned char)(b->editFlags & 0x07);
}

void KitEditBoxInputState::Restore() {
    // Rows, columns and marks refer to the saved text, so nothing is restored without a box or
    // when the length differs.
    if (!box || box->textLength != textLength) return;
    box->SetCursor(cursor);
    box->markStart = markStart;
    box->markEnd = markEnd;
    box->cursorPoint = cursorPoint;
    box->prevCursor = prevCursor;
    box->prevCursorPoint = prevCursorPoint;
    // The three saved bits replace the box's own, and its other flags keep their present values.
    box->editFlags = (unsigned char)((box->editFlags & ~0x07) | (flags & 0x07));
    const bool editing = (flags & KitEditBox::EditMode) != 0;
    KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor;
    if (c && KitInputCursor::GetCursorOwner() == box) c->enabled = editing ? 1 : 0;
    // The line-start cache refills itself around the restored top line.
    box->topLine = topLine;
    box->highlightedLine = highlightedLine;
    box->hOffset = hOffset;
    box->hShift = hShift;
    KitInputCursor::ICURinfo info;
    info.height = box->lineHeight;
    info.insetTop = 2;
    info.insetBottom = 2;
    if ((c = KitTextInputCursor::Instance())) {
        c->InitCursor(box, KitInputCursor::ICURBar, info);
        // Set again after InitCursor, which makes it hold even if another box owned the cursor at
        // the test above.
        c->enabled = editing ? -1 : 0;
    }
    if (KitScreen* scr = KitThing::Screen()) scr->Invalidate(box->fullRect);
    box->Draw();
}

// Keys, pen and the sliding view of the one-line field.
#include <cstdlib>
#include <cstring>
#include <string>

#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"

namespace {
short cursorWidth() {
    KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor;
    // Before a cursor exists, a width of 2 is assumed so that the layout can still be computed.
    return c ? c->GetCursorWidth() : 2;
}

// A code above 0xFF is a two-byte character, high byte first: 0x8140 gives 0x81 and 0x40, while
// 0x41 gives one byte.
std::string characterBytes(unsigned short code) {
    std::string s;
    if (code > 0xFF) s += (char)(code >> 8);
    s += (char)(code & 0xFF);
    return s;
}
}

// ---- characters and widths ---------------------------------------------------------------

int KitString::CharSize(int i) const {
    // Outside the text the size is 1, not 0, so loops that step by it go on moving.
    if (!text || i < 0 || i >= Length()) return 1;
    // A first byte directly before the terminator counts as one byte, so that a step never passes
    // the end.
    return (IsMBCSChar(text + i) && text[i + 1]) ? 2 : 1;
}

short KitString::CharWidth(int i) const {
    if (!text || i < 0 || i >= Length() || !Screen()) return 0;
    return Screen()->TextWidth(text + i, font, (short)CharSize(i));
}

// Limits the range to the text and gives 0 for an empty or reversed one, so callers may pass
// offsets that lie outside.
short KitString::WidthOf(int from, int to) const {
    if (!text || !Screen()) return 0;
    if (from < 0) from = 0;
    if (to > Length()) to = Length();
    if (to <= from) return 0;
    return Screen()->TextWidth(text + from, font, (short)(to - from));
}

// i must be the start of a character or the end of the text, and from 2 upwards text must not be
// null. If a two-byte character begins at i - 2 that is the answer, else i - 1.
int KitString::PrevChar(int i) const {
    if (i <= 0) return 0;
    return (i >= 2 && IsMBCSChar(text + i - 2)) ? i - 2 : i - 1;
}

bool KitString::EndVisible() const {
    if (!text) return true;
    // Nothing fits in the view, so the end cannot be seen either.
    if (lastVisible < firstVisible) return false;
    return lastVisible + CharSize(lastVisible) >= Length();
}

void KitString::DropFirstVisible() {
    // The width must be taken before firstVisible moves on, as it belongs to the character that
    // leaves. The cursor shifts left by it and stays at the same place in the text.
    cursorPos.x = (short)(cursorPos.x - CharWidth(firstVisible));
    firstVisible = (short)(firstVisible + CharSize(firstVisible));
    lastVisible = GetLastVisibleChar(firstVisible);
}

// The reverse of DropFirstVisible, except that lastVisible is not renewed here; the next drawing
// does that.
void KitString::BringInBeforeFirst() {
    const int j = PrevChar(firstVisible);
    cursorPos.x = (short)(cursorPos.x + WidthOf(j, firstVisible));
    firstVisible = (short)j;
}

// ---- the visible window ----------------------------------------------------------------------

short KitString::GetLastVisibleChar(short first) {
    // Gives the offset of the last character that fits whole when the view starts at first, or
    // first - 1 if none fits. When the rest fits completely it is length - 1, which can be the
    // second byte of a character; CharSize then answers 1, and the sum still meets the length.
    if (!text || !*text) return 0;
    // Room for the cursor is kept free. With left 2, right 51 and a cursor of 2, end is 50:
    // characters 10 wide end at 12, 22, 32 and 42, and the fifth at 52 no longer fits.
    const int L = clientRect.left, end = clientRect.right + 1 - cursorWidth();
    if (L > end) return (short)(first - 1);
    const int length = Length();
    int x = L, lastFit = first - 1;
    for (int i = first; i < length;) {
        const int w = CharWidth(i);
        if (x + w > end) {
            rightOfLastVisible = (short)(x + w);
            return (short)lastFit;
        }
        x += w;
        lastFit = i;
        i += CharSize(i);
    }
    return (short)(length - 1);
}

// Walks back from last to find where the view must start so that last is still visible, the
// counterpart of GetLastVisibleChar.
short KitString::GetFirstVisibleChar(short last) {
    if (!text || !*text || last == 0) return 0;
    const int length = Length();
    if (last >= length) last = (short)(length - 1);
    const int L = clientRect.left;
    // An offset on the second byte of a character is moved to its first.
    int i = (last > 0 && IsMBCSChar(text + last - 1)) ? last - 1 : last;
    int space = clientRect.right - cursorWidth();
    for (;;) {
        space -= CharWidth(i);
        // Character i no longer fits, so the view starts behind it. With left 2, right 51, a
        // cursor of 2 and characters 10 wide, space falls from 49 to 39, 29, 19, 9 and -1: from
        // last = 9 the answer is 6.
        if (space < L - 1) return (short)(i + CharSize(i));
        if (i == 0) return space > L ? 0 : (short)CharSize(0);
        i = PrevChar(i);
    }
}

// p is the character the cursor steps over and must point into text; the caller changes neither
// cursorIndex nor x itself.
void KitString::AdvanceCursor(char* p) {
    if (!text || !p) return;
    const int i = (int)(p - text), length = Length();
    const int size = CharSize(i);
    cursorIndex = (short)(cursorIndex + size > length ? length : cursorIndex + size);
    cursorPos.x = (short)(cursorPos.x + CharWidth(i));
    lastVisible = GetLastVisibleChar(firstVisible);
    const int L = clientRect.left, R = clientRect.right;
    if (cursorIndex > lastVisible && cursorIndex < length) {
        // Once the cursor leaves the view, the text slides until the cursor is at three quarters
        // of the field, so that the following steps need no slide. At the end of the text it
        // slides just until the cursor is inside the right edge.
        DropFirstVisible();
        while (cursorPos.x > L + 3 * (R - L) / 4 && !EndVisible() && firstVisible < cursorIndex) DropFirstVisible();
    } else if (cursorIndex >= length && !EndVisible()) {
        while (cursorPos.x >= R && firstVisible < cursorIndex) DropFirstVisible();
    }
}

// p is the character before the cursor. It has to be still in text, as its width is read here, so
// a deletion calls this first.
void KitString::RetardCursor(char* p) {
    if (!text || !p) return;
    const int i = (int)(p - text);
    cursorIndex = (short)(cursorIndex - CharSize(i) < 0 ? 0 : cursorIndex - CharSize(i));
    cursorPos.x = (short)(cursorPos.x - CharWidth(i));
    const int L = clientRect.left, D = L + (clientRect.right - L) / 4;
    // At the left edge the text slides right until the cursor is a quarter into the field or the
    // start is reached: left 2 and right 51 give column 14.
    if (cursorPos.x < L + 2 && cursorPos.x < D)
        while (cursorPos.x < D && firstVisible > 0) BringInBeforeFirst();
}

// Repairs the view after cursorIndex or the text has changed. The steps build on one another:
// first the view start is brought into the text and not behind the cursor, then the cursor is
// brought in at the right, and last the view moves back if the end is visible, to leave no
// needless gap.
void KitString::AdjustVisibleString() {
    if (!text) return;
    const short before = firstVisible;
    const short length = Length();
    if (firstVisible >= length) firstVisible = GetFirstVisibleChar(length);
    if (firstVisible > cursorIndex) firstVisible = cursorIndex;
    lastVisible = GetLastVisibleChar(firstVisible);
    if (cursorIndex >= lastVisible) {
        firstVisible = GetFirstVisibleChar(cursorIndex);
        lastVisible = GetLastVisibleChar(firstVisible);
    }
    if (EndVisible()) {
        firstVisible = GetFirstVisibleChar(lastVisible);
        lastVisible = GetLastVisibleChar(firstVisible);
    }
    // x is renewed just when the view moved. A caller that changed cursorIndex must set x itself.
    if (firstVisible != before)
        cursorPos.x = (short)(clientRect.left + 1 + WidthOf(firstVisible, cursorIndex));
}

void KitString::SetCursorPos(KitPoint p) {
    const int L = clientRect.left, T = clientRect.top, R = clientRect.right;
    const int x = p.x;
    auto toStart = [&] {
        cursorIndex = firstVisible = 0;
        cursorPos = KitPoint((short)(L + 1), (short)T);
    };
    // More than 12 columns outside the field the pen jumps to the start or the end of the text;
    // closer in, the view slides in steps.
    if (!text || x < L - 12) {
        toStart();
        return;
    }
    const int length = Length();
    if (x > R + 12) {
        // The last character may take two bytes, and the view is computed from its first.
        lastVisible = (short)((length >= 2 && IsMBCSChar(text + length - 2)) ? length - 2 : length - 1);
        firstVisible = GetFirstVisibleChar(lastVisible);
        cursorIndex = (short)length;
        cursorPos = KitPoint((short)(L + 1 + WidthOf(firstVisible, length)), (short)T);
        return;
    }
    if (x <= L + 1) {
        // Near the left edge the view slides back a quarter of the field.
        int at = L + 1;
        while (at < L + (R - L) / 4 && firstVisible > 0) {
            const int j = PrevChar(firstVisible);
            at += WidthOf(j, firstVisible);
            firstVisible = (short)j;
        }
    } else if (x >= R - 1) {
        lastVisible = GetLastVisibleChar(firstVisible);
        // The right end of the visible text moves to three quarters of the field, which brings new
        // characters in at the right, unless the end is already visible.
        int at = L + 1 + WidthOf(firstVisible, lastVisible + CharSize(lastVisible));
        while (at > L + 3 * (R - L) / 4 && !EndVisible()) {
            at -= CharWidth(firstVisible);
            firstVisible = (short)(firstVisible + CharSize(firstVisible));
            lastVisible = GetLastVisibleChar(firstVisible);
        }
    }
    // The search runs after the slide, because it starts from the new firstVisible.
    int i = firstVisible, cx = L + 1;
    while (i < length) {
        const int w = CharWidth(i);
        if (x >= cx + w) {
            cx += w;
            i += CharSize(i);
            continue;
        }
        // Inside a character the nearer side wins. With cx 20 and a width of 10, x = 26 puts the
        // cursor behind it at 30; x = 25 is a tie and stays at 20.
        if (cx + w - x < x - cx) {
            cx += w;
            i += CharSize(i);
        }
        break;
    }
    cursorIndex = (short)i;
    cursorPos = KitPoint((short)cx, (short)T);
    lastVisible = GetLastVisibleChar(firstVisible);
    while (cursorIndex > lastVisible + CharSize(lastVisible) && cursorPos.x > L + 3 * (R - L) / 4 &&
           firstVisible < cursorIndex)
        DropFirstVisible();
}

// ---- pen -------------------------------------------------------------------------------------

void KitString::PenDown(const KitMessage& m) {
    // This tap has just brought the focus and the text is marked whole, so it must not place a
    // cursor unless tapToEdit asks for it.
    if ((editFlags & EditPending) && !tapToEdit) return;
    CapturePointer();
    lastPenX = m.point.x;
    freshPenDown = 1;
    SetCursorPos(m.point);
    // The drag begins with an empty range at the cursor; if PenUp finds it still empty, the tap
    // was a plain cursor placement.
    dragAnchor = markStart = markEnd = cursorIndex;
    editFlags &= (unsigned char)~(EditEditing | EditMarked | EditPenSelect);
    // With text the editing waits for PenUp, and KeyDown ignores plain keys until then. An empty
    // field has nothing to select and edits at once.
    editFlags |= text ? EditPenSelect : EditEditing;
    if (!text) EnableCursor(true);
    if (Screen()) Screen()->Invalidate(clientRect);
    HideCursor();
    Draw();
}

void KitString::PenMove(const KitMessage& m) {
    const int x = m.point.x, screenWidth = KIT_VIRTUAL_XSIZE;
    if (x < 0 || x >= screenWidth || !(editFlags & EditPenSelect)) return;
    if (freshPenDown) {
        // The first move must cover two columns, so a slightly shaking pen remains a tap.
        if (std::abs(x - lastPenX) < 2) return;
        freshPenDown = 0;
    } else {
        // At the edge of the screen x can no longer change, so moves without a change are let
        // through there and the view keeps sliding.
        const bool atEdge = x <= 3 || x >= screenWidth - 4;
        if (!atEdge && std::abs(x - lastPenX) < 2) return;
    }
    lastPenX = (short)x;
    const short before = cursorIndex;
    SetCursorPos(m.point);
    if (cursorIndex == before) return;
    // The anchor stays one end of the mark. From anchor 5 a drag to 8 marks 5 to 8; going back to
    // 3 sets the start to 3 and pulls the end back to 5.
    if (cursorIndex < dragAnchor) {
        markStart = cursorIndex;
        if (markEnd > dragAnchor) markEnd = dragAnchor;
    } else {
        markEnd = cursorIndex;
        if (markStart < dragAnchor) markStart = dragAnchor;
    }
    editFlags = (unsigned char)((editFlags | EditMarked) & ~EditEditing);
    DrawMarked();
}

void KitString::PenUp(const KitMessage&) {
    if (editFlags & EditPending) {
        editFlags &= (unsigned char)~EditPending;
        // The tap that brought the focus ends here with the text still marked; the next one places
        // the cursor. PenDown returned early, so no pointer was captured for it.
        if (!tapToEdit) return;
        tapToEdit = 0;
        // The pen selection of this tap ends with it, or keys would stay
        // blocked.
        editFlags = (unsigned char)((editFlags | EditEditing) & ~(EditMarked | EditPenSelect));
        EnableCursor(true);
        DrawNow();
        ReleasePointer();
        return;
    }
    if (!(status & StatusOwnsPointer)) return;
    if (!(editFlags & EditPenSelect)) {
        ReleasePointer();
        return;
    }
    editFlags &= (unsigned char)~EditPenSelect;
    if (markStart == markEnd) {
        editFlags = (unsigned char)((editFlags | EditEditing) & ~EditMarked);
        EnableCursor(true);
        DrawNow();
        ReleasePointer();
        return;
    }
    // A real range was dragged: the mark stays, the cursor goes off, and the parent hears of it by
    // signal 8 if the mask admits it.
    editFlags = (unsigned char)((editFlags | EditMarked) & ~EditEditing);
    EnableCursor(false);
    Signal(8);
    ReleasePointer();
}

// ---- keys ------------------------------------------------------------------------------------

void KitString::KeyDown(const KitMessage& m) {
    const unsigned short code = m.data;
    const short flags = (short)(m.number & 0xFFFF);
    // Runs ahead of the check for editable fields, so shifted marking works in a read-only text
    // too.
    if ((flags & 0x0007) && CheckControlKey((short)code, flags)) return;
    if ((editFlags & EditPenSelect) || !IsEditable()) return;
    if (InsertKey(code)) {
        DrawNow();
        // These keys leave the text alone, so they send no signal 9. 13, 606 and 607 have sent
        // their own signal in InsertKey.
        const bool moveOrSignal = code == 13 || code == 602 || code == 603 || (code >= 606 && code <= 609);
        if (!moveOrSignal) Signal(9);
        return;
    }
    if (code == 27) {
        // With nothing to give back the key is the dialog's: its Esc button
        // cancels it, as it does when no field holds the caret.
        if (ShowsUndoText() && InDialog()) {
            KitThing::Message(m);
            return;
        }
        Revert(true);
        return;
    }
    KitThing::Message(m);
}

bool KitString::ShowsUndoText() const {
    // A missing text and an empty one count as equal.
    return std::strcmp(text ? text : "", undoText ? undoText : "") == 0;
}

bool KitString::InDialog() const {
    for (const KitThing* a = parent; a; a = a->parent)
        if (a->type == TypeDialog) return true;
    return false;
}

int KitString::CheckControlKey(short code, short flags) {
    // KeyDown lets three flag bits through but marking needs one of the lower two, so the third
    // alone falls back to the plain key.
    if (!(flags & 0x0003) || (code != 608 && code != 609)) return 0;
    const bool marked = (editFlags & EditMarked) != 0;
    auto beginMark = [&] {
        editFlags = (unsigned char)((editFlags | EditMarked) & ~EditEditing);
        EnableCursor(false);
    };
    if (code == 608) {
        // At the start, as at the end below, the key is still used up and does not reach
        // InsertKey.
        if (!text || cursorIndex <= 0) return 1;
        if (!marked) {
            // The old cursor place becomes the fixed end before the cursor moves: from 4, Left
            // marks 3 to 4.
            markEnd = cursorIndex;
            beginMark();
        }
        RetardCursor(text + PrevChar(cursorIndex));
        markStart = cursorIndex;
        DrawMarked();
    } else {
        if (!text || cursorIndex >= Length()) return 1;
        if (!marked) {
            markStart = cursorIndex;
            beginMark();
        }
        const short first = firstVisible;
        AdvanceCursor(text + cursorIndex);
        markEnd = cursorIndex;
        // If the view did not slide, repainting the client is enough.
        if (firstVisible == first) DrawMarked();
        else DrawNow();
    }
    Signal(8);
    return 1;
}

void KitString::ReplaceMarkedText(unsigned short code) {
    if (!(editFlags & EditMarked) || !text) return;
    const std::string ch = characterBytes(code);
    const short length = Length();
    // A two-byte character in place of one byte makes the text longer, so a full field refuses it
    // and keeps the mark.
    if (maxLength != -1 && ch.size() == 2 && markEnd - markStart == 1) {
        const bool full = byteMode ? length >= maxLength : MBCSStrLength(text) > maxLength;
        if (full) return;
    }
    const short s = markStart < 0 ? 0 : markStart, e = markEnd > length ? length : markEnd;
    if (s == 0 && e >= length) {
        DataSetPreserveCursor(ch.c_str());
        firstVisible = 0;
        cursorIndex = (short)((short)ch.size() > Length() ? Length() : (short)ch.size());
        cursorPos.x = (short)(clientRect.left + 1 + WidthOf(0, cursorIndex));
    } else {
        // "abcdef" with 2 to 4 marked and X typed becomes "abXef" with the cursor at 3.
        std::string joined(text, (std::size_t)s);
        joined += ch;
        joined.append(text + e);
        DataSetPreserveCursor(joined.c_str());
        cursorIndex = (short)(s + (short)ch.size());
        // Storing may have cut the text at its maximum, so the cursor is limited to what remains.
        if (cursorIndex > Length()) cursorIndex = Length();
        cursorPos.x = (short)(clientRect.left + 1 + WidthOf(firstVisible, cursorIndex));
        AdjustVisibleString();
    }
    // Has to follow the storing: a field still pending gets its new text marked by DataSet, and
    // that mark is removed here.
    editFlags = (unsigned char)((editFlags | EditEditing) & ~EditMarked);
    EnableCursor(true);
}

// A 1 means the key was used. After a 0, KeyDown passes it to the base class, or treats it as Esc
// if it is 27.
int KitString::InsertKey(unsigned short code) {
    const bool marked = (editFlags & EditMarked) != 0;
    const short length = Length();
    const int L = clientRect.left, T = clientRect.top, R = clientRect.right;
    auto unmark = [&] {
        editFlags = (unsigned char)((editFlags | EditEditing) & ~(EditMarked | EditPending));
        EnableCursor(true);
    };
    if (IsDrawableChar(code)) {
        if (marked) {
            ReplaceMarkedText(code);
            editFlags = (unsigned char)((editFlags & ~EditPending) | EditModified);
            return 1;
        }
        const int count = text ? (byteMode ? length : MBCSStrLength(text)) : 0;
        // A full field refuses the character. With a mark the branch above applies instead, as the
        // new character replaces something.
        if (maxLength > 0 && text && count >= maxLength) {
            DrawNow();
            return 0;
        }
        const std::string ch = characterBytes(code);
        const short at = text ? cursorIndex : 0;
        std::string joined = text ? std::string(text, (std::size_t)at) : std::string();
        joined += ch;
        if (text) joined.append(text + at);
        cursorIndex = at;
        DataSetPreserveCursor(joined.c_str());
        // The text is stored with the cursor still before the new character, and AdvanceCursor
        // then steps over it and slides the view if needed: "ac" at 1 with b gives "abc" and 2.
        if (text) AdvanceCursor(text + at);
        editFlags |= EditModified;
        return 1;
    }
    switch (code) {
    case 8:
        if (marked) {
            DeleteMarkedText();
            editFlags &= (unsigned char)~EditPending;
            return 1;
        }
        if (text && cursorIndex > 0) {
            const int j = PrevChar(cursorIndex);
            std::string rest(text, (std::size_t)j);
            rest.append(text + cursorIndex);
            // Must come before the text is replaced, while the character to be removed can still
            // be measured.
            RetardCursor(text + j);
            DataSetPreserveCursor(rest.c_str());
            AdjustVisibleString();
        }
        break;
    case 600:
        if (marked) {
            DeleteMarkedText();
            editFlags &= (unsigned char)~EditPending;
            return 1;
        }
        if (text && cursorIndex < length) {
            const int size = CharSize(cursorIndex);
            // Closes the gap in place, terminator included: at 2 in "abcdef" 4 bytes move, "def"
            // and the zero. This writes into text itself and so relies on the field holding its
            // own copy.
            std::memmove(text + cursorIndex, text + cursorIndex + size, (std::size_t)(length - cursorIndex - size + 1));
            // textLength counts the terminator, and Length() takes it off again. As DataSet is not
            // involved, length and view are kept up by hand here.
            textLength = (unsigned short)(textLength - size);
            if (!*text) StoreLine(nullptr, 0);
            lastVisible = GetLastVisibleChar(firstVisible);
            if (EndVisible()) {
                firstVisible = GetFirstVisibleChar(lastVisible);
                lastVisible = GetLastVisibleChar(firstVisible);
                cursorPos.x = (short)(L + 1 + WidthOf(firstVisible, cursorIndex));
            }
            if (Screen()) Screen()->Invalidate(clientRect);
        }
        break;
    case 602:
    case 608:
        if (marked) unmark();
        // With a mark, plain Left acts like 602 and goes to the start of the text, not to the
        // start of the mark. Right below behaves likewise with the end.
        if (marked || code == 602) {
            if (cursorIndex != 0) {
                cursorIndex = firstVisible = 0;
                lastVisible = GetLastVisibleChar(0);
                cursorPos = KitPoint((short)(L + 1), (short)T);
                if (Screen()) Screen()->Invalidate(clientRect);
            }
        } else if (text && cursorIndex > 0) {
            RetardCursor(text + PrevChar(cursorIndex));
            if (Screen()) Screen()->Invalidate(clientRect);
        }
        break;
    case 603:
    case 609:
        if (marked) unmark();
        if (marked || code == 603) {
            if (text) {
                cursorPos.x = (short)(L + 1 + WidthOf(0, length));
                firstVisible = 0;
                // x starts as if the whole text were shown, and characters drop off at the left
                // until it is inside the field. With left 2, right 51 and ten characters 10 wide,
                // x falls from 102 + 1 to 43 and the view starts at 6.
                while (cursorPos.x >= R && firstVisible < length) {
                    cursorPos.x = (short)(cursorPos.x - CharWidth(firstVisible));
                    firstVisible = (short)(firstVisible + CharSize(firstVisible));
                }
                cursorIndex = length;
                cursorPos.y = (short)T;
                if (Screen()) Screen()->Invalidate(clientRect);
            }
        } else if (text) {
            // A cursor inside the last two-byte character counts as at the
            // end; at the start there is no byte before it to look at.
            const bool atEnd = cursorIndex >= length ||
                               (cursorIndex > 0 && cursorIndex == length - 1 && IsMBCSChar(text + cursorIndex - 1));
            if (!atEnd) {
                AdvanceCursor(text + cursorIndex);
                if (Screen()) Screen()->Invalidate(clientRect);
            }
        }
        break;
    case 606: Signal(11); break;
    case 607: Signal(12); break;
    case 13: Signal(13); break;
    default:
        if (!marked) DrawNow();
        return 0;
    }
    editFlags |= EditModified;
    return 1;
}

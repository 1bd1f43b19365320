// Keys, insertion, deletion and the scratch pad of the edit box.
#include <algorithm>

#include "core/QDString.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

namespace {
// The bytes of a one- or two-byte character code.
std::string characterBytes(unsigned short ch) {
    std::string s;
    if (ch > 0xFF) s.push_back((char)(ch >> 8));
    s.push_back((char)(ch & 0xFF));
    return s;
}

// The keys that InsertKey treats as plain movement. With a selection present they drop it and then
// move the cursor; 604 and 605 are not among them.
bool isCursorKey(unsigned short key) { return key == 602 || key == 603 || (key >= 606 && key <= 609); }
} // namespace

// ---- keys --------------------------------------------------------------------------------

void KitEditBox::DropSelection() {
    // The text and the cursor's place stay as they are; only the mode changes. The redraw is
    // needed to take the highlight off the screen.
    editFlags = (unsigned char)((editFlags | EditMode) & ~EditMarked);
    SetOwnedEnabled(1);
    DrawNow();
}

void KitEditBox::ToEndOfPreviousLine() {
    // The row must change first, as the length wanted is that of the new row. Callers make sure
    // the cursor is not on row 0.
    cursorRow = (short)(cursorRow - 1);
    cursorCol = LineLength(cursorRow);
}

int KitEditBox::InsertKey(unsigned short key) {
    const bool drawable = IsDrawableChar(key);
    // With a selection, a drawable key replaces it, and 8 or 600 removes it and stops there, so no
    // further character is lost. Key 13 removes it and goes on to insert the line end below; other
    // keys that do not move the cursor are ignored.
    if (editFlags & EditMarked) {
        if (drawable) {
            ReplaceMarkedText(key);
            // EditMode has to be back on before DrawCursor, which returns at once without it.
            editFlags = (unsigned char)((editFlags | EditMode) & ~EditMarked);
            SetOwnedEnabled(1);
            DrawCursor();
            return 1;
        }
        if (key == 8 || key == 600) {
            DeleteMarkedText();
            return 1;
        }
        if (key == 13) DeleteMarkedText();
        else if (isCursorKey(key)) DropSelection();
        else return 0;
    }
    const bool editing = (editFlags & EditMode) != 0;
    const short h = lineHeight;
    switch (key) {
    case 8:
        // At column 0 of row 0 there is nothing before the cursor to remove.
        if (Cursor() != KitEditPos{}) {
            CursorOff();
            RemoveCharAtCursor(1);
        }
        return 1;
    case 13:
        InsertCharAtCursor(13);
        // The cursor goes to the start of the new line, unless the text has reached its maximum
        // length; then the column stays where InsertCharAtCursor placed it.
        if (maxLength == NoMaximum || TextLength() < maxLength) cursorCol = 0;
        DrawCursor();
        return 1;
    case 600:
        if (text) {
            CursorOff();
            RemoveCharAtCursor(0);
        }
        return 1;
    case 602:
        if (cursorCol != 0) {
            CursorOff();
            cursorCol = 0;
            DrawCursor();
        }
        return 0;
    case 603: {
        CursorOff();
        short length = 0;
        const char* start = GetLineStart(cursorRow, &length);
        cursorCol = (unsigned short)length;
        // A two-byte character cut by the wrap: the cursor stays before it.
        if (start && length > 0 && IsMBCSChar(start + length - 1)) --cursorCol;
        DrawCursor();
        return 0;
    }
    case 606:
        GetCursorPointFromRowCol();
        if (cursorRow > topLine) {
            CursorOff();
            // Moving up keeps the horizontal place by simulating a click half a line above the
            // cursor's top. With a line height of 16 and the cursor at y 100, it tests y 92, the
            // middle of the line at 84 to 99.
            GetCursorRowColFromClick(KitPoint(cursorPoint.x, (short)(cursorPoint.y - h / 2)), 0);
            DrawCursor();
        } else if (cursorRow == topLine && cursorRow != 0 && topLine != 0 && vScroll) {
            CursorOff();
            // The target row lies above the visible ones, so the click is allowed above the box.
            // AutoScrollUp compares cursorRow with topLine and so has to come after the move.
            GetCursorRowColFromClick(KitPoint(cursorPoint.x, (short)(cursorPoint.y - h / 2)), 1);
            AutoScrollUp();
            DrawCursor();
        }
        return 0;
    case 607:
        if (cursorRow < lineCount - 1) {
            GetCursorPointFromRowCol();
            CursorOff();
            // One and a half lines down from the cursor's top is the middle of the next line: with
            // height 16 and y 100 it tests y 124, inside 116 to 131.
            GetCursorRowColFromClick(KitPoint(cursorPoint.x, (short)(cursorPoint.y + 3 * h / 2)), 0);
            CheckAutoScrollDown();
            DrawCursor();
        }
        return 0;
    case 608:
        if (cursorCol != 0) {
            if (editing) CursorOff();
            MoveCursor(-1);
            if (hScroll) {
                // CheckAutoScrollLeft judges by cursorPoint, which MoveCursor leaves to be worked
                // out again.
                GetCursorPointFromRowCol();
                DrawOneLine(cursorRow);
                CheckAutoScrollLeft();
            }
        } else if (cursorRow == 0) {
            return 0;
        } else {
            if (editing) CursorOff();
            // From column 0 the cursor goes to the end of the line above. On the top visible line
            // this happens only when the box can scroll up; otherwise the cursor stays.
            if (cursorRow > topLine) {
                ToEndOfPreviousLine();
            } else if (topLine != 0 && vScroll) {
                ToEndOfPreviousLine();
                AutoScrollUp();
            }
        }
        DrawCursor();
        return 0;
    case 609:
        CursorOff();
        if (cursorCol < LineLength(cursorRow)) {
            MoveCursor(1);
            if (hScroll) {
                GetCursorPointFromRowCol();
                DrawOneLine(cursorRow);
                CheckAutoScrollRight();
            }
        } else if (cursorRow + 1 < lineCount) {
            cursorRow = (short)(cursorRow + 1);
            cursorCol = 0;
            CheckAutoScrollDown();
        }
        DrawCursor();
        return 0;
    default:
        if (!drawable) return 0;
        InsertCharAtCursor(key);
        return 1;
    }
}

int KitEditBox::CheckControlKey(unsigned short key, short shift) {
    if (!(shift & 0x3)) return 0;
    const bool hadSelection = (editFlags & EditMarked) != 0;
    // A new selection starts empty at the cursor. markStart keeps this place as the anchor, while
    // CheckMarkMove later carries markEnd along with the cursor.
    if (!hadSelection) markStart = markEnd = Cursor();
    const short h = lineHeight;
    switch (key) {
    case 602:
        if (cursorCol == 0) return 0;
        cursorCol = 0;
        break;
    case 606:
        if (cursorRow > topLine) {
            GetCursorPointFromRowCol();
            GetCursorRowColFromClick(KitPoint(cursorPoint.x, (short)(cursorPoint.y - h / 2)), 0);
            GetCursorPointFromRowCol();
        } else if (cursorRow == topLine && topLine != 0 && vScroll) {
            // Unlike the plain key in InsertKey, marking upward from the top visible line goes to
            // column 0 of the row above, not to the same horizontal place.
            cursorRow = (short)(cursorRow - 1);
            cursorCol = 0;
            AutoScrollUp();
        }
        break;
    case 607:
        if (cursorRow < lineCount - 1) {
            GetCursorPointFromRowCol();
            GetCursorRowColFromClick(KitPoint(cursorPoint.x, (short)(cursorPoint.y + 5 * h / 4)), 0);
            CheckAutoScrollDown();
            GetCursorPointFromRowCol();
        }
        break;
    case 608:
        if (cursorCol != 0) {
            MoveCursor(-1);
        } else if (cursorRow > 0) {
            // Must be read before ToEndOfPreviousLine changes cursorRow, because it decides
            // afterwards whether to scroll.
            const bool atTop = cursorRow == topLine;
            if (!atTop || (topLine != 0 && vScroll)) {
                // Marking back over a line end ends one character before
                // the end of the previous line.
                ToEndOfPreviousLine();
                if (cursorCol != 0) MoveCursor(-1);
                if (atTop) AutoScrollUp();
            }
        }
        break;
    case 609:
        if (!text) return 0;
        if (cursorCol < LineLength(cursorRow)) {
            MoveCursor(1);
        } else if (cursorRow + 1 < lineCount) {
            cursorRow = (short)(cursorRow + 1);
            cursorCol = 0;
            CheckAutoScrollDown();
        }
        break;
    default: return 0;
    }
    if (editFlags & EditMode) CursorOff();
    // The mode flags change only here, past the early returns, so a key that is not used leaves
    // EditMode and EditMarked alone. EditMarked has to be set before CheckMarkMove, whose line
    // drawing depends on it.
    if (!hadSelection) {
        editFlags = (unsigned char)((editFlags & ~EditMode) | EditMarked);
        SetOwnedEnabled(0);
    }
    CheckMarkMove();
    return 1;
}

// ---- inserting and removing ------------------------------------------------------------------

void KitEditBox::InsertCharAtCursor(unsigned short ch) {
    if (editFlags & EditMode) CursorOff();
    const std::string bytes = characterBytes(ch);
    KitScreen* scr = Screen();
    if (!text || !*text) {
        // The character is drawn where the cursor stood, then the cursor
        // after it.
        SetCursor(KitEditPos{});
        GetCursorPointFromRowCol();
        StoreInBox(bytes);
        FillLineStarts(0, 1);
        SetCursorRowColFromIndex((unsigned short)bytes.size());
        if (!scr) return;
        scr->BeginDraw(this);
        DrawCharAtCursor(ch);
        DrawCursor();
        scr->EndDraw();
        return;
    }
    const unsigned short n = (unsigned short)TextLength();
    const unsigned short i = IndexOf(Cursor());
    // Taken before the text changes; compared at the end to tell whether the cursor's line still
    // begins at the same byte.
    const unsigned short oldLineStart = GetLineIndex(cursorRow);
    const bool hadVBar = vScroll != nullptr;
    // The new text is built as a separate string: "abcd" with the cursor at index 2 and X typed
    // gives "abXcd", and the cursor index becomes 3.
    std::string joined(text, i);
    joined += bytes;
    // At the end (or over a lead byte left there) the text ends after it.
    if (i < EffectiveEnd()) joined.append(text + i, (std::size_t)(n - i));
    StoreInBox(joined);
    UpdateLineStarts();
    unsigned int index = i + (unsigned int)bytes.size();
    // Keeps the cursor within the maximum length when the new character would carry it past the
    // limit.
    if (maxLength != NoMaximum && index > maxLength) index = maxLength;
    // After CheckAutoScroll reports a change the line starts are worked out again, and only then
    // is the index turned into a row and column, since these depend on the line layout.
    if (AutoBars() && CheckAutoScroll()) {
        UpdateLineStarts();
        SetCursorRowColFromIndex((unsigned short)index);
        if (vScroll) {
            CheckAutoScrollDown();
            DrawNow();
        }
        return;
    }
    SetCursorRowColFromIndex((unsigned short)index);
    if (vScroll && CheckAutoScrollDown()) {
        if (hadVBar) {
            DrawOneLine((short)(cursorRow - 1));
            DrawCursor();
        } else {
            DrawNow();
        }
        return;
    }
    GetCursorPointFromRowCol();
    if (hScroll) {
        DrawOneLine(cursorRow);
        if (CheckAutoScrollRight()) {
            DrawCursor();
            return;
        }
    }
    // Redrawing one line is enough only if the cursor is on the last line and that line starts
    // where the old one did. Otherwise other rows may have changed, so the whole box is drawn.
    if (GetLineIndex(cursorRow) == oldLineStart && cursorRow == lineCount - 1) {
        DrawOneLine(cursorRow);
        DrawCursor();
    } else {
        DrawNow();
    }
}

void KitEditBox::RemoveCharAtCursor(int backspace) {
    if (!text || !*text) return;
    const int n = TextLength();
    int i = IndexOf(Cursor());
    if (backspace) {
        if (i == 0) return;
        // Backspace becomes a forward delete from one character earlier. With two single bytes and
        // then a two-byte character, index 4 steps back to 2, so that both bytes go together.
        i -= (i >= 2 && IsMBCSChar(text + i - 2)) ? 2 : 1;
    }
    std::string joined(text, (std::size_t)n);
    if (i < EffectiveEnd()) {
        // A lead byte takes the byte after it along; a lead byte that is the last byte of the text
        // is removed alone.
        const int size = (IsMBCSChar(text + i) && i + 1 < n) ? 2 : 1;
        joined.erase((std::size_t)i, (std::size_t)size);
    }
    // The last character gone: no text. Delete at the end of a one-byte
    // text removes nothing.
    if (joined.empty()) {
        DataSet(nullptr);
        Draw();
        return;
    }
    const short oldTop = topLine, oldRow = cursorRow;
    const bool wasLast = cursorRow == lineCount - 1;
    // StoreRaw does no relayout, so UpdateLineStarts must follow before the index can be turned
    // into a row and column.
    StoreRaw(joined);
    UpdateLineStarts();
    if (AutoBars() && CheckAutoScroll()) UpdateLineStarts();
    SetCursorRowColFromIndex((unsigned short)i);
    // Nothing below the cursor needs moving when it was and still is on the last line and the view
    // has not scrolled. If the cursor's row changed, the row it left is redrawn too.
    if (topLine == oldTop && wasLast && cursorRow == lineCount - 1) {
        if (cursorRow != oldRow) DrawOneLine(oldRow);
        DrawOneLine(cursorRow);
        DrawCursor();
    } else {
        DrawNow();
    }
}

void KitEditBox::ReplaceMarkedText(unsigned short ch) {
    if (!text) return;
    KitPoint a, b;
    GetMarkStartAndEnd(&a, &b);
    const unsigned short s = IndexOf(KitEditPos{(unsigned short)a.x, a.y});
    const unsigned short e = IndexOf(KitEditPos{(unsigned short)b.x, b.y});
    const std::string bytes = characterBytes(ch);
    std::string joined = bytes;
    // In "abcdef" with bytes 2 to 4 marked, typing X gives "abXef" and cursor index 3. When the
    // mark covers the text up to EffectiveEnd, the new character becomes the whole text, and a
    // lead byte left at the end goes as well.
    if (!(s == 0 && e >= EffectiveEnd())) {
        joined.assign(text, s);
        joined += bytes;
        joined.append(text + e);
    }
    StoreEdited(joined);
    SetCursorRowColFromIndex((unsigned short)(s + bytes.size()));
    UpdateLineStarts();
    DrawNow();
}

void KitEditBox::DeleteMarkedText() {
    if (!(editFlags & EditMarked)) return;
    // Stays 0 when there is no text, which puts the cursor at the start. Otherwise it becomes the
    // start of the removed part, where the cursor belongs afterwards.
    unsigned short s = 0;
    if (text) {
        KitPoint a, b;
        GetMarkStartAndEnd(&a, &b);
        s = IndexOf(KitEditPos{(unsigned short)a.x, a.y});
        const unsigned short e = IndexOf(KitEditPos{(unsigned short)b.x, b.y});
        if (s == 0 && e >= EffectiveEnd()) {
            StoreInBox(std::string());
        } else {
            std::string rest(text, s);
            rest.append(text + e);
            StoreInBox(rest);
        }
    }
    UpdateLineStarts();
    editFlags |= EditMode;
    SetOwnedEnabled(1);
    SetCursorRowColFromIndex(s);
    editFlags &= (unsigned char)~EditMarked;
    // If the cursor's row no longer exists after the removal, the cursor goes to the end of the
    // last line.
    if (cursorRow >= lineCount) {
        cursorRow = (short)(lineCount - 1);
        cursorCol = LineLength(cursorRow);
    }
    DrawNow();
}

// ---- the scratch pad ----------------------------------------------------------------------

void KitEditBox::CopyToScratchPad() {
    KitPresentationManager* pm = Presentation();
    if (!(editFlags & EditMarked) || !text || !pm) return;
    KitPoint a, b;
    GetMarkStartAndEnd(&a, &b);
    const unsigned short s = IndexOf(KitEditPos{(unsigned short)a.x, a.y});
    const unsigned short e = IndexOf(KitEditPos{(unsigned short)b.x, b.y});
    // An empty selection leaves the scratch pad's content as it was. The string handed over is a
    // temporary that lives only until the call ends.
    if (s < e) pm->SetScratchPad(std::string(text + s, (std::size_t)(e - s)).c_str());
}

void KitEditBox::PasteFromScratchPad() {
    KitPresentationManager* pm = Presentation();
    if (!pm) return;
    QDString clipText;
    pm->GetClipboardText(clipText);
    // A null clipboard text is taken as an empty one, because a std::string must not be built from
    // a null pointer.
    const std::string clip = clipText.Text() ? clipText.Text() : "";
    // Indexes stay within the text, whatever the length of the clip.
    auto clampIndex = [&](std::size_t index) {
        if (maxLength != NoMaximum && index > maxLength) index = maxLength;
        if (index > (std::size_t)TextLength()) index = (std::size_t)TextLength();
        return (unsigned short)index;
    };
    if (!text || !*text) {
        StoreEdited(clip);
        SetCursorRowColFromIndex(clampIndex((std::size_t)TextLength()));
        Draw();
        return;
    }
    if (editFlags & EditMode) CursorOff();
    const std::size_t n = (std::size_t)TextLength();
    if (editFlags & EditMarked) {
        KitPoint a, b;
        GetMarkStartAndEnd(&a, &b);
        const unsigned short s = IndexOf(KitEditPos{(unsigned short)a.x, a.y});
        const unsigned short e = IndexOf(KitEditPos{(unsigned short)b.x, b.y});
        // The clip takes the place of the marked bytes: "abcdef" with 2 to 4 marked and clip "XYZ"
        // gives "abXYZef", with the cursor index at 5, after the clip.
        std::string joined(text, s);
        joined += clip;
        joined.append(text + e);
        StoreEdited(joined);
        SetCursorRowColFromIndex(clampIndex(s + clip.size()));
        Draw();
        CheckAutoScrollDown();
        editFlags = (unsigned char)((editFlags | EditMode) & ~EditMarked);
        SetOwnedEnabled(1);
        DrawCursor();
        return;
    }
    // Without a maximum of its own the text is held to 65535 bytes, the largest index an unsigned
    // short can carry.
    const std::size_t limit = maxLength == NoMaximum ? 65535 : maxLength;
    // Two bytes are kept spare, and a clip that does not fit is refused whole, not cut. With limit
    // 100 and 90 bytes of text, a clip of 8 goes in and one of 9 does not. Draw brings back the
    // cursor switched off above.
    if (n + clip.size() + 2 > limit) {
        Draw();
        return;
    }
    const unsigned short i = IndexOf(Cursor());
    std::string joined(text, i);
    joined += clip;
    joined.append(text + i);
    StoreEdited(joined);
    SetCursorRowColFromIndex(clampIndex(i + clip.size()));
    // After a scroll the whole client area is marked for repainting, so that the Draw below covers
    // more than the lines around the cursor.
    if (AutoBars() && CheckAutoScrollDown())
        if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    Draw();
}

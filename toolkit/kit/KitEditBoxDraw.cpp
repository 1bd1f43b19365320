// Drawing, the cursor and the automatic scrolling of the edit box.
#include <algorithm>
#include <cstring>

#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitScrollBar.h"

// ---- the cursor ----------------------------------------------------------------------------

void KitEditBox::DrawCursor() {
    // DrawCursor works only in EditMode. CheckMarkMove clears that flag while a selection is being
    // extended, so a call during marking leaves the screen as it is.
    if (!(editFlags & EditMode)) return;
    GetCursorPointFromRowCol();
    KitTextInputCursor* c = KitTextInputCursor::mpKitTextInputCursor;
    // Only the owner draws the shared cursor: its clip is the owner's.
    if (!c || KitInputCursor::GetCursorOwner() != this) return;
    KitRect clip = parent ? parent->clipRect : clipRect;
    if (!c->CheckCursorDrawable(clip, cursorPoint) || cursorPoint.y < clientRect.top ||
        cursorPoint.y > clientRect.bottom)
        return;
    if (c->ActivateCursor(cursorPoint, 0, -1)) return;
    // Moved down to a line that cannot be shown: back to where it was.
    if (prevCursor.row < cursorRow) {
        // Aims half a line below the remembered top, which lands in the middle of the old row:
        // with back.y 40 and lineHeight 16 the tested y is 48. The row and column found there
        // become the cursor's place before the second try.
        const KitPoint back = prevCursorPoint;
        GetCursorRowColFromClick(KitPoint(back.x, (short)(back.y + lineHeight / 2)), 0);
        GetCursorPointFromRowCol();
        c->ActivateCursor(cursorPoint, 0, -1);
    }
}

// ---- drawing ---------------------------------------------------------------------------------

void KitEditBox::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    // The cursor goes off before the text is painted over it, and DrawCursor then works out its
    // point afresh and puts it back.
    if (editFlags & EditMode) CursorOff();
    KitTextBox::Draw();
    DrawCursor();
    scr->EndDraw();
}

void KitEditBox::DrawTextLine(short row, KitPoint at, int fill) {
    if ((editFlags & (EditMarked | EditMarking)) && markStart != NoMark) {
        // Marking can run upward, so markEnd may lie above markStart; the rows are sorted before
        // the test. Rows from lo to hi, both included, are painted by DrawMarkedText.
        const short lo = std::min(markStart.row, markEnd.row), hi = std::max(markStart.row, markEnd.row);
        if (row >= lo && row <= hi) {
            DrawMarkedText(row, at);
            return;
        }
    }
    KitTextBox::DrawTextLine(row, at, fill);
}

// Paints one row of the selection as up to three runs: plain text before the mark, marked text,
// plain text after it. A row whose lower edge would reach the bottom of the client area is left
// out altogether.
void KitEditBox::DrawMarkedText(short row, KitPoint at) {
    KitScreen* scr = Screen();
    const short h = lineHeight;
    if (!scr || at.y + h >= clientRect.bottom) return;
    short length = 0;
    const char* start = GetLineStart(row, &length);
    if (!start) return;
    const short right = (short)(clientRect.right - 2), bottom = (short)(at.y + h - 1);
    auto band = [&](short from, short to, unsigned short colour) {
        if (to >= from) scr->Rectangle(this, KitRect(from, at.y, to, bottom), KitColor(colour, colour, KitColor::Fill), 0, 0, 0);
    };
    ClipToClient();
    // An empty line has no bytes to highlight, so a band one space wide in the selection colour
    // shows that it belongs to the selection.
    if (length == 0) {
        band(at.x, right, colors[0]);
        band(at.x, (short)(at.x + scr->TextWidth(" ", font, 1) - 1), colors[1]);
        EndClipToClient();
        return;
    }
    KitPoint a, b;
    GetMarkStartAndEnd(&a, &b);
    // Only the first and last rows of the selection are cut at its columns. For a selection from
    // column 3 of row 2 to column 5 of row 4, row 2 marks from 3 to its end, row 3 marks its whole
    // length and row 4 marks 0 to 5.
    const short from = row == a.y ? std::clamp(a.x, (short)0, length) : (short)0;
    const short to = std::max(from, row == b.y ? std::clamp(b.x, (short)0, length) : length);
    CheckBufLen(length);
    short x = at.x;
    // Draws bytes f up to but not including t and moves x on by their width, so the runs must be
    // called from left to right. Rectangle edges are inclusive, hence the width less one.
    auto run = [&](short f, short t, bool selected) {
        if (t <= f) return;
        const unsigned short fg = selected ? colors[3] : colors[2], bg = selected ? colors[1] : colors[0];
        std::memcpy(lineBuffer, start + f, (std::size_t)(t - f));
        lineBuffer[t - f] = 0;
        const short w = scr->TextWidth(lineBuffer, font, (short)(t - f));
        band(x, (short)(x + w - 1), bg);
        KitColor colour(fg, bg, KitColor::Fill);
        KitThing::DrawText(KitPoint(x, at.y), lineBuffer, colour, font, (short)(t - f));
        x = (short)(x + w);
    };
    if (row == a.y) run(0, from, false);
    run(from, to, true);
    if (row == b.y) run(to, length, false);
    if (x < right) band(x, right, colors[0]);
    EndClipToClient();
}

void KitEditBox::DrawOneLine(short row) {
    KitScreen* scr = Screen();
    if (!scr) return;
    const short y = LineTop(row);
    // The text starts two pixels inside the client area, and the drawing point is moved left by
    // hOffset when the box is scrolled sideways. The band to repaint stays fixed to the client
    // area.
    const KitRect band((short)(clientRect.left + 2), y, clientRect.right, (short)(y + lineHeight + 1));
    scr->Invalidate(band);
    ClipToClient();
    scr->BeginDraw(this);
    DrawTextLine(row, KitPoint((short)(clientRect.left + 2 - hOffset), y), 1);
    scr->EndDraw();
    EndClipToClient();
    if ((scrollMode & ScrollHorizontalAuto) && hScroll) {
        KitScrollInfo info;
        GetHScrollInfo(&info);
        hScroll->Reset(&info);
        hScroll->Draw();
    }
}

// Repaints just the bytes between two columns, given in either order, so that CheckMarkMove need
// not redraw the line for a small step. From 7 to 4 repaints bytes 4, 5 and 6.
void KitEditBox::DrawSelectText(short row, short from, short to, int selected) {
    KitScreen* scr = Screen();
    const short top = LineTop(row);
    if (!scr || top + lineHeight >= clientRect.bottom) return;
    short length = 0;
    const char* start = GetLineStart(row, &length);
    if (!start || length <= 0) return;
    const short lo = std::clamp(std::min(from, to), (short)0, length);
    const short hi = std::clamp(std::max(from, to), (short)0, length);
    if (hi <= lo) return;
    CheckBufLen(length);
    short x = (short)(clientRect.left + 2 - hOffset);
    // The bytes before the repainted part are measured, not drawn, to find where it begins on the
    // screen.
    if (lo > 0) {
        std::memcpy(lineBuffer, start, (std::size_t)lo);
        lineBuffer[lo] = 0;
        x = (short)(x + scr->TextWidth(lineBuffer, font, lo));
    }
    std::memcpy(lineBuffer, start + lo, (std::size_t)(hi - lo));
    lineBuffer[hi - lo] = 0;
    const unsigned short fg = selected ? colors[3] : colors[2], bg = selected ? colors[1] : colors[0];
    const short w = scr->TextWidth(lineBuffer, font, (short)(hi - lo));
    scr->Rectangle(this, KitRect(x, top, (short)(x + w - 1), (short)(top + lineHeight - 1)),
                   KitColor(bg, bg, KitColor::Fill), 0, 0, 0);
    KitColor colour(fg, bg, KitColor::Fill);
    KitThing::DrawText(KitPoint(x, top), lineBuffer, colour, font, (short)(hi - lo));
}

// Draws at cursorPoint as it stands. InsertCharAtCursor therefore works out the point at the start
// of the text before it stores the character and moves the cursor on.
void KitEditBox::DrawCharAtCursor(unsigned short ch) {
    KitScreen* scr = Screen();
    if (!scr || ch == 10 || ch == 13) return;
    char bytes[3] = {};
    // The high byte comes first: code 0x8140 becomes the bytes 0x81 and 0x40, and n is 2.
    if (ch > 0xFF) {
        bytes[0] = (char)(ch >> 8);
        bytes[1] = (char)(ch & 0xFF);
    } else {
        bytes[0] = (char)ch;
    }
    const short n = (short)std::strlen(bytes);
    ClipToClient();
    const short w = scr->TextWidth(bytes, font, n);
    scr->Invalidate(KitRect(cursorPoint.x, cursorPoint.y, (short)(cursorPoint.x + w - 1),
                            (short)(cursorPoint.y + lineHeight - 1)));
    KitColor colour(colors[2], colors[0], 0);
    scr->BeginDraw(this);
    KitThing::DrawText(cursorPoint, bytes, colour, font, n);
    scr->EndDraw();
    EndClipToClient();
}

void KitEditBox::CheckMarkMove() {
    const KitEditPos now = Cursor();
    if (now == markEnd) return;
    KitScreen* scr = Screen();
    const KitEditPos old = markEnd;
    // markEnd must follow the cursor before any drawing, because DrawTextLine reads it to decide
    // which rows are marked. markStart stays put as the anchor.
    markEnd = now;
    editFlags &= (unsigned char)~EditMode;
    if (!scr) return;
    ClipToClient();
    scr->Invalidate(clientRect);
    scr->BeginDraw(this);
    if (now.row == old.row) {
        const KitEditPos anchor = markStart;
        // Moving away from the anchor adds the bytes passed over, moving
        // toward it gives them back; crossing it redraws the line.
        const bool grows = (!(old < anchor) && old < now) || (now < old && !(anchor < old));
        const bool shrinks = (!(now < anchor) && now < old) || (old < now && !(anchor < now));
        if (grows || shrinks)
            DrawSelectText(now.row, (short)old.col, (short)now.col, grows ? 1 : 0);
        else
            DrawOneLine(now.row);
    } else if (now.row < old.row) {
        // The row being left and the row reached are both redrawn, since the highlight changes on
        // each of them as well as on the rows between.
        for (short r = old.row; r >= now.row; --r) DrawOneLine(r);
    } else {
        for (short r = old.row; r <= now.row; ++r) {
            if (r < topLine + visibleLines) DrawOneLine(r);
            else LineDown();
        }
    }
    scr->EndDraw();
    EndClipToClient();
}

// ---- automatic scrolling ---------------------------------------------------------------------

void KitEditBox::ScrollTo(bool vertical, short position) {
    KitScrollInfo info;
    if (vertical) GetVScrollInfo(&info);
    else GetHScrollInfo(&info);
    // The old position travels in the message's last argument and the new one in number. The bar,
    // if there is one, is reset and drawn before the box sends itself the message.
    const short old = info.current;
    info.current = position;
    KitThing* bar = vertical ? (KitThing*)vScroll : (KitThing*)hScroll;
    if (vertical && vScroll) vScroll->Reset(&info);
    if (!vertical && hScroll) hScroll->Reset(&info);
    if (bar) bar->Draw();
    KitMessage m(vertical ? MsgVScroll : MsgHScroll, this, this, (unsigned short)old);
    m.number = position;
    Message(m);
}

int KitEditBox::AutoScrollUp() {
    // Callers move cursorRow first and then call this: with topLine 5 and the cursor now on row 4,
    // row 4 becomes the top line.
    if (!vScroll || topLine == 0 || cursorRow >= topLine) return 0;
    ScrollTo(true, cursorRow);
    return 1;
}

int KitEditBox::CheckAutoScrollDown() {
    if (!vScroll) return 0;
    KitScrollInfo info;
    GetVScrollInfo(&info);
    // With topLine 3 and 10 visible lines, rows 3 to 12 are in view; a cursor on row 13 scrolls to
    // position 4, which makes it the last visible row.
    if (cursorRow < topLine + info.visible) return 0;
    ScrollTo(true, (short)(cursorRow - info.visible + 1));
    return 1;
}

int KitEditBox::CheckAutoScrollLeft() {
    if (!hScroll || cursorPoint.x > clientRect.left) return 0;
    // Relies on a current cursorPoint. With the left edge at 10, the cursor at x 4 and hOffset 30,
    // the new offset is 23, which brings the cursor to x 11, just inside the edge.
    const int position = hOffset + (cursorPoint.x - clientRect.left - 1);
    ScrollTo(false, (short)std::max(0, position));
    return 1;
}

int KitEditBox::CheckAutoScrollRight() {
    if (!hScroll) return 0;
    KitScrollInfo info;
    GetHScrollInfo(&info);
    const int edge = clientRect.left + info.visible;
    if (cursorPoint.x < edge) return 0;
    // With the edge at 110, the cursor at x 115 and hOffset 0, the new offset is 6 and the cursor
    // ends at x 109, one pixel inside.
    ScrollTo(false, (short)(hOffset + (cursorPoint.x - edge) + 1));
    return 1;
}

/*
 * Shows a contents source as rows of text, with a marked line and a scrolled top line. UpdateLines
 * derives the line count, the rows that fit and the widest line from the source and the client
 * rectangle, so it has to run after either changes. Keys and pen presses move markedLine, while
 * SetTopLine and the scroll messages move topLine; each then redraws through Refresh. Drawing goes
 * from Draw through DrawAllText to DrawTextLine, which fetches each text from the source as it is
 * needed.
 */
#include "toolkit/widgets/QDListBox.h"

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitFieldArt.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace {
void listLine(KitScreen* scr, KitThing* t, int x1, int y1, int x2, int y2, unsigned short c) {
    scr->Line(t, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), 1, 0);
}
}

// ---- contents ---------------------------------------------------------------

QDListBoxConstantContents::QDListBoxConstantContents(const char* const* list) : items(list) {
    // The count stops at 32767 because GetTotalItems hands it out as a short.
    if (items)
        while (items[totalItems] && totalItems < 32767) ++totalItems;
}

short QDListBoxConstantContents::GetTotalItems() const { return (short)totalItems; }

// Only indices inside the array are read.
const char* QDListBoxConstantContents::GetItemAt(short index) {
    if (!items || index < 0 || index >= totalItems) return nullptr;
    return items[index];
}

QDListBoxContents* QDListBoxConstantContents::Clone() const { return new QDListBoxConstantContents(*this); }

// ---- list box ---------------------------------------------------------------

QDListBox::QDListBox(const KitRect& rect, QDListBoxContents* source, unsigned short idValue,
                     unsigned short styleValue)
    : KitWindow(rect, styleValue) {
    id = idValue;
    type = TypeListBox;
    font = KitTextThing::GetDefaultFont(8);
    colors[0] = 0xFFFF;
    colors[1] = 0x45BC;
    colors[2] = 0x0000;
    colors[3] = 0x0000;
    if (styleValue & 0x8000) status |= 0x0200;
    else status &= (unsigned short)~0x0240;
    // Set before the contents, since SetContents looks at scrollMode to decide on the automatic
    // bars.
    QDListBox::SetScrollMode(ScrollVerticalAuto);
    if (source) SetContents(*source);
}

QDListBox::~QDListBox() { delete contents; }

// Stores a clone, so the caller keeps its own source. The lines are counted again when
// CheckAutoScroll reports a change, because the rows that fit depend on the client rectangle.
void QDListBox::SetContents(const QDListBoxContents& c) {
    delete contents;
    contents = c.Clone();
    UpdateLines();
    if (topLine != 0 && topLine + visibleLines >= totalLines) SetTopLine(totalLines);
    if ((scrollMode & (ScrollVerticalAuto | ScrollHorizontalAuto)) && CheckAutoScroll()) UpdateLines();
    ResetBar();
    if (IsVisible() && Screen()) Screen()->Invalidate(clientRect);
}

const char* QDListBox::GetSelectedItem() const {
    if (!contents || markedLine < 0 || markedLine >= totalLines) return nullptr;
    return contents->GetItemAt(markedLine);
}

void QDListBox::UpdateLines() {
    totalLines = contents ? contents->GetTotalItems() : 0;
    if (totalLines < 0) totalLines = 0;
    // A list that does not take the focus starts with its first line marked; one that does stays
    // unmarked until a key or the pen marks a line.
    if (totalLines > 0 && markedLine < 0 && !(status & StatusAcceptsFocus)) markedLine = 0;
    // Also turns the mark into -1 when the list has become empty.
    if (markedLine >= totalLines) markedLine = (short)(totalLines - 1);
    // Only whole rows count: a client height of 100 with lines of 18 gives 5.
    visibleLines = lineHeight ? (short)((clientRect.bottom - clientRect.top + 1) / lineHeight) : 1;
    UpdateWidestLine();
    // Pulls the top line back so that no empty rows show below the text: with 12 lines, 5 visible
    // and a top line of 9, the top becomes 7.
    if (topLine + visibleLines > totalLines) {
        const int t = totalLines - visibleLines;
        topLine = (short)(t > 0 ? t : 0);
    }
}

// Measures each text, so it is done only when the automatic horizontal bar needs the width;
// otherwise widest stays 0.
void QDListBox::UpdateWidestLine() {
    widest = 0;
    if (!(scrollMode & ScrollHorizontalAuto) || !contents) return;
    for (short i = 0; i < totalLines; ++i) {
        const char* s = contents->GetItemAt(i);
        if (!s) continue;
        const short w = KitTextThing::TextWidth(s, font);
        if (w > widest) widest = w;
    }
}

void QDListBox::SetScrollMode(unsigned char mode) {
    KitWindow::SetScrollMode(mode);
    UpdateWidestLine();
}

void QDListBox::Resize(KitRect r) {
    KitWindow::Resize(r);
    UpdateLines();
}

void QDListBox::ResetBar() {
    if (vScroll) vScroll->Reset();
    if (hScroll) hScroll->Reset();
}

void QDListBox::Refresh() {
    KitScreen* scr = Screen();
    if (!IsVisible() || !scr) return;
    scr->Invalidate(clientRect);
    Draw();
}

// Takes any line and clamps it, which lets SetTopLineToEnd pass totalLines: with 20 lines and 5
// visible, 20 becomes 15. With fewer lines than rows the top is 0.
void QDListBox::SetTopLine(short t) {
    int top = t;
    if (top > totalLines - visibleLines) top = totalLines - visibleLines;
    if (top < 0) top = 0;
    topLine = (short)top;
    UpdateLines();
    if ((scrollMode & (ScrollVerticalAuto | ScrollHorizontalAuto)) && CheckAutoScroll()) UpdateLines();
    ResetBar();
    Refresh();
}

void QDListBox::MoveMarkedLine(short delta) {
    if (delta == 0 || totalLines <= 0) return;
    int fresh = markedLine + delta;
    if (fresh > totalLines - 1) fresh = totalLines - 1;
    if (fresh < 0) fresh = 0;
    if (fresh == markedLine) return;
    markedLine = (short)fresh;
    const short before = topLine;
    if (fresh < topLine) SetTopLine((short)fresh);
    else if (fresh >= topLine + visibleLines) SetTopLine((short)(fresh - visibleLines + 1));
    // SetTopLine has already redrawn the list if the top line changed.
    if (topLine == before) Refresh();
}

// With a client top of 100 and lines of 18, y up to 118 gives the top line and 119 to 136 the next
// one. A point below the text gives the last line, and an empty list gives -1.
short QDListBox::GetRowIndexFromClick(KitPoint p) {
    int line = topLine;
    if (lineHeight > 0 && p.y > clientRect.top + lineHeight) line += (p.y - clientRect.top - 1) / lineHeight;
    if (line > totalLines - 1) line = totalLines - 1;
    return (short)line;
}

void QDListBox::GetVScrollInfo(KitScrollInfo* info) {
    if (!info) return;
    info->minimum = 0;
    info->maximum = (totalLines < 2 || !contents) ? 1 : totalLines;
    info->current = topLine;
    info->step = 1;
    info->visible = visibleLines;
}

void QDListBox::GetHScrollInfo(KitScrollInfo* info) {
    if (!info) return;
    info->minimum = 0;
    info->maximum = (short)(widest + 29);
    info->current = hOffset;
    info->step = (short)((clientRect.right - clientRect.left + 1) / 16 + 1);
    // The client width less the 4 pixels kept free at the left: a client from 0 to 199 gives 196.
    info->visible = (short)(clientRect.right - clientRect.left - 3);
}

bool QDListBox::LineUp() {
    if (!vScroll || topLine == 0) return false;
    vScroll->Message(KitMessage(14536, vScroll, this));
    return true;
}

bool QDListBox::LineDown() {
    if (!vScroll || vScroll->info.current + vScroll->info.visible >= vScroll->info.maximum) return false;
    vScroll->Message(KitMessage(14552, vScroll, this));
    return true;
}

// Calls may nest: only the outermost one saves clipRect, and only its matching EndClipToClient
// restores it. An EndClipToClient too many is ignored.
void QDListBox::ClipToClient() {
    if (clipDepth++ == 0) savedClip = clipRect;
    clipRect &= clientRect;
}

void QDListBox::EndClipToClient() {
    if (clipDepth <= 0) return;
    if (--clipDepth == 0) clipRect = savedClip;
}

KitRect QDListBox::GetTrueClientRect() const {
    KitRect r = clientRect;
    r.left = (short)(r.left + 4);
    return r;
}

// ---- drawing ----------------------------------------------------------------

void QDListBox::DrawBk(const KitRect& r) {
    KitScreen* scr = Screen();
    if (!scr) return;
    DrawSunkenField(this, r, (short)(r.right - 1));
    const int l = r.left + 1, rr = r.right - 1, b = r.bottom - 1;
    listLine(scr, this, l, b, rr, b, 0xEF3D);
    listLine(scr, this, l, b - 1, rr, b - 1, 0xEF7D);
    listLine(scr, this, l, b - 2, rr, b - 2, 0xF7BE);
    listLine(scr, this, l, r.top + 1, l, b, 0xDEFB);
}

// Goes through the virtual DrawBk, so the combo list gets its plain background here without a
// frame method of its own.
void QDListBox::DrawFrame(int) { DrawBk(fullRect); }

void QDListBox::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    KitWindow::Draw();
    ClipToClient();
    DrawAllText();
    EndClipToClient();
    scr->EndDraw();
}

// Draws only rows that fit whole and overlap the screen's invalid rectangle. A caller that wants
// lines redrawn has to invalidate them first, as Refresh does.
void QDListBox::DrawAllText() {
    KitScreen* scr = Screen();
    if (!contents || !scr) return;
    short y = clientRect.top;
    for (short line = topLine; line < totalLines && y + lineHeight - 1 <= clientRect.bottom; ++line) {
        const KitRect row(clientRect.left, y, clientRect.right, (short)(y + lineHeight - 1));
        if (scr->invalidCount > 0 && row.Overlap(scr->invalid)) {
            DrawTextLine(line, KitPoint((short)(clientRect.left - hOffset + 4), y), 0);
            // Read again once the top line has been fetched, so a source whose count changes while
            // items are fetched ends the loop at the new count.
            if (line == topLine) totalLines = contents->GetTotalItems();
        }
        y = (short)(y + lineHeight);
    }
}

void QDListBox::DrawTextLine(short line, KitPoint where, int selectedLook) {
    KitScreen* scr = Screen();
    if (!scr) return;
    unsigned short ink = colors[2], paper = colors[0];
    // A list that takes the focus shows its mark only while it is current; this is why gaining and
    // losing the focus both refresh.
    const bool dimmed = (status & StatusAcceptsFocus) && !(status & StatusCurrent);
    if (line == markedLine && !dimmed) {
        ink = colors[3];
        paper = colors[1];
        selectedLook = 1;
    }
    if (selectedLook)
        scr->InversionBkQD(this, KitRect(clientRect.left, where.y, clientRect.right, (short)(where.y + lineHeight - 1)));
    const char* text = contents ? contents->GetItemAt(line) : nullptr;
    if (!text) return;
    const int tw = scr->TextWidth(text, font, -1), th = scr->TextHeight(text, font);
    int x = where.x;
    // 0x20 sets the text to the right and 0x80 centres it in the width right of the 4 pixel
    // margin: in a client from 0 to 199, a text 96 wide starts at 4 + (199 - 3 - 96) / 2 = 54.
    switch (style & 0xE0) {
    case 0x20: x = clientRect.right - tw; break;
    case 0x80: x = clientRect.left + 4 + (clientRect.right - clientRect.left - 3 - tw) / 2; break;
    default: break;
    }
    if (x < clientRect.left + 4) x = clientRect.left + 4;
    const int y = lineHeight >= th ? where.y + (lineHeight - th) / 2 : where.y;
    KitColor colour(ink, paper, 0);
    // The shadow setting belongs to the whole window, so it is put back after this one text.
    const int keepShadow = shadowMode;
    shadowMode = (ShadowedText() && !selectedLook) ? 1 : 0;
    DrawText(KitPoint((short)x, (short)y), text, colour, font, -1);
    shadowMode = keepShadow;
}

// ---- messages ---------------------------------------------------------------

unsigned short QDListBox::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
        markedLine = totalLines > 0 ? GetRowIndexFromClick(m.point) : -1;
        Refresh();
        return 0;
    case MsgPointerUp:
        if (!parent || !clientRect.Contains(m.point)) return 0;
        // The first release on a line only records it. The record is kept after the signal, so a
        // further release on the same line signals again at once.
        if ((listFlags & TwoClickMode) && markedLine != lastClickedLine) {
            lastClickedLine = markedLine;
            return 0;
        }
        SendSignal(8);
        return 0;
    case MsgGainFocus:
    case MsgLoseFocus:
        KitWindow::Message(m);
        Refresh();
        return 0;
    case MsgVScroll: {
        const short fresh = (short)m.number;
        if (fresh == topLine) return 0;
        if (Screen()) Screen()->Invalidate(clientRect);
        MoveClientObjects(0, (short)((topLine - fresh) * lineHeight), 0);
        // Stored as it came, without SetTopLine, which would clamp it and reset the bars.
        topLine = fresh;
        Refresh();
        return 0;
    }
    case MsgHScroll: {
        const short fresh = (short)m.number;
        if (fresh == hOffset) return 0;
        hShiftTotal = (short)(hShiftTotal + hOffset - fresh);
        const short dx = (short)(hOffset - fresh);
        hOffset = fresh;
        MoveClientObjects(dx, 0, 0);
        Refresh();
        return 0;
    }
    case MsgKeyDown:
        switch (m.data) {
        case KeyPageUp: MoveMarkedLine((short)-visibleLines); return 0;
        case KeyPageDown: MoveMarkedLine(visibleLines); return 0;
        case KeyUp: MoveMarkedLine(-1); return 0;
        case KeyDown: MoveMarkedLine(1); return 0;
        case KeyEnter: SendSignal(8); return 0;
        default: break;
        }
        break;
    default: break;
    }
    return KitWindow::Message(m);
}

// ---- combo list -------------------------------------------------------------

QDSoftKeyComboListBox::QDSoftKeyComboListBox(const KitRect& rect, QDListBoxContents* source, unsigned short idValue,
                                             unsigned short styleValue)
    : QDListBox(rect, source, idValue, styleValue) {
    // There is no border, so the client area is the full rectangle less the bars present. The base
    // constructor counted the rows for another client area, hence the UpdateLines at the end.
    clientRect = fullRect;
    if (vScroll) clientRect.right = (short)(clientRect.right - ScrollBarSize);
    if (hScroll) clientRect.bottom = (short)(clientRect.bottom - ScrollBarSize);
    colors[2] = 0x5ACB;
    colors[3] = 0x0000;
    UpdateLines();
}

void QDSoftKeyComboListBox::DrawBk(const KitRect& r) {
    if (Screen()) Screen()->Rectangle(this, r, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
}

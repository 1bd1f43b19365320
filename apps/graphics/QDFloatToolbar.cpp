/*
 * Runs a floating grid of bitmap buttons below a title strip. The constructor fixes the rows and
 * columns from the item table, and the index and point conversions then serve both drawing and pen
 * input. A press captures the pen, moves change the selected button while it is held, and the
 * release queues a signal for the owner. The handle class at the end owns a toolbar, adds it to
 * the presentation manager or removes it, and deletes it.
 */
#include "apps/graphics/QDFloatToolbar.h"

#include "core/KitBitmap.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kToolbarInk = 0x0000;
constexpr unsigned short kToolbarPaper = 0xFFFF;
// Four grip dots.
const char* const kToolbarGrip = "\xEE\xAD\xEE\xAD\xEE\xAD\xEE\xAD";
constexpr int kToolbarMaxIndex = 255;

KitRect ShrunkBy(KitRect r, int n) {
    r.left = (short)(r.left + n);
    r.top = (short)(r.top + n);
    r.right = (short)(r.right - n);
    r.bottom = (short)(r.bottom - n);
    return r;
}

} // namespace

// On entry rect is the cell that sets the position and button size; on return it holds the
// rectangle of the whole toolbar. The items table is kept by pointer, so it must outlive the
// toolbar.
QDFloatToolbar::QDFloatToolbar(KitRect& rect, KitThing* ownerThing, const QDMultiButtonDescription* items,
                               unsigned char perLine, unsigned char, int layout, unsigned short styleValue)
    : KitWindow(rect, styleValue), description(items), owner(ownerThing) {
    cell = rect;
    cell.top = (short)(cell.top - 1);
    // A cell needs a size, or the grid would never end.
    if (cell.right <= cell.left) cell.right = (short)(cell.left + 1);
    if (cell.bottom <= cell.top) cell.bottom = (short)(cell.top + 1);
    selected = 0;
    flags = (unsigned char)(layout & LayoutByRows);
    AddStatus(0x5030);
    RemoveStatus(StatusAcceptsFocus);
    // The low five style bits become BorderThin whatever the caller passed; the other bits stay as
    // given.
    style = (unsigned short)((style & ~0x1F) | BorderThin);

    title = new KitTitle(kToolbarGrip, (style & StyleCloseBox) ? 0x2880 : 0x2080);
    title->AddStatus(StatusNoPenFocus);
    title->RemoveStatus(StatusAcceptsFocus);
    Add(title, 0);
    titleHeight = (short)(title->fullRect.bottom - title->fullRect.top + 3);

    maxIndex = (unsigned short)ComputeMaxIndex();
    const int k = perLine ? perLine : 1;
    // The number of lines needed for all items. Ten items with perLine 3 give maxIndex 9 and r =
    // 4: 3 columns by 4 rows with LayoutByRows, otherwise 4 columns by 3 rows.
    const int r = maxIndex / k + 1;
    columns = (unsigned char)((flags & LayoutByRows) ? k : r);
    rows = (unsigned char)((flags & LayoutByRows) ? r : k);

    KitRect full = rect;
    full.right = (short)(full.left + CellWidth() * columns + 1);
    full.bottom = (short)(full.top + titleHeight + CellHeight() * rows + 1);
    const short screenWidth = (short)KIT_VIRTUAL_XSIZE;
    if (full.right >= screenWidth - 2) full.Shift((short)(screenWidth - full.right), 0);
    const short dx = (short)(full.left - rect.left);
    Resize(full);
    cell.Shift(dx, 0);
    rect = fullRect;
}

// The highest usable index, not a count: an empty table gives 0, just as a single item does.
int QDFloatToolbar::ComputeMaxIndex() {
    const int count = QDMultiButtonCount(description);
    if (count <= 1) return 0;
    return count - 1 > kToolbarMaxIndex ? kToolbarMaxIndex : count - 1;
}

// Taking the title height off y first puts the title strip above fullRect, so it yields -1. With
// top 50, title height 12 and cell height 10, y = 75 becomes 63 and falls in row 1. The last line
// may be partly filled, so the result can exceed maxIndex; callers check it through GetBitmap or
// SetIndex.
int QDFloatToolbar::PointToIndex(KitPoint p) {
    const short y = (short)(p.y - titleHeight);
    if (!fullRect.Contains(p.x, y)) return -1;
    const int row = (y - fullRect.top + 1) / CellHeight();
    const int column = (p.x - fullRect.left + 1) / CellWidth();
    if (row < 0 || column < 0 || row >= rows || column >= columns) return -1;
    return row * columns + column;
}

KitPoint QDFloatToolbar::IndexToPoint(int index) {
    return KitPoint((short)(fullRect.left + (index % columns) * CellWidth()),
                    (short)(fullRect.top + titleHeight + (index / columns) * CellHeight()));
}

// Row and column count from 1 here: with 4 columns, index 5 is row 2, column 2, and RowColToIndex
// turns that back into 5.
void QDFloatToolbar::IndexToRowCol(int index, int& row, int& column) {
    row = index / columns + 1;
    column = index % columns + 1;
}

int QDFloatToolbar::RowColToIndex(int row, int column) { return (row - 1) * columns + column - 1; }

bool QDFloatToolbar::GetButtonRect(int index, KitRect& out) {
    if (index < 0) return false;
    const KitPoint p = IndexToPoint(index);
    out = KitRect(p.x, p.y, (short)(p.x + CellWidth()), (short)(p.y + CellHeight()));
    return true;
}

// Returning null outside the table lets DrawButton accept -1, the index for no selection, and draw
// nothing.
KitBitmap* QDFloatToolbar::GetBitmap(int index) {
    if (!description || index < 0 || index > maxIndex) return nullptr;
    return description[index].bitmap;
}

// Does nothing while the toolbar is hidden or when the index is already selected, so a caller that
// needs a redraw of the same button must draw it itself.
void QDFloatToolbar::SetIndex(int index, bool redraw) {
    if (!IsVisible() || index == selected || index < -1 || index > maxIndex) return;
    if (redraw) {
        KitScreen* scr = Screen();
        if (scr) scr->BeginDraw(this);
        // The old button is restored while selected still names it; the field changes only after
        // both cells are drawn.
        DrawButton(selected, false);
        DrawButton(index, true);
        if (scr) scr->EndDraw();
    }
    selected = (short)index;
}

void QDFloatToolbar::ButtonId(unsigned short commandId) {
    const int index = QDMultiButtonIndexOf(description, commandId);
    if (index < 0) return;
    // A toolbar that does not latch records the selection without drawing it, as its buttons look
    // pressed only while the pen holds them.
    SetIndex(index, IsButtonSelectable());
}

bool QDFloatToolbar::IsButtonSelectable() { return (style & StyleLatching) != 0; }

void QDFloatToolbar::DrawButton(int index, bool pressed) {
    KitBitmap* bitmap = GetBitmap(index);
    if (!bitmap) return;
    KitRect r;
    GetButtonRect(index, r);
    DrawButton(r, bitmap, pressed);
}

void QDFloatToolbar::DrawButton(KitRect& r, KitBitmap* bitmap, bool pressed) {
    KitScreen* scr = Screen();
    if (!scr) return;
    // Drawn outside a window's draw pass too, when the pen presses it.
    if (IsVisible()) scr->Invalidate(r);
    scr->BeginDraw(this);
    // The clip is narrowed to this cell so that a large bitmap cannot spill into its neighbours,
    // and it is put back before the draw ends.
    const KitRect keep = clipRect;
    clipRect &= r;
    scr->Rectangle(this, r, KitColor(kToolbarInk, kToolbarPaper, KitColor::Fill), 1, 0, 0);
    const KitRect inner = ShrunkBy(r, 1);
    if (bitmap) {
        // The corners are inclusive, hence the + 1: an inner width of 16 and a bitmap of 10 leave
        // 3 pixels on the left.
        const int x = inner.left + ((inner.right - inner.left + 1) - bitmap->width) / 2;
        const int y = inner.top + ((inner.bottom - inner.top + 1) - bitmap->height) / 2;
        scr->Bitmap(this, KitPoint((short)x, (short)y), bitmap, 0, 0);
    }
    // Pressed shows inverted: toggling black over the cell's inside.
    if (pressed) scr->Rectangle(this, inner, KitColor(kToolbarInk, kToolbarInk, KitColor::Fill), 0, 3, 0);
    clipRect = keep;
    scr->EndDraw();
}

void QDFloatToolbar::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    // The frame fills the whole background, so it has to come before the title and buttons.
    DrawFrame(1);
    DrawChildren();
    scr->EndDraw();
}

void QDFloatToolbar::DrawFrame(int fill) {
    KitScreen* scr = Screen();
    if (!scr || !fill) return;
    const KitRect f = fullRect;
    // Black goes over the whole body first; the paper then covers only the part below the title
    // height, which leaves the strip dark.
    scr->Rectangle(this, ShrunkBy(f, 1), KitColor(kToolbarInk, kToolbarInk, KitColor::Fill), 1, 0, 0);
    KitRect paper = ShrunkBy(f, 2);
    paper.top = (short)(paper.top + titleHeight);
    if (!paper.IsEmpty()) scr->Rectangle(this, paper, KitColor(kToolbarPaper, kToolbarPaper, KitColor::Fill), 0, 0, 0);
    const KitColor ink(kToolbarInk, kToolbarPaper);
    for (int y = f.top + titleHeight; y <= f.bottom; y += CellHeight())
        scr->Line(this, f.left, (short)y, (short)(f.right - 1), (short)y, ink, 1, 0);
    for (int x = f.left; x <= f.right; x += CellWidth())
        scr->Line(this, (short)x, (short)(f.top + titleHeight), (short)x, (short)(f.bottom - 1), ink, 1, 0);
    scr->Line(this, f.left, f.top, (short)(f.right - 1), f.top, ink, 1, 0);
    scr->Line(this, f.left, f.top, f.left, (short)(f.bottom - 1), ink, 1, 0);
    // The bottom and right edges lie one pixel beyond the last grid lines, because the constructor
    // added 1 to the cell total. They start one pixel in from the corner.
    scr->Line(this, (short)(f.left + 1), f.bottom, f.right, f.bottom, ink, 1, 0);
    scr->Line(this, f.right, (short)(f.top + 1), f.right, f.bottom, ink, 1, 0);
}

void QDFloatToolbar::DrawChildren() {
    KitScreen* scr = Screen();
    if (!scr) return;
    if (title) title->Draw();
    const KitRect f = fullRect;
    int index = 0;
    // Stopping before bottom - 1 keeps the closing grid line from starting another row. The index
    // rises along each row, the same numbering that PointToIndex uses.
    for (int y = f.top + titleHeight; y < f.bottom - 1; y += CellHeight())
        for (int x = f.left; x < f.right - 1; x += CellWidth(), ++index) {
            KitRect r((short)x, (short)y, (short)(x + CellWidth()), (short)(y + CellHeight()));
            KitBitmap* bitmap = GetBitmap(index);
            if (bitmap) {
                DrawButton(r, bitmap, false);
            } else {
                scr->BeginDraw(this);
                scr->Rectangle(this, r, KitColor(kToolbarInk, kToolbarPaper, KitColor::Fill), 1, 0, 0);
                scr->EndDraw();
            }
        }
    // The latched button is drawn again last, since the loop above has drawn every cell unpressed.
    if (IsButtonSelectable()) DrawButton(selected, true);
}

void QDFloatToolbar::SendSignal(unsigned char n) {
    if (selected < 0 || !description || !owner) return;
    const unsigned short own = description[selected].id;
    // The entry just after the last item carries an id for the whole table. When it is nonzero it
    // sets the signal type, and the message still carries the button's own id; when it is 0 the
    // button's id serves for both.
    unsigned short group = description[QDMultiButtonCount(description)].id;
    if (group == 0) group = own;
    KitMessageQueue* q = MessageQueue();
    if (!q) return;
    KitMessage m(SignalType(group, n), owner, this, own);
    q->Push(&m);
}

// Moves the rectangle without changing its size, and keeps the bottom 32 pixels of the parent
// free. With a parent bottom of 239 the limit is 207, so a bottom of 220 moves up by 13. If the
// toolbar is too wide, a left edge that sticks out is the one corrected.
void QDFloatToolbar::ForceOnParentRect(KitRect& r) {
    if (!parent) return;
    const KitRect& p = parent->clientRect;
    if (r.left < p.left) r.Shift((short)(p.left - r.left), 0);
    else if (r.right > p.right) r.Shift((short)(p.right - r.right), 0);
    if (r.top < p.top) r.Shift(0, (short)(p.top - r.top));
    else if (r.bottom > p.bottom - 32) r.Shift(0, (short)(p.bottom - 32 - r.bottom));
}

unsigned short QDFloatToolbar::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgResize: {
        // The message is const, so the corrected rectangle travels in a copy.
        KitMessage moved = m;
        ForceOnParentRect(moved.rect);
        const KitRect before = fullRect;
        const unsigned short result = KitWindow::Message(moved);
        cell.Shift((short)(fullRect.left - before.left), (short)(fullRect.top - before.top));
        return result;
    }
    case MsgClose: {
        // Closing only detaches the toolbar; the object stays alive, and its handle notices the
        // missing parent in the next Show.
        if (parent) parent->Remove(this, 1);
        KitMessageQueue* q = MessageQueue();
        if (owner && q) {
            KitMessage closed(MsgToolbarClosed, owner, this);
            q->Push(&closed);
        }
        return 0;
    }
    case MsgHide:
    case MsgLoseFocus:
        // Capture ends here without SendSignal, so an interrupted press issues no command.
        ReleasePointer();
        flags &= (unsigned char)~PenCaptured;
        return KitWindow::Message(m);
    case MsgShow:
    case MsgParentResized: {
        KitRect r = fullRect;
        ForceOnParentRect(r);
        if (r != fullRect) {
            const KitRect before = fullRect;
            Resize(r);
            cell.Shift((short)(fullRect.left - before.left), (short)(fullRect.top - before.top));
        }
        return KitWindow::Message(m);
    }
    case MsgPointerMove:
        if (!(flags & PenCaptured)) return KitWindow::Message(m);
        {
            const int index = PointToIndex(m.point);
            // Sliding off the grid keeps the last button selected, and releasing there still
            // signals it.
            if (index >= 0) SetIndex(index, true);
        }
        return 0;
    case MsgPointerDown: {
        const int index = PointToIndex(m.point);
        // The title strip and the empty cells drag the toolbar.
        if (index < 0 || !GetBitmap(index)) {
            KitMessage move(MsgBeginMove, this, this, 128);
            move.point = m.point;
            return KitWindow::Message(move);
        }
        // SetIndex ignores an index that is already selected, so pressing the same button again
        // has to be drawn here.
        if (!IsButtonSelectable() && index == selected) DrawButton(index, true);
        SetIndex(index, true);
        CapturePointer();
        flags |= PenCaptured;
        return 0;
    }
    case MsgPointerUp:
        if (!(flags & PenCaptured)) return KitWindow::Message(m);
        // A button that does not latch pops back up before its signal is queued; selected stays,
        // because SendSignal reads it.
        if (!IsButtonSelectable()) DrawButton(selected, false);
        ReleasePointer();
        SendSignal(8);
        flags &= (unsigned char)~PenCaptured;
        return 0;
    case MsgPointerExit: return 0;
    default: return KitWindow::Message(m);
    }
}

// ---- owning handle ----------------------------------------------------------

PQDFloatToolbar::~PQDFloatToolbar() {
    if (!toolbar) return;
    // Detached before deletion, so the parent is not left holding a dangling pointer.
    if (toolbar->parent) toolbar->parent->Remove(toolbar, 1);
    delete toolbar;
}

void PQDFloatToolbar::Show(bool show) {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm || !toolbar) return;
    // A toolbar closed by its own close box is no longer shown.
    if (!toolbar->parent) shown = 0;
    if ((shown != 0) == show) return;
    if (show) {
        // Adding the toolbar can move the input focus, so the earlier holder is remembered and
        // given it back.
        KitThing* focus = pm->inputThing;
        pm->Add(toolbar, 1);
        if (focus && focus != pm->inputThing) pm->MoveFocusTree(focus);
        shown = 1;
    } else {
        pm->Remove(toolbar, 1);
        shown = 0;
    }
}

// The handle takes ownership of t, which must not be on screen yet because shown restarts at 0.
PQDFloatToolbar& PQDFloatToolbar::operator=(QDFloatToolbar* t) {
    toolbar = t;
    shown = 0;
    return *this;
}

PQDFloatToolbar& PQDFloatToolbar::operator=(PQDFloatToolbar& other) {
    if (&other == this) return *this;
    toolbar = other.toolbar;
    shown = other.shown;
    // Ownership moves: the source is emptied so that only one handle deletes the toolbar.
    other.toolbar = nullptr;
    other.shown = 0;
    return *this;
}

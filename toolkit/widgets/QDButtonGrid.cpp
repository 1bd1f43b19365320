/*
 * Lays out a popup grid of picture buttons below its owner, lets the pen and the arrow keys move
 * one highlight over it, and reports the chosen index. currentIndex is the shared state: SetIndex
 * changes it and repaints the two cells concerned, DrawChildren paints it last, and SendSignal
 * queues it for the owner. It is -1 while no item is highlighted. GridPenDown in gridFlags marks a
 * press in progress, during which arrow keys are ignored. Cells are numbered row by row from 0,
 * whichever side gridBreadth fixes.
 */
#include "toolkit/widgets/QDButtonGrid.h"

#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitControlArt.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/kit/KitSignal.h"

namespace {
enum : short { kUp = 606, kDown = 607, kLeft = 608, kRight = 609 };

void lineIn(KitScreen* scr, KitThing* t, int x1, int y1, int x2, int y2, unsigned short c, short width = 1) {
    scr->Line(t, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), width, 0);
}

// Steps v by n within 0..count-1: before the first is the last, past the
// last is the first.
int wrap(int v, int n, int count) {
    // A step beyond either end lands on the opposite end without carrying the excess: with count
    // 5, 4 + 1 and 3 + 3 both give 0, and 0 - 1 gives 4.
    v += n;
    if (v < 0) return count - 1;
    return v >= count ? 0 : v;
}
}

QDButtonGrid::QDButtonGrid(QDDropDownButton* gridOwner, KitRect cells, unsigned short idValue,
                           unsigned short styleValue)
    : KitThing(idValue, styleValue), owner(gridOwner), cellRect(cells) {
    type = TypeButtonGrid;
    AddStatus(StatusViewport | StatusNonClient | StatusMoveable | StatusSizeable);
    AddStatus(StatusTransientInput | StatusInFront);
    RemoveStatus(StatusAcceptsFocus);
    if (!owner) return;
    const int count = QDMultiButtonCount(owner->items);
    // The layout counts the real items: an empty list is one empty cell.
    const int last = count == 0 ? 0 : (count - 1 > 255 ? 255 : count - 1);
    // maxIndex is a single byte, hence the limit of 255 on the last index.
    maxIndex = (unsigned char)last;
    const int breadth = owner->gridBreadth > 0 ? owner->gridBreadth : 1;
    gridFlags = (unsigned char)(owner->gridFlags & GridColumns);
    if (gridFlags & GridColumns) {
        columns = (unsigned char)breadth;
        // Dividing the last index, not the count, rounds up: 10 items in 4 columns give 9 / 4 + 1
        // = 3 rows, and 8 items give 7 / 4 + 1 = 2.
        rows = (unsigned char)(last / breadth + 1);
    } else {
        rows = (unsigned char)breadth;
        columns = (unsigned char)(last / breadth + 1);
    }
    const KitRect& o = owner->fullRect;
    // The extra 9 and 14 pixels are the border around the cells. With the insets of clientRect
    // below, which are 4 left, 7 top, 6 right and 9 bottom, exactly columns x CellWidth() by rows
    // x CellHeight() pixels remain, both edges counted.
    KitRect r(o.left, (short)(o.bottom - 1), (short)(o.left + columns * CellWidth() + 9),
              (short)(o.bottom + rows * CellHeight() + 14));
    const short xs = (short)KIT_VIRTUAL_XSIZE;
    // A grid too far to the right is moved left as a whole, so its size and cell layout stay the
    // same.
    if (r.right >= xs) r.Shift((short)(xs - 1 - r.right), 0);
    if (Screen() && r.right >= Screen()->xRes - 2) r.Shift((short)(Screen()->xRes - r.right), 0);
    fullRect = clipRect = r;
    clientRect = KitRect((short)(r.left + 4), (short)(r.top + 7), (short)(r.right - 6), (short)(r.bottom - 9));
}

bool QDButtonGrid::IsItem(short index) {
    return owner && index >= 0 && index <= maxIndex && QDMultiButtonValid(owner->items, index);
}

// Null stands for a gap in the list as well as for the unused cells after the last item; both are
// drawn as empty boxes.
KitBitmap* QDButtonGrid::GetBitmap(short index) { return IsItem(index) ? owner->items[index].bitmap : nullptr; }

// ---- geometry -------------------------------------------------------------------------

KitPoint QDButtonGrid::IndexToPoint(short index) {
    const int row = index / columns, column = index % columns;
    return KitPoint((short)(clientRect.left + column * CellWidth()), (short)(clientRect.top + row * CellHeight()));
}

bool QDButtonGrid::GetButtonRect(short index, KitRect& r) {
    if (index < 0) return false;
    const KitPoint p = IndexToPoint(index);
    r = KitRect(p.x, p.y, (short)(p.x + CellWidth()), (short)(p.y + CellHeight()));
    return true;
}

// Row and column count from 1 here, unlike in IndexToPoint: with 4 columns, index 6 is row 2,
// column 3, and RowColToIndex turns that back into (2 - 1) x 4 + 3 - 1 = 6.
void QDButtonGrid::IndexToRowCol(short index, short& row, short& column) {
    row = (short)(index / columns + 1);
    column = (short)(index % columns + 1);
}

short QDButtonGrid::RowColToIndex(short row, short column) { return (short)((row - 1) * columns + column - 1); }

// Gives -1 outside the cells, but the index of an empty cell is returned as it is; SetIndex sorts
// those out with IsItem.
short QDButtonGrid::PointToIndex(const KitPoint& p) {
    if (!clientRect.Contains(p)) return -1;
    // The added 1 starts the next cell one pixel early: an offset of CellWidth() - 1 already
    // counts as column 1. At the far edge this can give a column equal to columns, which the next
    // check refuses.
    const int row = (p.y - clientRect.top + 1) / CellHeight(), column = (p.x - clientRect.left + 1) / CellWidth();
    if (row < 0 || column < 0 || row >= rows || column >= columns) return -1;
    return (short)(row * columns + column);
}

// ---- highlight and keys -------------------------------------------------------------------

void QDButtonGrid::SetIndex(short index) {
    // While the grid is invisible the highlight can't be changed, not even cleared.
    if (!IsVisible() || index == currentIndex) return;
    KitScreen* scr = Screen();
    if (scr) {
        scr->BeginDraw(this);
        scr->Invalidate(clientRect);
    }
    if (owner) {
        // The old cell is painted plain before the new one is highlighted. DrawButton ignores a
        // negative index, so -1 is fine on either side.
        DrawButton(currentIndex, 0);
        DrawButton(index, 1);
    }
    currentIndex = IsItem(index) ? index : (short)-1;
    if (scr) scr->EndDraw();
}

// Steps on over empty cells until an item is found. With 10 items in 4 columns, down from index 6
// tries cell 10, which is no item, then wraps to row 0 and stops at index 2.
void QDButtonGrid::Move(short dRow, short dCol) {
    if (currentIndex < 0) return;
    int row = currentIndex / columns, column = currentIndex % columns;
    // Every row and column holds an item, so the walk comes back at worst
    // to where it started.
    for (int tries = 0; tries <= rows * columns; ++tries) {
        row = wrap(row, dRow, rows);
        column = wrap(column, dCol, columns);
        const short index = (short)(row * columns + column);
        if (IsItem(index)) {
            SetIndex(index);
            return;
        }
    }
}

void QDButtonGrid::MoveRow(short n) { Move(n, 0); }

void QDButtonGrid::MoveCol(short n) { Move(0, n); }

void QDButtonGrid::KeyHandler(short key) {
    // Keys only move an existing highlight; with none there is no cell to start from.
    if ((gridFlags & GridPenDown) || currentIndex < 0) return;
    switch (key) {
    case kUp: Move(-1, 0); break;
    case kDown: Move(1, 0); break;
    case kLeft: Move(0, -1); break;
    case kRight: Move(0, 1); break;
    default: break;
    }
}

void QDButtonGrid::SendSignal(unsigned char n) {
    KitMessageQueue* q = MessageQueue();
    if (!q || !owner) return;
    // With nothing highlighted, -1 is sent as 65535 in the unsigned short, so the owner must
    // expect that value.
    KitMessage m(SignalType(QDDropDownButton::GridId, n), owner, this, (unsigned short)currentIndex);
    q->Push(&m);
}

// ---- messages ---------------------------------------------------------------------------

unsigned short QDButtonGrid::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgHide:
    case MsgLoseFocus:
        if (status & StatusOwnsPointer) ReleasePointer();
        if (gridFlags & GridPenDown) {
            // The highlight is cleared before the base class sees the message, because SetIndex
            // does nothing once the grid is invisible.
            SetIndex(-1);
            gridFlags &= (unsigned char)~GridPenDown;
            if (owner && MessageQueue()) {
                KitMessage lost(MsgLoseFocus, owner, this);
                MessageQueue()->Push(&lost);
            }
        }
        return KitThing::Message(m);
    case MsgPointerMove: SetIndex(PointToIndex(m.point)); return 0;
    case MsgPointerDown:
        // With the pointer captured, lifting the pen outside the grid still arrives here and ends
        // the press.
        CapturePointer();
        SetIndex(PointToIndex(m.point));
        gridFlags |= GridPenDown;
        return 0;
    case MsgPointerUp:
        if (status & StatusOwnsPointer) ReleasePointer();
        // The signal must go out before SetIndex(-1), since SendSignal reads currentIndex.
        SendSignal(8);
        SetIndex(-1);
        gridFlags &= (unsigned char)~GridPenDown;
        return 0;
    case MsgPointerExit: SetIndex(-1); return 0;
    case MsgKeyDown:
        KeyHandler((short)m.data);
        return KitThing::Message(m);
    default: return KitThing::Message(m);
    }
}

// ---- drawing ------------------------------------------------------------------------------

void DrawPopupPanel(KitThing* thing, const KitRect& r, short panelTop, bool fill) {
    KitScreen* scr = KitThing::Screen();
    if (!scr) return;
    const int L = r.left, T = panelTop, R = r.right, B = r.bottom;
    lineIn(scr, thing, L + 1, B - 3, R, B - 3, 0x7BCF);
    lineIn(scr, thing, L + 2, B - 2, R, B - 2, 0x9CD3);
    lineIn(scr, thing, L + 3, B - 1, R, B - 1, 0xCE79);
    lineIn(scr, thing, L + 4, B, R, B, 0xEF7D);
    lineIn(scr, thing, R - 1, T + 1, R - 1, B - 1, 0xCE79);
    lineIn(scr, thing, R, T + 2, R, B, 0xEF7D);
    scr->Rectangle(thing, KitRect((short)L, (short)T, (short)(R - 2), (short)(B - 4)),
                   KitColor(0x7BEF, 0xFFFF, fill ? KitColor::Fill : 0), 1, 0, 0);
    const int l = L + 1, t = T + 1, rr = R - 3;
    lineIn(scr, thing, l, t, rr, t, 0xE71C, 3);
    lineIn(scr, thing, l + 3, t + 1, rr - 3, t + 1, 0xFFFF);
    lineIn(scr, thing, l + 2, t + 2, rr - 2, t + 2, 0xF79E);
    lineIn(scr, thing, l, t + 3, rr, t + 3, 0xEF7D);
    lineIn(scr, thing, l, t + 4, rr, t + 4, 0xF7BE);
}

void QDButtonGrid::DrawBk(const KitRect& r) { DrawPopupPanel(this, r, r.top, true); }

void QDButtonGrid::DrawFrame(int) {
    clipRect = fullRect;
    DrawBk(fullRect);
}

void QDButtonGrid::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    clipRect = fullRect;
    DrawBk(fullRect);
    DrawChildren();
    scr->EndDraw();
}

void QDButtonGrid::DrawChildren() {
    for (short row = 0; row < rows; ++row) {
        const short top = (short)(clientRect.top + row * CellHeight());
        if (top >= clientRect.bottom - 1) break;
        for (short column = 0; column < columns; ++column) {
            const short left = (short)(clientRect.left + column * CellWidth());
            if (left >= clientRect.right - 1) break;
            KitRect cell(left, top, (short)(left + CellWidth()), (short)(top + CellHeight()));
            DrawButton(cell, GetBitmap((short)(row * columns + column)), 0);
        }
    }
    // The loop has painted each cell plain, so the highlight has to come after it.
    DrawButton(currentIndex, 1);
}

void QDButtonGrid::DrawButton(short index, int highlighted) {
    KitRect cell;
    if (index < 0 || !GetButtonRect(index, cell)) return;
    DrawButton(cell, GetBitmap(index), highlighted);
}

void QDButtonGrid::DrawButton(KitRect& cell, KitBitmap* bitmap, int highlighted) {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    scr->Invalidate(cell);
    // Drawing is confined to the cell for the moment; the saved clipRect must be put back before
    // returning, or later cells would be cut off.
    const KitRect keep = clipRect;
    clipRect &= cell;
    const short boxLeft = (short)(cell.left + 2), boxTop = (short)(cell.top + 2);
    scr->Bitmap(this, KitPoint(boxLeft, boxTop), highlighted && bitmap ? &gbDropDownButton_select : &gbDropDownButton,
                0, 0);
    clipRect -= 1;
    if (bitmap) {
        // Centres the picture in a 42 x 36 area: one of 32 x 24 is placed 5 pixels in and 6 down.
        const int x = boxLeft + (42 - bitmap->width) / 2, y = boxTop + (36 - bitmap->height) / 2;
        if (highlighted) {
            QDDrawTinted(this, x, y, bitmap, 0x0000);
        } else {
            // The pale copy, two pixels lower, goes first so that the darker picture covers it and
            // only its lower edge shows.
            QDDrawTinted(this, x, y + 2, bitmap, 0xE71C);
            QDDrawTinted(this, x, y, bitmap, 0x5ACB);
        }
    }
    clipRect = keep;
    scr->EndDraw();
}

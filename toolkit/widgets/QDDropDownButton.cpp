/*
 * Splits one tool button into an icon part and an arrow part and runs the palette that the arrow
 * opens. Pointer messages reach the button, which routes them through Hand to a part or to the
 * open palette; these answer with signals under ArrowId, GridId and IconId that Message turns into
 * opening, picking or applying. The outcome goes to the parent through SendSignal. A non-null grid
 * means the palette is open, and pointerChild is the part that last got the pointer.
 */
#include "toolkit/widgets/QDDropDownButton.h"

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitControlArt.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/kit/KitSignal.h"

namespace {

}

QDDropDownButton::QDDropDownButton(KitRect& rect, const QDMultiButtonDescription* list, char breadth, char,
                                   int flags, unsigned short styleValue)
    : KitBitmapButton(rect, QDMultiButtonFirstBitmap(list), QDMultiButtonFirstId(list), styleValue, TypeDropDownButton, 0), items(list) {
    // Written back to the caller's rectangle, which then holds the real bounds: 39 pixels of icon
    // and 24 of arrow.
    rect = KitRect(rect.left, rect.top, (short)(rect.left + 63), (short)(rect.top + 36));
    Build(rect, breadth, flags);
}

QDDropDownButton::QDDropDownButton(KitRect& rect, const QDMultiButtonDescription* list, char breadth, int flags,
                                   unsigned short styleValue, int width, int height)
    : KitBitmapButton(rect, QDMultiButtonFirstBitmap(list), QDMultiButtonFirstId(list), styleValue, TypeDropDownButton, 0), items(list) {
    rect.right = (short)(rect.left + width + ArrowWidth);
    rect.bottom = (short)(rect.top + height);
    Build(rect, breadth, flags);
}

void QDDropDownButton::Build(KitRect& rect, int breadth, int flags) {
    // The base class was built with the caller's rectangle before its size was corrected, so all
    // three are set again.
    fullRect = clientRect = clipRect = rect;
    AddStatus(StatusTransientInput | StatusAcceptsFocus);
    gridBreadth = (signed char)breadth;
    gridFlags = (unsigned char)flags;
    KitRect iconRect(rect.left, rect.top, (short)(rect.right - ArrowWidth), rect.bottom);
    iconButton = new QDRolloverIconButton(iconRect, QDMultiButtonFirstBitmap(items), IconId);
    iconButton->rolloverFlags &= (unsigned char)~QDRolloverButton::RolloverSeparator;
    KitRect arrowRect((short)(rect.right - ArrowWidth), rect.top, rect.right, rect.bottom);
    arrowButton = new QDRolloverArrowButton(arrowRect, &gbBigDArrowBitmap, ArrowId);
    Add(iconButton, 0);
    Add(arrowButton, 0);
}

QDDropDownButton::~QDDropDownButton() {
    // The open palette is a child of the presentation manager.
    if (grid) {
        // Detached before the delete, or the parent would keep a pointer to a dead child.
        if (grid->parent) grid->parent->Remove(grid, 0);
        delete grid;
    }
}

// ---- the item list -----------------------------------------------------------------

KitBitmap* QDDropDownButton::ItemBitmap(int index) const {
    return QDMultiButtonValid(items, index) ? items[index].bitmap : nullptr;
}

int QDDropDownButton::GetMaxIndex() {
    const int n = QDMultiButtonCount(items);
    if (n == 0) return 255;
    // The cap matches the eight bits of currentIndex.
    return n - 1 > 255 ? 255 : n - 1;
}

void QDDropDownButton::SetIndex(int index) {
    if (!QDMultiButtonValid(items, index) || index > GetMaxIndex()) return;
    // Index and icon change even while the button is invisible; just the painting is skipped, so
    // the next show is right.
    currentIndex = (unsigned char)index;
    iconButton->SetBitmap(items[index].bitmap);
    if (!IsVisible()) return;
    if (Screen()) Screen()->Invalidate(clientRect);
    Draw();
}

int QDDropDownButton::GetIndex(short itemId) { return QDMultiButtonIndexOf(items, (unsigned short)itemId); }

unsigned short QDDropDownButton::ButtonId() {
    return QDMultiButtonValid(items, currentIndex) ? items[currentIndex].id : 0;
}

void QDDropDownButton::ButtonId(unsigned short itemId, bool lock) {
    if (!items) return;
    // An unknown id with lock set leaves the icon part unlocked and the current item unchanged.
    if (lock) iconButton->SetLocked(0);
    const int index = GetIndex((short)itemId);
    if (index < 0) return;
    SetIndex(index);
    if (lock) iconButton->SetLocked(1);
}

void QDDropDownButton::SetDescription(const QDMultiButtonDescription* list, char breadth, char, int flags) {
    // Read while items still points to the old list. If the current id is found at index 1 of the
    // new list, that becomes the current index; if it is not found, index 0 does.
    const unsigned short previous = ButtonId();
    gridBreadth = (signed char)breadth;
    gridFlags = (unsigned char)flags;
    pointerChild = nullptr;
    // ButtonId also answers 0 when there is no item, so without this test an entry with id 0 could
    // match by accident.
    const bool hadItem = QDMultiButtonValid(items, currentIndex);
    items = list;
    const int index = hadItem ? QDMultiButtonIndexOf(items, previous) : -1;
    // Set here because SetIndex does nothing for an empty list and would leave the old index and
    // icon standing.
    currentIndex = 0;
    iconButton->SetBitmap(QDMultiButtonFirstBitmap(items));
    SetIndex(index < 0 ? 0 : index);
}

bool QDDropDownButton::SetHidden(bool hide, bool redraw) {
    const bool previous = (hiddenFlags & 1) != 0;
    if (hide) hiddenFlags |= 1;
    else hiddenFlags &= (unsigned char)~1;
    // Goes on only when the visibility has to change. The flag is already updated by then, which
    // matters because MsgShow is refused while it is set.
    if (!parent || IsVisible() != hide) return previous;
    Message(KitMessage(hide ? MsgHide : MsgShow, this, this));
    if (Screen()) Screen()->Invalidate(clientRect);
    if (redraw) parent->Draw();
    return previous;
}

void QDDropDownButton::SendSignal(unsigned char n) {
    KitMessageQueue* q = MessageQueue();
    if (!q) return;
    const unsigned short current = ButtonId();
    // Reads the entry just past the counted items, so a list must have its end entry. With end id
    // 50 and current item id 52, signal 8 has type 128 + 800 + 8 = 936 and data 52.
    const unsigned short endId = items ? items[QDMultiButtonCount(items)].id : 0;
    const unsigned short signalId = endId ? endId : current;
    KitMessage m(SignalType(signalId, n), parent, this, current);
    q->Push(&m);
}

// ---- the palette ------------------------------------------------------------------------

void QDDropDownButton::CreateButtonGrid() {
    KitPresentationManager* pm = Presentation();
    if (grid || !pm) return;
    // The part under the pointer is told of the exit now, since the two parts get no pointer
    // messages while the palette is open.
    if (pointerChild) pointerChild->Message(KitMessage(MsgPointerExit, pointerChild, this));
    pointerChild = nullptr;
    const KitRect& icon = iconButton->fullRect;
    // The first cell is 45 by 39 and starts at the icon part's lower right corner: a corner at
    // (39, 36) gives (39, 36) to (84, 75).
    grid = new QDButtonGrid(this, KitRect(icon.right, icon.bottom, (short)(icon.right + 45), (short)(icon.bottom + 39)),
                            0, 1);
    pm->Add(grid, 1);
    grid->SetIndex(currentIndex);
    arrowButton->SetSelected(1);
}

void QDDropDownButton::DeleteButtonGrid() {
    if (!grid) return;
    KitScreen* scr = Screen();
    // Worked out once, so that BeginDraw and EndDraw stay paired.
    const bool shown = IsVisible() && scr;
    if (shown) scr->BeginDraw(this);
    QDButtonGrid* gone = grid;
    // Cleared before the removal, so a nested call finds no palette and returns at once.
    grid = nullptr;
    if (gone->parent) gone->parent->Remove(gone, 1);
    delete gone;
    arrowButton->SetSelected(0);
    // It may still point to the palette just deleted.
    pointerChild = nullptr;
    if (shown) {
        scr->Invalidate(clientRect);
        scr->EndDraw();
    }
}

// ---- pointer routing ----------------------------------------------------------------------

void QDDropDownButton::Hand(KitThing* to, const KitMessage& m) {
    KitMessage copy = m;
    copy.target = to;
    // The child gets the message itself first; on a change of child, the old one then gets its
    // exit and the new one its enter.
    to->Message(copy);
    if (pointerChild != to) {
        if (pointerChild) pointerChild->Message(KitMessage(MsgPointerExit, pointerChild, this));
        to->Message(KitMessage(MsgPointerEnter, to, this));
    }
    pointerChild = to;
}

bool QDDropDownButton::SendPointerToChild(const KitMessage& m, KitThing* child, int grow) {
    if (!child) return false;
    KitRect r = child->fullRect;
    // A pressed child gets a larger hit area. The arrow is asked before the icon, so while pressed
    // it also wins near their common edge.
    if (grow && (child->style & StylePressed)) r += 4;
    if (!r.Contains(m.point)) return false;
    Hand(child, m);
    return true;
}

void QDDropDownButton::SendPointerToChildren(const KitMessage& m) {
    // An open palette takes the pointer alone. If it opens while the pointer is still held, later
    // moves and the release reach it, so one drag can pick a cell.
    if (grid) {
        if (grid->fullRect.Contains(m.point)) {
            Hand(grid, m);
            return;
        }
    } else if (SendPointerToChild(m, arrowButton, 1) || SendPointerToChild(m, iconButton, 0)) {
        return;
    }
    if (pointerChild) pointerChild->Message(KitMessage(MsgPointerExit, pointerChild, this));
    pointerChild = nullptr;
}

// ---- messages and drawing ------------------------------------------------------------------

unsigned short QDDropDownButton::Message(const KitMessage& m) {
    KitPresentationManager* pm = Presentation();
    // Does not delete the palette itself: that is done under MsgLoseFocus, when the input leaves
    // this button, or under MsgHide.
    auto restore = [&] {
        if (pm) pm->RestoreSavedInputThing();
    };
    switch (m.type) {
    case MsgHide:
        DeleteButtonGrid();
        return KitBitmapButton::Message(m);
    case MsgShow:
        if (hiddenFlags & 1) return 0;
        return KitBitmapButton::Message(m);
    case MsgPointerMove:
        if (status & StatusOwnsPointer) SendPointerToChildren(m);
        return 0;
    case MsgPointerDown:
        if (grid) {
            restore();
        } else if (IsVisible()) {
            CapturePointer();
            SendPointerToChildren(m);
        }
        return 0;
    case MsgPointerUp:
        if (!(status & StatusOwnsPointer)) return 0;
        // Sent before the capture is given up, so the child under the pointer still sees the
        // release.
        SendPointerToChildren(m);
        ReleasePointer();
        pointerChild = nullptr;
        return 0;
    case MsgLoseFocus:
        DeleteButtonGrid();
        return KitBitmapButton::Message(m);
    case MsgPointerExit:
        if (pointerChild) pointerChild->Message(m);
        pointerChild = nullptr;
        return 0;
    case MsgKeyDown:
        if (!grid) return KitBitmapButton::Message(m);
        if (m.data == 27) {
            restore();
        } else if (m.data == 13) {
            // Read before restore(), which may end the palette, and before the signal, whose data
            // is the new item's id.
            SetIndex(grid->currentIndex);
            SendSignal(8);
            restore();
        } else {
            grid->Message(m);
        }
        return 0;
    case 3855:
        if (Screen()) {
            Screen()->Invalidate(clientRect);
            Screen()->BeginDraw(this);
            Screen()->PutPixel(this, iconButton->clientRect.right, (short)(iconButton->clientRect.top + 1), 0xFFFF, 0);
            Screen()->EndDraw();
        }
        return KitBitmapButton::Message(m);
    case SignalType(ArrowId):
        if (grid) restore();
        else CreateButtonGrid();
        return 0;
    case SignalType(GridId):
        // The cast turns 0xFFFF into -1, which closes the palette without a signal to the parent.
        SetIndex((short)m.data);
        restore();
        if ((short)m.data >= 0) SendSignal(8);
        return 0;
    case SignalType(IconId):
        // The current item is applied again, with no change of index.
        restore();
        SendSignal(8);
        return 0;
    default: return KitBitmapButton::Message(m);
    }
}

void QDDropDownButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    // Paints the two parts; the palette is the presentation manager's child and not among them.
    DrawChildren();
    scr->EndDraw();
}

/*
 * Keeps a window's children as entries laid end to end and steps over non-client children when it
 * places, selects or destroys them. A hidden list merely stores its entries; the show message lays
 * them out, picks a first selection and scrolls to it. On a shown list the selection follows the
 * focus: a method moves the focus, the entry answers with signal 1, and Message records it in
 * selected and queues signal 13 for the parent.
 */
#include "toolkit/kit/KitList.h"

#include "core/SystemHooks.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/kit/KitSignal.h"

namespace {
constexpr unsigned short kEntryStyle = 0xA041;

bool isSignal(unsigned short type) { return type >= 128 && type <= 16383; }
}

KitList::KitList(const KitRect& rect, unsigned short idValue, unsigned short styleValue)
    : KitWindow(rect, styleValue) {
    id = idValue;
    type = TypeList;
    // Bit 13 stands for signal 13: TellParent sends nothing without it.
    signalMask = 0x2000;
    status |= StatusWindow | StatusKeepsChildFocus;
}

// ---- entries --------------------------------------------------------------------------

void KitList::AddEntry(KitThing* thing, int redraw, bool atEnd) {
    if (atEnd) KitThing::AddToEnd(thing, 0);
    else KitThing::Add(thing, 0);
    PositionChildren();
    CheckAutoScroll();
    if (redraw && Screen()) {
        Screen()->Invalidate(fullRect);
        Draw();
    }
}

// Non-client children go to the window's own Add. A hidden list takes the entry without layout,
// because MsgShow runs PositionChildren later; a shown list goes through AddEntry.
void KitList::Add(KitThing* thing, int redraw) {
    if (!thing) return;
    if (thing->status & StatusNonClient) {
        KitWindow::Add(thing, redraw);
        return;
    }
    if (!IsVisible()) {
        KitThing::Add(thing, redraw);
        return;
    }
    if (thing->parent == this && thing->IsVisible()) return;
    AddEntry(thing, redraw, false);
}

void KitList::AddToEnd(KitThing* thing, int redraw) {
    if (!thing) return;
    if ((thing->status & StatusNonClient) || !IsVisible()) {
        KitThing::AddToEnd(thing, redraw);
        return;
    }
    if (thing->parent == this && thing->IsVisible()) return;
    AddEntry(thing, redraw, true);
}

// The entry is unlinked, not deleted. It is dropped from selected first, so that selected cannot
// point at a child that has left; no other entry takes its place.
KitThing* KitList::Remove(KitThing* thing, int redraw) {
    if (!thing) return nullptr;
    if (!IsEntry(thing)) return KitThing::Remove(thing, redraw);
    if (thing == selected) selected = nullptr;
    if (!IsVisible()) return KitThing::Remove(thing, redraw);
    KitThing::Remove(thing, 0);
    PositionChildren();
    CheckAutoScroll();
    if (redraw && Screen()) {
        Screen()->Invalidate(fullRect);
        Draw();
    }
    return thing;
}

int KitList::Clear() {
    int visited = 0;
    for (KitThing* c = first; c;) {
        KitThing* n = c->next;
        ++visited;
        if (!(c->status & StatusNonClient)) {
            KitThing::Remove(c, 0);
            // A dragged entry must be let go before the delete, or the presentation manager would
            // keep a dead pointer.
            if (KitPresentationManager* pm = Presentation())
                if (pm->IsDragObject(c)) pm->SetDragObject(nullptr);
            delete c;
        }
        c = n;
    }
    selected = nullptr;
    CheckAutoScroll();
    return visited;
}

short KitList::GetIndex(KitThing* thing) {
    if (!thing) return -1;
    short i = 0;
    for (KitThing* c = first; c; c = c->next, ++i)
        if (c == thing) return i;
    return -1;
}

// Skips non-client children, unlike GetIndex: with a scroll bar first and the second entry
// selected, this gives 1 and GetIndex gives 2.
short KitList::GetSelectedIndex() {
    if (!selected) return -1;
    short i = 0;
    for (KitThing* c = first; c; c = c->next) {
        if (c->status & StatusNonClient) continue;
        if (c == selected) return i;
        ++i;
    }
    return -1;
}

// On a shown list this moves the focus and leaves the field alone; selected changes when the
// entry's signal 1 reaches Message. On a hidden list the field is set directly. Null or a child
// that is no entry clears the selection.
void KitList::SetSelected(KitThing* entry) {
    if (!IsEntry(entry)) {
        selected = nullptr;
        return;
    }
    if (IsVisible()) MoveFocusTree(entry);
    else selected = entry;
}

// Here selected is set before the focus moves, so a signal 1 from the entry finds it already
// selected, and Message then tells the parent only if pendingSignal is set.
KitThing* KitList::SetSelected(short n) {
    if (n < 0) {
        selected = nullptr;
        return nullptr;
    }
    short i = 0;
    KitThing* entry = nullptr;
    for (KitThing* c = first; c && !entry; c = c->next) {
        if (c->status & StatusNonClient) continue;
        if (i++ == n) entry = c;
    }
    if (!entry) return nullptr;
    selected = entry;
    if (IsVisible()) {
        ScrollCurrentIntoView(1);
        MoveFocusTree(entry);
    }
    return entry;
}

KitThing* KitList::Neighbour(KitThing* from, bool forward) {
    for (KitThing* c = forward ? from->next : from->prev; c; c = forward ? c->next : c->prev)
        if (!(c->status & StatusNonClient)) return c;
    return nullptr;
}

KitThing* KitList::SelectPrevious() {
    if (!selected) return nullptr;
    KitThing* to = Neighbour(selected, false);
    if (!to && (style & StyleWrapAround)) {
        for (KitThing* c = Last(); c && !to; c = c->prev)
            if (!(c->status & StatusNonClient)) to = c;
        // With a single entry the wrap leads back to the start, which counts as no move.
        if (to == selected) to = nullptr;
    }
    if (!to) return nullptr;
    SetSelected(to);
    return to;
}

KitThing* KitList::SelectNext() {
    if (!selected) return nullptr;
    KitThing* to = Neighbour(selected, true);
    if (!to && (style & StyleWrapAround)) {
        for (KitThing* c = first; c && !to; c = c->next)
            if (!(c->status & StatusNonClient)) to = c;
        if (to == selected) to = nullptr;
    }
    if (!to) return nullptr;
    SetSelected(to);
    return to;
}

// Adds up lengths from the selected entry on until they fill the client area. With a room of 100,
// entries of 30 and a spacing of 1 the sum runs 30, 61, 92, 123, so the selection moves three
// entries, or fewer where the list ends.
KitThing* KitList::Page(bool forward) {
    if (!selected) return nullptr;
    const bool horizontal = IsHorizontal();
    auto length = [&](const KitThing* t) { return horizontal ? t->fullRect.Width() : t->fullRect.Height(); };
    const int room = horizontal ? clientRect.Width() : clientRect.Height();
    KitThing* candidate = selected;
    int extent = length(selected);
    for (KitThing* n = Neighbour(candidate, forward); extent < room && n; n = Neighbour(candidate, forward)) {
        extent += length(n) + spacing;
        candidate = n;
    }
    SetSelected(candidate);
    return candidate;
}

KitThing* KitList::PageUp() { return Page(false); }
KitThing* KitList::PageDown() { return Page(true); }

// Shifts the content just far enough to show the selected entry. With a client area from 0 to 99
// and an entry from 120 to 139 the shift is 99 - 139 = -40, giving 80 to 99.
void KitList::ScrollCurrentIntoView(int redraw) {
    if (!selected) return;
    const KitRect& e = selected->fullRect;
    const KitRect& c = clientRect;
    if (IsHorizontal()) {
        auto moved = [&] {
            if (!hScroll) return;
            hScroll->Reset();
            if (redraw) hScroll->Draw();
        };
        if (e.left < c.left) {
            MoveClientObjects((short)(c.left - e.left), 0, redraw);
            moved();
        }
        // Tested after the first shift, on the entry's present position. As the far edge comes
        // last, an entry longer than the client area ends with its far end in view.
        if (selected->fullRect.right > clientRect.right) {
            MoveClientObjects((short)(clientRect.right - selected->fullRect.right), 0, redraw);
            moved();
        }
        return;
    }
    if (IsComboBox() && c.top >= c.bottom) return;
    auto moved = [&] {
        if (!vScroll) return;
        vScroll->Reset();
        if (redraw) vScroll->Draw();
    };
    if (e.top < c.top) {
        MoveClientObjects(0, (short)(c.top - e.top), redraw);
        moved();
    }
    if (selected->fullRect.bottom > clientRect.bottom) {
        MoveClientObjects(0, (short)(clientRect.bottom - selected->fullRect.bottom), redraw);
        moved();
    }
}

// Ids start at 1 because TellParent and GetSelectedId give 0 for no selection.
void KitList::LoadPrompts(const unsigned short* messages) {
    SetScrollMode(ScrollVerticalAuto);
    if (!messages) return;
    for (unsigned short i = 0; messages[i]; ++i)
        AddToEnd(new KitComboBoxItemPrompt(0, 0, systemHooks().GetLang(messages[i]), (unsigned short)(i + 1), kEntryStyle, nullptr), 1);
}

void KitList::LoadPrompts(const char* const* texts) {
    SetScrollMode(ScrollVerticalAuto);
    if (!texts) return;
    for (unsigned short i = 0; texts[i]; ++i)
        AddToEnd(new KitComboBoxItemPrompt(0, 0, texts[i], (unsigned short)(i + 1), kEntryStyle, nullptr), 1);
}

// ---- messages ---------------------------------------------------------------------------

void KitList::TellParent() {
    // Needs a queue, a nonzero id and the mask bit. The signal is queued, so the parent is not
    // called in the middle of the change. A list with id 5 sends 128 + 5 * 16 + 13 = 221.
    KitMessageQueue* q = MessageQueue();
    if (!q || !id || !(signalMask & 0x2000)) return;
    KitMessage m(SignalType(id, 13), parent, this, selected ? selected->id : 0);
    q->Push(&m);
}

unsigned short KitList::Message(const KitMessage& m) {
    if (isSignal(m.type)) {
        unsigned short signalId = 0, n = 0;
        SeparateSignal((short)m.type, signalId, n);
        if (n != 1) {
            if (parent) parent->Message(m);
            return 0;
        }
        KitThing* entry = m.source;
        if (entry != selected) {
            // The old entry must hear that it lost the focus before selected moves on.
            if (selected && (selected->status & StatusCurrent))
                selected->Message(KitMessage(MsgLoseFocus, selected, this));
            selected = IsEntry(entry) ? entry : nullptr;
            if (selected) {
                if (!IsComboBox()) ScrollCurrentIntoView(1);
                TellParent();
            }
        } else if (pendingSignal) {
            // MsgGainFocus has already put this entry into selected without telling the parent;
            // the flag makes up for that once.
            pendingSignal = 0;
            TellParent();
        }
        return IsComboBox() ? 1 : 0;
    }
    switch (m.type) {
    case MsgKeyDown: {
        if (!selected) break;
        // Arrow keys work along the list's own axis and otherwise go on to the window. A handled
        // key answers 0 even when nothing moved.
        const bool horizontal = IsHorizontal();
        switch (m.data) {
        case 604: PageUp(); return 0;
        case 605: PageDown(); return 0;
        case 606:
        case 607:
            if (horizontal) break;
            if (m.data == 606) SelectPrevious();
            else SelectNext();
            return 0;
        case 608:
        case 609:
            if (!horizontal) break;
            if (m.data == 608) SelectPrevious();
            else SelectNext();
            return 0;
        default: break;
        }
        break;
    }
    case MsgGainFocus: {
        KitThing::Message(m);
        if (!selected || (selected->status & StatusCurrent)) return 0;
        // The focus may have arrived at another entry than the remembered one; that entry then
        // becomes the selection.
        KitThing* current = nullptr;
        for (KitThing* c = first; c && !current; c = c->next)
            if ((c->status & StatusCurrent) && !(c->status & StatusNonClient)) current = c;
        if (current) {
            selected = current;
            pendingSignal = 1;
        } else {
            MoveFocusTree(selected);
        }
        return 0;
    }
    case MsgShow: {
        // Entries added while the list was hidden have no layout yet, and scrolling to the
        // selection needs one.
        PositionChildren();
        // The cast picks the overload by index; a plain 0 could also be a null entry pointer.
        if (!selected) SetSelected((short)0);
        if (selected) {
            ScrollCurrentIntoView(1);
            if ((status & StatusCurrent) && !(selected->status & StatusCurrent)) MoveFocusTree(selected);
        }
        KitWindow::Message(m);
        // Text entries of a column reach its right edge (side by side they
        // would cover each other).
        for (KitThing* c = first; c && !IsHorizontal(); c = c->next) {
            if (c->type != 17 || (c->status & StatusNonClient)) continue;
            KitRect r = c->fullRect;
            r.right = clientRect.right;
            c->Resize(r);
        }
        return 0;
    }
    default: break;
    }
    return KitWindow::Message(m);
}

// ---- the two layouts -------------------------------------------------------------------------

KitVertList::KitVertList(const KitRect& rect, unsigned short idValue, unsigned short styleValue)
    : KitList(rect, idValue, styleValue) {
    type = TypeVertList;
}

// Stacks the entries from the client top at full width, keeping their heights. From top 10, a
// height of 20 and a spacing of 1 give bottom 29 and next top 30.
void KitVertList::PositionChildren() {
    short top = clientRect.top;
    for (KitThing* c = first; c; c = c->next) {
        if (c->status & StatusNonClient) continue;
        const KitRect r(clientRect.left, top, clientRect.right, (short)(top + c->fullRect.Height() - 1));
        c->Resize(r);
        // Bit 1 lets the entry send signal 1, on which the selection depends.
        c->signalMask |= 0x0002;
        top = (short)(r.bottom + spacing);
    }
}

void KitVertList::GetVScrollInfo(KitScrollInfo* info) {
    KitWindow::GetVScrollInfo(info);
    if (info) info->step = 24;
}

KitHorzList::KitHorzList(const KitRect& rect, unsigned short idValue, unsigned short styleValue)
    : KitList(rect, idValue, styleValue) {
    type = TypeHorzList;
}

void KitHorzList::PositionChildren() {
    short left = clientRect.left;
    for (KitThing* c = first; c; c = c->next) {
        if (c->status & StatusNonClient) continue;
        const KitRect r(left, clientRect.top, (short)(left + c->fullRect.Width() - 1), clientRect.bottom);
        c->Resize(r);
        c->signalMask |= 0x0002;
        left = (short)(r.right + spacing);
    }
}

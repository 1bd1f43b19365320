/*
 * Keeps the tree of widgets and carries geometry, messages and drawing through it. A parent owns
 * the children linked to it, and the order of the list is the stacking order: the first child is
 * drawn last and so lies on top. Clip rectangles are derived from the parent downwards, so a
 * change to a widget's rectangles has to be followed by a pass over its children. Messages that a
 * widget does not handle climb towards the presentation manager, while show and hide go down.
 * Screen, queue and presentation manager are process-wide and may be absent, which most paths test
 * for.
 */
#include "toolkit/kit/KitThing.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitModalRun.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThingRef.h"
#include "toolkit/kit/KitSignal.h"

namespace {
// The variable through which SetStringInput hands a text over to a later PasteStringInput(target),
// which deletes it after reading.
const char* const CONST_MCS_DELIVER_VARIABLE = "Deliver";
const char* const CONST_MCS_APLWORK_FOLDER_NAME = "@APLWORK";

// Entry 0 is the background: ClearScreen fills with it, and a recessed border looks at the
// parent's entry 0 to choose its lines.
void initThingColors(unsigned short* c) {
    c[0] = 0xFFFF;
    c[1] = 0x0000;
    c[2] = 0x5ACB;
    c[3] = 0xFFFF;
}

bool parentVisible(const KitThing* t) { return t->parent && t->parent->IsVisible(); }
}

// All three rectangles start out equal. The clip is cut to the parent only when the widget is
// added to a visible one.
KitThing::KitThing(const KitRect& rect, unsigned short idValue, unsigned short styleValue)
    : fullRect(rect), clientRect(rect), clipRect(rect), style(styleValue), id(idValue) {
    initThingColors(colors);
}

KitThing::KitThing(unsigned short idValue, unsigned short styleValue) : style(styleValue), id(idValue) {
    initThingColors(colors);
}

namespace {
// Messages to or from exactly one widget; no tree walk, so it is safe while
// the widget is being destroyed.
class KitOwnMessagesVisitor : public KitMessageVisitor {
public:
    explicit KitOwnMessagesVisitor(const KitThing* t) : thing(t) {}
    // The source counts too, because a queued message that names the widget as its source would
    // leave the receiver with a dead pointer.
    int Apply(KitMessage* m) override { return m->target == thing || m->source == thing; }
    const KitThing* thing;
};
}

KitThing::~KitThing() {
    KitThingRef::Clear(this);
    // Nothing queued may reach the widget once it is gone.
    if (KitMessageQueue* q = MessageQueue()) {
        q->KillTimer(this, 0);
        KitOwnMessagesVisitor own(this);
        q->Purge(own);
    }
    // Deletes the children still linked, so a child that is to outlive its parent must be removed
    // first. Each one is unhooked before its delete, so that its destructor finds neither parent
    // nor siblings.
    while (first) {
        KitThing* child = first;
        first = child->next;
        child->parent = nullptr;
        child->next = child->prev = nullptr;
        delete child;
    }
    if (viewports && Screen()) Screen()->FreeViewports(this);
}

// References to the fields of gKit, so a write through either name is seen through the other.
KitScreen*& KitThing::mpScreen = gKit.screen;
KitMessageQueue*& KitThing::mpMessageQueue = gKit.messageQueue;
KitPresentationManager*& KitThing::mpPresentation = gKit.presentation;

void KitThing::SetScreenPtr(KitScreen* screen) { gKit.screen = screen; }
void KitThing::SetMessageQueuePtr(KitMessageQueue* queue) { gKit.messageQueue = queue; }
void KitThing::SetPresentationManagerPtr(KitPresentationManager* pm) { gKit.presentation = pm; }
KitScreen* KitThing::Screen() { return gKit.screen; }
KitMessageQueue* KitThing::MessageQueue() { return gKit.messageQueue; }
KitPresentationManager* KitThing::Presentation() { return gKit.presentation; }
const char* KitThing::Version() { return "QDKIT Library Version 3.00"; }

// clipRect = fullRect & the owner's clip, cut by its client area unless
// this lies in the owner's border.
void KitThing::ClipToParent(KitThing* owner) {
    clipRect = fullRect & owner->clipRect;
    if (!(status & StatusNonClient)) clipRect &= owner->clientRect;
}

// Mends the list only. The child's parent field stays as it was, and the caller has to set it.
void KitThing::Unlink(KitThing* child) {
    if (child->prev) child->prev->next = child->next;
    else if (first == child) first = child->next;
    if (child->next) child->next->prev = child->prev;
    child->next = child->prev = nullptr;
}

// Puts the child at the front, as far as the two runs allow, and takes ownership. Adding a child
// that is already here moves it to the front; it does nothing if it is first already.
void KitThing::Add(KitThing* child, int draw) {
    if (!child || child == this) return;
    if (child->parent == this) {
        if (first == child) return;
        Unlink(child);
    } else if (child->parent) {
        child->parent->Remove(child, 0);  // never linked into two lists
    }
    child->parent = this;
    // Keep the in-front run and the viewport-owning run together at the front.
    KitThing* after = nullptr;
    // With A and B in front and C not, adding a plain D gives A, B, D, C, while an in-front E goes
    // before A. The viewport run is looked at only when this first test fails.
    if (first && (first->status & StatusInFront) && !(child->status & StatusInFront)) {
        after = first;
        while (after->next && (after->next->status & StatusInFront)) after = after->next;
    } else if (first && !(child->status & StatusViewport) && (first->status & StatusViewport)) {
        after = first;
        while (after->next && (after->next->status & StatusViewport)) after = after->next;
    }
    if (after) {
        child->prev = after;
        child->next = after->next;
        if (after->next) after->next->prev = child;
        after->next = child;
    } else {
        child->prev = nullptr;
        child->next = first;
        if (first) first->prev = child;
        first = child;
    }
    // Under a hidden parent the child is only linked. It gets its MsgShow later, when the parent
    // passes its own on to its children.
    if (!IsVisible()) return;
    if (!child->IsVisible()) {
        // An empty clip for as long as the child handles MsgShow; its old clip may come from
        // another parent. The real one follows directly after.
        child->clipRect.right = (short)(child->clipRect.left - 1);
        child->Message(KitMessage(MsgShow, child, this));
        child->ClipToParent(this);
        child->UpdateChildClipping();
    }
    // Comes after the clipping, so that the list is built from the child's final rectangles.
    if ((child->status & StatusViewport) && Screen()) Screen()->GenerateViewportList(this);
    if (draw) {
        // Invalidated before drawing, because DrawChildren skips whatever does not touch the
        // invalid area.
        if (Screen()) Screen()->Invalidate(child->clipRect);
        child->Draw();
    }
}

// Puts the child at the back, beneath its siblings. Unlike Add, it leaves a child that is already
// here where it is.
void KitThing::AddToEnd(KitThing* child, int draw) {
    if (!child || child->parent == this || child == this) return;
    if (child->parent) child->parent->Remove(child, 0);
    child->parent = this;
    child->next = child->prev = nullptr;
    KitThing* before = nullptr;
    // A viewport child goes to the end of the viewport run, before the first sibling without the
    // flag. If there is no such sibling, the end of the list is the right place.
    if (child->status & StatusViewport) {
        for (KitThing* s = first; s; s = s->next)
            if (!(s->status & StatusViewport)) {
                before = s;
                break;
            }
    }
    if (before) {
        child->next = before;
        child->prev = before->prev;
        if (before->prev) before->prev->next = child;
        else first = child;
        before->prev = child;
    } else if (!first) {
        first = child;
    } else {
        KitThing* last = Last();
        last->next = child;
        child->prev = last;
    }
    if (!IsVisible()) return;
    if (!child->IsVisible()) child->Message(KitMessage(MsgShow, child, this));
    UpdateChildClipping();
    if ((child->status & StatusViewport) && Screen()) Screen()->GenerateViewportList(this);
    if (draw) {
        if (Screen()) Screen()->Invalidate(child->clipRect);
        child->Draw();
    }
}

// Climbs to the root, so that an ancestor overriding it hears of a removal at any depth below.
void KitThing::NotifyChildRemoved(KitThing* child) {
    if (parent) parent->NotifyChildRemoved(child);
}

// Unlinks without deleting: ownership passes to the caller with the returned pointer. A child of
// another parent is removed there, and one without a parent gives null. A visible child also loses
// the input, its viewports and its visible state.
KitThing* KitThing::Remove(KitThing* child, int draw) {
    if (!child) return nullptr;
    if (child->parent != this) {
        if (child->parent) return child->parent->Remove(child, draw);
        return nullptr;
    }
    Unlink(child);
    // Cleared before the messages below, so that nothing the child leaves unhandled climbs to its
    // old parent.
    child->parent = nullptr;
    if (child->IsVisible()) {
        NotifyChildRemoved(child);
        if (Presentation()) Presentation()->NullInput(child);
        // The flag goes before the viewport list is built again, so the list is made with the
        // child already unlinked and hidden.
        child->status &= (unsigned short)~StatusVisible;
        if ((child->status & StatusViewport) && Screen()) {
            Screen()->FreeViewports(child);
            Screen()->GenerateViewportList(this);
        }
        // Passes the hiding on to the child's whole subtree, whose visible flags are still set.
        child->Message(KitMessage(MsgHide, child, this));
        // The area the child covered, so that Draw repaints what lay beneath. With draw = 0 it
        // stays invalid for a later draw.
        if (Screen()) Screen()->Invalidate(child->clipRect);
        if (draw) Draw();
    }
    return child;
}

// Takes the widget out of its parent, the queue and the drag state before it goes. The parent is
// redrawn at once.
void KitThing::Destroy(KitThing* thing) {
    if (!thing) return;
    if (thing->parent) thing->parent->Remove(thing, 1);
    if (KitMessageQueue* q = MessageQueue()) {
        q->KillTimer(thing, 0);
        q->Purge(thing);
    }
    KitPresentationManager* pm = Presentation();
    if (pm && pm->IsDragObject(thing)) pm->SetDragObject(nullptr);
    // A widget destroying itself is still running its own method, so the delete is left to the
    // message loop. The message is pushed after the purge, which could otherwise take it out
    // again. Without a queue the delete happens here, and the caller must not touch the object
    // afterwards.
    if (thing == this && MessageQueue()) {
        KitMessage m(MsgDestroy, (KitThing*)pm, thing);
        MessageQueue()->Push(&m);
        return;
    }
    delete thing;
}

// The form in which the caller decides whether the old parent redraws. A widget deleting itself is
// put off through the queue, as in Destroy.
void KitThing::Delete(KitThing* thing, int draw) {
    if (!thing) return;
    if (thing->parent) thing->parent->Remove(thing, draw);
    if (KitMessageQueue* q = MessageQueue()) {
        q->KillTimer(thing, 0);
        q->Purge(thing);
    }
    if (thing == this && MessageQueue()) {
        KitMessage m(MsgDestroy, (KitThing*)Presentation(), thing);
        MessageQueue()->Push(&m);
        return;
    }
    delete thing;
}

// Detaches without deleting or redrawing; the caller keeps the object and must free it or add it
// again.
void KitThing::SafeRemove(KitThing* thing) {
    if (!thing) return;
    if (thing->parent) thing->parent->Remove(thing, 0);
    if (KitMessageQueue* q = MessageQueue()) {
        q->KillTimer(thing, 0);
        q->Purge(thing);
    }
}

// Goes depth first: a child's whole subtree is searched before its next sibling, so with duplicate
// ids the first in that order wins. The widget's own id is not tested.
KitThing* KitThing::Find(unsigned short idValue, int recursive) {
    for (KitThing* c = first; c; c = c->next) {
        if (c->id == idValue) return c;
        if (recursive)
            if (KitThing* f = c->Find(idValue, recursive)) return f;
    }
    return nullptr;
}

// Looks at the widget itself and its direct children, no deeper.
KitThing* KitThing::FindThingOfType(unsigned char t) {
    if (type == t) return this;
    for (KitThing* c = first; c; c = c->next)
        if (c->type == t) return c;
    return nullptr;
}

// Widens the search one ancestor at a time and takes in each ancestor's direct children, so the
// nearest match upwards wins.
KitThing* KitThing::FindThingOrParentOfType(unsigned char t) {
    if (KitThing* f = FindThingOfType(t)) return f;
    for (KitThing* a = parent; a; a = a->parent) {
        if (a->type == t) return a;
        for (KitThing* c = a->first; c; c = c->next)
            if (c->type == t) return c;
    }
    return nullptr;
}

// The widget itself counts as well as its ancestors.
int KitThing::ChildOfType(unsigned char t) {
    for (KitThing* a = this; a; a = a->parent)
        if (a->type == t) return 1;
    return 0;
}

// Climbs from t, so t must be a live widget; t itself counts as its own child. The root is
// compared with this before the loop stops at it.
int KitThing::IsChild(KitThing* t) {
    KitThing* root = (KitThing*)Presentation();
    for (KitThing* a = t; a; a = a->parent) {
        if (a == this) return 1;
        if (a == root) break;
    }
    return 0;
}

// Searches downwards and only compares t with live widgets, without reading through it. A pointer
// that may be stale can therefore be tested here, but not with IsChild.
int KitThing::FindThing(KitThing* t) {
    if (t == this) return 1;
    for (KitThing* c = first; c; c = c->next)
        if (c->FindThing(t)) return 1;
    return 0;
}

KitThing* KitThing::Last() {
    KitThing* c = first;
    while (c && c->next) c = c->next;
    return c;
}

// At each level looks at the siblings before a in the list, which are the ones drawn over it. The
// comparison is with this widget's own rectangle at every level, not with the ancestor's.
int KitThing::IsOverlaped() {
    for (KitThing* a = this; a && a->parent; a = a->parent)
        for (KitThing* s = a->parent->first; s && s != a; s = s->next)
            if (s->fullRect.Overlap(fullRect)) return 1;
    return 0;
}

namespace {
enum class KitEdgeSearch { AboveTop, BelowTop, BelowBottom };

// Picks the nearest edge strictly beyond y among children that accept the focus and lie in the
// client area. With tops at 10, 30 and 50, AboveTop for y = 50 and BelowTop for y = 10 both give
// 30. On a tie the earlier child in the list stays.
KitThing* findChildByEdge(KitThing* owner, short y, KitEdgeSearch how) {
    KitThing* best = nullptr;
    for (KitThing* c = owner->first; c; c = c->next) {
        if (!(c->status & KitThing::StatusAcceptsFocus) || (c->status & KitThing::StatusNonClient)) continue;
        switch (how) {
        case KitEdgeSearch::AboveTop:
            if (c->fullRect.top < y && (!best || c->fullRect.top > best->fullRect.top)) best = c;
            break;
        case KitEdgeSearch::BelowTop:
            if (c->fullRect.top > y && (!best || c->fullRect.top < best->fullRect.top)) best = c;
            break;
        case KitEdgeSearch::BelowBottom:
            if (c->fullRect.bottom > y && (!best || c->fullRect.bottom < best->fullRect.bottom)) best = c;
            break;
        }
    }
    return best;
}
}

KitThing* KitThing::FindChildAboveTop(short y) { return findChildByEdge(this, y, KitEdgeSearch::AboveTop); }
KitThing* KitThing::FindChildBelowTop(short y) { return findChildByEdge(this, y, KitEdgeSearch::BelowTop); }
KitThing* KitThing::FindChildBelowBottom(short y) { return findChildByEdge(this, y, KitEdgeSearch::BelowBottom); }
KitThing* KitThing::FindChildAboveBottom(short y) { return findChildByEdge(this, y, KitEdgeSearch::AboveTop); }

// Relies on this widget's own clip being up to date, since each level is cut from the one above.
void KitThing::UpdateChildClipping() {
    for (KitThing* c = first; c; c = c->next) {
        c->clipRect = c->fullRect & clipRect;
        // A child wholly off to the side would get its right edge left of its left edge; here the
        // two are made equal before the cut by the client area.
        if (isMainMenu() && c->clipRect.left > c->clipRect.right) c->clipRect.right = c->clipRect.left;
        if (!(c->status & StatusNonClient)) c->clipRect &= clientRect;
        c->UpdateChildClipping();
    }
}

// Answers with the last child's result, or 0 without children.
unsigned short KitThing::MessageChildren(const KitMessage& m) {
    unsigned short r = 0;
    for (KitThing* c = first; c;) {
        // Read before the call, because the handler may remove or delete c.
        KitThing* n = c->next;
        r = c->Message(m);
        c = n;
    }
    return r;
}

// Queued, not called: the parent handles it after the current code has returned. The type combines
// the widget's id with the signal number n.
void KitThing::SendSignal(unsigned char n) {
    KitMessageQueue* q = MessageQueue();
    if (!q) return;
    KitMessage m(SignalType(id, n), parent, this, id);
    q->Push(&m);
}

void KitThing::KillFocus(KitThing* t) {
    if (t) t->Message(KitMessage(MsgLoseFocus, t, this));
}

void KitThing::MoveFocusTree(KitThing* t) {
    if (Presentation()) Presentation()->MoveFocusTree(t);
}

void KitThing::CapturePointer() {
    if (Presentation()) Presentation()->CapturePointer(this);
}

void KitThing::ReleasePointer() {
    if (Presentation()) Presentation()->ReleasePointer(this);
}

void KitThing::SetDragObject() {
    if (Presentation()) Presentation()->SetDragObject(this);
}

int KitThing::IsDragObject() { return Presentation() ? Presentation()->IsDragObject(this) : 0; }

// Only queues the request. Message then invalidates the full rectangle and draws, so several
// changes can be made before anything is painted.
void KitThing::Redraw() {
    if (!MessageQueue()) return;
    KitMessage m(MsgRedraw, this);
    MessageQueue()->FoldEnd(&m);
}

// Goes through Message instead of calling Resize, so that the parent also gets signal 0 if the
// mask asks for it.
void KitThing::Move(KitRect& r) {
    KitMessage m(MsgResize, this, this);
    m.rect = r;
    Message(m);
}

void KitThing::RecordMouseMessage(const KitMessage&) {}
void KitThing::RecordKeyMessage(const KitMessage&) {}
void KitThing::RecordSystemMessage(const KitMessage&) {}
void KitThing::RecordUIMouseMessage(const KitMessage&, int) {}

// The place is changed first and the size second, so that the client keeps its border widths. Full
// 0 to 99 with client 5 to 94, resized to 10 to 129, is shifted by 10 to 10 to 109 and 15 to 104,
// then grows by 20 on the right, which makes the client 15 to 124.
void KitThing::Resize(KitRect r) {
    KitScreen* scr = Screen();
    // The old area has to be marked before the rectangles change, or the picture left there would
    // not be repainted.
    if (IsVisible() && scr) scr->Invalidate(clipRect);
    const short dx = (short)(r.left - fullRect.left), dy = (short)(r.top - fullRect.top);
    fullRect.Shift(dx, dy);
    clientRect.Shift(dx, dy);
    const short dr = (short)(r.right - fullRect.right), db = (short)(r.bottom - fullRect.bottom);
    fullRect = r;
    clientRect.right = (short)(clientRect.right + dr);
    clientRect.bottom = (short)(clientRect.bottom + db);
    // Children follow the top left corner but keep their size; a pure change of size does not move
    // them.
    if (dx || dy)
        for (KitThing* c = first; c; c = c->next) c->ParentShift(dx, dy);
    // A hidden widget needs no clip yet; adding it to a visible parent computes one.
    if (!IsVisible()) return;
    if (parent) ClipToParent(parent);
    else clipRect = fullRect;
    UpdateChildClipping();
    if ((status & StatusViewport) && parent && scr) scr->GenerateViewportList(parent);
    if (scr) scr->Invalidate(clipRect);
}

// Moves the clip along unchanged. It is cut anew afterwards by the UpdateChildClipping of the
// Resize that started the shift, if that widget is visible.
void KitThing::ParentShift(short dx, short dy) {
    fullRect.Shift(dx, dy);
    clientRect.Shift(dx, dy);
    clipRect.Shift(dx, dy);
    for (KitThing* c = first; c; c = c->next) c->ParentShift(dx, dy);
}

// The low five bits of the style hold the border kind. Kinds without a case keep the client equal
// to the full rectangle.
void KitThing::InitClient() {
    clientRect = fullRect;
    switch (style & 0x1F) {
    case BorderThin:
    case BorderRaised:
    case BorderRecessed: clientRect--; break;
    case BorderThick: clientRect -= 5; break;
    default: break;
    }
}

void KitThing::Center(KitThing* child) {
    if (!child) return;
    KitRect r = child->fullRect;
    // Negative when the child is larger, so it then sticks out on both sides: a client 100 wide
    // places a child of 40 at offset 30 and one of 140 at -20.
    const int dx = (clientRect.Width() - r.Width()) / 2, dy = (clientRect.Height() - r.Height()) / 2;
    r.MoveTo((short)(clientRect.left + dx), (short)(clientRect.top + dy));
    child->Resize(r);
}

void KitThing::Center(const KitPoint& p, int flags, bool keepInParent) {
    KitRect r = fullRect;
    r.Center(p, 3);
    if (keepInParent && parent) {
        const KitRect& pr = parent->fullRect;
        // Bit 1 holds the rectangle within the parent sideways, bit 2 up and down. In a parent of
        // 0 to 99, a rectangle at 80 to 119 moves to 60 to 99. The left edge is tested last, so it
        // wins when the rectangle is wider than the parent.
        if (flags & 1) {
            if (r.right > pr.right) r.Shift((short)(pr.right - r.right), 0);
            if (r.left < pr.left) r.Shift((short)(pr.left - r.left), 0);
        }
        if (flags & 2) {
            if (r.bottom > pr.bottom) r.Shift(0, (short)(pr.bottom - r.bottom));
            if (r.top < pr.top) r.Shift(0, (short)(pr.top - r.top));
        }
    }
    Resize(r);
}

void KitThing::Center(const KitRect& r, int flags, bool keepInParent) { Center(r.Center(), flags, keepInParent); }

// Scrolls by moving the child, so that the part r of it comes into the client area. r is in the
// same coordinates as the child's full rectangle. Answers 1 when the child moved.
int KitThing::PutChildRectInView(KitThing* child, const KitRect& r, int toEdge) {
    if (!child) return 0;
    const KitRect& c = clientRect;
    const KitRect& k = child->fullRect;
    int dx = 0, dy = 0;
    // An axis on which r is as large as the client or larger is left alone, since r could not fit.
    if (r.Width() < c.Width()) {
        if (c.left > r.left) {
            dx = (toEdge ? c.left : (c.left + c.right) / 2) - r.left;
            if (dx > c.left - k.left) dx = c.left - k.left;
        } else if (c.right < r.right) {
            // With a client of 0 to 99, a child of 0 to 299 and r at 120 to 139, the edge form
            // moves by 99 - 139 = -40, and the other by 49 - 139 = -90. The limit of 99 - 299 =
            // -200 keeps the child's right edge from being pulled inside the client.
            dx = (toEdge ? c.right : (c.left + c.right) / 2) - r.right;
            if (dx < c.right - k.right) dx = c.right - k.right;
        }
    }
    if (r.Height() < c.Height()) {
        if (c.top > r.top) {
            dy = (toEdge ? c.top : (c.top + c.bottom) / 2) - r.top;
            if (dy > c.top - k.top) dy = c.top - k.top;
        } else if (c.bottom < r.bottom) {
            dy = (toEdge ? c.bottom : (c.top + c.bottom) / 2) - r.bottom;
            if (dy < c.bottom - k.bottom) dy = c.bottom - k.bottom;
        }
    }
    if (!dx && !dy) return 0;
    KitRect moved = k;
    moved.Shift((short)dx, (short)dy);
    child->Resize(moved);
    return 1;
}

KitPoint KitThing::GetMessageLocation(const KitMessage& m) {
    return KitPoint((short)(m.point.x - clientRect.left), (short)(m.point.y - clientRect.top));
}

void KitThing::SetColor(int index, unsigned short color) {
    if (index < 0 || index > 3) return;
    colors[index] = color;
    // Marks the area but does not draw; the new colour shows with the next draw.
    if (Screen()) Screen()->Invalidate(fullRect);
}

unsigned short KitThing::GetColor(int index) { return (index < 0 || index > 3) ? 255 : colors[index]; }

KitColor& KitThing::GetDefaultColor() { return gKit.defaultColor; }

void KitThing::AddStatus(unsigned short bits) { status |= bits; }
void KitThing::RemoveStatus(unsigned short bits) { status &= (unsigned short)~bits; }
unsigned short KitThing::Style() { return style; }
void KitThing::Style(unsigned short bits) { style = bits; }

void KitThing::SetShadow(int mode) { shadowMode = mode; }
void KitThing::SetShadowKind(int kind) { shadowKind = kind; }
int KitThing::GetShadow() { return shadowMode; }
int KitThing::GetShadowKind() { return shadowKind; }
void KitThing::SetShadowColor(unsigned short color) { shadowColor = color; }
unsigned short KitThing::GetShadowColor() { return shadowColor; }

int KitThing::HasDefaultFocus() { return 0; }
KitThing* KitThing::GetDefaultFocus() { return nullptr; }
void KitThing::SetDefaultFocus(KitThing*) {}

// The text travels through the clipboard, whose content is saved and put back around the paste.
// The target has to take the text during the Message call, because the clipboard is restored right
// after it.
void KitThing::PasteStringInput(KitThing* target, const char* text) {
    if (!target || !text || !*text) return;
    KitPresentationManager* pm = Presentation();
    if (!pm) return;
    // The main frame does the work when there is one. The test against this ends the hand-over
    // there instead of calling itself for ever.
    if (pm->mainFrame && pm->mainFrame != this) {
        pm->mainFrame->PasteStringInput(target, text);
        return;
    }
    ClipboardSave save;
    pm->SaveAndSetClipboard(text, save);
    target->Message(KitMessage(MsgPaste, target, this));
    pm->RestoreClipboard(save);
}

// Answers 0 when the text was stored, 4 when the store reports 80, and 104 otherwise. The old
// variable is deleted before the text is looked at, so an empty text clears a pending one.
int KitThing::SetStringInput(const char* text) {
    if (!MCSGetMCSTopAddress()) return 104;  // no main memory yet
    BMCSDeleteVariable(CONST_MCS_APLWORK_FOLDER_NAME, CONST_MCS_DELIVER_VARIABLE);
    if (!text || !*text) return 104;
    const size_t length = std::strlen(text);
    // Rounds up to a multiple of 4 with at least one zero byte at the end: length 3 gives 4,
    // length 4 gives 8, and length 5 gives 8.
    const size_t size = (length + 4) & ~(size_t)3;  // room for the terminator
    std::vector<unsigned char> bytes(size, 0);
    std::memcpy(bytes.data(), text, length);
    const int r = BMCSCreateVariable(CONST_MCS_APLWORK_FOLDER_NAME, CONST_MCS_DELIVER_VARIABLE, 5, (uint32_t)size,
                                     bytes.data());
    if (r == 0) return 0;
    return r == 80 ? 4 : 104;
}

int KitThing::PasteStringInput(KitThing* target) {
    unsigned char kind = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    std::string text;
    if (!MCSGetMCSTopAddress()) return 0;
    // Kind 5 is what SetStringInput writes; a variable of the same name but another kind is not
    // pasted.
    if (BMCSSearchVariable(CONST_MCS_APLWORK_FOLDER_NAME, CONST_MCS_DELIVER_VARIABLE, &kind, &entry, &data, &size) ==
            0 &&
        kind == 5 && data) {
        // Copied out first: the paste may change main memory.
        const void* end = std::memchr(data, 0, size);
        // The stored size includes padding, so the text ends at the first zero, or at the full
        // size if there is none.
        text.assign((const char*)data, end ? (size_t)((const unsigned char*)end - data) : size);
    }
    int pasted = 0;
    if (!text.empty() && target) {
        PasteStringInput(target, text.c_str());
        pasted = 1;
    }
    // Reached with or without a paste, so a text is delivered at most once, and a null target
    // discards it.
    BMCSDeleteVariable(CONST_MCS_APLWORK_FOLDER_NAME, CONST_MCS_DELIVER_VARIABLE);
    return pasted;
}

// The R forms take coordinates relative to the client's top left corner and turn them into the
// screen coordinates used elsewhere.
void KitThing::InvalidateR(const KitRect& r) {
    if (Screen()) Screen()->Invalidate(r + KitPoint(clientRect.left, clientRect.top));
}

void KitThing::RectangleR(const KitRect& r, const KitColor& color, short width, short pattern) {
    if (Screen())
        Screen()->Rectangle(this, r + KitPoint(clientRect.left, clientRect.top), color, width, 0, pattern);
}

void KitThing::LineR(short x1, short y1, short x2, short y2, const KitColor& color, short width, unsigned char rop) {
    if (!Screen()) return;
    const short cx = clientRect.left, cy = clientRect.top;
    Screen()->Line(this, (short)(x1 + cx), (short)(y1 + cy), (short)(x2 + cx), (short)(y2 + cy), color, width, rop);
}

void KitThing::CircleR(short x, short y, short radius, KitColor& color, short width, unsigned char rop) {
    if (Screen())
        Screen()->Circle(this, (short)(x + clientRect.left), (short)(y + clientRect.top), radius, color, width, rop);
}

void KitThing::DrawText(KitPoint p, const char* text, KitColor& color, KitFont* font, short count) {
    KitScreen* scr = Screen();
    if (!scr) return;
    // The shadow is drawn first so that the text covers it where they meet. It lies one pixel
    // right and down, or two pixels down, according to the kind.
    if (shadowMode) {
        KitColor shadow(shadowColor, 0xFFFF, 0);
        KitPoint sp = shadowKind == ShadowRightDown ? KitPoint((short)(p.x + 1), (short)(p.y + 1))
                                                    : KitPoint(p.x, (short)(p.y + 2));
        scr->DrawText(this, sp, text, shadow, font, count);
    }
    scr->DrawText(this, p, text, color, font, count);
}

void KitThing::DrawTextR(KitPoint p, const char* text, KitColor& color, KitFont* font, short count, int mode,
                         SHADOW_TYPE kind) {
    // Mode and kind stay set after the call and also apply to later DrawText calls.
    SetShadow(mode);
    SetShadowKind(kind);
    DrawText(KitPoint((short)(p.x + clientRect.left), (short)(p.y + clientRect.top)), text, color, font, count);
}

void KitThing::ClearScreen() {
    if (Screen()) Screen()->Rectangle(this, clientRect, KitColor(colors[0], colors[0], KitColor::Fill), 0, 0, 0);
}

// Paints the border together with the fill of the whole rectangle, so it has to come before any
// content. A kind without a case draws nothing at all, not even the fill.
void KitThing::StandardBorder(unsigned short fill) {
    KitScreen* scr = Screen();
    if (!scr) return;
    const short L = fullRect.left, T = fullRect.top, R = fullRect.right, B = fullRect.bottom;
    auto line = [&](short x1, short y1, short x2, short y2, unsigned short c) {
        scr->Line(this, x1, y1, x2, y2, KitColor(c, c, 0), 1, 0);
    };
    const unsigned short light = 0xC618, dark = 0x8410, white = 0xFFFF;
    switch (style & 0x1F) {
    case BorderNone: scr->Rectangle(this, fullRect, KitColor(fill, fill, KitColor::Fill), 0, 0, 0); break;
    case BorderThin: scr->Rectangle(this, fullRect, KitColor(dark, fill, KitColor::Fill), 1, 0, 0); break;
    case BorderRaised: {
        KitRect in = fullRect;
        in -= 2;
        scr->Rectangle(this, in, KitColor(fill, fill, KitColor::Fill), 0, 0, 0);
        // The lines share corner pixels, so their order decides the corners: the dark right and
        // bottom edges come last and win.
        line(L, (short)(T + 1), L, B, light);
        line(L, T, R, T, light);
        line((short)(L + 1), (short)(T + 1), (short)(L + 1), B, white);
        line((short)(L + 2), (short)(T + 1), (short)(R - 1), (short)(T + 1), white);
        line((short)(R - 1), (short)(T + 1), (short)(R - 1), (short)(B - 1), dark);
        line((short)(L + 1), (short)(B - 1), (short)(R - 1), (short)(B - 1), dark);
        line(R, T, R, B, dark);
        line(L, B, R, B, dark);
        break;
    }
    case BorderRecessed: {
        KitRect in = fullRect;
        in -= 2;
        scr->Rectangle(this, in, KitColor(fill, fill, KitColor::Fill), 0, 0, 0);
        // On a white parent the white edge would not show against the surroundings, so a different
        // set of lines is used. The parent's colour counts only while the widget is visible.
        const bool whiteParent = IsVisible() && parent && parent->colors[0] == 0xFFFF;
        if (whiteParent) {
            line(R, (short)(T + 1), R, B, light);
            line(L, B, R, B, light);
            line(L, (short)(B - 1), R, (short)(B - 1), white);
            line((short)(R - 1), T, (short)(R - 1), B, white);
        } else {
            line(L, (short)(T + 1), L, B, light);
            line(L, T, R, T, light);
            line(L, B, R, B, white);
            line(R, T, R, B, white);
        }
        line(L, T, R, T, dark);
        line(L, (short)(T + 1), L, B, dark);
        line((short)(L + 1), (short)(T + 1), (short)(R - 1), (short)(T + 1), dark);
        line((short)(L + 1), (short)(T + 1), (short)(L + 1), (short)(B - 1), dark);
        if (whiteParent) {
            line(L, B, R, B, white);
            line(R, T, R, (short)(B - 1), white);
        } else {
            line((short)(L + 1), (short)(B - 1), (short)(R - 1), (short)(B - 1), white);
            line((short)(R - 1), (short)(T + 1), (short)(R - 1), (short)(B - 1), white);
        }
        break;
    }
    default: break;
    }
}

// BeginDraw and EndDraw must stay paired. The pairs nest, since Message opens one of its own
// around this call.
void KitThing::Draw() {
    if (!IsVisible() || !Screen()) return;
    Screen()->BeginDraw(this);
    DrawChildren();
    Screen()->EndDraw();
}

void KitThing::DrawChildren() {
    KitScreen* scr = Screen();
    if (!scr) return;
    // Runs from the last child to the first, so that the front of the list ends up on top.
    for (KitThing* c = Last(); c; c = c->prev)
        if (scr->invalidCount > 0 && c->clipRect.Overlap(scr->invalid)) c->Draw();
}

// Handles what is common to all widgets and passes the rest to the parent. The climb stops below
// the presentation manager, which is not called from here. A return inside the switch ends the
// message at this widget; a break lets it climb.
unsigned short KitThing::Message(const KitMessage& m) {
    KitPresentationManager* pm = Presentation();
    KitScreen* scr = Screen();
    switch (m.type) {
    case MsgAdd:
        if (m.source && m.target == this) Add(m.source, 1);
        return 0;
    case MsgRemove:
        if (m.source && m.target == this) Remove(m.source, 1);
        return 0;
    case MsgDestroy:
        // A non-zero answer from Hold means that the widget is not to be deleted now.
        if (m.source && KitModalRun::Hold(m.source)) return 0;
        if (m.source) {
            // Purged first, so that no message still queued for the widget is delivered after the
            // delete.
            if (MessageQueue()) MessageQueue()->Purge(m.source);
            delete m.source;
        }
        return 0;
    case MsgResize:
        Resize(m.rect);
        // Bit n of signalMask allows signal n: 0x0001 stands for signal 0 here and 0x0100 for
        // signal 8 on a pointer press. Widgets with id 0 send neither.
        if (parent && id && (signalMask & 0x0001) && parent->IsVisible()) SendSignal(0);
        return 0;
    case MsgHide:
        // The input is withdrawn while the widget still counts as current; the flags go
        // afterwards.
        if ((status & StatusCurrent) && pm) pm->NullInput(this);
        status &= (unsigned short)~(StatusVisible | StatusCurrent);
        MessageChildren(m);
        return 0;
    case MsgShow:
        // Set before the children are told, so that they find their parent visible.
        status |= StatusVisible;
        MessageChildren(m);
        return 0;
    // These end here, so a parent does not see its children's pointer movements.
    case MsgPointerMove:
    case MsgPointerEnter:
    case MsgPointerExit:
    case MsgParentResized:
    case 61:
    case MsgAltPointerMove: return 0;
    case MsgPointerDown:
        if (id && (signalMask & 0x0100) && parentVisible(this)) {
            SendSignal(8);
            return 0;
        }
        // A press that sends no signal climbs, so a container can react to a click on a passive
        // child.
        if (parent && parent != (KitThing*)pm) return parent->Message(m);
        return 0;
    case MsgRedraw:
        // MsgRedraw marks the whole widget before drawing, while MsgDraw paints only what is
        // invalid already.
        if (scr) scr->Invalidate(fullRect);
        [[fallthrough]];
    case MsgDraw:
        if (scr) {
            scr->BeginDraw(this);
            Draw();
            scr->EndDraw();
        }
        return 0;
    case MsgGainFocus:
        // Marks the chain of ancestors up to the first one that is current already. The early
        // return also ends the recursion.
        if (status & StatusCurrent) return 0;
        status |= StatusCurrent;
        if (parent && !(parent->status & StatusCurrent)) parent->Message(m);
        return 0;
    case MsgLoseFocus:
        if (!(status & StatusCurrent)) return 0;
        // Runs down the current chain and clears it link by link. The loop stops at the first
        // current child, so it relies on at most one child per widget being current.
        status &= (unsigned short)~StatusCurrent;
        for (KitThing* c = first; c; c = c->next)
            if (c->status & StatusCurrent) {
                c->Message(m);
                break;
            }
        return 0;
    case MsgRotate:
    case MsgRotate2:
        if (scr) scr->RotateScreen();
        return 0;
    case 16552:
    case 16568:
    case 16584:
        // Edit clicks go to the widget that has the input, not to the one clicked. The type is
        // translated in a copy, since m is const. Without an input widget the message climbs
        // unchanged.
        if (parent && parent != (KitThing*)pm && pm && pm->inputThing) {
            KitMessage copy = m;
            copy.type = TranslateEditClick(m.type);
            return pm->inputThing->Message(copy);
        }
        break;
    default: break;
    }
    if (parent && parent != (KitThing*)pm) return parent->Message(m);
    return 0;
}

// Types other than the three edit clicks come back unchanged.
unsigned short TranslateEditClick(unsigned short type) {
    switch (type) {
    case 16552: return MsgCut;
    case 16568: return MsgCopy;
    case 16584: return MsgPaste;
    default: return type;
    }
}

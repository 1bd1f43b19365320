/*
 * Runs the calculator's message loop, chooses the thing that receives each message, and keeps the
 * focus, the pointer captures and the clipboard. Execute pops messages and passes them to
 * DispatchMessage, which sends targeted ones straight to their target and routes the others by
 * type; those meant for the presentation end in Message. Keys go to inputThing, which a transient
 * thing replaces through savedInputThing and a capture through inputBeforeCapture, so NullInput
 * has to clear all of these for a thing that leaves. A quit turns into MsgClose, the removal of
 * the last child posts MsgExit, and that ends Execute or, during a reload, starts the application
 * again.
 */
#include "toolkit/kit/KitPresentationManager.h"

#include <cstring>
#include <vector>

#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "core/SystemHooks.h"
#include "core/storage/SystemServices.h"
#include "toolkit/kit/KitDispatchGuard.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitHooks.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThingRef.h"
#include "toolkit/kit/L16Screen.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/ProcessDestroyMessages.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/SystemFolder.h"

namespace {
bool pmIsWindow(const KitThing* t) { return t->type >= KitThing::TypeWindow; }

// The mask bit is 1 shifted left by the signal number: signal 1 is tested with 0x0002 and signal 2
// with 0x0004. A thing without an id or without a visible parent signals nothing.
bool pmSignals(const KitThing* t, unsigned short bit) {
    return t->parent && t->id && (t->signalMask & bit) && t->parent->IsVisible();
}

// The widget is t or lies below it.
bool pmUnder(KitThing* t, KitThing* w) { return w && t->IsChild(w); }

// Without a queue the message is dropped.
void pmPost(KitMessage& m) {
    if (KitMessageQueue* q = KitThing::MessageQueue()) q->Push(&m);
}

}

// Deletes whatever the save still holds: the old clipboard if it was never restored, or the
// temporary one after RestoreClipboard has swapped them.
ClipboardSave::~ClipboardSave() { delete clipboard; }

// These statics are references into gKit, so a write through either name is seen through the
// other.
int& KitPresentationManager::mLastKey = gKit.lastKey;
short& KitPresentationManager::mbShiftingActivated = gKit.shiftingActivated;
KitThing*& KitPresentationManager::mpInputThingEx = gKit.inputThingEx;
KitColor& KitPresentationManager::DefaultColor = gKit.defaultColor;
QDClipboard*& KitPresentationManager::m_clipboard = gKit.clipboard;

KitPresentationManager::KitPresentationManager(KitRect& r) : KitWindow(r, BorderNone) {
    gKit.clipboard = nullptr;
    status = 0x8043;
    colors[0] = 0xFFFF;
    Close_eZetMCS();
    gKit.shiftingActivated = 1;
    systemHooks().SetShiftState(0);
    gKit.lastKey = 0;
    gKit.defaultColor = KitColor();
    kitHooks().shiftTranslatorInit();
    previousClient = clientRect;
}

KitPresentationManager::~KitPresentationManager() {
    if (MessageQueue()) MessageQueue()->SetStopped(0);
    delete gKit.clipboard;
    gKit.clipboard = nullptr;
    delete[] scratchPad;
    scratchPad = nullptr;
    mainFrame = nullptr;
    const bool hadCaptures = captureCount > 0;
    // Captures are undone first, so that no thing keeps StatusOwnsPointer and inputThing is again
    // the one from before the first capture.
    while (captureCount > 0) {
        KitThing* c = captureStack[--captureCount];
        captureStack[captureCount] = nullptr;
        if (c) c->status &= (unsigned short)~StatusOwnsPointer;
    }
    if (hadCaptures) inputThing = inputBeforeCapture;
    if (KitThing* in = inputThing) {
        // NullInput clears inputThing, hence the local copy. The references are gone before
        // MsgLoseFocus is sent, so its handler finds no input thing here.
        NullInput(in);
        pointerOver = nullptr;
        in->Message(KitMessage(MsgLoseFocus, in, this));
    }
    // Another presentation may have been installed meanwhile, and its pointer must stay.
    if (gKit.presentation == this) gKit.presentation = nullptr;
}

unsigned short KitPresentationManager::Deliver(KitThing* to, KitMessage* m) { return to ? to->Message(*m) : 0; }

void KitPresentationManager::PostToSelf(unsigned short type, unsigned short data) {
    KitMessage m(type, this, this, data);
    pmPost(m);
}

void KitPresentationManager::SignalFocusGained(KitThing* thing) {
    // A window may run queued messages while it takes the focus, and one of
    // them may close it.
    KitThingRef alive(thing);
    thing->Message(KitMessage(MsgGainFocus, thing, this));
    // The mask and the parent are read only if the thing survived its own MsgGainFocus.
    if (alive.Get() && pmSignals(thing, 0x0002)) thing->SendSignal(1);
}

// ---- main loop -----------------------------------------------------------

unsigned short KitPresentationManager::Execute() {
    KitMessageQueue* q = MessageQueue();
    if (!q) return MsgExit;
    KitMessage start(MsgStart, inputThing);
    q->Push(&start);
    gKit.getpenFlag = 0;
    for (;;) {
        // pendingMessage is the number of a language text. It is shown before the next Pop, which
        // could otherwise wait with the error still unseen.
        if (pendingMessage) {
            ErrorWindow(systemHooks().GetLang(340), systemHooks().GetLang(pendingMessage), true);
            KitMessage quit(MsgQuit);
            q->Push(&quit);
            pendingMessage = 0;
            ChooseApplication(0);
        }
        KitMessage m;
        q->Pop(&m);
        if (KitDispatchGuarded([&] { return DispatchMessage(this, &m); }) != MsgExit) continue;
        // An exit during a reload starts the application again in the same loop. KitAppInitialize
        // clears the reloading flag, so the next exit leaves the loop unless another reset came in
        // between.
        if (gKit.reloading && KitAppInitialize()) {
            KitMessage again(MsgStart, inputThing);
            q->Push(&again);
            continue;
        }
        break;
    }
    // Destructions still queued when the loop ends would find no later Pop.
    ProcessDestroyMessages();
    return MsgExit;
}

unsigned short KitPresentationManager::DispatchMessage(KitThing* root, KitMessage* m) {
    gKit.inputThingEx = first;
    if (m->target) return m->target->Message(*m);
    switch (m->type) {
    case MsgPointerMove:
    case MsgAltPointerMove: {
        lastPointer = m->point;
        // A move without a preceding press gets one made up at the same point, so that the
        // receiver sees press before move. The nested call sets penDown, so the following moves
        // pass straight through.
        if (m->type == MsgPointerMove && !penDown && !noPointerCorrection) {
            KitMessage down = *m;
            down.type = MsgPointerDown;
            DispatchMessage(root, &down);
        } else if (m->type == MsgAltPointerMove && !altPenDown && !noPointerCorrection) {
            KitMessage down = *m;
            down.type = MsgAltPointerDown;
            DispatchMessage(root, &down);
        }
        // The latest capture gets the move wherever the pointer is, and pointerOver stays as it
        // was.
        if (captureCount) return Deliver(captureStack[captureCount - 1], m);
        if (!root) return 0;
        KitThing* hit = FindLowestThingContaining(root, m->point);
        if (hit == pointerOver) return hit == this ? 0 : Deliver(hit, m);
        // While isMainMenu() holds, moving onto the bare presentation keeps pointerOver and sends
        // no exit message.
        if (hit == this && isMainMenu()) return 0;
        // A move onto another thing produces only the exit and enter messages; the move itself is
        // delivered from the next one on.
        SetPointerOver(hit, root, m);
        return 0;
    }
    case MsgPointerDown:
        // A second press without a release first gets the missing release at the last known point.
        // That clears penDown before the new press sets it.
        if (penDown && !noPointerCorrection) {
            KitMessage up(MsgPointerUp);
            up.point = lastPointer;
            DispatchMessage(root, &up);
        }
        penDown = 1;
        lastPointer = m->point;
        if (captureCount) return Deliver(captureStack[captureCount - 1], m);
        {
            const unsigned short result = PressRule(root, m);
            // Moving the focus for a press can dispatch the pen's release
            // before the press reaches its thing. Whatever took the pointer
            // then gets that release, or it would keep the pointer and eat
            // every later tap.
            if (!penDown && captureCount) {
                KitMessage up(MsgPointerUp);
                up.point = lastPointer;
                SendButtonUp(captureStack[captureCount - 1], &up);
            }
            return result;
        }
    case MsgAltPointerDown:
        altPenDown = 1;
        lastPointer = m->point;
        if (captureCount) return Deliver(captureStack[captureCount - 1], m);
        return PressRule(root, m);
    case MsgPointerUp:
    case MsgAltPointerUp: {
        const bool alt = m->type == MsgAltPointerUp;
        if (alt) altPenDown = 0;
        else {
            penDown = 0;
            lastPointer = m->point;
        }
        if (captureCount) return SendButtonUp(captureStack[captureCount - 1], m);
        if (!pointerOver) return 0;
        // A release inside the thing under the pointer is delivered. Outside it, the release is
        // dropped and only pointerOver is brought up to date, with exit and enter messages.
        if (pointerOver->fullRect.Contains(m->point)) {
            if (alt) return Deliver(pointerOver, m);
            return SendButtonUp(pointerOver, m);
        }
        pointerOver->Message(KitMessage(MsgPointerExit, pointerOver, this));
        if (root) {
            pointerOver = FindLowestThingContaining(root, m->point);
            if (pointerOver) pointerOver->Message(KitMessage(MsgPointerEnter, pointerOver, this));
        } else {
            pointerOver = nullptr;
        }
        return 0;
    }
    case MsgKeyDown:
    case MsgKeyUp: {
        const unsigned short shift = IsKeyShiftOn() ? 3 : 0;
        if (m->number == 0) m->SetKeyMessage(shift, m->data);
        gKit.lastKey = m->number;
        // Keys are ignored while the pen is down, yet lastKey has already recorded them.
        if (penDown) return 0;
        if (m->data == 0xEEB2) {
            if (gKit.shiftingActivated) {
                // Any set shift state goes to 0, and 0 goes to 3. The key itself is consumed here.
                systemHooks().SetShiftState(systemHooks().GetShiftState() ? 0 : 3);
                return 0;
            }
            m->SetKeyMessage((unsigned short)(m->number & 0xFFFF), 0x2D);
        }
        // Shift holds for one key press: it is cleared before the translator runs, and a non-zero
        // answer means that the translator consumed the key. The shift value above was read
        // earlier, so a number computed there still reflects it. Messages with a source skip this
        // step.
        if (m->type == MsgKeyDown && gKit.shiftingActivated && systemHooks().GetShiftState() && !m->source) {
            systemHooks().SetShiftState(0);
            if (inputThing && kitHooks().shiftTranslatorInterpret(m, inputThing)) return 0;
        }
        if (m->data == 0xEE32) m->SetKeyMessage((unsigned short)(m->number & 0xFFFF), 0x2D);
        return Deliver(inputThing, m);
    }
    case MsgCut:
    case MsgCopy:
    case MsgPaste: return Deliver(inputThing, m);
    case MsgQuit: {
        systemHooks().SetQuitOK();
        RestoreSavedInputThing();
        // Setting the source marks the quit as seen. If the main frame passes it back to Message,
        // the MsgQuit case there returns 0 instead of queueing it again.
        if (mainFrame && m->source != this) {
            m->source = this;
            mainFrame->Message(*m);
        }
        if (!systemHooks().CanQuit()) {
            const int code = systemHooks().GetQuitCode();
            systemHooks().SetQuitOK();
            const int answer = kitHooks().quitErrorWindow(code);
            // Both answers cancel the quit, and a pending restart with it; 1008 also opens the
            // variable manager. Any other answer goes on to the close below.
            if (answer == 1008 || answer == 1003) {
                QuandrelCancelRestart();
                Message(KitMessage(MsgRedraw, this, this));
                if (answer == 1008) DoVariableManager();
                return 0;
            }
        }
        systemHooks().SetQuitOK();
        // Message turns this close into MsgExit when no child is left; otherwise it stops the
        // queue and passes the close to the first child.
        m->type = MsgClose;
        return Message(*m);
    }
    case MsgKeyCommand1:
    case MsgKeyCommand2:
        if (penDown) return 0;
        break;
    case MsgQueueStopped:
        m->type = MsgClose;
        return first ? first->Message(*m) : Message(*m);
    default: break;
    }
    // Types above 16383 look for the thing whose id is in data before falling back to the input
    // thing and the first child. The main frame is not asked, unlike for the lower types below.
    if (m->type > 16383) {
        if (m->data)
            if (KitThing* t = Find(m->data, 1)) return t->Message(*m);
        if (inputThing) return inputThing->Message(*m);
        if (first) return first->Message(*m);
        return 0;
    }
    if (mainFrame) return mainFrame->Message(*m);
    if (inputThing) return inputThing->Message(*m);
    if (first) return first->Message(*m);
    // With neither a main frame, an input thing nor a child, a close reaches Message, whose
    // MsgExit answer gets Execute out of its loop.
    if (m->type == MsgClose) return Message(*m);
    return 0;
}

unsigned short KitPresentationManager::PressRule(KitThing* root, KitMessage* m) {
    if (!root) return 0;
    KitThing* hit = FindLowestThingContaining(root, m->point);
    // A transient thing borrows the input: the current one is saved and gets no MsgLoseFocus, and
    // it returns at the next press outside a transient thing.
    if (hit && (hit->status & StatusTransientInput)) {
        SetPointerOver(hit, root, m);
        SaveCurrentInputThing(hit);
        return Deliver(hit, m);
    }
    // Ending the transient input sends MsgLoseFocus, whose handler may change the tree, so p is
    // taken from pointerOver afterwards and not from hit.
    RestoreSavedInputThing();
    SetPointerOver(hit, root, m);
    KitThing* p = pointerOver;
    if (!p) return 0;
    if (p == inputThing || (p->status & StatusNoPenFocus)) return Deliver(p, m);
    if (p->status & StatusAcceptsFocus) {
        GiveDefaultFocus(p);
        return Deliver(p, m);
    }
    // A thing that takes no focus itself still brings its branch forward: its focusable ancestors
    // get the focus, up to the first one that is already current.
    for (KitThing* a = p->parent; a && !(a->status & StatusCurrent); a = a->parent)
        if ((a->status & StatusAcceptsFocus) && !(a->status & StatusNoPenFocus)) GiveDefaultFocus(a);
    // The focus moves above can rearrange windows or let the pen's release in, so the press counts
    // only if p still lies under the point and the pen is still down.
    if (FindLowestThingContaining(root, m->point) == p && penDown) return Deliver(p, m);
    return 0;
}

void KitPresentationManager::GiveDefaultFocus(KitThing* thing) {
    if (!thing->HasDefaultFocus()) {
        PresentationMoveFocusTree(thing);
        return;
    }
    // A press inside a thing that is already current must not throw the focus back to its default.
    if (thing->status & StatusCurrent) return;
    KitThing* d = thing->GetDefaultFocus();
    PresentationMoveFocusTree(d ? d : thing);
}

unsigned short KitPresentationManager::Message(const KitMessage& m) {
    KitMessage copy = m;
    copy.source = this;
    // Leaving with the pen down would leave its receiver without a release, so one is made up at
    // the last point.
    auto correctPen = [&] {
        if (penDown && !noPointerCorrection) CorrectPointerState(MsgPointerUp);
    };
    switch (m.type) {
    case MsgResize:
        // Only a rect that reaches beyond fullRect replaces it; a smaller one leaves it alone.
        // Both go on to KitWindow::Message.
        if (!fullRect.Contains(m.rect)) {
            fullRect = clipRect = m.rect;
            if (Screen()) Screen()->screenRect = m.rect;
        }
        break;
    case MsgClose:
        RestoreSavedInputThing();
        if (!first) return MsgExit;
        // The stopped queue is also what makes KitModalRun::Hold keep back destructions while a
        // modal run is active.
        if (MessageQueue()) MessageQueue()->SetStopped(1);
        return first->Message(m);
    case MsgExit:
        correctPen();
        // The presentation's own exit takes two rounds. Remove posts it with data 0; if there is
        // still no child, it is posted again with data 1, and only that one answers MsgExit. A
        // window added in between cancels the exit, since first is then set.
        if (m.source != this) return MsgExit;
        if (first) return 0;
        if (m.data == 0) {
            PostToSelf(MsgExit, 1);
            return 0;
        }
        return MsgExit;
    case MsgMoveFocus: {
        KitThing* w = (KitThing*)m.pointer;
        // A null pointer asks for any suitable thing, but only while the move is still pending. A
        // window added since then has cleared the flag, and its focus must not be taken away.
        if (!focusMovePending && !w) return 0;
        if (!w || !w->parent) w = FirstPotentialInputThing();
        if (!w) {
            focusMovePending = 0;
            return 0;
        }
        inputThing = w;
        focusMovePending = 0;
        SignalFocusGained(w);
        return 0;
    }
    case MsgQuit:
        correctPen();
        if (m.source == this) return 0;
        // Without a target the copy reaches the MsgQuit branch of DispatchMessage. As its source
        // is already this, the main frame is not asked from there.
        copy.target = nullptr;
        pmPost(copy);
        return 0;
    case MsgPowerOff:
        correctPen();
        // The copy sent to the main frame carries this as its source, so if it comes back it stops
        // here instead of powering off a second time.
        if (m.source == this) return 0;
        if (mainFrame) mainFrame->Message(copy);
        // The desktop has no power-save timer: the call takes no time value.
        Bevt_Set_PowerSaveModeTime();
        systemHooks().POWEROFF_APPLICATION();
        return 0;
    case MsgRedrawAll:
        if (IsVisible() && Screen()) {
            Screen()->Invalidate(clientRect);
            // While a drawing is still open, the request is queued again as MsgRedrawAll and tried
            // later; otherwise it becomes a plain MsgRedraw.
            KitMessage r(Screen()->drawNesting > 0 ? (unsigned short)MsgRedrawAll : (unsigned short)MsgRedraw, this);
            if (MessageQueue()) MessageQueue()->FoldEnd(&r);
        }
        return 0;
    case MsgGetClipboardText:
        // The answer is written through the message's pointer, so the sender's string must live
        // until the message has been handled.
        if (m.target == this && m.pointer) GetClipboardText(*(QDString*)m.pointer);
        return 0;
    default: break;
    }
    return KitWindow::Message(m);
}

// ---- children ------------------------------------------------------------

void KitPresentationManager::Add(KitThing* thing, int draw) {
    if (!thing) return;
    KitThing* owner = GetPointerOwner();
    // A new thing must not cover the one that owns the pointer. It goes to the end of the child
    // list and skips the focus steps of AddIgnoreCaptures.
    if (owner && thing != owner && thing->fullRect.Overlap(owner->fullRect)) {
        AddToEnd(thing, draw);
        return;
    }
    AddIgnoreCaptures(thing, draw);
}

void KitPresentationManager::AddIgnoreCaptures(KitThing* thing, int draw) {
    if (!thing) return;
    // The new window takes over, so a focus move queued by Remove finds the flag cleared and does
    // nothing.
    if (pmIsWindow(thing)) focusMovePending = 0;
    // Only a focusable thing that is not yet visible gets the focus by being added; the current
    // child is told first that it loses it. A transient thing is signalled too but does not become
    // inputThing.
    if ((thing->status & StatusAcceptsFocus) && !thing->IsVisible()) {
        for (KitThing* c = first; c; c = c->next)
            if (c->status & StatusCurrent) {
                c->Message(KitMessage(MsgLoseFocus, c, this));
                break;
            }
        KitThing::Add(thing, draw);
        if (!(thing->status & StatusTransientInput)) inputThing = thing;
        focusMovePending = 0;
        SignalFocusGained(thing);
        return;
    }
    KitThing::Add(thing, draw);
}

KitThing* KitPresentationManager::Remove(KitThing* thing, int draw) {
    if (!thing) return nullptr;
    // The status is read before KitThing::Remove, while it still shows whether the window had the
    // focus.
    if (pmIsWindow(thing) && (thing->status & StatusCurrent) && !(thing->status & StatusTransientInput))
        focusMovePending = 1;
    KitThing* r = KitThing::Remove(thing, draw);
    if (!first) {
        PostToSelf(MsgExit, 0);
    } else if (focusMovePending) {
        // The move is queued and not made at once, so that a window opened right after this one
        // closes can still take the focus instead.
        KitMessage f(MsgMoveFocus, this);
        f.pointer = nullptr;
        pmPost(f);
    }
    return r;
}

void KitPresentationManager::Center(KitThing* thing) { KitThing::Center(thing); }

void KitPresentationManager::Resize(KitRect r) {
    RestoreSavedInputThing();
    previousClient = clientRect;
    clientRect = r;
    for (KitThing* c = first; c;) {
        // The next sibling is read first, because a child may leave the list while it handles the
        // message.
        KitThing* n = c->next;
        c->Message(KitMessage(MsgParentResized, c, this));
        c = n;
    }
}

void KitPresentationManager::Draw() {
    if (!first) return;
    if (!background) {
        KitWindow::Draw();
        return;
    }
    KitScreen* scr = Screen();
    // Both checks come before BeginDraw, so each BeginDraw is matched by the EndDraw below.
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    if (background->flags & 0x10) DrawFrame(1);
    scr->BitmapFill(this, fullRect, background);
    DrawChildren();
    scr->EndDraw();
}

KitThing* KitPresentationManager::FindLowestThingContaining(KitThing* root, KitPoint p) {
    if (!root) return nullptr;
    // Goes down one level at a time into the first visible, selectable child that contains the
    // point. Siblings further back are not tried once a child is chosen, and a root without a
    // matching child is itself the answer, so the result is null only for a null root.
    KitThing* found = root;
    for (;;) {
        KitThing* next = nullptr;
        for (KitThing* c = found->first; c; c = c->next)
            if (c->clipRect.Contains(p) && c->IsVisible() && (c->status & StatusSelectable)) {
                next = c;
                break;
            }
        if (!next) return found;
        found = next;
    }
}

KitThing* KitPresentationManager::FirstPotentialInputThing() {
    for (KitThing* c = first; c; c = c->next)
        if (!(c->status & StatusTransientInput)) return c;
    return nullptr;
}

// ---- focus ---------------------------------------------------------------

void KitPresentationManager::PresentationMoveFocusTree(KitThing* thing) {
    // Moves the focus in stages: both sides may refuse, the branch that is left is told, the
    // windows on the new path come to the front, and the thing is signalled. Transient things are
    // turned away, since they get the input through SaveCurrentInputThing.
    if (!thing || !thing->IsVisible() || !(thing->status & StatusAcceptsFocus) ||
        (thing->status & StatusTransientInput))
        return;
    KitThing* old = inputThing;
    if (old && old != thing) {
        KitMessage leaving(MsgFocusLeaving, old, this);
        leaving.pointer = thing;
        // A non-zero answer from either thing refuses the move. Nothing has been changed by then,
        // so returning is enough.
        if (old->Message(leaving)) return;
        KitMessage arriving(MsgFocusArriving, thing, this);
        arriving.pointer = old;
        if (thing->Message(arriving)) return;
        if (pmSignals(old, 0x0004)) old->SendSignal(2);
    }
    inputThing = thing;
    if (thing == this) {
        for (KitThing* c = first; c; c = c->next)
            if (c->status & StatusCurrent) {
                c->Message(KitMessage(MsgLoseFocus, c, this));
                break;
            }
        return;
    }
    // Finds the nearest ancestor that is already current, or the thing itself. Only its current
    // child loses the focus: with A, B and C current from the top down, a move to D under B tells
    // C alone.
    KitThing* a = thing;
    while (a && !(a->status & StatusCurrent)) a = a->parent;
    if (a)
        for (KitThing* c = a->first; c; c = c->next)
            if (c->status & StatusCurrent) {
                c->Message(KitMessage(MsgLoseFocus, c, this));
                break;
            }
    // A thing that was already current only had to take the focus back from its child.
    if (!thing->IsVisible() || (thing->status & StatusCurrent)) return;
    for (KitThing* w = thing; w && w != a; w = w->parent) {
        KitThing* p = w->parent;
        if (!p || !pmIsWindow(w)) continue;
        // Already in front, so nothing needs redrawing.
        if (p->first == w) {
            p->Add(w, 0);
            continue;
        }
        // Earlier siblings lie in front of w. With two or more overlapping it, the Add draws; with
        // exactly one, only the shared area is invalidated and w drawn; with none, no drawing is
        // needed.
        int overlapping = 0;
        KitThing* lastOverlap = nullptr;
        for (KitThing* s = p->first; s && s != w; s = s->next)
            if (s->fullRect.Overlap(w->fullRect)) {
                ++overlapping;
                lastOverlap = s;
            }
        if (overlapping >= 2) {
            p->Add(w, 1);
        } else {
            p->Add(w, 0);
            if (overlapping == 1 && Screen()) {
                Screen()->Invalidate(lastOverlap->fullRect & w->fullRect);
                w->Draw();
            }
        }
    }
    focusMovePending = 0;
    SignalFocusGained(thing);
}

void KitPresentationManager::MoveFocusTree(KitThing* thing) {
    // Unlike PresentationMoveFocusTree, this first ends a transient input, so that a later restore
    // cannot undo the move.
    RestoreSavedInputThing();
    PresentationMoveFocusTree(thing);
}

void KitPresentationManager::MoveDefaultFocusTree(KitThing* thing) {
    if (!thing) return;
    if (thing->HasDefaultFocus()) {
        if (thing->status & StatusCurrent) return;
        KitThing* d = thing->GetDefaultFocus();
        MoveFocusTree(d ? d : thing);
        return;
    }
    MoveFocusTree(thing);
}

void KitPresentationManager::PushMoveFocusTree(KitThing* thing) {
    if (!thing) return;
    // A window added before the message arrives clears the flag but does not cancel this move,
    // because MsgMoveFocus tests the flag only when the pointer is null.
    focusMovePending = 1;
    KitMessage m(MsgMoveFocus, this);
    m.pointer = thing;
    if (MessageQueue()) MessageQueue()->FoldEnd(&m);
}

void KitPresentationManager::InsureBranchHasFocus(KitThing* thing) {
    if (!thing) return;
    // Climbs only to the first current ancestor; everything above that is left alone.
    for (KitThing* a = thing->parent; a && !(a->status & StatusCurrent); a = a->parent)
        if ((a->status & StatusAcceptsFocus) && !(a->status & StatusNoPenFocus)) MoveDefaultFocusTree(a);
}

void KitPresentationManager::SetFocus(KitThing* thing) {
    // Cancels a pending move and signals the thing, but leaves inputThing unchanged. Null only
    // cancels.
    focusMovePending = 0;
    if (thing) SignalFocusGained(thing);
}

void KitPresentationManager::KillFocus(KitThing* thing) {
    // Searches thing and the siblings after it, and only the first current one is told.
    for (KitThing* t = thing; t; t = t->next)
        if (t->status & StatusCurrent) {
            t->Message(KitMessage(MsgLoseFocus, t, this));
            return;
        }
}

void KitPresentationManager::SaveCurrentInputThing(KitThing* thing) {
    // A transient part that takes no focus stands for the nearest transient ancestor that does.
    KitThing* w = thing;
    while (w && (w->status & StatusTransientInput) && !(w->status & StatusAcceptsFocus)) w = w->parent;
    if (!w || !(w->status & StatusTransientInput) || w == inputThing) return;
    if (savedInputThing) {
        // Restoring tells the present transient input that it loses the focus, and the original
        // saved thing is then put back. With A saved and T1 active, opening T2 leaves A saved and
        // T2 as input, so A returns at the end and not T1.
        KitThing* keep = savedInputThing;
        RestoreSavedInputThing();
        savedInputThing = keep;
    } else {
        savedInputThing = inputThing ? inputThing : FirstPotentialInputThing();
    }
    inputThing = w;
}

int KitPresentationManager::RestoreSavedInputThing() {
    if (!savedInputThing) return 0;
    KitThing* saved = savedInputThing;
    if (KitThing* in = inputThing) {
        // All three are cleared before MsgLoseFocus goes out, so a handler that calls back here
        // finds nothing saved and gets 0 instead of restoring twice.
        pointerOver = nullptr;
        inputThing = nullptr;
        savedInputThing = nullptr;
        in->Message(KitMessage(MsgLoseFocus, in, this));
        inputThing = saved;
    } else {
        inputThing = saved;
        savedInputThing = nullptr;
    }
    return 1;
}

KitThing* KitPresentationManager::GetSafeCurrentThing() {
    RestoreSavedInputThing();
    return inputThing;
}

void KitPresentationManager::NullInput(KitThing* thing) {
    if (!thing) return;
    NullSavedStack(thing);
    if (pmUnder(thing, pointerOver)) pointerOver = nullptr;
    // Cleared before ReleasePointer runs below, which would otherwise make it the input again.
    if (pmUnder(thing, inputBeforeCapture)) inputBeforeCapture = nullptr;
    if (mainFrame == thing) mainFrame = nullptr;
    // A widget leaving the tree must not stay reachable through the saved
    // input, the drag object or a capture.
    if (pmUnder(thing, savedInputThing)) savedInputThing = nullptr;
    if (pmUnder(thing, dragObject)) dragObject = nullptr;
    if (pmUnder(thing, inputThing)) {
        if (inputThing->status & StatusOwnsPointer) ReleasePointer(inputThing);
        // ReleasePointer may have put another thing of the same branch into inputThing, so the
        // test is repeated.
        if (pmUnder(thing, inputThing)) inputThing = nullptr;
    }
    // Runs from the top down, so closing a gap only moves entries that have already been checked.
    for (int i = captureCount - 1; i >= 0; --i)
        if (pmUnder(thing, captureStack[i])) {
            KitThing* c = captureStack[i];
            c->status &= (unsigned short)~StatusOwnsPointer;
            for (int j = i; j + 1 < captureCount; ++j) captureStack[j] = captureStack[j + 1];
            captureStack[--captureCount] = nullptr;
        }
    if (captureCount == 0 && pmUnder(thing, inputThing)) inputThing = nullptr;
}

void KitPresentationManager::NullSavedStack(KitThing* thing) {
    // Only the slot is blanked and savedTop stays, so the other entries keep their numbers;
    // popping a blanked one gives null.
    for (KitThing*& e : savedStack)
        if (pmUnder(thing, e)) e = nullptr;
}

// Entry n (counting from 1) lives in slot n - 1: eight entries, no more.
unsigned short KitPresentationManager::PushSavedStack(KitThing* thing) {
    // The count goes on when the slots are full, to keep pushes and pops paired: a ninth push
    // stores nothing and returns 9, its pop gives null, and the next pop gives the eighth entry.
    if (savedTop < SavedStackSize) savedStack[savedTop] = thing;
    if (savedTop < 0xFFFF) ++savedTop;
    return savedTop;
}

KitThing* KitPresentationManager::PopSavedStack() {
    if (!savedTop) return nullptr;
    --savedTop;
    return savedTop < SavedStackSize ? savedStack[savedTop] : nullptr;
}

// ---- pointer -------------------------------------------------------------

void KitPresentationManager::CapturePointer(KitThing* thing) {
    if (!thing || captureCount >= CaptureStackSize) return;
    // Only the first capture records the earlier input. For a nested one inputThing is already a
    // capturing thing, and recording that would lose the original.
    if (captureCount == 0) inputBeforeCapture = inputThing;
    inputThing = thing;
    captureStack[captureCount++] = thing;
    thing->status |= StatusOwnsPointer;
}

void KitPresentationManager::ReleasePointer(KitThing* thing) {
    if (!thing || !(thing->status & StatusOwnsPointer)) return;
    thing->status &= (unsigned short)~StatusOwnsPointer;
    for (int i = 0; i < captureCount; ++i)
        if (captureStack[i] == thing) {
            // The thing need not be on top: releasing B from A, B, C leaves A, C, and C has the
            // input.
            for (int j = i; j + 1 < captureCount; ++j) captureStack[j] = captureStack[j + 1];
            captureStack[--captureCount] = nullptr;
            break;
        }
    if (captureCount > 0) {
        inputThing = captureStack[captureCount - 1];
        // The same thing may have captured twice; its flag was cleared above but has to hold until
        // the last capture is released.
        inputThing->status |= StatusOwnsPointer;
    } else {
        inputThing = inputBeforeCapture;
        inputBeforeCapture = nullptr;
    }
}

KitThing* KitPresentationManager::GetPointerOwner() { return captureCount ? captureStack[captureCount - 1] : nullptr; }

void KitPresentationManager::CorrectPointerState(short type) {
    if (noPointerCorrection) return;
    // Going through DispatchMessage also updates penDown and the capture state, which a message
    // sent directly to the thing would leave as they were.
    KitMessage m((unsigned short)type);
    m.point = lastPointer;
    DispatchMessage(this, &m);
}

void KitPresentationManager::SetPointerOver(KitThing* candidate, KitThing* root, KitMessage* m) {
    if (candidate == pointerOver) return;
    if (pointerOver) pointerOver->Message(KitMessage(MsgPointerExit, pointerOver, this));
    if (!root) {
        pointerOver = nullptr;
        return;
    }
    // The candidate only shows that something changed. The thing is looked up again because the
    // exit handler may have altered the tree.
    pointerOver = FindLowestThingContaining(root, m->point);
    if (pointerOver) pointerOver->Message(KitMessage(MsgPointerEnter, pointerOver, this));
}

unsigned short KitPresentationManager::SendButtonUp(KitThing* thing, KitMessage* m) {
    if (!thing) return 0;
    // The thing first sees a move to the release point, so its last position is current when the
    // release arrives. dragObject is cleared afterwards and is still there for both handlers.
    KitMessage move = *m;
    move.type = MsgPointerMove;
    thing->Message(move);
    const unsigned short r = thing->Message(*m);
    dragObject = nullptr;
    return r;
}

// ---- shift ---------------------------------------------------------------

int KitPresentationManager::IsKeyShiftOn() { return gKit.shiftingActivated && systemHooks().GetShiftState() != 0; }

void KitPresentationManager::SetShift(int on) { systemHooks().SetShiftState(on ? 3 : 0); }

void KitPresentationManager::SetShiftedKeyValue(KitMessage* m) {
    m->SetKeyMessage(IsKeyShiftOn() ? 3 : 0, m->data);
}

// ---- clipboard -----------------------------------------------------------

void KitPresentationManager::CheckScratchPad() {
    if (!scratchPad) return;
    // The new clipboard is built from the text before the array is freed.
    auto* c = new QDTextClipboard(scratchPad);
    delete gKit.clipboard;
    gKit.clipboard = c;
    delete[] scratchPad;
    scratchPad = nullptr;
}

namespace {
bool pmHostClipboardActive() {
    // A screen of another kind, or none at all, gives a null cast and therefore no copying out.
    auto* l16 = dynamic_cast<L16Screen*>(KitThing::Screen());
    return l16 && l16->out_IsClipboardWindow();
}
}

void KitPresentationManager::SetClipboard(QDClipboard* c, bool copyOut) {
    // Takes ownership of c, which must not be the clipboard already set, as that one is deleted
    // first. The scratch pad has to go too, or the next GetClipboard would replace c with its
    // text.
    delete gKit.clipboard;
    delete[] scratchPad;
    scratchPad = nullptr;
    gKit.clipboard = c;
    if (c && copyOut && pmHostClipboardActive()) CopyToWinClipboard(c, false);
}

void KitPresentationManager::SetScratchPad(const char* text) {
    // Old contents are freed before text is read, so text must not point into them. Null leaves no
    // clipboard at all.
    delete gKit.clipboard;
    delete[] scratchPad;
    scratchPad = nullptr;
    gKit.clipboard = text ? new QDTextClipboard(text) : nullptr;
    if (gKit.clipboard && pmHostClipboardActive()) CopyToWinClipboard(gKit.clipboard, false);
}

QDClipboard* KitPresentationManager::GetClipboard() {
    // The clipboard stays owned by gKit; the pointer holds only until the next change.
    CheckScratchPad();
    return gKit.clipboard;
}

void KitPresentationManager::GetClipboardText(QDString& s) {
    CheckScratchPad();
    if (gKit.clipboard && gKit.clipboard->FormatIsAvailable(0) && gKit.clipboard->AsString(s)) return;
    s.Init("");
}

void KitPresentationManager::ClearScratchPad() {
    delete gKit.clipboard;
    gKit.clipboard = nullptr;
    delete[] scratchPad;
    scratchPad = nullptr;
}

void KitPresentationManager::SaveAndSetClipboard(QDClipboard* c, ClipboardSave& save) {
    // Pending scratch text is turned into the clipboard first, so it is saved with the old state
    // and cannot overwrite c later.
    CheckScratchPad();
    delete save.clipboard;
    save.clipboard = gKit.clipboard;
    gKit.clipboard = c;
}

void KitPresentationManager::SaveAndSetClipboard(const char* text, ClipboardSave& save) {
    SaveAndSetClipboard(text ? new QDTextClipboard(text) : nullptr, save);
}

void KitPresentationManager::RestoreClipboard(ClipboardSave& save) {
    // The two are swapped, not copied, so the temporary clipboard passes to save and is deleted
    // with it.
    QDClipboard* c = gKit.clipboard;
    gKit.clipboard = save.clipboard;
    save.clipboard = c;
}

// ---- application start ---------------------------------------------------

void KitAppSetInitialize(void (*start)(KitPresentationManager*)) { gKit.startFunction = start; }
void KitAppSetReloading(int on) { gKit.reloading = on; }
int KitAppGetReloading() { return gKit.reloading; }

void KitAppQuit() {
    if (KitMessageQueue* q = KitThing::MessageQueue()) {
        // Without a target the quit gets the full routing in DispatchMessage, including the main
        // frame's say.
        KitMessage m(MsgQuit);
        q->Push(&m);
    }
}

void KitAppReset() {
    if (!gKit.startFunction) return;
    // Set before the quit is queued, so that Execute finds it when the exit arrives and restarts
    // instead of returning.
    gKit.reloading = 1;
    KitAppQuit();
}

namespace {
class KitDoDestroyMessageVisitor : public KitMessageVisitor {
public:
    explicit KitDoDestroyMessageVisitor(KitThing* pm) : root(pm) {}
    int Apply(KitMessage* m) override {
        // Destructions without a target, or aimed at the presentation itself, stay in the queue.
        if (m->type != MsgDestroy || !m->target || m->target == root) return 0;
        // Copied, because the queue removes its own record once 1 is returned.
        taken.push_back(*m);
        return 1;
    }
    KitThing* root;
    std::vector<KitMessage> taken;
};
}

int KitAppInitialize() {
    KitMessageQueue* q = KitThing::MessageQueue();
    KitPresentationManager* pm = KitThing::Presentation();
    if (!q || !pm || !gKit.startFunction) return 0;
    // The close before the restart stopped the queue, and the new application needs it running.
    // The old application's things are then destroyed before the start function builds new ones.
    q->SetStopped(0);
    // Delivered after leaving the queue's lock, in their queued order.
    KitDoDestroyMessageVisitor v(pm);
    q->Purge(v);
    for (KitMessage& m : v.taken) m.target->Message(m);
    gKit.startFunction(pm);
    // Cleared last, so KitAppGetReloading still answers 1 while the start function runs.
    gKit.reloading = 0;
    return 1;
}

void KitAppSetInitPath(const char* folder, const char* file) {
    // The flags keep a null path apart from an empty one: after null the getters answer null, and
    // after an empty string they answer an empty string.
    gKit.hasImportFolder = folder != nullptr;
    gKit.importFolder = folder ? folder : "";
    gKit.hasImportFile = file != nullptr;
    gKit.importFile = file ? file : "";
}

// The pointer refers to gKit's own string, so a later KitAppSetInitPath can make it invalid.
const char* KitAppGetImportFolder() { return gKit.hasImportFolder ? gKit.importFolder.c_str() : nullptr; }
const char* KitAppGetImportFile() { return gKit.hasImportFile ? gKit.importFile.c_str() : nullptr; }

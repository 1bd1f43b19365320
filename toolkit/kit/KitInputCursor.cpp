/*
 * Shows a blinking input cursor by saving the pixels beneath it, drawing over them and putting
 * them back. InitCursor sets the owner and shape, ActivateCursor places the cursor, captures the
 * background and starts the blink timer, and timer messages then switch between drawn and
 * restored. The owner, the current cursor and the pause flag live in gKit, so the static methods
 * act on whichever cursor was set up last. An owner must be set before activation, which otherwise
 * leaves the cursor off and returns 0.
 */
#include "toolkit/kit/KitInputCursor.h"

#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"

namespace {
// Nine ticks of the 55 ms timer: about two blinks a second.
constexpr int kBlinkTicks = 9;
constexpr unsigned int kDottedPattern = 0xAAAAAAAA;
}

// These statics are second names for fields of gKit, not storage of their own; a write through
// either name changes the same value.
KitThing*& KitInputCursor::mpCurrentCursorOwner = gKit.cursorOwner;
KitInputCursor*& KitInputCursor::mpCurrentCursorInstance = gKit.cursorInstance;
int& KitInputCursor::mbPaused = gKit.cursorPaused;
KitTextInputCursor*& KitTextInputCursor::mpKitTextInputCursor = gKit.textCursor;
int& KitTextInputCursor::InstanceCount = gKit.textCursorUsers;

// ---- the shared state ----------------------------------------------------------

KitInputCursor::KitInputCursor(ICURTimerID id) : timerId(id) {}

KitInputCursor::~KitInputCursor() {
    // Cleared only if this cursor is still the current one, so destroying an older cursor does not
    // unseat its successor.
    if (mpCurrentCursorInstance == this) mpCurrentCursorInstance = nullptr;
}

void KitInputCursor::InitCursor(KitThing* owner, ICURType type, ICURinfo& i) {
    mpCurrentCursorOwner = owner;
    mpCurrentCursorInstance = this;
    cursorType = type;
    info = i;
    cursorColor = KitColor(0x0000, 0xFFFF, 0);
}

short KitInputCursor::GetCursorWidth() {
    switch (cursorType) {
    case ICURLine:
    case ICURDotted: return 1;
    case ICURBar: return 2;
    default: return -1;
    }
}

short KitInputCursor::GetCursorHeight() { return info.height; }

KitThing* KitInputCursor::GetCursorOwner() { return mpCurrentCursorOwner; }

void KitInputCursor::SetCursorOwner(KitThing* t) {
    mpCurrentCursorOwner = t;
    mpCurrentCursorInstance = this;
}

void KitInputCursor::ReleaseCursorOwner(KitThing* t) {
    // Only the present owner can release, so a late call from a former owner leaves the new one
    // its cursor.
    if (!t || mpCurrentCursorOwner != t) return;
    mpCurrentCursorOwner = nullptr;
    // With its owner gone the cursor has nowhere to be drawn: it goes off,
    // and its blink timer with it (a closed dialog's field left it waking
    // the calculator twice a second for nothing).
    if (KitInputCursor* c = mpCurrentCursorInstance; c && c->active) c->DeactivateCursor();
}

// Without an owner r is left as it was, so a caller has to check for one before using the result.
void KitInputCursor::GenerateClipClient(KitRect& r) {
    KitThing* owner = mpCurrentCursorOwner;
    if (!owner) return;
    r = owner->clipRect;
    r.left = (short)(r.left + info.insetLeft);
    r.top = (short)(r.top + info.insetTop);
    r.right = (short)(r.right - info.insetRight);
    r.bottom = (short)(r.bottom - info.insetBottom);
}

int KitInputCursor::IsInputCursorOwner(KitThing* t) {
    KitInputCursor* c = mpCurrentCursorInstance;
    return c && c->enabled && mpCurrentCursorOwner && mpCurrentCursorOwner == t;
}

int KitInputCursor::IsInputCursorOwnerOrParent(KitThing* t) {
    KitInputCursor* c = mpCurrentCursorInstance;
    if (!c || !c->enabled || !t) return 0;
    // The walk begins at the owner itself, so the owner counts as well as its ancestors.
    for (KitThing* a = mpCurrentCursorOwner; a; a = a->parent)
        if (a == t) return 1;
    return 0;
}

// Pauses are not counted: a second one changes nothing and a single resume ends them. Without a
// current cursor the flag is not set at all.
void KitInputCursor::PauseInputCursor() {
    KitInputCursor* c = mpCurrentCursorInstance;
    if (!c) return;
    if (c->active && !mbPaused) c->DeactivateCursor();
    mbPaused = 1;
}

// Moves the stored point along with scrolled content, and only during a pause. A cursor activated
// at y = 100 stores 101; a shift of -10 makes that 90, and resuming there stores 91.
void KitInputCursor::ShiftInputCursor(short dx, short dy) {
    KitInputCursor* c = mpCurrentCursorInstance;
    if (!mbPaused || !c) return;
    c->topPoint.x = (short)(c->topPoint.x + dx);
    // The stored point lies one below the activation point; resuming adds
    // that one again.
    if (c->cursorType >= ICURLine && c->cursorType <= ICURDotted)
        c->topPoint.y = (short)(c->topPoint.y + dy - 1);
}

void KitInputCursor::ResumeInputCursor(int overlap) {
    if (!mbPaused) return;
    // Cleared first, because ActivateCursor refuses to work while the flag is set.
    mbPaused = 0;
    if (KitInputCursor* c = mpCurrentCursorInstance) {
        // ActivateCursor takes the point by reference and overwrites topPoint while still reading
        // it, so it must be given a copy. The height of -1 keeps the current one.
        KitPoint p = c->topPoint;
        c->ActivateCursor(p, overlap, -1);
    }
}

// ---- the text cursor ------------------------------------------------------------

KitTextInputCursor::KitTextInputCursor() : KitThing(0, 1), KitInputCursor(ICURTextTimer) {
    cursorType = ICURBar;
    info.height = 8;
}

KitTextInputCursor::~KitTextInputCursor() { DestroyCursor(); }

KitTextInputCursor* KitTextInputCursor::Create() {
    if (!mpKitTextInputCursor) mpKitTextInputCursor = new KitTextInputCursor();
    return mpKitTextInputCursor;
}

// Counts a user only when it has to create the cursor; later calls just return it.
// IncrementRefCount counts every time, so that is the one to pair with DecrementRefCount.
KitTextInputCursor* KitTextInputCursor::Instance() {
    if (!mpKitTextInputCursor) {
        Create();
        ++InstanceCount;
    }
    return mpKitTextInputCursor;
}

bool KitTextInputCursor::CursorExists() { return mpKitTextInputCursor != nullptr; }

void KitTextInputCursor::IncrementRefCount() {
    Create();
    ++InstanceCount;
}

void KitTextInputCursor::DecrementRefCount() {
    if (!mpKitTextInputCursor) return;
    // After Instance() creates the cursor and IncrementRefCount() follows, the count is 2: the
    // first decrement leaves 1 and the second deletes the cursor.
    if (--InstanceCount > 0) return;
    InstanceCount = 0;
    KitTextInputCursor* c = mpKitTextInputCursor;
    // The shared pointer is cleared before the delete, so code reached from the destructor finds
    // no cursor instead of a half-destroyed one.
    mpKitTextInputCursor = nullptr;
    delete c;
}

// Deletes the cursor however many users are still counted; with no cursor the delete of null does
// nothing.
void KitTextInputCursor::DeleteInstance() {
    KitTextInputCursor* c = mpKitTextInputCursor;
    mpKitTextInputCursor = nullptr;
    InstanceCount = 0;
    delete c;
}

unsigned short KitTextInputCursor::Message(const KitMessage& m) {
    if (m.type == MsgTimer) {
        // A cursor is only drawn over pixels it has saved, so a blink never
        // leaves cursor pixels behind.
        if (active && mpCurrentCursorOwner && (backgroundSaved || blinkState == BlinkShown))
            BlinkCursor();
        else
            StopBlinkTimer();
    }
    return KitThing::Message(m);
}

// The timer runs only while there is a cursor to blink: an idle screen
// without a shown cursor is never woken by it.
void KitTextInputCursor::StartBlinkTimer() {
    // A timer already running is left alone, so moving the cursor does not register it again.
    if (timerRunning) return;
    timerRunning = 1;
    if (KitMessageQueue* q = MessageQueue()) q->SetTimer(this, timerId, kBlinkTicks, kBlinkTicks);
}

void KitTextInputCursor::StopBlinkTimer() {
    if (!timerRunning) return;
    timerRunning = 0;
    if (KitMessageQueue* q = MessageQueue()) {
        // The timer is stopped before the purge, so it cannot queue another tick behind it.
        q->KillTimer(this, timerId);
        q->Purge(this);
    }
}

void KitTextInputCursor::InitCursor(KitThing* owner, ICURType t, ICURinfo& i) {
    shortened = 0;
    // The old cursor must go while its owner and shape are still in place, because the base
    // InitCursor replaces both and removal draws through the owner.
    if (active) DeactivateCursor();
    KitInputCursor::InitCursor(owner, t, i);
    initialised = true;
    // The stored height is two less than the one asked for, just as in ActivateCursor: 16 becomes
    // 14.
    info.height = (short)(info.height - 2);
}

int KitTextInputCursor::ActivateCursor(KitPoint& p, int overlap, short height) {
    if (!enabled || mbPaused) return 0;
    // Takes the cursor off its old place before the rectangles change; the timer keeps running for
    // the new one.
    if (active) HideCursor();
    if (height >= 0) info.height = (short)(height - 2);
    const short h = info.height;
    const short y1 = (short)(p.y + 1);
    topPoint = KitPoint(p.x, y1);
    switch (cursorType) {
    case ICURLine:
        bottomPoint = KitPoint((short)(p.x - 1), (short)(y1 + h));
        cursorRect = KitRect((short)(p.x - 1), y1, (short)(p.x - 1), (short)(y1 + h));
        break;
    case ICURBar:
        bottomPoint = KitPoint(p.x, (short)(y1 + h));
        cursorRect = KitRect((short)(p.x - 1), y1, p.x, (short)(y1 + h));
        break;
    case ICURDotted:
        bottomPoint = KitPoint(p.x, (short)(p.y + h + 2));
        cursorRect = KitRect((short)(p.x - 1), y1, p.x, (short)(p.y + h + 2));
        break;
    default: return 0;
    }
    // Off the screen the cursor stays inactive: a blink must never draw it
    // without the pixels to put back.
    if (p.x < 0 || cursorRect.right >= KIT_VIRTUAL_XSIZE) {
        blinkState = BlinkOff;
        active = 0;
        backgroundSaved = 0;
        StopBlinkTimer();
        return 0;
    }
    active = 1;
    blinkState = BlinkHidden;
    bool drawable = false;
    if (mpCurrentCursorOwner) {
        KitRect clip;
        GenerateClipClient(clip);
        // With overlap set, any shared part with the owner's clip is enough; otherwise both end
        // points must lie inside it.
        drawable = overlap ? clip.Overlap(cursorRect) : clip.Contains(topPoint) && clip.Contains(bottomPoint);
    }
    KitScreen* scr = Screen();
    if (!drawable || !scr) {
        active = 0;
        backgroundSaved = 0;
        StopBlinkTimer();
        return 0;
    }
    captureRect = cursorRect;
    KitRect area = captureRect;
    // Has to come before the first BlinkCursor, or the saved pixels would contain the cursor
    // itself. As the state is BlinkHidden, that call draws at once without waiting for a tick.
    scr->Capture(&capture, area);
    backgroundSaved = 1;
    BlinkCursor();
    StartBlinkTimer();
    return 1;
}

// Leaves the timer alone, unlike DeactivateCursor. RemoveCursor must run before backgroundSaved is
// cleared, since it restores nothing without that flag.
void KitTextInputCursor::HideCursor() {
    if (active && blinkState == BlinkShown) RemoveCursor();
    blinkState = BlinkOff;
    active = 0;
    backgroundSaved = 0;
}

void KitTextInputCursor::DeactivateCursor() {
    HideCursor();
    StopBlinkTimer();
}

void KitTextInputCursor::DestroyCursor() {
    if (active && blinkState == BlinkShown) RemoveCursor();
    StopBlinkTimer();
    // A cursor set up since it was made or last destroyed gives up its
    // owner.
    if (initialised) mpCurrentCursorOwner = nullptr;
    initialised = false;
    // In this state BlinkCursor does nothing until ActivateCursor sets the cursor up again.
    blinkState = BlinkDestroyed;
    active = 0;
    backgroundSaved = 0;
}

// Drops the saved pixels without putting them back. The cursor stays active, but the next timer
// message finds nothing saved or shown and stops the timer.
void KitTextInputCursor::EmptyCapturedBackground() {
    backgroundSaved = 0;
    blinkState = BlinkOff;
}

// Only tests whether a cursor at p would touch r; no state changes. It uses p.y itself as the top
// row, without the one-row offset of ActivateCursor.
int KitTextInputCursor::CheckCursorDrawable(KitRect& r, KitPoint& p) {
    const short h = info.height;
    KitRect c;
    switch (cursorType) {
    case ICURLine:
    case ICURDotted: c = KitRect((short)(p.x - 1), p.y, (short)(p.x - 1), (short)(p.y + h)); break;
    case ICURBar: c = KitRect((short)(p.x - 1), p.y, p.x, (short)(p.y + h)); break;
    default: return 0;
    }
    return r.Overlap(c) ? 1 : 0;
}

void KitTextInputCursor::DrawCursor() {
    KitScreen* scr = Screen();
    KitThing* owner = mpCurrentCursorOwner;
    if (!scr || !owner) return;
    scr->Invalidate(cursorRect);
    scr->BeginDraw(owner);
    switch (cursorType) {
    case ICURLine:
        scr->Line(owner, (short)(topPoint.x - 1), topPoint.y, bottomPoint.x, bottomPoint.y, cursorColor, 1, 0);
        break;
    case ICURBar: {
        // A shortened bar starts three rows lower and ends five rows higher: rows 101 to 115
        // become 104 to 110.
        const short s = shortened ? 3 : 0, t = shortened ? 5 : 0;
        scr->Line(owner, (short)(topPoint.x - 1), (short)(topPoint.y + s), (short)(topPoint.x - 1),
                  (short)(bottomPoint.y - t), cursorColor, 2, 0);
        break;
    }
    case ICURDotted:
        scr->PatternLine(owner, topPoint.x, topPoint.y, bottomPoint.x, bottomPoint.y, cursorColor, 1, kDottedPattern,
                         0);
        break;
    default: break;
    }
    scr->EndDraw();
}

// Does not touch blinkState; the callers set it afterwards.
void KitTextInputCursor::RemoveCursor() {
    KitScreen* scr = Screen();
    KitThing* owner = mpCurrentCursorOwner;
    if (!backgroundSaved || !scr || !owner) return;
    scr->Invalidate(captureRect);
    scr->BeginDraw(owner);
    scr->Restore(owner, &capture, 0);
    scr->EndDraw();
}

void KitTextInputCursor::BlinkCursor() {
    switch (blinkState) {
    case BlinkOff:
    case BlinkHidden:
        DrawCursor();
        blinkState = BlinkShown;
        break;
    case BlinkShown:
        RemoveCursor();
        blinkState = BlinkHidden;
        break;
    default: break;
    }
}

// Returns the state before the call: 1 shown, 0 hidden, -1 inactive. Pass 0 or 1, since any other
// value never equals the state and would toggle the cursor each time.
int KitTextInputCursor::ShowCursor(int show) {
    if (!active) return -1;
    const int visible = blinkState == BlinkShown ? 1 : blinkState == BlinkDestroyed ? -1 : 0;
    if (visible != show) BlinkCursor();
    return visible;
}
